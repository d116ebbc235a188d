/*
 * Copies the chosen server's record onto the heap and hands it to a detached thread that resolves
 * its host and port through getaddrinfo; that thread posts the dotted address, port, lookup code
 * and finished flag into GameInfo.
 */
#include "taskmanage/NetThread.h"

#include "data/GameInfo.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdio>
#include <memory>

void* resolveServerThread(void* arg) {
    std::unique_ptr<CServerInfo> server(static_cast<CServerInfo*>(arg));
    char port[64] = {};
    std::snprintf(port, sizeof port, "%d", server->port);
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* answer = nullptr;
    const int result = getaddrinfo(server->ip.c_str(), port, &hints, &answer);
    if (result == 0) {
        const auto* address = reinterpret_cast<const sockaddr_in*>(answer->ai_addr);
        char dotted[INET_ADDRSTRLEN] = {};
        inet_ntop(AF_INET, &address->sin_addr, dotted, sizeof dotted);
        GameInfo::setIpAddress(dotted);
        GameInfo::setPort(ntohs(address->sin_port));
        freeaddrinfo(answer);
    }
    // Stored on success and failure alike, so the main thread can tell a failed lookup (non-zero
    // code) from one still running before the finished flag goes up last.
    GameInfo::setAnalyzeIpSuccess(result);
    GameInfo::setThreadFinish(true);
    return nullptr;
}

bool startResolveThread(CNetThread& thread) {
    GameInfo* store = GameInfo::getInstance();
    auto* server = new CServerInfo();
    store->getServerInfoByIndex(*server, static_cast<unsigned>(store->getCurrentServerIndex()));
    if (pthread_create(&thread.handle, nullptr, resolveServerThread, server) != 0) {
        delete server;
        return false;
    }
    pthread_detach(thread.handle);
    return true;
}
