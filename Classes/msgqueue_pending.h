#ifndef VELKOR_MSGQUEUE_PENDING_H
#define VELKOR_MSGQUEUE_PENDING_H

// The body of a decoder that is routed but not written yet: it reads
// nothing, logs the reply as undecoded (in the decoder's own name) and claims
// nothing.

#include "decoders/CheckedReader.h"
#include "msgqueue.h"
#include "tcpengine/ProtocolStream.h"
#include "tcpengine/util/log.h"

inline void logUndecoded(const char* decoder, velkor::SourcePlace at = velkor::SourcePlace::current()) {
    log_write(LOG_ERROR, at.file_name(), static_cast<int>(at.line()), at.function_name(), "%s: reply not decoded yet",
              decoder);
}

#define VELKOR_PENDING_DECODER(name) \
    void msgQueue::name(ac::BinaryReadStream&) { logUndecoded(#name); }

#endif
