/*
 * Opens the friend screen and passes the friend replies from the scene on to its page. The scene
 * stores the scene it was opened from and picks which data-store list the page reads. The layer
 * forwards each reply to its content page. The duel result and the friend flag each decide the
 * view the page opens with, and each is cleared once it has been used.
 */
#include "main/HaoYou/FriendScene.h"

#include "data/GameInfo.h"
#include "framework/CreateNode.h"
#include "main/SceneCreators.h"

namespace velkor {

namespace {

// The friend duel whose kind (its last value) opens the enemy list.
constexpr int kDuelShowsEnemies = 2;
// The store's friend flag that opens the add-friend view.
constexpr int kOpenAddFriend = 1;

const ScreenLayerSpec kFriend{.sheets = {VELKOR_SHEET("EmbattleScene"), VELKOR_SHEET("EmbattleScene2"),
                                         VELKOR_SHEET("Friend"), VELKOR_SHEET("Friend2")},
                              .content = ContentClass::FriendPage,
                              .placed = true,
                              .enterBaseFirst = true};

// Calls a member function on the scene's first child of that layer type; with no such child, the
// reply is ignored.
template <class Layer, class Op>
void tellLayer(gameScene* scene, Op op) {
    if (Layer* layer = scene->firstChildOf<Layer>()) (layer->*op)();
}

}  // namespace

// ---- scene ----

void CFriendScene::show() {
    GameInfo* info = GameInfo::getInstance();
    // Read before the new scene is built, so it names the screen the player came from.
    const int from = info->getLastSceneID();
    auto* scene = newScene<CFriendScene>();
    scene->setFriendFromScene(from);
    presentScene(scene, [info] {
        CFriendLayer* layer = CFriendLayer::create();
        // Only a duel result of kind 2 switches the page to enemies. The result is cleared either
        // way, so a later visit opens on friends.
        if (layer && info->getFriendPkResult().fightKind == kDuelShowsEnemies) layer->showEnemyList();
        info->clearFriendPkResult();
        return layer;
    });
}

void CFriendScene::setFriendListKind(int kind) {
    GameInfo* info = GameInfo::getInstance();
    m_listKind = kind;
    switch (kind) {
        case kFriends: m_list = &info->getFriendInfo(); break;
        case kEnemies: m_list = &info->getEnemyInfo(); break;
        case kPlayersToAdd: m_list = &info->getAddFriendInfo(); break;
        // Any other kind leaves no list, so canLoadMoreFriends answers false.
        default: m_list = nullptr; break;
    }
}

bool CFriendScene::canLoadMoreFriends() {
    // More rows can be loaded while fewer are held than the server's count; for example, 20 held
    // of 35 gives true.
    return m_list && static_cast<int>(m_list->list.size()) < m_list->count;
}

void CFriendScene::onGetEnemyList() { tellLayer<CFriendLayer>(this, &CFriendLayer::showEnemyList); }
void CFriendScene::onGetSearchFriendInfo() { tellLayer<CFriendLayer>(this, &CFriendLayer::showAddFriend); }
void CFriendScene::onGetAddNewFriend() { tellLayer<CFriendLayer>(this, &CFriendLayer::updateLastItem); }

// ---- layer ----

CFriendLayer::CFriendLayer() : CScreenLayer(kFriend) {}
CFriendLayer* CFriendLayer::create() { return createNode<CFriendLayer>(); }

bool CFriendLayer::init() {
    if (!CScreenLayer::init()) return false;
    GameInfo* info = GameInfo::getInstance();
    if (info->getFriendFlag() == kOpenAddFriend) {
        // The flag is cleared at once, so entering the screen again does not reopen the add-friend
        // view.
        info->setFriendFlag(0);
        showAddFriend();
    }
    return true;
}

void CFriendLayer::showEnemyList() {
    if (auto* page = contentAs<CFriendPageInterface>()) page->showEnemyList();
}
void CFriendLayer::showAddFriend() {
    if (auto* page = contentAs<CFriendPageInterface>()) page->showAddFriend();
}
void CFriendLayer::updateLastItem() {
    if (auto* page = contentAs<CFriendPageInterface>()) page->updateLastItem();
}

}  // namespace velkor
