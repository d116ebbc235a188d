/*
 * Checks how a general on the battle map shows results: hit and heal numbers, misses, popups,
 * deaths and sounds from a step's effect, heal or poison at the start of an attacker's step,
 * status sprites for shown buffs, the health bar, and the global count of running displays that
 * lets the skill manager go on. The fixture adds the two bar frames, runs the battle scene, puts a
 * map and a text layer on it, resets the skill manager and queues a ResumeCounter there, so that
 * resumes counts each time the manager goes on. Tests build generals with general(), feed them
 * effects, run frames and compare the trace.
 */
#include "battle/BattleTestSupport.h"

#include "CCLabelBMFont.h"
#include "CCSprite.h"
#include "battle/StepBase.h"
#include "framework/ProgressBar.h"

namespace battle_test {
namespace {

using velkor::BATTLE_BUFF;
using velkor::BATTLE_EFFECT;
using velkor::CFightingGeneral;
using velkor::CGameGeneral;
using velkor::CMgrSkill;
using Lines = std::vector<std::string>;

// An effect that sets health to health and shows change; attack is fixed at 77 and effecttype at
// 1.
BATTLE_EFFECT hit(int health, int change, bool critical = false, bool dodge = false) {
    BATTLE_EFFECT e;
    e.healthpower = health;
    e.attack = 77;
    e.effecttype = 1;
    e.effectvalue = change;
    e.critical = critical;
    e.dodged = dodge;
    return e;
}

// A buff entry for slot with the given change. shown goes into late, value is the amount, last
// goes into lastbuff, and bufftimes is always 1.
BATTLE_BUFF buff(int slot, int change, bool shown = false, int value = 0, int last = -1) {
    BATTLE_BUFF b;
    b.buff = static_cast<int16_t>(slot);
    b.lastbuff = static_cast<int16_t>(last);
    b.bufftimes = 1;
    b.change = static_cast<int16_t>(change);
    b.value = value;
    b.late = shown;
    return b;
}

// Counts the step manager's resumes.
class ResumeCounter : public velkor::CStepBase {
public:
    explicit ResumeCounter(int* count) : m_count(count) {}
    // Each call adds one to the fixture's counter, which must outlive this step.
    void upDate() override { ++*m_count; }

private:
    int* m_count;
};

class GeneralResults : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        for (const char* bar : {"xuetiao_01.png", "xuetiao_02.png"}) addSolidFrame(bar, 20, 6);
        runBattleScene();
        map = cocos2d::CCLayer::create();
        layer->addChild(map);
        texts = cocos2d::CCNode::create();
        map->addChild(texts, 101);
        CMgrSkill* mgr = CMgrSkill::getMgr();
        mgr->reset();
        mgr->setEndEnable(false);
        mgr->addStep(new ResumeCounter(&resumes));
    }

    // Makes a general with the given position, full health and card size, and attack 100, and
    // sends its texts to the texts layer. A size other than 1 gives it the map tag 22 instead of
    // 0, which the status test reads back.
    CFightingGeneral* general(int pos, int health = 500, int imageSize = 1) {
        velkor::BATTLE_POS p;
        p.pos = pos;
        p.healthpower = health;
        p.attack = 100;
        p.imageSize = imageSize;
        CFightingGeneral* g = CFightingGeneral::create();
        g->setGeneral("", 3, &p, imageSize, 0, pos);
        g->setPos(pos);
        g->setEffectLayer(texts);
        map->addChild(g, 0, imageSize == 1 ? 0 : 22);
        return g;
    }

    // Collects trace lines kind by kind: popups, numbers, misses, deaths, then sounds. Expected
    // lists are therefore grouped by kind and are in time order only within a kind.
    Lines shown() const {
        Lines out;
        for (const char* kind : {"popup", "number", "miss", "death", "sound"})
            for (const std::string& l : trace.matching(kind)) out.push_back(l);
        return out;
    }

    cocos2d::CCLayer* map = nullptr;
    cocos2d::CCNode* texts = nullptr;
    int resumes = 0;
};

TEST_F(GeneralResults, ATargetShowsWhatAStepDidToIt) {
    struct Case {
        const char* name;
        std::vector<BATTLE_EFFECT> effects;
        Lines shown;
        int health;
    };
    // Loses 100 health, with three buff changes on the first list and two on the second, to check
    // which slots pop up.
    BATTLE_EFFECT buffed = hit(400, -100);
    buffed.buffs1 = {buff(1, 0), buff(8, 0), buff(12, 0)};
    buffed.buffs2 = {buff(3, 1), buff(9, 0)};
    // A heal of 150000000, above the shown cap.
    BATTLE_EFFECT heal = hit(500, 150000000);
    BATTLE_EFFECT killedWithBuffs = hit(0, -600);
    killedWithBuffs.buffs1 = {buff(2, 0)};
    const Case cases[] = {
        {"a dodge shows only the miss and keeps the values", {hit(100, -400, true, true)}, {"miss 13"}, 500},
        {"a critical hit that lowers health", {hit(350, -150, true)}, {"popup 13 0", "number 13 -150"}, 350},
        {"a critical hit that leaves health as it was shows only the number", {hit(500, -150, true)},
         {"number 13 -150"}, 500},
        {"a critical heal", {hit(520, 20, true)}, {"popup 13 1", "number 13 20"}, 520},
        {"a heal is shown at most 99999999", {heal}, {"number 13 99999999"}, 500},
        {"buff changes of slots 1-7 pop up; 8, 9 and slots past 9 do not", {buffed},
         {"popup 13 2", "popup 13 9", "number 13 -100"}, 400},
        {"a killing blow: the number, the dead sound and the death; its popups are dropped", {killedWithBuffs},
         {"number 13 -600", "death 13", "sound dead_01.mp3"}, 0},
        {"damage to a fallen general plays the death again", {hit(0, -600), hit(0, -10)},
         {"number 13 -600", "number 13 -10", "death 13", "death 13", "sound dead_01.mp3", "sound dead_01.mp3"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The trace is cleared so that each case sees only its own lines; the 180 frames below let
        // every display end.
        trace.lines.clear();
        CFightingGeneral* g = general(13);
        for (const BATTLE_EFFECT& e : c.effects) g->showEffect(e);
        run(180);
        EXPECT_EQ(shown(), c.shown);
        // Attribute 0 is health: a dodge leaves it at the general's 500, and otherwise it takes
        // the effect's health.
        EXPECT_EQ(g->getAttributes()[0], c.health);
        EXPECT_EQ(CGameGeneral::getEffectCount(), 0) << "every display has ended";
        g->removeFromParent();
    }
}

TEST_F(GeneralResults, AnAttackerShowsItsHealOrPoisonAtTheStartOfItsStep) {
    struct Case {
        const char* name;
        std::vector<BATTLE_BUFF> up, down;
        bool queued;
        Lines shown;
    };
    // up and down go into buffs1 and buffs2. A shown entry with an amount makes the heal or poison
    // appear; the buff without an amount queues nothing.
    const Case cases[] = {
        {"heal over time", {buff(0, 0, true, 40, 0)}, {}, true, {"popup 9 19", "number 9 40"}},
        {"poison", {}, {buff(0, 0, true, -30, 0)}, true, {"popup 9 18", "number 9 -30"}},
        {"no amount, nothing to show", {buff(1, 0)}, {}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        trace.lines.clear();
        CFightingGeneral* g = general(9);
        BATTLE_EFFECT e = hit(480, 0);
        e.buffs1 = c.up;
        e.buffs2 = c.down;
        // showSrcEffect reports whether it queued a display; health stays at the effect's 480
        // either way.
        EXPECT_EQ(g->showSrcEffect(e), c.queued);
        run(120);
        EXPECT_EQ(shown(), c.shown);
        EXPECT_EQ(g->getAttributes()[0], 480);
        g->removeFromParent();
    }
}

TEST_F(GeneralResults, TheBattleGoesOnWhenTheLastDisplayOfAllGeneralsHasEnded) {
    CFightingGeneral* a = general(0);
    CFightingGeneral* b = general(1);
    // The numbers overlap: b's starts ten frames after a's, while a's still runs.
    a->showEffect(hit(400, -100));
    run(10);
    b->showEffect(hit(300, -200));
    const int before = resumes;
    // Waits until both numbers have been shown and no display remains; the one frame after lets
    // the resume run.
    runUntil([&] { return CGameGeneral::getEffectCount() == 0 && trace.count("number") == 2; }, 300);
    EXPECT_EQ(trace.count("number"), 2);
    run(1);
    // The first number ended while the second still ran: one resume, at the end.
    EXPECT_EQ(resumes - before, 1);
}

// The field lets its generals go at the end of a battle while their numbers
// may still run on the map; the next battle's displays are counted afresh.
// A number of a general that has left ends on its own: it must neither take
// a display off the new count nor resume the new battle's steps.
TEST_F(GeneralResults, ANumberOutlivingItsGeneralLeavesTheNextDisplaysCountAlone) {
    CFightingGeneral* gone = general(0);
    gone->showEffect(hit(400, -100));
    run(2);
    ASSERT_EQ(CGameGeneral::getEffectCount(), 1);
    cocos2d::CCNode* orphan = nullptr;
    // Takes the last bitmap-font label on the map as the running number; it was added to the map,
    // not to the general.
    for (unsigned i = 0; i < map->getChildrenCount(); ++i) {
        auto* child = static_cast<cocos2d::CCNode*>(map->getChildren()->objectAtIndex(i));
        if (dynamic_cast<cocos2d::CCLabelBMFont*>(child)) orphan = child;
    }
    ASSERT_TRUE(orphan) << "the number runs on the map";
    // Retained so that the label survives its general's removal and can be checked after it ends.
    orphan->retain();
    gone->removeFromParent();
    // Sets the display count back to zero, as a new battle would, while the orphan still runs.
    CGameGeneral::resetEffectCount();

    CFightingGeneral* next = general(1);
    next->showEffect(hit(300, -200));
    const int before = resumes;
    runUntil([&] { return orphan->getParent() == nullptr; }, 300);
    EXPECT_EQ(orphan->getParent(), nullptr) << "the orphaned number still ends and leaves the map";
    EXPECT_EQ(CGameGeneral::getEffectCount(), 1) << "the next general's number still counts";
    EXPECT_EQ(resumes, before);
    // Then the next general's number ends; one frame more lets the manager resume.
    runUntil([&] { return CGameGeneral::getEffectCount() == 0; }, 300);
    run(1);
    EXPECT_EQ(resumes - before, 1) << "one resume, when the next general's number ends";
    orphan->release();
}

TEST_F(GeneralResults, StatusAnimationsFollowTheShownBuffs) {
    // large has card size 2 and so map tag 22; small has tag 0.
    CFightingGeneral* small = general(13);
    CFightingGeneral* large = general(14, 500, 2);
    BATTLE_EFFECT stunned = hit(400, -10);
    stunned.buffs2 = {buff(8, 0, true), buff(0, 0, true)};
    for (CFightingGeneral* g : {small, large}) {
        g->updateBuff(stunned, true);
        ASSERT_TRUE(g->getBuffNode());
        // Poisoned: two sprites; stunned: one, at x 59 on either card.
        ASSERT_EQ(g->getBuffNode()->getChildrenCount(), 3u);
        auto* mark = static_cast<cocos2d::CCNode*>(g->getBuffNode()->getChildren()->objectAtIndex(2));
        EXPECT_FLOAT_EQ(mark->getPositionX(), 59);
        auto* poison = static_cast<cocos2d::CCNode*>(g->getBuffNode()->getChildren()->objectAtIndex(0));
        // The poison sprite's x moves with the general's tag: 50 on the small card, 72 on the
        // large one.
        EXPECT_FLOAT_EQ(poison->getPositionX(), 50 + static_cast<float>(g->getTag()));
    }
    // An effect without buffs removes every status sprite.
    BATTLE_EFFECT clear = hit(400, -10);
    small->updateBuff(clear, true);
    EXPECT_EQ(small->getBuffNode()->getChildrenCount(), 0u);
}

TEST_F(GeneralResults, TheHealthBarFollowsTheCurrentHealth) {
    struct Case {
        const char* name;
        int maxHealth;
        int health;
        bool visible;
        float fraction;
    };
    const Case cases[] = {
        {"a hit leaves 40 %", 500, 200, true, 0.4f},
        {"a fallen general's bar is empty", 500, 0, false, 0},
        {"no maximum health gives an empty bar", 0, 100, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFightingGeneral* g = general(13, c.maxHealth);
        // The bar's width is read before the hit and used as the full width to compare against.
        const float full = g->getHpBar()->getBar()->getContentSize().width;
        g->showEffect(hit(c.health, -50));
        run(60);
        C9ProgressBar* bar = g->getHpBar();
        EXPECT_EQ(bar->getBar()->isVisible(), c.visible);
        // As a bar of the same full width filled to that fraction.
        C9ProgressBar* same = C9ProgressBar::create("xuetiao_02.png", full);
        // The case's fraction goes to setPercent as it is, so 0.4 is 200 of 500.
        same->setPercent(c.fraction);
        // Width is compared only for a visible bar; a hidden bar is checked through isVisible
        // alone.
        if (c.visible) EXPECT_FLOAT_EQ(bar->getBar()->getContentSize().width, same->getBar()->getContentSize().width);
        g->removeFromParent();
    }
}

TEST_F(GeneralResults, AHeroDungeonEnemyWithoutHealthIsNotDrawn) {
    GameInfo* info = GameInfo::getInstance();
    // Set up as if coming from the difficulty dungeon scene; with these settings the general below
    // takes its full health from the dungeon.
    info->setPreSceneID(kSceneDifficultyFuBen);
    info->setHeroFuBenEneryNum(2);
    info->setHeroFuBenEnemyPower(1000, 4);
    // Position 3 with 0 health and card size 2: its bar is not drawn.
    CFightingGeneral* fallen = general(3, 0, 2);
    EXPECT_FALSE(fallen->getHpBar()->isVisible());
    CFightingGeneral* hurt = general(4, 250, 2);
    EXPECT_EQ(hurt->getMaxAttributes()[0], 1000) << "the enemy's full health comes from the dungeon";
    EXPECT_TRUE(hurt->getHpBar()->isVisible());
}

}  // namespace
}  // namespace battle_test
