#include "data/LocalInfo.h"

#include <cstring>
#include <string>

#include "data/GameInfo.h"
#include "data/LocalInfoQuery.h"
#include "data/ToLua.h"
#include "data/bindings/Bindings.h"
#include "data/bindings/clientInfo.h"
#include "data/bindings/warAllChapterInfo.h"
#include "tcpengine/util/log.h"

using namespace velkor::query;

namespace {
constexpr Script kAllChapter{"warlevelclientbll.lua", "getallchapter", "%d%d"};
constexpr Script kChapterByNum{"warlevelclientbll.lua", "getChapterByNum", "%d%d"};
constexpr int kChapterRows = 32;

// Star colours, star 1 first.
constexpr cocos2d::ccColor3B kStarColors[] = {
    {119, 119, 119}, {241, 241, 241}, {0, 255, 52}, {0, 204, 255}, {181, 0, 250}, {255, 81, 52}, {255, 250, 75}};
constexpr cocos2d::ccColor3B kNoStarColor = {170, 170, 170};
}  // namespace

cocos2d::ccColor3B velkor::CLocalInfo::getColorByStar(int star) {
    return star >= 1 && star <= 7 ? kStarColors[star - 1] : kNoStarColor;
}

bool velkor::CLocalInfo::init() {
    CToLua* bridge = CToLua::getInstance();
    const std::string path = bridge->findScript("player.lua");
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        LOGE("player.lua is in no script folder: the scripts cannot start");
        return false;
    }
    const std::string folder = path.substr(0, slash);
    if (!copyText(m_scriptDir, folder.c_str(), "CLocalInfo.scriptDir")) return false;
    // The scripts write their own log files into the log folder, never into
    // the script folder that a package update replaces.
    g_LualogFileDir[0].strDir = bridge->logFolder();
    if (!bridge->init(m_scriptDir)) return false;
    openBindings(bridge->getLuaState());
    // This object is always the base of the data store.
    getallchapter(static_cast<GameInfo*>(this)->getDegreeOfDifficulty());
    return true;
}

int velkor::CLocalInfo::getallchapter(int difficulty) {
    if (difficulty == 0) return -1;
    return status(ask<1>(kAllChapter, difficulty, static_cast<int>(m_playerInfo.vip)));
}

// When the script cannot answer, the loaded table still tells whether the
// section lies beyond its last chapter.
int velkor::CLocalInfo::getChapterByNum(int section, int difficulty) {
    if (auto r = ask<1>(kChapterByNum, section, difficulty)) return (*r)[0];
    const warAllChapterInfo& table = g_WarAllChapterInfo[0];
    const int chapters = clampCount(table.chapternum, kChapterRows, "g_WarAllChapterInfo.chapternum");
    if (chapters == 0) return -1;
    const warChapterInfo& last = table.WarChapterInfo[chapters - 1];
    const int lastSection = last.sectioninfo[0].tid + last.sectionnum - 1;
    return section > lastSection ? chapters : -1;
}
