#include "tcpengine/PlatformServices.h"

namespace velkor {

namespace {
PlatformServices* s_services = nullptr;
}

void PlatformServices::install(PlatformServices* services) { s_services = services; }
PlatformServices* PlatformServices::get() { return s_services; }

void storeServerInDefaults(const CServerInfo& server) {
    if (!s_services) return;
    s_services->setIntegerForKey("status", server.status);
    s_services->setStringForKey("ip", server.ip);
    s_services->setIntegerForKey("port", server.port);
    s_services->setStringForKey("name", server.name);
    s_services->setIntegerForKey("gid", server.gid);
    s_services->flush();
}

}  // namespace velkor
