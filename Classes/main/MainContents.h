#ifndef VELKOR_MAIN_MAINCONTENTS_H
#define VELKOR_MAIN_MAINCONTENTS_H

// Where the main layers get their content: one table of creators, one entry
// per content class. The feature areas (cards, modes, guild, social and the
// bag, shop and activity screens) fill their entries when the client starts;
// an empty entry leaves the layer without content, and the layer's
// forwarders then do nothing.
//
// A creator returns the new node (autoreleased, not yet added) and the
// interface the layer keeps it by. The node is always the one to add; the
// interface is not its address, so the layer converts once, when it stores
// the content, and calls only through the interface afterwards.

#include <vector>

#include "main/MainInterfaces.h"

class Card;
class gameScene;
struct BATTLE_RESULT;

namespace velkor {

struct BATTLE_ADDSECTION;
class GeneralCardEx;
struct RewardEntry;

// One per content class the main layers build, by the class's name.
enum class ContentClass {
    GameShop,
    WuJiangXinXiBackLayer,
    WuJiangXinXiButtonLayer,
    ZhengFaStaticLayer,
    ZhengFaButtonLayer,
    BattleLayer,
    BackDrawCardNode,
    TemaBackLyaer,
    TeamStaticLayer,
    GameMission,
    HandBook,
    SetBackLayer,
    GameRobbery,
    RobberyMaterial,
    TongQueTaiBackLayer,
    VIPInfoPage,
    ConsortiaFaLayer,
    LevelGift,
    LoginGift,
    YaoQianShuLayer,
    ActiveLayer,
    WorldBossBackLayer,
    ShowRank,
    ChallengeBackLayer,
    SecretStore,
    TowerLayer,
    GongHuiShopLayer,
    GongHuiMainLayer,
    GongHuiStaticLayer,
    JunTuanStaticLayer,
    LegionDaTingDlg,
    WorldTQTLayer,
    DifficultyFriendFuBenLayer,
    XuanShangStaitcLayer,
    WantedStaticLayer,
    GongHuiBattleLayer,
    GongHuiChuZhengLayer,
    GongHuiChuZhengStatusLayer,
    InlayStaticLayer,
    BeiBaoMainNode,
    InformationBackLayer,
    InformationButton,
    SmeltingLayer,
    NewActiveLayer,
    FriendPage,
    InvitationPage,
    Count
};

// A content node and the interface its layer keeps it by; both null for an
// empty entry.
struct CContent {
    cocos2d::CCNode* node = nullptr;
    CGameInterface* iface = nullptr;

    // The interface as the kind the layer calls, or null.
    template <class Interface>
    Interface* as() const {
        return dynamic_cast<Interface*>(iface);
    }
};

// `arg` is the one value some contents are built with (the exchange store's
// type, the legion hall's mode); the others ignore it.
using ContentCreator = CContent (*)(int arg);
// The payment result tip, made with the result code, its text and the scene
// that holds it (whose `removePaymentTip` it calls once it has shown).
using PaymentTipCreator = CContent (*)(int code, const char* text, gameScene* owner);

class CContentCreators {
public:
    // The entry's content, or an empty one.
    static CContent create(ContentClass which, int arg = 0);
    // Fills an entry; null empties it again.
    static void install(ContentClass which, ContentCreator creator);

    // The payment tip's entry, the same way.
    static CContent createPaymentTip(int code, const char* text, gameScene* owner);
    static void installPaymentTip(PaymentTipCreator creator);

    // The usual creator: `Node::create()` kept as `Interface`.
    template <class Node, class Interface>
    static CContent make(int) {
        Node* node = Node::create();
        return node ? CContent{node, static_cast<Interface*>(node)} : CContent{};
    }
};

// ---- interfaces of the contents the layers and relays call ----
// (The bag, message, plunder, general and ticker interfaces are in
// MainInterfaces.h; the lineup and formation screens declare theirs.)

// The shop hall.
class CShopInterface : public CGameInterface {
public:
    virtual void showToolPage() = 0;
    virtual void showVipGiftPage() = 0;
    // Redraws the item and the gift lists where they exist.
    virtual void refreshLists() = 0;
    virtual void showTips(const char* text, bool flag) = 0;
    // The items tab with its list scrolled to the row.
    virtual void onLocateProps(int row) = 0;
};

// The chapter and dungeon screen.
class CBattleInterface : public CGameInterface {
public:
    virtual void loadCarbonInfo(int chapter, unsigned int flag) = 0;
    virtual void updataSection(BATTLE_ADDSECTION* sections, int count) = 0;
    virtual void updata3StarSta() = 0;
    virtual void refreshUI() = 0;
    virtual void updateBattleInfo() = 0;
    virtual void updateChapterInfo() = 0;
    // The dungeon difficulty 3 (the activity dungeons) or 2, with its tab.
    virtual void selectDifficultyThree() = 0;
    virtual void selectDifficultyTwo() = 0;
    // A sweep's loot, fight by fight.
    virtual void showResultOfMultiFight(const std::vector<std::vector<RewardEntry>>& fights) = 0;
};

// The mission list: refresh redraws it.
class CMissionInterface : public CRefreshInterface {};

// The arena screen's pages.
class CTongQueTaiInterface : public CGameInterface {
public:
    virtual void showArenaPage() = 0;
    virtual void showRewardPage() = 0;
    virtual void showPrestigePage() = 0;
};

// A content that turns to a page or store kind: the settings' pages, the
// exchange store's stores, the cross-server arena's refresh.
class CPageInterface : public CGameInterface {
public:
    virtual void showPage(int page) = 0;
};

// The plunder screen and the reload of its material list for the material
// type now selected.
class CGameRobberyInterface : public CRobberyInterface {
public:
    virtual void reloadMaterialList() = 0;
};

// The world-boss host: the fight page, the list of bosses, the fight page's
// refresh when it shows.
class CWorldBossInterface : public CGameInterface {
public:
    virtual void showBossInfo() = 0;
    virtual void showBossList() = 0;
    virtual void updateBossInfo() = 0;
};

// The ranking list: refresh redraws the shown page.
class CRankInterface : public CRefreshInterface {
public:
    virtual void updateTowerRank() = 0;
};

// The tower screen.
class CTowerInterface : public CGameInterface {
public:
    virtual void updateTowerInfo() = 0;
    virtual void showTowerDlg(int page) = 0;
};

// The bounty board: tab 2 selected with its list refreshed, or the list.
class CBountyInterface : public CGameInterface {
public:
    virtual void resetTab() = 0;
    virtual void updateList() = 0;
};

// The smelting and rebirth screen. The material slots are six card objects
// of the chosen kind, the first `count` of them filled.
class CSmeltingInterface : public CGameInterface {
public:
    virtual void setMaterialCard(Card* const* cards, int count) = 0;
    virtual void showResult(BATTLE_RESULT* result, int value) = 0;
    virtual void showSmeltingRetDlg(BATTLE_RESULT* result, int value) = 0;
    virtual void showSmeltingEffect(BATTLE_RESULT* result, int value) = 0;
};

// A payment result waiting to be shown: it posts the busy lock, shows the
// result 1.5 s later and then has its scene remove it.
class CPaymentTipInterface : public CGameInterface {
public:
    virtual void delayShow() = 0;
};

// The advancement panel on a scene: the general being advanced, or none.
class CShengJieInterface : public CGameInterface {
public:
    virtual void setShengJie(GeneralCardEx* card) = 0;
    virtual void clearSelectedCard() = 0;
};

// The friend page: the enemy list or the add-friend view, and the row whose
// button sent the last friend request redrawn.
class CFriendPageInterface : public CGameInterface {
public:
    virtual void showEnemyList() = 0;
    virtual void showAddFriend() = 0;
    virtual void updateLastItem() = 0;
};

// The invitation page's two reward lists.
class CInvitationPageInterface : public CGameInterface {
public:
    virtual void loadInvitedReward() = 0;
    virtual void loadInviteNumRewards() = 0;
};

}  // namespace velkor

#endif
