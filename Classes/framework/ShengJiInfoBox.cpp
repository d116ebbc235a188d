/*
 * Builds two modal boxes on the shared dialog base: a level-up box and a network-wait box. Each
 * box lays out its nodes from a constant row table through placeNodes and then builds its buttons
 * from a second table through the menu helper. The level-up box reads its numbers from the game's
 * level-up record in create, fills the tagged labels with them, lowers the music while it is open,
 * and restores the volume and guide state on OK. The network-wait box keeps the scene id it was
 * created with, and that id decides what OK does.
 */
#include "framework/ShengJiInfoBox.h"

#include <string>

#include "CCActionInterval.h"
#include "data/GameInfo.h"
#include "data/SceneIds.h"
#include "framework/CreateNode.h"
#include "framework/GameAdapt.h"
#include "framework/MenuHelper.h"
#include "framework/NodeRow.h"
#include "gamescene.h"
#include "taskmanage/TaskCarbonInfo.h"

using namespace cocos2d;
using velkor::CGameAdapt;
using velkor::CGameMenuHelper;
using velkor::NodeRow;
using velkor::fontLabel;
using velkor::formatText;
using velkor::frameNode;

namespace {

// kTagOk is the tag of every button in both button tables. The other tags tell the placeNodes
// callback in init which value to write into a label, and which node is the glow.
enum Tag {
    kTagOk = 1,
    kTagGlow,
    kTagStamina,
    kTagOldLevel,
    kTagNewLevel,
    kTagPlusA,
    kTagPlusB,
    kTagValue1,
    kTagValue2,
};

// Laid out on the design's 640-point width; the whole box moves up by a
// third of a tall screen's extra height.
constexpr NodeRow kLevelUpNodes[] = {
    frameNode("UI_button_zzjg013.png").at(320, 666).scaled(0.7f).tagged(kTagGlow),
    frameNode("UI_button_new_jssj0000.png").at(320, 500),
    fontLabel(5200, "%d").anchored(0, 0).at(415, 582).tagged(kTagStamina),
    fontLabel(5101, "LV%d").at(320, 543).tagged(kTagOldLevel),
    fontLabel(5102, "LV%d").at(440, 543).tagged(kTagNewLevel),
    frameNode("UI_button_new_wjqh0016.png").at(380, 543),
    fontLabel(5300, "+%d").anchored(0, 0.5f).at(280, 440).tagged(kTagPlusA),
    fontLabel(5300, "+%d").anchored(0, 0.5f).at(280, 490).tagged(kTagPlusB),
    frameNode("UI_button_shangcheng001.png").anchored(0, 0).at(290, 372).scaled(1.1f),
    frameNode("UI_button_shangcheng002.png").anchored(0, 0).at(395, 372),
    fontLabel(5300, "%d").anchored(0, 0.5f).at(335, 387).tagged(kTagValue1),
    fontLabel(5300, "%d").anchored(0, 0.5f).at(440, 387).tagged(kTagValue2),
};

// Both buttons close the box.
constexpr CGameMenuHelper::_tMenuItem kLevelUpButtons[] = {
    {.normal = "UI_button_new_wjqh0018.png",
     .selected = "UI_button_new_wjqh0018_1.png",
     .text = "确定",
     .textOffset = {0, -1},
     .x = 320,
     .y = 270,
     .normalFont = 8,
     .selectedFont = 8,
     .tag = kTagOk},
    {.normal = "UI_button_new_jssj0001.png",
     .selected = "UI_button_new_jssj0001_1.png",
     .x = 610,
     .y = 724,
     .tag = kTagOk},
};

// These rows are placed with no offset, so they keep their design positions on every screen
// height.
constexpr NodeRow kNetWaitNodes[] = {
    velkor::imageNode("UI_button_new_bbkc0000.png").at(320, 500),
    fontLabel(2900, "提示").anchored(0.5f, 0).at(320, 565),
    velkor::textLabel(22, "主公网络不给力啊！\n正在为您加载，请耐心等待!").at(320, 510),
};

// A single button. Its handler looks only at the stored scene id and never at the sender's tag.
constexpr CGameMenuHelper::_tMenuItem kNetWaitButtons[] = {
    {.normal = "UI_button_new_wjbb0004.png",
     .selected = "UI_button_new_wjbb0004_1.png",
     .disabled = "UI_button_new_wjbb0004_2.png",
     .text = "确定",
     .x = 320,
     .y = 415,
     .normalFont = 8,
     .selectedFont = 8,
     .disabledFont = 8,
     .tag = kTagOk},
};

}  // namespace

// ---- level-up box ----

CShengJiInfoBox* CShengJiInfoBox::create(short level) {
    // values[0] is narrowed to short and shown in the kTagStamina label. values[1] and values[2]
    // fill the two figures beside the shop icons. On this path plusA is always 0 and plusB is
    // always 20.
    const auto& record = GameInfo::getInstance()->getUserUpdateInfo();
    return velkor::createNode<CShengJiInfoBox>(level, static_cast<short>(record.values[0]), record.values[1],
                                               record.values[2], 0, 20);
}

bool CShengJiInfoBox::init(short level, short value, int value1, int value2, int plusA, int plusB) {
    if (!CGameDlgBase::init()) return false;
    // With no current scene the effect and volume change are skipped; onButton checks for a null
    // scene in the same way before it restores the volume.
    if (gameScene* scene = gameScene::getCurrentScene()) {
        scene->playEffect("char_levelup.mp3");
        scene->setBackgroundMusicVolume(0.3f);
    }
    GameInfo::getInstance()->addSpriteFramesFile("char_levelup.mp3");

    CCLayer* layer = CCLayer::create();
    layer->setAnchorPoint(CCPoint(0.5f, 0.5f));
    addChild(layer);

    // This offset is applied to every row and every button. For example, a screen 150 points
    // taller than the design raises the whole box by 50.
    const CCPoint raised(0, CGameAdapt::getInstance()->getExtraHeight() / 3);
    // The lambda supplies each row's text. Tagged labels are formatted with their value: level 12
    // gives "LV11" in the old-level label and "LV12" in the new one. Untagged rows keep their
    // table text unchanged.
    velkor::placeNodes(layer, kLevelUpNodes, raised, [&](const NodeRow& node) {
        switch (node.tag) {
            case kTagStamina: return formatText(node, value);
            case kTagOldLevel: return formatText(node, level - 1);
            case kTagNewLevel: return formatText(node, level);
            case kTagPlusA: return formatText(node, plusA);
            case kTagPlusB: return formatText(node, plusB);
            case kTagValue1: return formatText(node, value1);
            case kTagValue2: return formatText(node, value2);
            default: return std::string(node.text);
        }
    });
    // The glow is found by the kTagGlow tag that placeNodes gave it. It turns a full circle every
    // half second for as long as the box exists.
    if (CCNode* glow = layer->getChildByTag(kTagGlow))
        glow->runAction(CCRepeatForever::create(CCRotateBy::create(0.5f, 360)));

    CGameMenuHelper builder;
    // The buttons get the same raise as the rows, so they stay lined up with them.
    builder.addItems(kLevelUpButtons, this, menu_selector(CShengJiInfoBox::onButton), raised);
    builder.createMenu(layer);
    return true;
}

void CShengJiInfoBox::onButton(CCObject* sender) {
    // Both buttons carry kTagOk, so either one passes this check.
    if (static_cast<CCNode*>(sender)->getTag() != kTagOk) return;
    gameScene* scene = gameScene::getCurrentScene();
    if (scene) scene->setBackgroundMusicVolume(1.0f);
    GameInfo* info = GameInfo::getInstance();
    info->setLevelUpDelay(false);
    // With guide flag 1 the new-UI flag is cleared. If the player is above level 3 and a scene is
    // running, goToShouYeScene is called and close() is skipped.
    if (info->getNewGuideFlag() == 1) {
        info->SetshowNewUI(false);
        if (info->getPlayerInfo().level > 3 && scene) {
            scene->goToShouYeScene(true);
            return;
        }
    }
    close();
}

// Unloads the sprite frame files loaded by addSpriteFramesFile in init, before the base class exit
// runs.
void CShengJiInfoBox::onExit() {
    GameInfo::getInstance()->removeSpriteFramesFiles();
    CGameDlgBase::onExit();
}

// ---- network-wait box ----

CNetLoadingInfo* CNetLoadingInfo::create(int sceneId) { return velkor::createNode<CNetLoadingInfo>(sceneId); }

bool CNetLoadingInfo::init(int sceneId) {
    if (!CGameDlgBase::init()) return false;
    m_iSceneId = sceneId;
    velkor::placeNodes(this, kNetWaitNodes);
    CGameMenuHelper builder;
    builder.addItems(kNetWaitButtons, this, menu_selector(CNetLoadingInfo::onButton));
    builder.createMenu(this);
    return true;
}

void CNetLoadingInfo::onButton(CCObject*) {
    // On kSceneBattle the chapter task is set up and the chapter-open event is sent. On
    // kSceneLogin the program exits. Any other id only closes the box.
    if (m_iSceneId == kSceneBattle) {
        CTaskCarbonInfo::autoSetup();
        CTaskManage::sendEvent(kEventChapterOpen);
    } else if (m_iSceneId == kSceneLogin) {
        gameScene::exitProgram();
    }
    close();
}
