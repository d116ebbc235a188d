#include "SlabAllocator.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

using cocos2d::SlabAllocator;

namespace {

// Fills a block with a pattern of its own, so an overlap shows.
void fill(void* block, std::size_t size, unsigned char seed) { std::memset(block, seed, size); }

bool intact(const void* block, std::size_t size, unsigned char seed) {
    const unsigned char* p = static_cast<const unsigned char*>(block);
    for (std::size_t i = 0; i < size; ++i)
        if (p[i] != seed) return false;
    return true;
}

} // namespace

TEST(SlabAllocator, BlocksOfEverySizeAreAlignedAndApartAndAFreedOneComesBackFirst) {
    // Within a size class, at its edges, from where blocks start on a cache
    // line, and beyond the largest class.
    const std::size_t sizes[] = {1, 16, 17, 72, 255, 256, 520, 640, 2047, 2048, 2049, 100000};
    for (std::size_t size : sizes) {
        SCOPED_TRACE(size);
        void* a = SlabAllocator::allocate(size);
        void* b = SlabAllocator::allocate(size);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(a) % 16, 0u);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b) % 16, 0u);
        if (SlabAllocator::pooling() && size >= 256 && size <= 2048) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(a) % 64, 0u);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b) % 64, 0u);
        }
        fill(a, size, 0xA5);
        fill(b, size, 0x5A);
        EXPECT_TRUE(intact(a, size, 0xA5));
        EXPECT_TRUE(intact(b, size, 0x5A));
        SlabAllocator::release(b, size);
        void* again = SlabAllocator::allocate(size);
        if (SlabAllocator::pooling() && size <= 2048) EXPECT_EQ(again, b);
        SlabAllocator::release(again, size);
        SlabAllocator::release(a, size);
    }
}

// A class with a member on a cache line asks for 64-byte alignment: it gets
// it whether its size is served from slabs or not, and the block goes back
// the same way.
TEST(SlabAllocator, BlocksAskedWithACacheLinesAlignmentHaveIt) {
    for (std::size_t size : {40, 100, 520, 4096}) {
        SCOPED_TRACE(size);
        void* blocks[3];
        for (void*& b : blocks) {
            b = SlabAllocator::allocate(size, 64);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b) % 64, 0u);
            fill(b, size, 0x3C);
        }
        for (void* b : blocks) {
            EXPECT_TRUE(intact(b, size, 0x3C));
            SlabAllocator::release(b, size, 64);
        }
    }
}

// Nothing keeps nodes and actions to one thread, so the allocator locks.
TEST(SlabAllocator, ThreadsAllocatingAtOnceNeverShareABlock) {
    std::atomic<int> ready{0};
    auto churn = [&ready](unsigned char seed, bool* ok) {
        ++ready;
        while (ready.load() < 2) {
        }
        std::vector<void*> blocks;
        for (int round = 0; round < 2000; ++round) {
            for (int i = 0; i < 20; ++i) {
                void* b = SlabAllocator::allocate(96);
                fill(b, 96, seed);
                blocks.push_back(b);
            }
            for (void* b : blocks) {
                if (!intact(b, 96, seed)) *ok = false;
                SlabAllocator::release(b, 96);
            }
            blocks.clear();
        }
    };
    bool ok1 = true, ok2 = true;
    std::thread one(churn, 0x11, &ok1), two(churn, 0x22, &ok2);
    one.join();
    two.join();
    EXPECT_TRUE(ok1);
    EXPECT_TRUE(ok2);
}
