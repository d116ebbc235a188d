#include "main/ShouYe/ShouYeLayer.h"

#include <curl/curl.h>

#include <cstdio>
#include <ctime>
#include <string>

#include "CCActionInterval.h"
#include "CCDirector.h"
#include "CCFileUtils.h"
#include "CCLabelTTF.h"
#include "CCMenu.h"
#include "CCScale9Sprite.h"
#include "CCSprite.h"
#include "CCTouch.h"
#include "data/SceneIds.h"
#include "framework/CreateNode.h"
#include "framework/GameAdapt.h"
#include "framework/JumpManage.h"
#include "framework/MenuHelper.h"
#include "framework/NodeRow.h"
#include "framework/ShowTime.h"
#include "framework/SpriteManage.h"
#include "framework/UIConstants.h"
#include "gamescene.h"
#include "login/CSDKHelper.h"
#include "login/DeviceIdentity.h"
#include "main/MainButtonLayer.h"
#include "main/MainScene.h"
#include "taskmanage/TaskEvents.h"
#include "taskmanage/TaskFriendList.h"
#include "taskmanage/TaskManage.h"
#include "taskmanage/TaskStates.h"
#include "tcpengine/http/InformationGetter.h"
#include "tcpengine/http/WebService.h"
#include "tcpengine/session.h"
#include "tcpengine/util/log.h"

using namespace cocos2d;

namespace velkor {

namespace {

using Item = CGameMenuHelper::_tMenuItem;

// Feature switches the screen reads, and the values that turn a feature
// off (no button) or mark it as not ready (a notice instead).
enum Switch {
    kSwitchActivities = 2,
    kSwitchHandbook = 5,
    kSwitchLoginGift = 9,
    kSwitchRanking = 11,
    kSwitchCrossArena = 12,
    kSwitchSmelting = 14,
    kSwitchWorldBoss = 15,
    kSwitchOtherFunctions = 17,
    kSwitchHeroDungeons = 20,
    kSwitchBounties = 21,
};
constexpr int kRemoved = 1;
constexpr int kNotReady = 2;

constexpr int kLegionLevel = 40;
constexpr int kWorldBossLevel = 15;
constexpr int kBountyTypeOne = 1;
constexpr int kRewardCentreDefault = -1;
constexpr int kOnlineRewardDefault = -1;
constexpr int kCrossArenaTowerFlag = 2;
constexpr int kHomeOpensActivities = 2;
constexpr int kHomeOpensMessages = 1;
constexpr int kMessagesBadge = 6;
constexpr int kWorldBossRequestValue = 3;
constexpr int kRowY = 270, kCompactRowY = 170;
constexpr float kBadgeX = 80, kBadgeY = 70;

// A button of the panel: built unless its switch reads `offWhen`; `row`
// buttons sit on the bag row (y from the layout), `top` ones are lifted by a
// tall screen's extra height.
struct HomeButton {
    Item item;
    int switchId;
    int offWhen;
    bool row;
    bool top;
};

constexpr Item button(const char* normal, const char* selected, int x, int y, int tag) {
    return Item{.normal = normal, .selected = selected, .x = x, .y = y, .tag = tag};
}
constexpr Item badged(Item item, int hint, bool plain = true) {
    item.showTips = "";
    item.markX = kBadgeX;
    item.markY = kBadgeY;
    item.tipsId = hint;
    item.tipsPlain = plain;
    return item;
}

using T = CShouYeStaticLayer::Tag;
constexpr HomeButton kButtons[] = {
    {button("UI_button_sy021.png", "UI_button_sy021_1.png", 70, 630, T::kTagRewardCentre), 0, 0, false, true},
    {button("UI_button_sy022.png", "UI_button_sy022_1.png", 185, 160, T::kTagLegion), kSwitchBounties, kNotReady,
     false, false},
    {button("UI_button_sy004.png", "UI_button_sy004_1.png", 55, 0, T::kTagBagGenerals), 0, 0, true, false},
    {button("UI_button_sy005.png", "UI_button_sy005_1.png", 185, 0, T::kTagBagEquipment), 0, 0, true, false},
    {button("UI_button_sy008.png", "UI_button_sy008_1.png", 320, 0, T::kTagBagTreasures), 0, 0, true, false},
    {button("UI_button_sy006.png", "UI_button_sy006_1.png", 450, 0, T::kTagBagItems), 0, 0, true, false},
    {badged(button("UI_button_sy003.png", "UI_button_sy003_1.png", 76, 740, T::kTagActivities), 1),
     kSwitchActivities, kRemoved, false, true},
    {badged(button("UI_button_sy001.png", "UI_button_sy001_1.png", 202, 740, T::kTagLoginGift), 3), kSwitchLoginGift,
     kRemoved, false, true},
    {badged(button("UI_button_sy002.png", "UI_button_sy002_1.png", 328, 740, T::kTagLevelGift), 4), 0, 0, false,
     true},
    {badged(button("UI_button_sy000.png", "UI_button_sy000_1.png", 580, 740, T::kTagOnlineReward), 2), 0, 0, false,
     true},
    {badged(button("UI_button_sy014.png", "UI_button_sy014_1.png", 454, 740, T::kTagSevenDay), 5), 0, 0, false, true},
    {button("UI_button_sy023.png", "UI_button_sy023_1.png", 580, 630, T::kTagCrossArena), kSwitchCrossArena, kRemoved,
     false, true},
    {button("UI_button_sy027.png", "UI_button_sy027_1.png", 320, 170, T::kTagHeroDungeons), kSwitchHeroDungeons,
     kNotReady, false, false},
    {button("UI_button_sy033.png", "UI_button_sy033_1.png", 450, 170, T::kTagBounties), kSwitchBounties, kNotReady,
     false, false},
    {Item{.normal = "UI_button_sy009.png", .selected = "UI_button_sy009_1.png", .disabled = "UI_button_sy010_1.png",
          .x = 55, .y = 170, .tag = T::kTagSmelting},
     kSwitchSmelting, kRemoved, false, false},
    {badged(button("UI_button_sy012.png", "UI_button_sy012_1.png", 575, 0, T::kTagMessages), kMessagesBadge, false), 0,
     0, true, false},
    {button("UI_button_sy030.png", "UI_button_sy030_1.png", 575, 170, T::kTagOtherFunctions), kSwitchOtherFunctions,
     kRemoved, false, false},
};

// The bag shortcuts: the bag state each sets before the running scene opens
// the bag at its page. Star filters and kind filters of -1 stay as they are.
struct BagShortcut {
    int tag;
    bool allStars;
    int content;
    int kindFilter8;
    int kindFilter7;
    int page;
};
constexpr BagShortcut kBagShortcuts[] = {
    {T::kTagBagGenerals, true, 1, 1, 1, 1},
    {T::kTagBagEquipment, true, 2, 9, 1, 2},
    {T::kTagBagItems, false, 5, -1, -1, 5},
    {T::kTagBagTreasures, true, 2, 10, 1, 2},
};
constexpr int kStarFilters = 7;
constexpr int kBrowsing = 1;

// The less used functions strip (layout 3).
struct StripButton {
    Item item;
    int switchId;
    int hiddenWhen;
};
constexpr StripButton kStripButtons[] = {
    {button("UI_button_sy010.png", "UI_button_sy010_1.png", 0, -3, CMainShouYeOtherDlg::kTagHandbook),
     kSwitchHandbook, kRemoved},
    {button("UI_button_sy011.png", "UI_button_sy011_1.png", 106, -3, CMainShouYeOtherDlg::kTagRanking),
     kSwitchRanking, kRemoved},
    {button("UI_button_sy013.png", "UI_button_sy013_1.png", 215, -3, CMainShouYeOtherDlg::kTagSettings), 0, 0},
};
constexpr const char* kStripBackground = "UI_button_sy026.png";

constexpr const char* kSoldierFrames = "effect_xiaobin_%02d.png";
constexpr int kSoldierFrameCount = 51;
constexpr int kSoldiers = 6;
constexpr NodeRow kActivityMark = frameNode("UI_button_sy019.png").hidden();
constexpr CCPoint kHeroDungeonMarkAt{90, 90}, kBountyMarkAt{90, 85};
constexpr NodeRow kOnlineRewardReady = frameNode("UI_button_sy016.png").anchored(0, 0).at(538, 694).zOrder(1).hidden();
constexpr CCPoint kOnlineRewardTimeAt{580, 702};
constexpr CCPoint kWorldBossTimeAt{580, 455};
constexpr CCPoint kWorldBossButtonAt{580, 520};
constexpr const char* kFighting = "开战中";

bool switchedOff(int switchId, int offWhen) {
    return switchId != 0 && GameInfo::getInstance()->getFunctionSwitch(switchId) == offWhen;
}

bool notReady(int switchId) { return GameInfo::getInstance()->getFunctionSwitch(switchId) == kNotReady; }

void post(TASK_EVENT id) {
    CTaskEvent event(id);
    CTaskManage::sendEvent(event);
}

gameScene* running() { return gameScene::getCurrentScene(); }

// "abcd…" for a token: enough to tell tokens apart in a log, not to use one.
std::string masked(const std::string& token) { return token.substr(0, 4) + "…"; }

}  // namespace

// ---- background ----

CShouYeBackLayer* CShouYeBackLayer::create() { return createNode<CShouYeBackLayer>(); }

bool CShouYeBackLayer::init() {
    if (!CCNode::init()) return false;
    GameInfo::getInstance()->setShouYeState(0);
    placeNode(this, imageNode("UI_button_new_sy010.jpg").anchored(0.5f, 0).at(320, 15),
              {0, GameInfo::getAdaptOffsetX(1.0f) / 2});
    return true;
}

// ---- the panel ----

CShouYeStaticLayer* CShouYeStaticLayer::create() { return createNode<CShouYeStaticLayer>(); }

CShouYeStaticLayer::~CShouYeStaticLayer() = default;

bool CShouYeStaticLayer::init() {
    if (!CCLayer::init()) return false;
    GameInfo* info = GameInfo::getInstance();
    const float lift = GameInfo::getAdaptOffsetX(1.0f);
    const bool compact = notReady(kSwitchBounties) && notReady(kSwitchHeroDungeons);
    info->initShowRewardCenter();
    info->setShowRewardCenter(false);
    if (g_buttonBarCount == 1) {
        const std::string token = getNSUserDefaultString("deviceToken");
        if (!token.empty())
            reportDeviceToken(info->getPlayerInfo().idx, token, CSDKHelper::getInstance()->getLastLoginType());
    }
    addSoldiers(lift);
    CJumpManage::resetInstance();
    setTouchEnabled(true);
    buildButtons(compact);
    addActivityMarks();
    if (m_messagesButton) requestNewMessages();
    log_clean(CCFileUtils::sharedFileUtils()->getWritablePath().c_str());
    addOnlineReward(lift);
    addOtherFunctions();
    refreshWorldBossButton();
    Session::getInstance()->snToGetAllActivityState();
    if (g_coinTreeReplies < 1)
        schedule(schedule_selector(CShouYeStaticLayer::refreshOnlineRewardTime), 0.1f);
    schedule(schedule_selector(CShouYeStaticLayer::refreshOnlineRewardMark), 0.1f);
    schedule(schedule_selector(CShouYeStaticLayer::tickWorldBoss), 0.1f);
    return true;
}

void CShouYeStaticLayer::addSoldiers(float lift) {
    for (int i = 0; i < kSoldiers; ++i) {
        CCAnimation* animation = nullptr;
        CCSprite* soldier = createAnimationSprite(animation, kSoldierFrames, kSoldierFrameCount, 0.05f);
        if (!soldier) continue;
        if (animation) soldier->runAction(CCRepeatForever::create(CCAnimate::create(animation)));
        soldier->setPosition(CCPoint(240 - 10 * i, 360 + 8 * i + lift / 2));
        soldier->setScale(0.7f);
        addChild(soldier);
    }
}

void CShouYeStaticLayer::buildButtons(bool compact) {
    const float lift = GameInfo::getAdaptOffsetX(1.0f);
    CGameMenuHelper builder;
    for (const HomeButton& b : kButtons) {
        if (switchedOff(b.switchId, b.offWhen)) continue;
        Item item = b.item;
        if (b.row) item.y = compact ? kCompactRowY : kRowY;
        if (b.top) item.y += static_cast<int>(lift);
        builder.addItem(item, this, menu_selector(CShouYeStaticLayer::menuRLCallback));
    }
    m_menu = builder.createMenu(this);
    m_menu->setZOrder(1);
    m_rewardCentreButton = static_cast<CCMenuItem*>(m_menu->getChildByTag(kTagRewardCentre));
    if (m_rewardCentreButton) m_rewardCentreButton->setVisible(false);
    m_messagesButton = static_cast<CCMenuItem*>(m_menu->getChildByTag(kTagMessages));
    schedule(schedule_selector(CShouYeStaticLayer::refreshRewardCenterButton), 0.5f);
}

void CShouYeStaticLayer::addActivityMarks() {
    if (CCNode* heroDungeons = m_menu->getChildByTag(kTagHeroDungeons))
        m_heroDungeonMark = placeNode<CCSprite>(heroDungeons, kActivityMark.at(kHeroDungeonMarkAt.x, kHeroDungeonMarkAt.y));
    if (CCNode* bounties = m_menu->getChildByTag(kTagBounties))
        m_bountyMark = placeNode<CCSprite>(bounties, kActivityMark.at(kBountyMarkAt.x, kBountyMarkAt.y));
}

void CShouYeStaticLayer::addOnlineReward(float lift) {
    m_onlineRewardReady = placeNode<CCSprite>(this, kOnlineRewardReady, {0, lift});
    m_onlineRewardCountdown = CShowTime::create();
    const time_t end = GameInfo::getInstance()->getActiveTime(0);
    const bool left = m_onlineRewardCountdown->startCountDown(end, this, {kOnlineRewardTimeAt.x, kOnlineRewardTimeAt.y + lift}, 0);
    if (m_onlineRewardReady) m_onlineRewardReady->setVisible(!left);
    m_onlineRewardCountdown->setLabelColor(kColor11);
}

void CShouYeStaticLayer::addOtherFunctions() {
    m_otherFunctions = CMainShouYeOtherDlg::create(3);
    if (m_otherFunctions) {
        m_otherFunctions->setAnchorPoint(CCPoint(0.5f, 0.5f));
        m_otherFunctions->setPosition(CCPoint(340, 270));
        m_otherFunctions->setVisible(false);
        addChild(m_otherFunctions, 1);
    }
    m_otherFunctionsPointer = CCSprite::createWithSpriteFrameName("UI_button_sy025.png");
    if (!m_otherFunctionsPointer) return;
    m_otherFunctionsPointer->setPosition(CCPoint(580, 200));
    m_otherFunctionsPointer->setVisible(false);
    addChild(m_otherFunctionsPointer, 1);
    m_otherFunctionsPointer->runAction(CCRepeatForever::create(static_cast<CCActionInterval*>(
        CCSequence::create(CCMoveBy::create(0.2f, CCPoint(0, -20)), CCScaleTo::create(0.2f, 1.15f),
                           CCScaleTo::create(0.1f, 0.95f), CCMoveBy::create(0.2f, CCPoint(0, 20)), nullptr))));
}

// The panel polls the check every frame until it ends, on the first screen
// too, and then lets the getter go.
void CShouYeStaticLayer::requestNewMessages() {
    GameInfo* info = GameInfo::getInstance();
    char query[256];
    std::snprintf(query, sizeof query, "/api/message?sid=%d&idx=%d&kind=%d&s=%ld&act=%d",
                  info->information_get_server_gid(), info->getPlayerInfo().idx, -1,
                  static_cast<long>(std::time(nullptr)), 0);
    m_messageCheck = std::make_unique<InformationGetter>();
    m_messageCheck->setUrl(webServiceUrl(query).c_str());
    m_messageCheck->getPageEx();
    scheduleUpdate();
}

void CShouYeStaticLayer::update(float) {
    if (!m_messageCheck) return;
    GameInfo* info = GameInfo::getInstance();
    info->setNewMessageCountZero();
    const int running = m_messageCheck->updata();
    if (running > 0) return;
    if (m_messagesButton && info->information_get_new_info()) {
        CTaskEvent event(kEventBadge);
        event.pushData(reinterpret_cast<void*>(static_cast<intptr_t>(kMessagesBadge)));
        CTaskManage::sendEvent(event);
    }
    m_messageCheck.reset();
    unscheduleUpdate();
}

void CShouYeStaticLayer::refreshRewardCenterButton(float) {
    m_rewardCentre = GameInfo::getInstance()->getRewardCenterStatusVec();
    if (m_rewardCentreButton) m_rewardCentreButton->setVisible(!m_rewardCentre.empty());
}

void CShouYeStaticLayer::refreshOnlineRewardTime(float) {
    if (m_onlineRewardCountdown) {
        m_onlineRewardCountdown->setTime(GameInfo::getInstance()->getActiveTime(0));
        m_onlineRewardCountdown->setScale(0.95f);
        if (m_onlineRewardReady) m_onlineRewardReady->setVisible(!m_onlineRewardCountdown->isTimeLeft());
    }
    if (g_coinTreeReplies >= 1) unschedule(schedule_selector(CShouYeStaticLayer::refreshOnlineRewardTime));
}

void CShouYeStaticLayer::refreshOnlineRewardMark(float) {
    if (m_onlineRewardReady && m_onlineRewardCountdown) m_onlineRewardReady->setVisible(m_onlineRewardCountdown->getFalg());
}

// ---- world boss ----

void CShouYeStaticLayer::removeWorldBossButton() {
    if (m_worldBossMenu) m_worldBossMenu->removeFromParentAndCleanup(true);
    if (m_worldBossFighting) m_worldBossFighting->removeFromParentAndCleanup(true);
    if (m_worldBossCountdown) m_worldBossCountdown->removeFromParentAndCleanup(true);
    m_worldBossMenu = nullptr;
    m_worldBossFighting = nullptr;
    m_worldBossCountdown = nullptr;
}

void CShouYeStaticLayer::refreshWorldBossButton() {
    if (notReady(kSwitchWorldBoss)) return;
    removeWorldBossButton();
    m_worldBossKnown = GameInfo::getInstance()->getNextWorldBoss(m_nextWorldBoss);
    if (!m_worldBossKnown) return;
    const float lift = GameInfo::getAdaptOffsetX(1.0f);
    m_worldBossCountdown = CShowTime::create();
    const bool waiting = m_worldBossCountdown->startCountDown(m_nextWorldBoss.startTime, this,
                                                             {kWorldBossTimeAt.x, kWorldBossTimeAt.y + lift}, 0);
    if (waiting) {
        m_worldBossCountdown->setLabelColor(kColor11);
    } else {
        m_worldBossFighting = CCLabelTTF::create(kFighting, kDefaultFont, 22);
        m_worldBossFighting->setPosition(CCPoint(kWorldBossTimeAt.x, kWorldBossTimeAt.y + lift));
        addChild(m_worldBossFighting, 2);
    }
    char normal[64], selected[64];
    std::snprintf(normal, sizeof normal, "UI_button_wb00%d.png", m_nextWorldBoss.tid);
    std::snprintf(selected, sizeof selected, "UI_button_wb00%d_1.png", m_nextWorldBoss.tid);
    CGameMenuHelper builder;
    builder.addItem(Item{.normal = normal, .selected = selected, .x = static_cast<int>(kWorldBossButtonAt.x),
                         .y = static_cast<int>(kWorldBossButtonAt.y + lift), .tag = kTagWorldBoss},
                    this, menu_selector(CShouYeStaticLayer::menuRLCallback));
    m_worldBossMenu = builder.createMenu(this);
    if (CCNode* bossButton = m_worldBossMenu->getChildByTag(kTagWorldBoss)) {
        if (auto* plate = extension::CCScale9Sprite::createWithSpriteFrameName("UI_button_sy019.png")) {
            plate->setContentSize(CCSize(100, 28));
            plate->setPosition(CCPoint(60, -10));
            bossButton->addChild(plate);
        }
    }
}

void CShouYeStaticLayer::tickWorldBoss(float) {
    if (!m_worldBossKnown) return;
    if (m_worldBossCountdown && m_worldBossCountdown->checkTime() && !m_worldBossFighting) {
        m_worldBossFighting = CCLabelTTF::create(kFighting, kDefaultFont, 22);
        m_worldBossFighting->setPosition(m_worldBossCountdown->getPosition());
        addChild(m_worldBossFighting, 2);
    }
    if (timeWidgetNow() >= m_nextWorldBoss.endTime) refreshWorldBossButton();
}

// ---- marks ----

void CShouYeStaticLayer::refreshActivityTips() {
    GameInfo* info = GameInfo::getInstance();
    const auto& home = info->activity_getShouYeActivityState();
    if (auto it = home.find(2); it != home.end() && m_bountyMark) {
        const int value = it->second;
        if (info->getShouYeActivityValue() < value) {
            // A rise is recorded first; a further rise while it is unseen shows the mark.
            if (info->getShouYeActivityRed()) {
                m_bountyMark->setVisible(true);
            } else {
                info->setShouYeActivityValue(value);
                info->setShouYeActivityRed(true);
            }
        } else {
            m_bountyMark->setVisible(false);
        }
    }
    const auto& all = info->activity_getAllActivityState();
    if (auto it = all.find(1); it != all.end() && m_heroDungeonMark) m_heroDungeonMark->setVisible(it->second > 0);
}

// ---- taps ----

void CShouYeStaticLayer::openBag(CCObject* sender) {
    const int tag = static_cast<CCNode*>(sender)->getTag();
    for (const BagShortcut& s : kBagShortcuts) {
        if (s.tag != tag) continue;
        GameInfo* info = GameInfo::getInstance();
        if (s.allStars)
            for (int star = 0; star < kStarFilters; ++star) info->setBagFilter(star, 1);
        info->setBagContent(static_cast<unsigned>(s.content));
        info->setBagStatu(kBrowsing);
        info->setSameSceneStatu(kBrowsing);
        if (s.kindFilter8 >= 0) info->setBagFilter(8, s.kindFilter8);
        if (s.kindFilter7 >= 0) info->setBagFilter(7, s.kindFilter7);
        if (gameScene* scene = running()) scene->onBagSelect(s.page);
        return;
    }
}

void CShouYeStaticLayer::menuRLCallback(CCObject* sender) {
    GameInfo* info = GameInfo::getInstance();
    gameScene* scene = running();
    switch (static_cast<CCNode*>(sender)->getTag()) {
        case kTagRewardCentre:
            if (scene) scene->showRewardCenter(kRewardCentreDefault);
            break;
        case kTagLegion:
            if (info->getPlayerInfo().level >= kLegionLevel)
                gameScene::beginRequest()->snToGetGongHuiStatusNew();
            else
                showNotice("40级开放军团");
            break;
        case kTagBagGenerals:
        case kTagBagEquipment:
        case kTagBagItems:
        case kTagBagTreasures: openBag(sender); break;
        case kTagActivities:
            if (notReady(kSwitchActivities)) {
                showNotice("主公，精彩活动功能正在开发中！");
                break;
            }
            info->setShouYeState(kHomeOpensActivities);
            CTaskGetST_Actity::autoSetup();
            post(kEventServerTimeAsked);
            break;
        case kTagLoginGift: gameScene::beginRequest()->snToPrepareLoginGift(); break;
        case kTagLevelGift:
            if (scene) scene->goToLevelGiftScene(true);
            break;
        case kTagOnlineReward:
            if (scene) scene->showOnLineReward(kOnlineRewardDefault);
            break;
        case kTagSevenDay:
            gameScene::beginRequest()->snToGetActiveResult();
            g_activeResultReplies = 2;
            break;
        case kTagCrossArena:
            info->setTowerFlag(kCrossArenaTowerFlag);
            gameScene::beginRequest()->snToGetWorldTongQueTaiStatusByCenterServer();
            break;
        case kTagHeroDungeons: {
            if (notReady(kSwitchHeroDungeons)) {
                showNotice("主公，增援功能正在开发中");
                break;
            }
            GongHuiTempInfo temp = info->getGongHuiTempInfo();
            temp.values[GongHuiTempInfo::kFollowUpScene] = kSceneDifficultyFuBen;
            info->setGongHuiTempInfo(temp);
            gameScene::beginRequest()->snToGetHeroFuBenStatus();
            break;
        }
        case kTagBounties:
            if (notReady(kSwitchBounties)) {
                showNotice("主公，悬赏功能正在开发中");
                break;
            }
            info->setShouYeActivityRed(false);
            gameScene::beginRequest()->snToGetXuanShangList(info->getXuanShangType() == kBountyTypeOne ? 0 : -1);
            break;
        case kTagSmelting:
            info->initSmeltingOrReborn();
            if (scene) scene->goToSmeltingScene();
            break;
        case kTagMessages:
            info->setShouYeState(kHomeOpensMessages);
            gameScene::beginRequest()->snToGetActivityOpenFlag();
            break;
        case kTagOtherFunctions: toggleOtherFunctions(); break;
        case kTagWorldBoss:
            if (info->getPlayerInfo().level < kWorldBossLevel) {
                showNotice("15级开放世界BOSS");
                break;
            }
            if (!m_worldBossKnown) break;
            info->setBossAutoAttack(false);
            info->setWorldBossTag(m_nextWorldBoss);
            gameScene::beginRequest()->snToGetWorldBossStatus(m_nextWorldBoss.tid);
            break;
        default: break;
    }
}

void CShouYeStaticLayer::toggleOtherFunctions() {
    if (!m_otherFunctions) return;
    if (!m_otherFunctionsHidden) {
        hideOtherFunctions();
        return;
    }
    m_otherFunctionsHidden = false;
    m_otherFunctions->setVisible(true);
    m_otherFunctions->runAction(CCJumpTo::create(0.4f, CCPoint(340, 270), 50, 1));
    if (m_otherFunctionsPointer) m_otherFunctionsPointer->setVisible(true);
}

void CShouYeStaticLayer::hideOtherFunctions() {
    m_otherFunctionsHidden = true;
    if (m_otherFunctions) m_otherFunctions->setVisible(false);
    if (m_otherFunctionsPointer) m_otherFunctionsPointer->setVisible(false);
}

bool CShouYeStaticLayer::ccTouchBegan(CCTouch*, CCEvent*) {
    if (!m_otherFunctionsHidden) hideOtherFunctions();
    return false;
}

void CShouYeStaticLayer::onEnter() {
    CTaskShowJump::autoSetup();
    if (CJumpManage* jumps = CJumpManage::getInstance()) jumps->updateAllTips();
    CGameMenuHelper::registerTouchSwallow(this, false);
    CCLayer::onEnter();
}

void CShouYeStaticLayer::onExit() {
    unschedule(schedule_selector(CShouYeStaticLayer::refreshOnlineRewardTime));
    unschedule(schedule_selector(CShouYeStaticLayer::tickWorldBoss));
    post(kEventBadgeScreenGone);
    CGameMenuHelper::removeTouchDelegate(this);
    CCLayer::onExit();
}

// ---- less used functions ----

CMainShouYeOtherDlg* CMainShouYeOtherDlg::create(int layout) { return createNode<CMainShouYeOtherDlg>(layout); }

// A strip inside the home panel, not a modal dialog: its back layer would
// take every touch of the home screen while the strip hides, so it goes.
bool CMainShouYeOtherDlg::init(int layout) {
    if (!CGameDlgBase::init()) return false;
    if (m_pDlgBack) {
        m_pDlgBack->removeFromParentAndCleanup(true);
        m_pDlgBack = nullptr;
    }
    m_layout = layout;
    if (auto* back = extension::CCScale9Sprite::createWithSpriteFrameName(kStripBackground)) {
        back->setContentSize(CCSize(110, 320));
        back->setRotation(90);
        back->setScaleX(0.9f);
        back->setAnchorPoint(CCPoint(0, 0.5f));
        back->setPosition(CCPoint(107, 40));
        addChild(back);
    }
    CGameMenuHelper builder;
    for (const StripButton& b : kStripButtons) {
        if (switchedOff(b.switchId, b.hiddenWhen)) continue;
        builder.addItem(b.item, this, menu_selector(CMainShouYeOtherDlg::menuCallback));
    }
    builder.createMenu(this);
    return true;
}

void CMainShouYeOtherDlg::onEnter() {
    CGameMenuHelper::registerTouchSwallow(this, false);
    CGameDlgBase::onEnter();
}

void CMainShouYeOtherDlg::onExit() {
    CGameMenuHelper::removeTouchDelegate(this);
    CGameDlgBase::onExit();
}

void CMainShouYeOtherDlg::menuCallback(CCObject* sender) {
    switch (static_cast<CCNode*>(sender)->getTag()) {
        case kTagHandbook:
            if (notReady(kSwitchHandbook))
                showNotice("主公，图鉴功能正在开发中！");
            else
                gameScene::beginRequest()->snToGetIllustrated();
            break;
        case kTagRanking:
            CTaskGetRankInfo::autoSetup();
            post(kEventFriendPage);
            break;
        case kTagSettings:
            if (gameScene* scene = running()) scene->goToSettingScene(true);
            break;
        default: break;
    }
}

// ---- device token ----

void reportDeviceToken(int playerId, const std::string& token, int channel) {
    CURL* curl = curl_easy_init();
    if (!curl) return;
    const std::string body = "idx=" + std::to_string(playerId) + "&token=" + urlEncode(token) +
                             "&channel=" + std::to_string(channel);
    const std::string url = webServiceHttpsUrl("/account/reporttoken");
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 10L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 10L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, +[](char*, size_t size, size_t count, void*) { return size * count; });
    secureTransfer(curl, true);
    const CURLcode result = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    LOGD("device token %s reported: %d", masked(token).c_str(), static_cast<int>(result));
}

}  // namespace velkor
