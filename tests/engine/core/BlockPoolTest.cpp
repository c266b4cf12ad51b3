// The room of scene pieces: blocks of every size are aligned as malloc aligns, never overlap
// while held, and a block given back is the next one handed out for its size, so that a
// scene built again (a new round) finds the room of the one before. Large pieces and other
// sizes do not mix with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/Runtime.h"
#include "engine/core/BlockPool.h"
#include "engine/core/Scene.h"

using namespace eng;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;   // under the sanitizer every piece is its own allocation
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

struct Held {
    unsigned char* p;
    size_t n;
};

} // namespace

TEST(BlockPool, BlocksAreAlignedApartAndKeepWhatIsWrittenInThem) {
    std::vector<Held> held;
    for (int round = 0; round < 3; ++round)
        for (size_t n : {1u, 8u, 16u, 17u, 40u, 100u, 256u, 1000u, 1024u, 1025u, 5000u})
            for (int i = 0; i < 200; ++i) {
                auto* p = static_cast<unsigned char*>(blockpool::allocate(n));
                ASSERT_EQ(reinterpret_cast<uintptr_t>(p) % 16, 0u) << n << " bytes";
                std::memset(p, int(held.size() & 0xFF), n);
                held.push_back({p, n});
            }
    // Held blocks never overlap.
    std::vector<Held> sorted = held;
    std::sort(sorted.begin(), sorted.end(), [](const Held& a, const Held& b) { return a.p < b.p; });
    for (size_t i = 1; i < sorted.size(); ++i) ASSERT_LE(sorted[i - 1].p + sorted[i - 1].n, sorted[i].p);
    for (size_t i = 0; i < held.size(); ++i)
        for (size_t k = 0; k < held[i].n; ++k) ASSERT_EQ(held[i].p[k], i & 0xFF) << "block " << i << " was overwritten";
    for (const Held& h : held) blockpool::release(h.p, h.n);
}

TEST(BlockPool, AGivenBackBlockIsTheNextOfItsSize) {
    if (!kPooled) GTEST_SKIP() << "no pool under the address sanitizer";
    void* a = blockpool::allocate(48);
    blockpool::release(a, 48);
    void* other = blockpool::allocate(64);   // another size takes other room
    EXPECT_NE(other, a);
    EXPECT_EQ(blockpool::allocate(40), a) << "40 and 48 bytes share a size";
    blockpool::release(a, 40);
    blockpool::release(other, 64);
}

TEST(BlockPool, ASceneBuiltAgainTakesTheRoomOfTheOneBefore) {
    if (!kPooled) GTEST_SKIP() << "no pool under the address sanitizer";
    Runtime rt;
    auto build = [&rt] {
        for (int i = 0; i < 50; ++i) {
            SceneObject* o = rt.scene().createObject("Piece", nullptr);
            rt.scene().createObject("Child", o);
        }
    };
    auto addresses = [&rt] {
        std::vector<const SceneObject*> out;
        for (const SceneObject* o : rt.scene().allObjects()) out.push_back(o);
        std::sort(out.begin(), out.end());
        return out;
    };
    build();
    const std::vector<const SceneObject*> first = addresses();
    rt.scene().clear();
    build();
    EXPECT_EQ(addresses(), first) << "the second build's objects live where the first one's did";
}
