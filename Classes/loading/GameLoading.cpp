/*
 * Shows a loading scene that loads the sprite sheets its target needs, one per frame, and then
 * opens that target. show() decides whether a loading is needed, builds the scene and its
 * CMainLoadLayer, and hands the scene to the director. The layer's init picks main or battle mode,
 * queues sheets into one of two process-wide helpers and sums the totals. update() then loads one
 * item per frame and calls openTarget. A skill manager must be installed through
 * CSkillSheets::install before a battle loading for skill sheets to be counted; release() and
 * forgetLoaded() empty the two helpers.
 */
#include "loading/GameLoading.h"

#include <cstdio>

#include "CCDirector.h"
#include "CCLabelTTF.h"
#include "CCScale9Sprite.h"
#include "data/GameInfo.h"
#include "framework/CreateNode.h"
#include "framework/GameAdapt.h"
#include "framework/LoadShow.h"
#include "framework/NodeRow.h"
#include "framework/ShengJiInfoBox.h"
#include "framework/SpriteManage.h"
#include "framework/UIConstants.h"
#include "taskmanage/TaskEvents.h"
#include "taskmanage/TaskManage.h"
#include "tcpengine/util/log.h"

using namespace cocos2d;

namespace velkor {

namespace {

// One sheet as its frame list and the texture that goes with it.
struct Sheet {
    const char* plist;
    const char* texture;
};

// Relies on string literal joining: SHEET("Guide") gives {"Guide.plist", "Guide.pvr.ccz"}.
#define SHEET(name) {name ".plist", name ".pvr.ccz"}
// Sized by kMainSheets, so giving more than 19 names fails to compile.
constexpr Sheet kMainSheetNames[CMainLoadLayer::kMainSheets] = {
    SHEET("OnlinePackagedR"), SHEET("BirdEffect"),     SHEET("MainScene"),      SHEET("MainScene2"),
    SHEET("Guide"),           SHEET("treasure"),       SHEET("TeamScene"),      SHEET("TeamAnimation"),
    SHEET("MainCommon"),      SHEET("MainCommon2"),    SHEET("MainCommon3"),    SHEET("SuitEffect"),
    SHEET("3S_d_1"),          SHEET("3S_d_2"),         SHEET("3S_x"),           SHEET("EmbattleScene"),
    SHEET("EmbattleScene2"),  SHEET("robberyFragment"), SHEET("robberyFragment2"),
};
constexpr Sheet kBattleSheetNames[CMainLoadLayer::kBattleSheets] = {
    SHEET("battle_txt"), SHEET("BattleResult"), SHEET("BufferEffect"), SHEET("BossAppear"),
};
#undef SHEET

// Both pictures sit at z -1, behind the counter and the load show.
constexpr NodeRow kMainBackground[2] = {
    imageNode("dengluye.png").anchored(0.5f, 0).at(320, 0).zOrder(-1),
    imageNode("logo.png").at(320, 830).zOrder(-1),
};
constexpr const char* kPanelFrame = "UI_button_new_dl0030.png";
constexpr float kPanelHeight = 273;
// Placed with a vertical offset of half the adapter's extra height.
constexpr NodeRow kBattleBackground = imageNode("zhandoujiaz.png").at(334, 547);
constexpr float kCounterY = 105;
constexpr float kCounterSize = 27;
// The caption opens the counter text, before "loaded/total".
constexpr const char* kMainCaption = "正在更新游戏素材";
constexpr const char* kBattleCaption = "正在加载战斗资源";

// The main-screen sheets stay loaded for the whole process; the battle
// sheets live from a battle's loading until the battle leaves.
CSpriteFramesHelper& mainSheets() {
    // A function-local static is built on first use and lives until the process exits.
    static CSpriteFramesHelper sheets;
    return sheets;
}
CSpriteFramesHelper& battleSheets() {
    static CSpriteFramesHelper sheets;
    return sheets;
}
// Set by the first show(); cleared only by forgetLoaded().
bool s_loadedOnce = false;
// Not owned; install(nullptr) clears it.
CSkillSheets* s_skillSheets = nullptr;

void post(TASK_EVENT id) {
    CTaskEvent event(id);
    CTaskManage::sendEvent(event);
}

}  // namespace

void CSkillSheets::install(CSkillSheets* sheets) { s_skillSheets = sheets; }
CSkillSheets* CSkillSheets::get() { return s_skillSheets; }

// ---- scene ----

CMainLoadScene* CMainLoadScene::show(int target) {
    // Only main mode is skipped after the first loading; a battle target always loads again.
    if (s_loadedOnce && target != kSceneFighting) {
        openTarget(target);
        return nullptr;
    }
    // Set before the layer is built, so a failed build still makes later main openings skip.
    s_loadedOnce = true;
    auto* scene = new CMainLoadScene(target);
    scene->init();
    CMainLoadLayer* layer = CMainLoadLayer::create(target);
    if (!layer) {
        // Without its screen the loading has nothing to show: the target
        // opens at once and the scene goes.
        LOGE("loading screen for %d not built", target);
        openTarget(target);
        // This drops the reference taken by new. Nothing else holds the scene, so it goes.
        scene->release();
        return nullptr;
    }
    scene->addChild(layer);
    CCDirector::sharedDirector()->replaceScene(scene);
    // replaceScene keeps its own reference, so dropping the creation reference leaves the scene
    // alive.
    scene->release();
    return scene;
}

void CMainLoadScene::forgetLoaded() {
    mainSheets().unloadAll(true);
    s_loadedOnce = false;
}

void CMainLoadScene::openTarget(int target) {
    // The push must come first, because jumpToScene(-1) goes to the top of the history.
    GameInfo::getInstance()->pushSceneID(target);
    if (gameScene* scene = gameScene::getCurrentScene()) scene->jumpToScene(-1);
}

void CMainLoadScene::onDisconnected() {
    post(kEventEndRequestTasks);
    if (auto* layer = firstChildOf<CBaseLayer>()) layer->removeNewGuide();
}

void CMainLoadScene::onGetMaxGameLevelTid() { post(kEventChapterLevels); }

// The error code is unused. The retry dialog appears only when a CBaseLayer child exists to hold
// it.
void CMainLoadScene::onNetError(int) {
    auto* layer = firstChildOf<CBaseLayer>();
    if (!layer) return;
    if (CNetLoadingInfo* dialog = CNetLoadingInfo::create(m_target)) layer->addChild(dialog);
}

// The level-up is shown by the next main screen.
void CMainLoadScene::onGetUserLevelUp() { GameInfo::getInstance()->setLevelUpDelay(true); }

// ---- layer ----

CMainLoadLayer* CMainLoadLayer::create(int target) { return createNode<CMainLoadLayer>(target); }

// Order matters: the mode setup fills the caption and totals, and the label must exist before
// showCounter reads them.
bool CMainLoadLayer::init(int target) {
    if (!CBaseLayer::init()) return false;
    m_target = target;
    m_loadShow = CLoadShow::create(true);
    if (m_loadShow) {
        m_loadShow->refreshTip();
        addChild(m_loadShow);
    }
    GameInfo::initdenglucishu();
    if (target == kSceneFighting)
        initBattleMode();
    else
        initMainMode();
    m_progressLabel = CCLabelTTF::create("", kYaHeiFont, kCounterSize);
    m_progressLabel->setPosition(CCPoint(CGameAdapt::getInstance()->getDesignSize().width / 2, kCounterY));
    m_progressLabel->setColor(kColor40);
    addChild(m_progressLabel);
    showCounter();
    scheduleUpdate();
    return true;
}

void CMainLoadLayer::initBattleMode() {
    CSpriteFramesHelper& sheets = battleSheets();
    for (const Sheet& s : kBattleSheetNames) sheets.addFrames(s.plist, s.texture);
    // Skill sheets only for a battle the store holds.
    CSkillSheets* skills = CSkillSheets::get();
    GameInfo* info = GameInfo::getInstance();
    // Without a manager or a stored battle, m_skillTotal stays 0 and only the battle sheets load.
    if (skills && !info->getBattlePlayList().empty()) {
        skills->initSkillResources();
        for (const BATTLE_ROUND& round : info->getBattlePlay().rounds)
            for (const BATTLE_STEP& step : round.steps) skills->addSkillResource(step.skill);
        // The total comes from the manager's size() after queuing, not from the number of steps,
        // so a skill that repeats is counted as stored by the manager.
        m_skillTotal = skills->size();
    }
    LOGD("资源加载");
    // The total is the helper's own count, not kBattleSheets.
    m_sheetTotal = static_cast<unsigned>(sheets.getCount());
    placeNode(this, kBattleBackground, {0, CGameAdapt::getInstance()->getExtraHeight() / 2});
    m_caption = kBattleCaption;
}

void CMainLoadLayer::initMainMode() {
    CSpriteFramesHelper& sheets = mainSheets();
    for (const Sheet& s : kMainSheetNames) sheets.addFrames(s.plist, s.texture);
    m_sheetTotal = static_cast<unsigned>(sheets.getCount());
    // placeNode may return null; the panel width below falls back in that case.
    const CCNode* background = placeNode(this, kMainBackground[0]);
    placeNode(this, kMainBackground[1]);
    // The panel is as wide as the background picture.
    const float width = background ? background->getContentSize().width : CGameAdapt::getInstance()->getDesignSize().width;
    if (auto* panel = extension::CCScale9Sprite::createWithSpriteFrameName(kPanelFrame)) {
        panel->setContentSize(CCSize(width, kPanelHeight));
        panel->setAnchorPoint(CCPoint(0.5f, 0));
        panel->setPosition(CCPoint(320, 0));
        addChild(panel, -1);
    }
    m_caption = kMainCaption;
}

void CMainLoadLayer::showCounter() {
    if (!m_progressLabel) return;
    char text[256];
    // For example, "正在加载战斗资源 3/7". Longer text is cut at 255 bytes.
    std::snprintf(text, sizeof text, "%s %u/%u", m_caption.c_str(), getLoadedCount(), getTotal());
    m_progressLabel->setString(text);
}

// One sheet a frame, the skill sheets after the sheets; the frame after the
// last load opens the target.
void CMainLoadLayer::update(float) {
    // The finish check comes before loading, so the target opens on the frame after the last load.
    // With 4 sheets and 2 skills, frames 1 to 4 load sheets, frames 5 and 6 load skills, and frame
    // 7 opens the target. With both totals at 0, the first frame opens it.
    if (m_loadedSheets == m_sheetTotal && m_loadedSkills == m_skillTotal) {
        unscheduleUpdate();
        CMainLoadScene::openTarget(m_target);
    }
    if (m_loadedSheets < m_sheetTotal) {
        // Each frame loads the same index in both helpers, whichever mode queued the sheets.
        mainSheets().load(static_cast<int>(m_loadedSheets));
        battleSheets().load(static_cast<int>(m_loadedSheets));
        ++m_loadedSheets;
    } else if (m_loadedSkills < m_skillTotal) {
        if (CSkillSheets* skills = CSkillSheets::get()) skills->loadResource(m_loadedSkills);
        ++m_loadedSkills;
    }
    // The total > 0 guard keeps the percent from dividing by zero.
    if (m_loadShow && getTotal() > 0)
        m_loadShow->setPercent(static_cast<float>(getLoadedCount()) / static_cast<float>(getTotal()));
    showCounter();
}

// Empties the battle helper so that the next battle queues its sheets afresh.
void CMainLoadLayer::release() { battleSheets().unloadAll(true); }

}  // namespace velkor
