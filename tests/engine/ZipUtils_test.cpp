/*
 * Checks that inflating a CCZ buffer refuses a stated uncompressed length that the compressed
 * payload could not produce. Each case builds a container from 4000 equal bytes and overwrites the
 * stated length. It then inflates with stderr captured and expects either the plain bytes back, or
 * -1 with a null output and a log line about the length.
 */
#include "EngineTestSupport.h"

using cocos2d::ZipUtils;

namespace {

// The header's uncompressed length, as a downloaded pack may state it.
void setStatedLength(std::vector<unsigned char>& ccz, unsigned int length) {
    // Writes the length big-endian into header bytes 12 to 15: i = 0 stores bits 24 to 31 and i =
    // 3 stores bits 0 to 7.
    for (int i = 0; i < 4; ++i) ccz[12 + i] = (unsigned char)(length >> (24 - 8 * i));
}

}  // namespace

TEST(ZipUtils, CczLengthsThePayloadCannotHoldAreRefused) {
    const std::vector<unsigned char> plain(4000, 7);
    struct Case {
        const char* name;
        std::function<unsigned int(unsigned int compressed)> stated;
        int expect;  // -1: refused
    };
    const Case cases[] = {
        {"the true length", [](unsigned int) { return 4000u; }, 4000},
        {"2.6 GB stated for a few bytes", [](unsigned int) { return 0xA0000000u; }, -1},
        {"the largest length", [](unsigned int) { return 0xFFFFFFFFu; }, -1},
        {"just beyond what deflate can reach", [](unsigned int compressed) { return compressed * 1032 + 1; }, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<unsigned char> ccz = cczContainer(plain, false);
        // The compressed size is the container's size less its 16-byte header, and each case
        // derives the stated length from it.
        setStatedLength(ccz, c.stated((unsigned int)ccz.size() - 16));
        unsigned char* out = nullptr;
        testing::internal::CaptureStderr();
        const int n = ZipUtils::ccInflateCCZBuffer(ccz.data(), (int)ccz.size(), &out);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(n, c.expect);
        if (n > 0) {
            EXPECT_EQ(std::vector<unsigned char>(out, out + n), plain);
        } else {
            EXPECT_EQ(out, nullptr);
            EXPECT_NE(log.find("uncompressed length"), std::string::npos) << log;
        }
        // The output is freed with delete[] in both branches; on refusal it is null, so the delete
        // does nothing.
        delete[] out;
    }
}
