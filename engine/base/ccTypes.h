/*
 * Plain value types shared by the engine. Colours come in byte and float forms, with converters
 * between them. There are vertex and texture-coordinate structs, interleaved per-corner vertex
 * formats that make up a quad, a pair of blend factors, text alignment enums and one animation
 * frame's data. Only the constants are defined elsewhere, in ccTypes.cpp.
 */
#ifndef VELKOR_ENGINE_CCTYPES_H
#define VELKOR_ENGINE_CCTYPES_H

// Plain value types shared by nodes, textures and the renderer.
#include <GLES2/gl2.h>

#include "CCGeometry.h"

namespace cocos2d {

struct ccColor3B { GLubyte r, g, b; };
struct ccColor4B { GLubyte r, g, b, a; };
struct ccColor4F { GLfloat r, g, b, a; };

inline ccColor3B ccc3(GLubyte r, GLubyte g, GLubyte b) { return ccColor3B{r, g, b}; }
inline ccColor4B ccc4(GLubyte r, GLubyte g, GLubyte b, GLubyte o) { return ccColor4B{r, g, b, o}; }
inline ccColor4F ccc4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a) { return ccColor4F{r, g, b, a}; }
// Each byte channel is divided by 255 to give the 0..1 range, and alpha is set to opaque: 255
// gives 1.0 and 51 gives 0.2.
inline ccColor4F ccc4FFromccc3B(ccColor3B c) { return ccColor4F{c.r / 255.f, c.g / 255.f, c.b / 255.f, 1.f}; }
inline ccColor4F ccc4FFromccc4B(ccColor4B c) { return ccColor4F{c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f}; }
inline ccColor4B ccc4BFromccc4F(ccColor4F c) {
    // Each channel is scaled by 255 and cast, which truncates rather than rounds: 1.0 gives 255,
    // and 0.5 gives 127.5, which becomes 127.
    return ccColor4B{(GLubyte)(c.r * 255), (GLubyte)(c.g * 255), (GLubyte)(c.b * 255), (GLubyte)(c.a * 255)};
}
inline bool ccc3BEqual(ccColor3B a, ccColor3B b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
// Compares floats exactly, so two colours equal only when every channel is bit-for-bit equal in
// value.
inline bool ccc4FEqual(ccColor4F a, ccColor4F b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Each is defined once in ccTypes.cpp.
extern const ccColor3B ccWHITE, ccYELLOW, ccBLUE, ccGREEN, ccRED, ccMAGENTA, ccBLACK, ccORANGE, ccGRAY;

struct ccVertex2F { GLfloat x, y; };
struct ccVertex3F { GLfloat x, y, z; };
struct ccTex2F { GLfloat u, v; };
inline ccVertex2F vertex2(float x, float y) { return ccVertex2F{x, y}; }
inline ccVertex3F vertex3(float x, float y, float z) { return ccVertex3F{x, y, z}; }
inline ccTex2F tex2(float u, float v) { return ccTex2F{u, v}; }

// One corner of a coloured, textured quad.
struct ccV3F_C4B_T2F { ccVertex3F vertices; ccColor4B colors; ccTex2F texCoords; };
struct ccV2F_C4B_T2F { ccVertex2F vertices; ccColor4B colors; ccTex2F texCoords; };
// Corners in the order top-left, bottom-left, top-right, bottom-right.
struct ccV3F_C4B_T2F_Quad { ccV3F_C4B_T2F tl, bl, tr, br; };

// Source and destination factors, in the order the GL blend call takes them.
struct ccBlendFunc { GLenum src; GLenum dst; };
#define CC_BLEND_SRC GL_ONE
// One for the source and one minus source alpha for the destination is the usual pair for colours
// with premultiplied alpha.
#define CC_BLEND_DST GL_ONE_MINUS_SRC_ALPHA
extern const ccBlendFunc kCCBlendFuncDisable;

enum CCTextAlignment { kCCTextAlignmentLeft, kCCTextAlignmentCenter, kCCTextAlignmentRight };
enum CCVerticalTextAlignment {
    kCCVerticalTextAlignmentTop, kCCVerticalTextAlignmentCenter, kCCVerticalTextAlignmentBottom
};

struct ccAnimationFrameData { ccTex2F texCoords; float delay; CCSize size; };

} // namespace cocos2d

#endif
