/*
 * Tests VectorMap, which pairs a key lookup with a list in insertion order: getByIndex follows the
 * list and getByKey the key. Adding, front insertion, removal and sorting keep the two in step,
 * and copies own their records.
 */
#include "data/VectorMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// mapOf stores each key as its own value, so listOrder shows which key sits where.
struct Rec {
    int value = 0;
};

using Map = VectorMap<int, Rec>;

std::vector<int> listOrder(Map& map) {
    std::vector<int> values;
    for (unsigned i = 0; i < map.size(); ++i) values.push_back(map.getByIndex(i)->value);
    return values;
}

Map mapOf(std::initializer_list<int> keys) {
    Map map;
    for (int k : keys) map.addValue(k, Rec{k});
    return map;
}

TEST(VectorMap, ListOrderIsInsertionOrderNotKeyOrder) {
    Map map = mapOf({5, 3, 9});
    EXPECT_EQ(listOrder(map), (std::vector<int>{5, 3, 9}));
}

// A known key is refused and the stored record stays unchanged.
TEST(VectorMap, AddingAKnownKeyKeepsStoredRecordAndOrder) {
    Map map = mapOf({5, 3});
    EXPECT_FALSE(map.addValue(5, Rec{99}));
    EXPECT_EQ(listOrder(map), (std::vector<int>{5, 3}));
}

TEST(VectorMap, FrontInsertOfNewKeyShiftsOthers) {
    Map map = mapOf({5, 3});
    Rec fresh{7};
    EXPECT_TRUE(map.addValueToFront(7, fresh));
    EXPECT_EQ(listOrder(map), (std::vector<int>{7, 5, 3}));
}

// The known key moves to the front, and the stored record (value 9) is copied back into the
// argument instead of 42.
TEST(VectorMap, FrontInsertOfKnownKeyMovesItAndHandsBackTheStoredRecord) {
    Map map = mapOf({5, 3, 9});
    Rec offered{42};
    EXPECT_TRUE(map.addValueToFront(9, offered));
    EXPECT_EQ(offered.value, 9);
    EXPECT_EQ(listOrder(map), (std::vector<int>{9, 5, 3}));
}

// Deleting from the middle shifts the later entries up, and the key is no longer found.
TEST(VectorMap, RemovalClosesTheGap) {
    Map map = mapOf({5, 3, 9});
    EXPECT_FALSE(map.delByKey(4));
    EXPECT_TRUE(map.delByKey(5));
    EXPECT_EQ(listOrder(map), (std::vector<int>{3, 9}));
    Rec* missing = nullptr;
    EXPECT_FALSE(map.getByKey(&missing, 5));
}

// The pointer form gives access in place and the copy form copies. On a miss, the copy form leaves
// its argument untouched while the pointer form sets it to null.
TEST(VectorMap, KeyLookupForms) {
    Map map = mapOf({5});
    Rec* stored = nullptr;
    ASSERT_TRUE(map.getByKey(&stored, 5));
    stored->value = 50;  // changes in place
    Rec copy{-1};
    EXPECT_TRUE(map.getByKey(copy, 5));
    EXPECT_EQ(copy.value, 50);

    Rec untouched{-1};
    EXPECT_FALSE(map.getByKey(untouched, 6));
    EXPECT_EQ(untouched.value, -1);
    Rec* none = stored;
    EXPECT_FALSE(map.getByKey(&none, 6));
    EXPECT_EQ(none, nullptr);
}

// updateByKey replaces an existing record only; an unknown key adds nothing.
TEST(VectorMap, UpdateNeverInserts) {
    Map map = mapOf({5});
    map.updateByKey(6, Rec{60});
    EXPECT_EQ(map.size(), 1u);
    map.updateByKey(5, Rec{55});
    EXPECT_EQ(map.getByIndex(0)->value, 55);
}

TEST(VectorMap, ClearThenReuse) {
    Map map = mapOf({5, 3});
    map.clear();
    EXPECT_EQ(map.size(), 0u);
    EXPECT_TRUE(map.addValue(5, Rec{5}));
    EXPECT_EQ(listOrder(map), (std::vector<int>{5}));
}

// The comparator gets list elements whose second is the record; sorting by value descending gives
// 9, 5, 3, and key lookup still works.
TEST(VectorMap, SortReordersTheListOnly) {
    Map map = mapOf({5, 3, 9});
    map.sortVectovMap([](const auto& a, const auto& b) { return a->second.value > b->second.value; });
    EXPECT_EQ(listOrder(map), (std::vector<int>{9, 5, 3}));
    Rec found;
    EXPECT_TRUE(map.getByKey(found, 3));
}

// Changes to the original after copying leave the copy's records and order unchanged.
TEST(VectorMap, CopyOwnsItsRecordsAndKeepsTheOrder) {
    Map map = mapOf({5, 3});
    Map copy = map;
    map.getByIndex(0)->value = 100;
    map.delByKey(3);
    EXPECT_EQ(listOrder(copy), (std::vector<int>{5, 3}));
}

// Text keys work the same way; the index form copies the record into out and returns it.
TEST(VectorMap, TextKeys) {
    VectorMap<std::string, Rec> servers;
    servers.addValue("b", Rec{1});
    servers.addValue("a", Rec{2});
    Rec out;
    EXPECT_EQ(servers.getByIndex(out, 0).value, 1);
    EXPECT_TRUE(servers.delByKey("a"));
    EXPECT_EQ(servers.size(), 1u);
}

}  // namespace
