/*
 * Checks how CUseToolBaseScene opens boxes, uses items and reports what a use gave. SetUp writes
 * kItems and the shared card scripts into a temporary folder, loads them through CToLua and opens
 * the bindings, so item data comes from those scripts. UseToolScene records the count dialogs it
 * opens, and its NoticeHost collects notices. lastUse reads the session's last request back into
 * an "item xcount" string, so each case can compare what was sent. Ownership is set through own,
 * which writes counts into GameInfo.
 */
#include <fstream>

#include "ScenesTestSupport.h"
#include "data/SceneIds.h"
#include "data/bindings/Bindings.h"
#include "main/UseToolBaseScene.h"
#include "support/TempDir.h"
#include "tcpengine/Commands.h"
#include "tcpengine/session.h"

namespace {

using velkor::CUseToolBaseScene;

// Items of the tests: box 6001 opened by key 6005 (6004 before it is no
// key), box 7001 without a key, box 8001 followed by endless templates that
// are no keys, single-use item 9001; everything else is unknown.
constexpr const char* kItems = R"(
local kinds = { [6001] = 6, [6004] = 9, [6005] = 7, [7001] = 6, [9001] = 9 }
local function kind(tid)
  if tid >= 8001 and tid < 9000 then return tid == 8001 and 6 or 9 end
  return kinds[tid]
end
function getbasicpropsbytid(tid) return kind(tid) and tid or -1 end
function getpropsbyindex(index, zero)
  local t = g_toolData[0]
  t.tool_tid, t.buy_count = index, index == 9001 and 5 or 1
  t.tool_name, t.tool_msg = "item" .. index, "used" .. index
  return 1
end
function getpropsbytid(tid)
  local k = kind(tid)
  if not k then return -1 end
  return k, tid == 6005 and 6001 or 0, 0, 0, 0, 0, 0
end
)";

class UseToolScene : public CUseToolBaseScene {
public:
    // The base is built with kSceneShouYe, and init runs before the host is added.
    UseToolScene() : CUseToolBaseScene(kSceneShouYe) {
        init();
        host = NoticeHost::create();
        addChild(host);
    }
    // Records only the tool's tid instead of showing a dialog.
    void showUseToolDlg(velkor::ToolInfo* tool) override { dialogs.push_back(tool->tool_tid); }
    NoticeHost* host = nullptr;
    std::vector<int> dialogs;
};

class UseToolTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Each script is written into the temporary folder before the bridge is pointed at it and
        // initialised. The scene is created only after the bindings are open.
        std::ofstream(scripts.path() / "propsbll.lua") << kItems;
        std::ofstream(scripts.path() / "generalcardclient.lua") << kCards;
        std::ofstream(scripts.path() / "soulbll.lua") << kCards;
        CToLua* bridge = CToLua::getInstance();
        bridge->setScriptFolders({scripts.path().string()});
        bridge->init(scripts.path().string().c_str());
        velkor::openBindings(bridge->getLuaState());
        Session::getInstance()->snClear();
        scene = new UseToolScene();
        scene->autorelease();
    }
    void TearDown() override {
        // The Lua state is closed and the folder list emptied, so the next test loads its own
        // temporary scripts.
        CToLua::getInstance()->closeLuaState();
        CToLua::getInstance()->setScriptFolders({});
        FrameworkTest::TearDown();
    }

    // Sets the owned count of a tid. state1 defaults to 0, and the report test raises it for its
    // multi-use case.
    void own(int id, int count, int state1 = 0) { GameInfo::getInstance()->updateToolNum(id, count, state1, 0); }

    velkor::ToolInfo item(int id) {
        velkor::ToolInfo tool;
        GameInfo::getInstance()->getToolInfoByTid(tool, id);
        return tool;
    }

    // "<item> x<count>" of the last use request, or "" when none went out.
    std::string lastUse() {
        // A request under 13 bytes, or one whose big-endian 16-bit field at bytes 3-4 is another
        // command, counts as no use. The item sits at bytes 9-10 and the count at 11-12, giving
        // strings such as "6005 x2".
        const std::vector<char> r = Session::getInstance()->snGetLastRequest();
        if (r.size() < 13) return "";
        auto i16 = [&](size_t at) { return (static_cast<uint8_t>(r[at]) << 8) | static_cast<uint8_t>(r[at + 1]); };
        if (i16(3) != kCmdUseProps) return "";
        return std::to_string(i16(9)) + " x" + std::to_string(i16(11));
    }

    TempDir scripts;
    UseToolScene* scene = nullptr;
};

TEST_F(UseToolTest, ABoxGoesByItsKeyAndEveryShortageIsNamed) {
    struct Case {
        const char* name;
        std::function<void()> owned;
        int tapped, count;
        bool sent;
        std::string request;  // item and count sent
        std::string notice;
    };
    // Opening a box and tapping its key both send the key item, so the request reads "6005 x2" in
    // either case. A single-use item sends itself. Every refusal sends nothing, and only the
    // unknown item refuses without a notice.
    const Case cases[] = {
        {"a box with enough keys sends its key", [&] { own(6001, 3); own(6005, 2); }, 6001, 2, true, "6005 x2", ""},
        {"a box without enough keys", [&] { own(6001, 3); own(6005, 1); }, 6001, 2, false, "", "请确认是否拥有足够钥匙！"},
        {"no box at all", [&] { own(6001, 0); own(6005, 5); }, 6001, 1, false, "", "请确认是否拥有宝箱！"},
        {"a box without a key template", [&] { own(7001, 1); }, 7001, 1, false, "", "数据有误！"},
        {"a box among endless non-keys", [&] { own(8001, 1); }, 8001, 1, false, "", "数据有误！"},
        {"a key with enough boxes", [&] { own(6001, 2); own(6005, 2); }, 6005, 2, true, "6005 x2", ""},
        {"a key with too few boxes", [&] { own(6001, 2); own(6005, 3); }, 6005, 3, false, "", "请确认是否拥有足够宝箱！"},
        {"a key not owned", [&] { own(6005, 0); }, 6005, 1, false, "", "请确认是否拥有钥匙！"},
        {"a single-use item", [&] { own(9001, 4); }, 9001, 1, true, "9001 x1", ""},
        {"an unknown item is refused quietly", [] {}, 5555, 1, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The session and notices are cleared for each case. Ownership set by earlier cases is not
        // cleared, so each case sets the counts it relies on.
        Session::getInstance()->snClear();
        scene->host->notices.clear();
        c.owned();
        EXPECT_EQ(scene->onOpenBox(item(c.tapped), c.count), c.sent);
        EXPECT_EQ(lastUse(), c.request);
        EXPECT_EQ(scene->host->notices, c.notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.notice});
        // onUseToolBase returns the count passed to onOpenBox, whether or not the request was
        // sent.
        EXPECT_EQ(scene->onUseToolBase(), c.count);
    }
}

TEST_F(UseToolTest, OneOwnedItemIsUsedAtOnceMoreAskForACount) {
    // The count reads 1 before any use.
    EXPECT_EQ(scene->onUseToolBase(), 1);  // before any use
    own(9001, 1);
    // With one item owned, the use is sent at once with count 1 and no dialog opens.
    scene->onUseTool(0);
    EXPECT_EQ(lastUse(), "9001 x1");
    EXPECT_TRUE(scene->dialogs.empty());
    own(9001, 4);
    Session::getInstance()->snClear();
    scene->onUseTool(0);
    // With four owned, the count dialog opens for 9001 and nothing is sent.
    EXPECT_EQ(scene->dialogs, std::vector<int>{9001});
    EXPECT_EQ(lastUse(), "");
}

TEST_F(UseToolTest, AUseReportsWhatItGave) {
    using Goods = std::vector<velkor::BATTLE_LOST>;
    struct Case {
        const char* name;
        Goods goods;
        bool pending;
        int state1;
        std::vector<std::string> notices;
    };
    // When silver comes first, it is the only notice even though a card follows. Two cards give
    // two notices. When no goods are pending, the plain use text appears even though goods exist.
    const Case cases[] = {
        {"silver first ends the report", {good(7, 0, 0, 500), good(1, 1001, 3, 1)}, true, 0,
         {"使用成功。 获得银两500。"}},
        {"two cards, two notices", {good(1, 1001, 3, 1), good(1, 1002, 4, 1)}, true, 0,
         {"used9001 获得3星G1001。", "used9001 获得4星G1002。"}},
        {"a fragment is named after its card", {good(5, 0, 2, 1, 1003)}, true, 0, {"used9001 获得2星G1003碎片。"}},
        {"an item names the item", {good(6, 6005, 0, 1)}, true, 0, {"used9001 获得item6005。"}},
        {"no goods: the use text", {}, true, 1, {"used9001"}},
        {"no goods after several uses", {}, true, 3, {"使用了item90013次,每个used9001"}},
        {"goods but no use pending here", {good(8, 0, 0, 20)}, false, 0, {"used9001"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        own(9001, 4, c.state1);
        GameInfo* info = GameInfo::getInstance();
        // A pending use of four 9001 items is either set or cleared to 0 and 0, which chooses
        // between a goods report and the plain text.
        info->setPendingUseTool(c.pending ? 9001 : 0, c.pending ? 4 : 0);
        info->getGetGift().lost = c.goods;
        scene->host->notices.clear();
        scene->onUseProps(9001);
        EXPECT_EQ(scene->host->notices, c.notices);
    }
}

}  // namespace
