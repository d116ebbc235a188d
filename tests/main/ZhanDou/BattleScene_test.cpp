/*
 * Tests how the chapter scene (CBattleScene) and the arena scene (CTongQueTaiScene) step back
 * through GameInfo's scene-id history, and which event the chapter scene sends when it needs
 * chapter data. scene<>() seeds the history, builds the scene, which pushes its own id, and then
 * clears the recorded navigation calls. That way each test sees only what onBackPage opens and
 * what it leaves in the history.
 */
#include "../ScenesTestSupport.h"
#include "main/ZhanDou/BattleScene.h"
#include "main/ZhanDou/TongQueTaiScene.h"
#include "taskmanage/TaskEvents.h"

namespace {

class BackStepTest : public ScenesTest {
protected:
    template <class Scene>
    Scene* scene(const std::vector<int>& history) {
        GameInfo* info = GameInfo::getInstance();
        info->clearSceneID();
        for (int id : history) info->pushSceneID(id);
        // After this the history ends with the scene's own id, above the ids given.
        Scene* s = fresh<Scene>();  // pushes its own id
        links.calls.clear();
        return s;
    }
    // The history's length and its last id.
    static std::pair<unsigned, int> history() {
        GameInfo* info = GameInfo::getInstance();
        return {info->getSceneHistorySize(), info->getLastSceneID()};
    }
};

TEST_F(BackStepTest, TheChapterSceneGoesBackPastItsBattles) {
    GameInfo* info = GameInfo::getInstance();
    struct Case {
        const char* name;
        std::vector<int> before;  // the history before the chapter scene
        bool straight;
        std::vector<std::string> opened;
        std::pair<unsigned, int> after;
    };
    // With ShouYe, Battle, Fighting, MainLoad and the chapter's own id, the step back drops
    // everything down to ShouYe and opens "show 400 0", leaving {1, ShouYe}. With only battle ids,
    // nothing opens, the history ends empty and the last id reads kSceneNone.
    const Case cases[] = {
        {"battles and loading are skipped", {kSceneShouYe, kSceneBattle, kSceneFighting, kSceneMainLoad}, false,
         {"show 400 0"}, {1, kSceneShouYe}},
        {"an emptied history stays empty", {kSceneBattle, kSceneFighting}, false, {}, {0, kSceneNone}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* s = scene<velkor::CBattleScene>(c.before);
        s->onBackPage();
        EXPECT_EQ(links.calls, c.opened);
        EXPECT_EQ(history(), c.after);
        // In both cases the back-page flag is set and straight-to-battle mode is switched off.
        EXPECT_TRUE(info->isOnBackPage());
        EXPECT_FALSE(info->Battle_isGoStraightToBattle());
    }
}

TEST_F(BackStepTest, AnEmptiedHistoryGivesBackTheScreenStraightToBattleLeft) {
    // Straight-to-battle mode remembered the screen it started from.
    GameInfo* info = GameInfo::getInstance();
    info->clearSceneID();
    info->pushSceneID(kSceneShouYe);
    info->Battle_setGoStraightToBattle(true);
    // The history is emptied after the mode was set, so the only way back to ShouYe is whatever
    // the mode remembered when it was switched on.
    info->clearSceneID();
    info->pushSceneID(kSceneFighting);
    auto* s = fresh<velkor::CBattleScene>();
    links.calls.clear();
    s->onBackPage();
    EXPECT_EQ(links.calls, std::vector<std::string>{"show 400 0"});
    EXPECT_FALSE(info->Battle_isGoStraightToBattle());
}

TEST_F(BackStepTest, TheArenaGoesBackPastItsFights) {
    // The same skip, starting from the arena's id rather than the battle id.
    auto* s = scene<velkor::CTongQueTaiScene>({kSceneShouYe, kSceneTongQueTai, kSceneFighting, kSceneMainLoad});
    s->onBackPage();
    EXPECT_EQ(links.calls, std::vector<std::string>{"show 400 0"});
    EXPECT_EQ(history(), (std::pair<unsigned, int>{1, kSceneShouYe}));
}

TEST_F(BackStepTest, TheChapterSceneWaitsForStarsOrLevels) {
    auto* s = scene<velkor::CBattleScene>({});
    // Chapter id 0 asks for stars and chapter 3 asks for levels, with never both at once; the log
    // is cleared between the two checks.
    GameInfo::getInstance()->Battle_setCurrentChapterId(0);
    EventLog::seen().clear();
    s->onGetMaxGameLevelTid();
    EXPECT_TRUE(EventLog::saw(kEventChapterStars));
    EXPECT_FALSE(EventLog::saw(kEventChapterLevels));
    GameInfo::getInstance()->Battle_setCurrentChapterId(3);
    EventLog::seen().clear();
    s->onGetMaxGameLevelTid();
    EXPECT_TRUE(EventLog::saw(kEventChapterLevels));
    EXPECT_FALSE(EventLog::saw(kEventChapterStars));
}

}  // namespace
