/*
 * Checks the shared decoder helpers on hand-built reply bodies: list counts read as 16- or 32-bit
 * values and clamped to a capacity, goods entries read field by field into two record types, and
 * index range checks. Each body goes through Body, which puts the length prefix in front, and is
 * read by a LogOnly CheckedReader; a read past the end shows as a false return.
 */
#include "decoders/DecoderSupport.h"

#include <gtest/gtest.h>

#include "protocol/ProtocolTestSupport.h"
#include "tcpengine/ProtocolStream.h"

using protocol_test::Bytes;
using protocol_test::i16;
using protocol_test::i32;
using protocol_test::join;
using velkor::CheckedReader;

namespace {

// A reader over a reply body, its cursor where a decoder's starts.
struct Body {
    // The prefix counts its own two bytes, so three field bytes give a length of 5.
    explicit Body(const Bytes& fields) : bytes(join({i16(static_cast<int>(fields.size()) + 2), fields})) {}
    ac::BinaryReadStream stream() const {
        return ac::BinaryReadStream(bytes.data(), static_cast<uint32_t>(bytes.size()));
    }
    Bytes bytes;
};

// Six 16-bit fields and one 32-bit count make a 16-byte entry.
Bytes goods(int kind, int tid, int star, int level, int count, int equiptype, int owner) {
    return join({i16(kind), i16(tid), i16(star), i16(level), i32(count), i16(equiptype), i16(owner)});
}

TEST(ListCounts, AreNeverNegativeAndKeptWithinCapacity) {
    struct Case {
        const char* name;
        Bytes wire;
        bool wide;
        int rows, kept;
    };
    // Capacity is 10 in every case: a negative count becomes 0 rows, and kept is rows cut to 10,
    // so 12 rows keep 10 and two billion rows keep 10.
    const Case cases[] = {
        {"plain", i16(3), false, 3, 3},
        {"negative", i16(-4), false, 0, 0},
        {"above capacity", i16(12), false, 12, 10},
        {"32-bit billions", i32(2000000000), true, 2000000000, 10},
        {"32-bit negative", i32(-1), true, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Body body(c.wire);
        auto in = body.stream();
        CheckedReader r(in, CheckedReader::Failure::LogOnly);
        velkor::ListCount n;
        ASSERT_TRUE(c.wide ? velkor::readCount32(r, "n", n, 10) : velkor::readCount16(r, "n", n, 10));
        EXPECT_EQ(n.rows, c.rows);
        EXPECT_EQ(n.kept, c.kept);
    }
}

TEST(GoodsEntry, EachRecordKeepsItsFields) {
    Body body(join({goods(5, 301, 4, 9, 120000, 2, 77), goods(6, 12, 1, 1, 3, 0, 0)}));
    auto in = body.stream();
    CheckedReader r(in, CheckedReader::Failure::LogOnly);
    velkor::RewardGoodsData reward;
    velkor::BATTLE_LOST lost;
    ASSERT_TRUE(velkor::readGoods(r, reward));
    EXPECT_EQ(reward.kind, 5);
    EXPECT_EQ(reward.tid, 301);
    EXPECT_EQ(reward.star, 4);
    EXPECT_EQ(reward.level, 9);
    EXPECT_EQ(reward.count, 120000);
    EXPECT_EQ(reward.equiptype, 2);
    EXPECT_EQ(reward.ownerTid, 77);
    ASSERT_TRUE(velkor::readGoods(r, lost, velkor::kGoodsDataFields));
    EXPECT_EQ(lost.kind, 6);
    EXPECT_EQ(lost.tid, 12);
    EXPECT_EQ(lost.star, 1);
    EXPECT_EQ(lost.count, 3);
    EXPECT_FALSE(velkor::readGoods(r, lost)) << "nothing is left for a third entry";
}

TEST(IndexInRange, DropsIndexesOutsideTheRange) {
    // The range is half-open: 17 is the last index inside [0, 18), and both 18 and -1 fall
    // outside.
    EXPECT_TRUE(velkor::indexInRange(0, 0, 18, "pos"));
    EXPECT_TRUE(velkor::indexInRange(17, 0, 18, "pos"));
    EXPECT_FALSE(velkor::indexInRange(18, 0, 18, "pos"));
    EXPECT_FALSE(velkor::indexInRange(-1, 0, 18, "pos"));
}

}  // namespace
