/*
 * Gives the card, ranking, bag, shop and activity reply tests a scene and a screen-link object
 * that turn each call into a recorded fact. It also provides a ReplyTest fixture that installs
 * them and runs tables of ReplyCase frames. For each case the fixture is restarted and the scene's
 * return values are reset. The case's prepare step then runs, followed by the frame. Last, the
 * recorded facts, the last request and the store are compared.
 */
#ifndef VELKOR_TESTS_DECODERS_REPLYFIXTURE_H
#define VELKOR_TESTS_DECODERS_REPLYFIXTURE_H

// The facts of the card flip, chapter star, ranking, bag, account switch,
// smelting, shop and activity replies: the scene and screen-link operations
// they call, written down with their arguments in call order, and a table
// runner for frames of those replies.

#include <functional>
#include <string>
#include <vector>

#include "data/BattleRecords.h"
#include "data/Card.h"
#include "decoders/DecoderFixture.h"

namespace decoders_test {

// Void callbacks note their name and arguments. getRankKind, onGetCovertStoreReward and
// onActivityRound3 hand back public fields that a test sets. onGetActivityInfoRound3 notes its
// arguments and returns 0.
class ReplyScene : public Scene6 {
public:
    explicit ReplyScene(int16_t id = 400) : Scene6(id) {}

    void onChapterRefresh(int) override { note("onChapterRefresh"); }
    void requestCarbonInfo() override { note("requestCarbonInfo"); }
    void goToUnitedScene(bool keep) override { note("goToUnitedScene" + args({keep})); }
    void onGetChargeAndConsume() override { note("onGetChargeAndConsume"); }
    void onSwitchAccount() override { note("onSwitchAccount"); }
    void onSwitchAccountRegister() override { note("onSwitchAccountRegister"); }
    void onSwitchAccountDone() override { note("onSwitchAccountDone"); }
    int getRankKind() override { return rankKind; }

    void onGetPretigeGoods() override { note("onGetPretigeGoods"); }
    void goToRankScene(bool keep) override { note("goToRankScene" + args({keep})); }
    void setMyRank(int n) override { note("setMyRank" + args({n})); }
    void setRankTotalNum(int n) override { note("setRankTotalNum" + args({n})); }
    void setRankListNowNum(int n) override { note("setRankListNowNum" + args({n})); }
    void onGiftReceived() override { note("onGiftReceived"); }
    void onGetUpdateEquipCard() override { note("onGetUpdateEquipCard"); }
    void showGeneralCardDlg(velkor::GeneralCardEx* c, int mode) override {
        note("showGeneralCardDlg" + args({c->gid, mode, c->isLock}));
    }
    // Besides gid, mode and lock state, the equip dialog notes 1 or 0 for whether a lineup pointer
    // was passed.
    void showEquipCardDlg(velkor::EquipCardEx* c, int mode, velkor::BattleCardInfo* lineup) override {
        note("showEquipCardDlg" + args({c->gid, mode, lineup ? 1 : 0, c->isLock}));
    }
    void showFormationCardDlg(velkor::FormationCardEx* c, int mode) override {
        note("showFormationCardDlg" + args({c->gid, mode, c->isLock}));
    }
    // Writes down the count and each goods item as kind/tid/count.
    void onGetSmeltingCardInfo(BATTLE_RESULT* result, int num) override {
        note("onGetSmeltingCardInfo" + args({num}) + goods(*result));
    }
    void onUpdateBag(int n) override { note("onUpdateBag" + args({n})); }
    void onGetCovertStoreInfo(int page) override { note("onGetCovertStoreInfo" + args({page})); }
    void goToSecretStoreScene(int page) override { note("goToSecretStoreScene" + args({page})); }
    int onGetCovertStoreReward() override { return shownPage; }
    void showGetGiftDlgWithResult(const char* subtitle, BATTLE_RESULT* result) override {
        // A null subtitle is written as "-", since a null char pointer can't be appended to a
        // std::string.
        note(std::string("showGetGiftDlgWithResult ") + (subtitle ? subtitle : "-") + goods(*result));
    }
    void onActivityChargeStatus(int a) override { note("onActivityChargeStatus" + args({a})); }
    int onActivityRound3() override { return activity; }
    int onGetActivityInfoRound3(int tid, const char* text) override {
        note("onGetActivityInfoRound3" + args({tid}) + " " + text);
        return 0;
    }
    void showRewardCenter(int) override { note("showRewardCenter"); }
    void closeAllDlg() override { note("scene closeAllDlg"); }

    // Appends " kind/tid/count" for each entry of lost. For example, one entry of kind 1, tid 501
    // and count 3 gives " 1/501/3", and an empty list gives an empty string.
    static std::string goods(const BATTLE_RESULT& result) {
        std::string s;
        for (const auto& g : result.lost)
            s += " " + std::to_string(g.kind) + "/" + std::to_string(g.tid) + "/" + std::to_string(g.count);
        return s;
    }

    // Values returned by the three int-returning callbacks. SetUp doesn't touch them, so runCases
    // zeroes them before each case.
    int rankKind = 0;
    int shownPage = 0;
    int activity = 0;
};

class ReplyLinks : public RecordingLinks {
public:
    // Notes the card count and flips, and keeps a copy of the cards for later checks. SetUp clears
    // that copy.
    void showOpenCards(const std::vector<FFCard>& shown, int flips) override {
        note("showOpenCards" + args({static_cast<int>(shown.size()), flips}));
        cards = shown;
    }
    void showBaseLayerMessage(const char* text) override { note(std::string("base notice ") + text); }
    void closeBaseLayerDlgs() override { note("closeBaseLayerDlgs"); }
    void reloadBag() override { note("reloadBag"); }
    void refreshBag() override { note("refreshBag"); }
    void reLoadPlayerInfo() override { note("reLoadPlayerInfo"); }
    void showResultOfMultiFight(const std::vector<std::vector<velkor::RewardEntry>>& fights) override {
        // Each fight is written as its bracketed tids. Two fights, one with tids 1 and 2 and one
        // with none, give "showResultOfMultiFight [ 1 2 ] [ ]".
        std::string s = "showResultOfMultiFight";
        for (const auto& fight : fights) {
            s += " [";
            for (const auto& g : fight) s += " " + std::to_string(g.tid);
            s += " ]";
        }
        note(s);
    }

    std::vector<FFCard> cards;
};

// A goods entry of star 3 and level 1.
inline Bytes goods(int kind, int tid, int count) {
    // Wire layout: i16 kind, tid, star and level, then i32 count, then two zero i16 fields.
    return join({i16(kind), i16(tid), i16(3), i16(1), i32(count), i16(0), i16(0)});
}

// One frame of a table: the store and scene before, the facts it leaves in
// call order, the request sent last (0: none) and the store after.
struct ReplyCase {
    const char* name;
    int command;
    Bytes body;
    std::function<void(GameInfo&, ReplyScene&)> prepare;
    std::vector<std::string> facts;
    int request;
    std::function<void(GameInfo&)> check;
};

class ReplyTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        replyLinks.cards.clear();
        // Runs after the base SetUp, so replyLinks is the links object in place when a frame is
        // decoded.
        velkor::ScreenLinks::install(&replyLinks);
    }
    // Request tasks a reply started do not outlive the test.
    void TearDown() override {
        CTaskManage::sendEvent(kEventEndRequestTasks);
        DecoderTest::TearDown();
    }

    void runCases(const std::vector<ReplyCase>& cases) {
        for (const ReplyCase& c : cases) {
            SCOPED_TRACE(c.name);
            // Restarting the fixture empties the facts, store and last request, and TearDown also
            // ends the previous case's request tasks.
            TearDown();
            SetUp();
            replyScene.rankKind = 0;
            replyScene.shownPage = 0;
            replyScene.activity = 0;
            // prepare runs after the reset and before the frame, so it can seed the store and
            // override the scene's return values.
            if (c.prepare) c.prepare(*store, replyScene);
            run(c.command, c.body);
            EXPECT_EQ(facts(), c.facts);
            EXPECT_EQ(lastRequest(), c.request);
            if (c.check) c.check(*store);
        }
    }

    ReplyLinks replyLinks;
    // Constructed after the base's scene, so it is the running one.
    ReplyScene replyScene;
};

}  // namespace decoders_test

#endif
