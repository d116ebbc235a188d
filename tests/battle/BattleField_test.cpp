/*
 * Tests the battle field layer: how it picks its map, where generals start and walk in, the
 * final-round totals it writes back, which records it drops, when a skip is allowed, the speed
 * button and the round label. Each test builds a field from a BATTLE_PLAY through the Field
 * fixture and then advances frames with run or runUntil. It checks the trace lines the battle code
 * writes, the notices the layer collects and the values stored in GameInfo. The fixture keeps
 * every play in a deque, so earlier plays keep their addresses as more are added.
 */
#include "battle/BattleTestSupport.h"

#include "CCLabelTTF.h"
#include "CCSprite.h"
#include "CCTextureCache.h"

namespace battle_test {
namespace {

using velkor::BATTLE_PLAY;
using velkor::BATTLE_POS;
using velkor::CBattleField;
using Lines = std::vector<std::string>;

// Builds one placement record. The defaults give a general with 300 health, 50 attack and image
// size 1.
BATTLE_POS at(int pos, int health = 300, int attack = 50, int imageSize = 1) {
    BATTLE_POS p;
    p.pos = pos;
    p.healthpower = health;
    p.attack = attack;
    p.imageSize = imageSize;
    return p;
}

// Builds one step with three parts: the skill, the acting position with one source effect (300
// health, 70 attack), and one target with one effect. That effect holds the given health, attack
// 60, effect type 1 and value -50.
velkor::BATTLE_STEP step(int skill, int from, int to, int health = 100) {
    velkor::BATTLE_EFFECT effect;
    effect.healthpower = health;
    effect.attack = 60;
    effect.effecttype = 1;
    effect.effectvalue = -50;
    velkor::BATTLE_EFFECT source;
    source.healthpower = 300;
    source.attack = 70;
    return {skill, {from, {source}}, {{to, {effect}}}};
}

class Field : public BattleTest {
protected:
    // The battle scene must be running first, because field() adds each new field to its layer.
    void SetUp() override {
        BattleTest::SetUp();
        runBattleScene();
    }
    // The play is stored first and plays.back() is handed over, so setData gets the fixture's
    // copy, which lives for the whole test, and not the argument.
    CBattleField* field(BATTLE_PLAY play) {
        plays.push_back(play);
        CBattleField* f = CBattleField::create();
        layer->addChild(f, 0, velkor::kBattleFieldTag);
        f->setData(plays.back());
        return f;
    }
    // A lower general at 9 and an upper one at 0, with one round holding a single skill-102 step
    // from 9 to 0.
    static BATTLE_PLAY duel() { return {{at(9), at(0)}, {{1, {step(102, 9, 0)}}}}; }
    std::deque<BATTLE_PLAY> plays;
};

// Seeding with the same value before each case makes every random pick land on map 6, so only the
// cases that pick one expect battlemap_06.jpg. The cases show the rules: a .png name for one of
// the seven maps is shown as .jpg, another name is kept as it is, and a missing file falls back to
// map 1. A name containing ".." is refused like a random pick.
TEST_F(Field, TheMapComesFromTheStageOrIsPickedAtRandom) {
    for (const char* file : {"battlemap_01.jpg", "battlemap_03.jpg", "battlemap_09.png", "battlemap_06.jpg"})
        art.solidPng(file, 16, 16, cocos2d::ccc4(30, 90, 30, 255));
    struct Case {
        const char* name;
        int scene;
        int difficulty;
        const char* stored;
        const char* shown;
    };
    const Case cases[] = {
        {"a chapter's map is stored by its old picture name", kSceneBattle, 1, "battlemap_03.png", "battlemap_03.jpg"},
        {"a name outside the seven maps is used as it is", kSceneBattle, 1, "battlemap_09.png", "battlemap_09.png"},
        {"hero dungeons use the stored map", kSceneDifficultyFuBen, 3, "battlemap_03.png", "battlemap_03.jpg"},
        {"the third difficulty picks one", kSceneBattle, 3, "battlemap_03.png", "battlemap_06.jpg"},
        {"other battles pick one", kSceneFriend, 1, "battlemap_03.png", "battlemap_06.jpg"},
        {"a missing map falls back to the first", kSceneBattle, 1, "battlemap_05.png", "battlemap_01.jpg"},
        {"a stored name that climbs out of the art is not used", kSceneBattle, 1, "../battlemap_03.png",
         "battlemap_06.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CBattleField::seedRandom(7);  // picks map 6
        GameInfo::getInstance()->setPreSceneID(c.scene);
        GameInfo::getInstance()->setCarbonDegreeOfDifficulty(c.difficulty);
        GameInfo::getInstance()->setBattleImage(c.stored);
        CBattleField* f = CBattleField::create();
        auto* map = dynamic_cast<cocos2d::CCSprite*>(f->getBackground());
        ASSERT_TRUE(map);
        // The sprite's texture is compared with the cache entry under the expected file name, so
        // the case passes only if that exact file was loaded.
        EXPECT_EQ(map->getTexture(), cocos2d::CCTextureCache::sharedTextureCache()->textureForKey(c.shown));
    }
}

// Before the walk-in the upper generals (1, 4, 7) stand 450 above their places, and the size-2
// general at 4 is also 22 to the left. The lower general at 9 is already on its place. After the
// walk-in, the general at 7 with 0 health stays raised in the hero dungeon.
TEST_F(Field, GeneralsStandOnTheirPlacesTheUpperSideAboveTheScreenUntilTheyWalkIn) {
    GameInfo::getInstance()->setPreSceneID(kSceneDifficultyFuBen);
    CBattleField* f = field({{at(9), at(1), at(4, 900, 50, 2), at(7, 0)}, {}});
    const std::pair<int, cocos2d::CCPoint> before[] = {
        {9, {0, 0}}, {1, {0, 450}}, {4, {-22, 450}}, {7, {0, 450}}};
    for (const auto& [pos, offset] : before) {
        SCOPED_TRACE(pos);
        const cocos2d::CCPoint& place = f->getPositionOf(pos);
        EXPECT_FLOAT_EQ(f->getGeneralAt(pos)->getPositionX(), place.x + offset.x);
        EXPECT_FLOAT_EQ(f->getGeneralAt(pos)->getPositionY(), place.y + offset.y);
    }
    EXPECT_TRUE(f->isBossBattle());
    runUntil([&] { return trace.count("walk-in-over") > 0; });
    EXPECT_FLOAT_EQ(f->getGeneralAt(1)->getPositionY(), f->getPositionOf(1).y);
    EXPECT_FLOAT_EQ(f->getGeneralAt(7)->getPositionY(), f->getPositionOf(7).y + 450)
        << "a fallen hero-dungeon enemy keeps its raised place";
}

// The four totals are lower health, lower attack, upper health and upper attack, counting only
// generals left standing. In the first case, 10 ends at 0 health, so the lower side is 9 alone:
// 300 and 70 from its source effect. Position 0 ends with its own source values (300/70) after
// being hit (250/60). Adding 4's 100/20 gives 400 and 90. Two attacks of 2000000000 would
// overflow, so they are held at INT_MAX.
TEST_F(Field, TheFinalRoundTotalsCountTheGeneralsLeftStanding) {
    struct Case {
        const char* name;
        BATTLE_PLAY play;
        std::array<int, 4> totals;
    };
    const int big = 2000000000;
    const Case cases[] = {
        {"last effects decide who stands (an attacker's own after its targets')",
         {{at(9, 300, 40), at(10, 200, 30), at(0, 500, 70), at(4, 100, 20)},
          {{1, {step(102, 9, 0, 250), step(102, 0, 10, 0)}}}},
         {300, 70, 400, 90}},
        {"sums are held at the 32-bit limit", {{at(9, big, big), at(10, big, big), at(0, 1, 1)}, {}},
         {2147483647, 2147483647, 1, 1}},
        {"no general leaves the stored totals", {{}, {}}, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameInfo::FinalRoundInfo before;
        // The stored totals start as 1 to 4, so a case that writes nothing can be told from one
        // that writes.
        for (int i = 0; i < 4; ++i) before.values[i] = i + 1;
        GameInfo::getInstance()->setFinalRoundInfo(before);
        field(c.play);
        const auto& v = GameInfo::getInstance()->getFinalRoundInfo().values;
        EXPECT_EQ((std::array<int, 4>{v[0], v[1], v[2], v[3]}), c.totals);
    }
}

// Places 18 and -1 get no general, and a second record for place 0 (health 5) is ignored. The step
// from empty place 3 is dropped. The step from 9 to the empty place 5 still plays without its
// target, so two steps from 9 remain.
TEST_F(Field, StepsAndPlacesWithoutAGeneralAreLeftOut) {
    CBattleField* f = field({{at(9), at(0), at(18), at(-1), at(0, 5)},
                             {{1, {step(102, 3, 0), step(102, 9, 5), step(102, 9, 0)}}}});
    EXPECT_TRUE(f->getGeneralAt(9));
    EXPECT_FALSE(f->getGeneralAt(18));
    EXPECT_EQ(f->getGeneralAt(0)->getAttributes()[0], 300) << "a second record for a place is not played";
    runUntil([&] { return trace.count("end") > 0; });
    EXPECT_EQ(trace.matching("step"), (Lines{"step 9 6011", "step 9 6011"}));
    EXPECT_EQ(trace.count("general 0 6"), 1) << "the target without a general was dropped";
}

// The skip is allowed by the opening screen's flag, or by VIP 3 in a friend duel, and never during
// the walk-in. Otherwise each scene refuses with its own VIP-level notice, a normal chapter with a
// star notice, and the third difficulty and bounties with no notice at all.
TEST_F(Field, ASkipIsTakenOnlyWhenAllowedAndOnceTheBattleRuns) {
    struct Case {
        const char* name;
        bool flag;
        int vip;
        int scene;
        int difficulty;
        bool afterWalkIn;
        bool skipped;
        Lines notices;
    };
    const char* notYet = "还未进入战斗，请稍后再试！";
    const Case cases[] = {
        {"allowed by the opening screen, during the walk-in", true, 0, kSceneBattle, 1, false, false, {notYet}},
        {"allowed by the opening screen", true, 0, kSceneBattle, 1, true, true, {}},
        {"allowed by the VIP level", false, 3, kSceneFriend, 1, true, true, {}},
        {"robbery", false, 0, kSceneRobberyMaterial, 1, true, false, {"VIP 3级以上可跳过！"}},
        {"arena", false, 0, kSceneTongQueTai, 1, true, false, {"VIP 3级以上可跳过！"}},
        {"messages", false, 0, kSceneInformation, 1, true, false, {"VIP 3级以上可跳过！"}},
        {"world boss", false, 0, kSceneCraftBoss, 1, true, false, {"VIP 2级以上可跳过！"}},
        {"tower", false, 0, kSceneCraftTower, 1, true, false, {"VIP 10级以上可跳过！"}},
        {"cross-server arena", false, 0, kSceneCraftWorldTongQueTai, 1, true, false, {"VIP 10级以上可跳过！"}},
        {"hero dungeon", false, 0, kSceneDifficultyFuBen, 1, true, false, {"VIP 11级以上可跳过！"}},
        {"hero chapter", false, 0, kSceneBattle, 2, true, false, {"VIP 11级以上可跳过！"}},
        {"normal chapter", false, 0, kSceneBattle, 1, true, false, {"未达到三星,关卡三星后可以跳过！"}},
        {"third difficulty", false, 0, kSceneBattle, 3, true, false, {}},
        {"bounty", false, 0, kSceneXuanShang, 1, true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameInfo* info = GameInfo::getInstance();
        info->setJumpBettle(c.flag);
        info->getPlayerInfo().vip = static_cast<int16_t>(c.vip);
        info->setPreSceneID(c.scene);
        info->setCarbonDegreeOfDifficulty(c.difficulty);
        // Notices and trace are cleared so that each case compares only its own output.
        layer->notices.clear();
        trace.lines.clear();
        CBattleField* f = field(duel());
        if (c.afterWalkIn) runUntil([&] { return trace.count("walk-in-over") > 0; });
        f->menuJumpCallback(nullptr);
        EXPECT_EQ(trace.matching("skip"), Lines{c.skipped ? "skip 1" : "skip 0"});
        EXPECT_EQ(layer->notices, c.notices);
        // The field is removed so that the next case's field is the only one on the layer.
        f->removeFromParent();
    }
}

// A touch away from the button leaves the speed alone but still makes the button sprite again. A
// touch on the button at (20, 20) leaves a new player at speed 1 and shows the unlock notice.
TEST_F(Field, TheSpeedButtonStepsTheSpeedAndWrapsWithAHint) {
    CBattleField* f = field(duel());
    cocos2d::CCSprite* button = f->getSpeedSprite();
    Finger::down(300, 300);
    Finger::up(300, 300);
    EXPECT_EQ(GameInfo::getInstance()->getBattleSpeed().speed, 1) << "a touch elsewhere changes nothing";
    EXPECT_NE(f->getSpeedSprite(), button) << "but the button is made again";
    Finger::down(20, 20);
    Finger::up(20, 20);
    EXPECT_EQ(GameInfo::getInstance()->getBattleSpeed().speed, 1) << "a new player has one speed";
    EXPECT_EQ(layer->notices, Lines{"升到5级或VIP 1级可解锁X2速度！"});
}

// The label reads the scene's round, not its round count: after setRound(3) and one frame it shows
// 3/20, although setRoundNum(5) was called.
TEST_F(Field, TheRoundLabelFollowsTheScenesRound) {
    CBattleField* f = field(duel());
    EXPECT_STREQ(f->getRoundLabel()->getString(), "回合:1/20");
    gameScene::getCurrentScene()->setRoundNum(5);
    gameScene::getCurrentScene()->setRound(3);
    run(1);
    EXPECT_STREQ(f->getRoundLabel()->getString(), "回合:3/20");
}

}  // namespace
}  // namespace battle_test
