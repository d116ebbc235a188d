/*
 * Runs the HTTP test server. The constructor binds a loopback socket on a port the system picks
 * and starts a thread that polls the listening socket every 20 ms, serving each accepted
 * connection to its end before accepting the next. For each connection it reads the head up to the
 * blank line, then the body as far as Content-Length, and records "METHOD target" and the body
 * under the mutex. It then picks the exact route, else the longest matching prefix, else 404, and
 * writes one reply with Connection: close. The destructor sets the stop flag, which the loop sees
 * within one poll, and joins the thread.
 */
#include "servers/HttpTestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace testsrv {

namespace {

// Only 200 and 404 get their own reason phrase; every other status goes out with "Status".
const char* reasonOf(int status) {
    switch (status) {
        case 200: return "OK";
        case 404: return "Not Found";
        default: return "Status";
    }
}

// Plain or TLS byte pipe over one accepted socket.
class Connection {
public:
    // With a context, the TLS handshake runs here and blocks within the socket's receive time-out;
    // a failed handshake marks the connection not ok, and the destructor then frees it without a
    // shutdown.
    Connection(int fd, SSL_CTX* ctx) : m_fd(fd) {
        if (ctx) {
            m_ssl = SSL_new(ctx);
            SSL_set_fd(m_ssl, fd);
            if (SSL_accept(m_ssl) != 1) m_ok = false;
        }
    }
    ~Connection() {
        if (m_ssl) {
            if (m_ok) SSL_shutdown(m_ssl);
            SSL_free(m_ssl);
        }
        close(m_fd);
    }
    bool ok() const { return m_ok; }
    // Passes through the underlying result: bytes read, 0 when the peer closed, negative on an
    // error or the receive time-out.
    long read(char* buf, std::size_t n) {
        return m_ssl ? SSL_read(m_ssl, buf, static_cast<int>(n)) : ::recv(m_fd, buf, n, 0);
    }
    // Loops because one send may take fewer bytes than asked; MSG_NOSIGNAL keeps a plain write to
    // a closed peer from raising SIGPIPE.
    bool write(const char* buf, std::size_t n) {
        while (n > 0) {
            long w = m_ssl ? SSL_write(m_ssl, buf, static_cast<int>(n)) : ::send(m_fd, buf, n, MSG_NOSIGNAL);
            if (w <= 0) return false;
            buf += w;
            n -= static_cast<std::size_t>(w);
        }
        return true;
    }

private:
    int m_fd;
    SSL* m_ssl = nullptr;
    bool m_ok = true;
};

}  // namespace

namespace {

SSL_CTX* tlsContext(const std::string& certFile, const std::string& keyFile) {
    SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
    if (!ctx || SSL_CTX_use_certificate_file(ctx, certFile.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_use_PrivateKey_file(ctx, keyFile.c_str(), SSL_FILETYPE_PEM) != 1) {
        if (ctx) SSL_CTX_free(ctx);
        throw std::runtime_error("test TLS context");
    }
    return ctx;
}

// The Content-Length of a request head; 0 without one.
std::size_t contentLength(const std::string& head) {
    // Lowers a copy so the header name matches in any case; the offset found in the copy also
    // indexes the original, since lowering keeps the length.
    std::string lower(head);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::size_t at = lower.find("\r\ncontent-length:");
    if (at == std::string::npos) return 0;
    // 17 is the length of "\r\ncontent-length:", so strtoul starts after the colon and skips the
    // spaces; "Content-Length: 12" gives 12.
    return static_cast<std::size_t>(std::strtoul(head.c_str() + at + 17, nullptr, 10));
}

}  // namespace

HttpTestServer::HttpTestServer(bool tls) : m_tls(tls) {
    if (m_tls) {
        const std::string dir = std::string(VELKOR_FIXTURES) + "/http/";
        m_sslCtx = tlsContext(dir + "localhost-cert.pem", dir + "localhost-key.pem");
    }
    listenOnLoopback();
}

HttpTestServer::HttpTestServer(const std::string& certFile, const std::string& keyFile) : m_tls(true) {
    m_sslCtx = tlsContext(certFile, keyFile);
    listenOnLoopback();
}

void HttpTestServer::listenOnLoopback() {
    // TLS writes to a client that hung up must fail, not end the test program.
    signal(SIGPIPE, SIG_IGN);
    m_listenFd = socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    setsockopt(m_listenFd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port in addr is still 0, so the system picks a free one, read back below by getsockname.
    if (bind(m_listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(m_listenFd, 16) != 0)
        throw std::runtime_error("test HTTP server bind");
    socklen_t len = sizeof addr;
    getsockname(m_listenFd, reinterpret_cast<sockaddr*>(&addr), &len);
    m_port = ntohs(addr.sin_port);
    m_thread = std::thread([this] { serve(); });
}

HttpTestServer::~HttpTestServer() {
    // A connection being served finishes first, each of its reads bounded by the 10 s receive
    // time-out.
    m_stop = true;
    m_thread.join();
    close(m_listenFd);
    if (m_sslCtx) SSL_CTX_free(static_cast<SSL_CTX*>(m_sslCtx));
}

std::string HttpTestServer::url(const std::string& target) const {
    return std::string(m_tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(m_port) + target;
}

void HttpTestServer::route(const std::string& target, HttpReply reply) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_routes[target] = std::move(reply);
}

void HttpTestServer::routePrefix(const std::string& prefix, HttpReply reply) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_prefixes[prefix] = std::move(reply);
}

std::vector<std::string> HttpTestServer::requests() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

std::vector<std::string> HttpTestServer::bodies() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bodies;
}

std::string HttpTestServer::caFile() { return std::string(VELKOR_FIXTURES) + "/http/localhost-cert.pem"; }

void HttpTestServer::serve() {
    while (!m_stop) {
        pollfd p{m_listenFd, POLLIN, 0};
        // The 20 ms time-out bounds how long the destructor waits for the loop to see m_stop.
        if (poll(&p, 1, 20) <= 0) continue;
        int fd = accept(m_listenFd, nullptr, nullptr);
        if (fd >= 0) handle(fd);
    }
}

void HttpTestServer::handle(int fd) {
    // Long enough for a client driven by a frame loop on a loaded machine
    // (its TLS handshake advances once per frame); only a client that never
    // sends holds the server up this long.
    timeval tv{10, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    Connection conn(fd, static_cast<SSL_CTX*>(m_sslCtx));
    if (!conn.ok()) return;
    std::string head;
    char buf[4096];
    // Body bytes that arrive in the same read as the head stay at its end and are split off below.
    while (head.find("\r\n\r\n") == std::string::npos) {
        long n = conn.read(buf, sizeof buf);
        if (n <= 0) return;
        head.append(buf, static_cast<std::size_t>(n));
        // A plain server hangs up on a TLS client at once (its first record
        // is a handshake, 0x16) rather than wait for a request never sent.
        if (!m_tls && head[0] == '\x16') return;
    }
    const std::size_t sp1 = head.find(' ');
    const std::size_t sp2 = head.find(' ', sp1 + 1);
    const std::string method = head.substr(0, sp1);
    const std::string target = head.substr(sp1 + 1, sp2 - sp1 - 1);
    // For "GET /a HTTP/1.1\r\n\r\n": sp1 is 3, sp2 is 6, the method is "GET" and the target is
    // "/a".
    const std::size_t headEnd = head.find("\r\n\r\n") + 4;
    std::string body = head.substr(headEnd);
    const std::size_t length = contentLength(head.substr(0, headEnd));
    // A body cut short by the client's close or the time-out is recorded as far as it came.
    while (body.size() < length) {
        long n = conn.read(buf, sizeof buf);
        if (n <= 0) break;
        body.append(buf, static_cast<std::size_t>(n));
    }
    HttpReply reply{404, "not found"};
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.push_back(method + " " + target);
        m_bodies.push_back(body);
        auto it = m_routes.find(target);
        if (it != m_routes.end()) {
            reply = it->second;
        } else {
            // Only a strictly longer prefix replaces the choice: for target "/a/b/c", prefixes
            // "/a" and "/a/b" give "/a/b".
            std::size_t longest = 0;
            for (const auto& [prefix, r] : m_prefixes)
                if (prefix.size() > longest && target.compare(0, prefix.size(), prefix) == 0) {
                    longest = prefix.size();
                    reply = r;
                }
        }
    }
    // Runs after the mutex is released, so the hook may call route or requests without blocking on
    // it.
    if (reply.beforeReply) reply.beforeReply();
    std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " " + reasonOf(reply.status) +
                      "\r\nContent-Length: " + std::to_string(reply.body.size()) +
                      "\r\nConnection: close\r\n\r\n";
    // Content-Length still announces the whole body; a cutAfter below its size sends only that
    // many bytes before the close, and HEAD gets the head alone.
    if (method != "HEAD") out += reply.body.substr(0, reply.cutAfter);
    // The write's result is not checked; leaving the function closes the socket through the
    // Connection destructor.
    conn.write(out.data(), out.size());
}

}  // namespace testsrv
