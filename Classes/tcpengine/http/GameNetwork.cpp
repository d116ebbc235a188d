/*
 * Runs the page fetches declared in GameNetwork.h and reads the sign-in screen's two JSON answers.
 * `prepareHandle` builds one libcurl easy handle per request, and `getPageEx` adds it to a multi
 * handle that is created lazily. `updata` advances the batch until nothing is running, then hands
 * each collected text to `onGetPage` in start order and frees the whole batch. The readers parse
 * without exceptions, and the `itemOf` and `numberOf` helpers turn missing or out-of-range items
 * into 0 or an empty text before anything reaches `GameInfo`.
 */
#include "tcpengine/http/GameNetwork.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <map>

#include "data/GameInfo.h"
#include "gamescene.h"
#include "tcpengine/PlatformServices.h"
#include "tcpengine/http/WebService.h"
#include "tcpengine/util/log.h"

namespace velkor {

CBaseNetwork::~CBaseNetwork() {
    for (CURL* h : m_easyHandles)
        if (h) curl_easy_cleanup(h);
}

// Each call adds exactly one easy handle to `m_easyHandles`. With bit 0 it also adds one response
// text, so handle i and text i line up as long as every handle is made with bit 0.
void CBaseNetwork::prepareHandle(int flags) {
    CURL* h = curl_easy_init();
    curl_easy_setopt(h, CURLOPT_URL, m_url.c_str());
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, 30L);
    curl_easy_setopt(h, CURLOPT_TIMEOUT, 30L);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    // A transfer given up while its host is still being resolved leaves the
    // resolver thread to finish on its own: waiting for it here would hold
    // the frame (up to the resolver's time-out) whenever a screen leaves
    // before its page's host name came back.
    curl_easy_setopt(h, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &CBaseNetwork::writeData);
    // Without bit 0 the target stays null, so `writeData` returns 0 and libcurl aborts that
    // transfer with a write error instead of storing the body.
    curl_easy_setopt(h, CURLOPT_WRITEDATA, nullptr);
    secureTransfer(h);
    if (flags & 1) {
        m_responses.emplace_back();
        curl_easy_setopt(h, CURLOPT_WRITEDATA, &m_responses.back());
    }
    // An empty body never turns a request into a POST, even with bit 1 set.
    // `CURLOPT_COPYPOSTFIELDS` makes libcurl keep its own copy, so `m_postBody` may change before
    // the transfer runs.
    if ((flags & 2) && !m_postBody.empty()) {
        curl_easy_setopt(h, CURLOPT_POST, 1L);
        curl_easy_setopt(h, CURLOPT_COPYPOSTFIELDS, m_postBody.c_str());
    }
    m_easyHandles.push_back(h);
}

// Appends into the `std::string` that was given as write data and claims every byte. A null target
// makes libcurl stop the transfer.
size_t CBaseNetwork::writeData(char* data, size_t size, size_t count, void* target) {
    if (!target) return 0;
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

CGameNetwork::~CGameNetwork() { releaseBatch(); }

bool CGameNetwork::getPageEx() {
    // Queries carry tokens and open ids: the log keeps the path only.
    LOGD("get page ex:%s", m_url.substr(0, m_url.find('?')).c_str());
    // One multi handle serves every request started before the next `releaseBatch`.
    if (!m_multi) m_multi = curl_multi_init();
    prepareHandle(1);
    curl_multi_add_handle(m_multi, m_easyHandles.back());
    return true;
}

int CGameNetwork::updata() {
    // With no batch under way, this returns the last stored result, which is 0 or -1, until
    // `getPageEx` starts a new batch.
    if (!m_multi || m_easyHandles.empty()) return m_running;
    curl_multi_perform(m_multi, &m_running);
    if (m_running > 0) return m_running;

    // Finished transfers are collected by handle, because the hand-out below walks handles in
    // start order and not in completion order.
    std::map<CURL*, CURLcode> outcomes;
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(m_multi, &left))
        if (msg->msg == CURLMSG_DONE) outcomes[msg->easy_handle] = msg->data.result;

    int result = 0;
    for (size_t i = 0; i < m_easyHandles.size(); ++i) {
        // The front text belongs to handle i because each pass pops one text after its handle is
        // done.
        const std::string* page = &m_responses.front();
        if (m_checked) {
            long status = 0;
            curl_easy_getinfo(m_easyHandles[i], CURLINFO_RESPONSE_CODE, &status);
            const auto outcome = outcomes.find(m_easyHandles[i]);
            // For example, a transfer that completed with CURLE_OK but got status 404 still counts
            // as failed here.
            if (outcome == outcomes.end() || outcome->second != CURLE_OK || status != 200) {
                LOGE("get page ex %d failed (status %ld)", static_cast<int>(i), status);
                page = nullptr;
            }
        }
        if (result == 0) LOGD("get page ex %d over!", static_cast<int>(i));
        // After the first reader returns false, later pages are neither logged nor read, but their
        // handles and texts are still freed below.
        if (result == 0 && !onGetPage(page, static_cast<int>(i))) result = -1;
        curl_multi_remove_handle(m_multi, m_easyHandles[i]);
        curl_easy_cleanup(m_easyHandles[i]);
        // Nulled so that `releaseBatch` does not remove or clean this handle a second time.
        m_easyHandles[i] = nullptr;
        m_responses.pop_front();
    }
    releaseBatch();
    // The result is kept so that idle calls to `updata` keep reporting 0 or -1.
    m_running = result;
    return result;
}

// Each handle is taken out of the multi handle before it is cleaned up, and the multi handle is
// freed last. This serves both the destructor and the end of `updata`.
void CGameNetwork::releaseBatch() {
    for (CURL* h : m_easyHandles) {
        if (!h) continue;
        if (m_multi) curl_multi_remove_handle(m_multi, h);
        curl_easy_cleanup(h);
    }
    m_easyHandles.clear();
    m_responses.clear();
    if (m_multi) curl_multi_cleanup(m_multi);
    m_multi = nullptr;
}

namespace {

// A JSON number as T when T can hold it; 0 otherwise (a port of 1e300 or
// 2^40 is no port, and converting it unchecked would be undefined).
template <typename T>
T numberOf(const nlohmann::json& item) {
    using Limits = std::numeric_limits<T>;
    // For example, a port of 8080 fits an int and is kept, while 2^40 does not fit and reads as 0.
    if (item.is_number_unsigned()) {
        const auto v = item.get<uint64_t>();
        return v <= static_cast<uint64_t>(Limits::max()) ? static_cast<T>(v) : T{};
    }
    if (item.is_number_integer()) {
        const auto v = item.get<int64_t>();
        return v >= static_cast<int64_t>(Limits::min()) && v <= static_cast<int64_t>(Limits::max()) ? static_cast<T>(v)
                                                                                                   : T{};
    }
    // Fractional values are truncated by the cast, so 80.9 becomes 80.
    const double v = item.get<double>();  // NaN fails both tests
    return v >= static_cast<double>(Limits::min()) && v <= static_cast<double>(Limits::max()) ? static_cast<T>(v) : T{};
}

// A missing, mistyped or out-of-range item reads as 0 or as an empty text.
template <typename T>
T itemOf(const nlohmann::json& node, const char* key) {
    // A key that is missing, or whose value has the wrong type, gives `T{}`, so callers never need
    // to check for it.
    const auto it = node.find(key);
    if (it == node.end()) return T{};
    if constexpr (std::is_same_v<T, std::string>) {
        return it->is_string() ? it->template get<std::string>() : std::string();
    } else {
        return it->is_number() ? numberOf<T>(*it) : T{};
    }
}

// The server is saved to the defaults before it is moved to the front, and it is made current
// (index 0) before the scene is told.
void chooseServer(CServerInfo& server) {
    storeServerInDefaults(server);
    GameInfo* info = GameInfo::getInstance();
    info->addServerInfoToFront(server);
    info->setCurrentServerIndex(0);
    if (gameScene* scene = gameScene::getCurrentScene()) scene->onServerListReady();
}

bool readServerList(const nlohmann::json& doc) {
    bool chosenHere = false;  // only the first server of status 3 is chosen
    // Iterating the document visits the elements of an array or the values of an object, and
    // children that are not objects are skipped.
    for (const auto& child : doc) {
        if (!child.is_object()) continue;
        CServerInfo server;
        server.port = itemOf<int>(child, "port");
        server.status = itemOf<int>(child, "status");
        server.name = itemOf<std::string>(child, "name");
        server.ip = itemOf<std::string>(child, "ip");
        server.gid = itemOf<int>(child, "gid");
        GameInfo::getInstance()->addServerInfo(server);
        PlatformServices* defaults = PlatformServices::get();
        // The defaults are checked again for every child, while `chosenHere` guarantees at most
        // one choice per list.
        const bool noneChosen = !defaults || defaults->getStringForKey("name").empty();
        if (noneChosen && !chosenHere && server.status == 3) {
            chooseServer(server);
            chosenHere = true;
        }
    }
    return true;
}

bool readClientVersion(const nlohmann::json& doc) {
    int version = 0;
    std::string url;
    if (doc.is_object()) {
        version = itemOf<int>(doc, "version");
        url = itemOf<std::string>(doc, "upurl");
    }
    // A version of 0 stands for missing, mistyped or out of range, and it leaves the stored
    // version and URL untouched.
    if (version != 0) {
        GameInfo::getInstance()->setSeverVersion(static_cast<unsigned>(version));
        GameInfo::getInstance()->setUpdataUrl(url.c_str());
    }
    return true;
}

}  // namespace

bool CNetServelList::onGetPage(const std::string* page, int index) {
    const nlohmann::json doc = nlohmann::json::parse(*page, nullptr, /*allow_exceptions=*/false);
    // An index other than 0 or 1 fails the page and stops the hand-out.
    if (doc.is_discarded() || (index != 0 && index != 1)) return false;
    return index == 0 ? readServerList(doc) : readClientVersion(doc);
}

}  // namespace velkor

