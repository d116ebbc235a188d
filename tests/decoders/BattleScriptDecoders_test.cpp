/*
 * Checks how the battle result reply 10044 and the round script replies 10045 fill the store's
 * battle play. Builders lay out placement rows, a result with two placement groups, buff lists,
 * script entries and rounds in wire order. Each result adds a battle to the play list with its
 * placements, result code and enemy count. Each round joins the battle being assembled, and its
 * entries become steps whose sources and targets carry place keys derived from side and slot. The
 * short-frame test cuts bodies at every byte to check that complete parts stay and that the error
 * is reported once.
 */
#include "decoders/CardReplyFixture.h"

namespace decoders_test {
namespace {

using Facts = std::vector<std::string>;

// A placement row: tid, star, pos, ten values, imageSize. The attack is
// 100 + slot so a stored placement can be traced to its row.
Bytes placement(int pos, int imageSize = 1, int tid = 1001) {
    // After tid, star and pos come attack (100 + pos) and ten values, of which the checks read 600
    // as health, 9 as tough and 10 as hit rate; imageSize comes last, and 4 marks a large figure.
    return join({i16(tid), i16(3), i16(pos), i32(100 + pos), i32(2), i32(3), i32(4), i32(5), i32(600), i32(7),
                 i32(8), i32(9), i32(10), i16(imageSize)});
}

Bytes result(int ret, const std::vector<Bytes>& first, const std::vector<Bytes>& second) {
    // The result code, five fields the tests keep fixed, then the first and the second placement
    // group as lists.
    return join({i16(ret), i16(1), i16(0), i16(0), i16(0), i16(0), list(first), list(second)});
}

struct Buff {
    int buff = -1, lastbuff = -1, times = 0, change = -1, value = 0;
};
// Each buff entry is 12 bytes on the wire, four 16-bit fields and one 32-bit value; the
// short-frame cut depends on that size.
Bytes buffEntry(const Buff& b) { return join({i16(b.buff), i16(b.lastbuff), i16(b.times), i16(b.change), i32(b.value)}); }
Bytes buffList(const std::vector<Buff>& entries = {{}, {}, {}, {}}) {
    Bytes b;
    for (const Buff& e : entries) b = join({b, buffEntry(e)});
    return b;
}

// One script entry from a source (side, slot) to a target (side, slot).
Bytes entry(int srcSide, int srcPos, int destSide, int destPos, int skill = 6001, const Bytes& buffs = {}) {
    // Without explicit buffs the tail is four default lists of four entries, 4 × 48 = 192 bytes.
    const Bytes tail = buffs.empty() ? join({buffList(), buffList(), buffList(), buffList()}) : buffs;
    // The source block carries -250, which the checks read as the target's effect value, and ten
    // values with 900 sixth as the source's health. The target block carries ten values with 21
    // first as attack and 650 sixth as health; the skill comes among the closing flags.
    return join({i32(1), i16(1001), i16(3), i16(srcPos), i16(0), i16(0), i32(-250),
                 join({i32(11), i32(12), i32(13), i32(14), i32(15), i32(900), i32(17), i32(18), i32(19), i32(20)}),
                 i16(srcSide), i32(2), i16(1002), i16(3), i16(destPos), i16(0), i16(0),
                 join({i32(21), i32(22), i32(23), i32(24), i32(25), i32(650), i32(27), i32(28), i32(29), i32(30)}),
                 i16(destSide), i16(1), i16(0), i16(skill), i16(1), tail});
}

// A round frame holds a leading 9, the round number and the entry list.
Bytes round(int number, const std::vector<Bytes>& entries) { return join({i16(9), i16(number), list(entries)}); }

class BattleScriptDecoders : public Decoder5Test {
protected:
    std::vector<int> storedPlaces() {
        std::vector<int> places;
        for (const auto& p : store->getBattlePlay().positions) places.push_back(p.pos);
        return places;
    }
};

TEST_F(BattleScriptDecoders, PlacementsAreStoredTopSideFirstWithOneLargeFigureLast) {
    struct Case {
        const char* name;
        int preScene;
        std::vector<Bytes> first, second;
        std::vector<int> places;
        int enemies;
    };
    // First-group slots map to slot + 8 and second-group slots to slot - 1, with the second group
    // stored first and in reverse, so first {1,2} and second {1,2,3} give {2,1,0,9,10}. The enemy
    // count equals the second group's in-range rows that are not large figures; for example, three
    // rows with one large figure give 2.
    const Case cases[] = {
        {"ordinary battle", 0, {placement(1), placement(2)}, {placement(1), placement(2), placement(3)},
         {2, 1, 0, 9, 10}, 3},
        {"a large figure goes last", 0, {placement(1), placement(2)}, {placement(1), placement(2, 4), placement(3)},
         {2, 0, 9, 10, 1}, 2},
        {"only the last large figure is kept", 0, {placement(1), placement(2)},
         {placement(1), placement(2, 4), placement(3, 4)}, {0, 9, 10, 1}, 1},
        {"the replay of a message battle swaps the sides", 3800, {placement(1)}, {placement(1), placement(2)},
         {9, 0, 10}, 2},
        {"a slot outside 1 to 9 drops its row", 0, {placement(1), placement(10)}, {placement(0), placement(1)},
         {0, 9}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        store->setPreSceneID(c.preScene);
        run(10044, result(4, c.first, c.second));
        EXPECT_EQ(facts(), Facts{"onWarResult"});
        EXPECT_EQ(storedPlaces(), c.places);
        EXPECT_EQ(store->getHeroFuBenEneryNum(), c.enemies);
        EXPECT_EQ(store->getBattleRet().result, 4);
        EXPECT_TRUE(store->getFinalRound());
    }
}

TEST_F(BattleScriptDecoders, APlacementCarriesItsRowsValuesAndImage) {
    startScripts();
    // A lone first-group row in slot 3 gives place 11 and attack 103, and its image name is built
    // from tid 1007.
    run(10044, result(1, {placement(3, 1, 1007)}, {}));
    const velkor::BATTLE_POS& p = store->getBattlePlay().positions.at(0);
    EXPECT_EQ(p.pos, 11);
    EXPECT_EQ(p.attack, 103);
    EXPECT_EQ(p.healthpower, 600);
    EXPECT_EQ(p.hitRate, 10);
    EXPECT_EQ(p.tough, 9);
    EXPECT_EQ(p.star, 3);
    EXPECT_STREQ(p.image, "large_1007.png");
}

TEST_F(BattleScriptDecoders, EntriesOfOneActingGeneralFormOneStep) {
    run(10044, result(1, {placement(1)}, {placement(1)}));
    // In round 1, two adjacent entries from side 1 slot 1 (key 9) to side 0 slot 4 (key 3) merge
    // into one step with one target holding two effects. The entry from slot 4 (key 12) starts a
    // second step. Round 2 alternates its sources, so nothing merges.
    run(10045, round(1, {entry(1, 1, 0, 4), entry(1, 1, 0, 4), entry(1, 4, 0, 5)}));
    run(10045, round(2, {entry(1, 1, 0, 4), entry(1, 4, 0, 4), entry(1, 1, 0, 4)}));
    run(10045, round(3, {}));
    EXPECT_TRUE(facts().empty());
    const auto& rounds = store->getBattlePlay().rounds;
    ASSERT_EQ(rounds.size(), 3u);
    ASSERT_EQ(rounds[0].steps.size(), 2u);
    const velkor::BATTLE_STEP& step = rounds[0].steps[0];
    EXPECT_EQ(step.skill, 6001);
    EXPECT_EQ(step.source.key, 9);
    ASSERT_EQ(step.targets.size(), 1u);
    EXPECT_EQ(step.targets[0].key, 3);
    EXPECT_EQ(step.targets[0].effects.size(), 2u);
    EXPECT_EQ(rounds[0].steps[1].source.key, 12);
    EXPECT_EQ(rounds[0].steps[1].targets[0].key, 4);
    EXPECT_EQ(rounds[1].steps.size(), 3u) << "only the round's last step is joined";
    EXPECT_EQ(rounds[2].round, 3);
    EXPECT_TRUE(rounds[2].steps.empty());
}

TEST_F(BattleScriptDecoders, EffectsCarryTheirValuesAndFourBuffLists) {
    run(10044, result(1, {placement(1)}, {placement(1)}));
    // The first list feeds the target's buffs1 and the third the source's buffs1; the other two
    // stay default and give four entries each.
    const Bytes buffs = join({buffList({{0, -1, 2, 1, 40}, {}, {3, 3, 1, 0, 5}, {}}), buffList(),
                              buffList({{9, -1, 1, 1, 1}, {12, -1, 1, 1, 1}, {}, {-2, -1, 0, 0, 0}}), buffList()});
    run(10045, round(1, {entry(1, 2, 0, 3, 6002, buffs)}));
    const velkor::BATTLE_STEP& step = store->getBattlePlay().rounds.at(0).steps.at(0);
    const velkor::BATTLE_EFFECT& target = step.targets.at(0).effects.at(0);
    const velkor::BATTLE_EFFECT& source = step.source.effects.at(0);
    EXPECT_EQ(target.healthpower, 650);
    EXPECT_EQ(target.attack, 21);
    EXPECT_EQ(target.effectvalue, -250);
    EXPECT_EQ(target.effecttype, 1);
    EXPECT_TRUE(target.critical);
    EXPECT_FALSE(target.dodged);
    EXPECT_EQ(source.healthpower, 900);
    EXPECT_EQ(source.effecttype, 0);
    EXPECT_EQ(source.effectvalue, 0);
    EXPECT_FALSE(source.critical);
    ASSERT_EQ(target.buffs1.size(), 4u);
    EXPECT_EQ(target.buffs1[0].value, 40);
    EXPECT_FALSE(target.buffs1[1].late);
    EXPECT_TRUE(target.buffs1[2].late);
    EXPECT_EQ(target.buffs1[2].lastbuff, 3);
    EXPECT_EQ(target.buffs2.size(), 4u);
    ASSERT_EQ(source.buffs1.size(), 2u) << "buff slots 12 and -2 are outside the table";
    // Rows with buff 12 and -2 are dropped and -1 is kept. The same default row reads late when it
    // came from third place but not in the target's second place, so late depends on where a row
    // sits, not on its values.
    EXPECT_EQ(source.buffs1[0].buff, 9);
    EXPECT_TRUE(source.buffs1[1].late);
    EXPECT_EQ(source.buffs2.size(), 4u);
}

TEST_F(BattleScriptDecoders, PlacesOutsideTheFieldDropTheEntryAndReplaysSwapSides) {
    run(10044, result(1, {placement(1)}, {placement(1)}));
    // Side 2, source slot 0 and target slot 10 are each out of range and drop their entry; only
    // the last entry survives.
    run(10045, round(1, {entry(2, 1, 0, 3), entry(1, 0, 0, 3), entry(1, 1, 0, 10), entry(1, 1, 0, 3)}));
    const auto& steps = store->getBattlePlay().rounds.at(0).steps;
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].source.key, 9);

    // Pre-scene 3800 swaps the sides: side 1 slot 1 now maps to key 0, and side 0 slot 3 maps to
    // 11 instead of 2.
    store->setPreSceneID(3800);
    run(10045, round(2, {entry(1, 1, 0, 3)}));
    const velkor::BATTLE_STEP& swapped = store->getBattlePlay().rounds.at(1).steps.at(0);
    EXPECT_EQ(swapped.source.key, 0);
    EXPECT_EQ(swapped.targets.at(0).key, 11);
}

TEST_F(BattleScriptDecoders, ScriptsGoToTheBattleBeingAssembled) {
    // A round that arrives before any result has no battle to join and is discarded.
    run(10045, round(1, {entry(1, 1, 0, 3)}));
    EXPECT_TRUE(store->getBattlePlayList().empty()) << "no battle yet";
    run(10044, result(1, {placement(1)}, {placement(1)}));
    run(10045, round(1, {entry(1, 1, 0, 3)}));
    run(10044, result(2, {placement(2)}, {placement(2)}));
    run(10045, round(1, {entry(1, 2, 0, 2)}));
    ASSERT_EQ(store->getBattlePlayList().size(), 2u);
    // getBattlePlay() reads the first battle here, with two placements and source key 9, while the
    // second round's source, side 1 slot 2 (key 10), went to the second battle.
    EXPECT_EQ(store->getBattlePlay().positions.size(), 2u);
    EXPECT_EQ(store->getBattlePlay().rounds.at(0).steps.at(0).source.key, 9);
    EXPECT_EQ(store->getBattlePlayList()[1].rounds.at(0).steps.at(0).source.key, 10);
}

TEST_F(BattleScriptDecoders, ShortFramesKeepWhatWasCompleteAndReportOnce) {
    // The result code is kept at once; placements only once both groups are read.
    const Bytes full = result(6, {placement(1)}, {placement(1)});
    // Every cut from 2 bytes on keeps the result code, which is the first 16-bit field.
    for (size_t cut = 2; cut < full.size(); ++cut) {
        SCOPED_TRACE("cut at byte " + std::to_string(cut));
        SetUp();
        run(10044, Bytes(full.begin(), full.begin() + static_cast<long>(cut)));
        EXPECT_EQ(store->getBattleRet().result, 6);
        EXPECT_TRUE(store->getBattlePlayList().empty());
        EXPECT_EQ(facts(), (Facts{"box BUG 协议解析问题", "event 100003"}));
    }
    expectEveryCutFails(10044, full, "onWarResult");

    // Cut inside the third buff list of the second entry.
    SetUp();
    run(10044, full);
    const Bytes body = round(1, {entry(1, 1, 0, 3), entry(1, 2, 0, 3)});
    // A buff list is 4 × 12 = 48 bytes; dropping the whole fourth list and 5 more bytes ends the
    // frame inside the third.
    const size_t cut = body.size() - 4 * 12 - 5;
    run(10045, Bytes(body.begin(), body.begin() + static_cast<long>(cut)));
    EXPECT_EQ(facts(), (Facts{"box BUG 协议解析问题", "event 100003"}));
    const auto& steps = store->getBattlePlay().rounds.at(0).steps;
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].source.key, 9);
    expectEveryCutFails(10045, body, "");
}

}  // namespace
}  // namespace decoders_test
