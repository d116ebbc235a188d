#ifndef VELKOR_MSGQUEUE_PENDING_H
#define VELKOR_MSGQUEUE_PENDING_H

// The body of a decoder that is routed but not written yet: it reads
// nothing, logs the reply as undecoded and claims nothing.

#include "msgqueue.h"
#include "tcpengine/ProtocolStream.h"
#include "tcpengine/util/log.h"

inline void logUndecoded(const char* decoder) { LOGE("%s: reply not decoded yet", decoder); }

#define VELKOR_PENDING_DECODER(name) \
    void msgQueue::name(ac::BinaryReadStream&) { logUndecoded(#name); }

#endif
