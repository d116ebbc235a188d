#ifndef VELKOR_CARDS_CARDART_H
#define VELKOR_CARDS_CARDART_H

// What every card view draws with: pictures whose names come from the rule
// scripts, labels in the named phone fonts, nine-slice frames, and the text
// formats of the views.
//
// Picture names from the scripts (card, soul, gem and item images) are used
// only when they are plain relative resource names: not empty, no leading
// "/", no "\" and no ".." component. Anything else is logged and drawn as a
// missing picture, so a script can never make a view open a file outside the
// resources.

#include <string>

#include "CCGeometry.h"
#include "ccTypes.h"
#include "framework/MenuHelper.h"
#include "framework/UIConstants.h"

class CShowResult;

namespace cocos2d {
class CCLabelTTF;
class CCNode;
class CCSprite;
namespace extension {
class CCScale9Sprite;
}
}  // namespace cocos2d

namespace velkor {

// Entries of the store's client text table the card views show.
enum ClientText { kTextCannotTakeOff = 62, kTextLevelLocked = 85, kTextTeamFull = 87 };

// The bag as the card views open it for a choice: what it lists, and its
// filters (0 to 6 the star ranks, 7 and 8 two more; 8 also the equipment kind).
namespace bag {
inline constexpr int kGenerals = 1;
inline constexpr int kEquipment = 2;
inline constexpr int kFormations = 4;
inline constexpr int kItems = 5;
inline constexpr int kSelectStatus = 3;
inline constexpr int kFilterInTeam = 7;
inline constexpr int kFilterKind = 8;
// Lists every star rank.
void showAllStars();
}  // namespace bag

// The close button of the card dialogs at a place, in a size, with a tag.
constexpr CGameMenuHelper::_tMenuItem closeButton(int x, int y, float scale, int tag) {
    CGameMenuHelper::_tMenuItem item;
    item.normal = "UI_button_gonggao_004.png";
    item.selected = "UI_button_gonggao_004_1.png";
    item.x = x;
    item.y = y;
    item.scale = scale;
    item.tag = tag;
    return item;
}

// Colours the card views share.
inline constexpr cocos2d::ccColor3B kTextBlack{0, 0, 0};
inline constexpr cocos2d::ccColor3B kValueGreen{40, 155, 62};
inline constexpr cocos2d::ccColor3B kGreyedText{94, 94, 94};

bool isPlainImageName(const char* name);
// An image file named by a script, through the sprite factory; null when the
// name is not plain or the file is missing.
cocos2d::CCSprite* scriptImage(const char* file);
// A sprite frame named by a script; null when the name is not plain or the
// frame is not loaded.
cocos2d::CCSprite* scriptFrame(const char* frame);

// A one-line TrueType label; `size` is the point size the label gets.
cocos2d::CCLabelTTF* ttfLabel(const char* text, const char* font, float size);
cocos2d::CCLabelTTF* ttfLabel(const char* text, const char* font, float size, const cocos2d::ccColor3B& colour);
// The size adjustFontSize gives for the wanted size in that font, as a label takes it.
float fontSize(int wanted, const char* font);

// A nine-slice sprite of a frame with its cap insets, at the size; null when
// the frame is not loaded.
cocos2d::extension::CCScale9Sprite* nineSlice(const char* frame, const cocos2d::CCRect& insets,
                                              const cocos2d::CCSize& size);

// The 273 x 447 sheet behind the information columns of the card dialogs.
cocos2d::extension::CCScale9Sprite* infoSheet();
inline constexpr cocos2d::CCSize kInfoSheetSize{273, 447};

// How a card view's reward grid lays its icons out.
struct GridLook {
    int fontSize;
    float iconScale;
    cocos2d::CCPoint spacing;
    int columns;
    cocos2d::CCPoint labelOffset;
    cocos2d::ccColor3B labelColour;
    int sortType;
};
void applyGridLook(CShowResult* grid, const GridLook& look);

// printf into a std::string, never past its end.
std::string formatted(const char* format, ...) __attribute__((format(printf, 1, 2)));

// What a slot that opens at a player level says when tapped too early:
// "等级不够无法解锁 15 级解锁".
std::string levelLockedText(int level);

}  // namespace velkor

#endif
