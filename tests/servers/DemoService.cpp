#include "servers/DemoService.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "tcpengine/CodeConvert.h"
#include "tcpengine/Commands.h"

namespace testsrv {

namespace {

using Reply = GameTestServer::Reply;
using Request = GameTestServer::Request;

constexpr int32_t kFirstPlayerIdx = 10001;

// Reply fields in wire order: i16 and i32 big-endian, a text as a u16 byte
// count and its bytes.
class Fields {
public:
    Fields& i16(int v) { return put(static_cast<uint32_t>(v), 2); }
    Fields& i32(int v) { return put(static_cast<uint32_t>(v), 4); }
    Fields& str(const std::string& bytes) {
        put(static_cast<uint32_t>(bytes.size()), 2);
        m_out.insert(m_out.end(), bytes.begin(), bytes.end());
        return *this;
    }
    // A UTF-8 text, sent in GBK as the client reads it.
    Fields& text(const std::string& utf8) { return str(utf8ToGbk(utf8.c_str())); }
    std::vector<char> take() { return std::move(m_out); }

private:
    Fields& put(uint32_t v, int bytes) {
        for (int i = bytes - 1; i >= 0; --i) m_out.push_back(static_cast<char>(v >> (8 * i)));
        return *this;
    }
    std::vector<char> m_out;
};

// Request fields in wire order; a field past the end reads as zero or empty.
class Reader {
public:
    explicit Reader(const std::vector<char>& in) : m_in(in) {}
    int i16() { return static_cast<int16_t>(get(2)); }
    int i32() { return static_cast<int32_t>(get(4)); }
    std::string str() {
        const size_t n = get(2);
        if (m_at + n > m_in.size()) return {};
        std::string s(m_in.begin() + static_cast<long>(m_at), m_in.begin() + static_cast<long>(m_at + n));
        m_at += n;
        return s;
    }

private:
    uint32_t get(int bytes) {
        if (m_at + static_cast<size_t>(bytes) > m_in.size()) return 0;
        uint32_t v = 0;
        for (int i = 0; i < bytes; ++i) v = (v << 8) | static_cast<uint8_t>(m_in[m_at++]);
        return v;
    }
    const std::vector<char>& m_in;
    size_t m_at = 0;
};

Reply reply(int16_t command, Fields fields = {}) { return Reply{command, 0, fields.take()}; }

// The login reply's fields after the key: a level-5 player with stamina and
// energy to spare. isReg marks a player who still needs a nickname and a
// first general.
std::vector<char> loginFields(const DemoAccounts::Player& p) {
    const bool fresh = p.nick.empty();
    Fields f;
    f.i16(fresh).i16(fresh).i16(fresh).i32(p.idx).text(p.nick);
    f.i16(5).i32(120).i32(400).i16(0).i32(1000).i32(50000);  // level, exp, next, vip, gold, silver
    f.i16(60).i32(0).i32(300).i16(100);                      // stamina, elapsed, seconds per point, cap
    f.i16(20).i32(0).i32(600).i16(30);                       // energy the same way
    f.i16(50).i16(0).i16(0).i32(0).i32(0).i16(0).i32(0);     // bag room .. prestige
    f.i16(0).i16(0).i16(0).i16(0).i32(0);                    // recharge flag .. war soul
    f.i32(0).i32(p.role).i32(0).i32(0).i32(0).i32(0).i32(0);  // qi soul, first general, icon .. reserved
    f.i32(0).text("").i32(0);                                // no guild
    return f.take();
}

// The player's power and the seven line-up rows of ten values behind it.
Reply playerPower() {
    Fields f;
    f.i32(1200);
    for (int i = 0; i < 7 * 10; ++i) f.i32(0);
    return reply(kCmdGetPlayerPower, std::move(f));
}

// What a known player's client waits for after the login: the power, and
// the bonus list of the line-up (none), whose arrival ends the sign-in.
std::vector<Reply> knownPlayerData() {
    return {playerPower(), reply(kCmdCalculateEffectLists, Fields().i16(0))};
}

// A new player's formation, announced once the first general was chosen:
// gid, template, star, level, experience. Its arrival ends the sign-in.
Reply firstFormation() {
    return reply(kCmdBroadcastFormationByGid, Fields().i32(1).i16(4001).i16(1).i16(1).i32(0));
}

// ---- the reply table ----

using RowReply = std::vector<Reply> (*)(DemoGame& game, Reader& in);

struct Row {
    int16_t command;
    RowReply reply;
};

std::vector<Reply> setNick(DemoGame& game, Reader& in) {
    const std::string nick = gbkToUtf8(in.str().c_str());
    const bool taken = nick.empty() || !game.accounts().setNick(game.account(), nick);
    return {reply(kCmdSetNick, Fields().i16(taken ? 1 : 0))};
}

// The role's answer, then the player's data the client waits for.
std::vector<Reply> selectRole(DemoGame& game, Reader& in) {
    game.accounts().setRole(game.account(), static_cast<int16_t>(in.i16()));
    return {reply(kCmdSelectRole), playerPower(), firstFormation()};
}

std::vector<Reply> power(DemoGame&, Reader&) { return {playerPower()}; }

std::vector<Reply> broadcast(DemoGame&, Reader&) {
    return {reply(kCmdGetBroadMessage, Fields().text(DemoGame::kWelcome))};
}

std::vector<Reply> maxLevel(DemoGame&, Reader&) {
    return {reply(kCmdGetMaxGameLevelTid, Fields().i16(0).i16(0).i32(0))};
}

std::vector<Reply> props(DemoGame&, Reader&) { return {reply(kCmdGetProps, Fields().i16(0))}; }

// The server's wall time as its six fields.
std::vector<Reply> serverTime(DemoGame&, Reader&) {
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    Fields f;
    f.i16(t.tm_year + 1900).i16(t.tm_mon + 1).i16(t.tm_mday).i16(t.tm_hour).i16(t.tm_min).i16(t.tm_sec);
    return {reply(kCmdGetActivityOpenFlag, std::move(f))};
}

std::vector<Reply> newAddInfo(DemoGame& game, Reader&) {
    return {reply(kCmdGetNewAddInfo, Fields().i16(2).i32(0).i32(game.player().role))};
}

// Day one of the thirty taken.
std::vector<Reply> loginGift(DemoGame&, Reader&) {
    Fields f;
    f.i16(30);
    for (int day = 1; day <= 30; ++day) f.i16(day).i16(day == 1 ? 1 : 0);
    return {reply(kCmdPrepareLoginGift, std::move(f))};
}

// The player's own companions: none yet.
std::vector<Reply> companions(DemoGame& game, Reader&) {
    return {reply(kCmdGetFriendInfoMsg, Fields().i32(game.player().idx).i16(0))};
}

std::vector<Reply> coinTree(DemoGame&, Reader&) { return {reply(kCmdGetCoinTreeStatus, Fields().i16(0).i32(0))}; }

// Seven days, none taken.
std::vector<Reply> sevenDays(DemoGame&, Reader&) {
    Fields f;
    f.i16(7);
    for (int day = 1; day <= 7; ++day) f.i32(day).text("").i16(0);
    return {reply(kCmdGetActiveResult, std::move(f))};
}

std::vector<Reply> midnightRank(DemoGame&, Reader&) { return {reply(kCmdGetZeroTimeRank, Fields().i16(0))}; }

std::vector<Reply> activities(DemoGame&, Reader&) { return {reply(kCmdGetAllActivityState, Fields().i16(0))}; }

std::vector<Reply> rewardCentre(DemoGame&, Reader&) {
    return {reply(kCmdGetRewardCenterStatus, Fields().i16(0))};
}

// Sorted by command.
constexpr Row kReplies[] = {
    {kCmdSetNick, setNick},
    {kCmdGetMaxGameLevelTid, maxLevel},
    {kCmdGetActiveResult, sevenDays},
    {kCmdGetZeroTimeRank, midnightRank},
    {kCmdPrepareLoginGift, loginGift},
    {kCmdGetCoinTreeStatus, coinTree},
    {kCmdGetAllActivityState, activities},
    {kCmdGetPlayerPower, power},
    {kCmdGetNewAddInfo, newAddInfo},
    {kCmdGetActivityOpenFlag, serverTime},
    {kCmdGetFriendInfoMsg, companions},
    {kCmdGetRewardCenterStatus, rewardCentre},
    {kCmdGetBroadMessage, broadcast},
    {kCmdGetProps, props},
    {kCmdSelectRole, selectRole},
};

const Row* rowOf(int16_t command) {
    const auto* end = std::end(kReplies);
    const auto* it = std::find_if(std::begin(kReplies), end, [&](const Row& r) { return r.command == command; });
    return it == end ? nullptr : it;
}

}  // namespace

// ---- accounts ----

DemoAccounts::DemoAccounts(std::string file) : m_file(std::move(file)) { load(); }

void DemoAccounts::load() {
    if (m_file.empty()) return;
    std::ifstream in(m_file);
    if (!in) return;
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (!doc.is_object()) return;
    for (const auto& [account, p] : doc.items()) {
        if (!p.is_object()) continue;
        Player player;
        player.idx = p.value("idx", 0);
        player.nick = p.value("nick", std::string());
        player.role = static_cast<int16_t>(p.value("role", 0));
        if (player.idx > 0) m_players[account] = player;
    }
}

// Written whole to a new file that only the user can read, then moved over
// the old one, so a crash leaves one of the two.
void DemoAccounts::save() const {
    if (m_file.empty()) return;
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [account, p] : m_players) doc[account] = {{"idx", p.idx}, {"nick", p.nick}, {"role", p.role}};
    const std::string text = doc.dump(2);
    const std::string temp = m_file + ".new";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return;
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    if (written) std::rename(temp.c_str(), m_file.c_str());
}

DemoAccounts::Player DemoAccounts::signIn(const std::string& account) {
    std::lock_guard<std::mutex> lock(m_lock);
    auto it = m_players.find(account);
    if (it != m_players.end()) return it->second;
    int32_t idx = kFirstPlayerIdx;
    for (const auto& entry : m_players) idx = std::max(idx, entry.second.idx + 1);
    Player& p = m_players[account];
    p.idx = idx;
    save();
    return p;
}

bool DemoAccounts::setNick(const std::string& account, const std::string& nick) {
    std::lock_guard<std::mutex> lock(m_lock);
    for (const auto& [other, p] : m_players)
        if (other != account && p.nick == nick) return false;
    m_players[account].nick = nick;
    save();
    return true;
}

void DemoAccounts::setRole(const std::string& account, int16_t role) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_players[account].role = role;
    save();
}

DemoAccounts::Player DemoAccounts::find(const std::string& account) const {
    std::lock_guard<std::mutex> lock(m_lock);
    auto it = m_players.find(account);
    return it == m_players.end() ? Player{} : it->second;
}

// ---- game ----

// The handshake: platform, channel, device id, sign-in kind, open id,
// version. A guest has no open id and is known by the device.
void DemoGame::handshake(const Request& request, int16_t& errorId, std::vector<char>& fields) {
    Reader in(request.fields);
    in.i16();
    in.i16();
    const std::string device = in.str();
    in.i16();
    const std::string openId = in.str();
    const std::string account = openId.empty() ? "device:" + device : "open:" + openId;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_account = account;
    }
    errorId = 0;
    fields = loginFields(m_accounts.signIn(account));
}

// A known player's data follows the login at once; a new one's follows the
// role choice.
std::vector<Reply> DemoGame::afterHandshake(const Request&) {
    if (player().nick.empty()) return {};
    return knownPlayerData();
}

std::vector<Reply> DemoGame::answer(const Request& request) {
    const Row* row = rowOf(request.command);
    if (!row) return {Reply{request.command, -1, Fields().i16(kNotInDemo).take()}};
    Reader in(request.fields);
    return row->reply(*this, in);
}

std::vector<int16_t> DemoGame::answeredCommands() {
    std::vector<int16_t> commands;
    for (const Row& r : kReplies) commands.push_back(r.command);
    return commands;
}

std::string DemoGame::account() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_account;
}

// ---- both servers ----

DemoService::DemoService(const std::string& stateFile, const std::string& certFile, const std::string& keyFile)
    : m_accounts(stateFile), m_play(m_accounts), m_web(certFile, keyFile) {
    m_game.setAnswers(&m_play);
    const nlohmann::json servers = nlohmann::json::array(
        {{{"ip", "127.0.0.1"}, {"name", "演示服务器"}, {"port", m_game.port()}, {"status", 3}, {"gid", 1}}});
    m_web.route("/api/Server", {200, servers.dump()});
    // Version 0 asks for no update; package version "0" is the one a client
    // without downloaded packages holds.
    m_web.routePrefix("/install/clientversionnow", {200, R"({"version":0,"upurl":""})"});
    m_web.routePrefix("/resources/version", {200, "0"});
    const nlohmann::json exchange = {{"openid", kOpenId}, {"nick", kPlatformNick}};
    m_web.route(std::string("/kuaiyong/oauth?token=") + kToken, {200, exchange.dump()});
    m_web.routePrefix("/api/message", {200, "[]"});
    m_web.route("/account/reporttoken", {200, "ok"});
}

}  // namespace testsrv
