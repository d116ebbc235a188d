/*
 * Checks the three state predicates of each message record type against a table written out for
 * each kind, looping over all eight combinations of three flags. It also checks that
 * updateWithFlag copies only the flags.
 */
#include "data/Information.h"

#include <gtest/gtest.h>

namespace {

// The third flag stands for the field each record type uses: isget on robbery records and isexc on
// system records.
struct Flags {
    bool done, isread, flag;
};

// Every combination of the three flags, as a bit pattern.
Flags flagsOf(int bits) { return Flags{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0}; }

// Kinds 1 and 6 fall to the default, so A is false for them and B follows isread; C is flag and
// done for every kind.
TEST(Information, RobberyChecksByKind) {
    for (int kind : {1, 2, 3, 4, 5, 6}) {
        for (int bits = 0; bits < 8; ++bits) {
            const Flags f = flagsOf(bits);
            velkor::information_robbery r;
            r.kind = kind;
            r.done = f.done;
            r.isread = f.isread;
            r.isget = f.flag;
            bool a = false;
            switch (kind) {
                case 2: a = f.done; break;
                case 3: a = f.done || f.flag; break;
                case 4: a = f.isread; break;
                case 5: a = f.flag; break;
                default: a = false;
            }
            const bool b = (kind == 2 || kind == 3 || kind == 5) ? (f.done && f.flag) : f.isread;
            SCOPED_TRACE(testing::Message() << "kind " << kind << " bits " << bits);
            EXPECT_EQ(r.checkStateA(), a);
            EXPECT_EQ(r.checkStateB(), b);
            EXPECT_EQ(r.checkStateC(), f.flag && f.done);
        }
    }
}

// Only kind 16 uses the combined done-and-flag test for B, while 17 and 18 use isread; only 18
// reads isread for A, and 17 always answers false.
TEST(Information, SystemChecksByKind) {
    for (int kind : {16, 17, 18}) {
        for (int bits = 0; bits < 8; ++bits) {
            const Flags f = flagsOf(bits);
            velkor::information_system s;
            s.kind = kind;
            s.done = f.done;
            s.isread = f.isread;
            s.isexc = f.flag;
            const bool a = kind == 16 ? f.flag : kind == 18 ? f.isread : false;
            const bool b = kind == 16 ? (f.done && f.flag) : f.isread;
            SCOPED_TRACE(testing::Message() << "kind " << kind << " bits " << bits);
            EXPECT_EQ(s.checkStateA(), a);
            EXPECT_EQ(s.checkStateB(), b);
            EXPECT_EQ(s.checkStateC(), f.flag && f.done);
        }
    }
}

// A record that is read but not done passes A and B and fails C; a friend record that is not done
// fails A.
TEST(Information, TongQueTaiAndPlainChecks) {
    velkor::information_tongquetai t;
    t.done = false;
    t.isread = true;
    EXPECT_TRUE(t.checkStateA());
    EXPECT_TRUE(t.checkStateB());
    EXPECT_FALSE(t.checkStateC());
    velkor::information_friend f;
    f.done = false;
    EXPECT_FALSE(f.checkStateA());
}

TEST(Information, UpdateCopiesOnlyTheFlags) {
    velkor::information_robbery kept;
    kept.mid = 1;
    kept.kind = 3;
    kept.msg = new char[4]{'a', 'b', 'c', '\0'};
    velkor::information_robbery newer;
    newer.mid = 2;
    newer.kind = 5;
    newer.done = false;
    newer.isread = false;
    newer.isget = false;
    // updateWithFlag returns false here, yet all three flags are still copied, while mid, kind and
    // msg keep their own values; isSameInfo still tells the two records apart.
    EXPECT_FALSE(kept.updateWithFlag(newer));
    EXPECT_EQ(kept.mid, 1);
    EXPECT_EQ(kept.kind, 3);
    EXPECT_STREQ(kept.msg, "abc");
    EXPECT_FALSE(kept.done);
    EXPECT_FALSE(kept.isread);
    EXPECT_FALSE(kept.isget);
    EXPECT_TRUE(kept.isSameInfo(kept));
    EXPECT_FALSE(kept.isSameInfo(newer));
}

}  // namespace
