#ifndef VELKOR_ENGINE_ZIPUTILS_H
#define VELKOR_ENGINE_ZIPUTILS_H

namespace cocos2d {

// Compressed containers used by texture packs.
//
// A .ccz file is a 16-byte header followed by a zlib stream. Header fields
// are big-endian: 4-byte signature, u16 compression type (0 = zlib), u16
// version, u32 reserved, u32 uncompressed length. Signature "CCZ!" is plain
// (version up to 2). Signature "CCZp" is enciphered (version 0): everything
// from byte 12 on, read as native 32-bit words, is XORed with a key stream
// made from the 128-bit pack key (the whole first 512 words, then one word
// in 64); the reserved field holds the XOR of the first 128 plain words,
// which is checked before inflating. An uncompressed length beyond what the
// compressed bytes can expand to (1032 times their size) is refused.
class ZipUtils {
public:
    // Inflates zlib or gzip data into a new[] buffer; returns its length, or a
    // negative value on failure.
    static int ccInflateMemory(unsigned char* in, unsigned int inLength, unsigned char** out);
    static int ccInflateMemoryWithHint(unsigned char* in, unsigned int inLength, unsigned char** out,
                                       unsigned int outLengthHint);
    static int ccInflateGZipFile(const char* filename, unsigned char** out);
    static int ccInflateCCZFile(const char* filename, unsigned char** out);
    static int ccInflateCCZBuffer(const unsigned char* buffer, int len, unsigned char** out);

    // The pack key, in four 32-bit parts; set once before the first pack is read.
    static void ccSetPvrEncryptionKeyPart(int index, unsigned int value);
    static void ccSetPvrEncryptionKey(unsigned int keyPart1, unsigned int keyPart2, unsigned int keyPart3,
                                      unsigned int keyPart4);
    // XORs the key stream over len words (enciphers and deciphers alike).
    static void ccDecodeEncodedPvr(unsigned int* data, int len);
    static unsigned int ccChecksumPvr(const unsigned int* data, int len);
};

} // namespace cocos2d

#endif
