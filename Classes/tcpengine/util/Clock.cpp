/*
 * Returns epoch milliseconds through an atomically swappable function pointer, so tests can
 * replace time; null restores the system clock.
 */
#include "tcpengine/util/Clock.h"

#include <atomic>
#include <chrono>

namespace {

int64_t systemNowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::atomic<Clock::Source> s_source{systemNowMs};

}  // namespace

int64_t Clock::nowMs() { return s_source.load()(); }

void Clock::setSource(Source source) { s_source.store(source ? source : systemNowMs); }
