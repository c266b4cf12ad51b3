// The ground recipes. Every one keeps the spawn points (x = -7 and 7) on level ground at
// y = 0 and leaves nothing that a fighter can fall behind without being knocked out.
#include "content/arenas/Layouts.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/arenas/ArenaKit.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"

namespace content::arenas {
namespace {

using namespace eng;

constexpr float kSpikeRun = 4.5f;       // spikes along the last units of the ground
constexpr float kPoolWidth = 5.5f;      // lava or acid past each end
constexpr float kPoolTop = -1.6f;
constexpr float kWaterTop = -1.8f;
constexpr float kVoidLine = -7.0f;      // the void is fatal below this
constexpr float kOutcropHeight = 2.5f;
constexpr float kSawHeight = 2.7f, kSawRadius = 2.2f;   // low enough to walk into
constexpr float kTerraceStart = 9.0f, kTerraceRun = 2.5f;

float half(const Geometry& g) { return g.width * 0.5f; }

// What waits at both ends of ground that ends at x = +-e (ground top at y = top there).
void ends(Scene& s, SceneObject* root, const ArenaRow& row, float e, float top) {
    const Geometry& g = row.geometry;
    switch (g.ends) {
    case Danger::Spikes:
        spikes(s, root, "Spikes Left", -e, -e + kSpikeRun, top, row);
        spikes(s, root, "Spikes Right", e - kSpikeRun, e, top, row);
        if (e < kWallInner) {   // a cliff behind them, so nothing falls behind the spikes
            for (int side : {-1, 1}) {
                float w = kWallInner + 1 - e;
                float high = top + kOutcropHeight, low = -kFloorDepth;
                slab(s, root, side < 0 ? "Cliff Left" : "Cliff Right", {float(side) * (e + w * 0.5f), (high + low) * 0.5f},
                     {w, high - low}, row);
            }
        }
        break;
    case Danger::Lava:
    case Danger::Acid: {
        bool acid = g.ends == Danger::Acid;
        float far = std::min(e + kPoolWidth, kWallInner + 1);
        const Color bed = lerp(row.palette.ground, Color::black(), 0.35f);
        pool(s, root, "Pool Left", -far, -e + 0.1f, kPoolTop, 3, acid, bed);
        pool(s, root, "Pool Right", e - 0.1f, far, kPoolTop, 3, acid, bed);
        if (far < kWallInner) {
            float w = kWallInner + 1 - far;
            slab(s, root, "Outcrop Left", {-(far + w * 0.5f), -1.5f}, {w, kFloorDepth}, row);
            slab(s, root, "Outcrop Right", {far + w * 0.5f, -1.5f}, {w, kFloorDepth}, row);
        }
        break;
    }
    case Danger::Saws:
        // The ground runs on to the walls; the saws stand where the width of the row ends.
        saw(s, root, "Saw Left", {-std::min(half(g) - 1.5f, 20.5f), top + kSawHeight}, kSawRadius, row, 6);
        saw(s, root, "Saw Right", {std::min(half(g) - 1.5f, 20.5f), top + kSawHeight}, kSawRadius, row, -6);
        break;
    case Danger::Water: water(s, root, kWaterTop, row); break;
    case Danger::Void: voidBelow(s, root, -2.5f, kVoidLine); break;
    case Danger::None: break;
    }
}

// Ground from -e to e; grounds with saws or spikes at their ends reach the walls.
float groundEnd(const Geometry& g) {
    if (g.ends == Danger::Saws) return kWallInner + 1;
    return half(g);
}

void flat(Scene& s, SceneObject* root, const ArenaRow& row) {
    const Geometry& g = row.geometry;
    float e = groundEnd(g);
    if (g.ends == Danger::Water) {
        // A pier: planks on posts over the sea.
        slab(s, root, "Pier", {0, -0.5f}, {2 * e, 1}, row);
        for (float x = -e + 1; x <= e - 1; x += 4) slab(s, root, "Post", {x, -3.5f}, {0.6f, 5}, row);
    } else {
        slab(s, root, "Ground", {0, -kFloorDepth * 0.5f}, {2 * e, kFloorDepth}, row);
    }
    ends(s, root, row, e, 0);
}

void pit(Scene& s, SceneObject* root, const ArenaRow& row) {
    const Geometry& g = row.geometry;
    float e = groundEnd(g), p = g.pit * 0.5f;
    slab(s, root, "Ground Left", {-(e + p) * 0.5f, -kFloorDepth * 0.5f}, {e - p, kFloorDepth}, row);
    slab(s, root, "Ground Right", {(e + p) * 0.5f, -kFloorDepth * 0.5f}, {e - p, kFloorDepth}, row);
    switch (g.pitDanger) {
    case Danger::Spikes:
        slab(s, root, "Pit Floor", {0, -4.5f}, {g.pit + 0.2f, 3}, row);
        spikes(s, root, "Pit Spikes", -p, p, -3.0f, row);
        break;
    case Danger::Lava:
    case Danger::Acid:
        pool(s, root, "Pit Pool", -p, p, -1.5f, 3, g.pitDanger == Danger::Acid, lerp(row.palette.ground, Color::black(), 0.35f));
        break;
    default: voidBelow(s, root, -2.5f, kVoidLine); break;   // a gap onto the void
    }
    ends(s, root, row, e, 0);
}

void islands(Scene& s, SceneObject* root, const ArenaRow& row) {
    const Geometry& g = row.geometry;
    float e = half(g);
    // Thick in the middle, thinning to the ends: a floating island rather than a slab.
    SceneObject* island = profileGround(s, root, "Island", {{-e, 0}, {e, 0}}, -2.5f, row);
    // Its rocky underside.
    std::vector<Vec2> under{{-e, -2.4f}, {e, -2.4f}, {e * 0.55f, -4.2f}, {e * 0.15f, -5.2f}, {-e * 0.3f, -4.8f}, {-e * 0.7f, -3.6f}};
    Shape rockShape = Shape::polygon(under);
    rockShape.outlineWidth = 0.08f;
    rockShape.outlineColor = Color(0.07f, 0.08f, 0.11f);
    auto rock = std::make_shared<Picture>(Vec2{2 * e, 12});
    rock->add(rockShape, lerp(row.palette.ground, Color::black(), 0.3f));
    s.createObject("Island Underside", island)->addComponent<SpriteRenderer>(Shape::fromPicture(rock), Color::white(), 1);
    if (g.islets)
        for (int side : {-1, 1}) slab(s, root, side < 0 ? "Islet Left" : "Islet Right", {float(side) * (e + 5.5f), -1.3f}, {5, 1}, row);
    ends(s, root, row, e, 0);
}

void terraces(Scene& s, SceneObject* root, const ArenaRow& row) {
    const Geometry& g = row.geometry;
    float e = groundEnd(g);
    std::vector<Vec2> top;
    const int n = std::abs(g.steps);
    if (g.steps > 0) {
        // Level between the spawn points, then steps up towards both ends.
        top.push_back({-e, float(n) * g.stepHeight});
        for (int i = n; i >= 1; --i) {
            float x = kTerraceStart + float(i - 1) * kTerraceRun;
            top.push_back({-x, float(i) * g.stepHeight});
            top.push_back({-x, float(i - 1) * g.stepHeight});
        }
        for (int i = 1; i <= n; ++i) {
            float x = kTerraceStart + float(i - 1) * kTerraceRun;
            top.push_back({x, float(i - 1) * g.stepHeight});
            top.push_back({x, float(i) * g.stepHeight});
        }
        top.push_back({e, float(n) * g.stepHeight});
        profileGround(s, root, "Terraces", top, -kFloorDepth, row);
        ends(s, root, row, e, float(n) * g.stepHeight);
        return;
    }
    // A stage in the middle, one tier on another, narrowing upwards.
    slab(s, root, "Ground", {0, -kFloorDepth * 0.5f}, {2 * e, kFloorDepth}, row);
    for (int j = 1; j <= n; ++j) {
        float w = 12.0f - float(j - 1) * 4.0f;
        if (w <= 1) break;
        slab(s, root, "Stage " + std::to_string(j), {0, (float(j) - 0.5f) * g.stepHeight}, {w, g.stepHeight}, row);
    }
    ends(s, root, row, e, 0);
}

void valley(Scene& s, SceneObject* root, const ArenaRow& row) {
    const Geometry& g = row.geometry;
    float e = half(g);
    // Chords of 4 units: within 0.04 of the curve, and few pieces for the solver to meet.
    std::vector<Vec2> top;
    const int chords = std::max(2, int(std::round(2 * e / 4)));
    for (int i = 0; i <= chords; ++i) {
        float x = -e + 2 * e * float(i) / float(chords);
        top.push_back({x, groundTop(g, x)});
    }
    top.insert(top.begin(), {-(kWallInner + 1), g.rise});
    top.push_back({kWallInner + 1, g.rise});
    profileGround(s, root, "Valley", top, -kFloorDepth, row);
    // The danger waits on the rims.
    spikes(s, root, "Spikes Left", -(kWallInner), -e, g.rise, row);
    spikes(s, root, "Spikes Right", e, kWallInner, g.rise, row);
}

void station(Scene& s, SceneObject* root, const ArenaRow& row) {
    const Geometry& g = row.geometry;
    float p = g.pit * 0.5f, e = kWallInner + 1;
    slab(s, root, "Quai Gauche", {-(e + p) * 0.5f, -kFloorDepth * 0.5f}, {e - p, kFloorDepth}, row);
    slab(s, root, "Quai Droit", {(e + p) * 0.5f, -kFloorDepth * 0.5f}, {e - p, kFloorDepth}, row);
    // The trench with its rails; the trains themselves are hazards.
    slab(s, root, "Voie", {0, -3.6f}, {g.pit + 0.4f, 2}, row);
    for (float x = -p; x < p; x += 0.9f) {
        auto& sleeper = s.createObject("Traverse", root)->addComponent<SpriteRenderer>(Shape::rect({0.3f, 0.18f}), Color(0.3f, 0.2f, 0.12f), 2);
        sleeper.transform().setPosition({x + 0.45f, -2.55f, 0});
    }
    auto& rail = s.createObject("Rail", root)->addComponent<SpriteRenderer>(Shape::rect({g.pit, 0.1f}), Color(0.7f, 0.7f, 0.75f), 3);
    rail.transform().setPosition({0, -2.45f, 0});
    // Yellow and black along both platform edges: the trench is where the trains run.
    auto stripes = std::make_shared<Picture>(Vec2{1.0f, 0.3f});
    stripes->add(Shape::rect({1.0f, 0.3f}), Color(0.1f, 0.1f, 0.1f));
    stripes->add(Shape::polygon({{-0.5f, -0.15f}, {-0.1f, -0.15f}, {0.1f, 0.15f}, {-0.3f, 0.15f}}), Color(1, 0.82f, 0.1f));
    stripes->add(Shape::polygon({{0.0f, -0.15f}, {0.4f, -0.15f}, {0.6f, 0.15f}, {0.2f, 0.15f}}), Color(1, 0.82f, 0.1f));
    for (int side : {-1, 1}) {
        SceneObject* edge = s.createObject("Bord Quai", root);
        edge->transform().setPosition({float(side) * (p + 1.5f), -0.17f, 0});
        edge->addComponent<SpriteRenderer>(Shape::pattern(stripes, {3, 0.3f}, {1, 0}), Color::white(), 4);
    }
}

void ring(Scene& s, SceneObject* root, const ArenaRow& row) {
    slab(s, root, "Tatami", {0, -kFloorDepth * 0.5f}, {2 * (kWallInner + 1), kFloorDepth}, row);
    // Ropes and corner posts at the walls.
    for (int side : {-1, 1}) {
        float x = float(side) * (kWallInner - 0.3f);
        s.createObject("Poteau", root)->addComponent<SpriteRenderer>(Shape::rounded({0.6f, 5}, 0.2f), row.palette.accent, 2)
            .transform().setPosition({x, 2.5f, 0});
    }
    for (float y : {1.6f, 3.0f, 4.4f})
        s.createObject("Corde", root)->addComponent<SpriteRenderer>(Shape::capsule({2 * kWallInner - 0.6f, 0.12f}),
                                                                   Color(0.95f, 0.95f, 0.9f, 0.5f), 0)
            .transform().setPosition({0, y, 0});
}

} // namespace

float groundTop(const Geometry& g, float x) {
    const float e = half(g), ax = std::fabs(x);
    switch (g.recipe) {
    case Recipe::Pit:
        if (ax < g.pit * 0.5f) return kNoGround;
        return ax <= groundEnd(g) ? 0 : kNoGround;
    case Recipe::Station: return ax < g.pit * 0.5f ? -2.6f : 0;
    case Recipe::Valley: {
        if (ax >= e) return g.rise;
        float k = (e * e - 49) > 0 ? g.rise / (e * e - 49) : 0;
        return k * (x * x - 49);
    }
    case Recipe::Terraces:
        if (g.steps > 0) {
            if (ax < kTerraceStart) return 0;
            int i = std::min(g.steps, int((ax - kTerraceStart) / kTerraceRun) + 1);
            return float(i) * g.stepHeight;
        } else {
            int tiers = 0;
            for (int j = 1; j <= -g.steps; ++j)
                if (ax < (12.0f - float(j - 1) * 4.0f) * 0.5f) tiers = j;
            return float(tiers) * g.stepHeight;
        }
    case Recipe::Flat:
        if (g.ends == Danger::Water) return ax <= e ? 0 : kNoGround;
        return ax <= groundEnd(g) ? 0 : kNoGround;
    case Recipe::Islands: return ax <= e ? 0 : kNoGround;
    case Recipe::Ring: return 0;
    }
    return 0;
}

void buildLayout(Scene& s, SceneObject* root, const ArenaRow& row) {
    switch (row.geometry.recipe) {
    case Recipe::Flat: flat(s, root, row); break;
    case Recipe::Pit: pit(s, root, row); break;
    case Recipe::Islands: islands(s, root, row); break;
    case Recipe::Terraces: terraces(s, root, row); break;
    case Recipe::Valley: valley(s, root, row); break;
    case Recipe::Station: station(s, root, row); break;
    case Recipe::Ring: ring(s, root, row); break;
    }
    if (row.geometry.ceilingSpikes) spikes(s, root, "Spikes Ceiling", -7, 7, 19, row, true);
}

} // namespace content::arenas
