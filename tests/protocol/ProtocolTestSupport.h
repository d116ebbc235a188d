/*
 * Supplies byte builders, a recording scene and a fixture shared by the protocol tests. The
 * integer and text builders make the pieces, join concatenates them in order, and request or reply
 * wraps a body in the header the session writes or the dispatch reads. EventRecorder and
 * RecordingScene keep what the code under test did in plain vectors. SessionTest resets the
 * session's kept request and the event record before each test.
 */
#ifndef VELKOR_TESTS_PROTOCOL_PROTOCOLTESTSUPPORT_H
#define VELKOR_TESTS_PROTOCOL_PROTOCOLTESTSUPPORT_H

// Frame builders and a recording scene for the request and dispatch tests.
// Frames are written in the wire order of the protocol: big-endian integers,
// texts as a u16 byte count and the bytes.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "gamescene.h"
#include "taskmanage/TaskManage.h"
#include "tcpengine/session.h"
#include "support/Bytes.h"

namespace protocol_test {

using Bytes = std::vector<char>;

// Writes the low 16 bits high byte first, so 257 becomes 0x01 0x01 and -2 becomes 0xFF 0xFE; bits
// above the sixteenth are dropped.
inline Bytes i16(int v) { return {static_cast<char>((v >> 8) & 0xFF), static_cast<char>(v & 0xFF)}; }
inline Bytes i32(int v) {
    // Shifting an unsigned copy keeps negative values well defined, and each char cast keeps only
    // the lowest byte, so 0x01020304 becomes 01 02 03 04.
    const auto u = static_cast<uint32_t>(v);
    return {static_cast<char>(u >> 24), static_cast<char>(u >> 16), static_cast<char>(u >> 8), static_cast<char>(u)};
}
inline Bytes str(const std::string& s) {
    // The prefix counts the bytes of the string and no terminator follows them, so "abc" gives 00
    // 03 then the three characters.
    Bytes b = i16(static_cast<int>(s.size()));
    appendBytes(b, s);
    return b;
}
// Templated on the element type so short and int arrays both pass through one int encoder; exactly
// n elements are read, and an n of zero or less gives an empty run.
template <typename T>
Bytes runOf(Bytes (*one)(int), const T* values, int n) {
    Bytes b;
    for (int i = 0; i < n; ++i) {
        Bytes v = one(values[i]);
        appendBytes(b, v);
    }
    return b;
}
inline Bytes i16s(const short* values, int n) { return runOf(i16, values, n); }
inline Bytes i32s(const int* values, int n) { return runOf(i32, values, n); }

inline Bytes join(const std::vector<Bytes>& parts) {
    Bytes b;
    for (const auto& p : parts) appendBytes(b, p);
    return b;
}

// A request as the builders write it: length, marker 0x5D, command,
// sequence 0, fields.
inline Bytes request(uint16_t command, const std::vector<Bytes>& fields) {
    // The length counts the whole frame, its own two bytes included: 2 length + 1 marker + 2
    // command + 4 sequence = 9, so a frame with no fields starts 00 09.
    Bytes body = join(fields);
    Bytes b = join({i16(static_cast<int>(9 + body.size())), {0x5D}, i16(command), i32(0)});
    appendBytes(b, body);
    return b;
}

// A reply as the dispatch reads it after the cipher: length, mode place,
// command, sequence, result, body.
inline Bytes reply(uint16_t command, const std::vector<Bytes>& body, int result = 0) {
    Bytes b = join({{'T'}, i16(command), i32(0), i16(result), join(body)});
    // This length also counts itself: 'T', command, sequence and result take 9 bytes, so an empty
    // body gives a length of 11.
    Bytes framed = i16(static_cast<int>(b.size() + 2));
    appendBytes(framed, b);
    return framed;
}

// Records the task events every test can look at.
class EventRecorder : public CTaskHandle {
public:
    EventRecorder() { m_finishOnEvent2 = false; }
    // Keeps only the event id, in the order events arrive.
    void upData(CTaskEvent& event) override { events().push_back(event.getEventId()); }
    // A function-local static, so every recorder instance and every test share this one list.
    static std::vector<int>& events() {
        static std::vector<int> seen;
        return seen;
    }
    // The recorder is handed to the task manager on the first call only, so events are not
    // recorded twice; the record is cleared on every call.
    static void install() {
        static bool installed = false;
        if (!installed) CTaskManage::getInstance()->addHandle(new EventRecorder());
        installed = true;
        events().clear();
    }
};

// A scene that writes down which of its operations ran, in order.
class RecordingScene : public gameScene {
public:
    // Each override appends its name and any arguments to calls; the three getters below return
    // the public fields and record nothing.
    explicit RecordingScene(int16_t id = 400) : gameScene(id) {}
    void onConnected() override { calls.push_back("onConnected"); }
    void onDisconnected() override { calls.push_back("onDisconnected"); }
    void onNetReply() override { calls.push_back("onNetReply"); }
    int getNewGuideState() override {
        calls.push_back("getNewGuideState");
        return 0;
    }
    void onGetPlayerPower() override { calls.push_back("onGetPlayerPower"); }
    void onBoardCastEquipment() override { calls.push_back("onBoardCastEquipment"); }
    void onSwitchAccount() override { calls.push_back("onSwitchAccount"); }
    void onSetNickResult(int16_t result, bool generalPending) override {
        calls.push_back("onSetNickResult " + std::to_string(result) + (generalPending ? " general" : ""));
    }
    void onSwitchAccountRegister() override { calls.push_back("onSwitchAccountRegister"); }
    void onSelectRoleReply() override { calls.push_back("onSelectRoleReply"); }
    void onSwitchAccountDone() override { calls.push_back("onSwitchAccountDone"); }
    void onChangeGeneralDone() override { calls.push_back("onChangeGeneralDone"); }
    void onGetFormationCount(int16_t total) override { calls.push_back("onGetFormationCount " + std::to_string(total)); }
    void onGetGeneralCount() override { calls.push_back("onGetGeneralCount"); }
    void onGetEquipmentCount() override { calls.push_back("onGetEquipmentCount"); }
    void requestBagCards() override { calls.push_back("requestBagCards"); }
    void requestEquipCards() override { calls.push_back("requestEquipCards"); }
    void requestFormationCards() override { calls.push_back("requestFormationCards"); }
    void onSelectCardDone() override { calls.push_back("onSelectCardDone"); }
    int getFriendListKind() override { return friendListKind; }
    int getRankKind() override { return rankKind; }
    int getRankPage() override { return rankPage; }
    void goToFriendScene(bool a) override { calls.push_back("goToFriendScene " + std::to_string(a)); }
    void goToInformationScene(bool a) override { calls.push_back("goToInformationScene " + std::to_string(a)); }
    void goToUnitedScene(bool a) override { calls.push_back("goToUnitedScene " + std::to_string(a)); }
    void goToShengJieScene(bool a, bool b) override { calls.push_back("goToShengJieScene " + pair(a, b)); }
    void goToVIPScene(bool a, bool b) override { calls.push_back("goToVIPScene " + pair(a, b)); }
    void goToChangeScene(bool a, bool b) override { calls.push_back("goToChangeScene " + pair(a, b)); }
    void onToolShopReady(bool a) override { calls.push_back("onToolShopReady " + std::to_string(a)); }
    void onVipRewardReady(bool a) override { calls.push_back("onVipRewardReady " + std::to_string(a)); }
    void onGetChargeAndConsume() override { calls.push_back("onGetChargeAndConsume"); }
    void onGetGeneralDone() override { calls.push_back("onGetGeneralDone"); }

    std::vector<std::string> calls;
    int friendListKind = 2000;
    int rankKind = 0;
    int rankPage = 0;

private:
    // Takes ints so bool arguments print as 0 or 1, giving entries such as "goToVIPScene 1,0".
    static std::string pair(int a, int b) { return std::to_string(a) + "," + std::to_string(b); }
};

// Each test starts with a forgotten session (no kept request) and an empty
// event record.
class SessionTest : public ::testing::Test {
protected:
    // Session and the event record are process-wide, so without this reset a test would see the
    // request or events left by the test before it.
    void SetUp() override {
        Session::getInstance()->snClear();
        EventRecorder::install();
    }
    Session& session() { return *Session::getInstance(); }
    Bytes lastRequest() { return Session::getInstance()->snGetLastRequest(); }
};

}  // namespace protocol_test

#endif
