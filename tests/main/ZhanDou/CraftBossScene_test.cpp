/*
 * Tests CCraftBossScene's queue of world-boss damage entries and how it takes the boss status.
 * SetUp sets the world-boss tag to tid 2 before the scene is built, and the highest queued damage
 * id is stored in GameInfo under that tid. drain() empties the queue from front to back, so each
 * case starts with an empty queue.
 */
#include "../ScenesTestSupport.h"
#include "main/ZhanDou/CraftBossScene.h"
#include "tcpengine/Commands.h"

namespace {

using velkor::CCraftBossScene;
using velkor::WORLD_BOSS_HARM;

class BossTest : public ScenesTest {
protected:
    void SetUp() override {
        ScenesTest::SetUp();
        velkor::WORLD_BOSS_INFO tag;
        tag.tid = 2;
        GameInfo::getInstance()->setWorldBossTag(tag);
        boss = fresh<CCraftBossScene>();
    }
    // Pops until the count reaches zero and returns the ids in queue order.
    std::vector<int> drain() {
        std::vector<int> ids;
        while (boss->getBossHarmCount() > 0) {
            ids.push_back(boss->getFrontBossHarm().id);
            boss->popBossHarm();
        }
        return ids;
    }
    CCraftBossScene* boss = nullptr;
};

TEST_F(BossTest, OnlyNewDamageIsQueuedAndTheHighestIdIsKept) {
    struct Case {
        const char* name;
        int before;             // highest id queued so far
        std::vector<int> list;  // ids of the reply, in order
        std::vector<int> queued;
        int after;
    };
    // An id is queued only if it is above the highest seen so far, and that includes ids earlier
    // in the same reply. Starting at 7, the reply {8, 9, 4} queues 8 and 9 and the mark ends at 9.
    // Starting at 0, the reply {3, 3, 2} queues the first 3 only, since the second 3 is no longer
    // above the mark.
    const Case cases[] = {
        {"older entries are skipped", 6, {5, 6, 7}, {7}, 7},
        {"an old last entry does not lower the mark", 7, {8, 9, 4}, {8, 9}, 9},
        {"a repeated id is queued once", 0, {3, 3, 2}, {3}, 3},
        {"nothing new leaves the mark", 9, {1, 9}, {}, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameInfo::getInstance()->setBossHarmId(2, c.before);
        std::vector<WORLD_BOSS_HARM> list;
        for (int id : c.list) {
            WORLD_BOSS_HARM h;
            h.id = id;
            list.push_back(h);
        }
        boss->onSetBossHarmId(0, list.data(), static_cast<int>(list.size()));
        EXPECT_EQ(drain(), c.queued);
        EXPECT_EQ(GameInfo::getInstance()->getBossHarmId(2), c.after);
    }
}

TEST_F(BossTest, ANewSceneHoldsNothingAndTakesTheStatus) {
    EXPECT_EQ(boss->getBossHarmCount(), 0);
    // An empty queue still gives a front entry, named "default", and popping it leaves the count
    // at zero.
    EXPECT_STREQ(boss->getFrontBossHarm().name, "default");
    boss->popBossHarm();
    EXPECT_EQ(boss->getBossHarmCount(), 0);
    // The boss information flag stays off until the scene resumes with true.
    EXPECT_FALSE(boss->onBossInfo());
    boss->onResumeScene(true);
    EXPECT_TRUE(boss->onBossInfo());

    // The arguments land in the record as full health, health, seconds to start and seconds to
    // end, and the state reads back the health, 400.
    boss->onGetWorldBossStatu(1000, 400, 30, 90);
    EXPECT_EQ(boss->getBossState(), 400);
    velkor::WORLD_BOSS_USER record;
    boss->onWorldBossInfo(&record);
    EXPECT_EQ(record.fullHealth, 1000);
    EXPECT_EQ(record.health, 400);
    EXPECT_EQ(record.secondsToStart, 30);
    EXPECT_EQ(record.secondsToEnd, 90);
    // Taking the status also sends the attack-cooldown request, carrying tid 2.
    SentRequest sent = SentRequest::last();
    EXPECT_EQ(sent.command, kCmdGetWorldBossAttackCD);
    EXPECT_EQ(sent.i32(), 2);
}

}  // namespace
