#include "battle/BattleTestSupport.h"

#include <map>

#include "decoders/BattleFrames.h"

namespace battle_test {
namespace {

using velkor::CMgrSkill;
using Lines = std::vector<std::string>;

class BattlePlayback : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        runStartScene();
    }

    // Two generals a side. Round 1: the lower front general hits the upper
    // one with the full presentation, the upper rear one answers. Round 2:
    // the upper front general falls, and a skill without presentation data
    // hits critically.
    static void storeTwoRoundBattle() {
        feed(kCmdBroadcastWarResult, resultBody({{1, 500}, {2, 400}}, {{1, 300}, {5, 200}}));
        feed(kCmdBroadcastWarProcessInfo,
             roundBody(1, {{kLower, 1, kUpper, 1, 101, 150, -150, 500}, {kUpper, 5, kLower, 2, 102, 300, -100, 200}}));
        feed(kCmdBroadcastWarProcessInfo,
             roundBody(2, {{kLower, 2, kUpper, 1, 104, 0, -150, 300}, {kUpper, 5, kLower, 1, 105, 450, -50, 200, true}}));
    }

    // Opens the battle scene; the frame on which it entered.
    int show() {
        EXPECT_TRUE(CFightingScene::show());
        const int shown = trace.frame;
        run(1);
        return shown;
    }

    int runToEnd() { return runUntil([&] { return trace.count("end") > 0; }); }

    velkor::CBattleField* field() {
        gameScene* scene = gameScene::getCurrentScene();
        cocos2d::CCNode* layer = scene ? scene->getChildByTag(velkor::kBattleFieldTag) : nullptr;
        return layer ? dynamic_cast<velkor::CBattleField*>(layer->getChildByTag(velkor::kBattleFieldTag)) : nullptr;
    }

    // How the two-round battle's queue plays.
    static Lines twoRoundQueue() {
        return {"walk-in-over",
                "step 9 6001", "phase 9 3", "phase 9 4", "phase 9 1", "phase 9 5", "phase 9 2", "phase 9 0",
                "step 4 6011", "phase 4 3", "phase 4 1", "phase 4 2", "phase 4 0",
                "round 2",
                "step 10 601", "phase 10 3", "phase 10 1", "phase 10 2", "phase 10 0",
                "step 4 7000", "phase 4 3", "phase 4 1", "phase 4 5", "phase 4 5", "phase 4 2", "phase 4 0",
                "round 2",
                "end 4"};
    }

    Lines queueTrace() const {
        Lines out;
        for (const auto& l : trace.lines) {
            for (const char* kind : {"step", "phase", "round", "end", "walk-in", "boss"})
                if (l.text.rfind(kind, 0) == 0) out.push_back(l.text);
        }
        return out;
    }
};

TEST_F(BattlePlayback, ATwoRoundBattlePlaysFromTheSceneToItsEndInOrder) {
    storeTwoRoundBattle();
    const int shown = show();
    // The generals as the battle ends, before the field lets them go.
    std::map<int, int> healthAtEnd;
    trace.onLine = [&](const std::string& line) {
        if (line.rfind("end", 0) != 0) return;
        for (int pos : {0, 4, 9, 10}) {
            if (velkor::CFightingGeneral* g = field()->getGeneralAt(pos)) healthAtEnd[pos] = g->getAttributes()[0];
        }
    };
    ASSERT_LT(runToEnd(), 60 * 30);

    EXPECT_EQ(queueTrace(), twoRoundQueue());
    EXPECT_EQ(trace.matching("number"), (Lines{"number 0 -150", "number 10 -100", "number 0 -150", "number 9 -50"}));
    EXPECT_EQ(trace.matching("death"), Lines{"death 0"});
    EXPECT_EQ(trace.matching("popup"), Lines{"popup 9 0"}) << "the critical hit that lowered health";
    EXPECT_EQ(trace.matching("sound walk"), (Lines{"sound walk01.mp3", "sound walk02.mp3", "sound walk03.mp3",
                                                   "sound walk04.mp3", "sound walk05.mp3"}));

    // 2.4 s of walking and 0.5 s of pause at the first speed's factor 1.5.
    EXPECT_NEAR(trace.frameOf("walk-in-over") - shown, 116, 1);
    // The name show holds the skill's first step for 1 s of battle time.
    EXPECT_NEAR(trace.frameOf("phase 9 1") - trace.frameOf("phase 9 4"), 40, 1);

    // Each general holds the values of its last effect when the battle ends.
    EXPECT_EQ(healthAtEnd, (std::map<int, int>{{0, 0}, {4, 200}, {9, 450}, {10, 300}}));
    CMgrSkill* mgr = CMgrSkill::getMgr();
    EXPECT_TRUE(mgr->isQueueEmpty());
    EXPECT_TRUE(mgr->getSkillOverFlag());
    run(1);
    velkor::CBattleField* f = field();
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->getGeneralAt(9)) << "the generals leave the field once the battle is over";
    EXPECT_FALSE(f->getRoundLabel());
    EXPECT_FALSE(f->getSpeedSprite());
    EXPECT_FALSE(f->getJumpMenu()->isVisible());
    EXPECT_EQ(velkor::CGameGeneral::getEffectCount(), 0);
    EXPECT_EQ(endings(), Lines{"result"});
    run(120);
    EXPECT_EQ(trace.count("end"), 1);
    EXPECT_EQ(endings(), Lines{"result"});
}

TEST_F(BattlePlayback, ARecordedBattlePlaysLikeTheFramesItWasRecordedFrom) {
    storeTwoRoundBattle();
    show();
    ASSERT_LT(runToEnd(), 60 * 30);
    const Lines fed = queueTrace();

    trace.lines.clear();
    GameInfo::getInstance()->clearBattlePlay();
    std::vector<velkor::BattleFrame> frames;
    std::string error;
    ASSERT_TRUE(velkor::readBattleFrames(std::string(VELKOR_FIXTURES) + "/battle/two_rounds.battle", frames, error))
        << error;
    for (velkor::BattleFrame& f : frames) msgQueue::getInstance()->parsePKG(f.data(), static_cast<int>(f.size()), true);
    show();
    ASSERT_LT(runToEnd(), 60 * 30);
    EXPECT_EQ(queueTrace(), fed);
}

// The texts of the floating notices shown or waiting.
Lines notices() {
    Lines out;
    CMessageBoxManage* queue = CMessageBoxManage::getInstance();
    for (const auto* list : {&queue->showing(), &queue->waiting()}) {
        for (CMessageBox* box : *list) {
            auto* back = box->getChildrenCount() ? static_cast<cocos2d::CCNode*>(box->getChildren()->objectAtIndex(0)) : nullptr;
            auto* label = back && back->getChildrenCount()
                              ? dynamic_cast<cocos2d::CCLabelTTF*>(static_cast<cocos2d::CCNode*>(back->getChildren()->objectAtIndex(0)))
                              : nullptr;
            if (label) out.push_back(label->getString());
        }
    }
    return out;
}

TEST_F(BattlePlayback, ABossBattleStartsOnceWhenTheBossEntryHasEnded) {
    GameInfo::getInstance()->setWorldBossHP(1.0f);
    for (int i = 1; i <= 17; ++i) addSolidFrame(cocos2d::CCString::createWithFormat("boss_%02d.png", i)->getCString(), 8, 8);
    feed(kCmdBroadcastWarResult, resultBody({{1, 500}}, {{1, 300}, {5, 9000, 100, 5}}));
    feed(kCmdBroadcastWarProcessInfo, roundBody(1, {{kLower, 1, kUpper, 1, 102, 200, -100, 500}}));
    show();
    run(60);
    EXPECT_FALSE(field()->getGeneralAt(4)->getGeneral()->isVisible()) << "the upper side walks in unseen";
    ASSERT_LT(runToEnd(), 60 * 30);
    const Lines played = queueTrace();
    const Lines start(played.begin(), played.begin() + 3);
    EXPECT_EQ(start, (Lines{"walk-in-over", "boss-entered", "step 9 6011"}));
    EXPECT_EQ(trace.count("boss-entered"), 1) << "both upper generals' entries end, one starts the battle";
    // 17 frames of 0.05 s and 0.5 s, at factor 1.5.
    EXPECT_NEAR(trace.frameOf("boss-entered") - trace.frameOf("walk-in-over"), 54, 2);
}

TEST_F(BattlePlayback, ASpeedChosenDuringTheWalkInTimesWhatStartsAfterIt) {
    GameInfo::getInstance()->getPlayerInfo().level = 30;
    storeTwoRoundBattle();
    const int shown = show();
    run(30);
    Finger::down(40, 40);
    Finger::up(40, 40);
    EXPECT_EQ(GameInfo::getInstance()->getBattleSpeed().speed, 2);
    ASSERT_LT(runToEnd(), 60 * 30);
    EXPECT_NEAR(trace.frameOf("walk-in-over") - shown, 116, 1) << "the walk-in keeps its speed";
    EXPECT_NEAR(trace.frameOf("phase 9 1") - trace.frameOf("phase 9 4"), 30, 1) << "1 s at factor 2";
    Finger::down(400, 400);
    Finger::up(400, 400);
    EXPECT_EQ(GameInfo::getInstance()->getBattleSpeed().speed, 2) << "the button is gone after the battle";
}

TEST_F(BattlePlayback, ASkipTakesEffectWhenTheRunningPhaseResumes) {
    GameInfo::getInstance()->setJumpBettle(true);
    storeTwoRoundBattle();
    show();
    runUntil([&] { return trace.count("phase 9 4") > 0; });
    field()->menuJumpCallback(nullptr);
    ASSERT_LT(runToEnd(), 60 * 5);
    EXPECT_EQ(queueTrace(), (Lines{"walk-in-over", "step 9 6001", "phase 9 3", "phase 9 4", "end 4"}));
    EXPECT_NEAR(trace.frameOf("end") - trace.frameOf("phase 9 4"), 40, 1) << "at the end of the name show";
    EXPECT_EQ(trace.matching("skip"), Lines{"skip 1"});
    run(1);
    EXPECT_FALSE(field()->getGeneralAt(9));
    EXPECT_TRUE(CMgrSkill::getMgr()->isQueueEmpty());
}

TEST_F(BattlePlayback, ASkipDuringTheWalkInIsRefusedAndTheBattlePlaysOn) {
    GameInfo::getInstance()->setJumpBettle(true);
    storeTwoRoundBattle();
    show();
    run(30);
    field()->menuJumpCallback(nullptr);
    EXPECT_EQ(notices(), Lines{"还未进入战斗，请稍后再试！"});
    ASSERT_LT(runToEnd(), 60 * 30);
    EXPECT_EQ(trace.matching("skip"), Lines{"skip 0"});
    EXPECT_EQ(trace.count("step"), 4);
}

TEST_F(BattlePlayback, ASkipDuringADeathLeavesNothingThatHoldsUpTheNextBattle) {
    GameInfo::getInstance()->setJumpBettle(true);
    // The upper general falls in the first of three target waves.
    feed(kCmdBroadcastWarResult, resultBody({{1, 500}}, {{1, 300}, {5, 300}}));
    feed(kCmdBroadcastWarProcessInfo, roundBody(1, {{kLower, 1, kUpper, 1, 106, 0, -300, 500},
                                                    {kLower, 1, kUpper, 5, 106, 100, -200, 500}}));
    show();
    runUntil([&] { return trace.count("death") > 0; });
    field()->menuJumpCallback(nullptr);
    ASSERT_LT(runToEnd(), 60 * 5);
    run(1);
    EXPECT_GT(trace.frameOf("death") + 60, trace.frameOf("end")) << "the skip came before the death ended";
    EXPECT_EQ(velkor::CGameGeneral::getEffectCount(), 0);

    GameInfo::getInstance()->clearBattlePlay();
    storeTwoRoundBattle();
    trace.lines.clear();
    show();
    ASSERT_LT(runToEnd(), 60 * 30) << "the next battle plays to its end";
    EXPECT_EQ(trace.count("step"), 4);
}

// The next battle's field takes the step manager over while the previous
// battle's scene is still on the stage: the scene is replaced on the next
// frame, and whatever the previous field still has running may end in it.
// Such an end belongs to a battle no longer played: it must not start the
// next battle's steps during its walk-in. Started early, the next battle
// ended before its walk-in did, the walk-in's end took the end back, and
// the playback never finished.
TEST_F(BattlePlayback, WhatThePreviousFieldStillEndsLeavesTheNextBattleAlone) {
    using velkor::CBattleField;
    struct Case {
        const char* name;
        void (CBattleField::*end)(cocos2d::CCNode*);
        bool withoutHits;  // the next battle: one round without hits, or the two-round battle
    };
    const Case cases[] = {
        {"its skill-name show", &CBattleField::updataSkill, false},
        {"its walk-in", &CBattleField::enterOver, false},
        {"its boss entry", &CBattleField::BossEnterOver, false},
        {"its skill-name show, before a battle without hits", &CBattleField::updataSkill, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameInfo::getInstance()->clearBattlePlay();
        storeTwoRoundBattle();
        show();
        runUntil([&] { return trace.count("phase 9 4") > 0; });
        CBattleField* previous = field();
        GameInfo::getInstance()->clearBattlePlay();
        if (c.withoutHits) {
            feed(kCmdBroadcastWarResult, resultBody({{1, 500}}, {{1, 300}}));
            feed(kCmdBroadcastWarProcessInfo, roundBody(1, {}));
        } else {
            storeTwoRoundBattle();
        }
        trace.lines.clear();
        ASSERT_TRUE(CFightingScene::show());
        (previous->*c.end)(nullptr);
        run(1);
        ASSERT_LT(runUntil([&] { return trace.count("end") > 0 && !field()->isWalking(); }), 60 * 30);
        const Lines alone = c.withoutHits ? Lines{"walk-in-over", "round 1", "end 4"} : twoRoundQueue();
        EXPECT_EQ(queueTrace(), alone) << "the next battle plays as it plays alone";
        run(1);
        EXPECT_TRUE(CMgrSkill::getMgr()->getSkillOverFlag());
        EXPECT_FALSE(field()->getGeneralAt(9)) << "the field let its generals go: the playback is over";
        clearEndings();
    }
}

}  // namespace
}  // namespace battle_test
