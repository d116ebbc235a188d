/*
 * Gives the player records their starting values, supplies a base sharer that shares nothing, and
 * writes a chosen game server into the platform's user defaults.
 */
#include "data/PlayerRecords.h"

#include <cstring>

#include "data/TextField.h"
#include "tcpengine/PlatformServices.h"

namespace {
constexpr int32_t kGuideValueStart = 312;
}

void playerBaseInfo::Init() {
    // The record holds only integers, text buffers and unions of them, so clearing its bytes
    // empties every field and text; the guide value is set after the clear so that it survives it.
    std::memset(this, 0, sizeof(*this));
    firstgeneraltid = kGuideValueStart;
}

gameinfo::MaterialPlayerInfo::MaterialPlayerInfo() {
    velkor::copyText(nick, "default", "MaterialPlayerInfo.nick");
    velkor::copyText(image, "default", "MaterialPlayerInfo.image");
}

velkor::PretigeGood::PretigeGood() {
    copyText(name, "default", "PretigeGood.name");
    copyText(image, "default", "PretigeGood.image");
}

// The base accepts no share: each share call answers false, whatever it is given.
bool ThirdPartyShare::shareText(const char*) { return false; }
bool ThirdPartyShare::shareImage(const char*) { return false; }
bool ThirdPartyShare::shareLink(const char*, const char*, const char*, int) { return false; }
int ThirdPartyShare::getState() { return 4; }

void velkor::storeServerInDefaults(const CServerInfo& server) {
    PlatformServices* services = PlatformServices::get();
    if (!services) return;
    // Five keys are written and then flushed once, after the last of them.
    services->setIntegerForKey("status", server.status);
    services->setStringForKey("ip", server.ip);
    services->setIntegerForKey("port", server.port);
    services->setStringForKey("name", server.name);
    services->setIntegerForKey("gid", server.gid);
    services->flush();
}
