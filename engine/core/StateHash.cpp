/*
 * Feeds scene and settings values into one running 64-bit hash, so equal states give equal
 * numbers. Everything passes through word, text or real, which reduce it to bytes in a fixed
 * order. The scene is walked as a tree from its roots and followed by the physics world's own
 * hash; a settings store is added key by key. The order of the calls is part of the result, so
 * moving or adding one changes every hash recorded earlier.
 */
#include "engine/core/StateHash.h"

#include <cstring>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace eng {
namespace {

// Marks that keep the tree's shape in the hash: the same objects under other parents, or the
// same texts on other objects, hash differently.
constexpr uint64_t kObjectBegin = 0x4f42;   // "OB"
constexpr uint64_t kObjectEnd = 0x4f45;     // "OE"

void color(StateHash& h, const Color& c) { h.real(c.r).real(c.g).real(c.b).real(c.a); }

// What a component shows a player, beyond whether it is on.
void shown(StateHash& h, const Component& c) {
    // The letter in front keeps kinds apart that hold the same values. Component kinds not listed
    // here add nothing.
    if (auto* t = dynamic_cast<const Text*>(&c)) {
        h.word('T').text(t->text).word(uint64_t(t->fontSize));
        color(h, t->color);
    } else if (auto* m = dynamic_cast<const TextMesh*>(&c)) {
        h.word('M').text(m->text).real(m->characterSize);
        color(h, m->color);
    } else if (auto* i = dynamic_cast<const Image*>(&c)) {
        h.word('I');
        color(h, i->color);
    } else if (auto* s = dynamic_cast<const SpriteRenderer*>(&c)) {
        // The two flips share a word: x alone gives 1, y alone 2, both 3. The order is
        // sign-extended, so negative values hash alike whatever the width of int.
        h.word('S').word(uint64_t(s->flipX) | uint64_t(s->flipY) << 1).word(uint64_t(int64_t(s->sortingOrder)));
        color(h, s->color);
    } else if (auto* l = dynamic_cast<const LineRenderer*>(&c)) {
        h.word('L').word(l->points.size());
        for (const Vec3& p : l->points) h.real(p.x).real(p.y).real(p.z);
        color(h, l->startColor);
        color(h, l->endColor);
    } else if (auto* b = dynamic_cast<const Button*>(&c)) {
        h.word('B').word(b->interactable ? 1 : 0);
    }
}

} // namespace

void StateHash::bytes(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
        // FNV-1a mixes the byte in before multiplying; the other order would be a different hash.
        h_ ^= p[i];
        h_ *= 0x100000001b3ull;
    }
}

StateHash& StateHash::word(uint64_t v) {
    unsigned char b[8];
    for (int i = 0; i < 8; ++i) b[i] = static_cast<unsigned char>(v >> (8 * i));   // the same on every byte order
    bytes(b, sizeof b);
    return *this;
}

StateHash& StateHash::real(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    // Widened to 64 bits, so a float takes eight bytes like any other word.
    return word(bits);
}

StateHash& StateHash::real(double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return word(bits);
}

StateHash& StateHash::text(std::string_view s) {
    // The length in front keeps neighbouring texts apart: "ab", "c" and "a", "bc" have the same
    // bytes but different lengths.
    word(s.size());
    bytes(s.data(), s.size());
    return *this;
}

void StateHash::object(const SceneObject& obj) {
    // Returning here leaves out the whole subtree, marks included.
    if (obj.isPendingDestroy() || !obj.activeInHierarchy()) return;
    const Transform& t = obj.transform();
    word(kObjectBegin).text(obj.name()).text(obj.tag()).word(uint64_t(obj.layer()));
    const Vec3 p = t.localPosition(), s = t.localScale();
    real(p.x).real(p.y).real(p.z).real(t.localAngle()).real(s.x).real(s.y).real(s.z);
    word(obj.components().size());
    for (const auto& c : obj.components()) {
        // A disabled component still adds its 0, so switching one off changes the hash even if it
        // shows nothing.
        word(c->enabled() ? 1 : 0);
        if (c->enabled()) shown(*this, *c);
    }
    for (const SceneObject* child : obj.children()) object(*child);
    // Closes the subtree: B inside A ends with two marks in a row, while B beside A has A's mark
    // before its own begins.
    word(kObjectEnd);
}

StateHash& StateHash::scene(Scene& scene) {
    text(scene.name()).word(uint64_t(int64_t(scene.buildIndex())));
    for (const SceneObject* root : scene.roots()) object(*root);
    return word(scene.physics().stateHash());
}

StateHash& StateHash::store(Prefs& prefs) {
    const std::vector<PrefsEntry> entries = prefs.entries();
    word(entries.size());
    for (const PrefsEntry& e : entries) {
        // The type goes in before the value, so an integer and a text under the same key stay
        // distinct.
        text(e.key).word(uint64_t(e.type));
        switch (e.type) {
        case PrefsEntry::Type::Int: word(uint64_t(e.i)); break;
        case PrefsEntry::Type::Float: real(e.f); break;
        case PrefsEntry::Type::String: text(e.s); break;
        }
    }
    return *this;
}

uint64_t stateHash(Scene& scene, Prefs& settings) { return StateHash().scene(scene).store(settings).value(); }

} // namespace eng
