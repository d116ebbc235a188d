#ifndef VELKOR_TCPENGINE_HTTP_GAMENETWORK_H
#define VELKOR_TCPENGINE_HTTP_GAMENETWORK_H

// Page fetches from the maker's web service, driven from the main loop.
//
// A screen keeps one fetch object, sets the address, starts one or more
// requests with `getPageEx` and calls `updata` every frame. The transfers run
// inside libcurl's multi interface and never block: `updata` only advances
// them. When every transfer of the batch has ended, each response text is
// handed to `onGetPage` in the order the requests were started. Unless the
// owner asks for checked transfers, the outcome of a transfer is not looked
// at: a failed one hands over whatever arrived (usually nothing), which the
// readers reject as unreadable JSON. With checked transfers a transfer that
// failed or was not answered with status 200 hands its reader a null page.

#include <curl/curl.h>

#include <list>
#include <string>
#include <vector>

#include "tcpengine/util/Uncopyable.h"

namespace velkor {

class CBaseNetwork : public CUncopyable {
public:
    CBaseNetwork() = default;
    virtual ~CBaseNetwork();

    void setUrl(const char* url) { m_url = url ? url : ""; }
    void setPostBody(const std::string& body) { m_postBody = body; }

    // Bit 0: collect the response into a new text; bit 1: POST the body.
    virtual void prepareHandle(int flags);

protected:
    static size_t writeData(char* data, size_t size, size_t count, void* target);

    std::string m_url;
    std::string m_postBody;
    std::vector<CURL*> m_easyHandles;
    // A list, so that texts never move while their transfers write into them.
    std::list<std::string> m_responses;
};

class CGameNetwork : public CBaseNetwork {
public:
    CGameNetwork() = default;
    ~CGameNetwork() override;

    // Starts a request for the stored URL; always true.
    bool getPageEx();
    // More than 0: transfers still running; 0: idle or all handed out;
    // -1: a reader rejected a response (the rest of the batch was dropped).
    int updata();

    // Reads one response; index is the request's position in start order.
    // False stops the hand-out of the batch. Readers override this one.
    virtual bool onGetPage(const std::string* page, int index) = 0;
    // Null pages for failed transfers and statuses other than 200.
    void setCheckedTransfers(bool checked) { m_checked = checked; }

    // The same reader under the name some screens know it by.
    bool handleResponse(const std::string* page, int index) { return onGetPage(page, index); }

private:
    void releaseBatch();

    CURLM* m_multi = nullptr;
    int m_running = 0;
    bool m_checked = false;
};

// The sign-in screen's fetch: request 0 is the server list "/api/Server",
// request 1 the client version "/install/clientversionnow?chanel=%d".
//
// Server list: a JSON array (or object) whose object children are servers
// {"ip", "name", "port", "status", "gid"}; each is added to the data store.
// While no server was chosen before (user default "name" empty), the first
// server of status 3 is saved in the user defaults, moved to the front and
// chosen, and the running scene hears onServerListReady.
// Client version: {"version", "upurl"}, stored when the version is not 0.
class CNetServelList : public CGameNetwork {
public:
    bool onGetPage(const std::string* page, int index) override;
};

}  // namespace velkor

#endif
