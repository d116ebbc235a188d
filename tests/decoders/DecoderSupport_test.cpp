#include "decoders/DecoderSupport.h"

#include <gtest/gtest.h>

#include <cstring>

#include "DecoderTestKit.h"
#include "tcpengine/ProtocolStream.h"

using decoder_test::Fields;
using decoder_test::Harness;
using velkor::FieldReader;

namespace {

// A reader over the fields alone, its cursor where a decoder's starts.
struct Body {
    explicit Body(const Fields& f) {
        bytes = {0, 0};
        bytes.insert(bytes.end(), f.bytes().begin(), f.bytes().end());
        bytes[0] = static_cast<char>(bytes.size() >> 8);
        bytes[1] = static_cast<char>(bytes.size() & 0xFF);
    }
    ac::BinaryReadStream stream() const { return ac::BinaryReadStream(bytes.data(), static_cast<uint32_t>(bytes.size())); }
    decoder_test::Bytes bytes;
};

TEST(FieldReader, ReadsFieldsInWireOrderWithSignWidening) {
    Harness h;
    Body body(Fields().i8(-2).i16(-3).i32(70000).i16(-5).str("ab"));
    auto in = body.stream();
    DECODER_READER(r, in);
    int8_t a = 0;
    int16_t b = 0;
    int32_t c = 0, d = 0;
    std::string s;
    ASSERT_TRUE(r.i8(a, FIELD("a")) && r.i16(b, FIELD("b")) && r.i32(c, FIELD("c")) && r.i16(d, FIELD("d")) &&
                r.str(s, FIELD("s")));
    EXPECT_EQ(a, -2);
    EXPECT_EQ(b, -3);
    EXPECT_EQ(c, 70000);
    EXPECT_EQ(d, -5);
    EXPECT_EQ(s, "ab");
    EXPECT_FALSE(r.failed());
    EXPECT_EQ(Harness::protocolBoxes(), 0);
}

TEST(FieldReader, FirstShortReadShowsOneBoxAndReleasesBusyOnceThenEveryReadFails) {
    Harness h;
    Body body(Fields().i16(4).i8(1));
    auto in = body.stream();
    DECODER_READER(r, in);
    int16_t v = 0;
    int32_t w = 55;
    int8_t x = 9;
    ASSERT_TRUE(r.i16(v, FIELD("v")));
    EXPECT_FALSE(r.i32(w, FIELD("w")));
    EXPECT_EQ(w, 0) << "a destination is zeroed before its read";
    EXPECT_FALSE(r.i8(x, FIELD("x"))) << "the byte is there, but the decoder has already failed";
    EXPECT_TRUE(r.failed());
    ASSERT_EQ(Harness::boxes(), std::vector<std::string>{"BUG: 协议解析问题"});
    EXPECT_EQ(Harness::eventCount(kEventReplySeen), 1);
}

TEST(FieldReader, QuietPathOnlyLogs) {
    Harness h;
    Body body{Fields()};
    auto in = body.stream();
    FieldReader r(in, "quiet", FieldReader::OnFailure::LogOnly);
    int32_t v = 0;
    EXPECT_FALSE(r.i32(v, FIELD("v")));
    EXPECT_EQ(Harness::protocolBoxes(), 0);
    EXPECT_EQ(Harness::eventCount(kEventReplySeen), 0);
}

TEST(FieldReader, CountsAreNeverNegativeAndKeptWithinCapacity) {
    struct Case {
        const char* name;
        Fields wire;
        bool wide;
        int rows, kept;
    };
    const Case cases[] = {
        {"plain", Fields().i16(3), false, 3, 3},
        {"negative", Fields().i16(-4), false, 0, 0},
        {"above capacity", Fields().i16(12), false, 12, 10},
        {"32-bit billions", Fields().i32(2000000000), true, 2000000000, 10},
        {"32-bit negative", Fields().i32(-1), true, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        Body body(c.wire);
        auto in = body.stream();
        DECODER_READER(r, in);
        velkor::ListCount n;
        ASSERT_TRUE(c.wide ? r.count32(n, 10, FIELD("n")) : r.count16(n, 10, FIELD("n")));
        EXPECT_EQ(n.rows, c.rows);
        EXPECT_EQ(n.kept, c.kept);
    }
}

TEST(FieldReader, TextsAreBoundedByTheWireLimitAndCutToTheirField) {
    Harness h;
    // "汉字" in GBK, then an ASCII text longer than its field.
    Body body(Fields().str("\xBA\xBA\xD7\xD6").str("abcdefgh").str("\xBA\xBA\xD7\xD6").str("toolong"));
    auto in = body.stream();
    DECODER_READER(r, in);
    char utf[6];
    char shortField[4];
    char gbk[4];
    ASSERT_TRUE(r.utf8(utf, sizeof utf, 16, FIELD("utf")));
    EXPECT_STREQ(utf, "汉") << "five bytes of room keep one three-byte character, never half of the second";
    ASSERT_TRUE(r.utf8(shortField, sizeof shortField, 16, FIELD("short")));
    EXPECT_STREQ(shortField, "abc");
    ASSERT_TRUE(r.gbk(gbk, sizeof gbk, 16, FIELD("gbk")));
    EXPECT_STREQ(gbk, "\xBA\xBA") << "a GBK text is cut between its two-byte characters";
    char limited[4];
    EXPECT_FALSE(r.gbk(limited, FIELD("limited"))) << "seven bytes exceed str(4)";
    EXPECT_EQ(Harness::protocolBoxes(), 1);
}

TEST(FieldReader, GoodsEntryKeepsWhatEachRecordHolds) {
    Harness h;
    Body body(Fields().goods(5, 301, 4, 9, 120000, 2, 77).goods(6, 12, 1, 1, 3));
    auto in = body.stream();
    DECODER_READER(r, in);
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
    EXPECT_EQ(lost.count, 3);
}

TEST(IndexInRange, DropsIndexesOutsideTheRange) {
    EXPECT_TRUE(velkor::indexInRange(0, 0, 18, "pos"));
    EXPECT_TRUE(velkor::indexInRange(17, 0, 18, "pos"));
    EXPECT_FALSE(velkor::indexInRange(18, 0, 18, "pos"));
    EXPECT_FALSE(velkor::indexInRange(-1, 0, 18, "pos"));
}

}  // namespace
