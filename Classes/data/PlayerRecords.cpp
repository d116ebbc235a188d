#include "data/PlayerRecords.h"

#include <cstring>

#include "data/TextField.h"

namespace {
constexpr int32_t kGuideValueStart = 312;
}

void playerBaseInfo::Init() {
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

bool ThirdPartyShare::shareText(const char*) { return false; }
bool ThirdPartyShare::shareImage(const char*) { return false; }
bool ThirdPartyShare::shareLink(const char*, const char*, const char*, int) { return false; }
int ThirdPartyShare::getState() { return 4; }
