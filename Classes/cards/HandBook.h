#ifndef VELKOR_CARDS_HANDBOOK_H
#define VELKOR_CARDS_HANDBOOK_H

// The handbook: every card template of the game by kind in four tabs
// (generals, equipment, treasures, formations) and their sub-tabs (a
// general's kingdom, the equipment or treasure type), as a scrolling grid of
// icons marked collected or not (uncollected generals grey). A tap on an icon
// opens that template's detail dialog; a drag opens nothing.
//
// A category key is kind x 100 + sub-tab index. Treasures keep their data
// under kind 2 after the equipment types (treasure sub-tab j is key 203 + j).
// A kind's lists are read from the scripts on first demand and kept while
// the handbook is on stage.

#include <map>
#include <vector>

#include "CCLayer.h"
#include "CCScrollView.h"
#include "data/BattleRecords.h"

class CScrollView;
class CShowResult;

namespace cocos2d {
class CCMenu;
class CCMenuItem;
}  // namespace cocos2d

class CHandBook : public cocos2d::CCLayer, public cocos2d::extension::CCScrollViewDelegate {
public:
    static constexpr int kMaxKeys = 31;

    static CHandBook* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    void ccTouchMoved(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    void ccTouchEnded(cocos2d::CCTouch*, cocos2d::CCEvent*) override {}
    void scrollViewDidScroll(cocos2d::extension::CCScrollView*) override {}
    void scrollViewDidZoom(cocos2d::extension::CCScrollView*) override {}

    void onTab(cocos2d::CCObject* sender);
    void onSubTab(cocos2d::CCObject* sender);
    void onClose(cocos2d::CCObject* sender);
    void onItem(cocos2d::CCObject* sender);
    void decorateItem(cocos2d::CCNode* item);

    // The templates of one category, read on first demand.
    const BATTLE_RESULT& categoryList(int kind, int index);
    const std::vector<int32_t>& getKeys() const { return m_keys; }
    CShowResult* getGrid() const { return m_grid; }
    CScrollView* getScrollView() const { return m_view; }
    int getSelectedSubTab() const;

private:
    void show(int tab, int subTab);
    void registerKeys(int kind);

    std::vector<int32_t> m_keys;
    std::map<int32_t, BATTLE_RESULT> m_lists;
    bool m_moved = false;
    cocos2d::CCMenu* m_tabs = nullptr;
    cocos2d::CCMenu* m_subTabs = nullptr;
    cocos2d::CCMenuItem* m_tab = nullptr;
    cocos2d::CCMenuItem* m_subTab = nullptr;
    CScrollView* m_view = nullptr;
    cocos2d::CCLayer* m_container = nullptr;
    cocos2d::CCNode* m_gridHolder = nullptr;
    CShowResult* m_grid = nullptr;
    float m_contentHeight = 0;
};

#endif
