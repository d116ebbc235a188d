/*
 * Provides fake content nodes for main-screen tests. Each fake is a CCLayer that also implements
 * one content interface and adds a line naming each call it gets to the shared contentCalls log.
 * FakeContent supplies create, a build counter for each fake class and toNode. creatorOf wraps a
 * fake's create as a content creator, and ScopedContent installs it under one ContentClass for its
 * lifetime. Both the log and the counters are function-local statics that outlive each test, so
 * tests clear them themselves.
 */
#ifndef VELKOR_TESTS_MAIN_CONTENTFAKES_H
#define VELKOR_TESTS_MAIN_CONTENTFAKES_H

// Content nodes that write down what their layers ask of them, and the
// entry of the content table that builds them while a test runs.

#include <string>
#include <vector>

#include "CCLayer.h"
#include "data/Card.h"
#include "main/HaoYou/FriendScene.h"
#include "main/MainContents.h"
#include "main/ShouYe/UnitedScene.h"

// Every call any fake heard, in order.
inline std::vector<std::string>& contentCalls() {
    // A function-local static, so every fake and every test in the process share one log until
    // someone clears it.
    static std::vector<std::string> calls;
    return calls;
}

// Derived is the fake itself, so create builds the right type. Each instantiation has its own
// static in made(), so every fake class counts its builds separately.
template <class Derived, class Interface>
class FakeContent : public cocos2d::CCLayer, public Interface {
public:
    static Derived* create() {
        auto* node = new Derived();
        // init runs before autorelease; the caller must add or retain the node before the pool
        // drains.
        node->init();
        node->autorelease();
        ++made();
        return node;
    }
    static int& made() {
        static int n = 0;
        return n;
    }
    // Returns the layer itself, so content reached through the interface can be placed in the
    // scene.
    cocos2d::CCNode* toNode() override { return this; }

protected:
    static void heard(const std::string& call) { contentCalls().push_back(call); }
};

// The robbery screen's counter and material tabs, which no test watches.
class QuietRobberyTabs : public velkor::CGameRobberyInterface {
public:
    void refreshRobberyNum() override {}
    void selectMaterialType1() override {}
    void selectMaterialType7() override {}
    void selectMaterialType6() override {}
    void selectMaterialType8() override {}
    void selectMaterialType5() override {}
};

class FakeBag : public FakeContent<FakeBag, velkor::CBagInterface> {
public:
    void loadGeneral() override { heard("loadGeneral"); }
    void loadEquip() override { heard("loadEquip"); }
    void loadFormation() override { heard("loadFormation"); }
    void loadTool() override { heard("loadTool"); }
    void loadVIPReward() override { heard("loadVIPReward"); }
    // The pointer argument is ignored; only the call is logged.
    void setCastMoney(int*) override { heard("setCastMoney"); }
    void onUpdateInfo() override { heard("onUpdateInfo"); }
    void reSetBag() override { heard("reSetBag"); }
    void showStrengthenDlg() override { heard("showStrengthenDlg"); }
    void refresh() override { heard("refresh"); }
    void saveNowPosition() override { heard("saveNowPosition"); }
    // Arguments follow after a space, so selectForSellByStar(2) logs "selectForSellByStar 2" and
    // tests can compare whole lines.
    void selectForSellByStar(int star) override { heard("selectForSellByStar " + std::to_string(star)); }
    void clearSelectForSell() override { heard("clearSelectForSell"); }
    void setMaxHight(int rows) override { heard("setMaxHight " + std::to_string(rows)); }
    void getOnlineDateAndReload() override { heard("getOnlineDateAndReload"); }
};

// A content whose one operation redraws it.
class FakeRefresh : public FakeContent<FakeRefresh, velkor::CRefreshInterface> {
public:
    void refresh() override { heard("refresh"); }
};

class FakePage : public FakeContent<FakePage, velkor::CPageInterface> {
public:
    void showPage(int page) override { heard("showPage " + std::to_string(page)); }
};

class FakeBounty : public FakeContent<FakeBounty, velkor::CBountyInterface> {
public:
    void resetTab() override { heard("resetTab"); }
    void updateList() override { heard("updateList"); }
};

class FakeRank : public FakeContent<FakeRank, velkor::CRankInterface> {
public:
    // Logs "rank refresh" so that it can be told apart from FakeRefresh's "refresh" in the shared
    // log.
    void refresh() override { heard("rank refresh"); }
    void updateTowerRank() override { heard("updateTowerRank"); }
};

class FakeSmelting : public FakeContent<FakeSmelting, velkor::CSmeltingInterface> {
public:
    // Logs the count, then each card's gid, with -1 for a null slot: cards with gid 5 and null log
    // "setMaterialCard 2 5 -1".
    void setMaterialCard(Card* const* cards, int count) override {
        std::string line = "setMaterialCard " + std::to_string(count);
        for (int i = 0; i < count; ++i) line += " " + std::to_string(cards[i] ? cards[i]->gid : -1);
        heard(line);
    }
    void showResult(BATTLE_RESULT*, int value) override { heard("showResult " + std::to_string(value)); }
    void showSmeltingRetDlg(BATTLE_RESULT*, int value) override { heard("showSmeltingRetDlg " + std::to_string(value)); }
    void showSmeltingEffect(BATTLE_RESULT*, int value) override { heard("showSmeltingEffect " + std::to_string(value)); }
};

class FakeHall : public FakeContent<FakeHall, velkor::CActivityHallInterface> {
public:
    // A class-wide static that tests set to choose what getCurrentActivityId returns.
    static inline int page = 0;
    int getCurrentActivityId() override { return page; }
    void showActivity(int id, const gameScene::ActivityWidgets&) override { heard("showActivity " + std::to_string(id)); }
    void refreshActivity(int id, const gameScene::ActivityWidgets&) override {
        heard("refreshActivity " + std::to_string(id));
    }
    void refreshUserInfo() override { heard("refreshUserInfo"); }
    void refreshOpenCards() override { heard("refreshOpenCards"); }
    void showOpenCardsActivity(const std::vector<FFCard>& cards, int flips) override {
        // Logs only the number of cards and the flips, not the cards themselves.
        heard("showOpenCardsActivity " + std::to_string(cards.size()) + " " + std::to_string(flips));
    }
    void setOpenCardsTouchEnabled(int n) override { heard("setOpenCardsTouchEnabled " + std::to_string(n)); }
    void showVIPProActivity() override { heard("showVIPProActivity"); }
    void showRechargeConsumeActivity(int id) override { heard("showRechargeConsumeActivity " + std::to_string(id)); }
    void showYueKaActivity() override { heard("showYueKaActivity"); }
    void refreshYueKa() override { heard("refreshYueKa"); }
};

class FakeFriendPage : public FakeContent<FakeFriendPage, velkor::CFriendPageInterface> {
public:
    void showEnemyList() override { heard("showEnemyList"); }
    void showAddFriend() override { heard("showAddFriend"); }
    void updateLastItem() override { heard("updateLastItem"); }
};

class FakeInvitationPage : public FakeContent<FakeInvitationPage, velkor::CInvitationPageInterface> {
public:
    void loadInvitedReward() override { heard("loadInvitedReward"); }
    void loadInviteNumRewards() override { heard("loadInviteNumRewards"); }
};

class FakeMessageList : public FakeContent<FakeMessageList, velkor::CMsgInterface> {
public:
    void onGetMessage(int tab, unsigned int flag) override {
        heard("onGetMessage " + std::to_string(tab) + " " + std::to_string(flag));
    }
    void loadMessage() override { heard("loadMessage"); }
};

class FakeMessageTabs : public FakeContent<FakeMessageTabs, velkor::CMsgButInterface> {
public:
    void updataNumInfo(int a, int b, int c) override {
        heard("updataNumInfo " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c));
    }
};

// An entry of the content table that builds the fake, kept by the interface.
template <class Fake, class Interface>
velkor::ContentCreator creatorOf() {
    // The creator ignores its int argument. It returns the node together with the same object as
    // Interface, and the static_cast adjusts the pointer to that base.
    return [](int) {
        Fake* node = Fake::create();
        return velkor::CContent{node, static_cast<Interface*>(node)};
    };
}

// Fills one entry of the content table with a fake while it lives.
template <class Fake, class Interface>
class ScopedContent {
public:
    explicit ScopedContent(velkor::ContentClass which) : m_which(which) {
        // Installing replaces whatever creator the class had; the destructor installs null rather
        // than restoring the earlier one.
        velkor::CContentCreators::install(which, creatorOf<Fake, Interface>());
    }
    ~ScopedContent() { velkor::CContentCreators::install(m_which, nullptr); }
    // Copying is deleted, so only one object uninstalls the entry.
    ScopedContent(const ScopedContent&) = delete;
    ScopedContent& operator=(const ScopedContent&) = delete;

private:
    velkor::ContentClass m_which;
};

#endif
