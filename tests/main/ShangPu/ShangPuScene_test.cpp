/*
 * Tests the shop scene's purchase and use flow against a fake shop hall, item rows written in Lua,
 * and the session's last request. ShopTest writes the item and card scripts and installs
 * FakeShop::make as the shop content creator. shop() builds a scene with a RecordingShopLayer that
 * keeps notices, while Shop keeps the gold dialogs. A purchase compares price times count with the
 * player's gold or silver before it sends the item id and count, and the reply then adds the unit
 * amount times the kept count to the owned tool. Other cases cover use replies, relays when
 * another layer covers the shop, and modes that switch to the shop at a given row.
 */
#include <climits>

#include "../ScenesTestSupport.h"
#include "framework/CreateNode.h"
#include "main/MainContents.h"
#include "main/RenWu/MissionScene.h"
#include "main/ScreenLayers.h"
#include "main/ShangPu/ShangPuScene.h"
#include "main/ZhanDou/RobberyScene.h"
#include "main/ZhanDou/TongQueTaiScene.h"
#include "tcpengine/Commands.h"

namespace {

using velkor::CShangPuScene;

// The shop hall, writing down what the shop layer asks of it.
class FakeShop : public cocos2d::CCNode, public velkor::CShopInterface {
public:
    // Serves as the GameShop creator: each call makes a new hall, remembers it in last(), and
    // returns it as both node and shop interface. The int argument is not read.
    static velkor::CContent make(int) {
        auto* shop = new FakeShop();
        shop->init();
        shop->autorelease();
        last() = shop;
        return {shop, static_cast<velkor::CShopInterface*>(shop)};
    }
    // A function-local static holds the hall made most recently. It is never cleared between
    // tests, so a test reads it only after a hall has been made.
    static FakeShop*& last() {
        static FakeShop* shop = nullptr;
        return shop;
    }
    cocos2d::CCNode* toNode() override { return this; }
    void showToolPage() override { calls.push_back("items"); }
    void showVipGiftPage() override { calls.push_back("gifts"); }
    void refreshLists() override { calls.push_back("refresh"); }
    // A set flag is recorded with a "tip! " prefix and a cleared flag with "tip ".
    void showTips(const char* text, bool flag) override { calls.push_back(std::string(flag ? "tip! " : "tip ") + text); }
    void onLocateProps(int row) override { calls.push_back("row " + std::to_string(row)); }
    std::vector<std::string> calls;
};

// Item rows by template index (the shop reads row index + 1): price, currency
// kind (1 silver, 2 gold), unit amount, daily limit.
constexpr const char* kItems = R"(
local rows = {
  {501, 20, 2, 1, 0}, {502, 20, 1, 1, 0}, {503, 1, 3, 1, 0}, {504, 100000, 2, 1, 0},
  {505, 10, 2, 5, 3}, {506, 10, 2, 5, 0}, {507, 10, 2, 1, 0},
}
function getbasicpropsbytid(tid) return tid - 500 end
function getpropsbyindex(index, zero)
  local r = rows[index]
  if not r then return -1 end
  local t = g_toolData[0]
  t.tool_tid, t.tool_velue, t.buy_type, t.buy_count, t.maxUseNumOneday = r[1], r[2], r[3], r[4], r[5]
  t.tool_name, t.tool_msg = "item" .. r[1], "used" .. r[1]
  return 1
end
)";

// The shop layer is the scene's message host too; this one writes its
// notices down.
struct RecordingShopLayer : velkor::CShangPuLayer {
    // Keeps each notice text instead of showing a box.
    void showMessageBox(const char* text, bool) override { notices.push_back(text); }
    std::vector<std::string> notices;
};

struct Shop : CShangPuScene {
    // Records the gold dialog, which opens when gold is short, instead of showing it.
    void showGoldDlg() override { dialogs.push_back("gold dialog"); }
    std::vector<std::string> dialogs;
};

class ShopTest : public ScenesTest {
protected:
    void SetUp() override {
        ScenesTest::SetUp();
        scripts({{"propsbll.lua", kItems}, {"generalcardclient.lua", kCards}, {"soulbll.lua", kCards}});
        velkor::CContentCreators::install(velkor::ContentClass::GameShop, &FakeShop::make);
    }
    void TearDown() override {
        velkor::CContentCreators::install(velkor::ContentClass::GameShop, nullptr);
        ScenesTest::TearDown();
    }
    Shop* shop() {
        Shop* s = fresh<Shop>();
        layer = velkor::createNode<RecordingShopLayer>();
        s->addChild(layer);
        // The frame's own requests are not the shop's.
        Session::getInstance()->snClear();
        return s;
    }
    RecordingShopLayer* layer = nullptr;
};

TEST_F(ShopTest, APurchaseGoesOutOnlyWhenThePlayerCanPay) {
    struct Case {
        const char* name;
        int index, count, gold, silver;
        int sentCount;  // 0: nothing sent
        std::vector<std::string> notices, dialogs;
    };
    // Index 0 is item 501 at 20 gold and index 1 is item 502 at 20 silver, so 10 of either cost
    // 200: 199 is one short and 200 is exactly enough. Short gold opens the gold dialog and short
    // silver shows the silver notice. Index 2 has currency kind 3, which no balance pays, and it
    // gets the silver notice.
    const Case cases[] = {
        {"10 x 20 with 199 gold", 0, 10, 199, 0, 0, {}, {"gold dialog"}},
        {"10 x 20 with 200 gold", 0, 10, 200, 0, 10, {}, {}},
        {"10 x 20 with 199 silver", 1, 10, 5000, 199, 0, {"银两不足  提示"}, {}},
        {"10 x 20 with 200 silver", 1, 10, 0, 200, 10, {}, {}},
        {"a third currency is never enough", 2, 1, INT_MAX, INT_MAX, 0, {"银两不足  提示"}, {}},
        // 30000 x 100000 passes the 32-bit range.
        {"a cost beyond 32 bits", 3, 30000, INT_MAX, 0, 0, {}, {"gold dialog"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Balances are set before the scene is made, and onBuyTool reads them.
        GameInfo::getInstance()->getPlayerInfo().gold = c.gold;
        GameInfo::getInstance()->getPlayerInfo().silver = c.silver;
        Shop* s = shop();
        s->onBuyTool(c.index, false, c.count);
        // Reads the request the session kept last; when nothing was sent, the command stays 0.
        SentRequest sent = SentRequest::last();
        if (c.sentCount) {
            ASSERT_EQ(sent.command, kCmdBuyProps);
            // The fields are the item id (501 plus the index) and then the count, each a 16-bit
            // value.
            EXPECT_EQ(sent.i16(), 501 + c.index);
            EXPECT_EQ(sent.i16(), c.sentCount);
            // The scene keeps the sent count for the reply.
            EXPECT_EQ(s->getBuyCount(), c.sentCount);
        } else {
            EXPECT_EQ(sent.command, 0);
        }
        EXPECT_EQ(layer->notices, c.notices);
        EXPECT_EQ(s->dialogs, c.dialogs);
    }
}

TEST_F(ShopTest, APurchaseReplyAddsTheUnitTimesTheCount) {
    struct Case {
        const char* name;
        int item, count;
        int owned, today, bought;  // after: owned count, first and second state values
    };
    // Before: 4 owned, today 1, bought 6.
    const Case cases[] = {
        {"a limited item counts the purchases today", 505, 2, 14, 3, 16},
        {"an unlimited item keeps today's count", 506, 2, 14, 1, 16},
        {"one of one", 507, 1, 5, 1, 7},
    };
    GameInfo* info = GameInfo::getInstance();
    info->getPlayerInfo().gold = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets the owned count, today's count and bought count back to 4, 1 and 6 before each
        // case.
        info->updateToolNum(c.item, 4, 1, 6);
        Shop* s = shop();
        // The purchase stores the count, which the reply below uses.
        s->onBuyTool(c.item - 501, false, c.count);
        // Clears the hall's records so only the reply's refresh is compared.
        FakeShop::last()->calls.clear();
        s->onBuyProps(static_cast<int16_t>(c.item));
        const ToolOnlineInfo& entry = info->getToolOnlineInfo(c.item);
        EXPECT_EQ(entry.count, c.owned);
        EXPECT_EQ(entry.state1, c.today);
        EXPECT_EQ(entry.state2, c.bought);
        // The reply shows one success notice and asks the hall to refresh once.
        EXPECT_EQ(layer->notices, std::vector<std::string>{"购买成功"});
        EXPECT_EQ(FakeShop::last()->calls, std::vector<std::string>{"refresh"});
    }
}

// Only the shop sends a chosen count; every other purchase is of one, and a
// reply on any other scene adds the unit amount once, whatever count the
// shop kept.
TEST_F(ShopTest, APurchaseReplyElsewhereAddsTheUnitAmountOnce) {
    GameInfo* info = GameInfo::getInstance();
    info->getPlayerInfo().gold = 1000;
    // The shop keeps a count of 2 for item 505 before the item's state is reset to 4, 1, 6.
    shop()->onBuyTool(505 - 501, false, 2);
    info->updateToolNum(505, 4, 1, 6);
    NoticeHost* host = nullptr;
    velkor::CMissionScene* elsewhere = hosted(new velkor::CMissionScene(), &host);
    // On the mission scene the reply adds the unit 5 once, not 5 times 2: owned 9, today's count
    // still 1 although the item is limited, bought 11.
    elsewhere->onBuyProps(505);
    const ToolOnlineInfo& entry = info->getToolOnlineInfo(505);
    EXPECT_EQ(entry.count, 9);
    EXPECT_EQ(entry.state1, 1);
    EXPECT_EQ(entry.state2, 11);
    // This scene's notice goes to the recording host added after its children.
    EXPECT_EQ(host->notices, std::vector<std::string>{"恭喜购买成功"});
}

TEST_F(ShopTest, AUseReplyIsToldThroughTheShopHall) {
    struct Case {
        const char* name;
        std::vector<velkor::BATTLE_LOST> goods;
        bool pending;
        std::vector<std::string> calls;
    };
    // With a pending use, each good is told as a tip with the flag set, using the item's use text
    // and naming cards as the script does, "G" plus the template id; a fragment names its owner
    // card. In the second case the report stops at the silver good, so the kind-8 good after it is
    // not told. Without a pending use, only the use text is shown, with the flag cleared.
    const Case cases[] = {
        {"a 3-star fragment of a general", {good(5, 0, 3, 1, 1003)}, true,
         {"tip! used507 获得3星G1003碎片。", "refresh"}},
        {"silver ends the report", {good(1, 1001, 2, 1), good(7, 0, 0, 300), good(8, 0, 0, 5)}, true,
         {"tip! used507 获得2星G1001。", "tip! 使用成功。 获得银两300。", "refresh"}},
        {"goods without a pending use: the use text", {good(8, 0, 0, 5)}, false, {"tip used507", "refresh"}},
    };
    GameInfo* info = GameInfo::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with 3 owned and today's count at 2.
        info->updateToolNum(507, 3, 2, 2);
        // Either a pending use of 507 with 3, or no pending use when both values are 0.
        info->setPendingUseTool(c.pending ? 507 : 0, c.pending ? 3 : 0);
        info->getGetGift().lost = c.goods;
        Shop* s = shop();
        FakeShop::last()->calls.clear();
        s->onUseProps(507);
        EXPECT_EQ(FakeShop::last()->calls, c.calls);
        // The reply takes one from the owned count and leaves today's count as it was.
        EXPECT_EQ(info->getToolOnlineInfo(507).count, 2);
        EXPECT_EQ(info->getToolOnlineInfo(507).state1, 2);
    }
}

TEST_F(ShopTest, WithTheBagOpenTheShopRelaysDoNothing) {
    // The bag covers the shop: its layer is no longer the first child.
    Shop* s = fresh<Shop>();
    // A plain layer added first covers the shop layer added behind it.
    s->addChild(cocos2d::CCLayer::create());
    s->addChild(velkor::CShangPuLayer::create());
    // The hall read here is the one this scene's shop layer made through the installed creator.
    FakeShop::last()->calls.clear();
    s->onToolShopReady(true);
    s->onVipRewardReady(true);
    GameInfo::getInstance()->updateToolNum(507, 3, 0, 0);
    // The use reply still takes one from the owned 3, even though nothing reaches the hall.
    s->onUseProps(507);
    EXPECT_TRUE(FakeShop::last()->calls.empty());
    EXPECT_EQ(GameInfo::getInstance()->getToolOnlineInfo(507).count, 2);
    // The locate relay looks for the shop layer among all children.
    s->onLocateProps(4);
    EXPECT_EQ(FakeShop::last()->calls, std::vector<std::string>{"row 4"});
}

TEST_F(ShopTest, AModeShortOfAnItemSendsTheShopToItsRow) {
    struct Case {
        const char* name;
        std::function<void()> ask;
        int robberyInfo;
        std::vector<std::string> calls;
        int robberyAfter;
    };
    // Each case makes a fresh scene, which is current until its relay switches to the shop.
    auto robbery = [] { return fresh<velkor::CRobberyScene>(); };
    // Plunder opens the item page at row 9 for info 1, the gift page at row 7 for info 2, and row
    // 0 once the info is spent, and it resets the info to 0 afterwards. The arena and the plunder
    // targets go to row 15 and leave the info at 1.
    const Case cases[] = {
        {"plunder, info 1", [&] { robbery()->onToolShopReady(true); }, 1, {"items", "row 9"}, 0},
        {"plunder, info 2, gift page", [&] { robbery()->onVipRewardReady(true); }, 2, {"gifts", "row 7"}, 0},
        {"plunder, info spent", [&] { robbery()->onToolShopReady(true); }, 0, {"items", "row 0"}, 0},
        {"arena", [] { fresh<velkor::CTongQueTaiScene>()->onToolShopReady(true); }, 1, {"items", "row 15"}, 1},
        {"plunder targets", [] { fresh<velkor::CRobberyMaterialScene>()->onToolShopReady(true); }, 1,
         {"items", "row 15"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameInfo::getInstance()->setRobberyInfo(c.robberyInfo);
        c.ask();
        // After the relay, the current scene must be the shop scene.
        gameScene* now = gameScene::getCurrentScene();
        ASSERT_NE(now, nullptr);
        EXPECT_EQ(now->getSceneId(), kSceneShangPu);
        EXPECT_EQ(FakeShop::last()->calls, c.calls);
        // getRonneryInfo reads the value that setRobberyInfo set.
        EXPECT_EQ(GameInfo::getInstance()->getRonneryInfo(), c.robberyAfter);
    }
}

}  // namespace
