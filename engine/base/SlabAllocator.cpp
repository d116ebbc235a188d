#include "SlabAllocator.h"

#include <mutex>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define VELKOR_SLABS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELKOR_SLABS 0
#endif
#endif
#ifndef VELKOR_SLABS
#define VELKOR_SLABS 1
#endif

namespace cocos2d {

namespace {
const std::size_t kGranule = 16;
// Anything larger is rare enough for the ordinary heap.
const std::size_t kLargest = 2048;
const std::size_t kSlabBytes = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

struct SizeClass {
    FreeBlock* free = nullptr;
    char* next = nullptr;
    char* end = nullptr;
};

struct Slabs {
    std::mutex lock;
    SizeClass classes[kLargest / kGranule + 1];
};

// Never destroyed: objects are still released while the program exits.
Slabs& slabs() {
    static Slabs* s = new Slabs();
    return *s;
}

// Blocks of node size and up start on a cache line, as do the slabs, so a
// node's first line holds what its class puts first (see CCNode).
const std::size_t kLine = 64, kLineAligned = 256;

std::size_t blockBytes(std::size_t size) {
    const std::size_t bytes = (size + kGranule - 1) / kGranule * kGranule;
    return bytes < kLineAligned ? bytes : (bytes + kLine - 1) / kLine * kLine;
}

bool pooled(std::size_t size, std::size_t alignment) {
    return VELKOR_SLABS && size > 0 && size <= kLargest &&
           alignment <= (blockBytes(size) < kLineAligned ? kGranule : kLine);
}
} // namespace

bool SlabAllocator::pooling() { return VELKOR_SLABS; }

void* SlabAllocator::allocate(std::size_t size, std::size_t alignment) {
    if (!pooled(size, alignment))
        return alignment > kGranule ? ::operator new(size, std::align_val_t(alignment)) : ::operator new(size);
    const std::size_t bytes = blockBytes(size), index = bytes / kGranule;
    Slabs& s = slabs();
    std::lock_guard<std::mutex> hold(s.lock);
    SizeClass& c = s.classes[index];
    if (FreeBlock* block = c.free) {
        c.free = block->next;
        return block;
    }
    if (static_cast<std::size_t>(c.end - c.next) < bytes) {
        c.next = static_cast<char*>(::operator new(kSlabBytes, std::align_val_t(kLine)));
        c.end = c.next + kSlabBytes - kSlabBytes % bytes;
    }
    void* block = c.next;
    c.next += bytes;
    return block;
}

void SlabAllocator::release(void* block, std::size_t size, std::size_t alignment) {
    if (!block) return;
    if (!pooled(size, alignment)) {
        if (alignment > kGranule) ::operator delete(block, std::align_val_t(alignment));
        else ::operator delete(block);
        return;
    }
    Slabs& s = slabs();
    std::lock_guard<std::mutex> hold(s.lock);
    SizeClass& c = s.classes[blockBytes(size) / kGranule];
    FreeBlock* freed = static_cast<FreeBlock*>(block);
    freed->next = c.free;
    c.free = freed;
}

} // namespace cocos2d
