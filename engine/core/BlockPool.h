#pragma once
// Room for the small pieces a scene is built from (its objects, their components, their lists
// of components and children), kept when a scene is unloaded so that the next load (a new
// round rebuilds the whole fight) takes it back instead of asking the system again.
//
// Blocks come in sizes of 16 bytes up to 1 KB, each size with its own list of free blocks;
// larger pieces go to the ordinary allocator. The room is carved out of 64 KB slabs that are
// kept for the process's life. Safe to use from any thread. Under the address sanitizer every
// piece goes to the ordinary allocator, so that its checks still see each one.

#include <cstddef>
#include <new>

namespace eng::blockpool {

void* allocate(std::size_t bytes);
void release(void* p, std::size_t bytes) noexcept;

// An allocator for the standard containers of scene pieces.
template <class T>
struct Allocator {
    using value_type = T;
    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(blockpool::allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { blockpool::release(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const Allocator<U>&) const noexcept { return true; }
};

} // namespace eng::blockpool

// Class-level allocation through the pool: `delete` passes the object's own size back (the
// class's destructor is virtual where it is deleted through a base).
#define DUEL_POOLED_ALLOCATION                                                                     \
    static void* operator new(std::size_t bytes) { return ::eng::blockpool::allocate(bytes); }    \
    static void operator delete(void* p, std::size_t bytes) noexcept { ::eng::blockpool::release(p, bytes); }
