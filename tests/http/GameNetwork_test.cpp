#include "tcpengine/http/GameNetwork.h"

#include <gtest/gtest.h>

#include "data/ClientSettings.h"

#include <dlfcn.h>
#include <netdb.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

#include "servers/HttpTestServer.h"
#include "tcpengine/http/WebService.h"

// One host name whose lookup is held until the test lets it go (or, as a
// last resort, for 20 seconds); every other name resolves as usual. The
// transfers' resolver threads call this in place of the C library's.
namespace held {
constexpr const char* kHost = "held.invalid";
std::mutex mutex;
std::condition_variable changed;
bool released = false;
int entered = 0, returned = 0;
}  // namespace held

extern "C" int getaddrinfo(const char* node, const char* service, const struct addrinfo* hints,
                           struct addrinfo** result) {
    using Lookup = int (*)(const char*, const char*, const struct addrinfo*, struct addrinfo**);
    static const auto next = reinterpret_cast<Lookup>(dlsym(RTLD_NEXT, "getaddrinfo"));
    if (!node || std::strcmp(node, held::kHost) != 0) return next(node, service, hints, result);
    std::unique_lock lock(held::mutex);
    ++held::entered;
    held::changed.notify_all();
    held::changed.wait_for(lock, std::chrono::seconds(20), [] { return held::released; });
    ++held::returned;
    held::changed.notify_all();
    return EAI_NONAME;
}

namespace {

struct Seen {
    int index;
    std::string page;
};

class RecordingFetch : public velkor::CGameNetwork {
public:
    bool onGetPage(const std::string* page, int index) override {
        seen.push_back({index, *page});
        return *page != "reject";
    }
    std::vector<Seen> seen;
};

// Advances the transfers the way the owning screen does, frame by frame.
int pump(velkor::CGameNetwork& fetch) {
    int r = fetch.updata();
    for (int frame = 0; r > 0 && frame < 5000; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        r = fetch.updata();
    }
    return r;
}

class GameNetworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClientSettings::current().webServiceHttps = true;
        ClientSettings::current().webServiceCaFile = testsrv::HttpTestServer::caFile();
    }
    void TearDown() override { ClientSettings::current() = saved; }

    void start(RecordingFetch& fetch, const std::string& target) {
        fetch.setUrl(server.url(target).c_str());
        ASSERT_TRUE(fetch.getPageEx());
    }

    ClientSettings saved = ClientSettings::current();
    testsrv::HttpTestServer server{true};
};

TEST_F(GameNetworkTest, UpdataBeforeAnyRequestIsIdle) {
    RecordingFetch fetch;
    EXPECT_EQ(fetch.updata(), 0);
    EXPECT_TRUE(fetch.seen.empty());
}

TEST_F(GameNetworkTest, HandsResponsesOutInStartOrderOnlyWhenAllEnded) {
    server.route("/api/Server", {200, "[servers]"});
    server.route("/install/clientversionnow?chanel=1", {200, "{version}"});
    RecordingFetch fetch;
    start(fetch, "/api/Server");
    start(fetch, "/install/clientversionnow?chanel=1");
    EXPECT_EQ(pump(fetch), 0);
    ASSERT_EQ(fetch.seen.size(), 2u);
    EXPECT_EQ(fetch.seen[0].index, 0);
    EXPECT_EQ(fetch.seen[0].page, "[servers]");
    EXPECT_EQ(fetch.seen[1].index, 1);
    EXPECT_EQ(fetch.seen[1].page, "{version}");

    // The object is idle again and serves a new batch.
    start(fetch, "/api/Server");
    EXPECT_EQ(pump(fetch), 0);
    EXPECT_EQ(fetch.seen.size(), 3u);
    EXPECT_EQ(fetch.seen[2].index, 0);
}

TEST_F(GameNetworkTest, ARejectedResponseDropsTheRestOfTheBatch) {
    server.route("/a", {200, "reject"});
    server.route("/b", {200, "never read"});
    RecordingFetch fetch;
    start(fetch, "/a");
    start(fetch, "/b");
    EXPECT_EQ(pump(fetch), -1);
    ASSERT_EQ(fetch.seen.size(), 1u);
    EXPECT_EQ(fetch.seen[0].page, "reject");
    // The -1 stays until a new batch is started.
    EXPECT_EQ(fetch.updata(), -1);
}

// A failed transfer hands its reader whatever arrived: the error page of a
// 404, nothing at all when the peer is not trusted or not over HTTPS.
TEST_F(GameNetworkTest, FailedTransfersHandOverWhatArrived) {
    testsrv::HttpTestServer plain;
    plain.route("/api/Server", {200, "[plain]"});
    server.route("/api/Server", {200, "[secret]"});
    struct Case {
        const char* name;
        std::string url;
        std::string caFile;
        const char* page;
    };
    const Case kCases[] = {
        {"missing page", server.url("/missing"), testsrv::HttpTestServer::caFile(), "not found"},
        {"untrusted certificate", server.url("/api/Server"), "/nonexistent-ca.pem", ""},
        {"plain http while https is configured", plain.url("/api/Server"), testsrv::HttpTestServer::caFile(), ""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        ClientSettings::current().webServiceCaFile = c.caFile;
        RecordingFetch fetch;
        fetch.setUrl(c.url.c_str());
        fetch.getPageEx();
        EXPECT_EQ(pump(fetch), 0);
        ASSERT_EQ(fetch.seen.size(), 1u);
        EXPECT_EQ(fetch.seen[0].page, c.page);
    }
    EXPECT_TRUE(plain.requests().empty());
}

TEST_F(GameNetworkTest, ALoopbackServiceThatAsksForPlainHttpIsFetchedOverIt) {
    testsrv::HttpTestServer plain;
    plain.route("/api/Server", {200, "[plain]"});
    ClientSettings& s = ClientSettings::current();
    s.webServiceHost = "127.0.0.1";
    s.webServicePort = plain.port();
    s.webServiceHttps = false;
    RecordingFetch fetch;
    fetch.setUrl(velkor::webServiceUrl("/api/Server").c_str());
    fetch.getPageEx();
    EXPECT_EQ(pump(fetch), 0);
    ASSERT_EQ(fetch.seen.size(), 1u);
    EXPECT_EQ(fetch.seen[0].page, "[plain]");
}

// A screen that leaves while its page's host name is still being looked up
// gives the transfer up at once: the lookup finishes on its own thread.
TEST_F(GameNetworkTest, ATransferGivenUpWhileItsHostIsLookedUpDoesNotWaitForTheLookup) {
    {
        std::lock_guard lock(held::mutex);
        held::released = false;
        held::entered = held::returned = 0;
    }
    auto fetch = std::make_unique<RecordingFetch>();
    fetch->setUrl((std::string("https://") + held::kHost + "/api/message").c_str());
    ASSERT_TRUE(fetch->getPageEx());
    for (int frame = 0; frame < 5000; ++frame) {
        fetch->updata();
        std::unique_lock lock(held::mutex);
        if (held::changed.wait_for(lock, std::chrono::milliseconds(1), [] { return held::entered > 0; })) break;
    }
    {
        std::lock_guard lock(held::mutex);
        ASSERT_EQ(held::entered, 1);
    }
    fetch.reset();
    std::unique_lock lock(held::mutex);
    EXPECT_EQ(held::returned, 0) << "the transfer waited for the lookup";
    held::released = true;
    held::changed.notify_all();
    // The lookup's thread ends before the test does.
    held::changed.wait(lock, [] { return held::returned == 1; });
}

}  // namespace
