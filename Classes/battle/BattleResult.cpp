/*
 * Builds the battle report overlay shown when a battle ends. The scene the battle came from picks
 * between a stage panel and a duel-style panel. init chooses a vertical offset from the mode's
 * result, copies the stored BATTLE_RESULT and overwrites it from the mode's own result. It then
 * draws the header, the panel, the buttons and, after a defeat, a recharge offer. Every nine-slice
 * panel reads m_fOffset, so init sets it before drawing any of them. update times the world boss's
 * automatic return, menuCallback leaves through CBattleLinks or the game scene, and itemCallback
 * opens goods details.
 */
#include "battle/BattleResult.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "CCActionInterval.h"
#include "CCLabelBMFont.h"
#include "CCLabelTTF.h"
#include "CCScale9Sprite.h"
#include "CCScrollView.h"
#include "CCSprite.h"
#include "battle/BattleLinks.h"
#include "battle/MgrResources.h"
#include "data/GameInfo.h"
#include "data/SceneIds.h"
#include "framework/CreateNode.h"
#include "framework/GameAdapt.h"
#include "framework/GameStarHelp.h"
#include "framework/IconData.h"
#include "framework/MenuHelper.h"
#include "framework/NodeRow.h"
#include "framework/ShowResult.h"
#include "framework/UIConstants.h"
#include "gamescene.h"
#include "taskmanage/TaskEvents.h"
#include "taskmanage/TaskManage.h"
#include "taskmanage/TaskStates.h"
#include "tcpengine/CodeConvert.h"
#include "tcpengine/session.h"
#include "tcpengine/util/log.h"

using namespace cocos2d;
using cocos2d::extension::CCScale9Sprite;
using velkor::CGameMenuHelper;
using velkor::NodeRow;
using velkor::fontLabel;
using velkor::frameNode;
using velkor::textLabel;

namespace {

constexpr ccColor3B kValueBlue{24, 184, 251};
constexpr ccColor3B kMaterialYellow{255, 255, 10};
constexpr ccColor3B kVipTint{244, 255, 179};
constexpr ccColor4B kShade{0, 0, 0, 200};
// update adds frame time until this many seconds have passed, then makes its one check for the
// world boss's automatic return.
constexpr float kAutoReturnSeconds = 3;
// Far enough back that the automatic return is not checked again.
constexpr float kReturnDone = -100;
// The fixed denominator of the rounds text, as in "7/20".
constexpr int kMaxRounds = 20;
// Compared with the friend duel's fightKind; only this kind sends a notice to the other player.
constexpr int kRevengeDuel = 2;
// Shown as the opponent's power in the duel panel when the opponent is the world boss, which has
// no army info.
constexpr int kWorldBossPower = 9999999;
// Caps the VIP badge in the recharge offer. At vip 15 the next level is 16, so the badge stays
// VIP_15.png.
constexpr int kMaxVipShown = 15;
// Font id shared by every power label on both panels.
constexpr int kPowerFont = 3500;
constexpr const char* kAdvice = "主公，以下两种方法可大幅提升战斗力!";
constexpr const char* kRevengeWon = "对主公复仇成功，还好主公机智逃脱一劫！";
constexpr const char* kRevengeLost = "对主公复仇失败，主公所向披靡，勇冠三军！";

// A nine-slice sprite: frame, cap insets, size, where; `shrinks` takes the
// content offset off its height.
struct Insets {
    float x, y, width, height;
};
// When `shrinks` is set, the layout offset is taken off the height, so the panel shortens as the
// banner above it grows.
struct NineSpec {
    const char* frame;
    Insets insets;
    CCSize size;
    bool shrinks;
    NodeRow place;
};

// Builds the sprite from the frame name and cap insets, then places it through placeMadeNode.
// kPanel's height of 880 with an offset of 250 becomes 630. Returns null when the frame cannot be
// created, and every caller ignores the result.
CCNode* placeNine(CCNode* parent, const NineSpec& n, float offset, const CCPoint& at) {
    const CCRect insets(n.insets.x, n.insets.y, n.insets.width, n.insets.height);
    CCScale9Sprite* sprite = CCScale9Sprite::createWithSpriteFrameName(n.frame, insets);
    if (!sprite) return nullptr;
    sprite->setPreferredSize(CCSize(n.size.width, n.size.height - (n.shrinks ? offset : 0)));
    return velkor::placeMadeNode(parent, sprite, n.place, at);
}

// The text is cut to 31 characters by snprintf, which is ample for one int with a sign or percent.
std::string format(const char* pattern, int value) {
    char text[32];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// A server name of a fixed field, read no further than the field.
template <std::size_t N>
std::string boundedName(const char (&field)[N]) {
    // strnlen stops at N, so a name that fills the whole field with no terminator is still read
    // only up to the field's end.
    return std::string(field, strnlen(field, N));
}

// ---- the report ----

constexpr NineSpec kPanel{"UI_button_new_zdjs0000.png", {270, 152, 2, 1}, {542, 880}, true,
                          NodeRow{}.anchored(0, 0).at(50, 50)};
// The title and the rotating rays sit above the header art.
constexpr NodeRow kTitle = fontLabel(2900, "战斗报告").at(320, 898);
constexpr NodeRow kRays = frameNode("UI_button_zzjg013.png").at(320, 810).scaled(0.5f);
constexpr NineSpec kBannerBack{"UI_button_new_zdjs0018.png", {20, 16, 2, 2}, {370, 200}, false, NodeRow{}.at(320, 700)};
// The frame name is left null here; showHeader fills it by star count through named().
constexpr NodeRow kHeaderBack = frameNode(nullptr).at(320, 810);
constexpr NodeRow kHeaderStars = frameNode(nullptr).at(320, 820);

// The header art and sound for one outcome: background frame, star frame and sound file.
struct Header {
    const char* back;
    const char* stars;
    const char* sound;
};
// Indexed by stars - 1, so a one-star win uses row 0 and a three-star win row 2.
constexpr Header kWins[] = {
    {"UI_button_new_zdjs0001.png", "UI_button_new_zdjs0004.png", "battle_win.mp3"},
    {"UI_button_new_zdjs0001.png", "UI_button_new_zdjs0003.png", "battle_win.mp3"},
    {"UI_button_new_zdjs0001.png", "UI_button_new_zdjs0002.png", "battle_win.mp3"},
};
// Used for any star count outside 1 to 3, including zero and negative values.
constexpr Header kDefeat{"UI_button_new_zdjs0001_1.png", "UI_button_new_zdjs0005.png", "battle_lost.mp3"};

// Close and confirm share their tag. The close button sits in the upper
// part, the others at the bottom.
constexpr CGameMenuHelper::_tMenuItem kCloseButton{.normal = "UI_button_gmdj_006.png",
                                             .selected = "UI_button_gmdj_006_1.png",
                                             .x = 560,
                                             .y = 902,
                                             .tag = CBattleResult::kClose};
// Confirm sits on the right and replay on the left; both go at lower().
constexpr CGameMenuHelper::_tMenuItem kBottomButtons[] = {
    {.normal = "UI_button_new_haoyou017.png", .selected = "UI_button_new_haoyou017_1.png", .text = "确定", .x = 442,
     .y = 94, .normalFont = 8, .selectedFont = 8, .tag = CBattleResult::kClose},
    {.normal = "UI_button_new_haoyou017.png", .selected = "UI_button_new_haoyou017_1.png", .text = "重播", .x = 204,
     .y = 94, .normalFont = 8, .selectedFont = 8, .tag = CBattleResult::kReplay},
};
// The world boss has no replay; its confirm stands in the middle.
constexpr CGameMenuHelper::_tMenuItem kBossConfirm{.normal = "UI_button_new_haoyou017.png",
                                                   .selected = "UI_button_new_haoyou017_1.png",
                                                   .text = "确定",
                                                   .x = 320,
                                                   .y = 94,
                                                   .normalFont = 8,
                                                   .selectedFont = 8,
                                                   .tag = CBattleResult::kClose};
// Added only after a defeat, and without a position argument, unlike the other buttons.
constexpr CGameMenuHelper::_tMenuItem kDefeatButtons[] = {
    {.normal = "UI_button_new_zdjs0006.png", .selected = "UI_button_new_zdjs0006_1.png", .text = "阵型强化", .x = 200,
     .y = 425, .normalFont = 8, .selectedFont = 8, .tag = CBattleResult::kFormation},
    {.normal = "UI_button_new_yueka006.png", .selected = "UI_button_new_yueka006_1.png", .text = "充值", .x = 450,
     .y = 425, .normalFont = 8, .selectedFont = 8, .tag = CBattleResult::kRecharge},
};

// The recharge offer after a defeat.
constexpr NodeRow kOffer = frameNode("UI_button_new_cz0002.png").anchored(0, 0).at(54, 170).scaled(0.86f);
// The VIP badge's frame name is built at runtime from the next VIP level.
constexpr NodeRow kOfferVip = frameNode(nullptr).anchored(0, 0).at(180, 300).scaled(0.85f);
constexpr NodeRow kOfferVipGift = frameNode("UI_button_cz024.png").anchored(0, 0).at(260, 295).scaled(0.85f);
constexpr NodeRow kOfferFirst = frameNode("UI_button_new_cz0000.png").anchored(0, 0).at(170, 290).scaled(0.85f);
constexpr NodeRow kOfferView = NodeRow{}.anchored(0, 0).at(54, 160);
// The scroll view's visible size. The content width is the goods count times kOfferColumn, so 4
// goods give 528, which fits in 535, while 5 give 660 and scroll.
constexpr CCSize kOfferViewSize{535, 145};
constexpr CCPoint kOfferGridAt{70, 85};
constexpr float kOfferColumn = 132, kOfferHeight = 140;

// ---- the stage panel ----

constexpr NineSpec kStageFrame{"UI_button_new_tsk0001.png", {37, 27, 2, 2}, {520, 326}, true,
                               NodeRow{}.anchored(0, 0).at(62, 150)};
// The star row's y is lowered by half the offset; an offset of 150 puts it at 671.
constexpr CCPoint kStarsAt{285, 746};
constexpr NodeRow kDefeatPower = frameNode("UI_button_new_zdjs0007.png").at(275, 565);
constexpr NodeRow kDefeatPowerValue = fontLabel(kPowerFont, "%d").anchored(0, 0).at(345, 547).scaled(0.9f);
// Shown after a defeat on both panels, placed without an anchor point argument.
constexpr NodeRow kAdviceText = textLabel(25).inTypeface(kYaHeiFont).at(320, 518);
constexpr NodeRow kRoundsIcon = frameNode("UI_button_new_zdjs0012.png").at(290, 720);
// Base style for every number row; each copy only sets its own position.
constexpr NodeRow kValueText = textLabel(18).inTypeface(kYaHeiFont).anchored(0, 0).coloured(kValueBlue);
constexpr NodeRow kRoundsText = kValueText.at(360, 708);
constexpr NineSpec kStrip{"UI_button_new_zj004.png", {61, 17, 2, 2}, {370, 43}, false, NodeRow{}.at(320, 675)};
// Chosen when the stored result marks a first three-star clear and the difficulty is not 3.
constexpr NodeRow kFirstThreeStars = frameNode("UI_button_new_zdjs0009.png").at(320, 675);
constexpr NodeRow kNotFirstThreeStars = frameNode("UI_button_new_zdjs0010.png").at(320, 675);
constexpr NineSpec kGoodsStrip{"UI_button_new_zj004.png", {61, 17, 2, 2}, {370, 43}, false, NodeRow{}.at(320, 490)};
constexpr NodeRow kGoodsTitle = frameNode("UI_button_new_zdjs0011.png").at(320, 490);
// Where the goods grid of a stage win is placed.
constexpr CCPoint kGoodsAt{160, 395};
// The three reward rows; a defeat moves them by (-40, +65).
constexpr NodeRow kStageRows[] = {
    frameNode("UI_button_new_zdjs0013.png").at(275, 630),
    frameNode("UI_button_new_xzclk0002.png").at(330, 628).scaled(0.9f),
    frameNode("UI_button_new_zdjs0014.png").at(275, 592),
    frameNode("UI_button_zzjgSil.png").at(330, 590).scaled(0.9f),
    frameNode("UI_button_new_zdjs0015.png").at(275, 554),
    frameNode("UI_button_new_sdxx0006.png").at(330, 552).scaled(0.9f),
};
// Placed relative to the row origin, so a defeat's shift moves these values with their icons.
constexpr NodeRow kStageExp = kValueText.at(360, 618);
constexpr NodeRow kStageSilver = kValueText.at(360, 580);
constexpr NodeRow kStagePrestige = kValueText.at(360, 542);
// The frame name is set at runtime from the player's VIP level.
constexpr NodeRow kVipBadge = frameNode(nullptr).at(448, 590).scaled(0.9f).coloured(kVipTint);
constexpr NodeRow kVipBonus = textLabel(19).inTypeface(kYaHeiFont).anchored(0, 0).at(480, 579);
// Moves the reward rows left and up after a defeat to leave room for the power line and the
// advice.
constexpr CCPoint kDefeatShift{-40, 65};

// ---- the duel panel ----

constexpr NineSpec kDuelLower{"UI_button_new_sdxx0005.png", {60, 38, 2, 1}, {520, 455}, true,
                              NodeRow{}.anchored(0, 0).at(62, 150)};
// Unlike the lower duel panel, this one keeps its height whatever the offset.
constexpr NineSpec kDuelUpper{"UI_button_new_sdxx0005.png", {60, 38, 2, 1}, {520, 125}, false,
                              NodeRow{}.anchored(0, 0).at(62, 620)};
constexpr NodeRow kDuelUpperNodes[] = {
    frameNode("UI_button_new_sdxx0000.png").at(152, 716),
    frameNode("UI_button_new_sdxx0002.png").at(315, 675),
    frameNode("UI_button_new_sdxx0001.png").at(105, 660),
    frameNode("UI_button_new_sdxx0001.png").at(448, 660),
};
// A copy of the first upper node on the right, flipped horizontally in showDuelResult.
constexpr NodeRow kDuelVersusMirror = frameNode("UI_button_new_sdxx0000.png").at(491, 716);
constexpr NodeRow kPlayerName = textLabel(25).anchored(0, 0).at(80, 705);
// Anchored at its right edge, so a longer opponent name grows leftwards from x 560.
constexpr NodeRow kOpponentName = textLabel(25).anchored(1, 0).at(560, 705);
constexpr NodeRow kPlayerPower = fontLabel(kPowerFont, "%d").anchored(0, 0).at(135, 646).scaled(0.8f);
constexpr NodeRow kOpponentPower = fontLabel(kPowerFont, "%d").anchored(0, 0).at(480, 646).scaled(0.8f);
constexpr NodeRow kLootedIcon = frameNode("UI_button_new_sdxx0003.png").at(205, 550);
constexpr NodeRow kLootedName = textLabel(37).anchored(0, 0).at(300, 530).coloured(kMaterialYellow);
constexpr NodeRow kWonIcon = frameNode("UI_button_new_sdxx0004.png").at(320, 550);
constexpr NineSpec kDuelStrip{"UI_button_new_zj004.png", {61, 17, 2, 2}, {370, 43}, false, NodeRow{}.at(320, 405)};
constexpr NodeRow kDuelStripTitle = frameNode("UI_button_new_zdjs0010.png").at(320, 405);
// Exp, silver and prestige icons in one row; the defeat raise moves them up by 80.
constexpr NodeRow kDuelRewardIcons[] = {
    frameNode("UI_button_new_xzclk0002.png").at(160, 488).scaled(0.9f),
    frameNode("UI_button_zzjgSil.png").at(300, 488).scaled(0.9f),
    frameNode("UI_button_new_sdxx0006.png").at(430, 488).scaled(0.9f),
};
constexpr NodeRow kDuelExp = kValueText.at(185, 476);
constexpr NodeRow kDuelSilver = kValueText.at(325, 476);
constexpr NodeRow kDuelPrestige = kValueText.at(455, 476);
// A lost duel raises its reward row.
constexpr float kDefeatRaise = 80;

// Where the close and confirm buttons lead back to, by the scene the battle
// was started from; the bounty board too.
constexpr std::pair<int, int> kReturns[] = {
    {kSceneBattle, kSceneBattle},
    {kSceneFriend, kSceneFriend},
    {kSceneInformation, kSceneInformation},
    {kSceneRobberyMaterial, kSceneRobberyMaterial},
    {kSceneTongQueTai, kSceneTongQueTai},
    {kSceneCraftBoss, kSceneCraftBoss},
    {kSceneCraftTower, kSceneCraftTower},
    {kSceneCraftWorldTongQueTai, kSceneCraftWorldTongQueTai},
    {kSceneDifficultyFuBen, kSceneDifficultyFuBen},
    {kSceneXuanShang, kSceneXuanShang},
};

// A linear search through a short literal list of scene ids.
bool isOneOf(int scene, std::initializer_list<int> scenes) {
    return std::find(scenes.begin(), scenes.end(), scene) != scenes.end();
}

}  // namespace

// Built through velkor::createNode, which runs init.
CBattleResult* CBattleResult::create() { return velkor::createNode<CBattleResult>(); }

// A linear lookup in kReturns. Every entry maps a scene to itself, so kSceneFriend returns
// kSceneFriend, while any scene not listed returns kSceneShouYe.
int CBattleResult::returnSceneOf(int preSceneId) {
    for (const auto& [from, to] : kReturns) {
        if (from == preSceneId) return to;
    }
    // A battle from anywhere else has nothing to return to but home.
    return kSceneShouYe;
}

// Builds the whole report at once; nothing is drawn later apart from the rotating rays and star
// effects.
bool CBattleResult::init() {
    if (!CBaseLayer::init()) return false;
    GameInfo* info = GameInfo::getInstance();
    // The horizontal adapt offset; half of it lowers the shade.
    const float a = GameInfo::getAdaptOffsetX(1.0f);
    const int scene = info->getPreSceneID();

    // The shade covers the design size and is offset by the layer's own position, so it starts at
    // the screen origin wherever the layer sits.
    CCLayerColor* shade = CCLayerColor::create(kShade);
    shade->setContentSize(velkor::CGameAdapt::getInstance()->getDesignSize());
    if (GameInfo::getAdaptMarginX() != 0) shade->setScaleX(1.13f);
    shade->setPosition(CCPoint(-getPositionX(), -getPositionY() - a / 2));
    addChild(shade);

    const BATTLE_RESULT& stored = info->getBattleRet();
    // 250 for a won duel-style battle and 150 for a won stage with fewer than four lost entries;
    // anything else leaves 0. The friend, tower-style, boss and bounty cases read their mode's own
    // result, not the stored one.
    m_fOffset = 0;
    switch (scene) {
        case kSceneFriend: m_fOffset = info->getFriendPkResult().quality >= 1 ? 250 : 0; break;
        case kSceneTongQueTai:
        case kSceneCraftWorldTongQueTai: m_fOffset = info->getChallengResult().completeQuality >= 1 ? 250 : 0; break;
        case kSceneCraftBoss: m_fOffset = info->getWorldBossResult().result >= 1 ? 250 : 0; break;
        case kSceneCraftTower: m_fOffset = stored.completeQuality >= 1 ? 250 : 0; break;
        case kSceneXuanShang: m_fOffset = info->getWantedPkResult().completeQuality >= 1 ? 250 : 0; break;
        case kSceneBattle:
        case kSceneDifficultyFuBen:
            m_fOffset = stored.completeQuality >= 1 && stored.lost.size() < 4 ? 150 : 0;
            break;
        default: break;
    }

    placeNine(this, kPanel, m_fOffset, lower());
    velkor::placeNode(this, kTitle, upper());
    CCNode* rays = velkor::placeNode(this, kRays, upper());
    placeNine(this, kBannerBack, m_fOffset, upper());

    // A copy, so overrideFromMode and the panels never change the stored result.
    BATTLE_RESULT result = stored;
    overrideFromMode(result);
    // Runs before the replay flag is cleared below, because it reads that flag to skip replays.
    if (scene == kSceneFriend) sendRevengeNotice();

    const int stars = result.completeQuality;
    showHeader(stars);
    // The rays are hidden on a defeat but still given their endless rotation of one full turn per
    // second.
    if (rays) {
        if (stars < 1) rays->setVisible(false);
        rays->runAction(CCRepeatForever::create(CCRotateBy::create(1, 360)));
    }

    // Duel-style modes get the versus panel and stage modes the star panel; any other scene gets
    // neither, only the header and buttons.
    if (isOneOf(scene, {kSceneFriend, kSceneInformation, kSceneRobberyMaterial, kSceneTongQueTai, kSceneCraftBoss,
                        kSceneCraftWorldTongQueTai, kSceneXuanShang})) {
        showDuelResult(result);
    } else if (isOneOf(scene, {kSceneBattle, kSceneCraftTower, kSceneDifficultyFuBen})) {
        showStageResult(result);
    }

    addButtons(stars);
    // The recharge offer appears only when the star count is below 1.
    if (stars < 1) showRechargeOffer();

    // Starts the automatic return timer; onExit stops it.
    scheduleUpdate();
    // Cleared after sendRevengeNotice has read it, so the next report starts as a fresh battle.
    info->setReplayFlag(false);
    if (gameScene* running = gameScene::getCurrentScene()) running->stopBackgroundMusic(true);
    return true;
}

// Stage modes keep the stored numbers and only zero `sixth`. The other modes overwrite the outcome
// and rewards from their own result. For these, `sixth` takes the prestige value, the friend duel
// zeroes every reward, and the bounty board takes prestige[0].
void CBattleResult::overrideFromMode(BATTLE_RESULT& result) {
    GameInfo* info = GameInfo::getInstance();
    switch (info->getPreSceneID()) {
        case kSceneBattle:
        case kSceneDifficultyFuBen:
        case kSceneCraftTower: result.sixth = 0; break;
        case kSceneRobberyMaterial: {
            const auto r = info->getRobberyReusult();
            result.completeQuality = r.completeQuality;
            result.exp = r.exp;
            result.silver = r.rewardSilver;
            result.sixth = r.prestige;
            break;
        }
        case kSceneTongQueTai:
        case kSceneCraftWorldTongQueTai: {
            const auto r = info->getChallengResult();
            result.completeQuality = r.completeQuality;
            result.exp = r.exp;
            result.silver = r.sliver;
            result.sixth = r.prestige;
            break;
        }
        case kSceneCraftBoss: {
            const auto r = info->getWorldBossResult();
            result.completeQuality = r.result;
            result.exp = 0;
            result.silver = r.sliver;
            result.sixth = r.prestige;
            break;
        }
        case kSceneFriend:
            result.completeQuality = info->getFriendPkResult().quality;
            result.exp = result.silver = result.sixth = 0;
            break;
        case kSceneXuanShang: {
            const auto& r = info->getWantedPkResult();
            result.completeQuality = r.completeQuality;
            result.exp = result.silver = 0;
            result.sixth = r.prestige[0];
            break;
        }
        default: break;
    }
}

// Only a revenge duel, and never its replay, sends a notice. The notice is "[nick]" followed by
// the win or loss text, chosen by whether quality is at least 1. It is converted to GBK and sent
// to the duel's friendId. If the conversion gives an empty string, an error is logged and nothing
// is sent.
void CBattleResult::sendRevengeNotice() {
    GameInfo* info = GameInfo::getInstance();
    const auto& duel = info->getFriendPkResult();
    // A replay's report tells the other player nothing again.
    if (duel.fightKind != kRevengeDuel || info->getReplayFlag()) return;
    const std::string notice = "[" + boundedName(info->getPlayerInfo().nick) + "]" +
                               (duel.quality >= 1 ? kRevengeWon : kRevengeLost);
    const std::string gbk = utf8ToGbk(notice.c_str());
    if (gbk.empty()) {
        LOGE("revenge notice could not be converted; not sent");
        return;
    }
    gameScene::beginRequest()->snToSendMessageToFriend(duel.friendId, gbk.c_str());
}

void CBattleResult::showHeader(int stars) {
    // Two stars pick kWins[1]; zero, negative or over-three counts pick kDefeat.
    const Header& header = stars >= 1 && stars <= 3 ? kWins[stars - 1] : kDefeat;
    velkor::placeNode(this, kHeaderBack.named(header.back), upper());
    velkor::placeNode(this, kHeaderStars.named(header.stars), upper());
    gameScene* scene = gameScene::getCurrentScene();
    // The sound plays only when a current game scene exists.
    if (scene) scene->playEffect(header.sound);
    if (stars >= 1) GameInfo::getInstance()->addSpriteFramesFile(header.sound);
}

// The close button is always added at upper(). The world boss gets only a centred confirm, other
// modes get confirm and replay, and a defeat adds formation and recharge. createMenu then adds
// them all to this layer as one menu.
void CBattleResult::addButtons(int stars) {
    CGameMenuHelper menu;
    const SEL_MenuHandler handler = menu_selector(CBattleResult::menuCallback);
    menu.addItem(kCloseButton, this, handler, upper());
    if (GameInfo::getInstance()->getPreSceneID() == kSceneCraftBoss) {
        menu.addItem(kBossConfirm, this, handler, lower());
    } else {
        menu.addItems(kBottomButtons, this, handler, lower());
    }
    if (stars < 1) menu.addItems(kDefeatButtons, this, handler);
    menu.createMenu(this);
}

// Offers the goods of the next VIP level's gift when the player has recharged before, and
// otherwise the goods of the item at prop index 1, with matching art. The offer art is placed
// first, so it stays even when the package cannot be read and the method returns early.
void CBattleResult::showRechargeOffer() {
    GameInfo* info = GameInfo::getInstance();
    velkor::placeNode(this, kOffer);
    const int nextVip = info->getPlayerInfo().vip + 1;
    velkor::VIP_INFO vip;
    info->getvipinfo(nextVip, vip);
    int item = 0;
    if (info->getPlayerInfo().rechargeflag != 0) {
        char badge[32];
        std::snprintf(badge, sizeof badge, "VIP_%02d.png", std::min(nextVip, kMaxVipShown));
        velkor::placeNode(this, kOfferVip.named(badge));
        velkor::placeNode(this, kOfferVipGift);
        item = vip.gift_id;
    } else {
        velkor::placeNode(this, kOfferFirst);
        velkor::ToolInfo first;
        info->getpropsbyindex(1, first);
        item = first.tool_tid;
    }
    ToolOtherInfo details;
    info->getpropsbytid(item, details);
    // The package a gift item opens is its third extra value.
    BATTLE_RESULT package;
    if (info->getShowLost2(details.values[2], package) == -1) return;

    CShowResult* grid = CShowResult::create();
    CShowResult::FontInfo font;
    font.fontSize = 22;
    grid->setFontInfo(font);
    grid->setIconScale(0.9f);
    grid->setItemSpacing(CCPoint(152, 0));
    // A column count far above any package size keeps every good in one row, which the horizontal
    // scroll view then pans.
    grid->setColumnCount(100);
    grid->setLabelOffset(CCPoint(0, -95));
    grid->setLabelColor(kColor11);
    grid->setSortType(0);
    grid->setTagType(CShowResult::kTagByItem);
    grid->setScale(0.85f);
    grid->setTouchCallback(this, menu_selector(CBattleResult::itemCallback), CCRect());
    grid->setPosition(kOfferGridAt);
    // The offer shows its own goods; the battle's stored result stays as it was.
    grid->showResult(&package);
    CCLayer* container = CCLayer::create();
    container->setAnchorPoint(CCPoint(0, 0));
    container->setPosition(CCPoint(0, 0));
    container->setContentSize(CCSize(static_cast<float>(package.lost.size()) * kOfferColumn, kOfferHeight));
    container->addChild(grid);
    auto* view = cocos2d::extension::CCScrollView::create(kOfferViewSize, container);
    view->setDirection(cocos2d::extension::kCCScrollViewDirectionHorizontal);
    view->setTouchEnabled(true);
    view->setContentOffset(CCPoint(0, 0), false);
    velkor::placeMadeNode(this, view, kOfferView);
}

// Takes the result by value, already overridden. A defeat shifts the reward rows and shows the
// player's power and the advice. A win shows the rounds, the three-star art, a goods grid and its
// strip. The exp, silver and prestige rows and the VIP bonus follow in both cases.
void CBattleResult::showStageResult(BATTLE_RESULT result) {
    GameInfo* info = GameInfo::getInstance();
    const int stars = result.completeQuality;
    placeNine(this, kStageFrame, m_fOffset, lower());

    CGameStarHelp row;
    row.init("UI_button_new_fb0003.png", "UI_button_new_fb0005.png", 3, 10, 1);
    row.setAlign(2);
    // The star row follows the offset like the panels, lowered by half of it.
    row.setPosition(kStarsAt.x, kStarsAt.y - m_fOffset / 2);
    row.setLevel(stars);
    row.playStarEffect(this);
    row.playStarAnimation(stars);

    CCPoint shift(0, 0);
    if (stars < 1) {
        shift = kDefeatShift;
        velkor::placeNode(this, kDefeatPower);
        velkor::placeNode(this, kDefeatPowerValue, {},
                          velkor::formatText(kDefeatPowerValue, info->getPlayerInfo().allpower).c_str());
        velkor::placeNode(this, kAdviceText, {}, kAdvice);
    } else {
        // Rounds read 0 when there is no current game scene.
        const int rounds = gameScene::getCurrentScene() ? gameScene::getCurrentScene()->getRoundNum() : 0;
        char text[24];
        std::snprintf(text, sizeof text, "%d/%d", rounds, kMaxRounds);
        velkor::placeNode(this, kRoundsIcon, upper());
        velkor::placeNode(this, kRoundsText, upper(), text);
        placeNine(this, kStrip, m_fOffset, upper());
        const bool firstThreeStars = info->getBattleRet().isFirst2threestar && info->getDegreeOfDifficulty() != 3;
        velkor::placeNode(this, firstThreeStars ? kFirstThreeStars : kNotFirstThreeStars, upper());
        placeNine(this, kGoodsStrip, m_fOffset, upper());
        velkor::placeNode(this, kGoodsTitle, upper());
        CShowResult* goods = CShowResult::create();
        CShowResult::FontInfo font;
        font.labelType = 1;
        font.fontSize = 24;
        goods->setFontInfo(font);
        goods->setIconScale(0.9f);
        goods->setItemSpacing(CCPoint(164, 160));
        goods->setColumnCount(3);
        goods->setLabelOffset(CCPoint(0, -95));
        goods->setLabelColor(kColor11);
        goods->setTagType(CShowResult::kTagByItem);
        goods->setTouchCallback(this, menu_selector(CBattleResult::itemCallback), CCRect());
        goods->showResult(nullptr);
        velkor::placeMadeNode(this, goods, NodeRow{}.anchored(0, 0).at(kGoodsAt.x, kGoodsAt.y), upper());
    }

    const CCPoint rows = upper(shift.x, shift.y);
    velkor::placeNodes(this, kStageRows, rows);
    velkor::placeNode(this, kStageExp, rows, format("%d", result.exp).c_str());
    velkor::placeNode(this, kStageSilver, rows, format("%d", result.silver).c_str());
    velkor::placeNode(this, kStagePrestige, rows, format("%d", result.sixth).c_str());
    const int vip = info->getPlayerInfo().vip;
    // The VIP bonus is shown only for the main and difficulty stages and only for vip above 0. Vip
    // 3 gives badge VIP_03.png and "+30%".
    if (isOneOf(info->getPreSceneID(), {kSceneBattle, kSceneDifficultyFuBen}) && vip > 0) {
        char badge[32];
        std::snprintf(badge, sizeof badge, "VIP_%02d.png", vip);
        if (CCNode* node = velkor::placeNode(this, kVipBadge.named(badge), rows)) {
            // The tint is applied again directly when the placed node is a CCSprite.
            if (auto* sprite = dynamic_cast<CCSprite*>(node)) sprite->setColor(kVipTint);
        }
        velkor::placeNode(this, kVipBonus, rows, format("+%d%%", vip * 10).c_str());
    }
}

// The opponent is the world boss, named from its tag converted from GBK to UTF-8 and given a fixed
// power, or else the army from the battle result. On a defeat the reward row rises by kDefeatRaise
// and the advice shows. On a robbery or information win, either the looted material or the won
// icon appears above a strip. Other wins show only the rewards.
void CBattleResult::showDuelResult(BATTLE_RESULT result) {
    GameInfo* info = GameInfo::getInstance();
    const int scene = info->getPreSceneID();
    const int stars = result.completeQuality;
    placeNine(this, kDuelLower, m_fOffset, lower());
    placeNine(this, kDuelUpper, m_fOffset, upper());
    velkor::placeNodes(this, kDuelUpperNodes, upper());
    if (auto* mirror = velkor::placeNode<CCSprite>(this, kDuelVersusMirror, upper())) mirror->setFlipX(true);

    std::string opponent;
    int power = 0;
    if (scene == kSceneCraftBoss) {
        opponent = gbkToUtf8(boundedName(info->getWorldBossTag().name).c_str());
        power = kWorldBossPower;
    } else {
        const auto army = info->getBattleResultArmyInfo();
        opponent = boundedName(army.name);
        power = army.power;
    }
    velkor::placeNode(this, kPlayerName, upper(), boundedName(info->getPlayerInfo().nick).c_str());
    velkor::placeNode(this, kOpponentName, upper(), opponent.c_str());
    velkor::placeNode(this, kPlayerPower, upper(), velkor::formatText(kPlayerPower, info->getPlayerInfo().allpower).c_str());
    velkor::placeNode(this, kOpponentPower, upper(), velkor::formatText(kOpponentPower, power).c_str());

    float raise = 0;
    if (stars < 1) {
        velkor::placeNode(this, kAdviceText, {}, kAdvice);
        raise = kDefeatRaise;
    } else if (scene == kSceneRobberyMaterial || scene == kSceneInformation) {
        const auto robbery = info->getRobberyReusult();
        // The looted name shows only for the material robbery when lootedMaterial is nonzero; the
        // information scene always shows the won icon.
        if (scene == kSceneRobberyMaterial && robbery.lootedMaterial != 0) {
            MaterialCard material;
            info->fillSoul4client(robbery.materialTid, 0, 0, material);
            char name[160];
            // The material name gets a suffix, and the text is cut at 159 bytes.
            std::snprintf(name, sizeof name, "%s碎片", boundedName(material.name).c_str());
            velkor::placeNode(this, kLootedIcon, upper());
            velkor::placeNode(this, kLootedName, upper(), name);
        } else {
            velkor::placeNode(this, kWonIcon, upper());
        }
        placeNine(this, kDuelStrip, m_fOffset, upper());
        velkor::placeNode(this, kDuelStripTitle, upper());
    }

    // The row offset is (0, raise), so a lost duel moves its icons and values up by 80.
    const CCPoint row = upper(0, raise);
    velkor::placeNodes(this, kDuelRewardIcons, row);
    velkor::placeNode(this, kDuelExp, row, format("+%d", result.exp).c_str());
    // A loss keeps its minus sign.
    velkor::placeNode(this, kDuelSilver, row, format(result.silver < 0 ? "%d" : "+%d", result.silver).c_str());
    velkor::placeNode(this, kDuelPrestige, row, format("+%d", result.sixth).c_str());
}

void CBattleResult::update(float dt) {
    // Frame time accumulates until the threshold. After the check, the counter drops to
    // kReturnDone, far below the threshold.
    if (m_fElapsed < kAutoReturnSeconds) {
        m_fElapsed += dt;
        return;
    }
    m_fElapsed = kReturnDone;
    GameInfo* info = GameInfo::getInstance();
    // Only a world boss battle with auto-attack on, and with no button pressed on this report,
    // leads back to the boss loading scene on its own.
    if (info->getPreSceneID() == kSceneCraftBoss && !m_bPressed && info->getBossAutoAttack()) {
        info->clearBattlePlay();
        info->setContinueFlag(false);
        velkor::CBattleLinks::get().showLoadingScene(kSceneCraftBoss);
    }
}

void CBattleResult::onEnter() {
    // Registers this layer to swallow touches before the base class enters, so taps do not reach
    // the battle underneath.
    CGameMenuHelper::registerTouchSwallow(this, true);
    CBaseLayer::onEnter();
}

void CBattleResult::onExit() {
    // Stopping the update first means the automatic return cannot fire after the layer has left.
    unscheduleUpdate();
    CGameMenuHelper::removeTouchDelegate(this);
    CBaseLayer::onExit();
}

// Claims every touch that reaches it, which together with the swallow registration blocks the
// layers below.
bool CBattleResult::ccTouchBegan(CCTouch*, CCEvent*) { return true; }

void CBattleResult::menuCallback(CCObject* sender) {
    auto* node = dynamic_cast<CCNode*>(sender);
    if (!node) return;
    GameInfo* info = GameInfo::getInstance();
    const int tag = node->getTag();
    // Every button but replay ends the battle playback, turns off the continue flag and resets the
    // battle sound. It also sets m_bPressed, which stops update from returning on its own.
    if (tag != kReplay) {
        info->clearBattlePlay();
        info->setContinueFlag(false);
        m_bPressed = true;
        info->setBattleSound("fight_01.mp3");
    }
    gameScene* scene = gameScene::getCurrentScene();
    switch (tag) {
        case kClose: {
            info->SetShowSceneChange(false);
            // Read before the robbery case rewrites the stored id, so returnSceneOf still gets
            // kSceneRobberyMaterial and returns to it.
            const int pre = info->getPreSceneID();
            // Back to plunder, whose scene shows the robbery's result once.
            if (pre == kSceneRobberyMaterial) info->setPreSceneID(kSceneRobberyReturn);
            velkor::CBattleLinks::get().showLoadingScene(returnSceneOf(pre));
            break;
        }
        case kReplay:
            // A replay needs the stored play list; without it the report stays open and only an
            // error is logged.
            if (info->getBattlePlayList().empty()) {
                LOGE("replay without a stored battle");
                break;
            }
            info->SetShowSceneChange(false);
            info->setBossAutoAttack(false);
            // The replay flag makes the next report skip the revenge notice; init clears it again
            // afterwards.
            info->setReplayFlag(true);
            velkor::CMgrResources::getInstance()->detachAll();
            if (scene) scene->goToFightingScene();
            break;
        case kFormation:
            info->setBossAutoAttack(false);
            if (scene) scene->goToTeamScene(true);
            break;
        case kRecharge:
            info->setBossAutoAttack(false);
            // Recharge stays on this report and asks the task manager for the month card flow.
            CTaskGetYueKaStateRecharge::autoSetup();
            CTaskManage::sendEvent(kEventMonthCardAsked);
            break;
        default: break;
    }
}

// The tag is decoded into a GoodsTag; only tags with a kind of 1 or more open the goods dialog,
// with that good's tid, star and kind.
void CBattleResult::itemCallback(CCObject* sender) {
    auto* node = dynamic_cast<CCNode*>(sender);
    if (!node) return;
    const velkor::GoodsTag goods = velkor::GoodsTag::decode(node->getTag());
    // The grid's index tags carry no kind: they name no goods.
    if (goods.kind < 1) return;
    if (gameScene* scene = gameScene::getCurrentScene()) scene->showGoodsInfoDlg(goods.tid, goods.star, goods.kind, 9001);
}
