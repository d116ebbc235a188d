/*
 * Shows a lineup as pages in a horizontal CScrollView: one CTeamButtenLayer per slot, up to seven,
 * followed by the companions page, with the tab bar on top. init picks the lineup and build
 * creates the view and the bar. onEnter reloads the pages, selects the starting page, jumps to it
 * and registers the layer for touches. Swipes, tab taps and selectPage set m_selected, and
 * scrollToPage slides the content to that page. A tap on the figure opens the general's card
 * dialog. CTemaBackLyaer draws the team background.
 */
#include "cards/TeamStaticLayer.h"

#include <algorithm>
#include <cmath>

#include "CCScale9Sprite.h"
#include "CCTouch.h"
#include "cards/CardArt.h"
#include "cards/TeamButtenCompanionsLayer.h"
#include "cards/TeamButtenLayer.h"
#include "cards/TeamInfoTittleSimple.h"
#include "data/BattleCardInfo.h"
#include "data/GameInfo.h"
#include "data/SceneIds.h"
#include "framework/CreateNode.h"
#include "framework/GameAdapt.h"
#include "framework/MenuHelper.h"
#include "framework/NodeRow.h"
#include "framework/ScrollView.h"
#include "framework/ShowResult.h"
#include "gamescene.h"
#include "tcpengine/util/log.h"

using namespace cocos2d;
using namespace velkor;

namespace {

// The content is one page wider than the slots, for the companions page: 3 slots give 4 * 640 =
// 2560.
constexpr float kPageWidth = 640;
constexpr float kViewHeight = 660;
constexpr CCPoint kViewAt{0, 115};
// A snap moves at one page width per 0.2 seconds.
constexpr float kSnapTime = 0.2f;
constexpr int kFigureMode = 7;
constexpr int kViewMode = 0;
constexpr int kShowCardLower = 100;
// The tab tag of the companions tab, which is tab index 7 plus 1.
constexpr int kCompanionsTab = 8;
constexpr int kViewedTab = 1;
// The touch areas, in the layer's own space.
const CCRect kCompanionList{150, 110, 350, 660};
const CCRect kLastSlotCorner{0, 115, 315, 117};
const CCRect kTitleArea{0, 780, 640, 110};
const CCRect kFigure{135, 368, 360, 470};
// The stretch rectangle used for the 9-slice background.
const CCRect kViewedBackRect{0, 288, 639, 1};
constexpr NodeRow kViewedBack = emptyNode().at(0, 113);
constexpr CCSize kViewedBackSize{639, 882};
constexpr NodeRow kTeamBack = frameNode("UI_button_new_duiwu013.png").anchored(0, 0).at(0, 110);

bool inside(const CCRect& r, const CCPoint& p) { return r.containsPoint(p); }

}  // namespace

TeamStaticLayer* TeamStaticLayer::create() { return create(nullptr); }

TeamStaticLayer* TeamStaticLayer::create(BattleCardInfo* lineup) { return createNode<TeamStaticLayer>(lineup); }

bool TeamStaticLayer::ownLineup() const { return m_lineup->isStateTeam(); }

int TeamStaticLayer::slotCount() const {
    return std::min<int>(static_cast<int>(m_lineup->getBattleComposeSize()), CTeamInfoTittleSimple::kMaxGenerals);
}

bool TeamStaticLayer::init(BattleCardInfo* lineup) {
    m_lineup = lineup;
    if (!m_lineup) {
        // Without a lineup, the page uses the store's own lineup and first sets that lineup's
        // player level to the live level.
        m_lineup = &GameInfo::getInstance()->getBattleCardInfo();
        m_lineup->setPlayerLevel(GameInfo::getInstance()->getPlayerInfo().level);
    }
    m_offY = ownLineup() ? GameInfo::getAdaptOffsetX(1.0f) : 0;
    return build();
}

bool TeamStaticLayer::build() {
    if (!CCLayer::init()) return false;
    if (static_cast<int>(m_lineup->getBattleComposeSize()) > CTeamInfoTittleSimple::kMaxGenerals)
        LOGE("a lineup of %u slots; the team screen shows the first %d", m_lineup->getBattleComposeSize(),
             CTeamInfoTittleSimple::kMaxGenerals);
    m_content = CCNode::create();
    const int count = slotCount();
    m_pages.assign(static_cast<size_t>(count), nullptr);
    for (int i = 0; i < count; ++i)
        m_pages[static_cast<size_t>(i)] = placeMade(m_content, CTeamButtenLayer::create(i, m_lineup), emptyNode().at(kPageWidth * i, 0));
    const CCSize size(kPageWidth * (count + 1), kViewHeight + m_offY);
    m_content->setContentSize(size);
    m_view = CScrollView::create();
    m_view->setGlide(false);
    m_view->setViewSize(CCSize(kPageWidth, kViewHeight + m_offY));
    m_view->setContainer(m_content);
    m_view->setContentSize(size);
    m_view->setTouchEnabled(true);
    m_view->setDirection(extension::kCCScrollViewDirectionHorizontal);
    // A new view starts on page 0.
    m_view->setContentOffset(CCPoint(0, 0), false);
    // The first drag of a new view follows the finger.
    m_view->setMoveEnabled(true);
    placeMade(this, m_view, emptyNode().at(kViewAt.x, kViewAt.y));
    if (!ownLineup()) {
        extension::CCScale9Sprite* back = extension::CCScale9Sprite::create("UI_button_new_dszr0000.png", kViewedBackRect);
        if (back) back->setContentSize(kViewedBackSize);
        placeMade(this, back, kViewedBack);
    }
    m_title = placeMade(this, CTeamInfoTittleSimple::create(this, menu_selector(TeamStaticLayer::onTitleMenu), m_lineup),
                        emptyNode());
    if (!m_title) return false;
    m_title->build();
    return true;
}

void TeamStaticLayer::onEnter() {
    reLoadInfo();
    const int count = slotCount();
    // The saved team flag is capped at count, where count means the companions page.
    // scrollToPage(0) then jumps to it without animation.
    selectPage(ownLineup() ? std::min(count, GameInfo::getInstance()->getTeamFlag()) : 0);
    scrollToPage(0);
    CCLayer::onEnter();
    // After the views of the pages: this layer hears each touch after them.
    CGameMenuHelper::registerTouchSwallow(this, false);
}

void TeamStaticLayer::onExit() {
    CGameMenuHelper::removeTouchDelegate(this);
    CCLayer::onExit();
}

void TeamStaticLayer::reLoadInfo() {
    const int count = slotCount();
    gameScene* scene = gameScene::getCurrentScene();
    // When the scene's stored count is below the current slot count, the last slot's page is
    // selected before the new count is stored.
    if (scene && scene->getTeamSceneValue() < count) selectPage(count - 1);
    if (scene) scene->setTeamSceneValue(count);
    rebuildPages();
    m_title->refresh();
    m_title->selectTab(ownLineup() ? GameInfo::getInstance()->getTeamFlag() : kViewedTab);
}

void TeamStaticLayer::rebuildPages() {
    // All pages, the companions page included, are recreated so they show the lineup's current
    // state.
    m_content->removeAllChildrenWithCleanup(true);
    const int count = slotCount();
    m_pages.assign(static_cast<size_t>(count), nullptr);
    for (int i = 0; i < count; ++i) {
        CTeamButtenLayer* page = CTeamButtenLayer::create(i, m_lineup);
        if (!page) continue;
        page->reLoadInfo();
        m_pages[static_cast<size_t>(i)] = placeMade(m_content, page, emptyNode().at(kPageWidth * i, 0));
    }
    GameInfo* store = GameInfo::getInstance();
    // The team scene uses the store's own companions; other scenes use the other player's list.
    BattleCardInfo* companions = GameInfo::runningSceneId() == kSceneTeam ? &store->getLittleFriendsCardInfo()
                                                                         : &store->getOtherLittleFriendsCardInfo();
    m_companions = placeMade(m_content, CTeamButtenCompanionsLayer::create(0, m_lineup, companions),
                             emptyNode().at(kPageWidth * count, 0));
}

void TeamStaticLayer::selectPage(int page) {
    m_selected = page;
    BattleCardEx card;
    // A page below 0 reads slot 0's general.
    m_lineup->getGeneralInBattleDetail(card, static_cast<unsigned>(std::max(page, 0)));
    GameInfo* store = GameInfo::getInstance();
    if (ownLineup()) {
        // Only the own lineup writes the team flag and formation index back to the store.
        store->setTeamFlag(page);
        store->setFormationSelectIndex(card.pos_formation);
    }
    if (!m_title) return;
    // A team flag equal to the slot count selects the companions tab.
    m_title->selectTab(store->getTeamFlag() == slotCount() ? kCompanionsPage : page);
}

void TeamStaticLayer::scrollToPage(float duration) {
    // Any running scroll is stopped first, so a new target does not fight an old animation.
    m_view->unscheduleAllSelectors();
    m_content->stopAllActions();
    const CCPoint current = m_view->getContentOffset();
    int page = m_selected;
    // kCompanionsPage is mapped to the page after the last slot only when snapping (negative
    // duration).
    if (page == kCompanionsPage && duration < 0) page = slotCount();
    const float width = CGameAdapt::getInstance()->getDesignSize().width;
    const CCPoint target(-width * page, 0);
    // Example: design width 640, current x -640 and target -1280 give 640 / (640 / 0.2) = 0.2
    // seconds; a duration of zero jumps straight there.
    if (duration < 0) duration = std::fabs(current.x - target.x) / (width / kSnapTime);
    if (duration != 0) m_view->setContentOffsetInDuration(target, duration);
    else m_view->setContentOffset(target, false);
}

bool TeamStaticLayer::ccTouchBegan(CCTouch* touch, CCEvent*) {
    setTouchBeganPoint(touch->getLocation());
    const CCPoint p = convertTouchToNodeSpace(touch);
    m_moved = false;
    CCRect list = kCompanionList;
    list.size.height += m_offY * 7 / 9;
    // On the companions page, a touch in the fate list stops the page view from moving so the list
    // can scroll; ccTouchEnded turns moving back on.
    if (inside(list, p) && m_selected == kCompanionsPage) m_view->setMoveEnabled(false);
    // On the last slot's page, a touch in this corner opens that general's card dialog as soon as
    // the touch begins.
    if (inside(kLastSlotCorner, p) && m_selected == slotCount() - 1) {
        BattleCardEx card;
        m_lineup->getGeneralInBattleDetail(card, static_cast<unsigned>(m_selected));
        GameInfo::getInstance()->setShowCardFlag(kShowCardLower);
        if (gameScene* scene = gameScene::getCurrentScene()) scene->showGeneralCardDlg(&card, 0);
    }
    CCRect title = kTitleArea;
    title.origin.y += m_offY;
    // Touches on the title area are not claimed, so the tab bar receives them.
    if (inside(title, p)) return false;
    const CCRect view(kViewAt.x, kViewAt.y, m_view->getViewSize().width, m_view->getViewSize().height);
    if (!inside(view, p)) return false;
    m_touchStartX = p.x;
    return true;
}

void TeamStaticLayer::ccTouchMoved(CCTouch* touch, CCEvent*) {
    // A move of more than 20 marks the touch as a drag, so it is no longer taken as a tap on the
    // figure.
    if (isTouchMoved(touch->getLocation(), 20)) m_moved = true;
}

void TeamStaticLayer::ccTouchEnded(CCTouch* touch, CCEvent*) {
    m_view->setMoveEnabled(true);
    const CCPoint q = convertTouchToNodeSpace(touch);
    const int count = slotCount();
    const float swipe = m_touchStartX - q.x;
    // Example: with 3 slots, a left swipe on page 2 goes to the companions page, and a right swipe
    // there returns to page 2.
    if (swipe > kSwipe && m_selected + 1 <= count) {
        selectPage(m_selected == count - 1 ? kCompanionsPage : m_selected + 1);
    } else if (swipe < -kSwipe && m_selected > 0) {
        selectPage(m_selected == kCompanionsPage ? count - 1 : m_selected - 1);
    }
    // A tap on the figure returns before the snap, so the page stays where it is; the dialog opens
    // only on a slot page.
    if (!m_moved && inside(kFigure, q)) {
        gameScene* scene = gameScene::getCurrentScene();
        if (scene) scene->playEffect("button.mp3");
        GameInfo* store = GameInfo::getInstance();
        store->setTeamBag(1);
        BattleCardEx card;
        m_lineup->getGeneralInBattleDetail(card, static_cast<unsigned>(std::max(m_selected, 0)));
        if (m_selected < count && scene) {
            store->setLittleFriendFlag(0);
            scene->showGeneralCardDlg(&card, ownLineup() ? kFigureMode : kViewMode);
        }
        return;
    }
    scrollToPage(-1);
}

void TeamStaticLayer::onTitleMenu(CCObject* sender) {
    const int tag = static_cast<CCNode*>(sender)->getTag();
    // Slot tags select page tag - 1; the companions tag 8 selects page 7.
    if ((tag > 0 && tag <= slotCount()) || tag == kCompanionsTab) {
        selectPage(tag - 1);
        scrollToPage(-1);
        return;
    }
    // Other tags go to the bar's own handler on the own lineup; another player's lineup passes on
    // only icon taps.
    if (ownLineup() || tag == CShowResult::kTagFromOwner) m_title->onTabTouched(sender);
}

CTemaBackLyaer* CTemaBackLyaer::create() { return createNode<CTemaBackLyaer>(); }

bool CTemaBackLyaer::init() {
    if (!CCLayer::init()) return false;
    // The background rises by a tenth of the tall-screen offset.
    placeNode(this, kTeamBack, {0, GameInfo::getAdaptOffsetX(1.0f) / 10});
    return true;
}
