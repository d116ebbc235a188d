/*
 * Tests the frame cipher. A frame is a 2-byte big-endian length, a mode byte and a body.
 * encryptPacket writes the mode letter over a request's marker and encrypts everything from byte
 * 3; decryptPacket reverses this. Mode T puts a pad-count byte before a body padded to whole
 * 8-byte blocks. Mode X matches XTEA known answers and adds 8 bytes beyond the padded length.
 * uncompressPacket inflates a 'C' frame whose result must fit the 16-bit length. Key turns fixed
 * text into cipher words, and builtRequest makes plain frames of a chosen size.
 */
#include "tcpengine/PacketCipher.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Sixteen characters plus the terminator; cipherKeyFromText reads them as the key.
const char kKeyText[17] = "0123456789abcdef";

struct Key {
    CipherKey words;
    Key() { cipherKeyFromText(kKeyText, words); }
};

// Turns each pair of hex digits into one byte; an odd trailing digit is dropped.
std::vector<uint8_t> hex(const std::string& h) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i + 1 < h.size(); i += 2) out.push_back(static_cast<uint8_t>(std::stoi(h.substr(i, 2), nullptr, 16)));
    return out;
}

// A request as a builder leaves it: length, marker 0x5D, command, sequence 0,
// then `fields` bytes of filler.
std::vector<char> builtRequest(uint16_t cmd, size_t fields) {
    // The first 9 bytes are the 2-byte length, the marker, the 2-byte command and 4 sequence
    // bytes, which stay zero from the vector's zero fill.
    std::vector<char> f(9 + fields);
    f[0] = static_cast<char>(f.size() >> 8);
    f[1] = static_cast<char>(f.size());
    f[2] = static_cast<char>(kRequestMarker);
    f[3] = static_cast<char>(cmd >> 8);
    f[4] = static_cast<char>(cmd);
    // The filler i*7+1 makes neighbouring bytes differ, so a shifted or dropped byte changes the
    // compared text.
    for (size_t i = 0; i < fields; ++i) f[9 + i] = static_cast<char>(i * 7 + 1);
    return f;
}

}  // namespace

// Standard XTEA known answers, words stored here most significant byte first
// and turned into the cipher's least-significant-first block layout.
TEST(PacketCipher, ModeXBlockIsStandardXtea) {
    struct Case {
        const char* key;
        const char* plain;
        const char* cipher;
    };
    const Case cases[] = {
        {"000102030405060708090a0b0c0d0e0f", "4142434445464748", "497df3d072612cb5"},
        {"000102030405060708090a0b0c0d0e0f", "4141414141414141", "e78f2d13744341d8"},
        {"00000000000000000000000000000000", "4142434445464748", "a0390589f8b8efa5"},
    };
    // Reverses each 4-byte group, turning big-endian words into the least-significant-first layout
    // the cipher uses.
    auto swapWords = [](std::vector<uint8_t> b) {
        for (size_t i = 0; i < b.size(); i += 4) std::swap(b[i], b[i + 3]), std::swap(b[i + 1], b[i + 2]);
        return b;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plain);
        auto keyBytes = swapWords(hex(c.key));
        CipherKey key;
        cipherKeyFromText(reinterpret_cast<const char*>(keyBytes.data()), key);
        auto in = swapWords(hex(c.plain));
        uint8_t out[8];
        // A round count of 32 encrypts, and the same call with -32 decrypts, as the check below
        // shows.
        teaBlockX(in.data(), out, key, 32);
        EXPECT_EQ(std::vector<uint8_t>(out, out + 8), swapWords(hex(c.cipher)));
        uint8_t back[8];
        teaBlockX(out, back, key, -32);
        EXPECT_EQ(std::vector<uint8_t>(back, back + 8), in);
    }
}

TEST(PacketCipher, NineByteRequestGoesOutAsTwelveBytes) {
    Key key;
    auto req = builtRequest(10001, 0);
    char out[65535];
    uint32_t cap = sizeof out;
    ASSERT_TRUE(encryptPacket(req.data(), req.size(), out, cap, key.words, kCipherModeT));
    // A 9-byte request has a 6-byte body. Padding that to 8 gives pad 2, and adding the pad-count
    // byte and the 3 header bytes makes 12.
    ASSERT_EQ(cap, 12u);
    // Computed apart from this code from the block function's definition.
    EXPECT_EQ(std::vector<uint8_t>(out, out + 12), hex("000c5402d51ec3da0a6b9c71"));
}

TEST(PacketCipher, ModeTSizesRoundTripAndPad) {
    Key key;
    for (size_t fields : {0, 1, 4, 5, 6, 13, 14, 100, 1015}) {
        SCOPED_TRACE(fields);
        auto req = builtRequest(10100, fields);
        const uint32_t body = req.size() - 3;
        // The pad brings the body to whole blocks. With fields 0, the body is 6 and the pad is 2.
        // With fields 14, the body is 20 and the pad is 4. With fields 1015, the body is 1021 and
        // the pad is 3.
        const uint32_t pad = (8 - body % 8) % 8;
        std::vector<char> wire(65535);
        uint32_t wireLen = wire.size();
        ASSERT_TRUE(encryptPacket(req.data(), req.size(), wire.data(), wireLen, key.words, kCipherModeT));
        EXPECT_EQ(wireLen, 3 + 1 + body + pad);
        // The length field is rewritten to the encrypted frame's new size.
        EXPECT_EQ(static_cast<uint8_t>(wire[0]) << 8 | static_cast<uint8_t>(wire[1]), static_cast<int>(wireLen));
        EXPECT_EQ(wire[2], 'T');
        EXPECT_EQ(static_cast<uint32_t>(wire[3]), pad);

        // Filling the buffer with 0x7E makes any write to byte 2 visible.
        std::vector<char> plain(65535, '\x7E');
        uint32_t plainLen = plain.size();
        ASSERT_TRUE(decryptPacket(wire.data(), wireLen, plain.data(), plainLen, key.words, kCipherModeT));
        // Decryption drops the pad-count byte and the padding and returns the original frame
        // length.
        EXPECT_EQ(plainLen, req.size());
        EXPECT_EQ(plain[2], '\x7E') << "byte 2 of a rebuilt frame is not written";
        EXPECT_EQ(std::string(plain.data() + 3, plainLen - 3), std::string(req.data() + 3, req.size() - 3));
    }
}

TEST(PacketCipher, ModeTRefusesBadPayloads) {
    Key key;
    // A valid one-block payload with pad 7: one plain byte 0x41.
    uint8_t block[8] = {0x41, 0, 0, 0, 0, 0, 0, 0};
    uint8_t good[9] = {7};
    // The ciphertext is built with the block function directly, so each case below can change one
    // thing at a time.
    xteaBlock(block, good + 1, key.words, 16);
    uint8_t out[64];
    ASSERT_EQ(decryptModeT(good, 9, out, sizeof out, key.words), 1u);
    EXPECT_EQ(out[0], 0x41);

    auto withPad = [&](uint8_t pad) {
        std::vector<uint8_t> p(good, good + 9);
        p[0] = pad;
        return p;
    };
    // This block holds the same single plain byte, but its last counted pad byte is 9 instead of
    // 0.
    uint8_t dirty[8] = {0x41, 0, 0, 0, 0, 0, 0, 9};
    std::vector<uint8_t> dirtyPad(9, 7);
    xteaBlock(dirty, dirtyPad.data() + 1, key.words, 16);
    struct Case {
        const char* name;
        std::vector<uint8_t> payload;
        uint32_t capacity;
    };
    // A valid payload is one pad byte plus whole 8-byte blocks, with a pad count of at most 7 and
    // zero pad bytes. The output must hold the whole decrypted blocks: a capacity of 7 fails even
    // though only one byte is kept.
    const Case cases[] = {
        {"8 bytes", std::vector<uint8_t>(good, good + 8), 64},
        {"10 bytes", std::vector<uint8_t>(10, 0), 64},
        {"1 byte", std::vector<uint8_t>(1, 0), 64},
        {"pad count above 7", withPad(8), 64},
        {"counted pad bytes not zero", dirtyPad, 64},
        {"output smaller than the blocks", std::vector<uint8_t>(good, good + 9), 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decryptModeT(c.payload.data(), c.payload.size(), out, c.capacity, key.words), 0u);
    }
    EXPECT_EQ(encryptModeT(block, 0, out, sizeof out, key.words), 0u) << "empty plain text";
    // Eight plain bytes need pad 0 and one pad-count byte, so 9 bytes of output; 8 is refused.
    EXPECT_EQ(encryptModeT(block, 8, out, 8, key.words), 0u) << "no room for the pad byte";
}

TEST(PacketCipher, ModeXRoundTripsAndRefusesBadLengths) {
    Key key;
    for (uint32_t len : {1u, 2u, 7u, 8u, 9u, 16u, 23u, 300u}) {
        SCOPED_TRACE(len);
        std::vector<uint8_t> plain(len);
        for (uint32_t i = 0; i < len; ++i) plain[i] = static_cast<uint8_t>(i * 31 + 5);
        std::vector<uint8_t> cipher(len + 16);
        const uint32_t n = encryptModeX(plain.data(), len, cipher.data(), cipher.size(), key.words);
        // For example, len 9 gives 9 + 8 + 7 = 24 bytes, and len 8 gives 16.
        ASSERT_EQ(n, len + 8 + (8 - len % 8) % 8);
        std::vector<uint8_t> back(len);
        ASSERT_EQ(decryptModeX(cipher.data(), n, back.data(), back.size(), key.words), len);
        EXPECT_EQ(back, plain);
        // An output one byte shorter than the plain length is refused.
        EXPECT_EQ(decryptModeX(cipher.data(), n, back.data(), len - 1, key.words), 0u) << "too little room";
    }
    uint8_t buf[32] = {};
    // Neither length is one that encryptModeX produces: its outputs above are at least 16 bytes
    // long and always multiples of 8.
    EXPECT_EQ(decryptModeX(buf, 8, buf, sizeof buf, key.words), 0u);
    EXPECT_EQ(decryptModeX(buf, 12, buf, sizeof buf, key.words), 0u);
    // Eight plain bytes need 16 bytes of output, so room for 15 is refused.
    EXPECT_EQ(encryptModeX(buf, 8, buf, 15, key.words), 0u);

    auto req = builtRequest(10100, 20);
    std::vector<char> wire(200), plain(200);
    uint32_t wireLen = wire.size(), plainLen = plain.size();
    // Mode 2 selects X, as the 'X' letter in byte 2 shows.
    ASSERT_TRUE(encryptPacket(req.data(), req.size(), wire.data(), wireLen, key.words, 2));
    EXPECT_EQ(wire[2], 'X');
    ASSERT_TRUE(decryptPacket(wire.data(), wireLen, plain.data(), plainLen, key.words, 2));
    EXPECT_EQ(std::string(plain.data() + 3, plainLen - 3), std::string(req.data() + 3, req.size() - 3));
}

TEST(PacketCipher, CompressedFramesInflateWithinSixteenBits) {
    auto compressedFrame = [](const std::string& body) {
        // Builds a 'C' frame: 3 header bytes followed by zlib's compress output, with the length
        // field set to the frame's size.
        std::vector<char> f(3 + compressBound(body.size()));
        uLongf n = f.size() - 3;
        compress(reinterpret_cast<Bytef*>(f.data() + 3), &n, reinterpret_cast<const Bytef*>(body.data()), body.size());
        f.resize(3 + n);
        f[0] = static_cast<char>(f.size() >> 8);
        f[1] = static_cast<char>(f.size());
        f[2] = 'C';
        return f;
    };
    struct Case {
        const char* name;
        size_t bodyLen;
        bool ok;
    };
    // An inflated frame is its body plus 3 header bytes, and that total must fit the 16-bit field.
    // 65532 + 3 = 65535 fits; 65533 + 3 = 65536 does not.
    const Case cases[] = {{"small", 40, true}, {"largest that fits", 65532, true}, {"one byte too large", 65533, false}};
    std::vector<char> out(65535);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string body(c.bodyLen, 'q');
        body[0] = 0x27;
        auto f = compressedFrame(body);
        uint32_t cap = out.size();
        EXPECT_EQ(uncompressPacket(f.data(), f.size(), out.data(), cap), c.ok);
        if (c.ok) {
            EXPECT_EQ(cap, c.bodyLen + 3);
            EXPECT_EQ(static_cast<uint8_t>(out[0]) << 8 | static_cast<uint8_t>(out[1]), static_cast<int>(cap));
            EXPECT_EQ(std::string(out.data() + 3, c.bodyLen), body);
        } else {
            EXPECT_EQ(cap, out.size()) << "length untouched on failure";
        }
    }
    auto corrupt = compressedFrame("hello hello hello");
    // Flipping bits inside the zlib stream must make inflation fail.
    corrupt[5] ^= 0x55;
    uint32_t cap = out.size();
    EXPECT_FALSE(uncompressPacket(corrupt.data(), corrupt.size(), out.data(), cap));
}
