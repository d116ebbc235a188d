#ifndef VELKOR_TESTS_MAIN_SCENESTESTSUPPORT_H
#define VELKOR_TESTS_MAIN_SCENESTESTSUPPORT_H

// What the in-game scene tests share: the last request the session kept,
// read back field by field, scripts written for one test, and a fixture
// whose scenes keep their notices in a recording host.

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "../framework/FrameworkTestSupport.h"
#include "data/BattleRecords.h"
#include "data/bindings/Bindings.h"
#include "support/TempDir.h"
#include "tcpengine/session.h"

// The last request: its command id and its fields after the 9-byte header
// (length, marker, command, sequence), read big-endian in order.
struct SentRequest {
    int command = 0;
    std::vector<uint8_t> fields;
    size_t at = 0;

    static SentRequest last() {
        SentRequest r;
        const std::vector<char> frame = Session::getInstance()->snGetLastRequest();
        if (frame.size() < 9) return r;
        r.command = (static_cast<uint8_t>(frame[3]) << 8) | static_cast<uint8_t>(frame[4]);
        r.fields.assign(frame.begin() + 9, frame.end());
        return r;
    }
    int i16() {
        const auto v = static_cast<int16_t>((fields.at(at) << 8) | fields.at(at + 1));
        at += 2;
        return v;
    }
    int i32() {
        const auto v = static_cast<int32_t>((uint32_t{fields.at(at)} << 24) | (uint32_t{fields.at(at + 1)} << 16) |
                                            (uint32_t{fields.at(at + 2)} << 8) | fields.at(at + 3));
        at += 4;
        return v;
    }
};

// Card scripts that name every card "G<template id>" and make every template
// a general (for the card script and the soul script).
constexpr const char* kCards = R"(
function getGeneralInfoClient(tid, star, level, degree) g_GeneralClientInfo[0].name = "G" .. tid return 1 end
function GetCardType(tid) return 1 end
)";

// One good of a reward: kind, template id, star, amount, and for a fragment
// the card it belongs to.
inline velkor::BATTLE_LOST good(int kind, int tid, int star, int count, int owner = 0) {
    velkor::BATTLE_LOST g;
    g.kind = static_cast<int16_t>(kind);
    g.tid = static_cast<int16_t>(tid);
    g.star = static_cast<int16_t>(star);
    g.count = count;
    g.ownerTid = static_cast<int16_t>(owner);
    return g;
}

// A new scene of the class, set up and autoreleased; it is the current scene.
template <class Scene>
Scene* fresh() {
    auto* scene = new Scene();
    scene->init();
    scene->autorelease();
    return scene;
}

class ScenesTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Session::getInstance()->snClear();
        GameInfo::getInstance()->clearSceneID();
    }
    void TearDown() override {
        if (m_scriptsStarted) {
            CToLua::getInstance()->closeLuaState();
            CToLua::getInstance()->setScriptFolders({});
        }
        FrameworkTest::TearDown();
    }

    // Scripts of one test, named by file; the bridge starts over them.
    void scripts(const std::vector<std::pair<std::string, std::string>>& files) {
        for (const auto& [name, text] : files) std::ofstream(m_scriptDir.path() / name) << text;
        CToLua* bridge = CToLua::getInstance();
        bridge->setScriptFolders({m_scriptDir.path().string()});
        bridge->init(m_scriptDir.path().string().c_str());
        velkor::openBindings(bridge->getLuaState());
        m_scriptsStarted = true;
    }

    // A scene of the class with a recording host after its other children.
    template <class Scene>
    Scene* hosted(Scene* scene, NoticeHost** host) {
        scene->init();
        scene->autorelease();
        *host = NoticeHost::create();
        scene->addChild(*host);
        return scene;
    }

private:
    TempDir m_scriptDir;
    bool m_scriptsStarted = false;
};

#endif
