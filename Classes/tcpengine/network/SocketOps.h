#ifndef VELKOR_TCPENGINE_NETWORK_SOCKETOPS_H
#define VELKOR_TCPENGINE_NETWORK_SOCKETOPS_H

// IPv4 stream sockets for the network thread. Failures return -1 and leave
// their text in the caller's error buffer.

constexpr int kNetErrorLength = 256;

// Connects to a dotted address (or a host name, first IPv4 answer) with
// address reuse on; in non-blocking mode a connect still in progress counts
// as success. The descriptor, or -1 with the socket closed.
int tcpConnect(char* err, const char* host, int port, bool nonBlocking);
int tcpNonBlockConnect(char* err, const char* host, int port);
int setNonBlocking(char* err, int fd);

#endif
