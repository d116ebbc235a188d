#ifndef VELKOR_TESTS_SERVERS_HTTPTESTSERVER_H
#define VELKOR_TESTS_SERVERS_HTTPTESTSERVER_H

// A small HTTP/1.1 server on 127.0.0.1 for the web-service tests: one
// request per connection, replies registered per request target (or per
// path prefix), optionally behind TLS with the self-signed certificate of
// tests/fixtures/http (issued for 127.0.0.1 and localhost; clients trust it
// through `caFile()`) or with one the caller names.

#include <atomic>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsrv {

struct HttpReply {
    int status = 200;
    std::string body;
    // When set, the connection is closed after this many body bytes although
    // Content-Length announces the whole body: an interrupted download.
    std::size_t cutAfter = std::string::npos;
    // Runs on the server thread before the reply is sent (to hold a transfer
    // open while a test looks at the client).
    std::function<void()> beforeReply;
};

class HttpTestServer {
public:
    explicit HttpTestServer(bool tls = false);
    // TLS with this certificate and key (PEM files).
    HttpTestServer(const std::string& certFile, const std::string& keyFile);
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    int port() const { return m_port; }
    // "http(s)://127.0.0.1:<port>" + target.
    std::string url(const std::string& target) const;
    // Replies to requests whose target (path and query) equals `target`;
    // every other target gets 404.
    void route(const std::string& target, HttpReply reply);
    // Replies to requests whose target starts with `prefix` and that have no
    // route of their own; the longest prefix wins.
    void routePrefix(const std::string& prefix, HttpReply reply);
    // "METHOD target" of every request served so far, in order.
    std::vector<std::string> requests() const;
    // The bodies of those requests (empty without one), in the same order.
    std::vector<std::string> bodies() const;

    static std::string caFile();

private:
    void listenOnLoopback();
    void serve();
    void handle(int fd);

    bool m_tls;
    void* m_sslCtx = nullptr;
    int m_listenFd = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    std::map<std::string, HttpReply> m_routes;
    std::map<std::string, HttpReply> m_prefixes;
    std::vector<std::string> m_requests;
    std::vector<std::string> m_bodies;
    std::thread m_thread;
};

}  // namespace testsrv

#endif
