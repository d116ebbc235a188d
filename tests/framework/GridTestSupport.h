/*
 * Fixture and helpers for reward-grid tests. GridTest's setup registers solid frames and files
 * under the names the grid loads, a red glow sheet and bitmap fonts, and writes the special-card
 * rule. It then points the script bridge at the grid scripts and the test folder and initialises
 * the game info, while teardown closes the Lua state and clears the folders. The free helpers take
 * a cell apart by child type and z order, compare a sprite's texture with a named frame or file,
 * and read the animation a sprite loops.
 */
#ifndef VELKOR_TESTS_FRAMEWORK_GRIDTESTSUPPORT_H
#define VELKOR_TESTS_FRAMEWORK_GRIDTESTSUPPORT_H

// A bench for the reward grid and the widgets that carry its glows: the small
// rule scripts in fixtures/scripts/grid running, placeholder art under the
// names the grid uses, and ways to look into a cell.

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "CCActionInterval.h"
#include "CCAnimation.h"
#include "CCLabelBMFont.h"
#include "CCLabelTTF.h"
#include "CCTextureCache.h"
#include "FrameworkTestSupport.h"
#include "data/ToLua.h"
#include "framework/ShowResult.h"
#include "framework/SpriteManage.h"
#include "framework/TouchHelper.h"

class GridTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        addArt();
        // The special-card rule: general 1777 is the one special card.
        folder.write("specialcardbll.lua",
                     "function get3sInfobyCardTid(tid) return tid == 1777 and 1 or 0 end\n");
        // Both folders are set: the shared grid scripts and this test's own folder, which holds
        // the special-card rule written just above.
        bridge->setScriptFolders({std::string(VELKOR_FIXTURES) + "/scripts/grid", folder.path});
        bridge->setLogFolder(folder.path);
        // The info is initialised through its CLocalInfo side, and the fixture stops at once if
        // init reports false.
        ASSERT_TRUE(static_cast<velkor::CLocalInfo*>(GameInfo::getInstance())->init());
    }
    void TearDown() override {
        // The Lua state is closed before the folders are cleared, so scripts loaded for this test
        // are gone before the next one sets its own.
        bridge->closeLuaState();
        bridge->setScriptFolders({});
        FrameworkTest::TearDown();
    }

    void addArt() {
        using namespace cocos2d;
        struct Frame {
            const char* name;
            int w, h;
            // Frames without a colour of their own are opaque grey.
            ccColor4B colour = {80, 80, 80, 255};
        };
        static const Frame kFrames[] = {
            {"UI_button_new_duiwu003.png", 100, 100, kBackColour},
            {"UI_button_new_duiwu003_1.png", 104, 104, kSelectColour},
            {"UI_button_new_tj0003.png", 60, 60},     {"UI_button_dllb003.png", 60, 60},
            {"UI_button_dllb004.png", 60, 60},        {"S_S_0023.png", 60, 60},
            {"S_S_0024.png", 60, 60},                 {"S_S_0027.png", 60, 60},
            {"S_S_0028.png", 60, 60},                 {"UI_button_new_sdxx0028.png", 60, 60},
            {"tool_60.png", 60, 60},                  {"UI_button_new_zdjs0016.png", 20, 20},
            {"UI_button_new_zdjs0017.png", 20, 20},   {"UI_button_new_duiwu018.png", 30, 30},
        };
        for (const Frame& f : kFrames) addSolidFrame(f.name, f.w, f.h, f.colour);
        // skill_tz_01 to 15, skill_3S_x00 to 28 and anim_01 to 05, each 40 x 40, with red n * 8 so
        // numbered frames differ; the largest, 28 * 8 = 224, still fits a byte.
        addNumberedFrames("skill_tz_%02d.png", 1, 15);
        addNumberedFrames("skill_3S_x%02d.png", 0, 28);
        addNumberedFrames("anim_%02d.png", 1, 5);

        const char* pictures[] = {"g_1001.png", "g_1777.png", "e_2001.png", "e_2501.png",
                                  "e_2502.png", "s_6001.png", "f_3001.png", "UI_button_new_tj0003.png"};
        // These are written as files rather than frames; UI_button_new_tj0003.png exists both
        // ways.
        for (const char* file : pictures) folder.solidPng(file, 60, 60, ccc4(200, 120, 40, 255));
        for (int star = 1; star <= 7; ++star) {
            char file[40];
            // The star files are UI_button_bbjn0001.png to UI_button_bbjn0007.png, one per star
            // count.
            std::snprintf(file, sizeof file, "UI_button_bbjn000%d.png", star);
            folder.solidPng(file, 64, 64, kStarColour);
        }
        // The glow's sheet, for its grey copy.
        std::vector<unsigned char> red(40 * 40 * 4, 255);
        // Every byte starts at 255; clearing green and blue in each 4-byte pixel leaves opaque red
        // over all 40 x 40 pixels.
        for (size_t i = 0; i < red.size(); i += 4) red[i + 1] = red[i + 2] = 0;
        CCImage sheet;
        sheet.initWithImageData(red.data(), static_cast<int>(red.size()), CCImage::kFmtRawData, 40, 40);
        // The image goes into the texture cache under the sheet's file name, so a later load of
        // that name gets this image.
        CCTextureCache::sharedTextureCache()->addUIImage(&sheet, "SuitEffect.pvr.ccz");

        writeBitmapFont(folder, 4000, "0123456789");
        writeBitmapFont(folder, 1900, "X0123456789");
        // The second font name gets the same glyphs by copying the file.
        std::filesystem::copy_file(folder.path + "word_19.fnt", folder.path + "word_19_3.fnt");
    }

    static void addNumberedFrames(const char* format, int first, int last) {
        for (int n = first; n <= last; ++n) {
            char name[40];
            std::snprintf(name, sizeof name, format, n);
            addSolidFrame(name, 40, 40, cocos2d::ccc4(static_cast<GLubyte>(n * 8), 100, 200, 255));
        }
    }

    // A tap at a design point (origin bottom left) of the 640 x 960 window.
    static void tapAt(float x, float y) {
        int id = 0;
        // Window touches count y from the top, so the design y is flipped: with the 960-high
        // window, a tap at y 100 is sent at 860.
        float fy = kScreenHeight - y;
        cocos2d::CCEGLView* view = cocos2d::CCEGLView::sharedOpenGLView();
        view->handleTouchesBegin(1, &id, &x, &fy);
        view->handleTouchesEnd(1, &id, &x, &fy);
    }

    static constexpr cocos2d::ccColor4B kBackColour{20, 40, 160, 255};
    static constexpr cocos2d::ccColor4B kSelectColour{20, 200, 40, 255};
    static constexpr cocos2d::ccColor4B kStarColour{240, 200, 0, 255};

    TempFolder folder;
    CToLua* bridge = CToLua::getInstance();
};

// ---- looking into cells ----

template <class T>
std::vector<T*> children(cocos2d::CCNode* node) {
    std::vector<T*> out;
    // A null node gives an empty list, and dynamic_cast keeps only children of type T.
    cocos2d::CCArray* kids = node ? node->getChildren() : nullptr;
    for (unsigned i = 0; kids && i < kids->count(); ++i)
        if (auto* child = dynamic_cast<T*>(kids->objectAtIndex(i))) out.push_back(child);
    return out;
}

// The sprites at one z order that are not labels, in the order they were added.
inline std::vector<cocos2d::CCSprite*> spritesAtZ(cocos2d::CCNode* node, int z) {
    std::vector<cocos2d::CCSprite*> out;
    for (cocos2d::CCSprite* s : children<cocos2d::CCSprite>(node))
        if (s->getZOrder() == z && !dynamic_cast<cocos2d::CCLabelTTF*>(s)) out.push_back(s);
    return out;
}

// The picture is the first non-label sprite at z 0, the star frame the second, and the back frame
// is the cell's user object.
inline cocos2d::CCSprite* picture(cocos2d::CCNode* cell) {
    std::vector<cocos2d::CCSprite*> s = spritesAtZ(cell, 0);
    return s.empty() ? nullptr : s[0];
}
inline cocos2d::CCSprite* starFrame(cocos2d::CCNode* cell) {
    std::vector<cocos2d::CCSprite*> s = spritesAtZ(cell, 0);
    return s.size() < 2 ? nullptr : s[1];
}
inline cocos2d::CCSprite* backFrame(cocos2d::CCNode* cell) {
    return dynamic_cast<cocos2d::CCSprite*>(cell->getUserObject());
}
inline CTouchHelper* tapArea(cocos2d::CCNode* cell) {
    // The tap area is looked for among the picture's children; with no picture the children helper
    // returns an empty list.
    std::vector<CTouchHelper*> areas = children<CTouchHelper>(picture(cell));
    return areas.empty() ? nullptr : areas[0];
}
inline std::vector<cocos2d::CCLabelTTF*> systemLabels(cocos2d::CCNode* cell) {
    return children<cocos2d::CCLabelTTF>(cell);
}
inline std::vector<cocos2d::CCLabelBMFont*> bitmapLabels(cocos2d::CCNode* cell) {
    return children<cocos2d::CCLabelBMFont>(cell);
}
// The system-font captions of all cells, in cell order.
inline std::vector<std::string> captions(CShowResult* grid) {
    // Captions are read cell by cell in index order, each cell's labels in the order they were
    // added.
    std::vector<std::string> out;
    for (int i = 0; i < grid->getItemCount(); ++i)
        for (cocos2d::CCLabelTTF* label : systemLabels(grid->getItem(i))) out.push_back(label->getString());
    return out;
}

inline cocos2d::CCTexture2D* frameTexture(const char* name) {
    cocos2d::CCSpriteFrame* frame = cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
    return frame ? frame->getTexture() : nullptr;
}
inline bool showsFrame(cocos2d::CCSprite* sprite, const char* name) {
    // A missing frame or a null sprite counts as no match.
    return sprite && frameTexture(name) && sprite->getTexture() == frameTexture(name);
}
inline bool showsFile(cocos2d::CCSprite* sprite, const char* file) {
    cocos2d::CCTextureCache* cache = cocos2d::CCTextureCache::sharedTextureCache();
    // addImage loads the file or returns the cached texture; a placeholder texture never counts as
    // a match.
    cocos2d::CCTexture2D* texture = cache->addImage(file);
    return sprite && !cache->isPlaceholder(texture) && sprite->getTexture() == texture;
}
// The texture the glow's sprite shows.
inline cocos2d::CCTexture2D* glowTexture(cocos2d::CCNode* glow) {
    std::vector<cocos2d::CCSprite*> s = spritesAtZ(glow, 0);
    return s.empty() ? nullptr : s[0]->getTexture();
}
// The animation a sprite loops (its untagged repeat-for-ever action).
inline cocos2d::CCAnimation* runningAnimation(cocos2d::CCSprite* sprite) {
    using namespace cocos2d;
    CCAction* action = CCDirector::sharedDirector()->getActionManager()->getActionByTag(
        static_cast<unsigned>(kCCActionTagInvalid), sprite);
    // Only a CCRepeatForever wrapping a CCAnimate yields an animation; any other action, or none,
    // gives null.
    auto* loop = dynamic_cast<CCRepeatForever*>(action);
    auto* animate = loop ? dynamic_cast<CCAnimate*>(loop->getInnerAction()) : nullptr;
    return animate ? animate->getAnimation() : nullptr;
}

#endif
