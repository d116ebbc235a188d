/*
 * initWithTarget picks the lineup and where taps go, using the store's own lineup and the bar's
 * own handler when none are given. build must follow it: build lays out the touch window, a
 * one-row CShowResult grid inside a sideways scroll menu, and, on the own lineup, the strip and
 * the formation button. refresh fills the grid with general icons and then builds the free tabs.
 * Icon taps reach the target through the grid's callback, and free-tab taps reach it through
 * onFreeTab. selectTab, scrollToTab and showFromTab move the content so the chosen tab is in view.
 */
#include "cards/TeamInfoTittleSimple.h"

#include <algorithm>

#include "CCDirector.h"
#include "CCMenu.h"
#include "CCSprite.h"
#include "CCTouchDispatcher.h"
#include "cards/CardArt.h"
#include "cards/CardDlgBase.h"
#include "data/GameInfo.h"
#include "data/SceneIds.h"
#include "framework/CreateNode.h"
#include "framework/MenuHelper.h"
#include "framework/NodeRow.h"
#include "framework/ScrollMoveMenu.h"
#include "framework/ShowResult.h"
#include "framework/TouchHelper.h"
#include "gamescene.h"
#include "tcpengine/util/log.h"

using namespace cocos2d;

namespace velkor {

namespace {

constexpr float kTabRow = 135;
constexpr CCPoint kWindowAt{38, 785};
constexpr float kOwnWindowWidth = 507;
constexpr float kViewedWindowWidth = 565;
// The tap rectangle reaches 100 below the window and grows the window's height by 2000 upward.
constexpr float kTouchBelow = 100;
constexpr float kTouchAbove = 2000;
constexpr CCPoint kFirstTab{63, 67};
constexpr float kIconScale = 0.95f;
// The grid's content width: 7 tabs on the formation screen (7 * 126 = 882) and 8 elsewhere, the
// eighth being the companions tab.
constexpr int kFormationTabs = 7;
constexpr int kTeamTabs = 8;
constexpr float kRaise = 13;
// A tab whose x, after the scroll offset, falls outside 63 to 444 is scrolled back into view.
constexpr float kFirstVisibleX = 63;
constexpr float kLastVisibleX = 444;
constexpr int kVisibleTabs = 4;
// Tab tags 1 to 9 stand for lineup positions; other tags are not slot taps.
constexpr int kLineupPositions = 9;
// The button menu sits above the layers: at the first dialog level's priority.
constexpr int kButtonTouchLevel = 1;

constexpr NodeRow kStrip = frameNode("UI_button_new_duiwu005.png").anchored(0, 0).at(0, 760);
constexpr NodeRow kTabBack = frameNode("UI_button_new_duiwu003.png");
constexpr NodeRow kOpenTab = frameNode("UI_button_new_duiwu004.png");
constexpr NodeRow kCompanionsMark = frameNode("UI_button_new_xhb0000.png");
constexpr NodeRow kLockedTab = frameNode("UI_button_new_duiwu002.png").anchored(0.5f, 0).at(0, -20);
constexpr NodeRow kLockedLv = textLabel(18, "LV.").anchored(1, 0).at(-24, -34).coloured({251, 132, 9});
constexpr NodeRow kLockedLevel = textLabel(18).anchored(0, 0).at(-24, -34).coloured({242, 238, 195});
constexpr CGameMenuHelper::_tMenuItem kFormationButton = {
    .normal = "UI_button_new_duiwu001.png", .selected = "UI_button_new_duiwu001_1.png", .x = 607, .y = 838,
    .tag = CTeamInfoTittleSimple::kTagFormation};

// The player levels that open team slots 1 to 7, by slot index.
struct SlotLevels {
    int32_t levels[10] = {};
    // Each object reads the levels from the store when it is built, so refresh and onTabTouched
    // see the current values.
    SlotLevels() { GameInfo::getInstance()->pkg4PlaylevelInfos(levels); }
    // An index outside the ten entries gives level 0.
    int at(int index) const { return index >= 0 && index < 10 ? levels[index] : 0; }
};

bool onFormationScreen() { return GameInfo::runningSceneId() == kSceneZhengFa; }

// Clamps the count to kMaxGenerals and logs when the lineup holds more.
int shownGenerals(BattleCardInfo& team) {
    const int count = static_cast<int>(team.getBattleComposeSize());
    if (count > CTeamInfoTittleSimple::kMaxGenerals)
        LOGE("a lineup of %d generals; the tabs show the first %d", count, CTeamInfoTittleSimple::kMaxGenerals);
    return std::min(count, CTeamInfoTittleSimple::kMaxGenerals);
}

}  // namespace

CTeamInfoTittleSimple* CTeamInfoTittleSimple::create() { return create(nullptr, nullptr, nullptr); }

CTeamInfoTittleSimple* CTeamInfoTittleSimple::create(CCObject* target, SEL_MenuHandler selector, BattleCardInfo* team) {
    return createNodeWith<CTeamInfoTittleSimple>(&CTeamInfoTittleSimple::initWithTarget, target, selector, team);
}

bool CTeamInfoTittleSimple::initWithTarget(CCObject* target, SEL_MenuHandler selector, BattleCardInfo* team) {
    if (!CCNode::init()) return false;
    // With no target the bar handles taps itself in onTabTouched, and the given selector is
    // ignored.
    m_team = team ? team : &GameInfo::getInstance()->getBattleCardInfo();
    m_target = target ? target : this;
    m_selector = target ? selector : menu_selector(CTeamInfoTittleSimple::onTabTouched);
    m_offsetY = ownTeam() ? GameInfo::getAdaptOffsetX(1.0f) : 0;
    return true;
}

bool CTeamInfoTittleSimple::ownTeam() const { return m_team->isStateTeam(); }

void CTeamInfoTittleSimple::build() {
    const bool own = ownTeam();
    if (own) m_strip = placeNode(this, kStrip, {0, m_offsetY});
    const CCPoint window(kWindowAt.x, kWindowAt.y + m_offsetY);
    const CCSize windowSize(own ? kOwnWindowWidth : kViewedWindowWidth, kTabRow);
    // Example: the own lineup with offset 0 gives the rectangle x 38, y 685, width 507, height
    // 2135.
    m_touchRect = CCRect(window.x, window.y - kTouchBelow, windowSize.width, windowSize.height + kTouchAbove);

    m_grid = CShowResult::create();
    m_grid->setIconScale(kIconScale);
    m_grid->setItemSpacing(CCPoint(kTabStep, kTabRow));
    // 100 columns keep every tab in a single row.
    m_grid->setColumnCount(100);
    m_grid->setShowLabel(false);
    m_grid->setStartPosition(kFirstTab);
    m_grid->setTouchCallback(m_target, m_selector, m_touchRect);
    m_grid->setTagType(CShowResult::kTagFromOwner);
    // refresh needs m_grid, so it runs after the grid is set up and before the grid becomes the
    // scroll content.
    refresh();

    m_scroll = CScrollMoveMenuWithLR::create(windowSize, nullptr);
    m_scroll->setPosition(window);
    m_scroll->setContent(m_grid, CCSize(kTabStep * (onFormationScreen() ? kFormationTabs : kTeamTabs), kTabRow));
    m_scroll->setMoveStep(kTabStep, false);
    addChild(m_scroll);

    if (own) {
        CGameMenuHelper builder;
        // The button's y offset is the tall-screen offset truncated to a whole number.
        builder.addItem(kFormationButton, this, menu_selector(CTeamInfoTittleSimple::onTabTouched),
                        {0, static_cast<float>(static_cast<int>(m_offsetY))});
        m_buttonMenu = builder.createMenu(this);
    }
    // On another player's lineup both nodes are null and nothing is raised.
    for (CCNode* raised : {m_strip, static_cast<CCNode*>(m_buttonMenu)})
        if (raised) raised->setPositionY(raised->getPositionY() + kRaise);
}

void CTeamInfoTittleSimple::refresh() {
    // Calls made before build do nothing.
    if (!m_grid) return;
    const SlotLevels levels;
    const int generals = shownGenerals(*m_team);
    BATTLE_RESULT icons;
    for (int i = 0; i < generals; ++i) {
        const GeneralCardClint& g = m_team->getGeneralByIndex(static_cast<unsigned>(i));
        BATTLE_LOST item;
        item.kind = kCardGeneral;
        item.tid = g.tid;
        item.star = g.star;
        item.count = 1;
        icons.lost.push_back(item);
    }
    m_grid->clearAndShowResult(&icons);
    const bool formationScreen = onFormationScreen();
    // Example: 3 generals with a warrior maximum of 5 give open tabs 3 and 4, locked tabs 5 and 6
    // with their levels, and tab 7 as companions on the team screen (locked on the formation
    // screen).
    for (int s = generals; s < kTabs; ++s) {
        CCNode* tab = CCNode::create();
        tab->setAnchorPoint(CCPoint(0, 0));
        CCSprite* back = placeNode<CCSprite>(tab, kTabBack);
        if (s < m_team->getWariorMax()) {
            placeNode(tab, kOpenTab);
        } else if (s == kCompanionsTab && !formationScreen) {
            placeNode(tab, kCompanionsMark);
        } else {
            placeNode(tab, kLockedTab);
            placeNode(tab, kLockedLv);
            placeNode(tab, kLockedLevel, {}, formatted("%d级开启", levels.at(s)).c_str());
        }
        if (back) {
            CTouchHelper* area = CTouchHelper::create();
            area->setTouchSize(back->getTextureRect().size);
            // Tag s + 1 is the 1-based position: onTabTouched takes tag - 1 as the slot, and
            // TeamStaticLayer takes tag - 1 as the page.
            area->setTag(s + 1);
            area->setTarget(this, callfuncN_selector(CTeamInfoTittleSimple::onFreeTab), m_touchRect);
            back->addChild(area);
        }
        m_grid->addItemNode(tab, 1);
    }
}

void CTeamInfoTittleSimple::onFreeTab(CCNode* tab) {
    // Passes the tab area node as the sender, so the target reads the same tag as for a menu item.
    if (m_target && m_selector) (m_target->*m_selector)(tab);
}

float CTeamInfoTittleSimple::offsetX() const { return m_scroll ? m_scroll->getContentOffset().x : 0; }

void CTeamInfoTittleSimple::moveBy(float dx) {
    if (!m_scroll) return;
    m_scroll->getView()->moveX(dx);
    // Refreshes the arrows after the move so they match the new offset.
    m_scroll->onContentChanged();
}

void CTeamInfoTittleSimple::selectTab(int index) {
    m_selected = index;
    // An index at or past the store's battle card count selects the companions tab instead, but
    // the scroll still uses the given index.
    if (index >= static_cast<int>(GameInfo::getInstance()->getBattleCardCount())) m_selected = kCompanionsTab;
    if (m_grid) m_grid->selectItem(m_selected, -1);
    scrollToTab(index);
}

void CTeamInfoTittleSimple::scrollToTab(int index) {
    if (!m_grid) return;
    // Example, with items 126 apart from x 63: at offset 0, tab 5 lies at 693, which is past 444,
    // so the move is -126 * 2 = -252 and the tab lands at 441. At offset -252, tab 0 lies at -189,
    // so the move of +252 brings the offset back to 0.
    const int x = static_cast<int>(m_grid->getItemPosition(index).x + offsetX());
    if (x < kFirstVisibleX) moveBy(-kTabStep * index - offsetX());
    else if (x > kLastVisibleX) moveBy(-kTabStep * (index - (kVisibleTabs - 1)) - offsetX());
}

void CTeamInfoTittleSimple::showFromTab(int index) {
    if (!m_scroll || !m_grid) return;
    // Subtracting the current offset makes the result an absolute offset of -126 * index.
    m_scroll->getView()->moveX(-kTabStep * index - offsetX());
    int state = CScrollViewMoveX::kBetween;
    if (index == 0) state = CScrollViewMoveX::kAtStart;
    else if (index == m_grid->getItemCount() - kVisibleTabs) state = CScrollViewMoveX::kAtEnd;
    m_scroll->updateArrows(state);
}

void CTeamInfoTittleSimple::onEnter() {
    CCNode::onEnter();
    if (!m_buttonMenu) return;
    CCTouchDispatcher* dispatcher = CCDirector::sharedDirector()->getTouchDispatcher();
    dispatcher->removeDelegate(m_buttonMenu);
    // Removing and adding the delegate again gives the button priority -12, swallowing touches
    // ahead of the layers below.
    dispatcher->addTargetedDelegate(m_buttonMenu, -10 * kButtonTouchLevel - 2, true);
}

void CTeamInfoTittleSimple::onExit() {
    CCNode::onExit();
    if (m_buttonMenu) CGameMenuHelper::removeTouchDelegate(m_buttonMenu);
}

void CTeamInfoTittleSimple::onTabTouched(CCObject* sender) {
    auto* node = static_cast<CCNode*>(sender);
    const int tag = node->getTag();
    // On another player's lineup only the general icons respond.
    if (!ownTeam() && tag != CShowResult::kTagFromOwner) return;
    const SlotLevels levels;
    gameScene* scene = gameScene::getCurrentScene();
    GameInfo* store = GameInfo::getInstance();
    if (tag == CShowResult::kTagFromOwner) {
        // A general icon's tap area takes its slot's tag: index + 1.
        if (auto* answer = dynamic_cast<CCNode*>(node->getUserObject())) answer->setTag(answer->getTag() + 1);
        return;
    }
    if (tag == kTagFormation) {
        if (scene) scene->goToZhengFaSceneFromHome(true);
        return;
    }
    if (tag < 1 || tag > kLineupPositions) return;
    store->setBagFlag(bag::kGenerals);
    const int i = tag - 1;
    // A filled position opens the team screen on that slot.
    if (store->getBattleGeneralByIndex(static_cast<unsigned>(i)).gid != 0) {
        store->setTeamFlag(i);
        if (scene) {
            scene->setTeamFlag(static_cast<unsigned>(i));
            scene->goToTeamScene(false);
        }
        return;
    }
    // A position past the player's open warrior count tells the level that opens it.
    if (tag > store->getPlayerInfo().warrios) {
        showNotice(levelLockedText(levels.at(i)).c_str());
        return;
    }
    // free stays 9 when no position accepts a general, or when there is no scene; both cases show
    // the team-full notice.
    int free = kLineupPositions;
    for (int p = 0; p < kLineupPositions && scene; ++p) {
        if (scene->onChangeGeneralTouch(p) == 0) {
            free = p;
            break;
        }
    }
    if (free == kLineupPositions || !scene) {
        showNotice(g_clientErrorText[kTextTeamFull]);
        return;
    }
    store->setBagContent(bag::kGenerals);
    scene->onBagSelect(bag::kGenerals);
    store->setFormationSelectIndex(0);
    store->setFormationSelectPos(-1);
    store->setFormationSelectIndex(free + 1);
    // The formation position comes from the current formation card at index free + 1.
    store->setFormationSelectPos(store->getCurrentFormationCard().pos[free + 1]);
}

}  // namespace velkor
