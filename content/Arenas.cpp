/*
 * Turns a table of 31 looks into functions that each build one arena. arenaTemplates hands out the
 * functions; calling one runs buildArena, which reads its row of the table and places the pieces
 * of that row's layout under a new root. Each piece is a scene object with a body, a collider and
 * a sprite, and the deadly ones also pass through makeKnockout. Nothing is remembered between
 * calls, so a template can be run again for a fresh copy. Committing the scene is left to the
 * caller.
 */
#include "content/Arenas.h"

#include <string>
#include <vector>

#include "content/Palette.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Layers.h"
#include "game/match/roundGo.h"
#include "game/match/endgame.h"

namespace content {
namespace {

using namespace eng;

// Each value has its own case in buildArena, which has no default: a new value without a case
// would give an arena with an empty root.
enum class Layout { SpikePit, SkyIsland, LavaTwin, SawHall, Steps, Moat };

// One row of the table: the layout decides where the pieces stand, the colours only how they look,
// so arenas of the same layout play on the same geometry.
struct ArenaLook {
    Layout layout;
    Color ground;     // body of the ground
    Color edge;       // its lit top edge
    Color hazard;     // spikes, lava, saws
};

// One look per template number (index 0 = "Map1").
const ArenaLook kLooks[31] = {
    {Layout::SpikePit, {0.20f, 0.16f, 0.16f}, {0.55f, 0.40f, 0.36f}, {0.80f, 0.80f, 0.84f}},
    {Layout::SkyIsland, {0.22f, 0.30f, 0.20f}, {0.40f, 0.70f, 0.35f}, {0.1f, 0.1f, 0.12f}},
    {Layout::SkyIsland, {0.30f, 0.24f, 0.18f}, {0.45f, 0.72f, 0.32f}, {0.1f, 0.1f, 0.12f}},
    {Layout::LavaTwin, {0.18f, 0.22f, 0.18f}, {0.38f, 0.55f, 0.36f}, {1.00f, 0.42f, 0.10f}},
    {Layout::SawHall, {0.25f, 0.25f, 0.32f}, {0.55f, 0.58f, 0.70f}, {0.85f, 0.86f, 0.90f}},
    {Layout::SkyIsland, {0.12f, 0.14f, 0.28f}, {0.45f, 0.55f, 0.95f}, {0.1f, 0.1f, 0.12f}},
    {Layout::Steps, {0.28f, 0.22f, 0.16f}, {0.62f, 0.50f, 0.32f}, {0.85f, 0.85f, 0.88f}},
    {Layout::Moat, {0.16f, 0.26f, 0.16f}, {0.36f, 0.62f, 0.30f}, {1.00f, 0.45f, 0.12f}},
    {Layout::SpikePit, {0.14f, 0.16f, 0.34f}, {0.48f, 0.40f, 0.80f}, {0.90f, 0.90f, 0.95f}},
    {Layout::LavaTwin, {0.26f, 0.20f, 0.22f}, {0.58f, 0.44f, 0.44f}, {1.00f, 0.36f, 0.08f}},
    {Layout::SawHall, {0.18f, 0.24f, 0.18f}, {0.42f, 0.56f, 0.40f}, {0.82f, 0.84f, 0.88f}},
    {Layout::Moat, {0.26f, 0.10f, 0.22f}, {0.72f, 0.30f, 0.44f}, {1.00f, 0.30f, 0.20f}},
    {Layout::Steps, {0.20f, 0.26f, 0.20f}, {0.60f, 0.30f, 0.50f}, {0.88f, 0.88f, 0.92f}},
    {Layout::SkyIsland, {0.20f, 0.28f, 0.20f}, {0.50f, 0.72f, 0.40f}, {0.1f, 0.1f, 0.12f}},
    {Layout::SpikePit, {0.32f, 0.32f, 0.34f}, {0.62f, 0.62f, 0.66f}, {0.78f, 0.24f, 0.24f}},
    {Layout::LavaTwin, {0.28f, 0.28f, 0.30f}, {0.62f, 0.62f, 0.72f}, {1.00f, 0.50f, 0.15f}},
    {Layout::SawHall, {0.30f, 0.10f, 0.16f}, {0.70f, 0.22f, 0.32f}, {0.90f, 0.90f, 0.94f}},
    {Layout::Moat, {0.20f, 0.12f, 0.16f}, {0.52f, 0.36f, 0.36f}, {1.00f, 0.40f, 0.10f}},
    {Layout::Steps, {0.18f, 0.18f, 0.34f}, {0.55f, 0.45f, 0.70f}, {0.90f, 0.90f, 0.95f}},
    {Layout::SpikePit, {0.18f, 0.15f, 0.15f}, {0.50f, 0.38f, 0.36f}, {0.85f, 0.85f, 0.88f}},
    {Layout::SawHall, {0.26f, 0.26f, 0.26f}, {0.58f, 0.50f, 0.50f}, {0.88f, 0.88f, 0.92f}},
    {Layout::SkyIsland, {0.16f, 0.30f, 0.22f}, {0.20f, 0.72f, 0.46f}, {0.1f, 0.1f, 0.12f}},
    {Layout::LavaTwin, {0.20f, 0.16f, 0.30f}, {0.30f, 0.62f, 0.60f}, {1.00f, 0.45f, 0.12f}},
    {Layout::Moat, {0.18f, 0.16f, 0.34f}, {0.62f, 0.62f, 0.78f}, {1.00f, 0.40f, 0.10f}},
    {Layout::SpikePit, {0.26f, 0.12f, 0.32f}, {0.40f, 0.62f, 0.72f}, {0.90f, 0.90f, 0.95f}},
    {Layout::Steps, {0.16f, 0.22f, 0.34f}, {0.34f, 0.62f, 0.28f}, {0.86f, 0.86f, 0.90f}},
    {Layout::SkyIsland, {0.24f, 0.26f, 0.36f}, {0.62f, 0.66f, 0.80f}, {0.1f, 0.1f, 0.12f}},
    {Layout::SkyIsland, {0.18f, 0.26f, 0.42f}, {0.52f, 0.62f, 0.86f}, {0.1f, 0.1f, 0.12f}},
    {Layout::SawHall, {0.22f, 0.12f, 0.18f}, {0.55f, 0.36f, 0.40f}, {0.88f, 0.88f, 0.92f}},
    {Layout::LavaTwin, {0.22f, 0.22f, 0.34f}, {0.60f, 0.60f, 0.80f}, {1.00f, 0.42f, 0.10f}},
    {Layout::Moat, {0.18f, 0.15f, 0.15f}, {0.52f, 0.40f, 0.38f}, {1.00f, 0.38f, 0.10f}},
};

// A solid block given by its centre and full size. A ground centred at y -1.5 and 3 high has its
// top at y = 0, the level the floor spikes are placed on.
SceneObject* slab(Scene& scene, SceneObject* root, const std::string& name, Vec2 centre, Vec2 size,
                  const ArenaLook& look) {
    SceneObject* g = scene.createObject(name, root);
    g->setLayer(game::layers::Ground);
    g->setTag(game::tags::Ground);
    g->transform().setPosition({centre.x, centre.y, 0});
    g->addComponent<RigidBody>(RigidBody::Def{BodyType::Static});
    g->addComponent<BoxCollider>(size).setFriction(0.8f);
    Shape body = Shape::rounded(size, 0.35f);
    body.outlineWidth = 0.08f;
    body.outlineColor = palette::Ink;
    g->addComponent<SpriteRenderer>(body, look.ground, 1);
    // The lit strip is only a sprite, with no collider of its own. On a slab 3 high its middle is
    // at 1.5 - 0.18 = 1.32 and its top at 1.46, just inside the body, and it is 0.3 narrower to
    // clear the rounded corners.
    SceneObject* top = scene.createObject(name + " Edge", g);
    top->transform().setLocalPosition({0, size.y * 0.5f - 0.18f, 0});
    top->addComponent<SpriteRenderer>(Shape::rounded({size.x - 0.3f, 0.28f}, 0.14f), look.edge, 2);
    return g;
}

// A row of spikes standing on y = baseY from x0 to x1.
void spikes(Scene& scene, SceneObject* root, const std::string& name, float x0, float x1, float baseY,
            const ArenaLook& look, bool pointingDown = false) {
    // The row carries one body and one box for its whole width; the single spikes below are
    // sprites without physics.
    SceneObject* row = scene.createObject(name, root);
    row->setLayer(game::layers::Ground);
    float width = x1 - x0;
    // Picks a whole number of spikes about 0.8 wide and then stretches them to fill the row: a
    // width of 4.5 gives 5 spikes of 0.9. At least one is kept, so the division below never meets
    // zero.
    int n = int(width / 0.8f);
    if (n < 1) n = 1;
    float w = width / float(n);
    float h = 1.1f;
    // The row's origin is the middle of its height. Standing spikes reach up from baseY and
    // hanging ones down: with baseY 17 the centre is at 16.45 and the tips at 15.9.
    row->transform().setPosition({(x0 + x1) * 0.5f, baseY + (pointingDown ? -h * 0.5f : h * 0.5f), 0});
    row->addComponent<RigidBody>(RigidBody::Def{BodyType::Static});
    // The box has 0.8 of the height, 0.88 of 1.1, and is centred, so the tips stick out of it by
    // 0.11.
    row->addComponent<BoxCollider>(Vec2{width, h * 0.8f});
    for (int i = 0; i < n; ++i) {
        SceneObject* s = scene.createObject(name + " Spike", row);
        // Centres count from the row's left end in steps of w: five spikes of 0.9 lie at -1.8,
        // -0.9, 0, 0.9 and 1.8.
        s->transform().setLocalPosition({-width * 0.5f + w * (float(i) + 0.5f), 0, 0});
        // A factor of -1 turns the triangle over: its base moves to the top and its tip to the
        // bottom.
        float t = pointingDown ? -1.0f : 1.0f;
        Shape tri = Shape::polygon({{-w * 0.5f, -h * 0.5f * t}, {w * 0.5f, -h * 0.5f * t}, {0, h * 0.5f * t}});
        tri.outlineWidth = 0.06f;
        tri.outlineColor = palette::Ink;
        s->addComponent<SpriteRenderer>(tri, look.hazard, 3);
    }
    makeKnockout(row);
}

// Takes the height of the surface, not of the centre: topY -1.6 with depth 3 puts the centre at
// -3.1. It has no look parameter, so the pools of all arenas share the same colours.
void lava(Scene& scene, SceneObject* root, const std::string& name, float x0, float x1, float topY, float depth) {
    SceneObject* pool = scene.createObject(name, root);
    pool->setLayer(game::layers::Ground);
    float width = x1 - x0;
    pool->transform().setPosition({(x0 + x1) * 0.5f, topY - depth * 0.5f, 0});
    pool->addComponent<RigidBody>(RigidBody::Def{BodyType::Static});
    pool->addComponent<BoxCollider>(Vec2{width, depth});
    pool->addComponent<SpriteRenderer>(Shape::gradient({width, depth}, {1.0f, 0.62f, 0.12f}, {0.70f, 0.08f, 0.04f}),
                                       Color::white(), 2);
    // A sprite one unit high whose foot rests on the surface. Its alpha falls from 0.55 there to 0
    // at the top, and it has no collider, so the glow itself knocks nobody out.
    SceneObject* glow = scene.createObject(name + " Glow", pool);
    glow->transform().setLocalPosition({0, depth * 0.5f + 0.5f, 0});
    glow->addComponent<SpriteRenderer>(Shape::gradient({width, 1.0f}, {1, 0.5f, 0.1f, 0}, {1, 0.55f, 0.1f, 0.55f}),
                                       Color::white(), 1);
    makeKnockout(pool);
}

// The sign of turn sets the direction; buildArena gives the left and the right saw opposite signs.
// The body is kinematic, unlike the static pieces, because the blade turns.
void saw(Scene& scene, SceneObject* root, const std::string& name, Vec2 centre, float radius, const ArenaLook& look,
         float turn) {
    SceneObject* s = scene.createObject(name, root);
    s->setLayer(game::layers::Ground);
    s->transform().setPosition({centre.x, centre.y, 0});
    s->addComponent<RigidBody>(RigidBody::Def{BodyType::Kinematic});
    // The circle lies between the tips and the notches of the teeth: for radius 2.2 it is 2.024,
    // with tips at 2.2 and notches at 1.716.
    s->addComponent<CircleCollider>(radius * 0.92f);
    std::vector<Vec2> teeth;
    const int n = 14;
    // 28 corners, alternately on the outer and the inner radius, make 14 teeth around the full
    // circle.
    for (int i = 0; i < n * 2; ++i) {
        float a = float(i) * kPi / float(n);
        float r = (i % 2 == 0) ? radius : radius * 0.78f;
        teeth.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    Shape blade = Shape::polygon(teeth);
    blade.outlineWidth = 0.06f;
    blade.outlineColor = palette::Ink;
    s->addComponent<SpriteRenderer>(blade, look.hazard, 3);
    SceneObject* hub = scene.createObject(name + " Hub", s);
    hub->addComponent<SpriteRenderer>(Shape::circle(radius * 0.45f), palette::Ink, 4);
    auto& spin = s->addComponent<game::roundGo>();
    spin.turnSpeed = turn;
    makeKnockout(s);
}

// The void under a floating arena: a wide zone far below.
void abyss(Scene& scene, SceneObject* root) {
    // A trigger, so a falling fighter passes into it and does not land on it. The zone covers y
    // -16 to -12, while its darkening sprite is taller and already begins at -9.
    SceneObject* v = scene.createObject("Abyss", root);
    v->setLayer(game::layers::Ground);
    v->transform().setPosition({0, -14, 0});
    v->addComponent<RigidBody>(RigidBody::Def{BodyType::Static});
    v->addComponent<BoxCollider>(Vec2{120, 4}).setTrigger(true);
    v->addComponent<SpriteRenderer>(Shape::gradient({120, 10}, {0, 0, 0, 0}, {0, 0, 0, 0.85f}), Color::white(), 0);
    makeKnockout(v);
}

// The number has to be from 1 to 31, since number - 1 indexes the table unchecked. The same number
// names the root, so 1 reads row 0 and builds "Map1".
SceneObject* buildArena(Scene& scene, SceneObject* parent, int number) {
    const ArenaLook& look = kLooks[number - 1];
    SceneObject* root = scene.createObject("Map" + std::to_string(number), parent);
    switch (look.layout) {
    case Layout::SpikePit:
        // The ground reaches from -17 to 17 and the spikes cover its outer 4.5 on each side, which
        // leaves 25 units clear in the middle.
        slab(scene, root, "Ground", {0, -1.5f}, {34, 3}, look);
        spikes(scene, root, "Spikes Left", -17, -12.5f, 0, look);
        spikes(scene, root, "Spikes Right", 12.5f, 17, 0, look);
        break;
    case Layout::SkyIsland:
        slab(scene, root, "Island", {0, -1.5f}, {26, 3}, look);
        // Its top is at 6.4, above the middle of the island. The sides are open, with only the
        // abyss below them.
        slab(scene, root, "Ledge", {0, 6}, {7, 0.8f}, look);
        abyss(scene, root);
        break;
    case Layout::LavaTwin:
        // Lava waits beyond both ends of the ground, with an outcrop past each pool.
        slab(scene, root, "Ground", {0, -1.5f}, {24, 3}, look);
        // The ground ends at -12 and the outcrop begins at -17.5, so the pool fills the space
        // between them apart from a slit of 0.1. Its surface lies 1.6 below the ground's top.
        lava(scene, root, "Lava Left", -17.5f, -12.1f, -1.6f, 3);
        lava(scene, root, "Lava Right", 12.1f, 17.5f, -1.6f, 3);
        slab(scene, root, "Outcrop Left", {-20, -1.5f}, {5, 3}, look);
        slab(scene, root, "Outcrop Right", {20, -1.5f}, {5, 3}, look);
        break;
    case Layout::SawHall:
        slab(scene, root, "Ground", {0, -1.5f}, {40, 3}, look);
        // The saws do not touch the floor: around y 4 with radius 2.2 they reach down to 1.8.
        saw(scene, root, "Saw Left", {-17.5f, 4}, 2.2f, look, 6);
        saw(scene, root, "Saw Right", {17.5f, 4}, 2.2f, look, -6);
        break;
    case Layout::Steps:
        // A stage raised in the middle, spikes at both ends and over the stage for high jumps.
        slab(scene, root, "Ground", {0, -1.5f}, {34, 3}, look);
        // Centred at 0.4 and 0.8 high, the stage rests on the ground's top at y = 0.
        slab(scene, root, "Stage", {0, 0.4f}, {12, 0.8f}, look);
        spikes(scene, root, "Spikes Left", -17, -12.5f, 0, look);
        spikes(scene, root, "Spikes Right", 12.5f, 17, 0, look);
        spikes(scene, root, "Spikes Ceiling", -6, 6, 17, look, true);
        break;
    case Layout::Moat:
        slab(scene, root, "Ground", {0, -1.5f}, {26, 3}, look);
        lava(scene, root, "Lava Left", -24, -13.2f, -2.2f, 3);
        lava(scene, root, "Lava Right", 13.2f, 24, -2.2f, 3);
        slab(scene, root, "Rim Left", {-24, -4.2f}, {2, 1}, look);
        slab(scene, root, "Rim Right", {24, -4.2f}, {2, 1}, look);
        break;
    }
    return root;
}

} // namespace

// Adds the component only when it is not there yet, so marking the same zone twice does no harm.
// The zone must not be null.
void makeKnockout(SceneObject* zone) {
    DUEL_ASSERT(zone, "a knock-out zone is an arena object");
    if (!zone->getComponent<game::endgame>()) zone->addComponent<game::endgame>();
}

// Entry k - 1 builds arena k. Each function holds its own copy of k, which it needs because it
// runs after the loop has ended; no object is created until then.
std::array<Template, 31> arenaTemplates() {
    std::array<Template, 31> t;
    for (int k = 1; k <= 31; ++k)
        t[size_t(k - 1)] = [k](Scene& s, SceneObject* parent) { return buildArena(s, parent, k); };
    return t;
}

} // namespace content
