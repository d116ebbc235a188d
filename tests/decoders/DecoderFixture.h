#ifndef VELKOR_TESTS_DECODERS_DECODERFIXTURE_H
#define VELKOR_TESTS_DECODERS_DECODERFIXTURE_H

// Runs reply frames through the dispatch against a fresh store and a scene
// that writes down every operation the decoders call, together with the
// screen links (notices, dialogs, the activity hall, the error box) and the
// task events, in one list of facts in call order.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/GameInfo.h"
#include "decoders/ScreenLinks.h"
#include "msgqueue.h"
#include "protocol/ProtocolTestSupport.h"

namespace decoders_test {

using protocol_test::Bytes;
using protocol_test::i16;
using protocol_test::i32;
using protocol_test::join;
using protocol_test::str;

inline std::vector<std::string>& facts() {
    static std::vector<std::string> seen;
    return seen;
}
inline void note(const std::string& fact) { facts().push_back(fact); }
inline std::string args(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s += " " + std::to_string(v);
    return s;
}

class RecordingLinks : public velkor::ScreenLinks {
public:
    void messageBox(const char* message, const char* title) override {
        note(std::string("box ") + title + " " + message);
    }
    void showMessageBox(const char* text) override { note(std::string("notice ") + text); }
    void closeAllDlg() override { note("closeAllDlg"); }
    void showDonateDlg() override { note("showDonateDlg"); }
    void updateGoldSilverInfo() override { note("updateGoldSilverInfo"); }
    void onOpenCardReward() override { note("onOpenCardReward"); }
    void onOpenCardFreeCount(int n) override { note("onOpenCardFreeCount" + args({n})); }
    void onYueKaReward() override { note("onYueKaReward"); }
    void startFriendPageTask() override { note("startFriendPageTask"); }
};

class Scene6 : public gameScene {
public:
    explicit Scene6(int16_t id = 400) : gameScene(id) {}
    void onConnected() override {}
    void onDisconnected() override {}
    void onNetReply() override {
        note("onNetReply");
        gameScene::onNetReply();
    }

    void goToInvitationScene(bool keep) override { note("goToInvitationScene" + args({keep})); }
    void onGetInviteInfo(int flag, int gold, int count) override { note("onGetInviteInfo" + args({flag, gold, count})); }
    void onGetInvitedResult(int* flag, int* gold, int* count) override {
        note("onGetInvitedResult");
        *flag = invite[0], *gold = invite[1], *count = invite[2];
    }
    void onGetInviteState(int tid) override { note("onGetInviteState" + args({tid})); }
    int onGetInviteReward() override { return pendingInviteReward; }
    void onRefreshResource() override { note("onRefreshResource"); }
    void goToConsortiaMemberScene(bool keep) override { note("goToConsortiaMemberScene" + args({keep})); }
    void onGetEnemyList() override { note("onGetEnemyList"); }
    int onGiveGiftToFriend() override { return pendingGiftKind; }
    void onGetMessageDone() override { note("onGetMessageDone"); }
    void onCraftRefresh() override { note("onCraftRefresh"); }
    void onGetSearchFriendInfo() override { note("onGetSearchFriendInfo"); }
    void onGetAddNewFriend() override { note("onGetAddNewFriend"); }
    void showCommiteDlg() override { note("showCommiteDlg"); }
    void goToFight() override { note("goToFight"); }

    int invite[3] = {};
    int pendingInviteReward = 0;
    int pendingGiftKind = 0;
};

// Task events as facts ("event 69").
class EventFacts : public CTaskHandle {
public:
    EventFacts() { m_finishOnEvent2 = false; }
    void upData(CTaskEvent& event) override {
        if (event.getEventId() != kEventBusyLock) note("event " + std::to_string(event.getEventId()));
    }
};

// The number a task event carries in place of its data pointer.
class EventNumbers : public CTaskHandle {
public:
    EventNumbers() { m_finishOnEvent2 = false; }
    void upData(CTaskEvent& event) override {
        const int id = event.getEventId();
        if (id == 57 || id == 66) seen().emplace_back(id, static_cast<int>(reinterpret_cast<intptr_t>(event.popData())));
    }
    static std::vector<std::pair<int, int>>& seen() {
        static std::vector<std::pair<int, int>> numbers;
        return numbers;
    }
    // Registers the recorder once and forgets what it saw before.
    static void install() {
        static bool installed = false;
        if (!installed) CTaskManage::getInstance()->addHandle(new EventNumbers());
        installed = true;
        seen().clear();
    }
};

class DecoderTest : public ::testing::Test {
protected:
    void SetUp() override {
        static bool installed = false;
        if (!installed) CTaskManage::getInstance()->addHandle(new EventFacts());
        installed = true;
        GameInfo::destroyInstance();
        store = GameInfo::getInstance();
        velkor::ScreenLinks::install(&links);
        Session::getInstance()->snClear();
        facts().clear();
    }
    void TearDown() override {
        velkor::ScreenLinks::install(nullptr);
        GameInfo::destroyInstance();
    }

    // Runs one reply of the command with the body; the facts start after the
    // dispatch's reply hook and the release it posts, when the command has one.
    void run(int command, const Bytes& body) {
        facts().clear();
        Bytes frame = protocol_test::reply(static_cast<uint16_t>(command), {body});
        msgQueue::getInstance()->parsePKG(frame.data(), static_cast<int>(frame.size()), true);
        auto& f = facts();
        if (f.size() >= 2 && f[0] == "onNetReply" && f[1] == "event 100003") f.erase(f.begin(), f.begin() + 2);
    }
    // The command id of the request sent last, 0 when none went out.
    static int lastRequest() {
        std::vector<char> r = Session::getInstance()->snGetLastRequest();
        if (r.size() < 5) return 0;
        return static_cast<int>((static_cast<unsigned char>(r[3]) << 8) | static_cast<unsigned char>(r[4]));
    }
    static bool saw(const std::string& fact) {
        return std::find(facts().begin(), facts().end(), fact) != facts().end();
    }

    // Every cut of the body short of its end fails on some field: the error
    // box and event 100003 come exactly once (not at all for a quiet
    // decoder), and the fact that ends a complete decode never shows.
    void expectEveryCutFails(int command, const Bytes& body, const std::string& doneFact, bool quiet = false,
                             const std::function<void()>& prepare = {}) {
        for (size_t cut = 0; cut < body.size(); ++cut) {
            SCOPED_TRACE("cut at byte " + std::to_string(cut));
            GameInfo::destroyInstance();
            store = GameInfo::getInstance();
            Session::getInstance()->snClear();
            if (prepare) prepare();
            run(command, Bytes(body.begin(), body.begin() + static_cast<long>(cut)));
            long boxes = std::count(facts().begin(), facts().end(), "box BUG 协议解析问题");
            long releases = std::count(facts().begin(), facts().end(), "event 100003");
            EXPECT_EQ(boxes, quiet ? 0 : 1);
            EXPECT_EQ(releases, quiet ? 0 : 1);
            if (!doneFact.empty()) EXPECT_FALSE(saw(doneFact));
        }
    }

    GameInfo* store = nullptr;
    RecordingLinks links;
    Scene6 scene;
};

}  // namespace decoders_test

#endif
