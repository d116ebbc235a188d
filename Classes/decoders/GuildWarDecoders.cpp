// Guild war replies: sign-up and joining (10235, 10236), the war state
// (10237), the last war (10240), the bracket (10238) and the duels of a
// round (10239); and the home screen's activity states (10234), which share
// only the command range.
//
// The chain runs 10235/10236 -> 10237 -> 10240 -> 10238; the guild war state
// (1 from the last war, 2 from the war screen) tells the bracket reply which
// scene it opens, and is consumed there.

#include <algorithm>
#include <cstdint>

#include "data/GameInfo.h"
#include "decoders/CheckedReader.h"
#include "decoders/ScreenLinks.h"
#include "gamescene.h"
#include "msgqueue.h"
#include "tcpengine/session.h"
#include "tcpengine/util/log.h"

using velkor::CheckedReader;
using velkor::ScreenLinks;
using velkor::tellScene;

namespace {

// Decodes the guild war replies and the home activity states into the GameInfo singleton, then
// asks for the next reply in the chain or tells the running scene. Sign-up and joining both end in
// a war state request. The war state reply stores the war and asks for the last war of the
// player's guild. That reply sets the war state to 1 and asks for the bracket of the stored war
// id. The bracket reply stores its pairings and, depending on the war state, opens a scene and
// sets the state back to 0. Each decoder reads through CheckedReader and returns at the first
// failed read, so the rest of a short frame is never read.
constexpr int kWarStateOpenWarScene = 1;
constexpr int kWarStateOpenStatusScene = 2;
// Group 4 holds the final and the groups below it are the group stage. In keptInView, a view of 3
// keeps only group-stage pairings, 4 keeps only the final and 100 keeps all of them.
constexpr int kFinalGroup = 4;
constexpr int kViewGroups = 3;
constexpr int kViewFinal = 4;
constexpr int kViewAll = 100;
// More rounds than any bracket has; a forged round number adds no more
// placeholders than this.
constexpr int kMaxBracketRounds = 64;

// Asks for the guild war state again, which restarts the chain that ends in the bracket.
void requestWarState() { gameScene::beginRequest()->snToGetGongHuiBattleStatus(); }

// Reads into a stack buffer of Wire + 1 bytes before storing into the N-byte field, so the wire
// limit and the field size are set apart. When the read fails it returns false and leaves the
// field untouched.
template <std::size_t Wire, std::size_t N>
bool readText(CheckedReader& r, const char* name, char (&field)[N]) {
    char raw[Wire + 1];
    if (!r.text(name, raw, Wire)) return false;
    velkor::storeText(field, raw, name);
    return true;
}

// Reads one side of a pairing in wire order: war index, member count, server id, then the nick.
// names gives the log name of each of the four fields, so the left and right sides share one
// reader.
bool readGuild(CheckedReader& r, GameInfo::BATTLE_GONGHUI_SOCIETY_INFO& guild, const char* const (&names)[4]) {
    return r.i32(names[0], guild.societyWarIdx) && r.i32(names[1], guild.num4member) &&
           r.i32(names[2], guild.serverID) && readText<1024>(r, names[3], guild.societyNick);
}

// Reads one duel member in wire order: tid, wins, nick of up to 128 bytes, war id, HP at the start
// and HP at the end.
bool readMember(CheckedReader& r, GameInfo::BATTLE_GONGHUI_MEMBERINFO& member, const char* const (&names)[6]) {
    return r.i32(names[0], member.tid) && r.i32(names[1], member.wins) && readText<128>(r, names[2], member.nick) &&
           r.i32(names[3], member.warId) && r.i32(names[4], member.hpStart) && r.i32(names[5], member.hpEnd);
}

// Decides whether a pairing of this group enters the stored bracket. With view 3, group 2 is kept
// and group 4 dropped; view 4 does the reverse; any view other than 3, 4 or 100 keeps nothing.
bool keptInView(int view, int group) {
    switch (view) {
        case kViewGroups: return group < kFinalGroup;
        case kViewFinal: return group == kFinalGroup;
        case kViewAll: return true;
        default: return false;
    }
}

}  // namespace

// The first state read for an activity stays when its id repeats.
void msgQueue::onGetShouYeActivityState(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t count;
    if (!r.i16("count", count)) return;
    auto& states = GameInfo::getInstance()->activity_getShouYeActivityState();
    // The map is emptied before the rows are read, so a read that fails midway leaves only the
    // states read so far.
    states.clear();
    for (int i = 0; i < count; ++i) {
        int32_t id, state;
        if (!(r.i32("activity_id", id) && r.i32("state", state))) return;
        states.emplace(id, state);
    }
    // The world boss times are asked for only after the whole list reads, and before the scene is
    // told.
    Session::getInstance()->snToGetAllWorldBossTime();
    tellScene(&gameScene::onGetShouYeActivityState);
}

void msgQueue::onGongHuiBaoMing(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int32_t ret, supplies;
    if (!(r.i32("ret", ret) && r.i32("ziYuan", supplies))) return;
    GameInfo::getInstance()->getGongHuiStatusInfo().buildLevel = supplies;
    // The war state is asked for before the message shows, and that request starts the chain down
    // to the bracket.
    requestWarState();
    ScreenLinks::get().showMessageBox("报名成功！");
}

void msgQueue::onGongHuiJoinBattle(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int32_t ret;
    if (!r.i32("ret", ret)) return;
    requestWarState();
    ScreenLinks::get().showMessageBox("参战成功！");
}

// The last war is asked of the first game server; without a server list its id is 0.
void msgQueue::onGetGongHuiBattleStatus(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    GongHuiBattleYiQiDangXianInfo war;
    if (!(r.i32("id", war.id) && r.i32("truenum4member", war.truenum4member) &&
          r.i32("memberBattle", war.memberBattle)))
        return;
    GameInfo* info = GameInfo::getInstance();
    // Stored before the next request because the last-war reply reads this id back to ask for the
    // bracket.
    info->setGongHuiBattleYiQiDangXianInfo(war);
    CServerInfo server;
    info->getServerInfoByIndex(server, 0);
    gameScene::beginRequest()->snToGetLastSocietyWarInfo(info->getPlayerInfo().gongHuiId, server.gid);
}

void msgQueue::ongetLastSocietyWarInfo(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    GameInfo::LAST_SOCIETY_WAR_INFO last;
    if (!(r.i32("bdbGetInfoRet", last.bdbGetInfoRet) && r.i32("toporder", last.toporder) &&
          readText<128>(r, "rightMemberWarIDnick", last.champion) && r.i32("serverID", last.serverID) &&
          r.i32("lastorderMyGroup", last.lastorderMyGroup) && r.i32("lastorderMyRound", last.lastorderMyRound) &&
          r.i32("toporderMyGroup", last.toporderMyGroup) && r.i32("toporderMyRound", last.toporderMyRound)))
        return;
    GameInfo* info = GameInfo::getInstance();
    info->setLastSocietyWarInfo(last);
    // State 1 makes the bracket reply open the war scene when it arrives; with state 0 the bracket
    // would only be stored.
    info->setSocietyWarState(kWarStateOpenWarScene);
    gameScene::beginRequest()->snToGetSocietyWarStatus(info->getGongHuiBattleYiQiDangXianInfo().id);
}

// A guild that advanced without a duel has no pairing of its own in the
// early rounds: the bracket gets a placeholder (index -1) for each round it
// skipped, whatever the view keeps of the pairings themselves.
void msgQueue::ongetSocietyWarStatus(ac::BinaryReadStream& in) {
    GameInfo* info = GameInfo::getInstance();
    // The stored bracket is cleared before any read, so a frame that fails midway leaves no
    // bracket instead of the previous one.
    info->clearGongHuiFightStatusInfo();
    CheckedReader r(in);
    GameInfo::BATTLE_SOCIETY_STATUS bracket;
    if (!r.i32("InfoNum", bracket.InfoNum)) return;
    static const char* const kLeft[4] = {"leftSocietyInfosocietyWarIdx", "leftSocietyInfonum4member",
                                         "leftSocietyInfoserverID", "leftSocietyInfosocietyNick"};
    static const char* const kRight[4] = {"rightSocietyInfosocietyWarIdx", "rightSocietyInfonum4member",
                                          "rightSocietyInfoserverID", "rightSocietyInfosocietyNick"};
    // The view is read once, so every pairing in this reply is filtered the same way.
    const int view = info->getSocietyWarItemValue();
    // Counts the placeholders pushed so far; i plus this count is the round the bracket already
    // covers in the test below.
    int64_t placeholders = 0;
    for (int64_t i = 0; i < bracket.InfoNum; ++i) {
        GameInfo::BATTLE_GONGHUI_DETAIL_4VEC pairing;
        if (!(r.i32("groupKey", pairing.groupKey) && r.i32("roundKey", pairing.roundKey) &&
              r.i32("SocietyToSocietyIndexKey", pairing.SocietyToSocietyIndexKey) &&
              r.i32("winnerSocietyID", pairing.winnerSocietyID) && r.i32("loserSocietyID", pairing.loserSocietyID) &&
              readGuild(r, pairing.left, kLeft) && readGuild(r, pairing.right, kRight)))
            return;
        // Placeholders are added only for a group-stage pairing whose round is ahead of that
        // count. Example: with i 0, no placeholders and roundKey 2, wanted is 2, so two
        // placeholders go in and placeholders becomes 2. The next pairing (i 1) with roundKey 2
        // then fails the test 2 > 3 and adds none.
        if (pairing.roundKey > i + placeholders && pairing.groupKey < kFinalGroup) {
            const int64_t wanted = pairing.roundKey - i;
            if (wanted > kMaxBracketRounds) LOGE("roundKey %d: placeholders cut to %d", pairing.roundKey, kMaxBracketRounds);
            const int added = static_cast<int>(std::min<int64_t>(wanted, kMaxBracketRounds));
            for (int k = 0; k < added; ++k) {
                GameInfo::BATTLE_GONGHUI_DETAIL_4VEC skipped;
                skipped.groupKey = pairing.groupKey;
                // Every placeholder added in one step gets the same round, roundKey - 1.
                skipped.roundKey = pairing.roundKey - 1;
                skipped.SocietyToSocietyIndexKey = -1;
                bracket.details.push_back(skipped);
            }
            placeholders += added;
        }
        // The view filter runs after the placeholders go in, so they stay in the bracket even when
        // this pairing is dropped.
        if (keptInView(view, pairing.groupKey)) bracket.details.push_back(pairing);
    }
    // enoughForWar comes after all the pairings; if it is missing, the function returns before the
    // bracket is stored.
    if (!r.i32("enoughForWar", bracket.enoughForWar)) return;
    info->vecGongHuiFightStatusInfo(&bracket);
    // The state is set back to 0 before the scene changes. A later bracket reply that neither
    // screen asked for then only stores the data.
    switch (info->getSocietyWarState()) {
        case kWarStateOpenWarScene:
            info->setSocietyWarState(0);
            tellScene(&gameScene::goToConsortiaChuZhengScene, true);
            break;
        case kWarStateOpenStatusScene:
            info->setSocietyWarState(0);
            // A negative enoughForWar keeps the status scene closed and shows a message instead.
            if (bracket.enoughForWar < 0)
                ScreenLinks::get().showMessageBox("公会战还未开始！");
            else
                tellScene(&gameScene::goToConsortiaChuZhengStatusScene, true);
            break;
        default:
            break;
    }
}

// The index names the current duel, so index + 1 duels follow; the right
// member comes first on the wire.
void msgQueue::ongetSocietyWarRetByRoundnum(ac::BinaryReadStream& in) {
    GameInfo* info = GameInfo::getInstance();
    // Cleared before reading, so a failed frame leaves no duels stored.
    info->clearGongHuiAllFightInfo();
    CheckedReader r(in);
    GameInfo::BATTLE_GONGHIU_MEMBER_FIGHTING_ALLINFO round;
    if (!r.i32("nowBattleMemberToMemberIndex", round.nowBattleMemberToMemberIndex)) return;
    static const char* const kRight[6] = {"rightMemberWarIDiconTid",    "rightMemberWarIDMultiKill",
                                          "rightMemberWarIDnick",       "rightMemberMemberWarID",
                                          "rightMemberretBegingeneralHP", "rightMemberretgeneralHP"};
    static const char* const kLeft[6] = {"leftMemberWarIDiconTid",    "leftMemberWarIDMultiKill",
                                         "leftMemberWarIDnick",       "leftMemberMemberWarID",
                                         "leftMemberretBegingeneralHP", "leftMemberretgeneralHP"};
    // With index 2 the loop reads three duels (0, 1 and 2). A negative index reads none and stores
    // an empty round.
    for (int64_t i = 0; i <= round.nowBattleMemberToMemberIndex; ++i) {
        GameInfo::BATTLE_GONGHUI_FIGHTING_PAIR duel;
        if (!(r.i32("MemberWiner", duel.MemberWiner) && r.i32("MemberLoser", duel.MemberLoser) &&
              readMember(r, duel.right, kRight) && readMember(r, duel.left, kLeft)))
            return;
        // Each side is flagged by comparing its war id with MemberWiner. If both sides carry that
        // id both are flagged, and if neither does, neither is.
        duel.left.winner = duel.left.warId == duel.MemberWiner;
        duel.right.winner = duel.right.warId == duel.MemberWiner;
        round.pairs.push_back(duel);
    }
    info->vecGongHuiAllFightInfo(&round);
    tellScene(&gameScene::onSocietyWarRet, true);
}
