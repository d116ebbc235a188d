/*
 * Tests CGameMoveStringLayerPlus, a notice strip in which two runner label slots and a spare
 * scroll queued texts leftwards one unit per frame. The fixture builds the 570 by 30 strip and
 * steps it by hand with update(kFrame). running() finds the slot showing a given text, and
 * bothShow checks both slots. The tests cover when the next text enters, how the last text repeats
 * until a newer one arrives, dollar-sign colouring, and movement under the owner's schedule.
 */
#include "framework/GameMoveStringLayerPlus.h"

#include "../engine/WidgetTestSupport.h"
#include "CCLabelTTF.h"
#include "framework/GameLabel.h"
#include "framework/UIConstants.h"

#include <functional>
#include <string>
#include <vector>

using namespace cocos2d;

namespace {

// The colour is compared channel by channel along with the text.
struct Piece {
    std::string text;
    ccColor3B colour;
    bool operator==(const Piece& o) const {
        return text == o.text && colour.r == o.colour.r && colour.g == o.colour.g && colour.b == o.colour.b;
    }
};

// Every child is assumed to be a CCLabelTTF, and a label with no children array gives an empty
// list.
std::vector<Piece> pieces(CGameLabel* label) {
    std::vector<Piece> out;
    CCArray* children = label->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
        auto* ttf = static_cast<CCLabelTTF*>(children->objectAtIndex(i));
        out.push_back({ttf->getString(), ttf->getColor()});
    }
    return out;
}

std::string text(CGameLabel* label) {
    std::string out;
    for (const Piece& p : pieces(label)) out += p.text;
    return out;
}

constexpr ccColor3B kRed{255, 0, 0};

// The main screens' strip: 570 x 30, its threshold 470.
class MoveStringTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // new gives the strip one reference, which TearDown releases.
        strip = new CGameMoveStringLayerPlus();
        strip->init(570, 30);
    }
    void TearDown() override {
        strip->release();
        WidgetTest::TearDown();
    }
    // Steps frames until the test holds; the number of frames, or -1 after `limit`.
    int stepUntil(const std::function<bool()>& done, int limit = 5000) {
        for (int n = 1; n <= limit; ++n) {
            strip->update(kFrame);
            if (done()) return n;
        }
        return -1;
    }
    // The label that shows `shown`, in a runner slot.
    CGameLabel* running(const std::string& shown) {
        for (int slot : {0, 1})
            if (CGameLabel* l = strip->getRunner(slot); l && text(l) == shown) return l;
        return nullptr;
    }
    bool bothShow(const std::string& shown) {
        CGameLabel* a = strip->getRunner(0);
        CGameLabel* b = strip->getRunner(1);
        return a && b && text(a) == shown && text(b) == shown;
    }
    static int x(CGameLabel* label) { return static_cast<int>(label->getPositionX()); }

    CGameMoveStringLayerPlus* strip = nullptr;
};

TEST_F(MoveStringTest, TheNextTextEntersWhenTheRunningOneIsAHundredUnitsInside) {
    const std::string a = "The server will be down for maintenance tonight from two";
    // The empty string is dropped, so only two texts are queued.
    strip->addString(a.c_str());
    strip->addString("B");
    strip->addString("");
    EXPECT_EQ(strip->getWidth(), 570);
    EXPECT_EQ(strip->getQueue().size(), 2u) << "an empty text is not queued";

    // The empty first label leaves the threshold behind after 102 frames.
    ASSERT_EQ(stepUntil([&] { return running(a) != nullptr; }), 103);
    // Frame 103 is the first frame on which the long text is running, at 570 after one step from
    // 571.
    CGameLabel* runner = running(a);
    EXPECT_EQ(x(runner), 570) << "entered at 571, moved once";
    const int width = runner->getWidth();
    ASSERT_GT(width, 400) << "the test needs a text longer than the strip's first part";

    // Every frame in between must move the runner exactly one unit left, and stepping stops when
    // "B" appears.
    int last = x(runner);
    const int frames = stepUntil([&] {
        EXPECT_EQ(x(runner), last - 1) << "one unit a frame";
        last = x(runner);
        return running("B") != nullptr;
    });
    ASSERT_GT(frames, 0);
    EXPECT_EQ(x(runner) + width, 468) << "started when the right end was at 469";
    EXPECT_EQ(x(running("B")), 571);
    // While both runner slots are busy there is no spare.
    EXPECT_EQ(strip->getSpare(), nullptr);
}

// The first text leaves the queue once it runs, but the last remaining text stays queued to run
// again.
TEST_F(MoveStringTest, TheLastTextRepeatsUntilANewerOneReplacesIt) {
    strip->addString("first notice");
    strip->addString("second");
    ASSERT_GT(stepUntil([&] { return running("first notice") != nullptr; }), 0);
    EXPECT_EQ(strip->getQueue(), std::vector<std::string>{"second"});
    ASSERT_GT(stepUntil([&] { return running("second") != nullptr; }), 0);
    EXPECT_EQ(strip->getQueue(), std::vector<std::string>{"second"}) << "it stays to run again";

    // It runs again on the other label; a newer text then takes the next turn.
    CGameLabel* once = running("second");
    ASSERT_GT(stepUntil([&] { return bothShow("second"); }), 0);
    strip->addString("third");
    ASSERT_GT(stepUntil([&] { return running("third") != nullptr; }), 0);
    // The newer text takes the label that ran the older copy first, and it replaces "second" in
    // the queue.
    EXPECT_EQ(running("third"), once) << "on the label that ran the older copy";
    EXPECT_EQ(strip->getQueue(), std::vector<std::string>{"third"});
    ASSERT_GT(stepUntil([&] { return bothShow("third"); }), 0);
}

// "$" toggles between kColor48 and red and never shows. In "a$$b" the empty red run between the
// signs gives no piece. Each case rebuilds the strip so it starts with empty runners.
TEST_F(MoveStringTest, ADollarSignSwitchesBetweenTheNormalColourAndRed) {
    struct Case {
        const char* text;
        std::vector<Piece> shown;
    };
    const Case cases[] = {
        {"abc$def$ghi", {{"abc", kColor48}, {"def", kRed}, {"ghi", kColor48}}},
        {"$red first", {{"red first", kRed}}},
        {"a$$b", {{"a", kColor48}, {"b", kColor48}}},
        {"plain", {{"plain", kColor48}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The fixture's strip is released here and a fresh one built, and TearDown releases the
        // last one.
        strip->release();
        strip = new CGameMoveStringLayerPlus();
        strip->init(570, 30);
        strip->addString(c.text);
        ASSERT_GT(stepUntil([&] { return strip->getRunner(1) != nullptr; }), 0);
        EXPECT_EQ(pieces(strip->getRunner(1)), c.shown);
        for (const Piece& p : pieces(strip->getRunner(1))) EXPECT_EQ(p.text.find('$'), std::string::npos);
    }
}

// Once scheduled on the scene, five frames move the first runner from 571 to 566, while the spare
// waits.
TEST_F(MoveStringTest, WithNothingQueuedTheEmptyLabelsCycleOnTheOwnersSchedule) {
    scene()->addChild(strip);
    strip->scheduleUpdate();
    CGameLabel* first = strip->getRunner(0);
    CGameLabel* spare = strip->getSpare();
    frames(5);
    EXPECT_EQ(x(first), 566);
    EXPECT_EQ(x(spare), 571) << "the spare waits right of the strip";

    strip->unscheduleUpdate();
    frames(5);
    EXPECT_EQ(x(first), 566) << "it moves only while its owner schedules it";

    // 98 hand steps plus the 5 scheduled frames give 103 in total, the same count at which the
    // first test's text entered.
    ASSERT_EQ(stepUntil([&] { return strip->getRunner(1) != nullptr; }), 98);
    EXPECT_EQ(strip->getRunner(1), spare);
    // Off the left edge it is parked and, as the other is already inside, handed over at once.
    ASSERT_GT(stepUntil([&] { return x(first) == 571; }), 0);
    EXPECT_EQ(strip->getRunner(0), first);
    EXPECT_TRUE(pieces(first).empty());
    EXPECT_TRUE(pieces(spare).empty());

    // A text queued now starts on the next hand-over.
    strip->addString("late");
    ASSERT_GT(stepUntil([&] { return running("late") == spare; }), 0);
    // The strip is taken off the scene with cleanup, leaving the fixture's own reference for
    // TearDown.
    strip->removeFromParentAndCleanup(true);
}

}  // namespace
