/*
 * Inflates zlib, gzip and .ccz data into new[] buffers the caller owns, returning the length or
 * -1. The file readers load a whole file through CCFileUtils, inflate it from memory and free the
 * file buffer. ccInflateCCZBuffer checks the header and deciphers "CCZp" data in a copy with
 * ccDecodeEncodedPvr. It then checks ccChecksumPvr against the header and uncompresses into a
 * buffer sized from the header. The key parts live in one function-local static; changing a part
 * drops its cached key stream, which the next decode rebuilds.
 */
#include "ZipUtils.h"

#include <zlib.h>

#include <climits>
#include <cstring>
#include <vector>

#include "CCFileUtils.h"

namespace cocos2d {

int ZipUtils::ccInflateMemory(unsigned char* in, unsigned int inLength, unsigned char** out) {
    // Starts with a 256 KiB buffer, which doubles as needed.
    return ccInflateMemoryWithHint(in, inLength, out, 256 * 1024);
}

int ZipUtils::ccInflateMemoryWithHint(unsigned char* in, unsigned int inLength, unsigned char** out,
                                      unsigned int outLengthHint) {
    *out = 0;
    z_stream s;
    // Zeroing leaves zalloc, zfree and opaque null, so zlib uses its default allocator.
    std::memset(&s, 0, sizeof s);
    // 15 + 32: accept both zlib and gzip headers.
    if (inflateInit2(&s, 15 + 32) != Z_OK) return -1;
    // A zero hint starts at 1024 bytes instead.
    std::vector<unsigned char> buffer(outLengthHint ? outLengthHint : 1024);
    s.next_in = in;
    s.avail_in = inLength;
    int rc = Z_OK;
    while (rc == Z_OK) {
        // Grows when the previous call filled the buffer: a 1024 hint becomes 2048, then 4096.
        if (s.total_out == buffer.size()) buffer.resize(buffer.size() * 2);
        s.next_out = buffer.data() + s.total_out;
        s.avail_out = (uInt)(buffer.size() - s.total_out);
        rc = inflate(&s, Z_NO_FLUSH);
        // Z_BUF_ERROR with room left means no progress was possible: the input ended before the
        // stream did.
        if (rc == Z_BUF_ERROR && s.avail_out != 0) break;
        // With no room left it only means the buffer was full, so the loop grows it and continues.
        if (rc == Z_BUF_ERROR) rc = Z_OK;
    }
    const uLong total = s.total_out;
    inflateEnd(&s);
    // Anything but a complete stream, truncated input included, returns -1 with *out null.
    if (rc != Z_STREAM_END) {
        CCLog("cocos2d: ZipUtils: inflate failed (%d)", rc);
        return -1;
    }
    *out = new unsigned char[total ? total : 1];
    std::memcpy(*out, buffer.data(), total);
    return (int)total;
}

int ZipUtils::ccInflateGZipFile(const char* filename, unsigned char** out) {
    unsigned long size = 0;
    unsigned char* data = CCFileUtils::sharedFileUtils()->getFileData(filename, "rb", &size);
    *out = 0;
    if (!data) return -1;
    const int n = ccInflateMemory(data, (unsigned int)size, out);
    delete[] data;
    return n;
}

int ZipUtils::ccInflateCCZFile(const char* filename, unsigned char** out) {
    unsigned long size = 0;
    unsigned char* data = CCFileUtils::sharedFileUtils()->getFileData(filename, "rb", &size);
    *out = 0;
    if (!data) return -1;
    const int n = ccInflateCCZBuffer(data, (int)size, out);
    delete[] data;
    return n;
}

static unsigned int bigEndian32(const unsigned char* p) {
    return (unsigned int)p[0] << 24 | (unsigned int)p[1] << 16 | (unsigned int)p[2] << 8 | p[3];
}
static unsigned int bigEndian16(const unsigned char* p) { return (unsigned int)p[0] << 8 | p[1]; }

static const int kHeaderSize = 16;
static const uLong kMaxDeflateRatio = 1032;

int ZipUtils::ccInflateCCZBuffer(const unsigned char* buffer, int len, unsigned char** out) {
    *out = 0;
    if (len < kHeaderSize) {
        CCLog("cocos2d: Invalid CCZ file");
        return -1;
    }
    // Works on a copy, so deciphering never writes into the caller's const buffer.
    std::vector<unsigned char> data(buffer, buffer + len);
    const unsigned char* h = data.data();
    const bool plain = std::memcmp(h, "CCZ!", 4) == 0;
    const bool enciphered = std::memcmp(h, "CCZp", 4) == 0;
    if (!plain && !enciphered) {
        CCLog("cocos2d: Invalid CCZ file");
        return -1;
    }
    // Plain files accept versions 0 to 2; enciphered files accept version 0 only.
    if (bigEndian16(h + 6) > (plain ? 2u : 0u)) {
        CCLog("cocos2d: Unsupported CCZ header format");
        return -1;
    }
    // Compression type 0 is the only one accepted.
    if (bigEndian16(h + 4) != 0) {
        CCLog("cocos2d: CCZ Unsupported compression method");
        return -1;
    }
    if (enciphered) {
        // Counts whole words from byte 12 to the end. For len 30 that is (30-12)/4 = 4 words, and
        // the last two bytes stay as read.
        const int words = (len - 12) / 4;
        std::vector<unsigned int> ints((size_t)words);
        // Copied into an int vector because the bytes at offset 12 need not be aligned for
        // unsigned int access.
        std::memcpy(ints.data(), data.data() + 12, (size_t)words * 4);
        ccDecodeEncodedPvr(ints.data(), words);
        // The checksum covers the deciphered words, including the length at byte 12. The stored
        // value at byte 8 lies before them and is compared as read.
        if (ccChecksumPvr(ints.data(), words) != bigEndian32(h + 8)) {
            CCLog("cocos2d: Can't decrypt image file. Is the decryption key valid?");
            return -1;
        }
        // Deciphered words go back over the copy, so the length read next is the plain one.
        std::memcpy(data.data() + 12, ints.data(), (size_t)words * 4);
    }
    // Packs are downloaded: the header's length is believed only as far as
    // the compressed bytes could possibly expand (deflate's best is about
    // 1032 to 1), so a lying header cannot make us allocate gigabytes.
    uLongf expected = bigEndian32(data.data() + 12);
    // For 1000 compressed bytes, at most 1,032,000 uncompressed bytes are accepted.
    const uLong compressed = (uLong)(len - kHeaderSize);
    if (expected > compressed * kMaxDeflateRatio || expected > (uLongf)INT_MAX) {
        CCLog("cocos2d: CCZ: uncompressed length %lu refused for %lu compressed bytes", (unsigned long)expected,
              (unsigned long)compressed);
        return -1;
    }
    unsigned char* result = new unsigned char[expected ? expected : 1];
    // uncompress sets expected to the real length. A stream longer than the header claims fails,
    // and the buffer is freed.
    if (uncompress(result, &expected, data.data() + kHeaderSize, (uLong)(len - kHeaderSize)) != Z_OK) {
        CCLog("cocos2d: CCZ: Failed to uncompress data");
        delete[] result;
        return -1;
    }
    *out = result;
    return (int)expected;
}

namespace {
struct PvrKey {
    unsigned int parts[4] = {0, 0, 0, 0};
    // The cached key stream, 1024 words, used only while streamValid is set.
    unsigned int stream[1024];
    bool streamValid = false;
};
// Created on first use and shared by every call in the process.
PvrKey& pvrKey() {
    static PvrKey key;
    return key;
}
} // namespace

void ZipUtils::ccSetPvrEncryptionKeyPart(int index, unsigned int value) {
    // An index outside 0..3 is ignored without notice.
    if (index < 0 || index > 3) return;
    PvrKey& k = pvrKey();
    // Only a changed part invalidates the stream, so setting the same key again keeps the cache.
    if (k.parts[index] != value) {
        k.parts[index] = value;
        k.streamValid = false;
    }
}

// Goes through the part setter, so any changed part drops the cached stream.
void ZipUtils::ccSetPvrEncryptionKey(unsigned int a, unsigned int b, unsigned int c, unsigned int d) {
    ccSetPvrEncryptionKeyPart(0, a);
    ccSetPvrEncryptionKeyPart(1, b);
    ccSetPvrEncryptionKeyPart(2, c);
    ccSetPvrEncryptionKeyPart(3, d);
}

// The key stream is six XXTEA rounds over 1024 zero words under the pack key.
void ZipUtils::ccDecodeEncodedPvr(unsigned int* data, int len) {
    // enclen is the stream length, securelen the count of leading words all enciphered, and
    // distance the stride after them.
    const int enclen = 1024, securelen = 512, distance = 64;
    PvrKey& k = pvrKey();
    if (!k.streamValid) {
        std::memset(k.stream, 0, sizeof k.stream);
        const unsigned int delta = 0x9e3779b9;
        unsigned int y, p, e, sum = 0, z = k.stream[enclen - 1];
        unsigned int rounds = 6;
        auto mx = [&] { return (((z >> 5 ^ y << 2) + (y >> 3 ^ z << 4)) ^ ((sum ^ y) + (k.parts[(p & 3) ^ e] ^ z))); };
        do {
            sum += delta;
            e = (sum >> 2) & 3;
            for (p = 0; p < (unsigned int)enclen - 1; p++) {
                y = k.stream[p + 1];
                z = k.stream[p] += mx();
            }
            y = k.stream[0];
            z = k.stream[enclen - 1] += mx();
        } while (--rounds);
        k.streamValid = true;
    }
    // b is the next stream index. It wraps at 1024, although the first loop uses at most 512.
    int b = 0, i = 0;
    // For 700 words, words 0..511 each take a stream word. After that, words 512, 576 and 640 take
    // stream words 512..514.
    for (; i < len && i < securelen; i++) {
        data[i] ^= k.stream[b++];
        if (b >= enclen) b = 0;
    }
    for (; i < len; i += distance) {
        data[i] ^= k.stream[b++];
        if (b >= enclen) b = 0;
    }
}

unsigned int ZipUtils::ccChecksumPvr(const unsigned int* data, int len) {
    unsigned int cs = 0;
    // XOR of at most the first 128 words; 0 when len is 0 or less.
    for (int i = 0; i < len && i < 128; i++) cs ^= data[i];
    return cs;
}

} // namespace cocos2d
