/*
 * Defines the named colours and the blend function that ccTypes.h declares extern, so every unit
 * shares one definition of each.
 */
#include "ccTypes.h"

namespace cocos2d {

const ccColor3B ccWHITE = {255, 255, 255};
const ccColor3B ccYELLOW = {255, 255, 0};
const ccColor3B ccGREEN = {0, 255, 0};
const ccColor3B ccBLUE = {0, 0, 255};
const ccColor3B ccRED = {255, 0, 0};
const ccColor3B ccMAGENTA = {255, 0, 255};
const ccColor3B ccBLACK = {0, 0, 0};
const ccColor3B ccORANGE = {255, 127, 0};
const ccColor3B ccGRAY = {166, 166, 166};
// Source factor one and destination factor zero make the drawn colour replace what is underneath,
// with no blending.
const ccBlendFunc kCCBlendFuncDisable = {GL_ONE, GL_ZERO};

} // namespace cocos2d
