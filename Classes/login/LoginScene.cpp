/*
 * Builds the sign-in scene and its layer: a title screen with drifting clouds, a social panel for
 * guest or web sign-in, and an account panel for choosing a server and entering. Building the
 * layer fetches the server list and the client version. update polls that fetch, and
 * versionDecision then shows either an update prompt or the sign-in panel. Entering first offers
 * any pending script or image package with its size; the assets updaters report back through
 * onProgress, onSuccess and onError. Once no package is pending, the login task is installed and
 * startLogin sends the account event. The stored "lastLoginState" decides which panel and which
 * login type are used throughout.
 */
#include "login/LoginScene.h"

#include <cstdio>
#include <cstring>

#include "CCActionInterval.h"
#include "CCDirector.h"
#include "CCLabelTTF.h"
#include "CCScale9Sprite.h"
#include "CCSprite.h"
#include "CCUserDefault.h"
#include "data/GameInfo.h"
#include "data/ToLua.h"
#include "framework/CreateNode.h"
#include "framework/GameAdapt.h"
#include "framework/GameLabel.h"
#include "framework/LoadShow.h"
#include "framework/MenuHelper.h"
#include "framework/NodeRow.h"
#include "framework/ShengJiInfoBox.h"
#include "framework/SoundsHelper.h"
#include "framework/SpriteManage.h"
#include "framework/TouchHelper.h"
#include "login/CSDKHelper.h"
#include "login/CheckBindInfo.h"
#include "login/DeviceIdentity.h"
#include "login/LoginSelect.h"
#include "login/WebViewLayer.h"
#include "msgqueue.h"
#include "taskmanage/TaskEvents.h"
#include "taskmanage/TaskLogin.h"
#include "taskmanage/TaskManage.h"
#include "taskmanage/TaskNetEvent.h"
#include "tcpengine/http/WebService.h"
#include "tcpengine/session.h"
#include "tcpengine/util/log.h"

using namespace cocos2d;
using velkor::CGameMenuHelper;

namespace {

// The sign-in sheets, kept until the login task opens the loading scene.
velkor::CSpriteFramesHelper s_frames;

// "lastLoginState" values.
constexpr int kStateNone = 0, kStateGuest = 1, kStateWeb = 2, kStatePlatform = 3;
// GameInfo login types.
constexpr int kTypePlatform = 0, kTypeWeb = 1, kTypeGuest = 2;

// startLogin appends the account name to this text.
constexpr const char* kNetworkFailed = "您的网络异常！";
constexpr const char* kNotSignedInText = "平台账号尚未登录，请先登录";
constexpr const char* kOpenIdTooLongText = "账号标识过长，无法登录";
constexpr const char* kWebSignInUnavailableText = "网页登录暂不可用";
constexpr const char* kSizeUnknownText = "无法获取更新包的大小。\n确认：继续下载  取消：重新获取";

CCUserDefault* defaults() { return CCUserDefault::sharedUserDefault(); }
// A missing key reads as kStateNone, so a first run starts at the social panel.
int lastLoginState() { return defaults()->getIntegerForKey("lastLoginState", kStateNone); }

void post(TASK_EVENT id) { CTaskManage::sendEvent(id); }

// ---- layout (640 x 960 design points) ----

using velkor::NodeRow;
using velkor::frameNode;
using velkor::imageNode;
using velkor::textLabel;
using MenuItem = CGameMenuHelper::_tMenuItem;

constexpr ccColor3B kGrey = {133, 144, 143};
constexpr ccColor3B kGreen = {64, 158, 84};
constexpr ccColor3B kSand = {177, 157, 122};

// The title screen. The clouds drift right and start again from the left.
constexpr NodeRow kBackground = imageNode("dengluye.png").anchored(0.5f, 0).at(320, 0).zOrder(-1);
constexpr NodeRow kLogo = imageNode("logo.png").at(320, 830).zOrder(-1);
constexpr NodeRow kEffect = NodeRow{}.anchored(0, 0).at(390, 370).zOrder(1).scaled(1.8f);
constexpr NodeRow kBottomPlate = NodeRow{}.anchored(0.5f, 0).at(320, 0).zOrder(-1);
constexpr NodeRow kVersionLabel = NodeRow{}.anchored(0, 1).at(5, 955);
// spec holds a cloud's start position; toX is the x where its move ends and update puts it back at
// the start.
struct Cloud {
    NodeRow spec;
    float toX;
};
// Both clouds cover 1150 points in kCloudSeconds. Cloud 1 goes from -200 to 950 and cloud 2 from
// -500 to 650, so both drift at 23 points a second.
constexpr Cloud kClouds[] = {
    {frameNode("yun_01.png").anchored(0, 0).at(-200, 780).zOrder(-1), 950},
    {frameNode("yun_02.png").anchored(0, 0).at(-500, 780).zOrder(-1), 650},
};
constexpr float kCloudSeconds = 50;
constexpr GLubyte kCloudOpacity = 200;

// The footer's plate and notice.
constexpr NodeRow kFooterPlate = NodeRow{}.anchored(0.5f, 0).at(320, 0);
constexpr NodeRow kFooterNotice =
    textLabel(22, "抵制不良游戏，拒绝盗版游戏。注意自我保护，谨防受骗上当。适度游戏益脑，沉迷游戏伤身。")
        .anchored(0.5f, 0)
        .at(320, 0)
        .coloured({171, 149, 0});

// The social panel (its origin lifted by half a tall screen's extra height):
// the web sign-in and the two social kinds without a way in, and the guest.
constexpr NodeRow kSocialPanel = velkor::emptyNode().at(66, 130);
constexpr NodeRow kSocialNodes[] = {
    frameNode("UI_button_new_dl0028.png").anchored(0, 0).at(0, 0),
    textLabel(16, "QQ").at(90, 24),
    textLabel(16, "微信").at(250, 24),
    textLabel(16, "新浪微博").at(420, 24),
};
// The WeChat and Weibo tags have no case of their own in menuCallback, so pressing them does
// nothing.
constexpr MenuItem kSocialButtons[] = {
    {.normal = "UI_button_new_sz0021.png", .selected = "UI_button_new_sz0021.png", .x = 90, .y = 60, .scale = 0.8f,
     .tag = LoginLayer::kTagWebSignIn},
    {.normal = "UI_button_new_sz0022.png", .selected = "UI_button_new_sz0022.png", .x = 255, .y = 60, .scale = 0.8f,
     .tag = LoginLayer::kTagWeChat},
    {.normal = "UI_button_new_sz0023.png", .selected = "UI_button_new_sz0023.png", .x = 420, .y = 60, .scale = 0.8f,
     .tag = LoginLayer::kTagWeibo},
    {.normal = "UI_button_new_dl0027.png", .selected = "UI_button_new_dl0027_1.png", .x = 256, .y = -30,
     .tag = LoginLayer::kTagGuest},
};

// The account panel: the account, the chosen server, server choice and
// enter. The web account carries its mark and a white name.
constexpr NodeRow kAccountPlate = frameNode("UI_button_new_dl0001.png").at(320, 257);
// showAccountPanel turns this grey to white for the web account.
constexpr NodeRow kAccountLabel = textLabel(22).anchored(0, 0).at(250, 245).coloured(kGrey);
constexpr NodeRow kWebAccountMark = frameNode("UI_button_new_sz0021.png").anchored(0, 0).at(200, 237).scaled(0.5f);
constexpr NodeRow kAccountIcon = frameNode("UI_button_new_dl0005.png").anchored(0, 0).at(130, 244);
constexpr ccColor3B kAccountIconColour = {179, 171, 133};
constexpr NodeRow kServerLabel = textLabel(24).anchored(0, 0).at(130, 172).zOrder(1).coloured(kGrey);
constexpr NodeRow kChangeAccount = textLabel(22, "点击更换").at(460, 257).zOrder(1).coloured(kGreen);
constexpr NodeRow kChangeServer = textLabel(22, "点击换区").at(460, 184).zOrder(1).coloured(kGreen);
// The button uses the account plate's image as its face, set at the server line's height, so
// tapping the server line opens the server choice.
constexpr MenuItem kServerButton = {
    .normal = "UI_button_new_dl0001.png", .selected = "UI_button_new_dl0001.png", .x = 320, .y = 182,
    .tag = LoginLayer::kTagServer};
// Tag 2 enters with the platform or guest account, tag 3 with the web account.
constexpr MenuItem kEnterButtons[] = {
    {.normal = "UI_button_new_dl0000.png", .selected = "UI_button_new_dl0000.png", .x = 320, .y = 97,
     .tag = LoginLayer::kTagEnter},
    {.normal = "UI_button_new_dl0000.png", .selected = "UI_button_new_dl0000.png", .x = 320, .y = 97,
     .tag = LoginLayer::kTagEnterWeb},
};

// Stopping first keeps a restarted cloud from running two moves at once. A null cloud, left when
// its sprite frame could not be made, is ignored.
void restartCloud(CCNode* cloud, const Cloud& path) {
    if (!cloud) return;
    cloud->stopAllActions();
    cloud->setPosition(path.spec.pos);
    cloud->runAction(CCMoveTo::create(kCloudSeconds, ccp(path.toX, path.spec.pos.y)));
}

// The package download's text and percent, shown once it reports progress.
constexpr NodeRow kDownloadLabel = textLabel(22, "正在下载更新内容，请稍后...").anchored(0, 0).at(146, 90).coloured(kSand).hidden();
// The download and percent labels are made when entering and stay hidden until onProgress reports.
constexpr NodeRow kPercentLabel = textLabel(22, "0%").anchored(0, 0).at(428, 90).coloured(kSand).hidden();

// The client update prompt.
constexpr NodeRow kUpdatePrompt = NodeRow{}.at(320, 500);

// The guest's name is the guest prefix followed by the stored "userPlayerUserIdx" text.
std::string guestName() {
    const std::string idx = defaults()->getStringForKey("userPlayerUserIdx");
    return "游客" + idx;
}

}  // namespace

// ---------------------------------------------------------------- scene

LoginScene* LoginScene::build(bool cameBack) {
    // The layer learns whether the player came back before it asks for the server list, because
    // the version decision reads that flag. If the layer cannot be made, the scene is returned
    // empty.
    LoginScene* scene = velkor::createNode<LoginScene>();
    if (!scene) return nullptr;
    if (LoginLayer* layer = LoginLayer::create()) {
        scene->addChild(layer);
        layer->setCameBack(cameBack);
        layer->requestServerList();
    }
    return scene;
}

void LoginScene::runLoginScene() { CCDirector::sharedDirector()->runWithScene(build(false)); }

// The network session is started again for the fresh sign-in scene.
void LoginScene::backToLogin(bool cameBack) {
    CCDirector::sharedDirector()->replaceScene(build(cameBack));
    Session::getInstance()->snStartNet();
}

void LoginScene::onDisconnected() {
    post(kEventEndRequestTasks);
    if (auto* layer = firstChildOf<velkor::CBaseLayer>()) layer->removeNewGuide();
}

void LoginScene::onSwitchAccount() { post(kEventLoginNewPlayer); }
void LoginScene::onSwitchAccountRegister() { post(kEventLoginNicknameDone); }

void LoginScene::onSwitchAccountDone() {
    post(kEventLoginAwaitServer);
    CSDKHelper::getInstance()->onAccountSwitched();
}

void LoginScene::onGetPlayerPower() { post(kEventLoginReady); }

// Each addition's ten values replace the battle attributes of the battle card with the same gid; a
// gid with no battle card is skipped. The ready event is posted once, whatever was found.
void LoginScene::onCalculateEffectlists(const std::vector<GeneralAddition>& additions) {
    GameInfo* info = GameInfo::getInstance();
    for (const GeneralAddition& a : additions) {
        const int slot = info->findBattleCardByGid(a.gid);
        if (slot < 0) continue;
        gameAttribute& attrs = info->getBattleComposeByIndex(static_cast<unsigned>(slot)).general.battle_attrs;
        attrs = {a.attack, a.defense, a.magicpower, a.magicdefense, a.quickattack,
                 a.healthpower, a.criticalattack, a.dodge, a.hitRate, a.tough};
    }
    post(kEventLoginReady);
}

// The notice goes to the message host of whatever scene is running, which need not be this one.
void LoginScene::onNetError(int) {
    gameScene* running = getCurrentScene();
    auto* host = running ? running->firstChildOf<velkor::CShowMessage>() : nullptr;
    if (!host) return;
    if (CNetLoadingInfo* notice = CNetLoadingInfo::create(kSceneLogin)) host->addChild(notice);
}

void LoginScene::onServerListReady() {
    if (LoginLayer* layer = firstChildOf<LoginLayer>()) layer->refreshLabels();
}

// The web login type is stored and flushed at once, so the next layer and startLogin both see
// state 2. The bind check then runs for the given kind and open id.
void LoginScene::onThirdPartyLogout(const char* openId, int kind) {
    GameInfo::getInstance()->setLoginType(kTypeWeb);
    defaults()->setIntegerForKey("lastLoginState", kStateWeb);
    defaults()->flush();
    if (LoginLayer* layer = firstChildOf<LoginLayer>()) layer->checkBindStatus(kind, openId);
}

// A bound account, with a player who came back, lands on the social panel. Otherwise the panel
// follows the stored state.
void LoginScene::onCheckBindInfo(int bound) {
    if (LoginLayer* layer = firstChildOf<LoginLayer>()) layer->showSignInPanel(bound != 0);
}

// ---------------------------------------------------------------- footer

LoginLayer::CCopyRight* LoginLayer::CCopyRight::create() {
    return velkor::createNode<CCopyRight>();
}

bool LoginLayer::CCopyRight::init() {
    if (!CCNode::init()) return false;
    if (auto* plate = extension::CCScale9Sprite::createWithSpriteFrameName("dl.png")) {
        // The plate is stretched to 720 points wide and keeps its original height.
        plate->setContentSize(CCSize(720, plate->getOriginalSize().height));
        velkor::placeMade(this, plate, kFooterPlate);
    }
    velkor::placeNode(this, kFooterNotice);
    return true;
}

// ---------------------------------------------------------------- layer

LoginLayer* LoginLayer::create() {
    return velkor::createNode<LoginLayer>();
}

LoginLayer::~LoginLayer() = default;

void LoginLayer::releaseSpriteFrames() { s_frames.unloadAll(true); }

// Valid status values are 0 to 4; for example 3 gives "推荐". Any other value gives empty text.
const char* LoginLayer::statusText(int status) {
    static constexpr const char* kStatus[] = {"维护", "普通", "新区", "推荐", "爆满"};
    return status >= 0 && status < 5 ? kStatus[status] : "";
}

// A server named "S1" with status 2 reads "S1（ 新区 ）".
std::string LoginLayer::serverLine(const std::string& name, int status) {
    return name + "（ " + statusText(status) + " ）";
}

bool LoginLayer::init() {
    m_accountPanel = nullptr;
    m_socialPanel = nullptr;
    // Each load(i) loads the i-th sheet added, and the loop stops at the first index that returns
    // false.
    velkor::CSpriteFramesHelper kept;  // the guide and loading frames stay cached
    kept.addFrames("Guide.plist", "Guide.pvr.ccz");
    kept.addFrames("LoadingScene.plist", "LoadingScene.pvr.ccz");
    for (int i = 0; kept.load(i); ++i) {
    }
    // The sign-in sheets are added only once per process, because s_frames outlives the layer.
    // They are loaded again on every init.
    if (s_frames.getCount() == 0) {
        s_frames.addFrames("LoginScene.plist", "LoginScene.pvr.ccz");
        s_frames.addFrames("GeneralSelectEffect.plist", "GeneralSelectEffect.pvr.ccz");
        s_frames.addFrames("LoginScene2.plist", "LoginScene2.pvr.ccz");
    }
    for (int i = 0; s_frames.load(i); ++i) {
    }
    if (!velkor::CShowMessage::init()) return false;

    // The login type follows the last sign-in until the player picks another.
    switch (lastLoginState()) {
        case kStatePlatform: GameInfo::getInstance()->setLoginType(kTypePlatform); break;
        case kStateWeb: GameInfo::getInstance()->setLoginType(kTypeWeb); break;
        case kStateNone:
        case kStateGuest: GameInfo::getInstance()->setLoginType(kTypeGuest); break;
        default: break;
    }
    buildScreen();

    // The server list is reset to the last chosen server when one was remembered, so the account
    // panel can name it before the fetch ends.
    CServerInfo remembered;
    remembered.name = defaults()->getStringForKey("name");
    remembered.status = defaults()->getIntegerForKey("status");
    remembered.port = defaults()->getIntegerForKey("port");
    remembered.ip = defaults()->getStringForKey("ip");
    remembered.gid = defaults()->getIntegerForKey("gid");
    GameInfo::getInstance()->clearServerInfo();
    if (!remembered.name.empty()) GameInfo::getInstance()->addServerInfo(remembered);

    scheduleUpdate();

    // A missing sound setting is stored as on and flushed. "off" pauses the music or mutes the
    // effects. Any other value leaves the sound alone.
    for (const char* key : {"bgm", "se"}) {
        const std::string value = defaults()->getStringForKey(key);
        if (value.empty()) {
            defaults()->setStringForKey(key, kSettingOn);
            defaults()->flush();
        } else if (value == "off") {
            if (gameScene* scene = gameScene::getCurrentScene()) {
                if (std::strcmp(key, "bgm") == 0) scene->pauseBackgroundMusic();
                else scene->setEffectsVolume(0);
            }
        }
    }

    // The flag is cleared here so that build's requestServerList, which runs after init, is not
    // skipped.
    m_serverFetchPending = false;
    GameInfo::getInstance()->init();
    // The busy task lives for the whole process; a sign-in layer made again
    // after a sign-out finds it there.
    static const bool busyTaskInstalled = [] {
        CTaskNetEvent::autoSetup();
        return true;
    }();
    (void)busyTaskInstalled;
    return true;
}

void LoginLayer::buildScreen() {
    m_background = velkor::placeNode(this, kBackground);
    for (int i = 0; i < 2; ++i) {
        // Index 0 fills m_cloud1 and index 1 fills m_cloud2, matching the checks in update.
        CCSprite* cloud = velkor::placeNode<CCSprite>(this, kClouds[i].spec);
        if (cloud) cloud->setOpacity(kCloudOpacity);
        (i == 0 ? m_cloud1 : m_cloud2) = cloud;
        restartCloud(cloud, kClouds[i]);
    }
    CCAnimation* animation = nullptr;
    // Thirty-six frames at 0.1 seconds make a 3.6-second loop. Without an animation, the effect
    // sprite stays still.
    if (CCSprite* effect = velkor::placeMade(this, createAnimationSprite(animation, "shouye_tx_%02d.png", 36, 0.1f),
                                             kEffect)) {
        if (animation) effect->runAction(CCRepeatForever::create(CCAnimate::create(animation)));
    }
    velkor::placeNode(this, kLogo);
    if (auto* plate = extension::CCScale9Sprite::createWithSpriteFrameName("UI_button_new_dl0030.png")) {
        // The bottom plate takes the background's width, or 640 without a background, and is 273
        // points tall.
        const float width = m_background ? m_background->getContentSize().width : 640;
        plate->setContentSize(CCSize(width, 273));
        m_bottomPlate = velkor::placeMade(this, plate, kBottomPlate);
    }
    m_progress = CLoadShow::create(false);
    if (m_progress) {
        m_progress->getTip()->showTip();
        m_progress->setVisible(false);
        addChild(m_progress, 0);
    }
    char version[256] = {};
    getAppVersion(version);
    char markup[512];
    std::snprintf(markup, sizeof markup,
                  "@{@(ftc255,255,255@)@(ftn%s@)版本：V@}@{@(ftc255,255,255@)@(ftn%s@)%s@}", kDefaultFont,
                  kDefaultFont, CGameLabelCustom::escapeMarkup(version).c_str());
    CGameLabelCustom* versionLabel = CGameLabelCustom::create();
    versionLabel->setString(markup);
    velkor::placeMade(this, versionLabel, kVersionLabel,
                      ccp(-GameInfo::getAdaptMarginX(), GameInfo::getAdaptOffsetX(1.0f)));
    m_copyRight = CCopyRight::create();
    if (m_copyRight) {
        m_copyRight->setVisible(false);
        addChild(m_copyRight, 1);
    }
}

void LoginLayer::onEnter() {
    // The layer becomes the delegate of both assets updaters while it is on stage, and the
    // platform sign-in is started on every entry.
    velkor::CMgrLuaAssets::getInstance()->setDelegate(this);
    velkor::CMgrImgAssets::getInstance()->setDelegate(this);
    msgQueue::getInstance()->emptyMsgQueue();
    CGameMenuHelper::registerTouchSwallow(this, false);
    velkor::CShowMessage::onEnter();
    CSDKHelper::getInstance()->login();
}

void LoginLayer::onExit() {
    // Clearing the delegates keeps updater reports from reaching a layer that has left the stage.
    velkor::CMgrLuaAssets::getInstance()->setDelegate(nullptr);
    velkor::CMgrImgAssets::getInstance()->setDelegate(nullptr);
    CGameMenuHelper::removeTouchDelegate(this);
    velkor::CShowMessage::onExit();
}

void LoginLayer::noticeOnRunningScene(const std::string& text) {
    gameScene* scene = gameScene::getCurrentScene();
    if (auto* host = scene ? scene->firstChildOf<velkor::CShowMessage>() : nullptr)
        host->showMessageBox(text.c_str(), false);
}

// Both requests go through the one reader, first the server list and then the client version for
// the last login channel. Each request opens a request on the scene. The pending flag is set only
// after both, and update then polls the reader.
void LoginLayer::requestServerList() {
    velkor::CSoundsHelper::getInstance()->playSceneMusic();
    // A fetch under way already leads to the version decision.
    if (m_serverFetchPending) return;
    m_serverList.setUrl(velkor::webServiceUrl("/api/Server").c_str());
    m_serverList.getPageEx();
    gameScene::beginRequest();
    char path[64];
    std::snprintf(path, sizeof path, "/install/clientversionnow?chanel=%d",
                  CSDKHelper::getInstance()->getLastLoginType());
    m_serverList.setUrl(velkor::webServiceUrl(path).c_str());
    m_serverList.getPageEx();
    gameScene::beginRequest();
    m_serverFetchPending = true;
}

void LoginLayer::update(float dt) {
    // The package updaters report from their worker threads through their
    // message lists; the layer hands those reports on, one per frame each.
    velkor::CMgrLuaAssets::getInstance()->helper().update(dt);
    velkor::CMgrImgAssets::getInstance()->helper().update(dt);
    // The bind-check reader is dropped as soon as it finishes or fails, meaning a result of zero
    // or less.
    if (m_bindCheckPending && m_bindCheck) {
        if (m_bindCheck->updata() <= 0) {
            m_bindCheckPending = false;
            m_bindCheck.reset();
        }
    }
    // A cloud that has reached its end x starts over from its start position.
    if (m_cloud1 && m_cloud1->getPositionX() >= kClouds[0].toX) restartCloud(m_cloud1, kClouds[0]);
    if (m_cloud2 && m_cloud2->getPositionX() >= kClouds[1].toX) restartCloud(m_cloud2, kClouds[1]);
    // A result of -1 raises the network failure and releases the busy lock. A result of 0 hands
    // over to the version decision, which releases the lock itself. Any other result keeps the
    // fetch pending for the next frame.
    if (m_serverFetchPending) {
        const int r = m_serverList.updata();
        if (r == -1) {
            m_serverFetchPending = false;
            if (gameScene* scene = gameScene::getCurrentScene()) scene->onNetError(-1);
            CTaskManage::releaseBusy();
        } else if (r == 0) {
            m_serverFetchPending = false;
            versionDecision();
        }
    }
    // The finish flag is cleared before posting, so each finished thread gives exactly one
    // resolved event.
    if (GameInfo::getThreadFinish()) {
        GameInfo::setThreadFinish(false);
        post(kEventLoginResolved);
    }
}

// ---- client version (update prompt) ----

void LoginLayer::versionDecision() {
    const unsigned serverVersion = GameInfo::getInstance()->getServerVersion();
    // Only an older client gets the prompt. With app 123 and server 124 the prompt appears; with
    // 124 against 124 the sign-in panel shows.
    if (getAppVersion(nullptr) < serverVersion) {
        velkor::placeMade(this, NativeDialog::create("更新提示", "您的版本过低，需要更新至最新版本，是否现在更新？", this),
                          kUpdatePrompt);
        if (gameScene* scene = gameScene::getCurrentScene()) scene->onLoginUpdate(true);
        CTaskManage::releaseBusy();
        return;
    }
    CTaskManage::releaseBusy();
    showSignInPanel(true);
}

void LoginLayer::onDialogConfirm() {
    // These two callbacks serve both the version prompt and the unknown-size prompt, and a
    // negative package size marks the latter. There, confirm downloads anyway and cancel asks for
    // the size again. For the version prompt, confirm opens the update page and cancel exits.
    if (m_luaSize < 0 || m_imgSize < 0) {
        startPackageDownload();
        return;
    }
    openWebPage(GameInfo::getInstance()->getUpdataUrl());
}

void LoginLayer::onDialogCancel() {
    if (m_luaSize < 0 || m_imgSize < 0) {
        showPackageSizePrompt();
        return;
    }
    gameScene::exitProgram();
}

void LoginLayer::openWebPage(const char* url) {
    CFMLayerWebView* view = CFMLayerWebView::create(url);
    if (!view) return;
    // The page is added at z 4 on the running scene, above this layer.
    view->setTitleType(3);
    view->setPosition(ccp(0, 0));
    if (gameScene* scene = gameScene::getCurrentScene()) scene->addChild(view, 4);
}

// ---- panels ----

void LoginLayer::showSignInPanel(bool afterVersionCheck) {
    // The download labels are destroyed rather than hidden, because entering makes new ones.
    for (CCLabelTTF** l : {&m_downloadLabel, &m_percentLabel}) {
        if (*l) (*l)->removeFromParentAndCleanup(true);
        *l = nullptr;
    }
    if (m_socialPanel) m_socialPanel->setVisible(false);
    if (m_progress) {
        m_progress->setVisible(false);
        m_progress->setPercent(0);
    }
    if (m_copyRight) m_copyRight->setVisible(true);
    if (m_background) m_background->setVisible(true);
    if (m_bottomPlate) m_bottomPlate->setVisible(false);
    // A player who came back is sent to the social panel only after the version check. Other
    // calls, such as a failed login, follow the stored state: none gives the social panel, web
    // gives account kind 2, and every other state gives kind 1.
    if (afterVersionCheck && m_cameBack) {
        showSocialPanel();
        return;
    }
    switch (lastLoginState()) {
        case kStateNone: showSocialPanel(); break;
        case kStateWeb: showAccountPanel(2); break;
        default: showAccountPanel(1); break;
    }
}

void LoginLayer::showSocialPanel() {
    if (m_progress) m_progress->setVisible(false);
    if (m_copyRight) m_copyRight->setVisible(true);
    if (m_background) m_background->setVisible(true);
    if (m_bottomPlate) m_bottomPlate->setVisible(false);
    // The social panel is built once and after that only shown again. It is lifted by half the
    // adapted offset.
    if (m_socialPanel) {
        m_socialPanel->setVisible(true);
        return;
    }
    m_socialPanel = velkor::placeNode(this, kSocialPanel, ccp(0, GameInfo::getAdaptOffsetX(1.0f) / 2));
    velkor::placeNodes(m_socialPanel, kSocialNodes);
    CGameMenuHelper menu;
    menu.addItems(kSocialButtons, this, menu_selector(LoginLayer::menuCallback));
    menu.createMenu(m_socialPanel);
}

void LoginLayer::showAccountPanel(int kind) {
    if (m_progress) m_progress->setVisible(false);
    if (m_copyRight) m_copyRight->setVisible(true);
    if (m_background) m_background->setVisible(true);
    if (m_bottomPlate) m_bottomPlate->setVisible(false);
    // The account panel is rebuilt from scratch on every call.
    if (m_accountPanel) m_accountPanel->removeFromParentAndCleanup(true);
    m_accountPanel = velkor::placeNode(this, velkor::emptyNode());
    velkor::placeNode(m_accountPanel, kAccountPlate);

    const int state = lastLoginState();
    m_accountKind = kind;
    std::string name;
    // Kind 2 shows the stored web nickname only in the web state; otherwise it falls back to kind
    // 1 with the guest name. For kind 1, the platform state shows the platform nickname, no state
    // shows the plain guest word, and any other state shows the guest name.
    if (kind == 2 && state == kStateWeb) {
        name = defaults()->getStringForKey("qqNickName");
    } else if (kind == 2) {
        m_accountKind = 1;
        name = guestName();
    } else if (state == kStatePlatform) {
        name = CSDKHelper::getInstance()->getNickName();
    } else if (state == kStateNone) {
        name = "游客";
    } else {
        name = guestName();
    }
    // The name is cut to 63 bytes.
    if (name.size() > 63) name.resize(63);

    CGameMenuHelper menu;
    menu.addItem(kServerButton, this, menu_selector(LoginLayer::menuCallback));
    // The enter button's tag follows the account kind, so the web account enters through
    // kTagEnterWeb.
    menu.addItem(kEnterButtons[m_accountKind == 2 ? 1 : 0], this, menu_selector(LoginLayer::menuCallback));
    menu.createMenu(m_accountPanel);

    m_accountLabel = velkor::placeNode<CCLabelTTF>(m_accountPanel, kAccountLabel, {}, name.c_str());
    if (m_accountKind == 2) {
        velkor::placeNode(m_accountPanel, kWebAccountMark);
        if (m_accountLabel) m_accountLabel->setColor(ccc3(255, 255, 255));
    }
    if (auto* icon = velkor::placeNode<CCSprite>(m_accountPanel, kAccountIcon)) icon->setColor(kAccountIconColour);
    CServerInfo first;
    GameInfo::getInstance()->getServerInfoByIndex(first, 0);
    m_serverLabel = velkor::placeNode<CCLabelTTF>(m_accountPanel, kServerLabel, {},
                                                 serverLine(first.name, first.status).c_str());
    m_changeAccount = nullptr;
    // A platform account gets no "change" link. Otherwise the touch area is 30 points wider and
    // twice as tall as the link's text.
    CCLabelTTF* change =
        state != kStatePlatform ? velkor::placeNode<CCLabelTTF>(m_accountPanel, kChangeAccount) : nullptr;
    if (change) {
        m_changeAccount = CTouchHelper::create();
        const CCSize size = change->getContentSize();
        m_changeAccount->setTouchSize(CCSize(size.width + 30, size.height * 2));
        m_changeAccount->setTag(kTagChangeAccount);
        m_changeAccount->setTarget(this, callfuncN_selector(LoginLayer::menuCallback), CCRect(0, 0, 0, 0));
        change->addChild(m_changeAccount);
    }
    velkor::placeNode(m_accountPanel, kChangeServer);
}

void LoginLayer::setAccountPanelVisible(bool visible) {
    if (m_accountPanel) m_accountPanel->setVisible(visible);
}

void LoginLayer::refreshLabels() {
    GameInfo* info = GameInfo::getInstance();
    CServerInfo chosen;
    info->getServerInfoByIndex(chosen, static_cast<unsigned>(info->getCurrentServerIndex()));
    if (m_serverLabel) m_serverLabel->setString(serverLine(chosen.name, chosen.status).c_str());
    // Only the kind 1 account label is refreshed; the web nickname stays as shown.
    if (m_accountKind != 1 || !m_accountLabel) return;
    switch (lastLoginState()) {
        case kStatePlatform: m_accountLabel->setString(CSDKHelper::getInstance()->getNickName().c_str()); break;
        case kStateGuest:
            // The guest name appears only when the chosen server's gid equals the stored "gid".
            // Any other server shows the plain guest word.
            m_accountLabel->setString(chosen.gid == defaults()->getIntegerForKey("gid") ? guestName().c_str() : "游客");
            break;
        case kStateNone: m_accountLabel->setString("游客"); break;
        default: break;
    }
}

void LoginLayer::menuCallback(CCObject* sender) {
    switch (static_cast<CCNode*>(sender)->getTag()) {
        case kTagServer:
            setAccountPanelVisible(false);
            if (CLoginSelect* dialog = CLoginSelect::create()) {
                dialog->setAnchorPoint(ccp(0, 0));
                dialog->setPosition(ccp(0, 0));
                addChild(dialog);
            }
            break;
        case kTagEnter:
        case kTagEnterWeb:
            if (m_socialPanel) m_socialPanel->setVisible(false);
            if (m_accountPanel) m_accountPanel->setVisible(false);
            // The labels stay hidden until onProgress shows them.
            m_downloadLabel = velkor::placeNode<CCLabelTTF>(this, kDownloadLabel);
            m_percentLabel = velkor::placeNode<CCLabelTTF>(this, kPercentLabel);
            GameInfo::getInstance()->SetshowNewUI(false);
            checkPackageUpdates();
            break;
        case kTagPackageOk:
            // The message goes first: what follows may open the next one.
            closeMessageDlg();
            startPackageDownload();
            break;
        case kTagWebSignIn: {
            // Without a view that can hand the sign-in back there is no web sign-in.
            if (!CFMLayerWebView::canSignIn()) {
                noticeOnRunningScene(kWebSignInUnavailableText);
                break;
            }
            char model[256] = {};
            getDeviceModel(model);
            const char* kind = std::strncmp(model, "iPad", 4) == 0 ? "ipad" : "iphone";
            // The sign-in page is given the encoded device kind as its return address.
            const std::string url = CFMLayerWebView::accountSiteUrl("/account/login?returnUrl=" + velkor::urlEncode(kind));
            if (CFMLayerWebView* view = CFMLayerWebView::create(url.c_str(), CFMLayerWebView::kPurposeSignIn)) {
                view->setTitleType(1);
                view->setPosition(ccp(0, 0));
                if (gameScene* scene = gameScene::getCurrentScene()) scene->addChild(view, 4);
            }
            break;
        }
        case kTagGuest:
            // The social panel is destroyed rather than hidden, and the guest state is stored
            // before showAccountPanel reads it.
            if (m_socialPanel) m_socialPanel->removeFromParentAndCleanup(true);
            m_socialPanel = nullptr;
            defaults()->setIntegerForKey("lastLoginState", kStateGuest);
            defaults()->flush();
            showAccountPanel(1);
            break;
        case kTagChangeAccount:
            if (m_accountPanel) m_accountPanel->removeFromParentAndCleanup(true);
            m_accountPanel = nullptr;
            // Both labels lived in the destroyed panel. Clearing them keeps refreshLabels from
            // touching them.
            m_serverLabel = m_accountLabel = nullptr;
            showSocialPanel();
            break;
        default:  // 7 and 8: no sign-in path behind them
            break;
    }
}

void LoginLayer::checkBindStatus(int snsKind, const char* openId) {
    if (!m_bindCheck) m_bindCheck = std::make_unique<CCheckBindInfo>();
    // One bind-check reader is reused across calls, and a null open id is sent as empty.
    m_bindCheck->setUrl(velkor::webServiceUrl(CCheckBindInfo::path(snsKind, openId ? openId : "")).c_str());
    m_bindCheck->getPageEx();
    m_bindCheckPending = true;
}

void LoginLayer::startLogin() {
    GameInfo* info = GameInfo::getInstance();
    // With no server known, the failure notice is shown with the account name appended, and the
    // sign-in panel comes back.
    if (info->getServerInfoCount() == 0) {
        noticeOnRunningScene(kNetworkFailed + velkor::CLocalInfo::getLoginAccountName());
        showSignInPanel(false);
        return;
    }
    char deviceId[256] = {};
    getDeviceUUID(deviceId);
    std::string openId;
    switch (lastLoginState()) {
        case kStateGuest:
            info->setLoginType(kTypeGuest);
            defaults()->setBoolForKey("Third_Party_logined", false);
            defaults()->flush();
            break;
        case kStateWeb:
            info->setLoginType(kTypeWeb);
            openId = defaults()->getStringForKey("qqLastOpenId");
            break;
        case kStatePlatform: {
            info->setLoginType(kTypePlatform);
            CSDKHelper* helper = CSDKHelper::getInstance();
            // A platform sign-in needs the completed sign-in and its open id.
            if (!helper->isSignedIn()) {
                noticeOnRunningScene(kNotSignedInText);
                showSignInPanel(false);
                helper->login();
                return;
            }
            openId = helper->getOpenId();
            break;
        }
        default: break;
    }
    // An open id longer than kOpenIdLimit refuses the login.
    if (openId.size() > CSDKHelper::kOpenIdLimit) {
        noticeOnRunningScene(kOpenIdTooLongText);
        showSignInPanel(false);
        return;
    }
    int kind = CSDKHelper::getInstance()->getLastLoginKind();
    CTaskEvent account(kEventLoginAccount);
    // The account event carries the device id text, the open id text and the login kind. The
    // server event follows right behind it.
    account.pushData(deviceId).pushData(const_cast<char*>(openId.c_str())).pushData(&kind);
    CTaskManage::sendEvent(account);
    post(kEventLoginServer);
}

// ---- packages ----

void LoginLayer::checkPackageUpdates() {
    velkor::CMgrLuaAssets::getInstance()->setDelegate(this);
    velkor::CMgrImgAssets::getInstance()->setDelegate(this);
    const velkor::CMgrAssets* offered = offerPendingPackage(false);
    // The scripts are replaced under the running state: close it first.
    if (offered == velkor::CMgrLuaAssets::getInstance()) CToLua::getInstance()->closeLuaState();
    if (!offered) startScriptsAndLogin();
}

// The script package comes before the image package; a found update is
// offered with its size. Null when neither is pending.
velkor::CMgrAssets* LoginLayer::offerPendingPackage(bool markPending) {
    for (velkor::CMgrAssets* updater :
         {static_cast<velkor::CMgrAssets*>(velkor::CMgrLuaAssets::getInstance()),
          static_cast<velkor::CMgrAssets*>(velkor::CMgrImgAssets::getInstance())}) {
        if (!updater->checkUpdate()) continue;
        // Only the call from onSuccess marks the offered updater as checking itself.
        if (markPending) updater->setAssertState(velkor::CMgrAssets::kChecking);
        CTaskManage::releaseBusy();
        showPackageSizePrompt();
        return updater;
    }
    return nullptr;
}

void LoginLayer::startScriptsAndLogin() {
    CTaskManage::releaseBusy();
    // Both updaters are reset before the local data is read. If that read fails, a network error
    // with code 0 stops the login.
    velkor::CMgrLuaAssets::getInstance()->setAssertState(velkor::CMgrAssets::kNothing);
    velkor::CMgrImgAssets::getInstance()->setAssertState(velkor::CMgrAssets::kNothing);
    if (!static_cast<velkor::CLocalInfo*>(GameInfo::getInstance())->init()) {
        if (gameScene* scene = gameScene::getCurrentScene()) scene->onNetError(0);
        return;
    }
    // The login task is installed before startLogin sends its events.
    CTaskLogin::autoSetup();
    startLogin();
}

void LoginLayer::showPackageSizePrompt() {
    // Both sizes are zeroed first. If neither updater is checking, nothing is shown and the sizes
    // stay 0, so the dialog callbacks take their version paths.
    m_luaSize = m_imgSize = 0;
    velkor::CMgrLuaAssets* lua = velkor::CMgrLuaAssets::getInstance();
    velkor::CMgrImgAssets* img = velkor::CMgrImgAssets::getInstance();
    double* size = nullptr;
    const char* format = nullptr;
    if (lua->getAssertState() == velkor::CMgrAssets::kChecking) {
        size = &m_luaSize;
        *size = lua->getPackageSize();
        format = "更新包大小：%8.2fm";
    } else if (img->getAssertState() == velkor::CMgrAssets::kChecking) {
        size = &m_imgSize;
        *size = img->getPackageSize();
        format = "资源包大小：%8.2fm";
    }
    if (!size) return;
    // A negative size stays stored, and it sends the unknown-size dialog's buttons to the package
    // paths.
    if (*size < 0) {
        // The size is unknown: the player may go on without it or ask again.
        if (NativeDialog* dialog = NativeDialog::create("更新提示", kSizeUnknownText, this)) addChild(dialog);
        return;
    }
    char text[128];
    // The size is divided by 1024000, so 5120000 bytes shows "更新包大小：    5.00m".
    std::snprintf(text, sizeof text, format, static_cast<float>(*size / 1024000.0));
    showMessageSimple(text, kTagPackageOk, this, menu_selector(LoginLayer::menuCallback));
}

void LoginLayer::startPackageDownload() {
    velkor::CMgrLuaAssets* lua = velkor::CMgrLuaAssets::getInstance();
    velkor::CMgrImgAssets* img = velkor::CMgrImgAssets::getInstance();
    // Any non-zero size starts the download, including an unknown one. The size is zeroed so the
    // same package is not started twice. Once neither package qualifies, onSuccess moves on.
    if (m_luaSize != 0 && lua->getAssertState() == velkor::CMgrAssets::kChecking) {
        m_luaSize = 0;
        lua->startUpdate();
        lua->setAssertState(velkor::CMgrAssets::kDownloading);
    } else if (m_imgSize != 0 && img->getAssertState() == velkor::CMgrAssets::kChecking) {
        m_imgSize = 0;
        img->startUpdate();
        img->setAssertState(velkor::CMgrAssets::kDownloading);
    } else {
        onSuccess();
    }
}

void LoginLayer::onProgress(int percent) {
    char text[16];
    // A report of 42 shows "42%" and fills the bar to 0.42.
    std::snprintf(text, sizeof text, "%d%%", percent);
    if (m_downloadLabel) m_downloadLabel->setVisible(true);
    if (m_percentLabel) {
        m_percentLabel->setVisible(true);
        m_percentLabel->setString(text);
    }
    if (m_progress) {
        m_progress->setVisible(true);
        m_progress->setPercent(percent / 100.0f);
    }
}

void LoginLayer::onSuccess() {
    velkor::CMgrLuaAssets::getInstance()->setDelegate(this);
    velkor::CMgrImgAssets::getInstance()->setDelegate(this);
    // After a package finishes, the next pending one is offered and marked as checking. Once none
    // is left, the scripts start and the login follows.
    if (!offerPendingPackage(true)) startScriptsAndLogin();
}

void LoginLayer::onError(int code) {
    // An update check that finds no new version is not treated as an error.
    if (code == cocos2d::extension::AssetsManager::kNoNewVersion) return;
    if (gameScene* scene = gameScene::getCurrentScene()) scene->onNetError(code);
}
