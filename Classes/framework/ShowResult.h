#ifndef VELKOR_FRAMEWORK_SHOWRESULT_H
#define VELKOR_FRAMEWORK_SHOWRESULT_H

// The reward grid: one cell per item of a result (picture, back frame, star
// frame, caption, count badge, glows, tap area), laid out in rows and
// columns; and the glow and frame-animation nodes that screens put on card
// pictures.
//
// Item kinds: 1 general, 2 equipment, 3 skill, 4 formation (card pictures
// from image files), 5 soul of the card named by the owner template id,
// 6 item, 7 silver, 8 gold, 9 war soul, 10 prestige, 11 equipment soul,
// 12 merit, 14 experience soul (sprite frames); 0, 13 and anything above 14
// are not shown. A template id of 0 shows the "coming soon" placeholder.

#include <cstdint>
#include <map>
#include <vector>

#include "CCNode.h"
#include "CCSprite.h"
#include "data/BattleRecords.h"
#include "framework/UIConstants.h"

namespace cocos2d {
class CCAnimation;
class CCTexture2D;
}

class CShowResult : public cocos2d::CCNode {
public:
    struct FontInfo {
        FontInfo() { setDefaultFontName(fontName); }
        int32_t labelType = 1;  // 0 bitmap font, 1 system font, other: no caption
        char fontName[128];
        int32_t fontSize = 17;
        bool fontByStar = false;  // the bitmap font id is fontId + the item's star
        int32_t fontId = 1900;
    };

    // Tag types that ask for a tag other than the cell's index + 1.
    static constexpr int kTagByItem = 1;
    static constexpr int kTagFromOwner = 9999321;

    static CShowResult* create();
    ~CShowResult() override;
    bool init() override;

    void setFontInfo(const FontInfo& info) { m_fontInfo = info; }
    void setOnlyCount(bool only) { m_bOnlyCount = only; }
    void setShowLabel(bool show) { m_bShowLabel = show; }
    void setLabelColor(const cocos2d::ccColor3B& colour) { m_labelColor = colour; }
    void setTextColor(const cocos2d::ccColor3B& colour) { setLabelColor(colour); }
    void setIconScale(float scale) { m_fIconScale = scale; }
    void setColumnCount(int columns) { m_nColumns = columns; }
    void setSortType(int type) { m_nSortType = type; }
    void setTagType(int type) { m_nTagType = type; }
    void setShowCountBadge(bool show) { m_bCountBadge = show; }
    void setTouchLevel(int level) { m_nTouchLevel = level; }
    void setStartPosition(const cocos2d::CCPoint& at) { m_startPos = at; }
    void setItemSpacing(const cocos2d::CCPoint& spacing) { m_spacing = spacing; }
    void setItemSkew(const cocos2d::CCPoint& skew) { m_skew = skew; }
    void setLabelOffset(const cocos2d::CCPoint& offset) { m_labelOffset = offset; }
    // A null target leaves the previous callback in place.
    void setTouchCallback(cocos2d::CCObject* target, cocos2d::SEL_MenuHandler handler, const cocos2d::CCRect& rect);
    // Called with a fresh empty node before each cell is built; what the
    // callee adds to it lies under the cell's picture.
    void setItemCallback(cocos2d::CCObject* target, cocos2d::SEL_CallFuncN callback);

    // Appends a cell per shown item of the result (null: the last battle's).
    void showResult(const BATTLE_RESULT* result);
    // The order a sort type gives: 1 by kind, 2 by template id falling, 3 by
    // star falling then template id; any other type keeps the order.
    static void sortItems(std::vector<velkor::BATTLE_LOST>& items, int type);
    void clear();
    void clearAndShowResult(const BATTLE_RESULT* result);
    // Places a ready-made node as the next cell; returns its index (-1 for
    // no node).
    int addItemNode(cocos2d::CCNode* node, int advance);
    cocos2d::CCPoint getItemPosition(int index) const;
    float getContentHeight() const;
    int getItemCount() const { return m_nItemCount; }
    cocos2d::CCNode* getItem(int index) const;
    cocos2d::CCSprite* selectItem(int index, int zOrder);

private:
    void onCellTapped(cocos2d::CCNode* area);
    int touchTag(const velkor::BATTLE_LOST& item, int index);
    void addCell(velkor::BATTLE_LOST item);

    FontInfo m_fontInfo;
    cocos2d::CCObject* m_pItemTarget = nullptr;
    cocos2d::SEL_CallFuncN m_pfnItemCallback = nullptr;
    cocos2d::CCSprite* m_pSelectFrame = nullptr;  // retained while the grid keeps it
    cocos2d::SEL_MenuHandler m_pfnTouchCallback = nullptr;
    cocos2d::CCObject* m_pTouchTarget = nullptr;
    int32_t m_nTouchLevel = 1;
    cocos2d::CCRect m_touchRect{0, 0, 0, 0};
    cocos2d::CCPoint m_startPos{0, 0};
    cocos2d::CCPoint m_skew{0, 0};
    cocos2d::CCPoint m_spacing{90, 90};
    cocos2d::CCPoint m_labelOffset{0, -100};
    bool m_bOnlyCount = false;
    bool m_bShowLabel = true;
    cocos2d::ccColor3B m_labelColor = kColor20;
    float m_fIconScale = 0.7f;
    int32_t m_nColumns = 0;
    int32_t m_nSortType = 1;
    int32_t m_nTagType = 0;
    int32_t m_nItemCount = 0;
    bool m_bCountBadge = false;
    std::map<int32_t, cocos2d::CCNode*> m_items;
};

// The looping glow of equipment that belongs to a suit.
class CSuitEffect : public cocos2d::CCNode {
public:
    // Keeps the grey copy of the glow's sheet, made on the first grey glow.
    class TextureHolder {
    public:
        // Null while the sheet cannot be loaded (tried again next time).
        cocos2d::CCTexture2D* greyTexture();

    private:
        cocos2d::CCTexture2D* m_grey = nullptr;
    };

    static TextureHolder* sharedTextureHolder();
    static CSuitEffect* create(TextureHolder* holder, bool grey);
    ~CSuitEffect() override = default;
    // The glow's frames, redrawn from `texture` when one is given.
    virtual bool initWithTexture(cocos2d::CCTexture2D* texture);
};

// The looping glow of special cards.
class C3SEffect : public cocos2d::CCNode {
public:
    static C3SEffect* getInstance();
    static C3SEffect* create();
    ~C3SEffect() override = default;
    bool init() override;
    // A new glow when the scripts mark the card template as special, else null.
    C3SEffect* createForCard(int tid);
};

// A sprite playing the numbered frames of a name format: once and then the
// callback (with the sprite), or for ever when there is no target.
class CAnimation : public cocos2d::CCNode {
public:
    static CAnimation* create(int first, int last, const char* format, cocos2d::CCObject* target,
                              cocos2d::SEL_CallFuncN callback);
    static CAnimation* create(int first, int last, const char* format, float framesPerSecond, bool reversed,
                              cocos2d::CCObject* target, cocos2d::SEL_CallFuncN callback);
    ~CAnimation() override = default;
    bool initWithFrames(int first, int last, const char* format, float framesPerSecond, bool reversed,
                        cocos2d::CCObject* target, cocos2d::SEL_CallFuncN callback);
    cocos2d::CCAnimation* getAnimation() const { return m_pAnimation; }

private:
    cocos2d::CCAnimation* m_pAnimation = nullptr;
};

#endif
