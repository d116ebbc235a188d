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

constexpr float kDesignHalfWidth = 320;
constexpr const char* kNetworkFailed = "您的网络异常！";
constexpr const char* kDownloadText = "正在下载更新内容，请稍后...";
constexpr const char* kNotSignedInText = "平台账号尚未登录，请先登录";
constexpr const char* kOpenIdTooLongText = "账号标识过长，无法登录";
constexpr const char* kWebSignInUnavailableText = "网页登录暂不可用";
constexpr const char* kSizeUnknownText = "无法获取更新包的大小。\n确认：继续下载  取消：重新获取";

const ccColor3B kGrey = {133, 144, 143};
const ccColor3B kGreen = {64, 158, 84};

CCUserDefault* defaults() { return CCUserDefault::sharedUserDefault(); }
int lastLoginState() { return defaults()->getIntegerForKey("lastLoginState", kStateNone); }

void post(TASK_EVENT id) { CTaskManage::sendEvent(id); }

LoginLayer* loginLayerOf(gameScene* scene) { return scene ? scene->firstChildOf<LoginLayer>() : nullptr; }

// ---- layout ----

enum class Art { File, Frame };

struct Placed {
    Art art;
    const char* image;
    CCPoint anchor;
    CCPoint pos;
    int z;
};

CCNode* makeSprite(Art art, const char* image) {
    return art == Art::File ? static_cast<CCNode*>(CSpriteManage::createSprite(image))
                            : static_cast<CCNode*>(CCSprite::createWithSpriteFrameName(image));
}

CCNode* place(CCNode* parent, CCNode* node, const CCPoint& anchor, const CCPoint& pos, int z = 0) {
    if (!node) return nullptr;
    node->setAnchorPoint(anchor);
    node->setPosition(pos);
    parent->addChild(node, z);
    return node;
}

CCNode* place(CCNode* parent, const Placed& p) { return place(parent, makeSprite(p.art, p.image), p.anchor, p.pos, p.z); }

CCLabelTTF* label(CCNode* parent, const char* text, float size, const CCPoint& anchor, const CCPoint& pos,
                  const ccColor3B& colour, int z = 0) {
    CCLabelTTF* l = CCLabelTTF::create(text, kDefaultFont, size);
    l->setColor(colour);
    place(parent, l, anchor, pos, z);
    return l;
}

// The title screen.
const Placed kBackground = {Art::File, "dengluye.png", {0.5f, 0}, {320, 0}, -1};
const Placed kLogo = {Art::File, "logo.png", {0.5f, 0.5f}, {320, 830}, -1};

struct Cloud {
    const char* frame;
    float fromX, toX;
};
constexpr Cloud kClouds[] = {{"yun_01.png", -200, 950}, {"yun_02.png", -500, 650}};
constexpr float kCloudY = 780, kCloudSeconds = 50;

// The social panel: web sign-in and the two social kinds without a path.
struct SocialButton {
    int tag;
    const char* normal;
    const char* pressed;
    CCPoint pos;
    float scale;
    const char* caption;
    CCPoint captionPos;
};
const SocialButton kSocialButtons[] = {
    {LoginLayer::kTagWebSignIn, "UI_button_new_sz0021.png", "UI_button_new_sz0021.png", {90, 60}, 0.8f, "QQ", {90, 24}},
    {LoginLayer::kTagWeChat, "UI_button_new_sz0022.png", "UI_button_new_sz0022.png", {255, 60}, 0.8f, "微信", {250, 24}},
    {LoginLayer::kTagWeibo, "UI_button_new_sz0023.png", "UI_button_new_sz0023.png", {420, 60}, 0.8f, "新浪微博",
     {420, 24}},
    {LoginLayer::kTagGuest, "UI_button_new_dl0027.png", "UI_button_new_dl0027_1.png", {256, -30}, 1.0f, nullptr, {}},
};

void addButton(CGameMenuHelper& menu, int tag, const char* normal, const char* pressed, const CCPoint& pos, float scale,
               CCObject* target) {
    CGameMenuHelper::_tMenuItem item;
    item.normal = normal;
    item.selected = pressed;
    item.x = static_cast<int>(pos.x);
    item.y = static_cast<int>(pos.y);
    item.scale = scale;
    item.tag = tag;
    item.target = target;
    item.selector = menu_selector(LoginLayer::menuCallback);
    menu.addItem(item);
}

std::string guestName() {
    const std::string idx = defaults()->getStringForKey("userPlayerUserIdx");
    return "游客" + idx;
}

}  // namespace

// ---------------------------------------------------------------- scene

LoginScene* LoginScene::build(bool cameBack) {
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

void LoginScene::onNetError(int) {
    gameScene* running = getCurrentScene();
    auto* host = running ? running->firstChildOf<velkor::CShowMessage>() : nullptr;
    if (!host) return;
    if (CNetLoadingInfo* notice = CNetLoadingInfo::create(kSceneLogin)) host->addChild(notice);
}

void LoginScene::onServerListReady() {
    if (LoginLayer* layer = firstChildOf<LoginLayer>()) layer->refreshLabels();
}

void LoginScene::onThirdPartyLogout(const char* openId, int kind) {
    GameInfo::getInstance()->setLoginType(kTypeWeb);
    defaults()->setIntegerForKey("lastLoginState", kStateWeb);
    defaults()->flush();
    if (LoginLayer* layer = firstChildOf<LoginLayer>()) layer->checkBindStatus(kind, openId);
}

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
        plate->setContentSize(CCSize(720, plate->getOriginalSize().height));
        place(this, plate, ccp(0.5f, 0), ccp(320, 0));
    }
    label(this, "抵制不良游戏，拒绝盗版游戏。注意自我保护，谨防受骗上当。适度游戏益脑，沉迷游戏伤身。", 22,
          ccp(0.5f, 0), ccp(320, 0), ccc3(171, 149, 0));
    return true;
}

// ---------------------------------------------------------------- layer

LoginLayer* LoginLayer::create() {
    return velkor::createNode<LoginLayer>();
}

LoginLayer::~LoginLayer() = default;

void LoginLayer::releaseSpriteFrames() { s_frames.unloadAll(true); }

const char* LoginLayer::statusText(int status) {
    static constexpr const char* kStatus[] = {"维护", "普通", "新区", "推荐", "爆满"};
    return status >= 0 && status < 5 ? kStatus[status] : "";
}

std::string LoginLayer::serverLine(const std::string& name, int status) {
    return name + "（ " + statusText(status) + " ）";
}

bool LoginLayer::init() {
    accountPanel_ = nullptr;
    socialPanel_ = nullptr;
    velkor::CSpriteFramesHelper kept;  // the guide and loading frames stay cached
    kept.addFrames("Guide.plist", "Guide.pvr.ccz");
    kept.addFrames("LoadingScene.plist", "LoadingScene.pvr.ccz");
    for (int i = 0; kept.load(i); ++i) {
    }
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

    CServerInfo remembered;
    remembered.name = defaults()->getStringForKey("name");
    remembered.status = defaults()->getIntegerForKey("status");
    remembered.port = defaults()->getIntegerForKey("port");
    remembered.ip = defaults()->getStringForKey("ip");
    remembered.gid = defaults()->getIntegerForKey("gid");
    GameInfo::getInstance()->clearServerInfo();
    if (!remembered.name.empty()) GameInfo::getInstance()->addServerInfo(remembered);

    scheduleUpdate();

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

    serverFetchPending_ = false;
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
    background_ = place(this, kBackground);
    for (int i = 0; i < 2; ++i) {
        CCNode* cloud = place(this, {Art::Frame, kClouds[i].frame, {0, 0}, {kClouds[i].fromX, kCloudY}, -1});
        if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(cloud)) rgba->setOpacity(200);
        (i == 0 ? cloud1_ : cloud2_) = cloud;
        restartCloud(cloud, kClouds[i].fromX, kClouds[i].toX);
    }
    CCAnimation* animation = nullptr;
    if (CCSprite* effect = createAnimationSprite(animation, "shouye_tx_%02d.png", 36, 0.1f)) {
        effect->setScale(1.8f);
        place(this, effect, ccp(0, 0), ccp(390, 370), 1);
        if (animation) effect->runAction(CCRepeatForever::create(CCAnimate::create(animation)));
    }
    place(this, kLogo);
    if (auto* plate = extension::CCScale9Sprite::createWithSpriteFrameName("UI_button_new_dl0030.png")) {
        const float width = background_ ? background_->getContentSize().width : 640;
        plate->setContentSize(CCSize(width, 273));
        bottomPlate_ = place(this, plate, ccp(0.5f, 0), ccp(320, 0), -1);
    }
    progress_ = CLoadShow::create(false);
    if (progress_) {
        progress_->getTip()->showTip();
        progress_->setVisible(false);
        addChild(progress_, 0);
    }
    char version[256] = {};
    getAppVersion(version);
    char markup[512];
    std::snprintf(markup, sizeof markup,
                  "@{@(ftc255,255,255@)@(ftn%s@)版本：V@}@{@(ftc255,255,255@)@(ftn%s@)%s@}", kDefaultFont,
                  kDefaultFont, CGameLabelCustom::escapeMarkup(version).c_str());
    CGameLabelCustom* versionLabel = CGameLabelCustom::create();
    versionLabel->setString(markup);
    place(this, versionLabel, ccp(0, 1),
          ccp(5 - GameInfo::getAdaptMarginX(), 955 + GameInfo::getAdaptOffsetX(1.0f)));
    copyRight_ = CCopyRight::create();
    if (copyRight_) {
        copyRight_->setVisible(false);
        addChild(copyRight_, 1);
    }
}

void LoginLayer::restartCloud(CCNode* cloud, float fromX, float toX) {
    if (!cloud) return;
    cloud->stopAllActions();
    cloud->setPosition(ccp(fromX, kCloudY));
    cloud->runAction(CCMoveTo::create(kCloudSeconds, ccp(toX, kCloudY)));
}

void LoginLayer::onEnter() {
    velkor::CMgrLuaAssets::getInstance()->setDelegate(this);
    velkor::CMgrImgAssets::getInstance()->setDelegate(this);
    msgQueue::getInstance()->emptyMsgQueue();
    CGameMenuHelper::registerTouchSwallow(this, false);
    velkor::CShowMessage::onEnter();
    CSDKHelper::getInstance()->login();
}

void LoginLayer::onExit() {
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

void LoginLayer::requestServerList() {
    velkor::CSoundsHelper::getInstance()->playSceneMusic();
    // A fetch under way already leads to the version decision.
    if (serverFetchPending_) return;
    serverList_.setUrl(velkor::webServiceUrl("/api/Server").c_str());
    serverList_.getPageEx();
    gameScene::beginRequest();
    char path[64];
    std::snprintf(path, sizeof path, "/install/clientversionnow?chanel=%d",
                  CSDKHelper::getInstance()->getLastLoginType());
    serverList_.setUrl(velkor::webServiceUrl(path).c_str());
    serverList_.getPageEx();
    gameScene::beginRequest();
    serverFetchPending_ = true;
}

void LoginLayer::update(float) {
    if (bindCheckPending_ && bindCheck_) {
        if (bindCheck_->updata() <= 0) {
            bindCheckPending_ = false;
            bindCheck_.reset();
        }
    }
    if (cloud1_ && cloud1_->getPositionX() >= kClouds[0].toX) restartCloud(cloud1_, kClouds[0].fromX, kClouds[0].toX);
    if (cloud2_ && cloud2_->getPositionX() >= kClouds[1].toX) restartCloud(cloud2_, kClouds[1].fromX, kClouds[1].toX);
    if (serverFetchPending_) {
        const int r = serverList_.updata();
        if (r == -1) {
            serverFetchPending_ = false;
            if (gameScene* scene = gameScene::getCurrentScene()) scene->onNetError(-1);
            post(kEventReplySeen);
        } else if (r == 0) {
            serverFetchPending_ = false;
            versionDecision();
        }
    }
    if (GameInfo::getThreadFinish()) {
        GameInfo::setThreadFinish(false);
        post(kEventLoginResolved);
    }
}

// ---- client version (update prompt) ----

void LoginLayer::versionDecision() {
    const unsigned serverVersion = GameInfo::getInstance()->getServerVersion();
    if (getAppVersion(nullptr) < serverVersion) {
        if (NativeDialog* dialog =
                NativeDialog::create("更新提示", "您的版本过低，需要更新至最新版本，是否现在更新？", this)) {
            dialog->setAnchorPoint(ccp(0.5f, 0.5f));
            dialog->setPosition(ccp(320, 500));
            addChild(dialog);
        }
        if (gameScene* scene = gameScene::getCurrentScene()) scene->onLoginUpdate(true);
        post(kEventReplySeen);
        return;
    }
    post(kEventReplySeen);
    showSignInPanel(true);
}

void LoginLayer::onDialogConfirm() {
    if (luaSize_ < 0 || imgSize_ < 0) {
        startPackageDownload();
        return;
    }
    openWebPage(GameInfo::getInstance()->getUpdataUrl());
}

void LoginLayer::onDialogCancel() {
    if (luaSize_ < 0 || imgSize_ < 0) {
        showPackageSizePrompt();
        return;
    }
    gameScene::exitProgram();
}

void LoginLayer::openWebPage(const char* url) {
    CFMLayerWebView* view = CFMLayerWebView::create(url);
    if (!view) return;
    view->setTitleType(3);
    view->setPosition(ccp(0, 0));
    if (gameScene* scene = gameScene::getCurrentScene()) scene->addChild(view, 4);
}

// ---- panels ----

void LoginLayer::showSignInPanel(bool afterVersionCheck) {
    for (CCLabelTTF** l : {&downloadLabel_, &percentLabel_}) {
        if (*l) (*l)->removeFromParentAndCleanup(true);
        *l = nullptr;
    }
    if (socialPanel_) socialPanel_->setVisible(false);
    if (progress_) {
        progress_->setVisible(false);
        progress_->setPercent(0);
    }
    if (copyRight_) copyRight_->setVisible(true);
    if (background_) background_->setVisible(true);
    if (bottomPlate_) bottomPlate_->setVisible(false);
    if (afterVersionCheck && cameBack_) {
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
    if (progress_) progress_->setVisible(false);
    if (copyRight_) copyRight_->setVisible(true);
    if (background_) background_->setVisible(true);
    if (bottomPlate_) bottomPlate_->setVisible(false);
    if (socialPanel_) {
        socialPanel_->setVisible(true);
        return;
    }
    socialPanel_ = place(this, CCNode::create(), ccp(0, 0), ccp(66, 130 + GameInfo::getAdaptOffsetX(1.0f) / 2));
    place(socialPanel_, {Art::Frame, "UI_button_new_dl0028.png", {0, 0}, {0, 0}, 0});
    CGameMenuHelper menu;
    for (const SocialButton& b : kSocialButtons) {
        addButton(menu, b.tag, b.normal, b.pressed, b.pos, b.scale, this);
        if (b.caption) label(socialPanel_, b.caption, 16, ccp(0.5f, 0.5f), b.captionPos, ccc3(255, 255, 255));
    }
    menu.createMenu(socialPanel_);
}

void LoginLayer::showAccountPanel(int kind) {
    if (progress_) progress_->setVisible(false);
    if (copyRight_) copyRight_->setVisible(true);
    if (background_) background_->setVisible(true);
    if (bottomPlate_) bottomPlate_->setVisible(false);
    if (accountPanel_) accountPanel_->removeFromParentAndCleanup(true);
    accountPanel_ = place(this, CCNode::create(), ccp(0, 0), ccp(0, 0));
    place(accountPanel_, {Art::Frame, "UI_button_new_dl0001.png", {0.5f, 0.5f}, {kDesignHalfWidth, 257}, 0});

    const int state = lastLoginState();
    accountKind_ = kind;
    std::string name;
    if (kind == 2 && state == kStateWeb) {
        name = defaults()->getStringForKey("qqNickName");
    } else if (kind == 2) {
        accountKind_ = 1;
        name = guestName();
    } else if (state == kStatePlatform) {
        name = CSDKHelper::getInstance()->getNickName();
    } else if (state == kStateNone) {
        name = "游客";
    } else {
        name = guestName();
    }
    if (name.size() > 63) name.resize(63);

    CGameMenuHelper menu;
    addButton(menu, kTagServer, "UI_button_new_dl0001.png", "UI_button_new_dl0001.png", ccp(kDesignHalfWidth, 182),
              1, this);
    addButton(menu, accountKind_ == 2 ? kTagEnterWeb : kTagEnter, "UI_button_new_dl0000.png",
              "UI_button_new_dl0000.png", ccp(kDesignHalfWidth, 97), 1, this);
    menu.createMenu(accountPanel_);

    accountLabel_ = label(accountPanel_, name.c_str(), 22, ccp(0, 0), ccp(kDesignHalfWidth - 70, 245), kGrey);
    if (accountKind_ == 2) {
        if (CCNode* mark = place(accountPanel_, {Art::Frame, "UI_button_new_sz0021.png", {0, 0},
                                                 {kDesignHalfWidth - 120, 237}, 0}))
            mark->setScale(0.5f);
        accountLabel_->setColor(ccc3(255, 255, 255));
    }
    if (auto* sprite = static_cast<CCSprite*>(place(
            accountPanel_, {Art::Frame, "UI_button_new_dl0005.png", {0, 0}, {kDesignHalfWidth - 190, 244}, 0})))
        sprite->setColor(ccc3(179, 171, 133));
    CServerInfo first;
    GameInfo::getInstance()->getServerInfoByIndex(first, 0);
    serverLabel_ = label(accountPanel_, serverLine(first.name, first.status).c_str(), 24, ccp(0, 0),
                         ccp(kDesignHalfWidth - 190, 172), kGrey, 1);
    changeAccount_ = nullptr;
    if (state != kStatePlatform) {
        CCLabelTTF* change =
            label(accountPanel_, "点击更换", 22, ccp(0.5f, 0.5f), ccp(kDesignHalfWidth + 140, 257), kGreen, 1);
        changeAccount_ = CTouchHelper::create();
        const CCSize size = change->getContentSize();
        changeAccount_->setTouchSize(CCSize(size.width + 30, size.height * 2));
        changeAccount_->setTag(kTagChangeAccount);
        changeAccount_->setTarget(this, callfuncN_selector(LoginLayer::menuCallback), CCRect(0, 0, 0, 0));
        change->addChild(changeAccount_);
    }
    label(accountPanel_, "点击换区", 22, ccp(0.5f, 0.5f), ccp(kDesignHalfWidth + 140, 184), kGreen, 1);
}

void LoginLayer::setAccountPanelVisible(bool visible) {
    if (accountPanel_) accountPanel_->setVisible(visible);
}

void LoginLayer::refreshLabels() {
    GameInfo* info = GameInfo::getInstance();
    CServerInfo chosen;
    info->getServerInfoByIndex(chosen, static_cast<unsigned>(info->getCurrentServerIndex()));
    if (serverLabel_) serverLabel_->setString(serverLine(chosen.name, chosen.status).c_str());
    if (accountKind_ != 1 || !accountLabel_) return;
    switch (lastLoginState()) {
        case kStatePlatform: accountLabel_->setString(CSDKHelper::getInstance()->getNickName().c_str()); break;
        case kStateGuest:
            accountLabel_->setString(chosen.gid == defaults()->getIntegerForKey("gid") ? guestName().c_str() : "游客");
            break;
        case kStateNone: accountLabel_->setString("游客"); break;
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
            if (socialPanel_) socialPanel_->setVisible(false);
            if (accountPanel_) accountPanel_->setVisible(false);
            downloadLabel_ = label(this, kDownloadText, 22, ccp(0, 0), ccp(146, 90), ccc3(177, 157, 122));
            percentLabel_ = label(this, "0%", 22, ccp(0, 0), ccp(428, 90), ccc3(177, 157, 122));
            downloadLabel_->setVisible(false);
            percentLabel_->setVisible(false);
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
            const std::string url = CFMLayerWebView::accountSiteUrl("/account/login?returnUrl=" + velkor::urlEncode(kind));
            if (CFMLayerWebView* view = CFMLayerWebView::create(url.c_str(), CFMLayerWebView::kPurposeSignIn)) {
                view->setTitleType(1);
                view->setPosition(ccp(0, 0));
                if (gameScene* scene = gameScene::getCurrentScene()) scene->addChild(view, 4);
            }
            break;
        }
        case kTagGuest:
            if (socialPanel_) socialPanel_->removeFromParentAndCleanup(true);
            socialPanel_ = nullptr;
            defaults()->setIntegerForKey("lastLoginState", kStateGuest);
            defaults()->flush();
            showAccountPanel(1);
            break;
        case kTagChangeAccount:
            if (accountPanel_) accountPanel_->removeFromParentAndCleanup(true);
            accountPanel_ = nullptr;
            serverLabel_ = accountLabel_ = nullptr;
            showSocialPanel();
            break;
        default:  // 7 and 8: no sign-in path behind them
            break;
    }
}

void LoginLayer::checkBindStatus(int snsKind, const char* openId) {
    if (!bindCheck_) bindCheck_ = std::make_unique<CCheckBindInfo>();
    bindCheck_->setUrl(velkor::webServiceUrl(CCheckBindInfo::path(snsKind, openId ? openId : "")).c_str());
    bindCheck_->getPageEx();
    bindCheckPending_ = true;
}

void LoginLayer::startLogin() {
    GameInfo* info = GameInfo::getInstance();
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
    if (openId.size() > CSDKHelper::kOpenIdLimit) {
        noticeOnRunningScene(kOpenIdTooLongText);
        showSignInPanel(false);
        return;
    }
    int kind = CSDKHelper::getInstance()->getLastLoginKind();
    CTaskEvent account(kEventLoginAccount);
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
        if (markPending) updater->setAssertState(velkor::CMgrAssets::kChecking);
        post(kEventReplySeen);
        showPackageSizePrompt();
        return updater;
    }
    return nullptr;
}

void LoginLayer::startScriptsAndLogin() {
    post(kEventReplySeen);
    velkor::CMgrLuaAssets::getInstance()->setAssertState(velkor::CMgrAssets::kNothing);
    velkor::CMgrImgAssets::getInstance()->setAssertState(velkor::CMgrAssets::kNothing);
    if (!static_cast<velkor::CLocalInfo*>(GameInfo::getInstance())->init()) {
        if (gameScene* scene = gameScene::getCurrentScene()) scene->onNetError(0);
        return;
    }
    CTaskLogin::autoSetup();
    startLogin();
}

void LoginLayer::showPackageSizePrompt() {
    luaSize_ = imgSize_ = 0;
    velkor::CMgrLuaAssets* lua = velkor::CMgrLuaAssets::getInstance();
    velkor::CMgrImgAssets* img = velkor::CMgrImgAssets::getInstance();
    double* size = nullptr;
    const char* format = nullptr;
    if (lua->getAssertState() == velkor::CMgrAssets::kChecking) {
        size = &luaSize_;
        *size = lua->getPackageSize();
        format = "更新包大小：%8.2fm";
    } else if (img->getAssertState() == velkor::CMgrAssets::kChecking) {
        size = &imgSize_;
        *size = img->getPackageSize();
        format = "资源包大小：%8.2fm";
    }
    if (!size) return;
    if (*size < 0) {
        // The size is unknown: the player may go on without it or ask again.
        if (NativeDialog* dialog = NativeDialog::create("更新提示", kSizeUnknownText, this)) addChild(dialog);
        return;
    }
    char text[128];
    std::snprintf(text, sizeof text, format, static_cast<float>(*size / 1024000.0));
    showMessageSimple(text, kTagPackageOk, this, menu_selector(LoginLayer::menuCallback));
}

void LoginLayer::startPackageDownload() {
    velkor::CMgrLuaAssets* lua = velkor::CMgrLuaAssets::getInstance();
    velkor::CMgrImgAssets* img = velkor::CMgrImgAssets::getInstance();
    if (luaSize_ != 0 && lua->getAssertState() == velkor::CMgrAssets::kChecking) {
        luaSize_ = 0;
        lua->startUpdate();
        lua->setAssertState(velkor::CMgrAssets::kDownloading);
    } else if (imgSize_ != 0 && img->getAssertState() == velkor::CMgrAssets::kChecking) {
        imgSize_ = 0;
        img->startUpdate();
        img->setAssertState(velkor::CMgrAssets::kDownloading);
    } else {
        onSuccess();
    }
}

void LoginLayer::onProgress(int percent) {
    char text[16];
    std::snprintf(text, sizeof text, "%d%%", percent);
    if (downloadLabel_) downloadLabel_->setVisible(true);
    if (percentLabel_) {
        percentLabel_->setVisible(true);
        percentLabel_->setString(text);
    }
    if (progress_) {
        progress_->setVisible(true);
        progress_->setPercent(percent / 100.0f);
    }
}

void LoginLayer::onSuccess() {
    velkor::CMgrLuaAssets::getInstance()->setDelegate(this);
    velkor::CMgrImgAssets::getInstance()->setDelegate(this);
    if (!offerPendingPackage(true)) startScriptsAndLogin();
}

void LoginLayer::onError(int code) {
    if (code == cocos2d::extension::AssetsManager::kNoNewVersion) return;
    if (gameScene* scene = gameScene::getCurrentScene()) scene->onNetError(code);
}
