/*
 * Replaces the global `new` and `delete`, so that whatever is allocated while an `Inside` exists
 * comes from one static block. That block never moves, so pointers within it hold again once its
 * bytes are copied back. Nothing here locks: one thread at a time may use it.
 */
#include "pilot/Arena.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>

namespace dz::pilot::arena {
namespace {

constexpr std::size_t kCapacity = std::size_t{256} << 20U;
constexpr std::size_t kGrain = 16; // also the room before each block, which holds its size class
constexpr std::size_t kSmallClasses = 64;

// The allocator's own state is part of what is saved.
struct alignas(kGrain) Heap {
    std::size_t used;
    std::array<void*, 2 * kSmallClasses> freeBlocks;
    alignas(kGrain) std::array<std::byte, kCapacity> bytes;
};

Heap heap;
bool isInside = false;

// Small blocks come in steps of a grain, large ones in powers of two.
std::size_t classOf(std::size_t size) {
    // 1008 bytes make 63 grains, a small class; 1009 make 64, so they go to class 74, blocks of
    // 1024.
    const std::size_t grains = (std::max(size, kGrain) + kGrain - 1) / kGrain;
    return grains < kSmallClasses ? grains : kSmallClasses + std::bit_width(size - 1);
}

std::size_t sizeOf(std::size_t sizeClass) {
    return sizeClass < kSmallClasses ? sizeClass * kGrain : std::size_t{1} << (sizeClass - kSmallClasses);
}

void* allocate(std::size_t size) {
    if (size > kCapacity) return nullptr;
    const std::size_t sizeClass = classOf(size);
    if (void* block = heap.freeBlocks[sizeClass]) {
        // A free block holds the pointer to the next one in its own first bytes; its size class
        // stays in front of it.
        std::memcpy(&heap.freeBlocks[sizeClass], block, sizeof block);
        return block;
    }
    if (heap.used + kGrain + sizeOf(sizeClass) > kCapacity) return nullptr;
    std::byte* start = &heap.bytes[heap.used];
    heap.used += kGrain + sizeOf(sizeClass);
    std::memcpy(start, &sizeClass, sizeof sizeClass);
    return start + kGrain;
}

void release(void* block) {
    // The address decides, not `isInside`, so a block may be deleted at any time. `std::less`
    // orders even unrelated pointers.
    const std::less<const void*> isBefore;
    if (isBefore(block, &heap) || !isBefore(block, &heap + 1)) return std::free(block);
    std::size_t sizeClass = 0;
    std::memcpy(&sizeClass, static_cast<std::byte*>(block) - kGrain, sizeof sizeClass);
    std::memcpy(block, &heap.freeBlocks[sizeClass], sizeof block);
    heap.freeBlocks[sizeClass] = block;
}

} // namespace

Inside::Inside() {
    // A flag, not a count: one `Inside` must not be opened within another.
    isInside = true;
}

Inside::~Inside() {
    isInside = false;
}

void save(Snapshot& snapshot) {
    // The snapshot itself must be allocated outside, or `restore` would overwrite it.
    snapshot.resize(offsetof(Heap, bytes) + heap.used);
    std::memcpy(snapshot.data(), &heap, snapshot.size());
}

void restore(const Snapshot& snapshot) {
    std::memcpy(&heap, snapshot.data(), snapshot.size());
}

} // namespace dz::pilot::arena

void* operator new(std::size_t size) {
    using namespace dz::pilot::arena;
    void* block = isInside ? allocate(size) : std::malloc(std::max<std::size_t>(size, 1));
    if (block == nullptr) throw std::bad_alloc();
    return block;
}

void operator delete(void* block) noexcept {
    dz::pilot::arena::release(block);
}

void operator delete(void* block, std::size_t /*size*/) noexcept {
    dz::pilot::arena::release(block);
}
