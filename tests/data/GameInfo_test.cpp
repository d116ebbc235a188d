/*
 * Tests the GameInfo singleton's lifecycle: one instance until destroyInstance, and state per area
 * type that is built on first use and dropped with the store. They also check that resolver
 * results written during sign-out survive it, and what init and clearSceneID reset. The remaining
 * tests cover the client error texts and the battle speed cycle, whose unlock hints reach the
 * running scene's message layer. They also cover the recovery arithmetic, the server time flag,
 * field aliases on the player record, and the screen offsets taken from CGameAdapt.
 */
#include "data/GameInfo.h"
#include "framework/ShowMessage.h"
#include "gamescene.h"
#include "framework/GameAdapt.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

// Destroying before getInstance gives each test a fresh store, and TearDown destroys it again so
// no state reaches the next test.
class GameInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameInfo::destroyInstance();
        store = GameInfo::getInstance();
    }
    void TearDown() override { GameInfo::destroyInstance(); }

    GameInfo* store = nullptr;
};

// Two screen areas' own state, as data/areas/ headers would declare it.
struct GuildArea {
    int page = 0;
    std::vector<int> members;
};
struct TowerArea {
    int floor = 1;
};

// area<T>() keeps one object per type: asking again for the same type returns the same object with
// its edits, another type has its own object, and after destroyInstance each is built again with
// its member defaults.
TEST(GameInfoLife, AreaStateIsMadeOnFirstUseKeptAndGoneAtSignOut) {
    GameInfo::destroyInstance();
    GuildArea& guild = GameInfo::getInstance()->area<GuildArea>();
    EXPECT_EQ(guild.page, 0) << "made with its defaults";
    guild.page = 3;
    guild.members = {7, 8};
    GameInfo::getInstance()->area<TowerArea>().floor = 12;

    EXPECT_EQ(&GameInfo::getInstance()->area<GuildArea>(), &guild) << "one instance per area";
    EXPECT_EQ(GameInfo::getInstance()->area<GuildArea>().members, (std::vector<int>{7, 8}));
    EXPECT_EQ(GameInfo::getInstance()->area<TowerArea>().floor, 12) << "areas do not share state";

    GameInfo::destroyInstance();
    EXPECT_EQ(GameInfo::getInstance()->area<GuildArea>().page, 0) << "a new store starts every area anew";
    EXPECT_EQ(GameInfo::getInstance()->area<TowerArea>().floor, 1);
    GameInfo::destroyInstance();
}

TEST(GameInfoLife, OneStoreUntilSignOutThenAFreshOne) {
    GameInfo::destroyInstance();
    GameInfo::destroyInstance();  // no store: nothing happens
    // CLocalInfo's instance follows GameInfo's: null when there is no store, the same object once
    // one is made, and null again after destroy.
    EXPECT_EQ(velkor::CLocalInfo::getInstance(), nullptr);

    GameInfo* first = GameInfo::getInstance();
    EXPECT_EQ(GameInfo::getInstance(), first);
    EXPECT_EQ(velkor::CLocalInfo::getInstance(), static_cast<velkor::CLocalInfo*>(first));
    first->setShengJieNum(9);
    first->setReInConnectFlag(false);
    first->pushSceneID(400);
    first->getPlayerInfo().gold = 77;

    GameInfo::destroyInstance();
    EXPECT_EQ(velkor::CLocalInfo::getInstance(), nullptr);
    GameInfo* second = GameInfo::getInstance();
    // The second store shows constructor defaults again; none of the edits made on the first one
    // remain.
    EXPECT_EQ(second->getShengJieNum(), -1);
    EXPECT_TRUE(second->getReInConnectFlag());
    EXPECT_TRUE(second->getHongDianView());
    EXPECT_EQ(second->getLastSceneID(), 100);
    EXPECT_EQ(second->getPlayerInfo()->gold, 0);
    EXPECT_EQ(second->getPlayerInfo().firstgeneraltid, 312);
    GameInfo::destroyInstance();
}

// The resolver thread may finish while sign-out destroys the store: what it
// writes lives outside the store, so no write lands in freed memory and the
// sign-in that follows reads the outcome.
TEST(GameInfoLife, ResolverOutcomeWrittenDuringSignOutSurvivesIt) {
    // The flag is set false first, so a true read later can only come from the thread.
    GameInfo::getInstance()->setThreadFinish(false);
    std::thread resolver([] {
        GameInfo::setIpAddress("10.0.0.2");
        GameInfo::setPort(8001);
        GameInfo::setAnalyzeIpSuccess(0);
        GameInfo::setThreadFinish(true);
        GameInfo::biandenglucishi();
    });
    // destroyInstance may run while the thread is still writing; join comes before the checks so
    // every write has landed.
    GameInfo::destroyInstance();
    resolver.join();
    GameInfo* fresh = GameInfo::getInstance();
    EXPECT_TRUE(fresh->getThreadFinish());
    EXPECT_EQ(fresh->getIpAddress(), "10.0.0.2");
    EXPECT_EQ(fresh->getPort(), 8001);
    // The flag outlives destroyInstance, so it is reset here to keep it out of other tests.
    GameInfo::setThreadFinish(false);
    GameInfo::destroyInstance();
}

TEST_F(GameInfoTest, InitSetsSpeedsFiltersContentAndDrawTimes) {
    // Draw times are set before init so the test can see init zero all four of them.
    store->setDrawCardTime(5, 6, 7);
    store->init();
    EXPECT_TRUE(store->getBattleCardInfo().isStateTeam());
    EXPECT_EQ(store->getBattleSpeed().speed, 1);
    EXPECT_FLOAT_EQ(store->getBattleSpeed().factor, 1.5f);
    const int filters[9] = {1, 2, 3, 4, 5, 6, 7, 1, 1};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(store->getBagFilter(i), filters[i]) << i;
    EXPECT_EQ(store->getBagContent(), 7u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(store->getDrawCardTime(i), 0) << i;
}

TEST_F(GameInfoTest, InitZeroesTheOncePerSessionFlags) {
    // The globals are set to non-zero values first, so the checks show that init zeroes them and
    // that clearSceneID later zeroes the second group.
    g_activeResultReplies = 1;
    g_coinTreeReplies = 2;
    store->init();
    EXPECT_EQ(g_oncePerSessionFlags[2], 0);
    EXPECT_EQ(g_coinTreeReplies, 0);
    g_shouYeEntryState = 1;
    g_worldBossListLoaded = 1;
    store->clearSceneID();
    EXPECT_EQ(g_oncePerSessionFlags[4], 0);
    EXPECT_EQ(g_worldBossListLoaded, 0);
}

TEST_F(GameInfoTest, ClientErrorTextsByteForByte) {
    static const char* const kExpected[kClientErrorTextCount] = {
        "本地网络出问题", "客户端数据异常", "数据库出问题", "相同idx的用户已经登录", "相同昵称已经有了",
        "内存池满了，服务器内存用完了", "数据库里面数据没有查找", "用户没有足够的金钱", "用户的经验已经满了",
        "用户的武将背包已经满了", "升级的武将不存在", "被吃的武将卡牌不存在", "玩家不存在", "系统有问题",
        "阵型pos有问题,不能站人", "该装备已经被装备了", "客户端传上来的参数有问题", "卡牌的经验等级还没有满",
        "技能没有在背包中", "技能已经被装备了", "上阵武将已经达到最大上阵人数", "上阵武将只剩下一个了，不能卸下",
        "玩家玩这个关卡的等级不够", "玩家玩这个关卡的体力不够", "玩家玩这个关卡的背包不够",
        "玩家玩这个关卡的次数不够", "玩家的最大关卡数量不对", "卡牌没有在背包中", "被进化武将卡牌不存在",
        "被进化武将等级或者经验不够", "材料不足，无法进阶", "被进化装备卡牌不存在", "被进化武将等级或者经验不够",
        "武将卡牌没有在背包", "装备卡牌没有在背包", "老的装备卡牌没有被武将装备", "老的技能卡牌没有被武将装备",
        "老的阵型卡牌玩家没有使用", "卡牌已经满经验满等级", "道具数量不够", "成就还未完成", "卡牌碎片不够",
        "掠夺碎片的玩家在免战时间内", "掠夺碎片的玩家精力值不够", "掠夺方等级不够", "被掠夺方在免战期间",
        "这位玩家已经被掠夺的够多了，请您放过他吧。", "主公，已经达到每日上限次数，请明日再来。",
        "客户端版本过低。", "目前暂未开通此功能", "银两不够了", "当前没有卡片可用", "提示", "星级比最大星级大",
        "不可卸下 阵型中至少有一个上阵武将", "超出当前允许最大上阵人数", "星级有问题", "BUG",
        "满级满经验不可进化", "请选择材料卡", "有负值", "本地error", "不能卸下", "体力值不足",
        "最大只能操作90张卡牌", "当前没有选择卡片", "不可卸下  提示", "请选择材料 提示", "没有可进化的装备卡片",
        "没有可进化的武将卡片", "昵称不能为空", "昵称不能含有空格", "输入的昵称过长", "昵称不合法", "等级不够 ",
        "钱不够 提示", "请选择材料卡牌", "请选择目标卡牌", "满级满经验 提示", "请选择进化卡牌 提示",
        "请先选择要升级的类型", "材料卡不足 提示", "银两不足  提示", "登陆成功 ", "登录失败", "等级不够无法解锁",
        "这个位置不可站人", "超出当前允许最大上阵人数", "暂未开放，敬请期待", "5级开放掠夺", "10级开放铜雀台",
        "玩家的精力值不够",
    };
    // init fills g_clientErrorText; every entry must be non-null and must match exactly, including
    // trailing and doubled spaces.
    store->init();
    for (int i = 0; i < kClientErrorTextCount; ++i) {
        ASSERT_NE(g_clientErrorText[i], nullptr) << i;
        EXPECT_EQ(std::string(g_clientErrorText[i]), kExpected[i]) << "index " << i;
    }
    // Spot checks on the blanks that are easy to lose.
    EXPECT_EQ(std::string(g_clientErrorText[74]), "\xE7\xAD\x89\xE7\xBA\xA7\xE4\xB8\x8D\xE5\xA4\x9F ");
    EXPECT_NE(std::string(g_clientErrorText[66]).find("  "), std::string::npos);
}

// Each changeBattleSpeed call moves to the next speed that the level and VIP allow and wraps to 1
// past the highest, and the factor is always 1 + 0.5 × speed, so speed 3 gives 2.5. A hint reaches
// the message layer when a step lands on 1 while a higher speed is still locked, and level 30 with
// VIP shows no hint at all.
TEST_F(GameInfoTest, BattleSpeedFollowsLevelAndVip) {
    struct Case {
        const char* name;
        int level, vip;
        std::vector<int> speeds;  // after each change
        std::vector<bool> hinted;
        const char* hint;
    };
    const Case cases[] = {
        {"level 4 no vip", 4, 0, {1, 1}, {true, true}, "升到5级或VIP 1级可解锁X2速度！"},
        {"level 4 vip", 4, 1, {2, 1}, {false, true}, "升到5级可解锁X3速度！"},
        {"level 10 no vip", 10, 0, {2, 1}, {false, true}, "升到30级或VIP 1级可解锁X3速度！"},
        {"level 10 vip", 10, 1, {2, 3, 1}, {false, false, true}, "升到30级可解锁X4速度！"},
        {"level 30 no vip", 30, 0, {2, 3, 1}, {false, false, true}, "升到VIP 1级可解锁X4速度！"},
        {"level 30 vip", 30, 1, {2, 3, 4, 1, 2}, {false, false, false, false, false}, nullptr},
    };
    // The running scene's message layer, as the hint reaches it.
    struct MessageLayer : velkor::CShowMessage {
        std::vector<std::string> shown;
        void showMessageBox(const char* text, bool) override { shown.emplace_back(text); }
    };
    struct Scene : gameScene {
        Scene() : gameScene(1000) {}
        void onConnected() override {}
        void onDisconnected() override {}
    } scene;
    // With cocos2d reference counting, new gives one reference, addChild adds another and release
    // drops the first, so the scene keeps the layer alive for the whole loop.
    auto* layerNode = new MessageLayer;
    scene.addChild(layerNode);
    layerNode->release();
    MessageLayer& layer = *layerNode;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh store and init, so the first step always begins from speed
        // 1.
        GameInfo::destroyInstance();
        GameInfo* g = GameInfo::getInstance();
        g->init();
        g->getPlayerInfo().level = static_cast<int16_t>(c.level);
        g->getPlayerInfo().vip = static_cast<int16_t>(c.vip);
        for (std::size_t i = 0; i < c.speeds.size(); ++i) {
            layer.shown.clear();
            g->changeBattleSpeed();
            EXPECT_EQ(g->getBattleSpeed().speed, c.speeds[i]) << "step " << i;
            EXPECT_FLOAT_EQ(g->getBattleSpeed().factor, 1.0f + 0.5f * c.speeds[i]);
            if (c.hinted[i])
                EXPECT_EQ(layer.shown, std::vector<std::string>{c.hint}) << "step " << i;
            else
                EXPECT_TRUE(layer.shown.empty()) << "step " << i;
        }
    }
}

// One point is added for each full perPoint seconds, up to the cap: 650 s at 300 s a point adds 2
// (95 to 97), and 299 s adds nothing. The cap only limits growth, so 120 stays 120, and a perPoint
// of 0 returns current unchanged.
TEST(GameInfoRecover, RecoveredValue) {
    struct Case { int elapsed, perPoint, cap, current, expect; };
    const Case cases[] = {
        {650, 300, 100, 95, 97},
        {3000, 300, 100, 95, 100},
        {0, 300, 100, 120, 120},
        {299, 300, 100, 10, 10},
        {1500, 300, 100, 95, 100},  // exactly reaching the cap
        {10, 0, 100, 5, 5},         // no recovery period: nothing recovers, no division by zero
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameInfo::calcRecoverValue(c.elapsed, c.perPoint, c.cap, c.current), c.expect)
            << c.elapsed << "/" << c.perPoint;
}

TEST_F(GameInfoTest, ServerTimeIsKnownOnceAYearArrives) {
    std::tm out{};
    // Before any time has been set the getter returns false; after the set it returns true and
    // copies the stored fields out.
    EXPECT_FALSE(store->getGameServerTime(out));
    std::tm time{};
    time.tm_year = 2026;
    time.tm_mon = 12;
    store->setGameServerTime(time);
    EXPECT_TRUE(store->getGameServerTime(out));
    EXPECT_EQ(out.tm_mon, 12);
}

// Each alias reads the same storage as the field that was written, so warriors shows through
// warrios. Init zeroes these fields and sets firstgeneraltid back to 312.
TEST_F(GameInfoTest, PlayerRecordAliasesNameOneField) {
    playerBaseInfo& player = store->getPlayerInfo();
    player.warriors = 5;
    player.exploit = 40;
    player.gongHuiId = 8;
    player.gongHuiPositionID = 2;
    EXPECT_EQ(store->getPlayerInfo()->warrios, 5);
    EXPECT_EQ(player.gongxun, 40);
    EXPECT_EQ(player.gongHuiID, 8);
    EXPECT_EQ(player.positionID, 2);
    player.Init();
    EXPECT_EQ(player.warrios, 0);
    EXPECT_EQ(player.firstgeneraltid, 312);
}

}  // namespace

namespace {

TEST(GameInfoAdapt, OffsetsFollowTheScreenShape) {
    velkor::CGameAdapt* adapt = velkor::CGameAdapt::getInstance();
    adapt->init(cocos2d::CCSize(640, 1136));  // tall: 176 design points above 960
    // getAdaptOffsetX scales the extra height by its argument, so 0.5 gives 88, and a tall screen
    // has no side margin.
    EXPECT_FLOAT_EQ(GameInfo::getAdaptOffsetX(1.0f), 176.0f);
    EXPECT_FLOAT_EQ(GameInfo::getAdaptOffsetX(0.5f), 88.0f);
    EXPECT_EQ(GameInfo::getAdaptMarginX(), 0);
    // A wide screen has no vertical offset; setAdaptType returns 4 and also stores it in
    // adaptType.
    adapt->init(cocos2d::CCSize(768, 960));  // wide: 64 points left over at each side
    EXPECT_FLOAT_EQ(GameInfo::getAdaptOffsetX(1.0f), 0.0f);
    EXPECT_EQ(GameInfo::getAdaptMarginX(), 64);
    EXPECT_EQ(GameInfo::setAdaptType(), 4);
    EXPECT_EQ(adapt->adaptType, 4);
    // Restores the size and type so the adapt singleton's state does not carry into later tests.
    adapt->init(cocos2d::CCSize(640, 960));
    adapt->adaptType = 0;
}

}  // namespace
