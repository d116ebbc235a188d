/*
 * Shows every card template of the game as a scrolling icon grid under four tabs and a sub-tab
 * row, and opens a template's detail dialog on tap. init builds the tab row, the background and
 * the close button, then calls show, which rebuilds the sub-tab row and refills the CShowResult
 * grid. init then wraps the grid holder in a container inside a vertical CScrollView. show gets
 * its items from categoryList, which reads a whole kind from GameInfo on first demand and caches
 * its split lists in m_lists under m_keys. The touch handlers set m_moved so that onItem ignores a
 * touch that dragged.
 */
#include "cards/HandBook.h"

#include <algorithm>
#include <iterator>
#include <span>

#include "CCMenu.h"
#include "CCScale9Sprite.h"
#include "CCTouch.h"
#include "cards/CardArt.h"
#include "data/GameInfo.h"
#include "framework/CreateNode.h"
#include "framework/MenuHelper.h"
#include "framework/NodeRow.h"
#include "framework/PoolMenu.h"
#include "framework/ScrollView.h"
#include "framework/ShowResult.h"
#include "gamescene.h"

using namespace cocos2d;
using velkor::CGameMenuHelper;
using velkor::NodeRow;

namespace {

constexpr int kKeyStep = 100;
constexpr int kTreasureTab = 3;
constexpr int kTreasureFirstIndex = 3;
constexpr int kTreasureKeyShift = 97;  // key 30j of the treasure tab is 203 + j
// These are the same bits as kModeAvatar and kModeAvatarRefused of the general card dialog; onItem
// passes one of them as that dialog's mode.
constexpr int kModeCollected = 0x40;
constexpr int kModeNotCollected = 0x80;
// How far a touch may move from where it began before it counts as a drag rather than a tap.
constexpr int kDragDistance = 20;

constexpr float kTabStep = 140;
constexpr CCPoint kTabsAt{85, 785};
constexpr CCPoint kSubTabsAt{110, 711};
const CCRect kBackInsets{0, 200, 638, 1};
constexpr CCSize kBackSize{638, 828};
constexpr float kViewHeight = 670;
constexpr CCPoint kViewAt{0, 10};
const CCRect kTouchArea{0, 113, 640, 670};
constexpr velkor::GridLook kGrid{22, 1.0f, {205, 200}, 3, {0, -92}, {255, 255, 255}, 0};
constexpr float kGridX = 115;
constexpr float kGridTopGap = 90;

constexpr const char* kTabCaptions[] = {"武将", "装备", "宝物", "阵型"};
constexpr const char* kGeneralTabs[] = {"蜀国", "魏国", "吴国", "群雄"};
constexpr const char* kEquipTabs[] = {"兵器", "防具", "坐骑"};
constexpr const char* kTreasureTabs[] = {"符咒", "兵书", "法器"};
constexpr const char* kFormationTabs[] = {"阵型"};
constexpr std::span<const char* const> kSubTabs[] = {kGeneralTabs, kEquipTabs, kTreasureTabs, kFormationTabs};

// The sub-tabs each kind registers: generals four kingdoms, equipment and
// treasures six types, formations and the empty kind one.
constexpr std::pair<int, int> kKindKeys[] = {{kCardGeneral, 4}, {kCardEquip, 6}, {kCardFormation, 1}, {kCardNone, 1}};

constexpr CGameMenuHelper::_tMenuItem kTabLook = {
    .normal = "UI_button_new_tj0001.png",
    .selected = "UI_button_new_tj0000.png",
    .textOffset = {0, -4},
    .normalFont = 7,
    .selectedFont = 7,
};
constexpr CGameMenuHelper::_tMenuItem kClose = velkor::closeButton(603, 791, 0.8f, -1);
constexpr NodeRow kItemMarks[] = {
    velkor::frameNode("UI_button_new_tj0004.png").at(0, -15),
    velkor::frameNode("UI_button_new_tj0002.png").at(0, -80),
};

// The extra height the adaptive layout grants; the background, the view, the touch area and both
// tab rows stretch or shift up by it.
float extraHeight() { return GameInfo::getAdaptOffsetX(1.0f); }

// Builds one radio row: caption i goes 140 points right of the first, with tag firstTag + i.
// Sub-tabs of tab t get firstTag t x 100, so their tags are t00, t01 and so on; the third tab's
// second sub-tab is 301. A null menu is returned as is, with no position set.
CCMenu* radioRow(CCNode* parent, std::span<const char* const> captions, int firstTag, CCObject* target,
                 SEL_MenuHandler handler, const CCPoint& at, int selected) {
    CGameMenuHelper builder;
    for (std::size_t i = 0; i < captions.size(); ++i) {
        CGameMenuHelper::_tMenuItem item = kTabLook;
        item.text = captions[i];
        item.x = static_cast<int>(kTabStep * i);
        item.tag = firstTag + static_cast<int>(i);
        builder.addItem(item, target, handler);
    }
    CCMenu* menu = builder.createRadioMenu(parent, selected);
    if (menu) menu->setPosition(at);
    return menu;
}

}  // namespace

CHandBook* CHandBook::create() { return velkor::createNode<CHandBook>(); }

bool CHandBook::init() {
    if (!CCLayer::init()) return false;
    const float e = extraHeight();
    m_tabs = radioRow(this, kTabCaptions, 1, this, menu_selector(CHandBook::onTab), {kTabsAt.x, kTabsAt.y + e}, 0);
    // The row is built with item 0 (tag 1) selected, so m_tab starts on it and onTab ignores a tap
    // on it.
    m_tab = m_tabs ? static_cast<CCMenuItem*>(m_tabs->getChildByTag(1)) : nullptr;
    velkor::placeMade(this, velkor::nineSlice("UI_button_new_tj0005.png", kBackInsets,
                                              CCSize(kBackSize.width, kBackSize.height + e)),
                      velkor::emptyNode());
    CGameMenuHelper closeButton;
    closeButton.addItem(kClose, this, menu_selector(CHandBook::onClose), {0, e});
    closeButton.createMenu(this);

    // The grid must exist before show, which fills it and creates m_gridHolder. show runs here
    // while m_container and m_view are still null, which is why it guards them; the container and
    // view below then take the m_contentHeight it computed.
    m_grid = CShowResult::create();
    show(1, 0);
    m_container = CCLayer::create();
    m_container->ignoreAnchorPointForPosition(false);
    m_container->addChild(m_gridHolder);
    m_container->setAnchorPoint(CCPoint(0, 1));
    m_container->setPosition(CCPoint(0, 0));
    m_container->setContentSize(CCSize(640, m_contentHeight));

    m_view = CScrollView::create();
    m_view->setAnchorPoint(CCPoint(0, 1));
    m_view->setPosition(kViewAt);
    m_view->setViewSize(CCSize(640, kViewHeight + e));
    m_view->setContainer(m_container);
    m_view->setContentSize(CCSize(640, m_contentHeight));
    m_view->setTouchEnabled(true);
    m_view->setDirection(extension::kCCScrollViewDirectionVertical);
    // An offset of view height minus content height is zero or below, since content is never
    // shorter than the view, and it brings the top of the content into view; with e = 0 and 1000
    // of content it is 670 - 1000 = -330.
    m_view->setContentOffset(CCPoint(0, kViewHeight + e - m_contentHeight), false);
    m_view->setDelegate(this);
    addChild(m_view);
    return true;
}

void CHandBook::onEnter() {
    CGameMenuHelper::registerTouch(this);
    CCLayer::onEnter();
}

void CHandBook::onExit() {
    CGameMenuHelper::removeTouchDelegate(this);
    CCLayer::onExit();
    // Dropping the cached lists here means that, the next time the handbook is on stage, every
    // kind is read from GameInfo again.
    m_lists.clear();
    m_keys.clear();
}

// Claims every touch so its move events follow; each new touch starts as a tap until ccTouchMoved
// sees it travel past kDragDistance.
bool CHandBook::ccTouchBegan(CCTouch* touch, CCEvent*) {
    m_moved = false;
    velkor::setTouchBeganPoint(touch->getLocation());
    return true;
}

void CHandBook::ccTouchMoved(CCTouch* touch, CCEvent*) {
    if (velkor::isTouchMoved(touch->getLocation(), kDragDistance)) m_moved = true;
}

// The selected sub-tab's tag, which is also its category key except for treasures; it is 0 when no
// sub-tab item is held.
int CHandBook::getSelectedSubTab() const { return m_subTab ? m_subTab->getTag() : 0; }

// Adds the kind's category keys kind x 100 + 0 .. count - 1 taken from kKindKeys. It skips keys
// already present and stops once kMaxKeys (31) are held. Each key also gets an empty list, so a
// sub-tab with no templates still finds one. A kind absent from kKindKeys registers nothing.
void CHandBook::registerKeys(int kind) {
    for (const auto& [k, count] : kKindKeys) {
        if (k != kind) continue;
        for (int i = 0; i < count; ++i) {
            const int key = kind * kKeyStep + i;
            if (std::find(m_keys.begin(), m_keys.end(), key) != m_keys.end()) continue;
            if (static_cast<int>(m_keys.size()) >= kMaxKeys) return;
            m_keys.push_back(key);
            m_lists[key];
        }
    }
}

// A cached category is returned at once. Otherwise the whole kind is read, every template is filed
// into its category list, and all of the kind's registered lists are sorted, so later sub-tabs of
// the same kind hit the cache. The reference returned lives in a std::map, so insertions for other
// keys leave it valid until onExit clears the map.
const BATTLE_RESULT& CHandBook::categoryList(int kind, int index) {
    const int wanted = kind * kKeyStep + index;
    if (auto it = m_lists.find(wanted); it != m_lists.end()) return it->second;
    GameInfo* store = GameInfo::getInstance();
    BATTLE_RESULT templates;
    store->getAllCardSimple(kind, templates);
    registerKeys(kind);
    for (auto it = templates.lost.rbegin(); it != templates.lost.rend(); ++it) {
        velkor::BATTLE_LOST item = *it;
        // The category is the sub-tab index: the general's kingdom, or the equipment kind less one
        // (kind 1 goes to index 0), or 0 for any other kind. Formations also take their star from
        // the template.
        int category = 0;
        if (kind == kCardGeneral) {
            velkor::GeneralCardEx card;
            store->getGeneralInfoClient(card, item.tid, item.star, 0, 0);
            category = card.general_country_short;
        } else if (kind == kCardEquip) {
            velkor::EquipCardEx card;
            store->getEquipCardInfoByTid(card, item.tid, item.star);
            category = card.kind - 1;
        } else {
            velkor::FormationCardEx card;
            store->getFormationCardInfoByTid(card, item.tid);
            item.star = card.star;
        }
        item.known = store->isIllustrated(item.tid, item.star) ? 1 : 0;
        // Only for generals is lit overwritten, set to whether the template is illustrated, so an
        // uncollected general's icon is drawn grey.
        if (kind == kCardGeneral) item.lit = item.known;
        m_lists[kind * kKeyStep + category].lost.push_back(item);
    }
    // key / 100 recovers the kind, so only this kind's lists are re-sorted.
    for (int key : m_keys)
        if (key / kKeyStep == kind) CShowResult::sortItems(m_lists[key].lost, 3);
    // operator[] creates an empty list when the wanted index was neither registered nor filled.
    return m_lists[wanted];
}

void CHandBook::show(int tab, int subTab) {
    const float e = extraHeight();
    if (m_subTabs) m_subTabs->removeFromParentAndCleanup(true);
    m_subTabs = nullptr;
    m_subTab = nullptr;
    // Tabs outside 1 .. 4 get no sub-tab row, which leaves m_subTab null and getSelectedSubTab at
    // 0.
    if (tab >= 1 && tab <= static_cast<int>(std::size(kSubTabs))) {
        m_subTabs = radioRow(this, kSubTabs[tab - 1], tab * kKeyStep, this, menu_selector(CHandBook::onSubTab),
                             {kSubTabsAt.x, kSubTabsAt.y + e}, -1);
    }
    if (m_subTabs) {
        // The row is built with -1 as its selection; the wanted sub-tab is then found by its tag,
        // tab x 100 + subTab, and selected when the menu is a CRadioMenu.
        m_subTab = static_cast<CCMenuItem*>(m_subTabs->getChildByTag(tab * kKeyStep + subTab));
        if (auto* radio = dynamic_cast<velkor::CRadioMenu*>(m_subTabs); radio && m_subTab) radio->setSelectedItem(m_subTab);
    }
    // Treasures are read as equipment. Treasure sub-tab j asks for index j + 3, after the
    // equipment's own indices, so sub-tab 1 reads index 4 of the equipment kind.
    const int kind = tab == kTreasureTab ? kCardEquip : tab;
    const int index = tab == kTreasureTab ? subTab + kTreasureFirstIndex : subTab;
    // The holder and the grid persist across tabs; only the first call creates the holder, and
    // later calls just empty the grid.
    if (m_gridHolder) {
        m_grid->clear();
    } else {
        m_gridHolder = CCNode::create();
        m_gridHolder->addChild(m_grid);
    }
    const bool listed = kind == kCardGeneral || kind == kCardEquip || kind == kCardFormation;
    // A kind other than generals, equipment and formations reads the empty kind's single list at
    // index 0.
    const BATTLE_RESULT& list = categoryList(listed ? kind : kCardNone, listed ? index : 0);

    velkor::applyGridLook(m_grid, kGrid);
    m_grid->setItemCallback(this, callfuncN_selector(CHandBook::decorateItem));
    m_grid->setTouchCallback(this, menu_selector(CHandBook::onItem),
                             CCRect(kTouchArea.origin.x, kTouchArea.origin.y, kTouchArea.size.width, kTouchArea.size.height + e));
    m_grid->showResult(&list);

    // Clamping to the view height keeps the scroll offset computed below at zero or less, so a
    // short list still starts at the top of the view.
    m_contentHeight = std::max(m_grid->getContentHeight(), kViewHeight + e);
    // Placing the grid relative to m_contentHeight keeps its gap to the top of the content at 90,
    // whatever the height.
    m_grid->setPosition(CCPoint(kGridX, m_contentHeight - kGridTopGap));
    if (m_container) m_container->setContentSize(CCSize(640, m_contentHeight));
    if (m_view) {
        m_view->setContentSize(CCSize(640, m_contentHeight));
        m_view->setContentOffset(CCPoint(0, kViewHeight + e - m_contentHeight), false);
    }
}

void CHandBook::decorateItem(CCNode* item) { velkor::placeNodes(item, kItemMarks); }

void CHandBook::onTab(CCObject* sender) {
    auto* item = static_cast<CCMenuItem*>(sender);
    // A tap on the current tab changes nothing; any other tab shows its first sub-tab.
    if (m_tab && item->getTag() == m_tab->getTag()) return;
    m_tab = item;
    show(item->getTag(), 0);
}

void CHandBook::onSubTab(CCObject* sender) {
    auto* item = static_cast<CCMenuItem*>(sender);
    const int tag = item->getTag();
    if (m_subTab && tag == m_subTab->getTag()) return;
    // The tag carries both parts: tag 202 shows tab 2, sub-tab 2.
    show(tag / kKeyStep, tag % kKeyStep);
    m_subTab = item;
}

void CHandBook::onClose(CCObject*) {
    if (gameScene* scene = gameScene::getCurrentScene()) scene->onBackPage();
}

void CHandBook::onItem(CCObject* sender) {
    // A touch that dragged past kDragDistance was a scroll, so it opens nothing.
    if (m_moved) return;
    int key = getSelectedSubTab();
    // Treasure sub-tab tags start at 300, but their lists live after the equipment indices: tag
    // 301 - 97 = 204.
    if (key / kKeyStep == kTreasureTab) key -= kTreasureKeyShift;
    const auto list = m_lists.find(key);
    // Grid item tags are 1-based. The index is checked against the list, so a tag outside it opens
    // nothing.
    const int index = static_cast<CCNode*>(sender)->getTag() - 1;
    if (list == m_lists.end() || index < 0 || index >= static_cast<int>(list->second.lost.size())) return;
    const velkor::BATTLE_LOST item = list->second.lost[static_cast<std::size_t>(index)];
    gameScene* scene = gameScene::getCurrentScene();
    if (!scene) return;
    GameInfo* store = GameInfo::getInstance();
    switch (key / kKeyStep) {
        case kCardFormation: {
            velkor::FormationCardEx card;
            store->getFormationCardInfoByTid(card, item.tid);
            scene->showFormationCardDlg(&card, 0);
            break;
        }
        case kCardEquip: {
            velkor::EquipCardEx card;
            store->getEquipCardInfoByTid(card, item.tid, item.star);
            scene->showEquipCardDlg(&card, 0, nullptr);
            break;
        }
        case kCardGeneral: {
            velkor::GeneralCardEx card;
            store->getGeneralCardInfo(card, item.tid, item.star, 1, 0);
            store->getFateinfo(card, item.tid);
            // Generals get the full card with its fates, and the dialog mode says whether this
            // template is illustrated.
            scene->showGeneralCardDlg(&card, item.known ? kModeCollected : kModeNotCollected);
            break;
        }
        default: break;
    }
}
