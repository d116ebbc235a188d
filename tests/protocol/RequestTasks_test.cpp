#include <gtest/gtest.h>

#include <cstdint>

#include "data/GameInfo.h"
#include "protocol/ProtocolTestSupport.h"
#include "taskmanage/TaskMaterial.h"
#include "taskmanage/TaskReLoadPlayerinfo.h"
#include "tcpengine/CodeConvert.h"

namespace {

using protocol_test::Bytes;
using protocol_test::EventRecorder;
using protocol_test::i16;
using protocol_test::i32;
using protocol_test::request;
using protocol_test::str;

void post(int id, std::initializer_list<void*> items = {}) {
    CTaskEvent event(id);
    for (void* item : items) event.pushData(item);
    CTaskManage::sendEvent(event);
}

void* asItem(intptr_t value) { return reinterpret_cast<void*>(value); }

class RequestTasksTest : public protocol_test::SessionTest {
protected:
    protocol_test::RecordingScene scene{400};
};

TEST_F(RequestTasksTest, MaterialTasksSendTheirRequestAndEnd) {
    struct Case {
        int event;
        std::vector<void*> items;
        Bytes frame;
    };
    const Case kCases[] = {
        {49, {}, request(10043, {})},
        {51, {asItem(31)}, request(10061, {i16(31)})},
        {55, {asItem(4), asItem(5)}, request(10060, {i16(4), i16(5)})},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.event);
        CTaskMaterial::autoSetup();
        session().snClear();
        CTaskEvent event(c.event);
        for (void* item : c.items) event.pushData(item);
        CTaskManage::sendEvent(event);
        EXPECT_EQ(lastRequest(), c.frame);
        // The task ended: the same event sends nothing again.
        session().snClear();
        CTaskEvent again(c.event);
        for (void* item : c.items) again.pushData(item);
        CTaskManage::sendEvent(again);
        EXPECT_TRUE(lastRequest().empty());
    }
}

TEST_F(RequestTasksTest, RobberySendsTheNicknameInGbkAndSkipsTheBattleFromVipThree) {
    GameInfo* info = GameInfo::getInstance();
    const char nick[] = "\xe5\xbc\xa0\xe4\xb8\x89";  // two CJK characters in UTF-8
    for (int vip : {2, 3}) {
        SCOPED_TRACE(vip);
        info->getPlayerInfo().vip = static_cast<int16_t>(vip);
        info->setJumpBettle(vip == 2);
        CTaskBagMaterial::autoSetup();
        post(53, {asItem(9001), const_cast<char*>(nick), asItem(7)});
        EXPECT_EQ(lastRequest(), request(10164, {i32(9001), str(utf8ToGbk(nick)), i16(7)}));
        EXPECT_EQ(info->getJumpBettle(), vip >= 3);
    }
}

TEST_F(RequestTasksTest, TheReloadPollsUntilTheGoldGrows) {
    GameInfo* info = GameInfo::getInstance();
    info->getPlayerInfo().gold = 100;
    CTaskReLoadPlayerinfo::autoSetup(100);
    int first = 1;
    post(62, {&first});
    EXPECT_EQ(EventRecorder::events(), (std::vector<int>{62, kEventBusyLock}));

    CTaskManage::getInstance()->update();
    EXPECT_TRUE(lastRequest().empty());
    CTaskManage::getInstance()->update();
    EXPECT_EQ(lastRequest(), request(10064, {}));

    session().snClear();
    post(64);  // gold unchanged: ask again two ticks later
    CTaskManage::getInstance()->update();
    EXPECT_TRUE(lastRequest().empty());
    CTaskManage::getInstance()->update();
    EXPECT_EQ(lastRequest(), request(10064, {}));

    info->getPlayerInfo().gold = 150;
    post(64);
    session().snClear();
    for (int i = 0; i < 4; ++i) CTaskManage::getInstance()->update();
    EXPECT_TRUE(lastRequest().empty());
}

TEST_F(RequestTasksTest, TheReloadGivesUpAfterABoundedNumberOfTries) {
    GameInfo::getInstance()->getPlayerInfo().gold = 100;
    CTaskReLoadPlayerinfo::autoSetup(100);
    int first = 0;
    post(62, {&first});
    int sent = 0;
    for (int round = 0; round < 3 * CTaskReLoadPlayerinfo::kMaxReloads; ++round) {
        session().snClear();
        CTaskManage::getInstance()->update();
        CTaskManage::getInstance()->update();
        if (lastRequest().empty()) continue;
        ++sent;
        post(64);
    }
    EXPECT_EQ(sent, CTaskReLoadPlayerinfo::kMaxReloads);
}

}  // namespace
