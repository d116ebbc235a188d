#include "tcpengine/PlatformServices.h"

namespace velkor {

namespace {
PlatformServices* s_services = nullptr;
}

void PlatformServices::install(PlatformServices* services) { s_services = services; }
PlatformServices* PlatformServices::get() { return s_services; }

}  // namespace velkor
