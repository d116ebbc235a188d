/*
 * Checks the world-boss replies: the status (10091), the hits list (10092), an attack (10093), an
 * inspire (10098), the rankings (10096 and 10166) and the attack cool-down (10097). The fixture
 * tags a boss with tid 7 and a 60-second inspire cool-down and schedules it ahead of a second
 * boss, so each test can see which schedule entry a reply changes. Hits and the boss record land
 * in the feature object, the rest in the store.
 */
#include <ctime>

#include "decoders/FeatureDecodersFixture.h"

namespace decoders_test {
namespace {

using Facts = std::vector<std::string>;

Bytes statusRow(int place, int damage, int idx, const std::string& nick) {
    // place, damage, idx and nick in the order the decoder reads them.
    return join({i32(place), i32(damage), i32(idx), str(nick)});
}
Bytes status(int health, int begin, int end) {
    // Rows are sent as places 3, 1, 2 so the check can see them sorted; after them come 9000, the
    // health, the start and the end.
    return join({i16(3), statusRow(3, 30, 103, "c"), statusRow(1, 10, 101, "\xC4\xE3"), statusRow(2, 20, 102, "b"),
                 i32(9000), i32(health), i32(begin), i32(end)});
}
Bytes rankRow(int rank, int idx) {
    // rank, idx, damage rank * 100, nick, 1001, star -1, level 40 and vip 3.
    return join({i32(rank), i32(idx), i32(rank * 100), str("n"), i32(1001), i16(-1), i16(40), i16(3)});
}
// Damage 50, the id, the name and the boss health 800.
Bytes hit(int id, const std::string& name) { return join({i32(50), i32(id), str(name), i32(800)}); }
Bytes hits(int count) {
    // 1000, then the row count, then that many hits with ids from 1.
    Bytes body = join({i32(1000), i32(count)});
    for (int i = 0; i < count; ++i) body = join({body, hit(i + 1, "p")});
    return body;
}
int32_t now() { return static_cast<int32_t>(std::time(nullptr)); }

class WorldBossDecoders : public FeatureDecoderTest {
protected:
    void SetUp() override {
        FeatureDecoderTest::SetUp();
        selectBoss(7, 60);
    }
    void selectBoss(int tid, int inspireCD) {
        velkor::WORLD_BOSS_INFO boss;
        boss.tid = tid;
        boss.inspireCD = inspireCD;
        // The tagged boss is the one whose schedule times a status reply sets.
        store->setWorldBossTag(boss);
        store->clearWorldBossSchedule();
        store->addWorldBossSchedule(boss);
        velkor::WORLD_BOSS_INFO other;
        other.tid = tid + 1;
        // A second schedule entry with tid + 1 that must stay untouched.
        store->addWorldBossSchedule(other);
    }
};

TEST_F(WorldBossDecoders, StatusStoresTheSortedRankingAndTheOpeningTimes) {
    struct Row {
        const char* name;
        int16_t sceneId;
        int health, begin, end;
        Facts facts;
        int startOffset, endOffset;
    };
    const Row rows[] = {
            {"running soon, boss screen", 3300, 5000, 10, 600, {"onGetWorldBossStatu 9000 5000 11 600"}, 12, 600},
            {"elsewhere the boss screen opens first", 400, 5000, 10, 600,
             {"requestWorldBossStatu 1", "onGetWorldBossStatu 9000 5000 11 600"}, 12, 600},
            {"beaten boss not started is bad data", 3300, 0, 0, 600,
             {"notice 服务器返回数据错误", "requestWorldBossStatu 1"}, 0, 0},
            {"beaten boss with a start ahead is good data, its times now", 3300, 0, 30, 600,
             {"onGetWorldBossStatu 9000 0 31 600"}, 0, 0},
            {"no end is bad data whatever the health", 3300, 5000, 10, 0,
             {"notice 服务器返回数据错误", "requestWorldBossStatu 1"}, 12, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Runs SetUp again so each row starts with a freshly selected boss and no earlier facts.
        SetUp();
        onScene(row.sceneId);
        const int32_t before = now();
        // Times are read against the clock: a start of 10 shows as 11 and is stored about 12
        // seconds ahead, and an end of 600 is stored about 600 ahead.
        run(10091, status(row.health, row.begin, row.end));
        EXPECT_EQ(facts(), row.facts);
        auto& list = store->getWorldBossInfoVec();
        ASSERT_EQ(list.size(), 3u);
        EXPECT_EQ(list[0].place, 1);
        // The nick sent as two bytes is stored as three other bytes, so the decoder re-encodes it.
        EXPECT_STREQ(list[0].nick, "\xE4\xBD\xA0");
        EXPECT_EQ(list[2].idx, 103);
        const auto& selected = store->getWorldBossScheduleVec()[0];
        // The window from before to now bounds the clock reading the decoder made.
        EXPECT_GE(selected.startTime, before + row.startOffset);
        EXPECT_LE(selected.startTime, now() + row.startOffset);
        EXPECT_GE(selected.endTime, before + row.endOffset);
        EXPECT_LE(selected.endTime, now() + row.endOffset);
        EXPECT_EQ(store->getWorldBossScheduleVec()[1].startTime, 0);  // another boss
    }
}

TEST_F(WorldBossDecoders, HitsReachTheSceneAndOnlyThreeHundredFit) {
    run(10092, join({i32(1000), i32(2), hit(5, "\xC4\xE3"), hit(6, "b")}));
    EXPECT_EQ(facts(), Facts{"onSetBossHarmId 1000 2"});
    ASSERT_EQ(feature->bossHits.size(), 2u);
    EXPECT_STREQ(feature->bossHits[0].name, "\xE4\xBD\xA0");
    EXPECT_EQ(feature->bossHits[1].id, 6);
    EXPECT_EQ(feature->bossHits[1].damage, 50);
    EXPECT_EQ(feature->bossHits[1].bossHealth, 800);

    run(10092, hits(0));
    EXPECT_EQ(facts(), Facts{"onSetBossHarmId 1000 0"});
    // A negative count is read as no hits.
    run(10092, join({i32(1000), i32(-3)}));
    EXPECT_EQ(facts(), Facts{"onSetBossHarmId 1000 0"});
    run(10092, hits(302));
    // 302 hits are sent but only 300 are kept, the last with id 300.
    EXPECT_EQ(facts(), Facts{"onSetBossHarmId 1000 300"});
    EXPECT_EQ(feature->bossHits.back().id, 300);
}

TEST_F(WorldBossDecoders, AttackStoresTheGradeAndTheGains) {
    for (int ret : {0, 1}) {
        SCOPED_TRACE(ret);
        store->getPlayerInfo().silver = 100;
        store->getPlayerInfo().prestige = 10;
        // Gold 5, silver total 150, prestige total 40, then ret.
        run(10093, join({i32(5), i32(150), i32(40), i16(ret)}));
        EXPECT_EQ(facts(), (Facts{"onCraftRefresh", "goToFight"}));
        const auto r = store->getWorldBossResult();
        // ret 1 gives grade 3 and ret 0 gives 0; the gains are 150 - 100 = 50 silver and 40 - 10 =
        // 30 prestige.
        EXPECT_EQ(r.result, ret == 1 ? 3 : 0);
        EXPECT_EQ(r.sliver, 50);
        EXPECT_EQ(r.prestige, 30);
        EXPECT_EQ(store->getPlayerInfo().gold, 5);
        EXPECT_EQ(store->getPlayerInfo().silver, 150);
    }
}

TEST_F(WorldBossDecoders, OnlyASilverInspireStartsTheInspireCoolDown) {
    feature->bossRecord.silverInspireCount = 2;
    feature->bossRecord.health = 4321;
    store->setInspireCD(1);
    // Kind 2 stores the last field as the gold inspire count and leaves the cool-down at 1.
    run(10098, join({i32(9), i32(8), i16(2), i16(5)}));  // a gold inspire
    EXPECT_EQ(facts(), (Facts{"onWorldBossHarmList", "onCraftRefresh", "notice 鼓舞成功，伤害加成得到提升！"}));
    EXPECT_EQ(store->getInspireCD(), 1);
    EXPECT_EQ(feature->bossRecord.goldInspireCount, 5);
    EXPECT_EQ(feature->bossRecord.health, 4321);
    const int32_t before = now();
    run(10098, join({i32(9), i32(8), i16(3), i16(5)}));
    // Kind 3 sets the cool-down to the clock plus the boss's 60 seconds and raises the silver
    // count from 2 to 3.
    EXPECT_GE(store->getInspireCD(), before + 60);
    EXPECT_LE(store->getInspireCD(), now() + 60);
    EXPECT_EQ(feature->bossRecord.silverInspireCount, 3);
    EXPECT_EQ(store->getPlayerInfo().silver, 8);
    EXPECT_EQ(store->getPlayerInfo().gold, 9);
}

TEST_F(WorldBossDecoders, RankingsReplaceTheSortedListThenChainOrOpenTheDialog) {
    run(10096, join({i16(2), rankRow(2, 12), rankRow(1, 11)}));
    EXPECT_EQ(facts(), Facts{});
    EXPECT_EQ(lastRequest(), 10217);
    const std::vector<char> sent = Session::getInstance()->snGetLastRequest();
    // The ranking chains into 10217, whose body ends with the boss tid 7 and the value 10.
    EXPECT_EQ(std::vector<char>(sent.end() - 6, sent.end()), join({i16(7), i32(10)}));
    auto& list = store->getWorldBossInfoVec();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].idx, 11);
    EXPECT_EQ(list[0].damage, 100);
    EXPECT_EQ(list[0].star, -1);
    EXPECT_EQ(list[0].level, 40);
    EXPECT_EQ(list[0].vipLevel, 3);

    // Clears the recorded requests so the next 10217 must come from the empty ranking.
    Session::getInstance()->snClear();
    run(10096, i16(0));
    EXPECT_EQ(lastRequest(), 10217);
    EXPECT_TRUE(list.empty());

    // 10166 stores the list the same way but opens the dialog instead of chaining a request.
    run(10166, join({i16(1), rankRow(4, 14)}));
    EXPECT_EQ(facts(), Facts{"showWorldBossLayer 1"});
    EXPECT_EQ(list.at(0).place, 4);
}

TEST_F(WorldBossDecoders, AttackCoolDownUpdatesTheBossRecord) {
    feature->bossRecord.secondsToEnd = 77;
    run(10097, join({i32(70000), i32(2), i32(3)}));
    EXPECT_EQ(facts(), (Facts{"onWorldBossHarmList", "onGetWorldBossAttackCD"}));
    // 70000 does not fit the int16 field and is stored cut to 16 bits, as the cast shows.
    EXPECT_EQ(feature->bossRecord.attackCD, static_cast<int16_t>(70000));
    EXPECT_EQ(feature->bossRecord.silverInspireCount, 2);
    EXPECT_EQ(feature->bossRecord.goldInspireCount, 3);
    EXPECT_EQ(feature->bossRecord.secondsToEnd, 77);
    // With a tagged tid of -1 the cool-down fact is left out; only the harm list is redrawn.
    selectBoss(-1, 0);
    run(10097, join({i32(5), i32(2), i32(3)}));
    EXPECT_EQ(facts(), Facts{"onWorldBossHarmList"});
}

TEST_F(WorldBossDecoders, ShortFramesReportOnceAndChangeNothingFurther) {
    expectEveryCutFails(10091, status(5000, 10, 600), "onGetWorldBossStatu 9000 5000 11 600", false,
                        [&] { selectBoss(7, 60); });
    // A cut status sets no end time on the tagged boss.
    EXPECT_EQ(store->getWorldBossScheduleVec()[0].endTime, 0);
    expectEveryCutFails(10092, hits(2), "onSetBossHarmId 1000 2");
    expectEveryCutFails(10093, join({i32(5), i32(150), i32(40), i16(1)}), "goToFight");
    EXPECT_EQ(store->getPlayerInfo().silver, 0);
    expectEveryCutFails(10098, join({i32(9), i32(8), i16(2), i16(5)}), "onCraftRefresh");
    EXPECT_EQ(store->getPlayerInfo().silver, 0);
    expectEveryCutFails(10096, join({i16(1), rankRow(1, 11)}), "");
    // No cut ranking sends the 10217 request.
    EXPECT_EQ(lastRequest(), 0);
    expectEveryCutFails(10166, join({i16(1), rankRow(1, 11)}), "showWorldBossLayer 1");
    expectEveryCutFails(10097, join({i32(1), i32(2), i32(3)}), "onWorldBossHarmList");
}

}  // namespace
}  // namespace decoders_test
