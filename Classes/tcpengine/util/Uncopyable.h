#ifndef VELKOR_TCPENGINE_UTIL_UNCOPYABLE_H
#define VELKOR_TCPENGINE_UTIL_UNCOPYABLE_H

namespace velkor {

// Empty base of the singletons and helpers that must never be copied.
class CUncopyable {
protected:
    CUncopyable() = default;
    ~CUncopyable() = default;

public:
    CUncopyable(const CUncopyable&) = delete;
    CUncopyable& operator=(const CUncopyable&) = delete;
};

}  // namespace velkor

#endif
