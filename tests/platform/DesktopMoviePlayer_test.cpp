/*
 * Checks when the desktop movie player reports the end of a movie. The fixture installs a
 * DesktopMoviePlayer as the MoviePlayerBackend before each test and removes it afterwards. Each
 * test calls playMovie and then startMovie with a Watcher as the target. A movie counts as on
 * screen while the director's notification node is a MoviePlayerContorl, and frames() advances the
 * scene so that a deferred finish can run. The cases are an unplayable file, a scene switch during
 * the movie, a double skip and no backend at all, and each expects onMovieFinished exactly once.
 */
#include "DesktopMoviePlayer.h"

#include <gtest/gtest.h>

#include "../framework/FrameworkTestSupport.h"

namespace {

// Counts onMovieFinished calls, so a case can assert that the finish has not arrived before its
// frame and arrives only once.
struct Watcher : CMoviePlayer {
    void onMovieFinished() override { ++finished; }
    int finished = 0;
};

class DesktopMoviePlayerTest : public HostSceneTest {
protected:
    void SetUp() override {
        HostSceneTest::SetUp();
        MoviePlayerBackend::install(&player);
    }
    void TearDown() override {
        // Installing nullptr here keeps the backend from pointing at the fixture's player member,
        // which is destroyed after TearDown returns.
        MoviePlayerBackend::install(nullptr);
        HostSceneTest::TearDown();
    }
    // The dynamic_cast yields nullptr both when there is no notification node and when the node is
    // of another type, so nullptr means no movie is shown.
    static MoviePlayerContorl* shown() {
        return dynamic_cast<MoviePlayerContorl*>(cocos2d::CCDirector::sharedDirector()->getNotificationNode());
    }
    DesktopMoviePlayer player;
    Watcher watcher;
    TempFolder folder;
};

// A movie that cannot be played ends on the next frame, exactly once.
TEST_F(DesktopMoviePlayerTest, AMovieThatCannotBePlayedFinishesOnTheNextFrameOnce) {
    folder.write("broken.mp4", "not a movie at all");
    struct Case {
        const char* name;
        const char* type;
    };
    for (const Case& c : {Case{"missing", "mp4"}, Case{"broken", "mp4"}}) {
        SCOPED_TRACE(c.name);
        // Reset for each case because both cases share one watcher.
        watcher.finished = 0;
        playMovie(&watcher, c.name, c.type, true);
        startMovie();
        ASSERT_NE(shown(), nullptr) << "the movie's layer covers the screen";
        EXPECT_FALSE(shown()->isDecoding());
        EXPECT_EQ(watcher.finished, 0);
        frames(2);
        EXPECT_EQ(watcher.finished, 1);
        EXPECT_EQ(shown(), nullptr);
        frames(3);
        // More frames must not repeat the finish.
        EXPECT_EQ(watcher.finished, 1);
    }
}

// The nickname scene starts its movie while it is built, before it replaces
// the running scene: the movie must outlive that switch and still end.
TEST_F(DesktopMoviePlayerTest, AMovieStartedBeforeASceneSwitchStillEnds) {
    playMovie(&watcher, "missing", "mp4", true);
    startMovie();
    auto* next = new TestScene(300);
    cocos2d::CCDirector::sharedDirector()->replaceScene(next);
    next->release();
    frames(3);
    EXPECT_EQ(watcher.finished, 1);
    EXPECT_EQ(shown(), nullptr);
}

TEST_F(DesktopMoviePlayerTest, SkippingEndsTheMovieOnce) {
    playMovie(&watcher, "missing", "mp4", true);
    startMovie();
    MoviePlayerContorl* movie = shown();
    ASSERT_NE(movie, nullptr);
    // Retained so the layer can still be queried after the skip takes it off the screen and the
    // director lets it go.
    movie->retain();
    movie->JumpOver(nullptr);
    // The second skip must not add a second finish.
    movie->JumpOver(nullptr);
    frames(2);
    EXPECT_EQ(watcher.finished, 1);
    EXPECT_EQ(shown(), nullptr);
    EXPECT_FALSE(movie->isRunning());
    movie->release();
}

TEST(MoviePlayer, WithoutAPlayerTheMovieFinishesAtOnce) {
    Watcher watcher;
    MoviePlayerBackend::install(nullptr);
    playMovie(&watcher, "title", "mp4", true);
    EXPECT_EQ(watcher.finished, 0);
    startMovie();
    EXPECT_EQ(watcher.finished, 1);
    // A second start with nothing pending must not finish again.
    startMovie();
    EXPECT_EQ(watcher.finished, 1);
}

}  // namespace
