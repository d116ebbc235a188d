#ifndef VELKOR_DATA_CLIENTSETTINGS_H
#define VELKOR_DATA_CLIENTSETTINGS_H

// The client's settings: typed values with compiled-in defaults, which a
// JSON file may override key by key. Hosts are never compiled in: a service
// whose host is empty is not used, so by default nothing leaves the machine.
//
// The file is "settings.json" in the user's configuration folder
// ($XDG_CONFIG_HOME/velkor/, else ~/.config/velkor/); the command line may
// name another (`--settings FILE`) and set the web service's host
// (`--server HOST[:PORT]`).

#include <array>
#include <cstdint>
#include <string>

struct ClientSettings {
    // Host of the debug log upload (HTTPS, certificate and host name
    // verified); empty: no upload. JSON key "debugLogUploadHost".
    std::string debugLogUploadHost;

    // A folder that every battle received is saved into, in the recorded
    // battle format the replay tool reads (decoders/BattleFrames.h); empty:
    // none is saved. A debugging aid, off by default. JSON key
    // "debugBattleFolder".
    std::string debugBattleFolder;

    // The maker's web service (server list, versions, packages, messages,
    // the platform's token exchange and orders).
    // JSON keys "webServiceHost", "webServicePort" (0: the scheme's own),
    // "webServiceHttps" (false asks for pages over plain HTTP, which is
    // granted only for a loopback host, for tests on this machine; packages
    // always use HTTPS) and "webServiceCaFile" (a PEM bundle of trusted
    // certificates; empty: the system's). Certificates and host names are
    // always verified.
    std::string webServiceHost;
    int webServicePort = 0;
    bool webServiceHttps = true;
    std::string webServiceCaFile;

    // The account site of the web sign-in page, always over HTTPS; its
    // return address counts only from a page on this host. JSON keys
    // "accountSiteHost", "accountSitePort" (0: 443).
    std::string accountSiteHost;
    int accountSitePort = 0;

    // The desktop stand-in of the distribution platform: the account its
    // sign-in dialog offers (a display name and the sign-in token it hands
    // to the token exchange), and whether it signs that account in at once
    // without asking. JSON keys "testAccountName", "testAccountToken",
    // "autoSignIn".
    std::string testAccountName;
    std::string testAccountToken;
    bool autoSignIn = false;

    // An unattended run (the client program's test, the home benchmark):
    // the test account is signed in without asking and the road's taps are
    // made for the player: enter on the sign-in screen once the account and
    // the server show, confirm of the offered name on the nickname screen.
    // JSON key "autoEnter"; the command line's `--auto-enter`.
    bool autoEnter = false;

    // The game's id on the platform and the application's signing key there
    // (payment view); both empty on the desktop. JSON keys "platformGameId",
    // "platformSigningKey".
    std::string platformGameId;
    std::string platformSigningKey;

    // The push-notification token the desktop "registers" at launch (kept in
    // the native settings as "deviceToken"); empty: no registration. JSON key
    // "pushToken".
    std::string pushToken;

    // The device model text the web service is told ("iPad…" reports the
    // tablet kind). JSON key "deviceModel".
    std::string deviceModel = "Linux desktop";

    // The application's version text ("1.2.3" is 123). JSON key "appVersion".
    std::string appVersion = "1.0.0";

    // The in-app product the month card is bought as. JSON key
    // "monthCardProductId".
    std::string monthCardProductId = "com.velkorgame.30monthcard";

    // The texture-pack key, four 32-bit parts; our packs are not enciphered,
    // so it stays zero unless packs need it. JSON key "texturePackKey" (an
    // array of four numbers).
    std::array<uint32_t, 4> texturePackKey{};

    // The process-wide settings.
    static ClientSettings& current();

    // Whether pages go over plain HTTP: asked for, and the host is this
    // machine.
    bool plainHttp() const { return !webServiceHttps && isLoopbackHost(webServiceHost); }
    // "localhost", 127.0.0.0/8 or ::1.
    static bool isLoopbackHost(const std::string& host);

    // "settings.json" in the user's configuration folder.
    static std::string defaultPath();

    // Reads the JSON object at `path`; keys it does not hold keep their
    // values. False, with nothing changed, when the file cannot be read, is
    // not a JSON object or holds a key of the wrong type.
    bool loadFromFile(const std::string& path);

    // "HOST" or "HOST:PORT" (a bracketed IPv6 host may carry a port) as the
    // web service's host and port; false, with nothing changed, for an empty
    // host or a port outside 1..65535.
    bool setServer(const std::string& hostAndPort);
};

#endif
