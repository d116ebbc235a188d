/*
 * Enciphers and deciphers the payloads of game frames and inflates compressed ones. The three
 * frame functions at the end skip the 3-byte header and hand the body to a mode function. They
 * then write a fresh big-endian total length into the output and report it through `capacity`;
 * encryption also writes the mode byte. Mode T zero-pads the body to whole 8-byte blocks,
 * enciphers each block alone with 16 rounds and puts the pad count in front. Mode X chains
 * 32-round blocks: each block's input is XORed with the previous cipher block and its output with
 * the previous plain block. Both modes run on one block template that takes the round mix as a
 * type parameter.
 */
#include "tcpengine/PacketCipher.h"

#include <zlib.h>

#include <cstring>
#include <random>
#include <vector>

namespace {

constexpr uint32_t kDelta = 0x9E3779B9u;
constexpr uint32_t kRoundsT = 16;
constexpr uint32_t kRoundsX = 32;
constexpr uint32_t kHeader = 3;      // length field and mode byte
constexpr uint32_t kMaxFrame = 0xFFFF;

uint32_t loadLE(const uint8_t* p) {
    // Least significant byte first: the bytes 01 02 03 04 give 0x04030201.
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void storeLE(uint32_t v, uint8_t* p) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

void storeLength(uint32_t total, char* out) {
    // Only the low 16 bits are kept, high byte first: a total of 0x0123 is stored as 0x01, 0x23.
    // Callers compare against kMaxFrame before calling this, so nothing is cut off.
    out[0] = static_cast<char>(total >> 8);
    out[1] = static_cast<char>(total);
}

// The round mix of one family member: mode T adds the three terms, standard
// XTEA XORs the shift mix with sum plus the key word.
struct MixT {
    static uint32_t f(uint32_t w, uint32_t sum, uint32_t k) { return ((w << 4) ^ (w >> 5)) + (w ^ sum) + k; }
};
struct MixX {
    static uint32_t f(uint32_t w, uint32_t sum, uint32_t k) { return (((w << 4) ^ (w >> 5)) + w) ^ (sum + k); }
};

template <typename Mix>
void block(const uint8_t* in, uint8_t* out, const CipherKey key, int rounds) {
    uint32_t y = loadLE(in);
    uint32_t z = loadLE(in + 4);
    // Positive rounds run sum upward from 0. Negative rounds start sum where the forward pass
    // ended and undo the same steps in reverse order, so block(block(b, r), -r) gives back b. Zero
    // rounds takes the else branch with no iterations and copies the block unchanged.
    if (rounds > 0) {
        uint32_t sum = 0;
        for (int i = 0; i < rounds; ++i) {
            // y takes its key word from the low two bits of sum, and z from bits 11 and 12 after
            // sum has advanced; the reverse loop reads them in exactly the mirrored order.
            y += Mix::f(z, sum, key[sum & 3]);
            sum += kDelta;
            z += Mix::f(y, sum, key[(sum >> 11) & 3]);
        }
    } else {
        // The multiply wraps modulo 2^32, which is the same value the forward loop reaches after
        // adding kDelta that many times.
        uint32_t sum = static_cast<uint32_t>(-rounds) * kDelta;
        for (int i = 0; i < -rounds; ++i) {
            z -= Mix::f(y, sum, key[(sum >> 11) & 3]);
            sum -= kDelta;
            y -= Mix::f(z, sum, key[sum & 3]);
        }
    }
    storeLE(y, out);
    storeLE(z, out + 4);
}

// The number of zero bytes needed to reach a multiple of 8: 13 gives 3, 16 gives 0.
uint32_t padFor(uint32_t len) { return len % 8 == 0 ? 0 : 8 - len % 8; }

void xorBlock(uint8_t* dst, const uint8_t* a) {
    for (int i = 0; i < 8; ++i) dst[i] ^= a[i];
}

}  // namespace

void cipherKeyFromText(const char* key16, CipherKey words) {
    // Reads exactly 16 bytes from key16 as four little-endian words.
    for (int i = 0; i < 4; ++i) words[i] = loadLE(reinterpret_cast<const uint8_t*>(key16) + 4 * i);
}

void xteaBlock(const uint8_t* in, uint8_t* out, const CipherKey key, int rounds) { block<MixT>(in, out, key, rounds); }
void teaBlockX(const uint8_t* in, uint8_t* out, const CipherKey key, int rounds) { block<MixX>(in, out, key, rounds); }

uint32_t encryptModeT(const uint8_t* plain, uint32_t len, uint8_t* out, uint32_t capacity, const CipherKey key) {
    // An empty body returns 0, which encryptPacket treats as failure.
    if (len == 0) return 0;
    const uint32_t pad = padFor(len);
    const uint32_t n = len + pad;
    // One pad-count byte comes before the blocks: a 13-byte body pads to 16 bytes and needs 17
    // bytes of room.
    if (capacity < n + 1) return 0;
    // The body is copied so that zero padding can be added without touching the caller's input.
    std::vector<uint8_t> padded(plain, plain + len);
    padded.resize(n, 0);
    for (uint32_t i = 0; i < n; i += 8) xteaBlock(padded.data() + i, out + 1 + i, key, kRoundsT);
    // The pad count goes out unenciphered, in front of the first block.
    out[0] = static_cast<uint8_t>(pad);
    return n + 1;
}

uint32_t decryptModeT(const uint8_t* payload, uint32_t len, uint8_t* out, uint32_t capacity, const CipherKey key) {
    // Needs the count byte plus at least one whole block: 9 bytes (one block) and 17 bytes (two
    // blocks) pass, while 8 or 10 bytes fail.
    if (len <= 8 || (len - 1) % 8 != 0 || capacity < len - 1) return 0;
    const uint32_t n = len - 1;
    for (uint32_t i = 0; i < n; i += 8) xteaBlock(payload + 1 + i, out + i, key, -static_cast<int>(kRoundsT));
    const uint32_t pad = payload[0];
    // The pad count is checked only after every block has been deciphered, so on failure `out`
    // still holds all n deciphered bytes.
    if (pad > 7) return 0;
    // Padding that does not decipher back to zero bytes rejects the whole payload.
    for (uint32_t i = n - pad; i < n; ++i) {
        if (out[i] != 0) return 0;
    }
    return n - pad;
}

uint32_t encryptModeX(const uint8_t* plain, uint32_t len, uint8_t* out, uint32_t capacity, const CipherKey key) {
    if (len == 0) return 0;
    const uint32_t pad = padFor(len);
    // One extra block is added: 10 bytes gives pad 6 and a total of 24.
    const uint32_t total = len + 8 + pad;
    if (capacity < total) return 0;
    // Clears the entire output capacity, not just the `total` bytes that are used.
    std::memset(out, 0, capacity);
    std::random_device rd;
    uint8_t p[8];
    // The low three bits carry the pad count and the high five bits are random; decryptModeX reads
    // only the low three.
    p[0] = static_cast<uint8_t>((rd() & 0xF8) | pad);
    for (uint32_t i = 1; i <= pad; ++i) p[i] = static_cast<uint8_t>(rd());
    // The first block holds 7 - pad plain bytes after the count byte and the pad random bytes;
    // with 10 bytes and pad 6, that is one byte.
    uint32_t used = 7 - pad;
    std::memcpy(p + 1 + pad, plain, used);
    teaBlockX(p, out, key, kRoundsX);
    uint8_t prevPlain[8];
    std::memcpy(prevPlain, p, 8);
    for (uint32_t at = 8; at < total; at += 8) {
        // Whole 8-byte blocks are taken while more than one plain byte is left. The last byte then
        // goes alone into a final block followed by seven zeros. For 10 bytes: 1 byte in the first
        // block, bytes 1 to 8 in the second, byte 9 in the third.
        if (used < len - 1) {
            std::memcpy(p, plain + used, 8);
            used += 8;
        } else {
            std::memset(p, 0, 8);
            p[0] = plain[len - 1];
        }
        uint8_t x[8];
        std::memcpy(x, p, 8);
        // Each block's input is XORed with the finished previous cipher block, and the enciphered
        // result with the previous plain block (including the random first block).
        xorBlock(x, out + at - 8);
        teaBlockX(x, out + at, key, kRoundsX);
        xorBlock(out + at, prevPlain);
        std::memcpy(prevPlain, p, 8);
    }
    return total;
}

uint32_t decryptModeX(const uint8_t* cipher, uint32_t len, uint8_t* out, uint32_t capacity, const CipherKey key) {
    if (len % 8 != 0 || len <= 8) return 0;
    uint8_t p[8];
    teaBlockX(cipher, p, key, -static_cast<int>(kRoundsX));
    // The pad count is read after the first block has been deciphered; `len` must still cover that
    // count plus the extra block and at least one plain byte.
    const uint32_t pad = p[0] & 7;
    if (len < pad + 9) return 0;
    const uint32_t plainLen = len - pad - 8;
    if (plainLen > capacity) return 0;
    uint32_t written = 7 - pad;
    std::memcpy(out, p + 1 + pad, written);
    for (uint32_t at = 8; at < len; at += 8) {
        uint8_t x[8];
        std::memcpy(x, cipher + at, 8);
        xorBlock(x, p);
        teaBlockX(x, p, key, -static_cast<int>(kRoundsX));
        xorBlock(p, cipher + at - 8);
        // Every block but the last is copied whole. The last block must hold one plain byte
        // followed by seven zeros, or the payload is rejected.
        if (at + 8 < len) {
            std::memcpy(out + written, p, 8);
            written += 8;
        } else {
            for (int i = 1; i < 8; ++i) {
                if (p[i] != 0) return 0;
            }
            out[written] = p[0];
        }
    }
    return plainLen;
}

bool encryptPacket(const char* frame, uint32_t len, char* out, uint32_t& capacity, const CipherKey key, int mode) {
    // A frame needs at least one body byte after its 3-byte header.
    if (len <= kHeader || capacity < kHeader) return false;
    const auto* body = reinterpret_cast<const uint8_t*>(frame) + kHeader;
    auto* dst = reinterpret_cast<uint8_t*>(out) + kHeader;
    const uint32_t room = capacity - kHeader;
    const uint32_t n = mode == kCipherModeT ? encryptModeT(body, len - kHeader, dst, room, key)
                                            : encryptModeX(body, len - kHeader, dst, room, key);
    // A zero length from the mode function means failure; the finished frame must also fit the
    // 16-bit length field.
    if (n == 0 || n + kHeader > kMaxFrame) return false;
    storeLength(n + kHeader, out);
    // The mode byte goes in place of the request marker at offset 2.
    out[2] = mode == kCipherModeT ? kFrameModeT : kFrameModeX;
    capacity = n + kHeader;
    return true;
}

bool decryptPacket(const char* frame, uint32_t len, char* out, uint32_t& capacity, const CipherKey key, int mode) {
    if (len <= kHeader || capacity < kHeader) return false;
    const auto* payload = reinterpret_cast<const uint8_t*>(frame) + kHeader;
    auto* dst = reinterpret_cast<uint8_t*>(out) + kHeader;
    const uint32_t room = capacity - kHeader;
    // Any mode other than kCipherModeT is deciphered as mode X.
    const uint32_t n = mode == kCipherModeT ? decryptModeT(payload, len - kHeader, dst, room, key)
                                            : decryptModeX(payload, len - kHeader, dst, room, key);
    if (n == 0 || n + kHeader > kMaxFrame) return false;
    // Only the length is rewritten; byte 2 of `out` stays as it was.
    storeLength(n + kHeader, out);
    capacity = n + kHeader;
    return true;
}

bool uncompressPacket(const char* frame, uint32_t len, char* out, uint32_t& capacity) {
    if (len <= kHeader || capacity < kHeader) return false;
    // zlib's length is in and out: the room after the header on entry, the inflated size on
    // return.
    uLongf n = capacity - kHeader;
    // Any zlib result other than Z_OK fails, including output that does not fit in the room.
    if (uncompress(reinterpret_cast<Bytef*>(out) + kHeader, &n, reinterpret_cast<const Bytef*>(frame) + kHeader,
                   len - kHeader) != Z_OK ||
        n + kHeader > kMaxFrame) {
        return false;
    }
    storeLength(static_cast<uint32_t>(n + kHeader), out);
    capacity = static_cast<uint32_t>(n + kHeader);
    return true;
}
