/*
 * Exercises the per-feature state held by the store from StoreFixture: the non-zero values the
 * constructor sets, setters that ignore out-of-range indexes, and time fields worked out from the
 * current wall clock. It also covers list getters that return a default record for an index past
 * the list, without inserting an entry or reading out of bounds. The last two tests use the record
 * types directly, without the fixture.
 */
#include <ctime>

#include "StoreFixture.h"

namespace {

using FeatureStores = StoreTest;

// Builds a world boss entry that ends endsIn seconds from now, so a negative value gives a session
// that is already over; all other fields keep their defaults.
velkor::WORLD_BOSS_INFO session(int tid, int endsIn) {
    velkor::WORLD_BOSS_INFO s;
    s.tid = tid;
    s.endTime = static_cast<int32_t>(std::time(nullptr)) + endsIn;
    return s;
}

// Pins each non-zero starting value, so a change to any of them in the constructor fails here.
TEST_F(FeatureStores, ConstructorDefaults) {
    EXPECT_EQ(store->getBossHarmId(1), -1);
    EXPECT_FLOAT_EQ(store->getWorldBossHP(), 1.0f);
    EXPECT_EQ(store->getWorldBossTab(), 1);
    EXPECT_EQ(store->getMaterialType(), 7);
    EXPECT_EQ(store->getWantedIndex(), -1);
    EXPECT_EQ(store->getXuanShangType(), 2);
    EXPECT_TRUE(store->getGongHuiListFlag());
    EXPECT_EQ(store->getGongHuiListPage(), 0);
    EXPECT_EQ(store->getSmeltingBagFlag(), -2);
    EXPECT_EQ(store->getDegreeOfDifficulty(), 1);
    EXPECT_EQ(store->Battle_getCurrentChapterId(), 1);
    EXPECT_EQ(store->Battle_getCurrentBaoLiuChapterId(), -1);
    EXPECT_EQ(store->getHeroFuBenIndex(), -1);
    EXPECT_TRUE(store->getLastSecStar());
    EXPECT_EQ(store->getPreSceneID(), 100);
    EXPECT_EQ(store->getshowmoreflg(), 1);
}

TEST_F(FeatureStores, HarmIdsCountFromOneAndStayInside) {
    // Valid indexes run from 1 to 10, so 10 is the highest slot that stores a value; an index that
    // was never set reads as -1.
    store->setBossHarmId(10, 7);
    EXPECT_EQ(store->getBossHarmId(10), 7);
    store->setBossHarmId(11, 8);  // outside: ignored
    store->setBossHarmId(0, 8);
    EXPECT_EQ(store->getBossHarmId(11), -1);
    EXPECT_EQ(store->getBossHarmId(1), -1);
}

TEST_F(FeatureStores, NextWorldBossIsTheRunningOrNextThatEndsFirst) {
    velkor::WORLD_BOSS_INFO out;
    // Session 1 ended 10 seconds ago, so while it is the only entry there is no next boss.
    store->addWorldBossSchedule(session(1, -10));
    EXPECT_FALSE(store->getNextWorldBoss(out));
    store->addWorldBossSchedule(session(2, 60));
    // Sessions 3 and 4 both end in 30 seconds and 3 is returned, so on a tie the entry added first
    // wins; session 2 ends later and loses.
    store->addWorldBossSchedule(session(3, 30));
    store->addWorldBossSchedule(session(4, 30));
    ASSERT_TRUE(store->getNextWorldBoss(out));
    EXPECT_EQ(out.tid, 3);
}

TEST_F(FeatureStores, WorldBossTimesAreSetFromNow) {
    store->addWorldBossSchedule(session(5, 0));
    store->addWorldBossSchedule(session(6, 0));
    const int32_t before = static_cast<int32_t>(std::time(nullptr));
    // For boss 5 the start lands 11 seconds after the clock reading and the end at least 100
    // seconds after it; the window between before and after allows for the clock ticking during
    // the call.
    store->setWorldBossTime(10, 100, 5, 0);
    const int32_t after = static_cast<int32_t>(std::time(nullptr));
    const auto& s = store->getWorldBossScheduleVec();
    EXPECT_GE(s[0].startTime, before + 11);
    EXPECT_LE(s[0].startTime, after + 11);
    EXPECT_GE(s[0].endTime, before + 100);
    EXPECT_EQ(s[1].startTime, 0);  // another boss

    // With a first argument of 0 the start is no later than the current time.
    store->setWorldBossScheduleTime(0, 100, 5, 0);
    EXPECT_LE(s[0].startTime, static_cast<int32_t>(std::time(nullptr)));

    velkor::WORLD_BOSS_INFO tag;
    tag.tid = 6;
    // Tagging boss 6 makes it the entry that updateWorldBossTag changes; a last argument of 0 sets
    // its start and end to the same moment.
    store->setWorldBossTag(tag);
    store->updateWorldBossTag(10, 100, 0);  // not running: start and end now
    EXPECT_EQ(s[1].startTime, s[1].endTime);
}

// An unknown id answers a record with total 0. Because ids 6 and 7 return the same object, the
// lookup does not add an entry for each id it is asked about.
TEST_F(FeatureStores, ExchangeCountsAnswerADefaultWithoutInserting) {
    EXPECT_EQ(store->gettoolnumInfo(5).total, 0);
    store->settoolnumInfo(5, DuiHuanOnlineInfo{3, 1});
    EXPECT_EQ(store->gettoolnumInfo(5).total, 3);
    EXPECT_EQ(&store->gettoolnumInfo(6), &store->gettoolnumInfo(7));
}

// Index 1 is past the single stored rival, so out is overwritten with a default rival (idx 0)
// instead of keeping 5.
TEST_F(FeatureStores, ChallengeRivalBeyondTheListIsADefaultRival) {
    CHALLENGE_RIVAL_INFO rival;
    rival.idx = 9;
    store->addChallengeRivalInfo(rival);
    CHALLENGE_RIVAL_INFO out;
    out.idx = 5;
    store->getChallengeRivalInfo(1, out);
    EXPECT_EQ(out.idx, 0);
    store->getChallengeRivalInfo(0, out);
    EXPECT_EQ(out.idx, 9);
}

TEST_F(FeatureStores, ShopRefreshIsRelativeToNow) {
    const int32_t before = static_cast<int32_t>(std::time(nullptr));
    // The refresh time is now plus 3600 seconds; the one-second margin covers a clock tick between
    // reading before and the call.
    store->setCovertStoreRefreshTime(3600, 20);
    const auto shop = store->getCovertStoreAllInfo();
    EXPECT_GE(shop.refreshTime, before + 3600);
    EXPECT_LE(shop.refreshTime, before + 3601);
    EXPECT_EQ(shop.nextgold, 20);
    int values[16];
    for (int i = 0; i < 16; ++i) values[i] = i + 1;
    // The 16 ints are read in order: the first becomes pos and the last becomes extra.
    store->addCovertStoreInfo(values);
    EXPECT_EQ(store->getCovertStoreInfoByIndex(0).pos, 1);
    EXPECT_EQ(store->getCovertStoreInfoByIndex(0).extra, 16);
}

// Cards sort by values[6] largest first, then by values[3] largest first: (2,0) comes first, then
// (1,9), then (1,5). Index 3 is past the three cards and yields null.
TEST_F(FeatureStores, MaterialCardsSortLargestFirst) {
    auto card = [](int v6, int v3) {
        MaterialCard c;
        c.values[6] = static_cast<int16_t>(v6);
        c.values[3] = static_cast<int16_t>(v3);
        return c;
    };
    store->addMaterialCard(card(1, 5));
    store->addMaterialCard(card(2, 0));
    store->addMaterialCard(card(1, 9));
    store->sortMaterialCard();
    EXPECT_EQ(store->getMaterialCardByIndex(0)->values[6], 2);
    EXPECT_EQ(store->getMaterialCardByIndex(1)->values[3], 9);
    EXPECT_EQ(store->getMaterialCardByIndex(3), nullptr);
}

// A negative free war time is stored as 0, while the other fields are stored exactly as given.
TEST_F(FeatureStores, NegativeFreeWarTimeIsStoredAsZero) {
    GameInfo::MATERIAL_SHOWINFO info;
    info.freeWarTime = -5;
    info.lootedTimesToday = 2;
    store->setMaterialShowInfo(info);
    EXPECT_EQ(store->getMaterialShowInfo().freeWarTime, 0);
    EXPECT_EQ(store->getMaterialShowInfo().lootedTimesToday, 2);
}

TEST_F(FeatureStores, GuildListsCopyOutAndClear) {
    store->GongHuiRanksInfoClear();
    for (int i = 1; i <= 3; ++i) {
        GongHuiRankInfo rank;
        rank.rank = i;
        store->addGongHuiRankInfo(rank);
    }
    // getGongHuiRanksInfo hands back a copy, so changing copy[0] leaves the stored rank at 1.
    auto copy = store->getGongHuiRanksInfo();
    ASSERT_EQ(copy.size(), 3u);
    EXPECT_EQ(copy[2].rank, 3);
    copy[0].rank = 99;
    EXPECT_EQ(store->getGongHuiRanksInfoByIndex(0).rank, 1);

    GameInfo::BATTLE_SOCIETY_STATUS status;
    status.InfoNum = 2;
    status.enoughForWar = 1;
    status.details.resize(2);
    // The status is filled in before the clear so the test can see the clear reset the count and
    // empty the details.
    store->vecGongHuiFightStatusInfo(&status);
    store->clearGongHuiFightStatusInfo();
    EXPECT_EQ(store->getGongHuiFightStatusInfo().InfoNum, 0);
    EXPECT_TRUE(store->getGongHuiFightStatusInfo().details.empty());
}

// Screens page by the counts the server sent; an index past what arrived
// answers one shared empty record instead of reading past the list.
TEST_F(FeatureStores, PagingPastAListAnswersAnEmptyRecord) {
    GongHuiMemberInfo member;
    member.idx = 7;
    store->addGongHuiMemebersInfo(member);
    EXPECT_EQ(store->getGongHuiMemebersInfoByIndex(0).idx, 7);
    EXPECT_EQ(store->getGongHuiMemebersInfoByIndex(1).idx, 0);

    velkor::XUANSHANG_INFO wanted;
    wanted.theidx = 5;
    store->addXuanShangRankInfo(wanted);
    EXPECT_EQ(store->getXuanShangInfoByIndex(0).theidx, 5);
    EXPECT_EQ(store->getXuanShangInfoByIndex(3).theidx, 0);

    EXPECT_EQ(store->getGemInfoByIndex(0).tid, 0);
    // Both indexes return the address of one shared default record.
    EXPECT_EQ(&store->getGemInfoByIndex(0), &store->getGemInfoByIndex(9));
    EXPECT_EQ(store->getTQTPlayerInfoVec(2).generalTid, 0);
    EXPECT_EQ(store->getCovertStoreInfoByIndex(0).tid, 0);
    EXPECT_EQ(store->getActiveFubenInfoByIndex(0).tid, 0);
    EXPECT_EQ(store->getHeroFubenInfoByIndex(0).fubenGId, 0);
    EXPECT_TRUE(store->getBattlePlay().rounds.empty());
    // Index 0 and index 4 each answer a zeroed record from every one of these lists.
    for (unsigned i : {0u, 4u}) {
        EXPECT_EQ(store->getGongHuiRanksInfoByIndex(i).rank, 0);
        EXPECT_EQ(store->getGongHuiApplicationInfoByIndex(i).idx, 0);
        EXPECT_EQ(store->getGongHuiLieBiaoInfoByIndex(i).id, 0);
        EXPECT_EQ(store->getGongHuiWuZiInfoByIndex(i).supplies, 0);
    }
}

// Each clear resets its record: the prestige entries go to 0, the rank list's count and list are
// emptied, and the rank-one nick goes from its starting value to empty. The wanted man's idx and
// friendState also return to 0.
TEST_F(FeatureStores, BountyPrestigeAndRankings) {
    const int prestige[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    store->setWantedPrestige(prestige);
    EXPECT_EQ(store->getWantedPrestige()[9], 10);
    store->clearWantedPrestige();
    EXPECT_EQ(store->getWantedPrestige()[0], 0);
    store->addXuanShangRankInfo(velkor::XUANSHANG_INFO{});
    store->setXuanShangRankInfoCount(1);
    store->clearXuanShangRankInfo();
    EXPECT_EQ(store->getXuanShangRankInfo().count, 0);
    EXPECT_TRUE(store->getXuanShangRankInfo().list.empty());
    EXPECT_STREQ(store->getWantedRankOne().nick, "default");
    store->clearWantedRankOne();
    EXPECT_STREQ(store->getWantedRankOne().nick, "");
    velkor::_UserInfo wanted;
    wanted.idx = 3;
    store->setWantedManInfo(wanted);
    store->clearWantedManInfo();
    EXPECT_EQ(store->getWantedManInfo().idx, 0);
    EXPECT_EQ(store->getWantedManInfo().friendState, 0);
}

TEST_F(FeatureStores, ActivityAndRewardStates) {
    // The map is edited through the returned reference. A state of 0 under id 1 alone counts as no
    // open activity, but the same state under id 5 counts as one. Finishing 5 makes its check
    // false, and marking 6 done adds no entry for 6.
    auto& states = store->activity_getAllActivityState();
    states[1] = 0;
    EXPECT_FALSE(store->hasOpenActivity());
    states[5] = 0;
    EXPECT_TRUE(store->hasOpenActivity());
    store->activity_finishActivity(5);
    store->activity_setActivityDone(6);
    EXPECT_FALSE(store->activity_checkActivityState(5));
    EXPECT_EQ(states.count(6), 0u);

    // Three entries go in, two of them with id 1. Removing id 1 takes out one of them and the
    // unknown id 9 changes nothing, which leaves 2; id 0 then empties the list.
    for (int id : {1, 2, 1}) {
        GameInfo::REWARD_CENTER_STATUS_INFO r;
        r.id = id;
        store->addRewardCenterStatus(r);
    }
    store->removeRewardCenterStatus(1);
    store->removeRewardCenterStatus(9);
    EXPECT_EQ(store->getRewardCenterStausVecSize(), 2u);
    store->removeRewardCenterStatus(0);
    EXPECT_EQ(store->getRewardCenterStausVecSize(), 0u);

    // With every day true no 30-day login is left; adding a false day makes hasLoginGiftLeft
    // report a gift left.
    store->get30dayLoginState() = {true, true};
    EXPECT_FALSE(store->has30dayLoginLeft());
    store->get30dayLoginState().push_back(false);
    EXPECT_TRUE(store->hasLoginGiftLeft());
}

// Adding the same pair twice counts once, and addIllustratedCard adds to the same set, so the
// count is 2.
TEST_F(FeatureStores, Handbook) {
    EXPECT_FALSE(store->isIllustrated(4, 1));
    store->addIllustrated(1, 10);
    store->addIllustrated(1, 10);
    store->addIllustratedCard(2, 10);
    EXPECT_EQ(store->getIllustratedCount(), 2);
    EXPECT_TRUE(store->isIllustrated(2, 10));
}

TEST_F(FeatureStores, DrawTimesAndActivityTimesStayInTheirArrays) {
    // Only slot 2 takes the value 3; slot 3 stays 0.
    store->setDrawCardTime(1, 2, 3);
    EXPECT_EQ(store->getDrawCardTime(2), 3);
    EXPECT_EQ(store->getDrawCardTime(3), 0);
    // The second argument is the index: 2 is out of range and ignored, 1 is stored.
    store->setActiveTime(50, 2);  // outside: ignored
    store->setActiveTime(40, 1);
    EXPECT_EQ(store->getActiveTime(1), 40);
    EXPECT_EQ(store->getActiveTime(2), 0);
    store->setHeroFuBenEnemyPower(9, 9);  // outside 0-8: ignored
    store->setHeroFuBenEnemyPower(9, 8);
    EXPECT_EQ(store->getHeroFuBenEnemyPower(8), 9);
}

// Only kinds 7 through 11 have a fixed name; 0 and 12 return null.
TEST_F(FeatureStores, FixedGoodsNames) {
    struct Case { int kind; const char* name; };
    const Case cases[] = {{7, "银两"}, {8, "元宝"}, {9, "战魂"}, {10, "声望"}, {11, "器魂"}, {0, nullptr}, {12, nullptr}};
    for (const auto& c : cases) {
        if (c.name)
            EXPECT_STREQ(GameInfo::fixedGoodsName(c.kind), c.name);
        else
            EXPECT_EQ(GameInfo::fixedGoodsName(c.kind), nullptr);
    }
}

TEST(FeatureRecords, GiftItemCounts) {
    velkor::RechargeConsumeGiftInfo gift;
    gift.items.resize(2);
    gift.items[0].id = 1;
    gift.items[1].id = 2;
    gift.items[1].count = 3;
    // A count of -1 adds one to the item with that id, so 3 becomes 5 after two calls. Any other
    // count is stored as given, and an id that is not in the list returns false.
    EXPECT_TRUE(gift.setItemCount(2, -1));
    EXPECT_TRUE(gift.setItemCount(2, -1));
    EXPECT_EQ(gift.items[1].count, 5);
    EXPECT_TRUE(gift.setItemCount(1, 4));
    EXPECT_FALSE(gift.setItemCount(9, 4));
    EXPECT_EQ(gift.items[0].count, 4);
}

// Copying the record also copies its pairs, so changing the copy leaves the original's winner at
// 0. A new pair starts with its left side at 1 and its right side at 2.
TEST(FeatureRecords, CopiesOwnTheirLists) {
    GameInfo::BATTLE_GONGHIU_MEMBER_FIGHTING_ALLINFO all;
    all.pairs.resize(1);
    auto copy = all;
    copy.pairs[0].MemberWiner = 4;
    EXPECT_EQ(all.pairs[0].MemberWiner, 0);
    EXPECT_EQ(all.pairs[0].left.side, 1);
    EXPECT_EQ(all.pairs[0].right.side, 2);
    EXPECT_EQ(GameInfo::TOWER_BASE_INFO{}.unused, 0);
}

}  // namespace
