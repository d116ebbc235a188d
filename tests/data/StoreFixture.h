/*
 * Provides a fixture that gives each test a freshly created GameInfo singleton, plus helpers that
 * build cards and read back the gids of the store's general and equipment lists.
 */
#ifndef VELKOR_TESTS_DATA_STOREFIXTURE_H
#define VELKOR_TESTS_DATA_STOREFIXTURE_H

#include <gtest/gtest.h>

#include <vector>

#include "data/GameInfo.h"

// A fresh store for every test, destroyed after it.
class StoreTest : public ::testing::Test {
protected:
    // Any earlier instance is destroyed first, so getInstance creates a new store and no state
    // carries over between tests.
    void SetUp() override {
        GameInfo::destroyInstance();
        store = GameInfo::getInstance();
    }
    void TearDown() override { GameInfo::destroyInstance(); }

    // The card helpers narrow their ints to the int16_t and uint8_t fields of the records.
    static GeneralCardClint general(int gid, int star = 1, int level = 1) {
        GeneralCardClint card;
        card.gid = gid;
        card.star = static_cast<int16_t>(star);
        card.level = static_cast<int16_t>(level);
        return card;
    }
    static velkor::EquipCardEx equip(int gid, int kind) {
        velkor::EquipCardEx card;
        card.gid = gid;
        // The template is derived from the gid, e.g. gid 4 gives tid 40.
        card.tid = static_cast<int16_t>(gid * 10);
        card.kind = static_cast<uint8_t>(kind);
        return card;
    }
    static GeneralInBattle placed(int gid, int pos) {
        GeneralInBattle g;
        g.gid = gid;
        g.pos_index = static_cast<int16_t>(pos);
        return g;
    }

    // The gids in the store's list order, read by index.
    std::vector<int> generalGids() {
        std::vector<int> gids;
        for (unsigned i = 0; i < store->getGeneralCardCount(); ++i) gids.push_back(store->getGeneralCardByIndex(i)->gid);
        return gids;
    }
    std::vector<int> equipGids() {
        std::vector<int> gids;
        for (unsigned i = 0; i < store->getEquipCardCount(); ++i) gids.push_back(store->getEquipCardByIndex(i)->gid);
        return gids;
    }

    // The fixture does not free this pointer; GameInfo::destroyInstance in TearDown does.
    GameInfo* store = nullptr;
};

#endif
