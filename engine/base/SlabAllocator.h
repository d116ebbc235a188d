#ifndef VELKOR_ENGINE_SLABALLOCATOR_H
#define VELKOR_ENGINE_SLABALLOCATOR_H

#include <cstddef>
#include <new>

namespace cocos2d {

// Memory for the objects every frame walks over: nodes and actions. Each
// size (rounded up to 16 bytes, or to a 64-byte cache line from 256 bytes
// on, where such blocks also start on a line) is served from its own slabs
// in the order it is asked for, and a freed block is handed out again before
// new room. What a scene makes one object after another then lies one after
// another, and
// the scheduler's and the visit's walks read memory in order instead of
// hopping across the heap, which on a large scene costs more than the work
// itself. Builds with the address sanitizer use the ordinary heap, so that it
// still sees every object's life.
class SlabAllocator {
public:
    // A class may ask for more alignment than 16 (one with a member that
    // starts on a cache line); a block that would not have it comes from the
    // ordinary heap. Release with the size and alignment it was asked with.
    static void* allocate(std::size_t size, std::size_t alignment = 16);
    static void release(void* block, std::size_t size, std::size_t alignment = 16);
    // False when every block comes from the ordinary heap.
    static bool pooling();
};

} // namespace cocos2d

// Gives a class family its memory from the slab allocator.
#define CC_SLAB_ALLOCATED                                                                          \
    static void* operator new(std::size_t size) { return cocos2d::SlabAllocator::allocate(size); } \
    static void* operator new(std::size_t size, std::align_val_t alignment) {                      \
        return cocos2d::SlabAllocator::allocate(size, static_cast<std::size_t>(alignment));        \
    }                                                                                              \
    static void operator delete(void* block, std::size_t size) { cocos2d::SlabAllocator::release(block, size); } \
    static void operator delete(void* block, std::size_t size, std::align_val_t alignment) {       \
        cocos2d::SlabAllocator::release(block, size, static_cast<std::size_t>(alignment));         \
    }

#endif
