#ifndef VELKOR_TESTS_BATTLE_BATTLETESTSUPPORT_H
#define VELKOR_TESTS_BATTLE_BATTLETESTSUPPORT_H

// Battles played headless on the 640 x 960 test window at 1/60 s a frame,
// with the battle skill scripts of tests/fixtures/scripts/battle, a recording trace
// and recording end links. Battles reach the store as the server sends
// them: result and round frames fed through the message queue's parsePKG.
//
// Sides on the wire: side 1 is the lower side (positions 9-17), side 0 the
// upper side (0-8); slot s of side d is position 9 d + s - 1.

#include <string>
#include <vector>

#include "battle/BattleField.h"
#include "battle/BattleLinks.h"
#include "battle/BattleResult.h"
#include "battle/BattleTrace.h"
#include "battle/FinalRound.h"
#include "battle/FightingScene.h"
#include "battle/FightingGeneral.h"
#include "battle/MgrResources.h"
#include "battle/MgrSkill.h"
#include "framework/FrameworkTestSupport.h"
#include "msgqueue.h"
#include "protocol/ProtocolTestSupport.h"
#include "support/TempDir.h"
#include "tcpengine/Commands.h"
#include "tcpengine/util/log.h"

namespace battle_test {

using protocol_test::Bytes;
using protocol_test::i16;
using protocol_test::i32;
using protocol_test::join;

constexpr int kLower = 1, kUpper = 0;

// A general of the result frame.
struct Placement {
    int slot;
    int health;
    int attack = 100;
    int imageSize = 1;
    int star = 3;
};

// One hit of a round frame: who hits whom with which skill, and the values
// both have afterwards.
struct Hit {
    int srcSide, srcSlot, destSide, destSlot;
    int skill = 101;
    int destHealth = 0;
    int change = 0;  // the target's health change, negative for damage
    int srcHealth = 500;
    bool critical = false;
    bool dodge = false;
    int effectType = 1;
    int destAttack = 100;
    int srcAttack = 100;
    Bytes buffs = {};  // the four buff lists (target up and down, source up and down); empty: none
};

inline Bytes placementRow(const Placement& p) {
    // tid, star, slot, attack, defense, magic power, magic defense, speed,
    // health, critical, dodge, toughness, hit rate, image size
    return join({i16(1001), i16(p.star), i16(p.slot), i32(p.attack), i32(2), i32(3), i32(4), i32(5), i32(p.health),
                 i32(7), i32(8), i32(9), i32(10), i16(p.imageSize)});
}

inline Bytes rows(const std::vector<Bytes>& list) { return join({i16(static_cast<int>(list.size())), join(list)}); }

// The battle result (10044): the lower side's group first.
inline Bytes resultBody(const std::vector<Placement>& lower, const std::vector<Placement>& upper, bool finalRound = false,
                        int ret = 1) {
    std::vector<Bytes> first, second;
    for (const Placement& p : lower) first.push_back(placementRow(p));
    for (const Placement& p : upper) second.push_back(placementRow(p));
    return join({i16(ret), i16(finalRound ? 1 : 0), i16(0), i16(0), i16(0), i16(0), rows(first), rows(second)});
}

struct Buff {
    int buff = -1, lastbuff = -1, times = 0, change = -1, value = 0;
};
inline Bytes buffList(const std::vector<Buff>& entries = {{}, {}, {}, {}}) {
    Bytes b;
    for (const Buff& e : entries)
        b = join({b, i16(e.buff), i16(e.lastbuff), i16(e.times), i16(e.change), i32(e.value)});
    return b;
}

inline Bytes attributes(int attack, int health) {
    return join({i32(attack), i32(2), i32(3), i32(4), i32(5), i32(health), i32(7), i32(8), i32(9), i32(10)});
}

inline Bytes hitEntry(const Hit& h) {
    const Bytes buffs = h.buffs.empty() ? join({buffList(), buffList(), buffList(), buffList()}) : h.buffs;
    return join({i32(1), i16(1001), i16(3), i16(h.srcSlot), i16(0), i16(0), i32(h.change),
                 attributes(h.srcAttack, h.srcHealth), i16(h.srcSide), i32(2), i16(1002), i16(3), i16(h.destSlot),
                 i16(0), i16(0), attributes(h.destAttack, h.destHealth), i16(h.destSide), i16(h.critical ? 1 : 0),
                 i16(h.dodge ? 1 : 0), i16(h.skill), i16(h.effectType), buffs});
}

// A round (10045).
inline Bytes roundBody(int round, const std::vector<Hit>& hits) {
    std::vector<Bytes> entries;
    for (const Hit& h : hits) entries.push_back(hitEntry(h));
    return join({i16(20), i16(round), rows(entries)});
}

// A reply frame as the message queue hands it to parsePKG.
inline Bytes replyFrame(int command, const Bytes& body) {
    return protocol_test::reply(static_cast<uint16_t>(command), {body});
}

inline void feed(int command, const Bytes& body) {
    Bytes frame = replyFrame(command, body);
    msgQueue::getInstance()->parsePKG(frame.data(), static_cast<int>(frame.size()), true);
}

// What the battle did, each line stamped with its frame.
class TraceLog : public velkor::CBattleTrace {
public:
    struct Line {
        int frame;
        std::string text;
    };
    void onEvent(const velkor::BattleEvent& event) override {
        lines.push_back({frame, event.describe()});
        if (onLine) onLine(lines.back().text);
    }

    // The lines that start with the prefix, in order.
    std::vector<std::string> matching(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const Line& l : lines)
            if (l.text.rfind(prefix, 0) == 0) out.push_back(l.text);
        return out;
    }
    // The frame of the n-th line starting with the prefix, or -1.
    int frameOf(const std::string& prefix, int n = 0) const {
        for (const Line& l : lines)
            if (l.text.rfind(prefix, 0) == 0 && n-- == 0) return l.frame;
        return -1;
    }
    int count(const std::string& prefix) const { return static_cast<int>(matching(prefix).size()); }

    int frame = 0;
    std::vector<Line> lines;
    // Called with each line as it happens.
    std::function<void(const std::string&)> onLine;
};

// Where the end of a battle went; the story plays (and holds the report
// back) only when told to.
class EndLog : public velkor::CBattleLinks {
public:
    void startDrama(int battleId, int stage) override {
        calls.push_back("story " + std::to_string(battleId) + " " + std::to_string(stage));
        GameInfo::getInstance()->setContinueFlag(!storyPlays);
    }
    void showLoadingScene(int id) override { calls.push_back("loading " + std::to_string(id)); }

    bool storyPlays = false;
    std::vector<std::string> calls;
};

// A 640 x 960 window stepped at 1/60 s, the battle scripts started, a seeded
// generator, and the trace and end links installed.
class BattleTest : public FrameworkTest {
protected:
    static constexpr float kStep = 1.0f / 60;

    void SetUp() override {
        FrameworkTest::SetUp();
        cocos2d::CCDirector::sharedDirector()->setFixedDeltaTime(kStep);
        files->setSearchPaths({std::string(VELKOR_FIXTURES) + "/scripts/battle", art.path});
        files->purgeCachedEntries();
        CToLua::getInstance()->setLogFolder(logs.folder());
        // The playback's trace lines go to the test's own folder.
        log_init(LOG_ERROR, logs.folder().c_str());
        ASSERT_TRUE(static_cast<velkor::CLocalInfo*>(GameInfo::getInstance())->init());
        velkor::CBattleField::seedRandom(7);
        writeNumberFont(3801);
        writeNumberFont(3802);
        velkor::CBattleTrace::install(&trace);
        velkor::CBattleLinks::install(&ends);
        // A battle that is not the newest stage unless a test says so.
        GameInfo::getInstance()->Battle_setCurrentBattleId(1);
    }

    void TearDown() override {
        velkor::CBattleTrace::install(nullptr);
        velkor::CBattleLinks::install(nullptr);
        FrameworkTest::TearDown();
        velkor::CMgrSkill::getMgr()->reset();
        velkor::CMgrSkill::getMgr()->setRoot(nullptr);
        velkor::CMgrResources::destroyInstance();
        velkor::CGameGeneral::resetEffectCount();
        CToLua::getInstance()->closeLuaState();
        files->setSearchPaths(savedPaths);
        files->purgeCachedEntries();
    }

    // Runs whole frames, counting them for the trace.
    void run(int n) {
        for (int i = 0; i < n; ++i) {
            cocos2d::CCDirector::sharedDirector()->mainLoop();
            ++trace.frame;
        }
    }
    // Runs until the condition holds or the frames run out; the frames used.
    int runUntil(const std::function<bool()>& done, int limit = 60 * 120) {
        int used = 0;
        while (!done() && used < limit) {
            run(1);
            ++used;
        }
        return used;
    }
    static float seconds(int frames) { return static_cast<float>(frames) * kStep; }

    // The battle speed entry n (1-4) of a level-30 VIP player.
    static void useSpeed(int n) {
        GameInfo* info = GameInfo::getInstance();
        info->getPlayerInfo().level = 30;
        info->getPlayerInfo().vip = 1;
        while (info->getBattleSpeed().speed != n) info->changeBattleSpeed();
    }

    // The scene a battle replaces, as the loading scene is in the client.
    void runStartScene() {
        auto* before = new TestScene(kSceneMainLoad);
        before->autorelease();
        cocos2d::CCDirector::sharedDirector()->runWithScene(before);
        run(1);
    }

    // A battle scene with its base layer running, as the battle shows.
    CFightingScene* runBattleScene() {
        auto* scene = new CFightingScene();
        scene->autorelease();
        layer = NoticeHost::create();
        scene->addChild(layer, 0, velkor::kBattleFieldTag);
        cocos2d::CCDirector::sharedDirector()->runWithScene(scene);
        run(1);
        return scene;
    }

    // Where the battle's end led: the story and loading calls, then what it
    // put over the running scene's battle layer ("final round", "result").
    std::vector<std::string> endings() const {
        std::vector<std::string> out = ends.calls;
        gameScene* scene = gameScene::getCurrentScene();
        auto* base = scene ? scene->firstChildOf<velkor::CBaseLayer>() : nullptr;
        cocos2d::CCArray* children = base ? base->getChildren() : nullptr;
        for (unsigned i = 0; children && i < children->count(); ++i) {
            cocos2d::CCObject* child = children->objectAtIndex(i);
            if (dynamic_cast<CFinalRound*>(child)) out.push_back("final round");
            if (dynamic_cast<CBattleResult*>(child)) out.push_back("result");
        }
        return out;
    }

    void clearEndings() {
        ends.calls.clear();
        gameScene* scene = gameScene::getCurrentScene();
        auto* base = scene ? scene->firstChildOf<velkor::CBaseLayer>() : nullptr;
        cocos2d::CCArray* children = base ? base->getChildren() : nullptr;
        for (int i = children ? static_cast<int>(children->count()) - 1 : -1; i >= 0; --i) {
            auto* child = static_cast<cocos2d::CCNode*>(children->objectAtIndex(static_cast<unsigned>(i)));
            if (dynamic_cast<CFinalRound*>(child) || dynamic_cast<CBattleResult*>(child)) child->removeFromParent();
        }
    }

    NoticeHost* layer = nullptr;

    // The bitmap font of a font id ("word_38_1.fnt", "word_35.fnt"), glyphs
    // for the battle's numbers, each 8 x 10.
    void writeNumberFont(int fontId) const {
        std::string base = "word_" + std::to_string(fontId / 100);
        if (fontId % 100 != 0) base += "_" + std::to_string(fontId % 100);
        art.solidPng(base + ".png", 128, 16, cocos2d::ccc4(255, 255, 255, 255));
        std::string fnt = "info face=\"w\" size=10\ncommon lineHeight=12 base=10 scaleW=128 scaleH=16 pages=1\n"
                          "page id=0 file=\"" + base + ".png\"\n";
        int x = 0;
        for (unsigned char c : std::string("0123456789+-")) {
            fnt += "char id=" + std::to_string(c) + " x=" + std::to_string(x) +
                   " y=0 width=8 height=10 xoffset=0 yoffset=0 xadvance=8 page=0\n";
            x += 8;
        }
        art.write(base + ".fnt", fnt);
    }

    TempFolder art;
    cocos2d::CCFileUtils* files = cocos2d::CCFileUtils::sharedFileUtils();
    const std::vector<std::string> savedPaths = files->getSearchPaths();
    TempDir logs;
    TraceLog trace;
    EndLog ends;
};

}  // namespace battle_test

#endif
