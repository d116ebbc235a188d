#include "framework/ShengJiInfoBox.h"

#include <cstdio>

#include "CCActionInterval.h"
#include "CCDirector.h"
#include "CCLabelBMFont.h"
#include "CCLabelTTF.h"
#include "CCSprite.h"
#include "data/GameInfo.h"
#include "framework/GameAdapt.h"
#include "framework/LabelMgr.h"
#include "framework/MenuHelper.h"
#include "framework/SpriteManage.h"
#include "framework/UIConstants.h"
#include "data/SceneIds.h"
#include "gamescene.h"
#include "taskmanage/TaskCarbonInfo.h"

using namespace cocos2d;
using velkor::CGameAdapt;
using velkor::CGameMenuHelper;

namespace {

constexpr int kTagOk = 1;

template <class Node>
Node* place(CCNode* parent, Node* node, const CCPoint& anchor, const CCPoint& at, float scale = 1) {
    if (!node) return nullptr;
    node->setAnchorPoint(anchor);
    node->setPosition(at);
    if (scale != 1) node->setScale(scale);
    parent->addChild(node);
    return node;
}

CCLabelBMFont* number(const char* format, int value, int fontId) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return CLAbelMgr::getInstance()->createLabel(text, fontId);
}

CCSprite* frame(const char* name) { return CCSprite::createWithSpriteFrameName(name); }

// Adds one captionless or captioned button with tag 1 to the builder.
void addButton(CGameMenuHelper& builder, const char* normal, const char* pressed, const char* disabled,
               const char* caption, int x, int y, CCObject* target, SEL_MenuHandler selector) {
    CGameMenuHelper::_tMenuItem item;
    item.normal = normal;
    item.selected = pressed;
    item.disabled = disabled;
    item.text = caption;
    if (caption) item.normalFont = item.selectedFont = item.disabledFont = 8;
    item.x = x;
    item.y = y;
    item.tag = kTagOk;
    item.target = target;
    item.selector = selector;
    builder.addItem(item);
}

}  // namespace

// ---- level-up box ----

CShengJiInfoBox* CShengJiInfoBox::create(short level) {
    const auto& record = GameInfo::getInstance()->getUserUpdateInfo();
    auto* box = new CShengJiInfoBox();
    if (!box->init(level, static_cast<short>(record.values[0]), record.values[1], record.values[2], 0, 20)) {
        delete box;
        return nullptr;
    }
    box->autorelease();
    return box;
}

bool CShengJiInfoBox::init(short level, short value, int value1, int value2, int plusA, int plusB) {
    if (!CGameDlgBase::init()) return false;
    if (gameScene* scene = gameScene::getCurrentScene()) {
        scene->playEffect("char_levelup.mp3");
        scene->setBackgroundMusicVolume(0.3f);
    }
    GameInfo::getInstance()->addSpriteFramesFile("char_levelup.mp3");

    const float e = CGameAdapt::getInstance()->getExtraHeight() / 3;
    const float designWidth = CGameAdapt::getInstance()->getDesignSize().width;
    CCLayer* layer = CCLayer::create();
    layer->setAnchorPoint(CCPoint(0.5f, 0.5f));
    addChild(layer);

    const CCPoint centre(0.5f, 0.5f), corner(0, 0), left(0, 0.5f);
    if (CCSprite* glow = place(layer, frame("UI_button_zzjg013.png"), centre, CCPoint(320, 666 + e), 0.7f))
        glow->runAction(CCRepeatForever::create(CCRotateBy::create(0.5f, 360)));
    place(layer, frame("UI_button_new_jssj0000.png"), centre, CCPoint(designWidth / 2, 500 + e));
    place(layer, number("%d", value, 5200), corner, CCPoint(415, 582 + e));
    place(layer, number("LV%d", level - 1, 5101), centre, CCPoint(320, 543 + e));
    place(layer, number("LV%d", level, 5102), centre, CCPoint(440, 543 + e));
    place(layer, frame("UI_button_new_wjqh0016.png"), centre, CCPoint(380, 543 + e));
    place(layer, number("+%d", plusA, 5300), left, CCPoint(280, 440 + e));
    place(layer, number("+%d", plusB, 5300), left, CCPoint(280, 490 + e));
    place(layer, frame("UI_button_shangcheng001.png"), corner, CCPoint(290, 372 + e), 1.1f);
    place(layer, frame("UI_button_shangcheng002.png"), corner, CCPoint(395, 372 + e));
    place(layer, number("%d", value1, 5300), left, CCPoint(335, 387 + e));
    place(layer, number("%d", value2, 5300), left, CCPoint(440, 387 + e));

    CGameMenuHelper builder;
    CGameMenuHelper::_tMenuItem ok;
    ok.normal = "UI_button_new_wjqh0018.png";
    ok.selected = "UI_button_new_wjqh0018_1.png";
    ok.text = "确定";
    ok.normalFont = ok.selectedFont = 8;
    ok.textOffset = CCPoint(0, -1);
    ok.x = 320;
    ok.y = static_cast<int>(270 + e);
    ok.tag = kTagOk;
    ok.target = this;
    ok.selector = menu_selector(CShengJiInfoBox::onButton);
    builder.addItem(ok);
    addButton(builder, "UI_button_new_jssj0001.png", "UI_button_new_jssj0001_1.png", nullptr, nullptr, 610,
              static_cast<int>(724 + e), this, menu_selector(CShengJiInfoBox::onButton));
    builder.createMenu(layer);
    return true;
}

void CShengJiInfoBox::onButton(CCObject* sender) {
    if (static_cast<CCNode*>(sender)->getTag() != kTagOk) return;
    gameScene* scene = gameScene::getCurrentScene();
    if (scene) scene->setBackgroundMusicVolume(1.0f);
    GameInfo* info = GameInfo::getInstance();
    info->setLevelUpDelay(false);
    if (info->getNewGuideFlag() == 1) {
        info->SetshowNewUI(false);
        if (info->getPlayerInfo().level > 3 && scene) {
            scene->goToShouYeScene(true);
            return;
        }
    }
    removeFromParentAndCleanup(true);
}

void CShengJiInfoBox::onExit() {
    GameInfo::getInstance()->removeSpriteFramesFiles();
    CGameDlgBase::onExit();
}

// ---- network-wait box ----

CNetLoadingInfo* CNetLoadingInfo::create(int sceneId) {
    auto* box = new CNetLoadingInfo();
    if (!box->init(sceneId)) {
        delete box;
        return nullptr;
    }
    box->autorelease();
    return box;
}

bool CNetLoadingInfo::init(int sceneId) {
    if (!CGameDlgBase::init()) return false;
    m_iSceneId = sceneId;
    const float designWidth = CGameAdapt::getInstance()->getDesignSize().width;
    place(this, CSpriteManage::createSprite("UI_button_new_bbkc0000.png"), CCPoint(0.5f, 0.5f),
          CCPoint(designWidth / 2, 500));
    place(this, CLAbelMgr::getInstance()->createLabel("提示", 2900), CCPoint(0.5f, 0), CCPoint(320, 565));
    place(this, CCLabelTTF::create("主公网络不给力啊！\n正在为您加载，请耐心等待!", kDefaultFont, 22),
          CCPoint(0.5f, 0.5f), CCPoint(320, 510));
    CGameMenuHelper builder;
    addButton(builder, "UI_button_new_wjbb0004.png", "UI_button_new_wjbb0004_1.png", "UI_button_new_wjbb0004_2.png",
              "确定", 320, 415, this, menu_selector(CNetLoadingInfo::onButton));
    builder.createMenu(this);
    return true;
}

void CNetLoadingInfo::onButton(CCObject*) {
    if (m_iSceneId == kSceneBattle) {
        CTaskCarbonInfo::autoSetup();
        CTaskManage::sendEvent(kEventChapterOpen);
    } else if (m_iSceneId == kSceneLogin) {
        gameScene::exitProgram();
    }
    removeFromParentAndCleanup(true);
}
