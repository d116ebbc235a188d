// Activity queries: every activity script is asked with the gid of the game
// server the player chose, because activities differ per server.
#include <algorithm>
#include <ctime>

#include "data/GameInfo.h"
#include "data/LocalInfo.h"
#include "data/LocalInfoQuery.h"
#include "tcpengine/Commands.h"

using namespace velkor::query;
using velkor::CLocalInfo;

namespace {
// Each Script holds a Lua file, the function to call in it, and a format with one %d per integer
// argument, so kRunningNow takes six values: the server gid and five time fields.
constexpr Script kRunningNow{"basehuodongtemplatebll.lua", "getServiceBaseHuodongInfoNew", "%d%d%d%d%d%d"};
constexpr Script kAllCmd{"basehuodongtemplatebll.lua", "getBaseActivityAllCmd", ""};
constexpr Script kTimeClient{"basehuodongtemplatebll.lua", "getBaseHuodongTimeInfoClientNew", "%d%d"};
constexpr Script kTime{"basehuodongtemplatebll.lua", "getBaseHuodongTimeInfo", "%d%d"};
constexpr Script kPackage{"basehuodongtemplatebll.lua", "getBaseHuodongPackageIDAndOthers", ""};
constexpr int kActivityResults = 256;

// The data store this query layer is the base of.
GameInfo& store(CLocalInfo* info) { return *static_cast<GameInfo*>(info); }

// Returns 0 when the current server index has no entry in the store, and the scripts are then
// asked with gid 0.
int serverGid(CLocalInfo* info) {
    CServerInfo server;
    return store(info).getServerInfoByIndex(server, store(info).getCurrentServerIndex()) ? server.gid : 0;
}
}  // namespace

std::size_t CLocalInfo::getServiceBaseHuodongInfoNew(int32_t* ids, std::size_t capacity) {
    std::tm now{};
    store(this).getGameServerTime(now);
    // The std::tm fields go in unconverted, so the year counts from 1900 and the month from 0.
    auto r = ask<kActivityResults>(kRunningNow, serverGid(this), now.tm_year, now.tm_mon, now.tm_mday,
                                   now.tm_hour, now.tm_min);
    if (!r) return 0;
    std::vector<int32_t> running;
    // Results come in triples whose first value is an activity id, and a zero id ends the list:
    // {12,a,b,7,c,d,0} gives {12,7}.
    for (int i = 0; i < kActivityResults && (*r)[i] != 0; i += 3) running.push_back((*r)[i]);
    // Sorting in descending order before truncating means a small capacity keeps the largest ids:
    // {7,12,30} with capacity 2 yields {30,12}.
    std::sort(running.begin(), running.end(), std::greater<>());
    const std::size_t n = std::min(running.size(), capacity);
    std::copy_n(running.begin(), n, ids);
    return n;
}

int CLocalInfo::getBaseActivityAllCmd(int value, int32_t* cmds, std::size_t capacity) {
    std::vector<luaValue> results(kActivityResults, luaValue(0));
    auto r = values(kAllCmd, {luaValue(value), luaValue(serverGid(this))}, results);
    if (!r) return -1;
    std::size_t count = 0;
    for (const luaValue& cmd : *r) {
        if (cmd.value <= kCmdLogin) break;  // the protocol's ids lie above the login reply's
        // Counting goes on past capacity, so a null cmds returns the total number of ids, and a
        // buffer that is too small still reports how many exist.
        if (cmds && count < capacity) cmds[count] = cmd.value;
        ++count;
    }
    return static_cast<int>(count);
}

int CLocalInfo::getBaseHuodongTimeInfoClientNew(int id, int32_t* start, int32_t* end, char* text1,
                                                std::size_t cap1, char* text2, std::size_t cap2) {
    // The scratch buffers let callers pass null for either text they do not want, while the script
    // still gets somewhere to write it.
    char scratch1[256], scratch2[256];
    if (!text1) {
        text1 = scratch1;
        cap1 = sizeof scratch1;
    }
    if (!text2) {
        text2 = scratch2;
        cap2 = sizeof scratch2;
    }
    int r[3] = {}, len1 = 0, len2 = 0;
    // Result 5 (the last) goes to the second buffer, result 4 to the first.
    if (CToLua::getInstance()->callLuaFuncTwoStrings(kTimeClient.file, 5, r, text2, cap2, &len2, text1, cap1,
                                                     &len1, kTimeClient.func, kTimeClient.fmt, id,
                                                     serverGid(this)) != 0)
        return -1;
    // Results 1 to 3 are numbers: the first goes to start, the third to end, and the second is
    // returned.
    if (start) *start = r[0];
    if (end) *end = r[2];
    return r[1];
}

void CLocalInfo::getBaseHuodongTimeInfo(std::tm& begin, std::tm& end, int id) {
    // Only ten of the 32 slots are read: year, month, day, hour and minute of the begin, then the
    // same five of the end. Other fields, such as seconds, keep what the caller passed.
    auto r = ask<32>(kTime, id, serverGid(this));
    if (!r) return;
    int* fields[2][5] = {{&begin.tm_year, &begin.tm_mon, &begin.tm_mday, &begin.tm_hour, &begin.tm_min},
                         {&end.tm_year, &end.tm_mon, &end.tm_mday, &end.tm_hour, &end.tm_min}};
    for (int t = 0; t < 2; ++t)
        for (int i = 0; i < 5; ++i) *fields[t][i] = (*r)[t * 5 + i];
    begin.tm_isdst = 0;
    end.tm_isdst = 0;
}

void CLocalInfo::getBaseHuodongPackageIDAndOthers(RechargeConsumeGiftItem* item, int activity, int tier) {
    if (!item) return;
    // Working on a copy means a failed query leaves *item unchanged; the copy is written back only
    // after every field is set.
    RechargeConsumeGiftItem got = *item;
    std::vector<luaValue> results(8, luaValue(0));
    // The ninth result is text, written straight into the copy's text buffer.
    results.emplace_back(got.text, sizeof got.text);
    auto r = values(kPackage, {luaValue(activity), luaValue(serverGid(this)), luaValue(tier)}, results);
    if (!r) return;
    // Results 1 and 2 come package first; results 7 and 8 are not kept.
    got.package = (*r)[0].value;
    got.scriptValue = (*r)[1].value;
    got.id = (*r)[2].value;
    got.threshold = (*r)[3].value;
    got.values[0] = (*r)[4].value;
    got.values[1] = (*r)[5].value;
    *item = got;
}
