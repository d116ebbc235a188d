/*
 * Implements the bag overlay and the functions that open, fill and close it. create stores the
 * covered layer through initCovering and then runs init. init loads the sprite frames, builds the
 * bag content once and detaches the covered layer while taking a reference on it. onExit gives the
 * covered layer back to the bag's parent and drops the reference; the destructor drops it if
 * onExit never did. showBagPage creates or reuses the bag, rebuilds the material list when the bag
 * state asks for it and loads the chosen page. It then reapplies the sale dialog's star flags to
 * the running scene's bag.
 */
#include "main/BeiBao/BagLayer.h"

#include "data/Card.h"
#include "data/GameInfo.h"
#include "data/SceneIds.h"
#include "framework/CreateNode.h"
#include "gamescene.h"
#include "main/BeiBao/BagToggles.h"
#include "main/MainContents.h"
#include "main/ScreenLayers.h"

using namespace cocos2d;

namespace velkor {

namespace {

// Bag pages as showBagPage takes them.
enum Page { kGenerals = 0, kEquipment = 1, kFormations = 3, kItems = 4, kVipRewards = 5 };
// The bag state of the material fragments.
constexpr int kBagShowsMaterials = 4;
// The sale dialog keeps one flag per star 1 to 5.
constexpr int kSaleStars = 5;
// The material card's values: template id, kind and count.
constexpr int kMaterialTid = 0, kMaterialKind = 1, kMaterialCount = 5;
// The material kinds the bag lists.
constexpr int kListedKinds[] = {4, 2, 1};

}  // namespace

// createNodeWith runs initCovering instead of the plain init, so m_covered is set before init
// reads it.
CBagLayer* CBagLayer::create(CCLayer* covered) { return createNodeWith<CBagLayer>(&CBagLayer::initCovering, covered); }

bool CBagLayer::initCovering(CCLayer* covered) {
    m_covered = covered;
    return init();
}

CBagLayer::~CBagLayer() {
    // Needed only when onExit has not already handed the covered layer back.
    if (m_holding) m_covered->release();
}

bool CBagLayer::init() {
    if (!initMainLayer(false)) return false;
    m_frames.addFrames("GameBag.plist", "GameBag.pvr.ccz");
    m_frames.loadAll();
    // The content is built only once; a later init keeps the existing one.
    if (!m_content) {
        const CContent made = CContentCreators::create(ContentClass::BeiBaoMainNode);
        if (made.node) {
            m_content = made.as<CBagInterface>();
            addChild(made.node);
        }
    }
    // The m_holding guard stops a repeated init from taking a second reference or detaching the
    // layer twice. The layer is detached here, before the bag is added to the scene.
    if (m_covered && !m_holding) {
        m_covered->retain();
        m_holding = true;
        // Not cleaned up: the covered screen keeps its actions and schedules.
        m_covered->removeFromParentAndCleanup(false);
    }
    return true;
}

void CBagLayer::onEnter() {
    m_frames.loadAll();
    CMainBaseLayer::onEnter();
}

// The bag keeps its children as it leaves (its content stays valid for a
// later open) and hands the covered screen back to its parent.
void CBagLayer::onExit() {
    // Frames are loaded in init and onEnter and unloaded on each exit, so reopening the bag loads
    // them again in onEnter.
    m_frames.unloadAll(false);
    CBaseLayer::onExit();
    if (!m_holding) return;
    clearBagToggles();
    // If the bag has no parent, the covered layer is only released and not reattached.
    if (CCNode* parent = getParent()) parent->addChild(m_covered);
    m_holding = false;
    m_covered->release();
}

void CBagLayer::saveNowPosition() { forward(&CBagInterface::saveNowPosition); }
void CBagLayer::loadGeneral() { forward(&CBagInterface::loadGeneral); }
void CBagLayer::loadEquip() { forward(&CBagInterface::loadEquip); }
void CBagLayer::loadFormation() { forward(&CBagInterface::loadFormation); }
void CBagLayer::loadTool() { forward(&CBagInterface::loadTool); }
void CBagLayer::loadVIPReward() { forward(&CBagInterface::loadVIPReward); }
void CBagLayer::onUpdateInfo() { forward(&CBagInterface::onUpdateInfo); }
void CBagLayer::reSetBag() { forward(&CBagInterface::reSetBag); }
void CBagLayer::refresh() { forward(&CBagInterface::refresh); }
void CBagLayer::selectForSellByStar(int star) { forward(&CBagInterface::selectForSellByStar, star); }
void CBagLayer::clearSelectForSell() { forward(&CBagInterface::clearSelectForSell); }
void CBagLayer::setMaxHight(int rows) { forward(&CBagInterface::setMaxHight, rows); }
void CBagLayer::getOnlineDateAndReload() { forward(&CBagInterface::getOnlineDateAndReload); }

// ---- opening and closing ----

void buildMaterialCardList(int kind) {
    GameInfo* info = GameInfo::getInstance();
    info->clearMaterialCard();
    bool listed = false;
    // `listed` is true only for kinds 4, 2 and 1. For any other kind the loop still runs but adds
    // nothing, so the list stays cleared.
    for (int k : kListedKinds) listed = listed || k == kind;
    const int shown = info->getMaterialShowInfo().APMaterialNum;
    for (const MATERIAL_INFO& material : info->getMaterialInfoVec()) {
        MaterialCard card;
        card.values[kMaterialTid] = material.tid;
        card.values[kMaterialCount] = material.count;
        info->fillSoul4client(material.tid, material.count, shown, card);
        // Only values[kMaterialKind], as fillSoul4client leaves it, decides the match: for kind 2,
        // only cards whose values[1] is 2 are added.
        if (listed && card.values[kMaterialKind] == kind) info->addMaterialCard(card);
    }
}

void showBagPage(gameScene* scene, int page) {
    gameScene* current = gameScene::getCurrentScene();
    // Nothing happens for a null scene or when the running scene is the activity hall.
    if (!scene || (current && current->getSceneId() == kSceneUnited)) return;
    // A bag is reused only when it is the scene's first child. Otherwise a new bag covers the
    // scene's first CCLayer child, which may be null.
    auto* bag = firstChildAs<CBagLayer>(scene);
    if (!bag) {
        bag = CBagLayer::create(firstChildAs<CCLayer>(scene));
        if (!bag) return;
        scene->addChild(bag);
    }
    GameInfo* info = GameInfo::getInstance();
    // The material list is rebuilt only in bag state kBagShowsMaterials, with the bag content as
    // the kind.
    if (info->getBagStatu() == kBagShowsMaterials) {
        buildMaterialCardList(static_cast<int>(info->getBagContent()));
        info->sortMaterialCard();
    }
    // Page 2 and unknown pages load nothing, but reSetBag still runs.
    switch (page) {
        case kGenerals: bag->loadGeneral(); break;
        case kEquipment: bag->loadEquip(); break;
        case kFormations: bag->loadFormation(); break;
        case kItems: bag->loadTool(); break;
        case kVipRewards: bag->loadVIPReward(); break;
        default: break;
    }
    bag->reSetBag();
    if (!current) return;
    // The flags go to the running scene's first bag, which may not be the bag just loaded for
    // `scene`.
    if (CBagLayer* shown = current->firstChildOf<CBagLayer>()) {
        shown->clearSelectForSell();
        const int* sale = info->getSellDlgInfo();
        // sale[0] to sale[4] flag stars 1 to 5. For example, {1,0,0,0,1} selects stars 1 and 5
        // after the clear.
        for (int star = 1; star <= kSaleStars; ++star)
            if (sale[star - 1] != 0) shown->selectForSellByStar(star);
        shown->refresh();
    }
    // Reached whenever there is a running scene, whether or not it shows a bag.
    current->onUpdateBag(-1);
}

bool closeBagLayer(gameScene* scene) {
    CBagLayer* bag = scene ? scene->firstChildOf<CBagLayer>() : nullptr;
    if (!bag) return false;
    // Removing with cleanup runs the bag's onExit, which puts the covered layer back.
    bag->removeFromParentAndCleanup(true);
    return true;
}

}  // namespace velkor
