#ifndef VELKOR_TESTS_SERVERS_DEMOSERVICE_H
#define VELKOR_TESTS_SERVERS_DEMOSERVICE_H

// The demo service: a web service and one game server on 127.0.0.1 that
// play the road from sign-in to the home screen. `./dev run` starts it for a
// player without a server of their own, and the end-to-end tests play
// against the same reply table.
//
// Web service (HTTPS): the server list naming the one game server, the client
// and package versions (always current), the platform's token exchange,
// message pages (none) and the device-token report.
//
// Game server: the handshake signs an account in (the platform's open id,
// or the device id of a guest); an account stays a new player until a
// nickname was accepted. Every request of the road has a row in the reply
// table; any other request fails with `kNotInDemo`, which the sample error
// script names.

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "servers/GameTestServer.h"
#include "servers/HttpTestServer.h"

namespace testsrv {

// The players of the demo, by the account that signs in. Kept in a JSON
// file that only the user can read or write (0600); an empty file name
// keeps them in memory.
class DemoAccounts {
public:
    struct Player {
        int32_t idx = 0;
        std::string nick;  // UTF-8; empty until a nickname was accepted
        int16_t role = 0;  // the first general chosen, 1 to 3
    };

    explicit DemoAccounts(std::string file = {});

    // The account's player; an unknown account becomes a new one.
    Player signIn(const std::string& account);
    // False, with nothing changed, when another account holds the name.
    bool setNick(const std::string& account, const std::string& nick);
    void setRole(const std::string& account, int16_t role);
    Player find(const std::string& account) const;

private:
    void load();
    void save() const;

    std::string m_file;
    mutable std::mutex m_lock;
    std::map<std::string, Player> m_players;
};

// The game server's side of the road.
class DemoGame : public GameTestServer::Answers {
public:
    // The failure every request outside the reply table gets.
    static constexpr int16_t kNotInDemo = 9200;
    // The broadcast the server sends when asked for broadcasts.
    static constexpr const char* kWelcome = "欢迎来到$演示服务器$，主公！";

    explicit DemoGame(DemoAccounts& accounts) : m_accounts(accounts) {}

    void handshake(const GameTestServer::Request& request, int16_t& errorId, std::vector<char>& fields) override;
    std::vector<GameTestServer::Reply> afterHandshake(const GameTestServer::Request& request) override;
    std::vector<GameTestServer::Reply> answer(const GameTestServer::Request& request) override;

    // The commands that have a row in the reply table.
    static std::vector<int16_t> answeredCommands();
    // The account signed in on the current connection.
    std::string account() const;

    // Row helpers: the accounts and the signed-in player.
    DemoAccounts& accounts() { return m_accounts; }
    DemoAccounts::Player player() const { return m_accounts.find(account()); }

private:
    DemoAccounts& m_accounts;
    mutable std::mutex m_lock;
    std::string m_account;
};

// Both servers. The web service speaks HTTPS with the certificate and key
// given (PEM files).
class DemoService {
public:
    DemoService(const std::string& stateFile, const std::string& certFile, const std::string& keyFile);
    DemoService(const DemoService&) = delete;
    DemoService& operator=(const DemoService&) = delete;

    HttpTestServer& web() { return m_web; }
    GameTestServer& game() { return m_game; }
    DemoAccounts& accounts() { return m_accounts; }

    // The platform's sign-in token the exchange accepts, and the open id and
    // nickname it answers with.
    static constexpr const char* kToken = "demo-token";
    static constexpr const char* kOpenId = "demo-player";
    static constexpr const char* kPlatformNick = "演示玩家";

private:
    DemoAccounts m_accounts;
    DemoGame m_play;
    HttpTestServer m_web;
    GameTestServer m_game;
};

}  // namespace testsrv

#endif
