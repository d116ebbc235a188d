#ifndef VELKOR_TESTS_FRAMEWORK_SUPPORT_H
#define VELKOR_TESTS_FRAMEWORK_SUPPORT_H

#include "support/TempDir.h"
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <lua.hpp>

#include "../engine/EngineTestSupport.h"
#include "data/GameInfo.h"
#include "data/ToLua.h"
#include "data/bindings/clientInfo.h"
#include "data/bindings/toolData.h"
#include "framework/FloatingMessage.h"
#include "framework/GameAdapt.h"
#include "framework/SceneLinks.h"
#include "framework/SpriteManage.h"
#include "framework/ShowMessage.h"
#include "gamescene.h"
#include "loading/GameLoading.h"
#include "taskmanage/TaskManage.h"
#include "tcpengine/util/Clock.h"

// Records every task event delivered while it is installed.
class EventLog : public CTaskHandle {
public:
    EventLog() { m_finishOnEvent2 = false; }
    void upData(CTaskEvent& event) override { seen().push_back(event.getEventId()); }
    static std::vector<int>& seen() {
        static std::vector<int> events;
        return events;
    }
    static void install() {
        static const bool installed = [] {
            CTaskManage::getInstance()->addHandle(new EventLog());
            return true;
        }();
        (void)installed;
        seen().clear();
    }
    static bool saw(int id) {
        for (int e : seen())
            if (e == id) return true;
        return false;
    }
};

class TestScene : public gameScene {
public:
    explicit TestScene(int16_t id = 400) : gameScene(id) { init(); }
    void onConnected() override { calls.push_back("connected"); }
    void onDisconnected() override { calls.push_back("closed"); }
    void onError(int code) override {
        calls.push_back("error " + std::to_string(code));
        gameScene::onError(code);
    }
    void resumeBackgroundMusic() override { calls.push_back("music"); }
    void resumeAllEffects() override { calls.push_back("effects"); }
    std::vector<std::string> calls;
};

// A dialog host that writes down its notices instead of floating them.
class NoticeHost : public velkor::CBaseLayer {
public:
    static NoticeHost* create() {
        auto* host = new NoticeHost();
        host->init();
        host->autorelease();
        return host;
    }
    void showMessageBox(const char* text, bool) override { notices.push_back(text); }
    std::vector<std::string> notices;
};

// Links that remember what the base scene asked of the screens it does not own.
class RecordingLinks : public velkor::CSceneLinks {
public:
    void showScene(int id, int arg) override { calls.push_back("show " + std::to_string(id) + " " + std::to_string(arg)); }
    void backToLogin(bool) override { calls.push_back("login"); }
    cocos2d::CCNode* createUpdateDialog(const char*, unsigned x, unsigned y) override {
        calls.push_back("update dialog " + std::to_string(x) + " " + std::to_string(y));
        return cocos2d::CCNode::create();
    }
    bool closeBagLayer(gameScene*) override {
        calls.push_back("close bag");
        return true;
    }
    std::vector<std::string> calls;
};

// A 640 x 960 window (design equal to frame), the adaptation fitted to it,
// placeholder art under the frame names the widgets use, and a fresh store.
class FrameworkTest : public EngineTest {
protected:
    static constexpr float kScreenWidth = 640, kScreenHeight = 960;

    void SetUp() override {
        using namespace cocos2d;
        CCEGLView* view = CCEGLView::sharedOpenGLView();
        view->setFrameSize(kScreenWidth, kScreenHeight);
        CCDirector* d = CCDirector::sharedDirector();
        d->setOpenGLView(view);
        view->setDesignResolutionSize(kScreenWidth, kScreenHeight, kResolutionExactFit);
        d->setFixedDeltaTime(kFrame);
        velkor::CGameAdapt::getInstance()->init(CCSize(kScreenWidth, kScreenHeight));
        addPlaceholderFrames();
        GameInfo::getInstance()->init();
        velkor::CSceneLinks::install(&links);
        EventLog::install();
    }

    void TearDown() override {
        velkor::CSceneLinks::install(nullptr);
        gameScene::setPackageCheck(nullptr);
        CMessageBoxManage::destroyInstance();
        CSpriteManage::purgeTextures();  // as leaving a scene does
        EngineTest::TearDown();
        // Frames a test added (a panel of its own size under a shared name)
        // would otherwise shape the widgets of every later test.
        cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFrames();
        velkor::CMainLoadScene::forgetLoaded();
        GameInfo::destroyInstance();
        clearScriptRows();
    }

    // The rows the card and item scripts write live for the whole process;
    // a later test must not read what an earlier test's scripts left there.
    static void clearScriptRows() {
        g_GeneralClientInfo[0] = {};
        g_EquipClientInfo[0] = {};
        g_FormaionInfo[0] = {};
        g_SkillInfo[0] = {};
        g_SuitClientInfo[0] = {};
        g_toolData[0] = {};
    }

    // Solid placeholder frames: panels grey, buttons blue, notices green.
    static void addPlaceholderFrames() {
        struct Art {
            const char* name;
            int w, h;
            cocos2d::ccColor4B colour;
        };
        static const Art kArt[] = {
            {"UI_button_new_tsk0000.png", 496, 228, {90, 90, 90, 255}},
            {"UI_button_new_bbkc0000.png", 496, 228, {90, 90, 90, 255}},
            {"UI_button_new_wjbb0004.png", 160, 60, {30, 60, 200, 255}},
            {"UI_button_new_wjbb0004_1.png", 160, 60, {30, 30, 120, 255}},
            {"UI_button_new_wjbb0004_2.png", 160, 60, {60, 60, 60, 255}},
            {"UI_button_gmdj_006.png", 40, 40, {200, 30, 30, 255}},
            {"UI_button_gmdj_006_1.png", 40, 40, {120, 20, 20, 255}},
            {"UI_button_tishikuang.png", 400, 60, {20, 160, 40, 255}},
            {"UI_button_sy019.png", 24, 24, {220, 0, 0, 255}},
        };
        for (const Art& a : kArt) addSolidFrame(a.name, a.w, a.h, a.colour);
    }

public:
    // One sprite frame of a single colour under the name.
    static void addSolidFrame(const char* name, int w, int h, cocos2d::ccColor4B colour = {80, 80, 80, 255}) {
        std::vector<cocos2d::ccColor4B> pixels(static_cast<size_t>(w) * h, colour);
        auto* texture = new cocos2d::CCTexture2D();
        texture->initWithData(pixels.data(), cocos2d::kCCTexture2DPixelFormat_RGBA8888, w, h, cocos2d::CCSize(w, h));
        texture->autorelease();
        cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFrame(
            cocos2d::CCSpriteFrame::createWithTexture(texture, cocos2d::CCRect(0, 0, w, h)), name);
    }

protected:
    RecordingLinks links;
};

// A running test scene with a dialog host layer on it.
class HostSceneTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        scene = new TestScene();
        scene->autorelease();
        host = velkor::CBaseLayer::create();
        scene->addChild(host);
        cocos2d::CCDirector::sharedDirector()->runWithScene(scene);
        frames();
    }

    TestScene* scene = nullptr;
    velkor::CBaseLayer* host = nullptr;
};

// A wall clock the test sets and steps, in whole seconds.
struct TestClock {
    static inline int64_t seconds = 1700000000;
    TestClock() { Clock::setSource([] { return seconds * 1000; }); }
    ~TestClock() { Clock::setSource(nullptr); }
};

// Records the task events it hears with their first data item; it stays
// registered until an event 67 arrives.
class EventRecorder : public CTaskHandle {
public:
    struct Heard { TASK_EVENT id; intptr_t data; };
    static EventRecorder* install(std::vector<Heard>* out) {
        auto* r = new EventRecorder();
        r->m_out = out;
        CTaskManage::getInstance()->addHandle(r);
        return r;
    }
    void upData(CTaskEvent& event) override {
        if (event.getEventId() == 67) {
            finish();
            return;
        }
        m_out->push_back({event.getEventId(), reinterpret_cast<intptr_t>(event.popData())});
    }

private:
    std::vector<Heard>* m_out = nullptr;
};

// A bitmap font "word_<id/100>.fnt" (font id id) in the folder, with one
// glyph for each character of `glyphs`; any glyph is 8 x 10.
inline void writeBitmapFont(const TempFolder& folder, int fontId, const std::string& glyphs = "0123456789:") {
    const std::string page = "word_" + std::to_string(fontId / 100) + ".png";
    folder.solidPng(page, 128, 16, cocos2d::ccc4(255, 255, 255, 255));
    std::string fnt = "info face=\"w\" size=10\ncommon lineHeight=12 base=10 scaleW=128 scaleH=16 pages=1\n"
                      "page id=0 file=\"" + page + "\"\n";
    int x = 0;
    for (unsigned char c : glyphs) {
        fnt += "char id=" + std::to_string(c) + " x=" + std::to_string(x) +
               " y=0 width=8 height=10 xoffset=0 yoffset=0 xadvance=8 page=0\n";
        x += 8;
    }
    folder.write("word_" + std::to_string(fontId / 100) + ".fnt", fnt);
}

// One finger on the 640 x 960 window, at design points with the origin
// bottom left.
struct Finger {
    static void down(float x, float y) { at(&cocos2d::CCEGLView::handleTouchesBegin, x, y); }
    static void move(float x, float y) { at(&cocos2d::CCEGLView::handleTouchesMove, x, y); }
    static void up(float x, float y) { at(&cocos2d::CCEGLView::handleTouchesEnd, x, y); }

private:
    static void at(void (cocos2d::CCEGLView::*phase)(int, int[], float[], float[]), float x, float y) {
        int id = 0;
        float windowY = 960 - y;
        (cocos2d::CCEGLView::sharedOpenGLView()->*phase)(1, &id, &x, &windowY);
    }
};

// The query scripts of the fixtures, started for one test; the script state
// closes and the search paths come back when it goes.
struct QueryScripts {
    // `folder` is a fixture folder under tests/fixtures/scripts/; `written`,
    // when given, a folder of scripts the test wrote, searched after it.
    explicit QueryScripts(const std::string& folder = "queries", const std::string& written = "") {
        std::vector<std::string> paths = {std::string(VELKOR_FIXTURES) + "/scripts/" + folder};
        if (!written.empty()) paths.push_back(written);
        files->setSearchPaths(paths);
        files->purgeCachedEntries();
        CToLua::getInstance()->setLogFolder(scratchFolder("velkor-log").c_str());
        testing::internal::CaptureStdout();
        started = static_cast<velkor::CLocalInfo*>(GameInfo::getInstance())->init();
        testing::internal::GetCapturedStdout();
    }
    ~QueryScripts() {
        CToLua::getInstance()->closeLuaState();
        files->setSearchPaths(savedPaths);
        files->purgeCachedEntries();
    }
    // Runs a line of Lua in the script state.
    void run(const char* code) const {
        lua_State* L = CToLua::getInstance()->getLuaState();
        ASSERT_EQ(0, luaL_dostring(L, code)) << lua_tostring(L, -1);
        lua_settop(L, 0);
    }

    cocos2d::CCFileUtils* files = cocos2d::CCFileUtils::sharedFileUtils();
    const std::vector<std::string> savedPaths = files->getSearchPaths();
    bool started = false;
};

// Geometry as text, so that a failed comparison shows both sides.
inline std::string geo(const cocos2d::CCPoint& p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }
inline std::string geo(const cocos2d::CCSize& s) { return std::to_string(s.width) + " x " + std::to_string(s.height); }
inline std::string geo(const cocos2d::CCRect& r) { return geo(r.origin) + " " + geo(r.size); }

#endif
