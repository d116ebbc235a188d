/*
 * Tests the msgQueue singleton on its own, with records built by hand. dispatchMsgQueue drains at
 * most five records per call to the current scene, and constructing a RecordingScene makes it that
 * scene. The tests cover routing by record type, records waiting while no scene exists, a scene
 * change or a queue emptying during a drain, handlers that run while the queue lock is released,
 * and frame headers that parsePKG cannot read.
 */
#include "msgqueue.h"

#include "support/NetTestKit.h"
#include "tcpengine/util/log.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// An error record; the scene logs it as "error <code>".
std::unique_ptr<msgInfo> error(int code) {
    auto r = std::make_unique<msgInfo>();
    r->type = msgInfo::kError;
    r->errorId = code;
    return r;
}

// A record that has only a type, used for the connected, closed and unknown kinds.
std::unique_ptr<msgInfo> ofType(int16_t type) {
    auto r = std::make_unique<msgInfo>();
    r->type = type;
    return r;
}

// A deciphered reply frame: length, mode place, command, sequence, result.
std::unique_ptr<msgInfo> frame(int16_t command, int16_t result = 0) {
    auto r = std::make_unique<msgInfo>();
    r->type = msgInfo::kFrame;
    r->hasModeByte = true;
    // The length, 11, counts every byte, itself included; for example, frame(10141) puts 0x27,
    // 0x9D in the command place.
    r->frame = {0, 11, 'T', static_cast<char>(command >> 8), static_cast<char>(command), 0, 0, 0, 1,
                static_cast<char>(result >> 8), static_cast<char>(result)};
    return r;
}

class MsgQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Gives each test its own log folder, so readLog counts only this test's lines.
        log_init(0, m_dir.folder().c_str());
        q()->emptyMsgQueue();
    }
    void TearDown() override {
        q()->emptyMsgQueue();
        log_init(0, "");
    }
    static msgQueue* q() { return msgQueue::getInstance(); }
    TempDir m_dir;
};

// A scene whose handling of one record runs a given action.
class ActingScene : public RecordingScene {
public:
    std::function<void()> onFirstError;
    void onError(int code) override {
        RecordingScene::onError(code);
        // exchange clears the member before the call, so the action runs at most once, even if it
        // destroys the scene.
        if (onFirstError) std::exchange(onFirstError, nullptr)();
    }
};

}  // namespace

TEST_F(MsgQueueTest, FiveRecordsPerScanInArrivalOrder) {
    RecordingScene scene;
    // Seven records: the first drain handles five in order, and the second handles the other two.
    for (int i = 0; i < 7; ++i) q()->pushToQueue(error(9000 + i));
    q()->dispatchMsgQueue();
    EXPECT_EQ(scene.events,
              (std::vector<std::string>{"error 9000", "error 9001", "error 9002", "error 9003", "error 9004"}));
    q()->dispatchMsgQueue();
    EXPECT_EQ(scene.events.size(), 7u);
    EXPECT_EQ(scene.events.back(), "error 9006");
}

TEST_F(MsgQueueTest, EachKindReachesItsHandler) {
    RecordingScene scene;
    q()->pushToQueue(ofType(msgInfo::kConnected));
    q()->pushToQueue(ofType(msgInfo::kClosed));
    q()->pushToQueue(error(1005));
    q()->pushToQueue(frame(10141));  // an id without a handling of its own
    q()->pushToQueue(ofType(9));  // unknown: freed without effect
    q()->dispatchMsgQueue();
    EXPECT_EQ(scene.events, (std::vector<std::string>{"connected", "closed", "error 1005"}));
    EXPECT_EQ(countOf(readLog(m_dir), "cmd = 10141 error"), 1);
    EXPECT_EQ(q()->size(), 0u);
}

TEST_F(MsgQueueTest, RecordsWaitForTheFirstScene) {
    q()->pushToQueue(error(1));
    q()->pushToQueue(error(2));
    EXPECT_EQ(q()->getCurrentScene(), nullptr);
    // With no scene, a drain leaves both records queued.
    q()->dispatchMsgQueue();
    EXPECT_EQ(q()->size(), 2u);
    RecordingScene scene;
    q()->dispatchMsgQueue();
    EXPECT_EQ(scene.events, (std::vector<std::string>{"error 1", "error 2"}));
}

TEST_F(MsgQueueTest, RecordsAfterASceneChangeGoToTheNewScene) {
    ActingScene first;
    std::unique_ptr<RecordingScene> second;
    // The new scene is created while error 1 is being handled, so errors 2 and 3 go to it.
    first.onFirstError = [&] { second = std::make_unique<RecordingScene>(); };
    for (int i = 1; i <= 3; ++i) q()->pushToQueue(error(i));
    q()->dispatchMsgQueue();
    EXPECT_EQ(first.events, std::vector<std::string>{"error 1"});
    EXPECT_EQ(second->events, (std::vector<std::string>{"error 2", "error 3"}));
}

TEST_F(MsgQueueTest, EmptyingDropsQueuedRecordsEvenDuringADrain) {
    ActingScene scene;
    // Emptying inside the handler drops the frame and error 3 before they are handled.
    scene.onFirstError = [] { msgQueue::getInstance()->emptyMsgQueue(); };
    q()->pushToQueue(error(1));
    q()->pushToQueue(frame(10141));  // an id without a handling of its own
    q()->pushToQueue(error(3));
    q()->dispatchMsgQueue();
    EXPECT_EQ(scene.events, std::vector<std::string>{"error 1"});
    EXPECT_EQ(countOf(readLog(m_dir), "cmd = 10100"), 0);
    EXPECT_EQ(q()->size(), 0u);
}

TEST_F(MsgQueueTest, HandlersRunOutsideTheQueueLock) {
    ActingScene scene;
    // Pushing takes the queue lock: this returns only when the drain does
    // not hold it while a record is handled.
    scene.onFirstError = [] { msgQueue::getInstance()->pushToQueue(error(2)); };
    q()->pushToQueue(error(1));
    q()->dispatchMsgQueue();
    q()->dispatchMsgQueue();
    EXPECT_EQ(scene.events, (std::vector<std::string>{"error 1", "error 2"}));
}

TEST_F(MsgQueueTest, RecordsWaitWhenTheSceneGoesWithoutSuccessor) {
    auto* scene = new ActingScene();
    // The scene deletes itself while handling error 1; the other two records wait for the next
    // scene.
    scene->onFirstError = [scene] { delete scene; };
    q()->pushToQueue(error(1));
    q()->pushToQueue(error(2));
    q()->pushToQueue(error(3));
    q()->dispatchMsgQueue();
    EXPECT_EQ(q()->size(), 2u);
    RecordingScene next;
    q()->dispatchMsgQueue();
    EXPECT_EQ(next.events, (std::vector<std::string>{"error 2", "error 3"}));
}

TEST_F(MsgQueueTest, FrameHeadersThatCannotBeReadAreDroppedWithOneLine) {
    struct Case {
        const char* name;
        std::vector<char> bytes;
        bool modeByte;
        const char* line;
    };
    // Each byte string ends before the field named in its case; without a mode byte the command
    // starts at the third byte.
    const Case cases[] = {
        {"no mode byte", {0, 2}, true, "read c error"},
        {"no command", {0, 3, 'T'}, true, "read cmd error"},
        {"no sequence", {0, 4, 0x27, 0x10}, false, "read seq error"},
        {"no result", {0, 8, 0x27, 0x10, 0, 0, 0, 0}, false, "read ret error"},
        {"failure result", {0, 10, 0x27, 0x10, 0, 0, 0, 0, -1, -1}, false, "reterror is not coming"},
    };
    RecordingScene scene;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto bytes = c.bytes;
        q()->parsePKG(bytes.data(), static_cast<int>(bytes.size()), c.modeByte);
        EXPECT_EQ(countOf(readLog(m_dir), c.line), 1);
    }
    // No case gets as far as dispatching by command, and none reaches the scene.
    EXPECT_EQ(countOf(readLog(m_dir), "cmd = "), 0);
    EXPECT_TRUE(scene.events.empty());
}
