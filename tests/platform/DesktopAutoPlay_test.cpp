#include "DesktopAutoPlay.h"

#include <gtest/gtest.h>

#include "../framework/FrameworkTestSupport.h"
#include "CCTransition.h"

namespace {

class DesktopAutoPlayTest : public HostSceneTest {
protected:
    static void enter(int16_t id, bool withTransition = false) {
        auto* next = new TestScene(id);
        cocos2d::CCScene* shown = next;
        if (withTransition) shown = cocos2d::CCTransitionSplitRows::create(0.5f, next);
        cocos2d::CCDirector::sharedDirector()->replaceScene(shown);
        next->release();
    }
    std::vector<std::string> lines;
    int ended = 0;
};

// Each entry of a scene is named once, a scene entered again is named again,
// a transition is no scene of its own, and the exit scene ends the run once.
TEST_F(DesktopAutoPlayTest, NamesEachSceneEntryOnceAndEndsOnceAtTheExitScene) {
    DesktopAutoPlay play(false, 1, [this](const std::string& l) { lines.push_back(l); }, [this] { ++ended; });
    play.start();
    frames(3);
    EXPECT_EQ(lines, std::vector<std::string>{"velkor: scene 400"});
    enter(300);
    frames(3);
    enter(300, true);
    frames(2);
    EXPECT_EQ(lines.size(), 2u) << "the transition runs";
    frames(60);
    EXPECT_EQ(lines, (std::vector<std::string>{"velkor: scene 400", "velkor: scene 300", "velkor: scene 300"}));
    EXPECT_EQ(ended, 0);
    enter(1);
    frames(3);
    enter(1);
    frames(3);
    EXPECT_EQ(lines.back(), "velkor: scene 1");
    EXPECT_EQ(lines.size(), 4u) << "nothing after the end";
    EXPECT_EQ(ended, 1);
}

}  // namespace
