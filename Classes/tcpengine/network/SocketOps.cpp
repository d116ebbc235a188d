/*
 * Opens IPv4 TCP client sockets, blocking or non-blocking, and reports failures as printf-style
 * text in a caller buffer of kNetErrorLength bytes. Any failure after the socket exists closes it
 * before returning -1.
 */
#include "tcpengine/network/SocketOps.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

void setNetError(char* err, const char* format, ...) __attribute__((format(printf, 2, 3)));
// A null buffer discards the message; vsnprintf cuts longer text to fit and ends it with a NUL.
void setNetError(char* err, const char* format, ...) {
    if (!err) return;
    va_list args;
    va_start(args, format);
    std::vsnprintf(err, kNetErrorLength, format, args);
    va_end(args);
}

int fail(int fd) {
    close(fd);
    return -1;
}

}  // namespace

int setNonBlocking(char* err, int fd) {
    const int flags = fcntl(fd, F_GETFL);
    if (flags == -1) {
        setNetError(err, "fcntl(F_GETFL): %s\n", std::strerror(errno));
        return -1;
    }
    // The existing status flags are kept; only O_NONBLOCK is added.
    if (fcntl(fd, F_SETFL, flags | O_NONBLOCK) == -1) {
        setNetError(err, "fcntl(F_SETFL,O_NONBLOCK): %s\n", std::strerror(errno));
        return -1;
    }
    return 0;
}

int tcpConnect(char* err, const char* host, int port, bool nonBlocking) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd == -1) {
        setNetError(err, "creating socket: %s\n", std::strerror(errno));
        return -1;
    }
    const int on = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);

    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(static_cast<uint16_t>(port));
    // inet_aton returns 0 for text that is not a dotted IPv4 address, and that text is then
    // resolved as a host name; only the first IPv4 answer is used.
    if (inet_aton(host, &sa.sin_addr) == 0) {
        addrinfo hints{};
        hints.ai_family = AF_INET;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* answer = nullptr;
        if (getaddrinfo(host, nullptr, &hints, &answer) != 0 || !answer) {
            setNetError(err, "can't resolve: %s\n", host);
            return fail(fd);
        }
        sa.sin_addr = reinterpret_cast<sockaddr_in*>(answer->ai_addr)->sin_addr;
        freeaddrinfo(answer);
    }
    // Non-blocking mode is set before connect, so connect returns at once with EINPROGRESS while
    // the handshake goes on.
    if (nonBlocking && setNonBlocking(err, fd) != 0) return fail(fd);
    if (connect(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) == -1) {
        if (errno == EINPROGRESS && nonBlocking) return fd;
        setNetError(err, "connect: %s\n", std::strerror(errno));
        return fail(fd);
    }
    return fd;
}

int tcpNonBlockConnect(char* err, const char* host, int port) { return tcpConnect(err, host, port, true); }
