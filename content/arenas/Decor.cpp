/*
 * Puts an arena's decorative objects into the scene, chosen by the flag bits of its row.
 * buildDecor first walks the ground from left to right for the small scattered things, then sets
 * larger pieces at mirrored spots on both sides, and last hangs the icicles. The picture functions
 * draw around an origin at the piece's foot, and place turns the result into an object under the
 * root, mostly at a height found with groundTop. One generator seeded from the template number
 * supplies the random choices, so adding or moving a draw changes the decor that follows it.
 */
#include "content/arenas/Decor.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/Palette.h"
#include "content/arenas/ArenaKit.h"
#include "content/arenas/ArtRandom.h"
#include "content/arenas/Layouts.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"
#include "game/arenas/CopieSprite.h"
#include "game/arenas/makeview.h"

namespace content::arenas {
namespace {

using namespace eng;

constexpr int kDecorOrder = 5;   // over the ground's edge, behind the fighters

// Decor pieces are small: a thinner outline.
Shape thin(Shape s) { return inked(std::move(s), 0.05f); }

// Takes a position in the scene, unlike the local offsets given to bulbs and flames, and draws in
// white so that the picture keeps its own colours.
SceneObject* place(Scene& s, SceneObject* root, const char* name, Vec2 at, PictureRef pic, int order = kDecorOrder) {
    SceneObject* o = s.createObject(name, root);
    o->transform().setPosition({at.x, at.y, 0});
    o->addComponent<SpriteRenderer>(Shape::fromPicture(std::move(pic)), Color::white(), order).sortingLayer = kArenaSorting;
    return o;
}

PictureRef cactus(Color c, float h) {
    auto p = std::make_shared<Picture>(Vec2{1.5f, h});
    // Heights scale with h but widths and side offsets stay fixed, so a taller cactus is slimmer
    // in proportion. At h 2 the left arm is 0.8 tall and centred at 1.1.
    p->add(thin(Shape::capsule({0.45f, h})), c, {0, h * 0.5f});
    p->add(thin(Shape::capsule({0.3f, h * 0.4f})), c, {-0.45f, h * 0.55f});
    p->add(thin(Shape::capsule({0.5f, 0.25f})), c, {-0.25f, h * 0.38f});
    p->add(thin(Shape::capsule({0.3f, h * 0.3f})), c, {0.42f, h * 0.62f});
    p->add(thin(Shape::capsule({0.45f, 0.22f})), c, {0.22f, h * 0.5f});
    return p;
}

PictureRef grass(Color c) {
    auto p = std::make_shared<Picture>(Vec2{1.2f, 0.6f});
    // The five blades are 0.35, 0.45, 0.55, 0.45 and 0.35 high and fan outwards: an outer one
    // stands at 0.30 and its tip leans to 0.54, inside the picture's half width of 0.6.
    for (int i = -2; i <= 2; ++i)
        p->add(Shape::polygon({{-0.07f, 0}, {0.07f, 0}, {float(i) * 0.12f, 0.35f + 0.1f * float(2 - std::abs(i))}}), c,
               {float(i) * 0.15f, 0});
    return p;
}

PictureRef flower(Color petal, Color stem) {
    auto p = std::make_shared<Picture>(Vec2{0.6f, 0.9f});
    p->add(Shape::rect({0.06f, 0.6f}), stem, {0, 0.3f});
    for (int k = 0; k < 5; ++k) {
        float a = float(k) * 2 * kPi / 5;
        p->add(Shape::circle(0.2f), petal, {std::cos(a) * 0.12f, 0.62f + std::sin(a) * 0.12f});
    }
    p->add(Shape::circle(0.12f), Color(1, 0.9f, 0.3f), {0, 0.62f});
    return p;
}

PictureRef rock(Color c, float w) {
    auto p = std::make_shared<Picture>(Vec2{w, w * 0.6f});
    p->add(thin(Shape::polygon({{-w * 0.5f, 0}, {w * 0.5f, 0}, {w * 0.35f, w * 0.4f}, {0, w * 0.55f}, {-w * 0.4f, w * 0.35f}})), c);
    p->add(Shape::polygon({{-w * 0.25f, w * 0.3f}, {0, w * 0.45f}, {w * 0.1f, w * 0.35f}}), Color(1, 1, 1, 0.2f));
    return p;
}

PictureRef crate(Color c) {
    auto p = std::make_shared<Picture>(Vec2{1.2f, 1.2f});
    p->add(thin(Shape::rect({1.2f, 1.2f})), c, {0, 0.6f});
    p->add(Shape::rect({1.0f, 0.12f}), Color(0, 0, 0, 0.25f), {0, 0.6f}, 45);
    p->add(Shape::rect({1.0f, 0.12f}), Color(0, 0, 0, 0.25f), {0, 0.6f}, -45);
    return p;
}

PictureRef snowman() {
    auto p = std::make_shared<Picture>(Vec2{1.4f, 2.2f});
    p->add(thin(Shape::circle(1.2f)), Color(0.96f, 0.97f, 1), {0, 0.6f});
    // The head spans y 1.1 to 1.9 and the body ends at 1.2, so the two overlap by 0.1 and no gap
    // shows.
    p->add(thin(Shape::circle(0.8f)), Color(0.96f, 0.97f, 1), {0, 1.5f});
    p->add(Shape::polygon({{0, 0}, {0, 0.12f}, {0.35f, 0.06f}}), Color(1, 0.5f, 0.1f), {0.1f, 1.5f});
    p->add(Shape::rect({0.8f, 0.15f}), Color(0.1f, 0.1f, 0.12f), {0, 1.9f});
    p->add(Shape::rect({0.5f, 0.4f}), Color(0.1f, 0.1f, 0.12f), {0, 2.1f});
    return p;
}

PictureRef mushroom(Color cap) {
    auto p = std::make_shared<Picture>(Vec2{0.9f, 0.9f});
    p->add(thin(Shape::rect({0.22f, 0.45f})), Color(0.95f, 0.9f, 0.8f), {0, 0.22f});
    p->add(thin(Shape::polygon({{-0.45f, 0.4f}, {0.45f, 0.4f}, {0.3f, 0.65f}, {0, 0.75f}, {-0.3f, 0.65f}})), cap);
    p->add(Shape::circle(0.1f), Color(1, 1, 1, 0.85f), {-0.15f, 0.58f});
    p->add(Shape::circle(0.08f), Color(1, 1, 1, 0.85f), {0.18f, 0.6f});
    return p;
}

PictureRef bones() {
    auto p = std::make_shared<Picture>(Vec2{1.4f, 0.6f});
    p->add(thin(Shape::capsule({1.1f, 0.14f})), Color(0.92f, 0.88f, 0.8f), {0, 0.12f}, 15);
    p->add(thin(Shape::circle(0.5f)), Color(0.92f, 0.88f, 0.8f), {0.5f, 0.25f});
    p->add(Shape::circle(0.1f), palette::Ink, {0.45f, 0.3f});
    p->add(Shape::circle(0.1f), palette::Ink, {0.6f, 0.3f});
    return p;
}

PictureRef sign(Color c) {
    auto p = std::make_shared<Picture>(Vec2{1.2f, 2.2f});
    p->add(thin(Shape::rect({0.14f, 1.6f})), Color(0.45f, 0.32f, 0.2f), {0, 0.8f});
    p->add(thin(Shape::polygon({{-0.6f, 1.2f}, {0.6f, 1.2f}, {0, 2.2f}})), c);
    p->add(Shape::rect({0.1f, 0.4f}), palette::Ink, {0, 1.65f});
    p->add(Shape::circle(0.12f), palette::Ink, {0, 1.38f});
    return p;
}

PictureRef flag(Color c) {
    auto p = std::make_shared<Picture>(Vec2{1.4f, 3.2f});
    p->add(thin(Shape::rect({0.1f, 3.2f})), Color(0.3f, 0.3f, 0.32f), {0, 1.6f});
    p->add(thin(Shape::polygon({{0.05f, 3.1f}, {1.2f, 2.75f}, {0.05f, 2.4f}})), c);
    return p;
}

PictureRef pipe(Color c) {
    auto p = std::make_shared<Picture>(Vec2{1.6f, 4});
    p->add(thin(Shape::rect({0.5f, 4})), c, {0, 2});
    p->add(thin(Shape::rect({0.8f, 0.25f})), lerp(c, Color::white(), 0.3f), {0, 1.2f});
    p->add(thin(Shape::rect({0.8f, 0.25f})), lerp(c, Color::white(), 0.3f), {0, 3.0f});
    p->add(thin(Shape::rect({1.2f, 0.4f})), c, {0.4f, 3.8f});
    return p;
}

// A light on a post whose glow shows whenever the bulb does.
void lamp(Scene& s, SceneObject* root, Vec2 at, Color light) {
    auto post = std::make_shared<Picture>(Vec2{0.8f, 3.4f});
    post->add(thin(Shape::rect({0.16f, 3.2f})), Color(0.18f, 0.18f, 0.22f), {0, 1.6f});
    post->add(thin(Shape::rect({0.7f, 0.18f})), Color(0.18f, 0.18f, 0.22f), {0, 3.2f});
    SceneObject* o = place(s, root, "Lampadaire", at, post);
    SceneObject* bulb = s.createObject("Ampoule", o);
    bulb->transform().setLocalPosition({0, 3.0f, 0});
    auto& b = bulb->addComponent<SpriteRenderer>(Shape::circle(0.35f), light, kDecorOrder + 1);
    SceneObject* glow = s.createObject("Halo", o);
    glow->transform().setLocalPosition({0, 2.9f, 0});
    glow->addComponent<SpriteRenderer>(Shape::circle(2.6f), light.withAlpha(0.16f), kDecorOrder - 1);
    // The glow keeps a pointer to the bulb's renderer, so the bulb must exist as long as the glow
    // does; both are children of the same post.
    glow->addComponent<game::CopieSprite>().SpriteCopie = &b;
}

// A flame (or a lantern) that breathes.
void flame(Scene& s, SceneObject* root, Vec2 at, bool hanging, Color c) {
    SceneObject* o;
    // The lantern's picture has its origin in the lantern body with the rope rising 2.2 above it,
    // and the whole is hung 5.5 over the given point. The torch stands on that point instead.
    if (hanging) {
        auto rope = std::make_shared<Picture>(Vec2{0.8f, 3});
        rope->add(Shape::rect({0.05f, 2.2f}), Color(0.2f, 0.15f, 0.1f), {0, 1.1f});
        rope->add(thin(Shape::rounded({0.7f, 0.9f}, 0.3f)), lerp(c, Color(0.9f, 0.2f, 0.1f), 0.5f), {0, 0});
        o = place(s, root, "Lanterne", {at.x, at.y + 5.5f}, rope);
    } else {
        auto stick = std::make_shared<Picture>(Vec2{0.6f, 2});
        stick->add(thin(Shape::rect({0.16f, 1.6f})), Color(0.35f, 0.24f, 0.15f), {0, 0.8f});
        stick->add(thin(Shape::rect({0.4f, 0.3f})), Color(0.3f, 0.3f, 0.32f), {0, 1.6f});
        o = place(s, root, "Torche", at, stick);
    }
    SceneObject* f = s.createObject("Flamme", o);
    // The flame sits at the body's centre in a lantern. On a torch it goes to 2.0, where its lower
    // edge at 1.8 just clears the holder's top at 1.75.
    f->transform().setLocalPosition({0, hanging ? 0.0f : 2.0f, 0});
    auto pic = std::make_shared<Picture>(Vec2{1, 1});
    pic->add(Shape::circle(1.6f), c.withAlpha(0.18f));
    if (!hanging) pic->add(Shape::polygon({{-0.22f, -0.2f}, {0.22f, -0.2f}, {0, 0.45f}}), c);
    pic->add(Shape::circle(0.3f), Color(1, 0.95f, 0.7f, 0.9f));
    f->addComponent<SpriteRenderer>(Shape::fromPicture(pic), Color::white(), kDecorOrder + 1);
    f->addComponent<game::makeview>();
}

} // namespace

void buildDecor(Scene& s, SceneObject* root, const ArenaRow& row) {
    const unsigned d = row.decor;
    const Palette& pal = row.palette;
    const Geometry& g = row.geometry;
    // The multiplier is odd, so different template numbers give different seeds even after 32-bit
    // wrap-around.
    ArtRandom r(uint32_t(row.templateNumber) * 747796405u + 2891336453u);
    auto on = [&](float x) {
        float y = groundTop(g, x);
        return y > kNoGround ? y : kNoGround;
    };
    // Small things scattered along the walkable ground.
    const float reach = std::min(g.width * 0.5f - 1, kWallInner - 1);
    // Runs from edge to edge less one unit, and no further than one unit inside the walls. A width
    // under 2 makes reach negative, and nothing is scattered.
    for (float x = -reach; x <= reach; x += r.range(1.2f, 3.2f)) {
        float y = on(x);
        if (y <= kNoGround) continue;
        // Each kind rolls its own chance, so one spot can hold several pieces or none. The flag is
        // tested first and a kind switched off draws no number; switching one on therefore shifts
        // the later draws and moves the rest of the decor.
        if ((d & Grass) && r.next() < 0.7f) place(s, root, "Herbe", {x, y}, grass(lerp(pal.edge, Color(0.1f, 0.3f, 0.1f), 0.3f)));
        if ((d & Flowers) && r.next() < 0.25f) place(s, root, "Fleur", {x + 0.3f, y}, flower(pal.accent, Color(0.2f, 0.5f, 0.2f)));
        if ((d & Mushrooms) && r.next() < 0.18f) place(s, root, "Champignon", {x, y}, mushroom(pal.accent));
        if ((d & Rocks) && r.next() < 0.15f) place(s, root, "Rocher", {x, y}, rock(lerp(pal.ground, pal.edge, 0.3f), r.range(0.8f, 1.6f)));
        if ((d & Bones) && r.next() < 0.08f) place(s, root, "Os", {x, y}, bones());
    }
    // A few larger pieces, in fixed spots either side of the fighters.
    const float far = std::min(g.width * 0.5f - 6.5f, 15.0f);
    // x lies at most 15 from the middle and x2 4.5 nearer to it: a ground 50 wide gives 15 and
    // 10.5, one 30 wide gives 8.5 and 4.
    for (int side : {-1, 1}) {
        float x = float(side) * far, y = on(x);
        // Larger pieces are not dropped over a gap as the scattered ones are: y falls back to 0,
        // and y2 to the height found for y.
        if (y <= kNoGround) y = 0;
        float x2 = float(side) * (far - 4.5f), y2 = on(x2);
        if (y2 <= kNoGround) y2 = y;
        if (d & Cacti) place(s, root, "Cactus", {x2, y2}, cactus(pal.accent, r.range(1.6f, 2.4f)));
        if (d & Crates) place(s, root, "Caisse", {x2 + float(side) * 1.4f, y2}, crate(lerp(Color(0.6f, 0.42f, 0.22f), pal.ground, 0.2f)));
        if (d & Snowmen) place(s, root, "Bonhomme", {x2, y2}, snowman());
        if (d & Lamps) lamp(s, root, {x, y}, pal.accent);
        if (d & Torches) flame(s, root, {x, y}, false, Color(1, 0.6f, 0.15f));
        if (d & Lanterns) flame(s, root, {x2, y2}, true, Color(1, 0.75f, 0.3f));
        if (d & Signs) place(s, root, "Panneau", {x + float(side) * 2.0f, y}, sign(Color(1, 0.8f, 0.1f)));
        // Flags stand 2.5 from the middle whatever the ground's width, with blue on the left and
        // red on the right.
        if (d & Flags) place(s, root, "Drapeau", {float(side) * 2.5f, on(float(side) * 2.5f) > kNoGround ? on(float(side) * 2.5f) : 0},
                             flag(side < 0 ? palette::Blue : palette::Red));
        if (d & Pipes) place(s, root, "Tuyau", {x - float(side) * 2.5f, y}, pipe(lerp(pal.ground, pal.accent, 0.3f)), 1);
    }
    // Icicles ignore the ground: they hang from y 19.5 between x -20 and 20, with their points
    // downwards, so their length h is drawn as a negative height.
    if (d & Icicles)
        for (float x = -20; x <= 20; x += r.range(2.5f, 4.5f)) {
            float h = r.range(0.6f, 1.6f);
            auto ice = std::make_shared<Picture>(Vec2{0.6f, h});
            ice->add(thin(Shape::polygon({{-0.25f, 0}, {0.25f, 0}, {0, -h}})), Color(0.8f, 0.92f, 1, 0.85f));
            place(s, root, "Stalactite", {x, 19.5f}, ice, 1);
        }
}

} // namespace content::arenas
