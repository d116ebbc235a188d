#ifndef VELKOR_TCPENGINE_UTIL_CLOCK_H
#define VELKOR_TCPENGINE_UTIL_CLOCK_H

// The wall clock of the network core: the log's time stamps and day files,
// the network thread's timers and its connect time-out all read it, so that
// tests can set and step time instead of waiting for it.

#include <cstdint>

namespace Clock {

using Source = int64_t (*)();

// Milliseconds since the epoch.
int64_t nowMs();
// Replaces the time source; null restores the system clock.
void setSource(Source source);

}  // namespace Clock

#endif
