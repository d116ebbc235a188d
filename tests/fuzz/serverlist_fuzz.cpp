// The web service's JSON replies: the server list, the client version, and
// the update dialog's version list.
//
// Input: a selector byte (0 server list, 1 client version, 2 update
// dialog's list), then the reply text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/GameInfo.h"
#include "fuzz/FuzzSupport.h"
#include "login/GameUpdataDlg.h"
#include "tcpengine/PlatformServices.h"
#include "tcpengine/http/GameNetwork.h"

namespace {

std::vector<std::string> seeds() {
    return {
        std::string(1, 0) + R"([{"ip":"a.example","name":"one","port":7001,"status":1,"gid":1}, 5, "text",
                              {"ip":"b.example","name":"two","port":7002,"status":3,"gid":2}])",
        std::string(1, 0) + R"([{"name":"a","port":1e300,"status":3.0,"gid":4294967296}])",
        std::string(1, 1) + R"({"version":120,"upurl":"https://get.example/new"})",
        std::string(1, 2) + R"([{"version":1,"updatelog":"a","upurl":"https://a.test/"},{"upurl":"https://b.test/"}])",
        std::string(1, 2) + R"({"x":{"upurl":"https://x.test/"}})",
    };
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp(seeds());
    static velkor::EnginePlatformServices services(123, 1);
    velkor::PlatformServices::install(&services);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const std::string page(reinterpret_cast<const char*>(data + 1), size - 1);
    velkor::PlatformServices::get()->setStringForKey("name", "");  // no server chosen yet
    switch (data[0] % 3) {
        case 0: velkor::CNetServelList().onGetPage(&page, 0); break;
        case 1: velkor::CNetServelList().onGetPage(&page, 1); break;
        default: CNetUpdataInfo().onGetPage(&page, 0); break;
    }
    GameInfo::destroyInstance();
    return 0;
}
