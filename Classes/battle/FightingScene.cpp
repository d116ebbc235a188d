/*
 * Builds and runs the battle playback scene, keeps its round values within 1-20, and routes the
 * scene's go-to calls to the shared scene links. The layer's init creates the battle field from
 * the stored battle play, or sends the player home when nothing is stored. Its onExit frees the
 * loading layer and the resource manager unless a replay follows.
 */
#include "battle/FightingScene.h"

#include "CCDirector.h"
#include "CCTransition.h"
#include "battle/BattleField.h"
#include "battle/BattleLinks.h"
#include "battle/MgrResources.h"
#include "data/GameInfo.h"
#include "data/SceneIds.h"
#include "framework/CreateNode.h"
#include "framework/SceneLinks.h"
#include "tcpengine/util/log.h"

using namespace cocos2d;
using velkor::CBattleField;
using velkor::kBattleFieldTag;

namespace {

constexpr int kFirstRound = 1, kLastRound = 20;
constexpr float kTransitionTime = 1.5f;

bool isRound(int value) { return value >= kFirstRound && value <= kLastRound; }

}  // namespace

CFightingScene::CFightingScene() : CMainLoadScene(kSceneFighting, 0) {}

CFightingScene* CFightingScene::show() {
    auto* scene = new CFightingScene();
    CFightingLayer* layer = CFightingLayer::create();
    // A layer without a field means no play was stored and init has already asked for the home
    // loading scene. In that case show drops the new scene and returns null.
    if (!layer || !layer->getField()) {
        scene->release();
        return nullptr;
    }
    scene->addChild(layer, 0, kBattleFieldTag);
    CCScene* shown = scene;
    // The transition wraps the scene, so the director receives the transition while the caller
    // still gets the scene itself.
    if (GameInfo::getInstance()->getShowSceneChange()) shown = CCTransitionSplitRows::create(kTransitionTime, scene);
    CCDirector* director = CCDirector::sharedDirector();
    if (director->getRunningScene()) {
        director->replaceScene(shown);
    } else {
        director->runWithScene(shown);
    }
    // Drops the reference taken by new. The scene lives on through whatever the director now
    // holds.
    scene->release();
    return scene;
}

void CFightingScene::goToFriendScene(bool) { velkor::CSceneLinks::get().showScene(kSceneFriend, 0); }
void CFightingScene::goToTeamScene(bool) { velkor::CSceneLinks::get().showScene(kSceneTeam, 0); }
void CFightingScene::goToChangeScene(bool, bool) { velkor::CSceneLinks::get().showScene(kSceneChange, 0); }
void CFightingScene::goToXuanShangScene(bool) { velkor::CSceneLinks::get().showScene(kSceneXuanShang, 0); }

void CFightingScene::setRound(int round) {
    if (isRound(round)) m_iRound = round;
}

// A stored round outside 1-20 reads as round 1.
int CFightingScene::getRound() { return isRound(m_iRound) ? m_iRound : kFirstRound; }

void CFightingScene::setRoundNum(int count) {
    if (isRound(count)) m_iRoundNum = count;
}

CFightingLayer* CFightingLayer::create() { return velkor::createNode<CFightingLayer>(); }

bool CFightingLayer::init() {
    if (!CBaseLayer::init()) return false;
    // A repeated init keeps the field it already has instead of building a second one.
    if (m_pField) return true;
    GameInfo* info = GameInfo::getInstance();
    if (info->getBattlePlayList().empty()) {
        // Nothing to play: the player goes home rather than to an empty map.
        LOGE("battle scene without a stored battle");
        velkor::CBattleLinks::get().showLoadingScene(kSceneShouYe);
        // Returns true, so creation succeeds without a field; show tests getField to catch this
        // case.
        return true;
    }
    CBattleField* field = CBattleField::create();
    if (!field) return false;
    m_pField = field;
    addChild(field->toNode(), 0, kBattleFieldTag);
    m_pField->setData(info->getBattlePlay());
    return true;
}

void CFightingLayer::onExit() {
    CBaseLayer::onExit();
    // A replay keeps the loaded sheets for the battle scene that follows.
    if (GameInfo::getInstance()->getReplayFlag()) return;
    velkor::CMainLoadLayer::release();
    velkor::CMgrResources::destroyInstance();
}
