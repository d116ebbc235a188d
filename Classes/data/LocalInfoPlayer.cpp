// Player, VIP, switch and text queries.
#include <cstdlib>
#include <cstring>

#include "data/GameInfo.h"
#include "data/LocalInfo.h"
#include "data/LocalInfoQuery.h"
#include "data/StoreLinks.h"
#include "data/bindings/toolData.h"
#include "tcpengine/PlatformServices.h"

using namespace velkor::query;
using velkor::CLocalInfo;
using velkor::StoreLinks;
using velkor::kGameTitle;

namespace {
constexpr Script kPlayerLevel{"player.lua", "getPlayerInfo", "%d"};
constexpr Script kLevelInfos{"player.lua", "pkg4PlaylevelInfos", "%d"};
constexpr Script kLittleFriend{"littleFriendbll.lua", "getLittleFriendLevel", "%d"};
constexpr Script kSwitch{"functionswitchconfigbll.lua", "getFunctionSwitch", ""};
constexpr Script kFirstGeneral{"choosefirstgeneral.lua", "getGeneral", "%d"};
constexpr Script kFirstGeneralNew{"choosefirstgeneral.lua", "getGeneralNew", "%d"};
// Switch id asked of getFunctionSwitch; a value of 1 selects getGeneral, anything else, including
// -1 for a failed or refused switch, selects getGeneralNew.
constexpr int kFirstGeneralSwitch = 19;
constexpr Script kVipInfo{"vipconfigbll.lua", "getvipinfo", "%d"};
constexpr Script kInvite{"invitebll.lua", "getConfigofInvite", "%d"};
constexpr Script kVipByGold{"vipconfigbll.lua", "getvipbytotalgold", "%d"};
constexpr Script kVipJump{"vipconfigbll.lua", "getvipjumpandshadang", "%d"};
constexpr Script kMoneyTree{"moneytreebll.lua", "getMoneyTreeInfo", "%d"};
constexpr Script kMoneyTreeMax{"moneytreebll.lua", "getMaxMoneyTreeTime", ""};
constexpr Script kRebirthGold{"liandannubll.lua", "getRebrithGold", "%d"};
constexpr Script kPlunder{"plunderconfigbll.lua", "getPlunderClientShow", "%d%d%d"};
constexpr Script kCreateNick{"nickname.lua", "createanickname", ""};
constexpr Script kCheckNick{"nickname.lua", "checknickname", "%s"};
constexpr Script kDecodeCode{"invitationcodebll.lua", "DecodeInvitationCode", "%s"};
constexpr Script kCreateCode{"invitationcodebll.lua", "CreateInvitationCode", "%d%d"};
constexpr Script kTips{"tipsbll.lua", "getRandomTips", ""};
constexpr Script kErrorText{"globalerrorconfigbll.lua", "getErrorIDdescription", "%d"};
constexpr Script kRules{"ruletips_contentbll.lua", "getruledescription", "%d"};
constexpr int kRuleRows = 90;
constexpr int kPlatformSignIn = 3;  // "lastLoginState" after a platform sign-in
// A list of numbers separated by "|" admits a value when it reads as 0
// (every value) or one of its numbers is that value.
bool admits(const char* list, int value) {
    // A list whose first number reads as 0 admits every value; otherwise, e.g. "12|15" admits 12
    // and 15 but not 13.
    if (std::atoi(list) == 0) return true;
    // strtok_r writes terminators into its buffer, so it works on a copy of the const list.
    std::string copy(list);
    char* rest = nullptr;
    for (char* piece = strtok_r(copy.data(), "|", &rest); piece; piece = strtok_r(nullptr, "|", &rest))
        if (std::atoi(piece) == value) return true;
    return false;
}
}  // namespace

int CLocalInfo::updatePlayerInfoByLevel() {
    playerBaseInfo& p = m_playerInfo;
    // Ten of the fourteen results go to player fields, keyed by the stored level; results 3, 6, 7
    // and 13 are not stored in p.
    auto r = into<14>(kPlayerLevel,
                      {{1, &p.expmax}, {8, &p.levelValue7}, {4, &p.maxstamina}, {5, &p.maxpvpstamina},
                       {9, &p.levelValue8}, {10, &p.levelValue9}, {12, &p.levelValue11}, {11, &p.levelValue10},
                       {2, &p.warrios}, {14, &p.levelValue13}},
                      static_cast<int>(p.level));
    if (!r) return -1;
    // This object is always the base of the data store.
    static_cast<GameInfo*>(this)->setUserUpdateInfo((*r)[1], (*r)[5], (*r)[6]);
    return 0;
}

// The thresholds do not depend on the player; the level is passed only
// because the script function takes one number.
int CLocalInfo::pkg4PlaylevelInfos(int32_t levels[7]) {
    return status(copyAll<7>(kLevelInfos, levels, static_cast<int>(m_playerInfo.level)));
}

// Eight results go to m_littleFriendLevels; the argument is fixed at 1.
int CLocalInfo::getLittleFriendLevel() { return status(copyAll<8>(kLittleFriend, m_littleFriendLevels, 1)); }

int CLocalInfo::getFunctionSwitch(int id) {
    char versions[256] = "", channels[256] = "";
    // The script returns a version list, a channel list and the switch value; the value is
    // returned only when both lists admit this client, and -1 otherwise or when the call fails.
    auto r = values(kSwitch, {luaValue(id)},
                    {luaValue(versions, sizeof versions), luaValue(channels, sizeof channels), luaValue(0)});
    if (!r) return -1;
    // The client's version and its distribution channel (the handshake's).
    PlatformServices* platform = PlatformServices::get();
    // Without platform services both read as 0, admitted only by lists reading as 0 or naming 0.
    const int version = platform ? platform->appVersion() : 0;
    const int channel = platform ? platform->lastLoginType() : 0;
    return admits(versions, version) && admits(channels, channel) ? (*r)[2].value : -1;
}

int CLocalInfo::getFirstGeneral(int index) {
    const Script& script = getFunctionSwitch(kFirstGeneralSwitch) == 1 ? kFirstGeneral : kFirstGeneralNew;
    // Returns 0 once the chosen script has filled its row, -1 otherwise.
    return row(script, index) ? 0 : -1;
}

bool CLocalInfo::getvipinfo(int vip, VIP_INFO& info) {
    // On failure false is returned and info is left untouched.
    if (!row(kVipInfo, vip)) return false;
    const vipInfo& r = g_vipInfo[0];
    info.vipLevel = r.vipLevel;
    info.goldCount = r.goldCount;
    info.addedSliver = r.addedSliver;
    info.eliteTimes = r.eliteTimes;
    info.leaderTimes = r.leaderTimes;
    info.convertTimes = r.convertTimes;
    info.useStaminaTimes = r.useStaminaTimes;
    info.uerPvpstaminaTimes = r.uerPvpstaminaTimes;
    info.addTreasurebowlTimes = r.addTreasurebowlTimes;
    copyField(info.introduce, r.introduce, "VIP_INFO.introduce");
    info.gift_id = r.gift_id;
    info.gift_yuanjia = r.gift_yuanjia;
    info.gift_tejia = r.gift_tejia;
    info.gift_times = r.gift_times;
    copyField(info.gift_image, r.gift_image, "VIP_INFO.gift_image");
    copyField(info.gift_intro, r.gift_intro, "VIP_INFO.gift_intro");
    return true;
}

int CLocalInfo::getvipbytotalgold(int gold) { return number(kVipByGold, gold); }

bool CLocalInfo::getvipjumpandshadang(int vip, int32_t* skip, int32_t* speed) {
    // true only when the call succeeded; skip and speed take results 1 and 2.
    return into<2>(kVipJump, {{1, skip}, {2, speed}}, vip).has_value();
}

int CLocalInfo::getMoneyTreeInfo(int32_t* firstValue, int32_t* secondValue, int shakes) {
    return status(into<2>(kMoneyTree, {{1, firstValue}, {2, secondValue}}, shakes));
}

int CLocalInfo::getMaxMoneyTreeTime() { return number(kMoneyTreeMax); }

int CLocalInfo::getRebrithGold(int count) { return number(kRebirthGold, count); }

int CLocalInfo::getPlunderClientShow(int a, int b, int c, int16_t* value) {
    // Only the first of five results is written, into a 16-bit value.
    return status(into<5>(kPlunder, {{1, value}}, a, b, c));
}

int CLocalInfo::createanickname(char* name, std::size_t capacity) {
    int len = 0;
    // The name is written into the caller's buffer up to capacity; its length is not passed back.
    return text(kCreateNick, name, capacity, &len);
}

// A name is accepted when the script cannot be asked.
bool CLocalInfo::checknickname(const char* name) { return first(ask<1>(kCheckNick, name), 1) != 0; }

int CLocalInfo::DecodeInvitationCode(char* code, std::size_t capacity, int32_t* firstValue, int32_t* secondValue) {
    // A non-empty code is decoded into the two values; an empty one is filled with a new code
    // built from *firstValue and *secondValue, which must then point to valid numbers.
    if (!code) return -1;
    if (*code) return status(into<2>(kDecodeCode, {{1, firstValue}, {2, secondValue}}, code));
    int len = 0;
    return text(kCreateCode, code, capacity, &len, *firstValue, *secondValue);
}

int CLocalInfo::getConfigofInvite(InviteNumReward& reward, int invited) {
    int r[2] = {}, len = 0;
    // One call gives both integers in r and the text in reward.text; a nonzero return counts as
    // failure and leaves num and value untouched.
    if (CToLua::getInstance()->callLuaFuncString(kInvite.file, 3, r, reward.text, sizeof reward.text, &len,
                                                 kInvite.func, kInvite.fmt, invited) != 0)
        return -1;
    // Both numbers are narrowed to int16_t.
    reward.num = static_cast<int16_t>(r[0]);
    reward.value = static_cast<int16_t>(r[1]);
    return 0;
}

int CLocalInfo::getRandomTips(char* tip, std::size_t capacity) {
    int len = 0;
    // Returns the tip's length on success, -1 otherwise.
    return text(kTips, tip, capacity, &len) == 0 ? len : -1;
}

int CLocalInfo::getErrorIDdescription(int id, char* description, std::size_t capacity) {
    int len = 0;
    return text(kErrorText, description, capacity, &len, id);
}

int CLocalInfo::getruledescription(int id) {
    auto r = ask<1>(kRules, id);
    // Row count capped at kRuleRows (90), or -1 on failure.
    return r ? clampCount((*r)[0], kRuleRows, "getruledescription rows") : -1;
}

std::string CLocalInfo::getLoginAccountName() {
    PlatformServices* services = PlatformServices::get();
    // The platform's account name is used only after a platform sign-in; otherwise, or without
    // platform services, the game title is returned.
    if (services && services->getIntegerForKey("lastLoginState") == kPlatformSignIn)
        return StoreLinks::platformAccountName();
    return kGameTitle;
}
