#include "engine/core/BlockPool.h"

#include <array>
#include <cstdlib>
#include <mutex>

namespace eng::blockpool {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGrain = 16;           // every block is aligned as malloc aligns
constexpr std::size_t kLargest = 1024;       // larger pieces are not pooled
constexpr std::size_t kSlab = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

struct Pool {
    std::mutex mutex;
    std::array<FreeBlock*, kLargest / kGrain + 1> free{};
    char* slab = nullptr;       // the unused end of the newest slab
    std::size_t slabLeft = 0;
};

Pool& pool() {
    static Pool* p = new Pool;   // never destroyed: pieces may be released during exit
    return *p;
}

std::size_t sizeClass(std::size_t bytes) { return (bytes + kGrain - 1) / kGrain; }

} // namespace

void* allocate(std::size_t bytes) {
    if (!kPooled || bytes == 0 || bytes > kLargest) return ::operator new(bytes);
    const std::size_t c = sizeClass(bytes);
    Pool& p = pool();
    std::lock_guard lock(p.mutex);
    if (FreeBlock* b = p.free[c]) {
        p.free[c] = b->next;
        return b;
    }
    const std::size_t size = c * kGrain;
    if (p.slabLeft < size) {
        // What is left of the old slab goes to the free lists of the sizes it fits.
        while (p.slabLeft >= kGrain) {
            const std::size_t piece = std::min(p.slabLeft, kLargest) / kGrain * kGrain;
            auto* b = reinterpret_cast<FreeBlock*>(p.slab);
            b->next = p.free[piece / kGrain];
            p.free[piece / kGrain] = b;
            p.slab += piece;
            p.slabLeft -= piece;
        }
        p.slab = static_cast<char*>(std::aligned_alloc(kGrain, kSlab));
        if (!p.slab) throw std::bad_alloc();
        p.slabLeft = kSlab;
    }
    void* b = p.slab;
    p.slab += size;
    p.slabLeft -= size;
    return b;
}

void release(void* b, std::size_t bytes) noexcept {
    if (!b) return;
    if (!kPooled || bytes == 0 || bytes > kLargest) {
        ::operator delete(b);
        return;
    }
    const std::size_t c = sizeClass(bytes);
    Pool& p = pool();
    std::lock_guard lock(p.mutex);
    auto* f = static_cast<FreeBlock*>(b);
    f->next = p.free[c];
    p.free[c] = f;
}

} // namespace eng::blockpool
