/*
 * Shared support for the engine tests. EngineTest sets up a 200x100 view and a director stepped
 * with a fixed delta, and its helpers run frames, read pixels and start scenes. TempFolder gives
 * each test a throwaway writable folder that is also the first search path, and it restores the
 * environment on destruction. pvr3 and cczContainer build image and container bytes in memory.
 * CallLog, LifeLogged and EXPECT_COLOR_NEAR record and check call order and colours.
 */
#ifndef VELKOR_TESTS_ENGINE_TESTSUPPORT_H
#define VELKOR_TESTS_ENGINE_TESTSUPPORT_H

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "cocos2d.h"
#include "support/Bytes.h"

// A 200x100 offscreen window whose design resolution equals its frame, and a
// director stepped with a fixed 1/10 s per frame.
class EngineTest : public ::testing::Test {
protected:
    static constexpr float kWidth = 200, kHeight = 100, kFrame = 0.1f;

    void SetUp() override {
        using namespace cocos2d;
        CCEGLView* view = CCEGLView::sharedOpenGLView();
        // The frame size is set before the view is handed to the director and before the design
        // resolution is set.
        view->setFrameSize(kWidth, kHeight);
        CCDirector* d = CCDirector::sharedDirector();
        d->setOpenGLView(view);
        // The design resolution equals the frame with exact fit, so one design point is one pixel.
        view->setDesignResolutionSize(kWidth, kHeight, kResolutionExactFit);
        // A fixed delta makes each mainLoop advance exactly 0.1 s, whatever the wall time: 20
        // frames is 2 s.
        d->setFixedDeltaTime(kFrame);
    }

    void TearDown() override {
        using namespace cocos2d;
        CCDirector* d = CCDirector::sharedDirector();
        // The director is ended only if a scene was started. The extra mainLoop lets the director
        // carry out end(), so scenes leave here; this is why a test's CallLog must outlive
        // TearDown.
        if (d->getRunningScene() || d->getSceneCount() > 0) {
            d->end();
            d->mainLoop();
        }
        // Pops the pool manager's current autorelease pool, which drops the references it holds
        // for objects autoreleased during the test.
        CCPoolManager::sharedPoolManager()->pop();
    }

    // Runs whole frames: scheduler, pending scene change, drawing, pool.
    static void frames(int n = 1) {
        for (int i = 0; i < n; ++i) cocos2d::CCDirector::sharedDirector()->mainLoop();
    }

    // The colour at a window pixel (origin bottom left) of the last frame.
    static cocos2d::ccColor4B pixel(int x, int y) {
        cocos2d::ccColor4B c = {0, 0, 0, 0};
        // glReadPixels counts rows from the bottom. If the read fails, c stays all zero.
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &c);
        return c;
    }

    static cocos2d::CCScene* runScene() {
        cocos2d::CCScene* s = cocos2d::CCScene::create();
        cocos2d::CCDirector::sharedDirector()->runWithScene(s);
        // One frame, so the scene is running when this returns.
        frames();
        return s;
    }
};

// A fresh folder for files a test writes; while it lives it is also the
// writable folder (XDG_DATA_HOME) and the first search path.
struct TempFolder {
    // Ends with "/" so file names can be appended directly.
    std::string path;
    // The search paths are saved in the initializer, before this folder is added to them.
    TempFolder() : savedSearchPaths(cocos2d::CCFileUtils::sharedFileUtils()->getSearchPaths()) {
        // An empty saved value means the variable was unset, and the destructor then unsets it
        // again.
        if (const char* data = std::getenv("XDG_DATA_HOME")) savedData = data;
        std::string tmpl = (std::filesystem::temp_directory_path() / "velkor-engine-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in the buffer itself, and the resulting name becomes the
        // path.
        path = std::string(mkdtemp(tmpl.data())) + "/";
        setenv("XDG_DATA_HOME", path.c_str(), 1);
        cocos2d::CCFileUtils::sharedFileUtils()->addSearchPath(path.c_str());
    }
    ~TempFolder() {
        cocos2d::CCFileUtils::sharedFileUtils()->setSearchPaths(savedSearchPaths);
        if (savedData.empty()) unsetenv("XDG_DATA_HOME");
        else setenv("XDG_DATA_HOME", savedData.c_str(), 1);
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(path, ec);
    }
    // Copying is disabled because each copy's destructor would delete the folder and restore the
    // environment again.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    // Writes an RGBA image (rows from the top) as PNG; returns its file name.
    std::string png(const std::string& name, int w, int h,
                    const std::function<cocos2d::ccColor4B(int x, int y)>& colour) const {
        std::vector<unsigned char> px((size_t)w * h * 4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const cocos2d::ccColor4B c = colour(x, y);
                // Rows are stored top to bottom: for w = 3, pixel (1,2) starts at byte (2*3 + 1)*4
                // = 28.
                unsigned char* p = &px[((size_t)y * w + x) * 4];
                p[0] = c.r; p[1] = c.g; p[2] = c.b; p[3] = c.a;
            }
        cocos2d::CCImage image;
        image.initWithImageData(px.data(), (int)px.size(), cocos2d::CCImage::kFmtRawData, w, h);
        image.saveToFile((path + name).c_str(), false);
        return name;
    }
    std::string solidPng(const std::string& name, int w, int h, cocos2d::ccColor4B c) const {
        // The colour function ignores the coordinates, so every pixel gets c.
        return png(name, w, h, [c](int, int) { return c; });
    }
    // Binary mode, so the text reaches the file byte for byte.
    std::string write(const std::string& name, const std::string& text) const {
        FILE* f = fopen((path + name).c_str(), "wb");
        fwrite(text.data(), 1, text.size(), f);
        fclose(f);
        return name;
    }

private:
    std::vector<std::string> savedSearchPaths;
    std::string savedData;
};

// A PVR v3 file of RGBA8888 pixels.
inline std::vector<unsigned char> pvr3(unsigned int w, unsigned int h, const std::vector<unsigned char>& rgba,
                                       bool premultiplied) {
    std::vector<unsigned char> out(52, 0);
    // Writes a 32-bit value little-endian at byte offset at, so byte i holds bits 8i to 8i+7.
    auto put = [&](size_t at, unsigned int v) { for (int i = 0; i < 4; ++i) out[at + i] = (unsigned char)(v >> (8 * i)); };
    put(0, 0x03525650);
    put(4, premultiplied ? 2 : 0);
    put(8, 0x61626772);
    put(12, 0x08080808);
    // Height goes at offset 24 and width at 28.
    put(24, h);
    put(28, w);
    put(32, 1);
    put(36, 1);
    put(40, 1);
    put(44, 1);
    // The pixel bytes follow the 52-byte header directly.
    appendBytes(out, rgba);
    return out;
}

// Wraps data in a .ccz container, enciphered with the current pack key when asked.
inline std::vector<unsigned char> cczContainer(const std::vector<unsigned char>& plain, bool encipher) {
    uLongf size = compressBound(plain.size());
    std::vector<unsigned char> body(size);
    // compressBound gives a worst-case size, and compress lowers size to the real length before
    // the resize.
    compress(body.data(), &size, plain.data(), plain.size());
    body.resize(size);
    std::vector<unsigned char> out(16, 0);
    std::memcpy(out.data(), encipher ? "CCZp" : "CCZ!", 4);
    out[7] = encipher ? 0 : 2;
    const unsigned int len = (unsigned int)plain.size();
    // The uncompressed length is stored big-endian in bytes 12 to 15: a length of 0x0102 gives 00
    // 00 01 02.
    for (int i = 0; i < 4; ++i) out[12 + i] = (unsigned char)(len >> (24 - 8 * i));
    appendBytes(out, body);
    while ((out.size() - 12) % 4) out.push_back(0);
    if (encipher) {
        std::vector<unsigned int> words((out.size() - 12) / 4);
        std::memcpy(words.data(), out.data() + 12, words.size() * 4);
        // The checksum covers the words before they are transformed, and it is stored big-endian
        // in bytes 8 to 11.
        const unsigned int sum = cocos2d::ZipUtils::ccChecksumPvr(words.data(), (int)words.size());
        for (int i = 0; i < 4; ++i) out[8 + i] = (unsigned char)(sum >> (24 - 8 * i));
        cocos2d::ZipUtils::ccDecodeEncodedPvr(words.data(), (int)words.size());
        // The words are transformed in place and copied back over the bytes from offset 12 on.
        std::memcpy(out.data() + 12, words.data(), words.size() * 4);
    }
    return out;
}

// Records calls in order, for tests of call order.
struct CallLog {
    std::vector<std::string> calls;
    void add(const std::string& s) { calls.push_back(s); }
    std::string joined() const {
        std::string out;
        // Entries are joined with single spaces and no leading space; an empty log joins to "".
        for (const auto& c : calls) out += (out.empty() ? "" : " ") + c;
        return out;
    }
};

// A node class that logs its life-cycle calls as "<name>.<call>".
template <class Base>
struct LifeLogged : Base {
    CallLog* log = 0;
    std::string name;
    // init runs before log and name are set. The node is returned autoreleased, so the caller
    // holds no reference of its own.
    static LifeLogged* make(CallLog* l, const std::string& n) {
        LifeLogged* node = new LifeLogged();
        node->init();
        node->log = l;
        node->name = n;
        node->autorelease();
        return node;
    }
    // enter and entered are logged after the base call, while exiting, exit and cleanup are logged
    // before it.
    void onEnter() override { Base::onEnter(); log->add(name + ".enter"); }
    void onEnterTransitionDidFinish() override { Base::onEnterTransitionDidFinish(); log->add(name + ".entered"); }
    void onExitTransitionDidStart() override { log->add(name + ".exiting"); Base::onExitTransitionDidStart(); }
    void onExit() override { log->add(name + ".exit"); Base::onExit(); }
    void cleanup() override { log->add(name + ".cleanup"); Base::cleanup(); }
};

// Evaluates actual once and checks only red, green and blue, each within tol. The do-while(0)
// makes the macro a single statement.
#define EXPECT_COLOR_NEAR(actual, R, G, B, tol)                 \
    do {                                                        \
        const cocos2d::ccColor4B _c = (actual);                 \
        EXPECT_NEAR(_c.r, (R), (tol)) << "red";                 \
        EXPECT_NEAR(_c.g, (G), (tol)) << "green";               \
        EXPECT_NEAR(_c.b, (B), (tol)) << "blue";                \
    } while (0)

#endif
