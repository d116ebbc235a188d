/*
 * Builds the two bottom button bars and the friends pop-up, and turns their taps into screen
 * changes or server requests. Each bar's init adds one to g_buttonBarCount, places the shared
 * background and builds its menu from a constant table. The main bar's button positions depend on
 * the friends function switch. A tap other than friends first runs beforeAnyButton, usually then
 * clearInfoBeforeJump, and then either asks the running gameScene to switch screens or only sends
 * a request. The main bar owns the friends pop-up through m_friends; the friends button opens or
 * closes it, and a touch above the bar closes it.
 */
#include "main/MainButtonLayer.h"

#include "CCActionInstant.h"
#include "CCActionInterval.h"
#include "CCSprite.h"
#include "CCTouch.h"
#include "data/GameInfo.h"
#include "data/SceneIds.h"
#include "decoders/ScreenLinks.h"
#include "framework/CreateNode.h"
#include "framework/GameAdapt.h"
#include "framework/MenuHelper.h"
#include "framework/NodeRow.h"
#include "gamescene.h"
#include "main/MainScene.h"
#include "taskmanage/TaskEvents.h"
#include "taskmanage/TaskFriendList.h"
#include "taskmanage/TaskManage.h"
#include "tcpengine/session.h"

using namespace cocos2d;

namespace velkor {

// Raised by countBar on every bar init, and only the step from 0 to 1 sends the ranking request,
// so any value other than 0 before the first bar skips that request.
int g_buttonBarCount = 0;

namespace {

// Function switch ids passed to GameInfo::getFunctionSwitch; a switch holding kSwitchedOff turns
// its feature off.
constexpr int kSwitchFriends = 1;
constexpr int kSwitchChallenge = 15;
constexpr int kSwitchedOff = 2;
// On the friends switch, this value drops only the invite button from the pop-up, while
// kSwitchedOff (2) drops the whole friends button from the bar.
constexpr int kInvitationHidden = 1;
constexpr int kTeamFlagAfterCompanions = 7;
// Shared y of every button on both bars.
constexpr int kButtonY = 53;

using Item = CGameMenuHelper::_tMenuItem;

// x with the friends button, and without it (switch 1 = 2).
struct BarButton {
    Item item;
    // Position used when the friends button is absent; -1 marks the one button left out then.
    int xWithoutFriends;
};
// In display order: with friends the six buttons sit 100 apart from 70 to 570, and without it the
// remaining five sit 125 apart over the same span.
constexpr BarButton kBarButtons[] = {
    {{.normal = "UI_button_shouye0006.png", .selected = "UI_button_shouye0006_1.png",
      .disabled = "UI_button_shouye0006_2.png", .x = 70, .y = kButtonY, .tag = CMainButtonLayer::kTagHome}, 70},
    {{.normal = "UI_button_shouye0007.png", .selected = "UI_button_shouye0007_1.png",
      .disabled = "UI_button_shouye0007_2.png", .x = 170, .y = kButtonY, .tag = CMainButtonLayer::kTagTeam}, 195},
    {{.normal = "UI_button_shouye0009.png", .selected = "UI_button_shouye0009_1.png",
      .disabled = "UI_button_shouye0009_2.png", .x = 270, .y = kButtonY, .tag = CMainButtonLayer::kTagBattle}, 320},
    {{.normal = "UI_button_shouye0008.png", .selected = "UI_button_shouye0008_1.png",
      .disabled = "UI_button_shouye0008_2.png", .x = 370, .y = kButtonY, .tag = CMainButtonLayer::kTagChallenge},
     445},
    {{.normal = "UI_button_shouye0010.png", .selected = "UI_button_shouye0010_1.png",
      .disabled = "UI_button_shouye0010_2.png", .x = 470, .y = kButtonY, .tag = CMainButtonLayer::kTagShop}, 570},
    {{.normal = "UI_button_shouye0011.png", .selected = "UI_button_shouye0011_1.png",
      .disabled = "UI_button_shouye0011_2.png", .x = 570, .y = kButtonY, .tag = CMainButtonLayer::kTagFriends},
     -1},
};
// Anchored at its lower-left corner so it sits at the bar's origin; both bars place it first,
// beneath their menus.
constexpr NodeRow kBarBackground = frameNode("UI_button_new_sy009.png").anchored(0, 0);

// Fixed layout with no switch and no disabled frames; the last entry leads back home.
constexpr Item kGuildButtons[] = {
    {.normal = "UI_button_new_gonghui008.png", .selected = "UI_button_new_gonghui008_1.png", .x = 70, .y = kButtonY,
     .tag = CGongHuiMainButtonLayer::kTagGuild},
    {.normal = "UI_button_new_gonghui009.png", .selected = "UI_button_new_gonghui009_1.png", .x = 170, .y = kButtonY,
     .tag = CGongHuiMainButtonLayer::kTagManage},
    {.normal = "UI_button_new_gonghui010.png", .selected = "UI_button_new_gonghui010_1.png", .x = 270, .y = kButtonY,
     .tag = CGongHuiMainButtonLayer::kTagMembers},
    {.normal = "UI_button_new_gonghui011.png", .selected = "UI_button_new_gonghui011_1.png", .x = 370, .y = kButtonY,
     .tag = CGongHuiMainButtonLayer::kTagChat},
    {.normal = "UI_button_new_gonghui012.png", .selected = "UI_button_new_gonghui012_1.png", .x = 470, .y = kButtonY,
     .tag = CGongHuiMainButtonLayer::kTagGuildList},
    {.normal = "UI_button_new_gonghui013.png", .selected = "UI_button_new_gonghui013_1.png", .x = 570, .y = kButtonY,
     .tag = CGongHuiMainButtonLayer::kTagHome},
};

// Coordinates are in the pop-up's own space, above the two list buttons.
constexpr Item kInviteButton = {.normal = "UI_button_sy015.png", .selected = "UI_button_sy015_1.png", .x = 52,
                                .y = 175, .tag = CMainShouYeFriendDlg::kTagInvite};
// The second entry's tag has no case in the pop-up's menuCallback, so tapping it does nothing.
constexpr Item kFriendButtons[] = {
    {.normal = "UI_button_sy024.png", .selected = "UI_button_sy024_1.png", .x = 52, .y = 75,
     .tag = CMainShouYeFriendDlg::kTagFriends},
    {.normal = "UI_button_sy025.png", .selected = "UI_button_sy025_1.png", .x = 52, .y = 20,
     .tag = CMainShouYeFriendDlg::kTagNothing},
};

// The friends pop-up grows out of the button and moves up; it shrinks back.
constexpr CCPoint kPopupAt{575, 70};
// The pop-up starts at kPopupAt at scale 0.1, then grows tenfold while rising this far; closing
// reverses both moves.
constexpr float kPopupRise = 140;
// A touch inside this band (above the bar) closes an open pop-up; its
// height grows with a tall screen.
constexpr float kCloseBandY = 110, kCloseBandHeight = 690;

constexpr int kPageOne = 1;

// Callers check the result for null before they switch screens.
gameScene* running() { return gameScene::getCurrentScene(); }

void post(TASK_EVENT id) {
    CTaskEvent event(id);
    CTaskManage::sendEvent(event);
}

// Before any button of either bar: leaving the message centre lets go of
// the messages it fetched, and the bag forgets its fragment tab.
void beforeAnyButton() {
    GameInfo* info = GameInfo::getInstance();
    if (info->getLastSceneID() == kSceneInformation) info->information_clear();
    info->setBagSuipian(false);
}

// The first bar of the process asks for the midnight ranking reward.
void countBar() {
    // Pre-increment, so only the bar that takes the count from 0 to 1 goes on; for example, a
    // count preset to 11 becomes 12 and nothing is requested.
    if (++g_buttonBarCount != 1) return;
    GameInfo::getInstance()->setTQTJump(false);
    gameScene::beginRequest()->snToGetZeroTimeRank();
}

}  // namespace

void clearInfoBeforeJump() {
    GameInfo* info = GameInfo::getInstance();
    info->setSellFlag(false);
    info->setSelectFlag(false);
    info->getUpdateGeneralCard().state = 0;
    info->getUpdateEquipCard().state = 0;
    info->getUpdateSkillCard().state = 0;
    info->getUpdateFormationCard().state = 0;
    info->clearCardStores();
    info->setBossAutoAttack(false);
    info->setWorldBossTag(WORLD_BOSS_INFO{});
    info->setSecStar(0);
    info->setLastSecStar(true);
}

// ---- bottom bar ----

CMainButtonLayer* CMainButtonLayer::create(bool flag) {
    return createNodeWith<CMainButtonLayer>(&CMainButtonLayer::initButtons, flag);
}

bool CMainButtonLayer::initButtons(bool) {
    if (!CCLayer::init()) return false;
    // Both bar kinds share the one count.
    countBar();
    placeNode(this, kBarBackground);
    // Any switch value except 2 keeps the friends button and the six-button layout.
    const bool friends = GameInfo::getInstance()->getFunctionSwitch(kSwitchFriends) != kSwitchedOff;
    CGameMenuHelper builder;
    for (const BarButton& b : kBarButtons) {
        // Only the friends entry has a negative x, so it alone is skipped.
        if (!friends && b.xWithoutFriends < 0) continue;
        // A copy, so the constant table keeps its default x.
        Item item = b.item;
        if (!friends) item.x = b.xWithoutFriends;
        builder.addItem(item, this, menu_selector(CMainButtonLayer::menuCallback));
    }
    m_menu = builder.createMenu(this);
    return true;
}

void CMainButtonLayer::onEnter() {
    // Registers the layer as a touch delegate so that ccTouchBegan can close an open pop-up;
    // onExit removes the delegate before the base exit.
    CGameMenuHelper::registerTouchSwallow(this, false);
    CCLayer::onEnter();
}

void CMainButtonLayer::onExit() {
    CGameMenuHelper::removeTouchDelegate(this);
    CCLayer::onExit();
}

void CMainButtonLayer::menuCallback(CCObject* sender) {
    const int tag = static_cast<CCNode*>(sender)->getTag();
    // The friends tap only toggles the pop-up and skips both clearing steps, so the current
    // screen's state is kept.
    if (tag == kTagFriends) {
        toggleFriends();
        return;
    }
    beforeAnyButton();
    gameScene* scene = running();
    GameInfo* info = GameInfo::getInstance();
    switch (tag) {
        case kTagHome:
            clearInfoBeforeJump();
            if (scene) scene->goToShouYeScene(true);
            break;
        case kTagTeam:
            clearInfoBeforeJump();
            if (scene) scene->goToTeamScene(true);
            // A team flag of 7 is reset to 0 once the team screen is requested.
            if (info->getTeamFlag() == kTeamFlagAfterCompanions) info->setTeamFlag(0);
            break;
        case kTagBattle:
            // No screen switch happens here: the kept chapter is reset to -1 and only the
            // battle-times request is sent.
            info->Battle_setCurrentBaoLiuChapterId(-1);
            clearInfoBeforeJump();
            gameScene::beginRequest()->snToGetActiveBattleTimesNew();
            break;
        case kTagChallenge:
            // While switch 15 is off, the button shows a notice and clears nothing.
            if (info->getFunctionSwitch(kSwitchChallenge) == kSwitchedOff) {
                showNotice("50级开放挑战功能！");
                break;
            }
            clearInfoBeforeJump();
            // The world boss list offset goes back to 0 before the status is requested.
            info->setWorldBossListOffset(0);
            if (scene) scene->requestWorldBossStatu(false);
            break;
        case kTagShop:
            clearInfoBeforeJump();
            if (scene) scene->goToShangPuScene(true);
            break;
        default: break;
    }
}

void CMainButtonLayer::toggleFriends() {
    // A tap while the pop-up exists closes it instead of opening a second one.
    if (m_friends) {
        closeFriends();
        return;
    }
    m_friends = CMainShouYeFriendDlg::create();
    // If creation fails, m_friends stays null and the next tap tries again.
    if (!m_friends) return;
    m_friends->setAnchorPoint(CCPoint(0, 0));
    m_friends->setPosition(kPopupAt);
    // The start scale of 0.1 times the CCScaleBy factor of 10 ends at full size 1.
    m_friends->setScale(0.1f);
    addChild(m_friends);
    CCActionInterval* grow = CCSpawn::createWithTwoActions(CCScaleBy::create(0.3f, 10),
                                                          CCMoveBy::create(0.3f, CCPoint(0, kPopupRise)));
    // CCSpeed 1.5 turns the 0.3 s grow into about 0.2 s.
    m_friends->runAction(CCSpeed::create(grow, 1.5f));
}

void CMainButtonLayer::closeFriends() {
    if (!m_friends) return;
    // The shrink by 0.1 and the move down by kPopupRise undo the opening; the delay inside the
    // spawn makes friendsClosed run 0.5 s after the close starts, well after the 0.15 s shrink,
    // and m_friends stays set until then.
    m_friends->runAction(CCSpawn::create(
        CCScaleBy::create(0.15f, 0.1f), CCMoveBy::create(0.15f, CCPoint(0, -kPopupRise)),
        CCSequence::create(CCDelayTime::create(0.5f),
                           CCCallFunc::create(this, callfunc_selector(CMainButtonLayer::friendsClosed)), nullptr),
        nullptr));
}

// Setting m_friends to null is what lets the next friends tap open a new pop-up.
void CMainButtonLayer::friendsClosed() {
    if (!m_friends) return;
    m_friends->removeAllChildrenWithCleanup(true);
    m_friends = nullptr;
}

bool CMainButtonLayer::ccTouchBegan(CCTouch* touch, CCEvent*) {
    // Without an open pop-up no touch is examined.
    if (!m_friends) return false;
    // The band starts at y 110, above the bar, spans the design width, and is 690 high plus the
    // adapt offset. Touches on the bar, including the friends button, therefore leave the toggle
    // to the button.
    const CCRect band(0, kCloseBandY, CGameAdapt::getInstance()->getDesignSize().width,
                      kCloseBandHeight + GameInfo::getAdaptOffsetX(1.0f));
    if (band.containsPoint(convertToNodeSpace(touch->getLocation()))) closeFriends();
    // Always false, so the touch is never claimed and still reaches the buttons and the screen.
    return false;
}

// ---- guild bar ----

CGongHuiMainButtonLayer* CGongHuiMainButtonLayer::create(bool flag) {
    return createNodeWith<CGongHuiMainButtonLayer>(&CGongHuiMainButtonLayer::initButtons, flag);
}

bool CGongHuiMainButtonLayer::initButtons(bool) {
    // A plain CCNode with no touch delegate, so the guild bar has no pop-up handling.
    if (!CCNode::init()) return false;
    countBar();
    placeNode(this, kBarBackground);
    CGameMenuHelper builder;
    builder.addItems(kGuildButtons, this, menu_selector(CGongHuiMainButtonLayer::menuCallback));
    m_menu = builder.createMenu(this);
    return true;
}

void CGongHuiMainButtonLayer::menuCallback(CCObject* sender) {
    // Unlike on the main bar, every guild button, chat included, runs beforeAnyButton first.
    beforeAnyButton();
    const int tag = static_cast<CCNode*>(sender)->getTag();
    const bool inGuild = GameInfo::getInstance()->getPlayerInfo().gongHuiId != 0;
    // A guild id of 0 means no guild, and the three guild-only buttons then show only a notice.
    if (!inGuild && (tag == kTagGuild || tag == kTagManage || tag == kTagMembers)) {
        showNotice("主公，您尚未加入任何军团");
        return;
    }
    gameScene* scene = running();
    // With no running scene this is kSceneNone, so the two screen checks below never match and
    // their requests are sent.
    const int here = scene ? scene->getSceneId() : kSceneNone;
    switch (tag) {
        case kTagGuild:
            clearInfoBeforeJump();
            // The jump state is cleared either way, but the status request is skipped while the
            // guild main screen is already showing.
            if (here != kSceneConsortiaMain) gameScene::beginRequest()->snToGetGongHuiStatusNew();
            break;
        case kTagManage: ScreenLinks::get().showLegionManageDlg(); break;
        case kTagMembers:
            // Members never clears the jump state, and it sends no request while the member screen
            // is showing.
            if (here != kSceneConsortiaMember) gameScene::beginRequest()->snToGetGongHuiMemberList();
            break;
        case kTagChat: showNotice("主公，聊天功能正在开发中"); break;
        case kTagGuildList:
            clearInfoBeforeJump();
            gameScene::beginRequest()->snToGetGongHuiListByPage(kPageOne);
            break;
        case kTagHome:
            clearInfoBeforeJump();
            if (scene) scene->goToShouYeScene(true);
            break;
        default: break;
    }
}

// ---- friends pop-up ----

CMainShouYeFriendDlg* CMainShouYeFriendDlg::create() { return createNode<CMainShouYeFriendDlg>(); }

bool CMainShouYeFriendDlg::init() {
    if (!CCLayer::init()) return false;
    placeNode(this, frameNode("UI_button_sy026.png"));
    CGameMenuHelper builder;
    // Switch value 1 hides only the invite button; at 2 the bar has no friends button, so this
    // pop-up never opens.
    if (GameInfo::getInstance()->getFunctionSwitch(kSwitchFriends) != kInvitationHidden)
        builder.addItem(kInviteButton, this, menu_selector(CMainShouYeFriendDlg::menuCallback));
    builder.addItems(kFriendButtons, this, menu_selector(CMainShouYeFriendDlg::menuCallback));
    builder.createMenu(this);
    return true;
}

void CMainShouYeFriendDlg::menuCallback(CCObject* sender) {
    switch (static_cast<CCNode*>(sender)->getTag()) {
        case kTagInvite: gameScene::beginRequest()->snToGetInviteInfo(); break;
        case kTagFriends:
            // autoSetup runs before kEventFriendPage is posted.
            CTaskGetFriendPage::autoSetup();
            post(kEventFriendPage);
            break;
        default: break;
    }
}

}  // namespace velkor
