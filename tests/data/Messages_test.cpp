/*
 * Tests the store's message list along with its friend, request and ranking lists, using the
 * shared fixture. Messages enter through addInformation or appendInformation, and
 * information_show_refresh picks a range of kinds into a shown page ordered newest first. Removal,
 * the counts and the values that are taken only once all work from these lists.
 */
#include "StoreFixture.h"

namespace {

using Messages = StoreTest;

// Builds a system message on the heap. Tests do not free one that is added as new, so the store
// holds it; a duplicate remains the caller's.
velkor::information* message(int id, int kind, int time, bool read = true) {
    auto* info = new velkor::information_system();
    info->mid = id;
    info->kind = kind;
    info->sendtime = time;
    info->isread = read;
    return info;
}

std::vector<int> shownTimes(GameInfo* store) {
    std::vector<int> times;
    for (unsigned i = 0; i < store->information_show_getInfo_size(); ++i)
        times.push_back(store->information_show_getInfo(i)->sendtime);
    return times;
}

TEST_F(Messages, TheSameMessageTwiceUpdatesTheKeptRecord) {
    // A new id returns false. Adding an id that is already kept returns true and copies the newer
    // flags onto the kept record instead of adding a second one, so the count stays 1.
    EXPECT_FALSE(store->addInformation(message(1, 18, 5, false)));
    velkor::information* again = message(1, 18, 5, true);
    EXPECT_TRUE(store->addInformation(again));
    delete again;  // still the caller's
    ASSERT_NE(store->findInformation(1), nullptr);
    EXPECT_TRUE(store->findInformation(1)->isread);
    EXPECT_EQ(store->information_count_in_kind(0, 20), 1);
}

TEST_F(Messages, ShownPageIsNewestFirstWithinTheKinds) {
    store->appendInformation(message(1, 1, 5));
    store->appendInformation(message(2, 2, 9));
    store->appendInformation(message(3, 1, 7));
    // Refreshing with kinds 1 to 1 leaves out message 2 (kind 2), and times 7 then 5 come out;
    // index 2 is past the page and gives null.
    store->information_show_refresh(1, 1);
    EXPECT_EQ(shownTimes(store), (std::vector<int>{7, 5}));
    EXPECT_EQ(store->information_show_getInfo(2), nullptr);
}

TEST_F(Messages, OnlyShownMessagesCanBeRemoved) {
    store->appendInformation(message(1, 1, 5));
    store->appendInformation(message(2, 2, 9));
    store->information_show_refresh(1, 1);
    // Message 2 is not on the kind-1 page, so removing it does nothing; removing 1 drops it from
    // both the store and the page.
    store->removeInformation(2);
    EXPECT_NE(store->findInformation(2), nullptr);
    store->removeInformation(1);
    EXPECT_EQ(store->findInformation(1), nullptr);
    EXPECT_EQ(store->information_show_getInfo_size(), 0u);
}

TEST_F(Messages, UnreadCountsByKindRange) {
    store->appendInformation(message(1, 2, 1, false));
    store->appendInformation(message(2, 3, 1, true));
    store->appendInformation(message(3, 16, 1, false));
    // count_by_kind counts only unread messages in the range, while count_in_kind counts all of
    // them: kinds 1 to 8 hold two messages with one unread, and kinds 0 to 20 hold two unread.
    EXPECT_EQ(store->information_count_by_kind(1, 8), 1);
    EXPECT_EQ(store->information_count_in_kind(1, 8), 2);
    EXPECT_EQ(store->information_count_by_kind(0, 20), 2);
}

TEST_F(Messages, LastHandledIndexIsTakenOnce) {
    EXPECT_EQ(store->information_take_last_handled_index(), 0);
    for (int id : {1, 2, 3}) store->appendInformation(message(id, 1, id));
    store->information_show_refresh(0, 20);
    store->information_set_last_handled_info_id(1);
    // With three messages shown newest first, message 1 is the oldest and sits at index 2; once
    // taken, the value reads 0.
    EXPECT_EQ(store->information_take_last_handled_index(), 2);  // oldest is last
    EXPECT_EQ(store->information_take_last_handled_index(), 0);
}

TEST_F(Messages, ShowKindIsTakenOnce) {
    store->information_set_show_kind(7);
    // A show kind of 7 comes back as 1 while 3 comes back as itself, and after one take the value
    // resets to 1.
    EXPECT_EQ(store->information_take_show_kind(), 1);
    store->information_set_show_kind(3);
    EXPECT_EQ(store->information_take_show_kind(), 3);
    EXPECT_EQ(store->information_take_show_kind(), 1);
}

TEST_F(Messages, ClearingForgetsEverything) {
    store->appendInformation(message(1, 1, 1));
    store->information_set_new_info(true);
    store->information_clear();
    EXPECT_EQ(store->findInformation(1), nullptr);
    EXPECT_FALSE(store->information_get_new_info());
}

TEST_F(Messages, SelectedUserIsMarkedAsFriendWhileListed) {
    velkor::_UserFriendInfo friendEntry;
    friendEntry.idx = 42;
    store->addFriendInfo(friendEntry);
    velkor::_UserInfo stranger;
    stranger.idx = 7;
    store->setSelectedFriend(stranger);
    // friendState is 3 when the selected user's idx is in the friend list and 1 otherwise; looking
    // up an unlisted gid gives a zeroed entry.
    EXPECT_EQ(store->getSelectedFriend().friendState, 1);
    EXPECT_EQ(store->getFriendInfoByGid(7).idx, 0);
    velkor::_UserInfo known;
    known.idx = 42;
    store->setSelectedFriend(known);
    EXPECT_EQ(store->getSelectedFriend().friendState, 3);
}

TEST_F(Messages, GiftFlagsByKind) {
    velkor::_UserFriendInfo entry;
    entry.idx = 5;
    store->addFriendInfo(entry);
    // After kinds 2 and 4 on friend 5 only gaveEnergy is set, and the call for unlisted idx 6
    // leaves friend 5 unchanged.
    store->setFriendGiftStateByIdx(5, 2);
    store->setFriendGiftStateByIdx(5, 4);
    store->setFriendGiftStateByIdx(6, 1);
    const auto& stored = store->getFriendInfoByGid(5);
    EXPECT_FALSE(stored.gaveStamina);
    EXPECT_TRUE(stored.gaveEnergy);
    EXPECT_FALSE(stored.gaveInspire);
}

TEST_F(Messages, RankingsPerKind) {
    EXPECT_EQ(store->getRankInfo(3).count, 0);
    velkor::_UserInfo user;
    user.idx = 9;
    user.combat = 100;
    // Rankings are kept per kind: an update finds user 9 only in kind 3, and in kind 4 the same
    // lookup answers a zeroed record.
    store->addRankInfo(1, user, 3);
    user.combat = 200;
    EXPECT_TRUE(store->updateRankInfoByGid(user, 3));
    EXPECT_EQ(store->getRankInfoByGid(9, 3).combat, 200);
    EXPECT_FALSE(store->updateRankInfoByGid(user, 4));
    EXPECT_EQ(store->getRankInfoByGid(9, 4).idx, 0);
}

TEST_F(Messages, FriendRequestsUpdateOrAppend) {
    velkor::_UserFriendInfo entry;
    entry.idx = 5;
    // With no entry for 5 yet, the call returns false and appends one; the second call finds it,
    // returns true and overwrites it, so one entry remains.
    EXPECT_FALSE(store->updateAddFriendInfoByGid(5, entry));
    entry.glevel = 20;
    EXPECT_TRUE(store->updateAddFriendInfoByGid(5, entry));
    EXPECT_EQ(store->getAddFriendInfo().list.size(), 1u);
    EXPECT_EQ(store->getAddFriendInfoByGid(5).glevel, 20);
}

}  // namespace
