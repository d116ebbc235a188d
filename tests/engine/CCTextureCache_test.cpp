/*
 * Checks CCTextureCache and image decoding. The Textures fixture writes files into a temporary
 * folder, and save writes raw byte vectors, such as the PVR.CCZ packs built by cczContainer and
 * pvr3. The tests check cache keys and removal, premultiplied PNG decoding, JPEG and WebP
 * decoding, plain and enciphered PVR.CCZ packs, a hand-built RGBA4444 PVR header, and an
 * asynchronous load that calls back in a later frame.
 */
#include "EngineTestSupport.h"
#include "support/Bytes.h"

#include <webp/encode.h>
#include <zlib.h>

#include <cstring>

using namespace cocos2d;

class Textures : public EngineTest {
protected:
    TempFolder files;
    CCTextureCache* cache() { return CCTextureCache::sharedTextureCache(); }

    void save(const std::string& name, const std::vector<unsigned char>& data) {
        files.write(name, std::string(data.begin(), data.end()));
    }
};

TEST_F(Textures, KeysAreFullPathsAndUnusedTexturesCanBeDropped) {
    files.solidPng("a.png", 4, 4, ccc4(1, 2, 3, 255));
    CCTexture2D* t = cache()->addImage("a.png");
    ASSERT_NE(t, nullptr);
    // A relative name and its full path give the same texture, and either can be used to look it
    // up.
    EXPECT_EQ(cache()->addImage((files.path + "a.png").c_str()), t);
    EXPECT_EQ(cache()->textureForKey("a.png"), t);
    EXPECT_EQ(cache()->textureForKey((files.path + "a.png").c_str()), t);
    EXPECT_EQ(t->getPixelsWide(), 4u);

    t->retain();
    cache()->removeUnusedTextures();
    // removeUnusedTextures spares a texture retained elsewhere. Once only the cache holds it, the
    // next call drops it.
    EXPECT_EQ(cache()->textureForKey("a.png"), t);
    t->release();
    cache()->removeUnusedTextures();
    EXPECT_EQ(cache()->textureForKey("a.png"), nullptr);

    cache()->addImage("a.png");
    cache()->removeTextureForKey("a.png");
    EXPECT_EQ(cache()->textureForKey("a.png"), nullptr);
}

TEST_F(Textures, ImagesDecodeToPremultipliedRgba) {
    files.png("half.png", 2, 1, [](int x, int) { return x == 0 ? ccc4(255, 255, 255, 128) : ccc4(10, 20, 30, 255); });
    CCImage image;
    ASSERT_TRUE(image.initWithImageFile("half.png"));
    EXPECT_TRUE(image.hasAlpha());
    EXPECT_TRUE(image.isPremultipliedAlpha());
    const unsigned char* p = image.getData();
    // The half-transparent white pixel premultiplies to 255 × 128 / 255 ≈ 128. The opaque second
    // pixel keeps its 10.
    EXPECT_NEAR(p[0], 128, 1);
    EXPECT_EQ(p[3], 128);
    EXPECT_EQ(p[4], 10);
    // Twelve bytes of plain text are not any image format, so the init fails.
    EXPECT_FALSE(image.initWithImageData((void*)"not an image", 12));
}

// Card art ships as JPEG and WebP as well as PNG; each decodes to the same
// opaque colour (within the lossy codecs' error).
TEST_F(Textures, JpegAndWebpDecodeLikePng) {
    const int w = 8, h = 8;
    std::vector<unsigned char> rgba((size_t)w * h * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = 200; rgba[i + 1] = 40; rgba[i + 2] = 90; rgba[i + 3] = 255;
    }
    CCImage source;
    ASSERT_TRUE(source.initWithImageData(rgba.data(), (int)rgba.size(), CCImage::kFmtRawData, w, h));
    ASSERT_TRUE(source.saveToFile((files.path + "art.jpg").c_str()));
    uint8_t* webp = 0;
    // Quality 90. The encoder's buffer is written to a file and then freed with WebPFree.
    const size_t webpSize = WebPEncodeRGBA(rgba.data(), w, h, w * 4, 90, &webp);
    ASSERT_GT(webpSize, 0u);
    files.write("art.webp", std::string(reinterpret_cast<const char*>(webp), webpSize));
    WebPFree(webp);

    for (const char* name : {"art.jpg", "art.webp"}) {
        SCOPED_TRACE(name);
        CCImage image;
        ASSERT_TRUE(image.initWithImageFile(name));
        EXPECT_EQ(image.getWidth(), w);
        EXPECT_EQ(image.getHeight(), h);
        const unsigned char* p = image.getData();
        // The JPEG may decode without alpha, so each pixel's stride is 3 or 4 bytes.
        const int stride = image.hasAlpha() ? 4 : 3;
        const unsigned char* centre = p + ((size_t)(h / 2) * w + w / 2) * stride;
        // The centre pixel (4, 4) must be within 8 of each source channel, which allows for lossy
        // error.
        EXPECT_NEAR(centre[0], 200, 8);
        EXPECT_NEAR(centre[1], 40, 8);
        EXPECT_NEAR(centre[2], 90, 8);
        EXPECT_NE(cache()->addImage(name), nullptr);
    }
}

TEST_F(Textures, PvrCczPacksLoadPlainAndEnciphered) {
    const std::vector<unsigned char> rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    // The last pvr3 argument differs between the plain and secret packs, matching
    // hasPremultipliedAlpha true and false below.
    save("plain.pvr.ccz", cczContainer(pvr3(2, 2, rgba, true), false));
    // The key must be set before the enciphered container is built and before it is loaded.
    ZipUtils::ccSetPvrEncryptionKey(0x12345678, 0x9abcdef0, 0x0fedcba9, 0x87654321);
    save("secret.pvr.ccz", cczContainer(pvr3(2, 2, rgba, false), true));

    CCTexture2D* plain = cache()->addImage("plain.pvr.ccz");
    ASSERT_FALSE(cache()->isPlaceholder(plain));
    EXPECT_EQ(plain->getPixelsWide(), 2u);
    EXPECT_TRUE(plain->hasPremultipliedAlpha());
    CCTexture2D* secret = cache()->addImage("secret.pvr.ccz");
    ASSERT_FALSE(cache()->isPlaceholder(secret));
    EXPECT_FALSE(secret->hasPremultipliedAlpha());

    // With another key the checksum fails and the placeholder stands in.
    ZipUtils::ccSetPvrEncryptionKey(1, 2, 3, 4);
    save("secret2.pvr.ccz", cczContainer(pvr3(2, 2, rgba, false), false));
    ZipUtils::ccSetPvrEncryptionKey(0x12345678, 0x9abcdef0, 0x0fedcba9, 0x87654321);
    save("wrongkey.pvr.ccz", cczContainer(pvr3(2, 2, rgba, false), true));
    ZipUtils::ccSetPvrEncryptionKey(1, 2, 3, 4);
    // wrongkey was enciphered under the first key and is loaded after switching keys. The checksum
    // fails, so the cache returns its placeholder.
    EXPECT_TRUE(cache()->isPlaceholder(cache()->addImage("wrongkey.pvr.ccz")));

    // The decoded pixels reach the screen: top-left texel is red.
    CCScene* scene = runScene();
    CCSprite* s = CCSprite::createWithTexture(plain);
    // Scaled ten times, the 2x2 texture covers 90..110 by 40..60 around (100, 50). (93, 57) is in
    // the top-left texel, which is the red first pixel, and (107, 43) is in the bottom-right
    // texel, which is white.
    s->setScale(10);
    s->setPosition(ccp(100, 50));
    scene->addChild(s);
    frames();
    EXPECT_COLOR_NEAR(pixel(93, 57), 255, 0, 0, 2);
    EXPECT_COLOR_NEAR(pixel(107, 43), 255, 255, 255, 2);
}

TEST_F(Textures, PackedPvrFormatsDecode) {
    // RGBA4444, one pixel: r=15, g=0, b=8, a=15 -> 0xF08F little-endian.
    std::vector<unsigned char> v3(52, 0);
    auto put = [&](size_t at, unsigned int v) { for (int i = 0; i < 4; ++i) v3[at + i] = (unsigned char)(v >> (8 * i)); };
    put(0, 0x03525650);
    put(8, 0x61626772);
    put(12, 0x04040404);
    put(24, 1);
    put(28, 1);
    // Pixel bytes 0x8F then 0xF0 form 0xF08F in little-endian order.
    v3.push_back(0x8F);
    v3.push_back(0xF0);
    CCTexturePVR pvr;
    ASSERT_TRUE(pvr.initWithData(v3.data(), (unsigned int)v3.size()));
    EXPECT_EQ(pvr.getFormat(), kCCTexture2DPixelFormat_RGBA4444);
    EXPECT_EQ(pvr.getData()[0], 255);
    EXPECT_EQ(pvr.getData()[1], 0);
    // 4-bit channels widen by × 17: 15 becomes 255 and 8 becomes 136.
    EXPECT_EQ(pvr.getData()[2], 136);
    EXPECT_EQ(pvr.getData()[3], 255);
    // Truncated pixel data is refused.
    v3.pop_back();
    // With one byte removed, less than the 2 bytes the pixel needs remains, so the init fails.
    EXPECT_FALSE(pvr.initWithData(v3.data(), (unsigned int)v3.size()));
}

TEST_F(Textures, AsyncLoadCallsBackOnTheNextFrame) {
    struct Receiver : CCObject {
        CCTexture2D* got = 0;
        // Records the texture the cache passes back.
        void loaded(CCObject* t) { got = static_cast<CCTexture2D*>(t); }
    };
    files.solidPng("b.png", 2, 2, ccc4(0, 0, 0, 255));
    runScene();
    Receiver* r = new Receiver();
    cache()->addImageAsync("b.png", r, callfuncO_selector(Receiver::loaded));
    // Nothing is delivered during the call itself.
    EXPECT_EQ(r->got, nullptr);
    frames(2);
    // Within two frames the callback receives the texture the cache now holds under b.png.
    EXPECT_EQ(r->got, cache()->textureForKey("b.png"));
    // Created with new, so this release balances that reference.
    r->release();
}
