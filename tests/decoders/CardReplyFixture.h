#ifndef VELKOR_TESTS_DECODERS_CARDREPLYFIXTURE_H
#define VELKOR_TESTS_DECODERS_CARDREPLYFIXTURE_H

// The card, lineup and battle replies: the recording scene also writes down
// the operations these replies call, any scene id can run, and the card
// completion can answer from small rule scripts (general templates 1000 to
// 1999 with attack 100; equipment 2000 to 2999 whose kind is tid % 10 and
// maximum experience 50; formations 3000 to 3999 of template star 4; skills
// 6000 to 6999).

#include "support/TempDir.h"
#include <memory>
#include <string>
#include <vector>

#include "data/ToLua.h"
#include "decoders/DecoderFixture.h"

namespace decoders_test {

// Rows in wire order.
inline Bytes slot(int gid, int tid) { return join({i32(gid), i16(tid)}); }
// gid, owner, tid, star, level, exp: the head of every card row.
inline Bytes cardHead(int gid, int owner, int tid, int star, int level, int exp) {
    return join({i32(gid), i32(owner), i16(tid), i16(star), i16(level), i32(exp)});
}
inline Bytes generalRow(int gid, int tid, int star, int level, int exp, int degree, int weapon = 0, int armor = 0,
                        int mount = 0) {
    return join({cardHead(gid, 7, tid, star, level, exp), i16(degree), slot(weapon, weapon ? 2001 : 0),
                 slot(armor, armor ? 2002 : 0), slot(mount, mount ? 2003 : 0)});
}
inline Bytes equipRow(int gid, int tid, int star, int level, int exp) {
    return join({cardHead(gid, 7, tid, star, level, exp), i16(9)});
}
inline Bytes formationRow(int gid, int tid, int star, int level, int exp) {
    return cardHead(gid, 7, tid, star, level, exp);
}
// A list: its i16 count, then the rows.
inline Bytes list(const std::vector<Bytes>& rows) {
    return join({i16(static_cast<int>(rows.size())), join(rows)});
}

class Scene5 : public Scene6 {
public:
    explicit Scene5(int16_t id) : Scene6(id) {}

    void onGetGeneralPrePage() override { note("onGetGeneralPrePage"); }
    void onGetQuipmentByGid() override { note("onGetQuipmentByGid"); }
    void onGetEquipmentPrepage() override { note("onGetEquipmentPrepage"); }
    void onGetFormationByGid(const int* pos) override {
        note("onGetFormationByGid" + args({pos[0], pos[8]}));
    }
    void onGetFormationPrePage() override { note("onGetFormationPrePage"); }
    void onGetDrawCardRemainingCDTime() override { note("onGetDrawCardRemainingCDTime"); }
    void onDrawGeneralCard() override { note("onDrawGeneralCard"); }
    void onGetGeneralInbattleDone() override { note("onGetGeneralInbattleDone"); }
    void onGetGeneralInbattle(int gid, int posIndex, int cell) override {
        note("onGetGeneralInbattle" + args({gid, posIndex, cell}));
    }
    void goToShouYeScene(bool keep) override { note("goToShouYeScene" + args({keep})); }
    void onGetPlayerPower() override { note("onGetPlayerPower"); }
    void onBoardCastEquipment() override { note("onBoardCastEquipment"); }
    void onBoardCastEquipmentDone() override { note("onBoardCastEquipmentDone"); }
    void onCalculateEffect() override { note("onCalculateEffect"); }
    void onCalculateEffectlists(const std::vector<GeneralAddition>& list) override {
        additions = list;
        note("onCalculateEffectlists" + args({static_cast<int>(list.size())}));
    }
    void onWarResult() override { note("onWarResult"); }
    void onGetMaxGameLevelTid() override { note("onGetMaxGameLevelTid"); }
    void onUpdateGeneralCard(Card* card) override { note("onUpdateGeneralCard" + args({card->gid, card->level})); }
    void onGetReinforceInfo(int count, int kind) override { note("onGetReinforceInfo" + args({count, kind})); }
    void onGetReinforceInfoByGid() override { note("onGetReinforceInfoByGid"); }
    void onSelectCardDone() override { note("onSelectCardDone"); }
    void onReinforceCard() override { note("onReinforceCard"); }
    void onGetMaterialInfo(bool all) override { note("onGetMaterialInfo" + args({all})); }
    void onEquipmenyStatusByGid() override { note("onEquipmenyStatusByGid"); }
    void onSkillStatusByGid() override { note("onSkillStatusByGid"); }
    void onGetUpdateEquipCard() override { note("onGetUpdateEquipCard"); }
    void onGetUpdateSkillCard() override { note("onGetUpdateSkillCard"); }

    std::vector<GeneralAddition> additions;
};

class Links5 : public RecordingLinks {
public:
    void reLoadPlayerInfo() override { note("reLoadPlayerInfo"); }
};

// One row of a table of frames: what the store holds before, the reply, the
// facts it leaves in order, the request it sends last (0: none) and what the
// store holds after.
struct FrameCase {
    const char* name;
    int command;
    Bytes body;
    std::function<void(GameInfo&)> prepare;
    std::vector<std::string> facts;
    int request;
    std::function<void(GameInfo&)> check;
};

class Decoder5Test : public DecoderTest {
protected:
    // Each row against a fresh store, the running scene 400 and the rule scripts.
    template <std::size_t N>
    void runTable(const FrameCase (&cases)[N]) {
        for (const FrameCase& c : cases) {
            SCOPED_TRACE(c.name);
            SetUp();
            startScripts();
            if (c.prepare) c.prepare(*store);
            run(c.command, c.body);
            EXPECT_EQ(facts(), c.facts);
            EXPECT_EQ(lastRequest(), c.request);
            if (c.check) c.check(*store);
            TearDown();
        }
    }

    void SetUp() override {
        DecoderTest::SetUp();
        velkor::ScreenLinks::install(&links5);
        runScene(400);
    }
    void TearDown() override {
        if (scriptsStarted) {
            CToLua::getInstance()->closeLuaState();
            CToLua::getInstance()->setScriptFolders({});
            scriptsStarted = false;
        }
        scene5.reset();
        DecoderTest::TearDown();
    }

    // A new running scene of that id; the one before is gone.
    void runScene(int id) {
        scene5.reset();
        scene5 = std::make_unique<Scene5>(static_cast<int16_t>(id));
    }

    // Card completion from the small rule scripts (before, every query fails
    // and records keep their defaults).
    void startScripts() {
        CToLua* bridge = CToLua::getInstance();
        bridge->setScriptFolders({std::string(VELKOR_FIXTURES) + "/scripts/store"});
        bridge->setLogFolder(scratchFolder("velkor-log").c_str());
        testing::internal::CaptureStdout();
        const bool started = static_cast<velkor::CLocalInfo*>(store)->init();
        testing::internal::GetCapturedStdout();
        ASSERT_TRUE(started);
        scriptsStarted = true;
    }

    // The new-card gid list, in order.
    std::vector<int> newGids() {
        std::vector<int> gids(static_cast<size_t>(store->getNewCardGid(nullptr)));
        store->getNewCardGid(gids.data());
        return gids;
    }

    Links5 links5;
    std::unique_ptr<Scene5> scene5;
    bool scriptsStarted = false;
};

}  // namespace decoders_test

#endif
