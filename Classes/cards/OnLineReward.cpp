/*
 * Builds the online reward dialog, whose init fails when no package is left. init lays out the
 * frame, the title and the buttons with the claim button disabled, then asks GameInfo for the next
 * money tree package. If one is found, it adds a countdown to active time slot 0 and a grid of the
 * package's items. The end of the countdown enables claiming, and a claim sends the request and
 * closes the dialog without waiting for the reply.
 */
#include "cards/OnLineReward.h"

#include "CCMenu.h"
#include "CCScale9Sprite.h"
#include "cards/CardArt.h"
#include "cards/CardDlgBase.h"
#include "data/GameInfo.h"
#include "framework/CreateNode.h"
#include "framework/MenuHelper.h"
#include "framework/NodeRow.h"
#include "framework/ShowResult.h"
#include "gamescene.h"
#include "tcpengine/session.h"

using namespace cocos2d;

namespace velkor {

namespace {

constexpr CCSize kBackSize{540, 455};
const CCRect kBackInsets{0, 130, 475, 1};
constexpr CCSize kRewardFrame{523, 162};
constexpr int kNextClaim = 0;

constexpr NodeRow kFixed[] = {
    frameNode("UI_button_gonggao_000.png").anchored(0.5f, 0).at(280, 325),
    textLabel(28, "下一次领取奖励还有:").anchored(0.5f, 0).at(280, 330),
    fontLabel(2900, "在线奖励").anchored(0.5f, 0).at(280, 390),
};
constexpr NodeRow kClock = frameNode("UI_button_new_zxjl0001.png").at(280, 298);
constexpr NodeRow kCountdown = emptyNode().anchored(0.5f, 0.5f).at(280, 295);
constexpr NodeRow kRewardFrameAt = emptyNode().anchored(0, 1).at(8, 270);
constexpr NodeRow kRewardsAt = emptyNode().at(75, 202);
constexpr GridLook kRewardGrid{25, 1.0f, {130, 140}, 100, {0, -92}, kTextBlack, 1};

constexpr CGameMenuHelper::_tMenuItem kButtons[] = {
    closeButton(500, 415, 1, onLineReward::kTagClose),
    {.normal = "UI_button_new_haoyou017.png", .selected = "UI_button_new_haoyou017_1.png",
     .disabled = "UI_button_new_haoyou017_2.png", .text = "领取", .x = 280, .y = 45, .normalFont = 6,
     .selectedFont = 6, .disabledFont = 6, .tag = onLineReward::kTagClaim},
};

}  // namespace

onLineReward* onLineReward::create() { return createNode<onLineReward>(); }

bool onLineReward::init() {
    if (!CGameDlgBase::init()) return false;
    // All the content hangs off one node shifted by the adaptive offset, so the whole dialog moves
    // together.
    m_content = placeNode(this, emptyNode(), {50, GameInfo::getAdaptOffsetX(1.0f) - 200});
    placeMade(m_content, nineSlice("UI_button_gonggao_002.png", kBackInsets, kBackSize), emptyNode());
    placeNodes(m_content, kFixed);
    CGameMenuHelper builder;
    builder.addItems(kButtons, this, menu_selector(onLineReward::onMenu));
    CCMenu* menu = builder.createMenu(m_content);
    m_claim = menu ? static_cast<CCMenuItem*>(menu->getChildByTag(kTagClaim)) : nullptr;
    // Claiming stays off until timeCountDownOver runs.
    if (m_claim) m_claim->setEnabled(false);

    GameInfo* store = GameInfo::getInstance();
    int32_t first = 0, package = 0;
    // A lookup result of -1 or a package id of 0 fails init, which makes create return null.
    if (store->getMoneyTreeInfo(&first, &package, store->getCoinTreeTime() + 1) == -1 || package == 0) return false;

    placeNode(m_content, kClock);
    m_countdown = TimeCountDownWidget::create();
    m_countdown->setDelegate(this);
    placeMade(m_content, m_countdown, kCountdown);
    // The countdown reports to this dialog as its delegate, so its end arrives in
    // timeCountDownOver.
    m_countdown->setEndTime(store->getActiveTime(kNextClaim));
    CCNode* frame = placeMade(m_content, extension::CCScale9Sprite::createWithSpriteFrameName("UI_button_new_zxjl0000.png"),
                              kRewardFrameAt);
    if (frame) frame->setContentSize(kRewardFrame);
    BATTLE_RESULT rewards;
    // The grid shows the items of the package id found above, each with a count badge.
    store->getShowLost2(package, rewards);
    m_rewards = CShowResult::create();
    applyGridLook(m_rewards, kRewardGrid);
    m_rewards->setShowCountBadge(true);
    m_rewards->showResult(&rewards);
    placeMade(m_content, m_rewards, kRewardsAt);
    return true;
}

void onLineReward::timeCountDownOver(int) {
    if (m_claim) m_claim->setEnabled(true);
}

void onLineReward::onMenu(CCObject* sender) {
    const CKeepAlive alive(this);
    switch (static_cast<CCNode*>(sender)->getTag()) {
        case kTagClaim:
            // The request is sent before close, and the dialog closes without waiting to learn
            // whether the claim succeeds.
            gameScene::beginRequest()->snToGetCoinTreeReward();
            close();
            break;
        case kTagClose: close(); break;
        default: break;
    }
}

}  // namespace velkor
