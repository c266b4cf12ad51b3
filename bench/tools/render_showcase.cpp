// Renders a scene with every kind of thing the renderer draws (gradient backdrop, outlined
// shapes and polygons, a stick figure of capsules, lines, particles, world text, UI panels
// with buttons) and writes it as PNG, to look at the drawing by eye.
//
//   render_showcase [--window] [out.png] [width height] [quality] [zoom] [crop x y w h times]
// --window draws through a window's renderer (an X display, e.g. under xvfb-run) instead of
// the offscreen software target.
// With a crop, a nearest-neighbour enlargement of that rectangle (top-left origin) is
// written beside the image as out.png.crop.png, to inspect the edges pixel by pixel.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/PngWriter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace eng;

namespace {

// One instance, made in main with these defaults, is handed to build and on to stickFigure, so the
// whole picture shares its colours. Channels run from 0 to 1; only panel states an alpha, 0.88, so
// the scene shows faintly through it.
struct Palette {
    Color skyTop{0.16f, 0.22f, 0.38f};
    Color skyBottom{0.55f, 0.42f, 0.52f};
    Color ground{0.22f, 0.24f, 0.30f};
    Color ink{0.07f, 0.07f, 0.10f};
    Color blue{0.20f, 0.55f, 0.95f};
    Color red{0.93f, 0.30f, 0.28f};
    Color steel{0.82f, 0.85f, 0.90f};
    Color gold{0.98f, 0.78f, 0.25f};
    Color panel{0.10f, 0.12f, 0.18f, 0.88f};
};

// Position and angle are local, so with a parent they are measured from it. The object is returned
// so that callers can hang children on it (the head carries the eyes) or adjust its renderer (the
// flag). Order decides what covers what, from -100 for the sky to 8 for the sword's guard.
SceneObject* sprite(Scene& s, const char* name, Shape shape, Color c, Vec3 pos, float angle = 0, int order = 0,
                    SceneObject* parent = nullptr) {
    SceneObject* o = s.createObject(name, parent);
    o->transform().setLocalPosition(pos);
    o->transform().setLocalAngle(angle);
    o->addComponent<SpriteRenderer>(std::move(shape), c, order);
    return o;
}

// Takes the shape by value and changes that copy, so a named shape passed in, such as blade or
// spike, keeps its own outline settings.
Shape outlined(Shape s, float width, Color c) {
    s.outlineWidth = width;
    s.outlineColor = c;
    return s;
}

// A fighter of capsules around a torso at `pos`, facing right (mirror with scale x -1).
void stickFigure(Scene& s, Vec3 pos, Color body, float facing, const Palette& pal) {
    // Every part hangs from this root, directly or through the head or the sword, so the scale of
    // facing on x mirrors the whole figure. With facing -1 the front arm at local x 0.32 lands
    // 0.32 to the left of pos.
    SceneObject* root = s.createObject("Fighter");
    root->transform().setLocalPosition(pos);
    root->transform().setLocalScale({facing, 1, 1});
    float limb = 0.22f, ow = 0.05f;
    // All limbs share the body colour and the ink outline and differ only in size, place, angle
    // and order.
    auto part = [&](const char* n, Vec2 size, Vec3 p, float a, int order) {
        sprite(s, n, outlined(Shape::capsule(size), ow, pal.ink), body, p, a, order, root);
    };
    // The torso's order 2 lies between the back limbs at 1 and the front limbs at 3, which gives
    // the flat figure its depth.
    part("Torso", {0.36f, 1.3f}, {0, 0.1f}, -6, 2);
    part("ArmBack", {limb, 0.95f}, {-0.25f, 0.25f}, -35, 1);
    part("ArmFront", {limb, 0.95f}, {0.32f, 0.3f}, 55, 3);
    part("LegBack", {limb + 0.02f, 1.05f}, {-0.15f, -0.95f}, -12, 1);
    part("LegFront", {limb + 0.02f, 1.05f}, {0.2f, -0.95f}, 18, 3);
    // The head is kept as the parent of the eyes and pupils, whose positions below count from the
    // head's own origin.
    SceneObject* head = sprite(s, "Head", outlined(Shape::circle(0.62f), ow, pal.ink), body, {0.05f, 1.15f}, 0, 4, root);
    sprite(s, "Eye", Shape::circle(0.12f), Color::white(), {0.1f, 0.05f}, 0, 5, head);
    sprite(s, "Eye", Shape::circle(0.12f), Color::white(), {0.24f, 0.05f}, 0, 5, head);
    // Each pupil sits 0.02 further along x than its eye (0.12 against 0.10, 0.26 against 0.24), so
    // the figure looks the way it faces, mirrored or not.
    sprite(s, "Pupil", Shape::circle(0.05f), pal.ink, {0.12f, 0.05f}, 0, 6, head);
    sprite(s, "Pupil", Shape::circle(0.05f), pal.ink, {0.26f, 0.05f}, 0, 6, head);
    // The sword in the front hand: an outlined blade polygon with a guard and a grip.
    SceneObject* sword = s.createObject("Sword", root);
    // An object without a renderer that only groups: its position and angle move blade, guard and
    // grip as one piece.
    sword->transform().setLocalPosition({0.75f, 0.55f});
    sword->transform().setLocalAngle(-30);
    // The outline starts at the middle of the blade's foot, at y = 0, and rises to the tip at
    // 1.75. The sword's angle therefore swings the blade about the hand and not about the blade's
    // own middle.
    auto blade = Shape::polygon({{-0.09f, 0}, {0.09f, 0}, {0.09f, 1.5f}, {0, 1.75f}, {-0.09f, 1.5f}});
    sprite(s, "Blade", outlined(blade, 0.04f, pal.ink), pal.steel, {0, 0.15f}, 0, 7, sword);
    // Order 8 puts the guard over the blade (7) and the grip (6). It is 0.1 high around y 0.12 and
    // so reaches 0.17, which hides the blade's foot at 0.15.
    sprite(s, "Guard", outlined(Shape::rounded({0.5f, 0.1f}, 0.05f), 0.035f, pal.ink), pal.gold, {0, 0.12f}, 0, 8, sword);
    sprite(s, "Grip", outlined(Shape::capsule({0.1f, 0.35f}), 0.03f, pal.ink), Color{0.4f, 0.25f, 0.15f}, {0, -0.08f}, 0,
           6, sword);
}

// The one anchor serves as both anchors and as pivot, so that point of the box is pinned to the
// same point of the parent, and size is the real size in canvas units. With anchor {1, 1} and pos
// {-24, -20} the box's top right corner lies 24 left of and 20 below the parent's.
SceneObject* uiBox(Scene& s, SceneObject* parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size) {
    SceneObject* o = s.createObject(name, parent);
    auto& rt = o->addComponent<RectTransform>();
    rt.setAnchors(anchor, anchor);
    rt.pivot = anchor;
    rt.sizeDelta = size;
    rt.setAnchoredPosition(pos);
    return o;
}

// Fills an empty scene in one pass: camera, world, then UI. It commits once, in the middle, for
// the canvas; the objects created after that wait for the caller's commit.
void build(Scene& s, const Palette& pal, float zoom) {
    SceneObject* camObj = s.createObject("Main Camera");
    camObj->setTag("MainCamera");
    camObj->transform().setLocalPosition({0, 0.5f, -10});
    auto& cam = camObj->addComponent<Camera>();
    // Dividing makes a larger zoom show a smaller part of the world: zoom 2 gives a size of 2.5.
    // The zoom has to be above zero.
    cam.orthographicSize = 5.0f / zoom;
    cam.backgroundColor = pal.ink;

    // White is the tint here because the gradient brings its own two colours.
    sprite(s, "Sky", Shape::gradient({40, 14}, pal.skyTop, pal.skyBottom), Color::white(), {0, 1.5f}, 0, -100);
    // Distant hills: large soft circles.
    sprite(s, "Hill", Shape::circle(9), Color{0.30f, 0.28f, 0.42f}, {-6, -5}, 0, -90);
    // One order lower than the first hill, so the larger circle stays behind it where the two
    // overlap.
    sprite(s, "Hill", Shape::circle(12), Color{0.26f, 0.25f, 0.38f}, {5, -7.5f}, 0, -91);
    // Arena floor with a lava strip: the knock-out zone must look dangerous.
    sprite(s, "Ground", outlined(Shape::rounded({12, 1.2f}, 0.25f), 0.08f, pal.ink), pal.ground, {0, -2.6f}, 0, -10);
    // Order -20 puts the lava in front of the hills but behind the spikes (-15) and the ground
    // (-10). Its top edge is at -4.4 + 0.75 = -3.65.
    sprite(s, "Lava", Shape::gradient({20, 1.5f}, Color{1, 0.55f, 0.1f}, Color{0.75f, 0.1f, 0.05f}), Color::white(),
           {0, -4.4f}, 0, -20);
    // Nine spikes from x -8 to 8, two units apart. Their feet are at y = 0 of the polygon, so
    // -3.65 stands them exactly on the lava's top edge.
    for (int i = 0; i < 9; ++i) {
        auto spike = Shape::polygon({{-0.3f, 0}, {0.3f, 0}, {0, 0.7f}});
        sprite(s, "Spike", outlined(spike, 0.05f, pal.ink), Color{0.65f, 0.65f, 0.72f}, {-8.0f + 2.0f * float(i), -3.65f},
               0, -15);
    }
    // A concave polygon (a star) and a ring: shuriken and portal.
    std::vector<Vec2> star;
    // Ten corners, 36 degrees apart, alternate between radius 0.6 and 0.22, which makes five
    // points with notches between them. Starting at a quarter turn puts corner 0 straight up, at
    // (0, 0.6).
    for (int i = 0; i < 10; ++i) {
        float r = (i % 2 == 0) ? 0.6f : 0.22f;
        float a = kPi * 0.5f + float(i) * kPi / 5;
        star.push_back({r * std::cos(a), r * std::sin(a)});
    }
    sprite(s, "Shuriken", outlined(Shape::polygon(star), 0.05f, pal.ink), pal.steel, {-5.5f, 2.8f}, 15, 5);
    sprite(s, "Portal", outlined(Shape::ring(1.6f, 0.22f), 0.04f, pal.ink), Color{0.75f, 0.35f, 1.0f}, {5.8f, 2.4f}, 0, 5);
    sprite(s, "Bomb", outlined(Shape::circle(0.8f), 0.06f, pal.ink), Color{0.15f, 0.15f, 0.18f}, {-6.4f, -1.5f}, 0, 5);
    // Mirrored: flipX on a triangle pointing right becomes one pointing left.
    SceneObject* flag = sprite(s, "Flag", outlined(Shape::polygon({{0, 0}, {0.8f, 0.3f}, {0, 0.6f}}), 0.04f, pal.ink),
                               pal.red, {6.3f, -1.2f}, 0, 5);
    // The result needs no null check, as sprite always adds this component.
    flag->getComponent<SpriteRenderer>()->flipX = true;

    stickFigure(s, {-2.2f, -0.8f}, pal.blue, 1, pal);
    stickFigure(s, {2.2f, -0.8f}, pal.red, -1, pal);

    // A rope: a sagging polyline thinning and fading towards its end.
    SceneObject* rope = s.createObject("Rope");
    auto& lr = rope->addComponent<LineRenderer>();
    // Seventeen points with t from 0 to 1, both ends included. The first sine pulls the middle
    // down by 1.6 and the second adds a small ripple: at i = 8, t is 0.5 and the point is about
    // (-3.9, 2.0).
    for (int i = 0; i <= 16; ++i) {
        float t = float(i) / 16;
        lr.points.push_back({-6.4f + 5.0f * t, 3.8f - 1.6f * std::sin(t * kPi) + 0.2f * std::sin(t * 9)});
    }
    lr.startWidth = 0.16f;
    lr.endWidth = 0.04f;
    lr.startColor = pal.gold;
    lr.endColor = pal.gold.withAlpha(0.2f);
    lr.sortingOrder = 4;
    // A zigzag with sharp corners: joins must stay clean.
    SceneObject* zig = s.createObject("Bolt");
    auto& z = zig->addComponent<LineRenderer>();
    z.points = {{1.2f, 4.2f}, {2.0f, 3.3f}, {2.6f, 4.0f}, {3.4f, 2.9f}, {3.7f, 3.3f}};
    z.startWidth = z.endWidth = 0.09f;
    z.startColor = Color{0.6f, 0.95f, 1.0f};
    z.endColor = Color{0.3f, 0.6f, 1.0f};
    z.sortingOrder = 4;
    // Thin lines: under a pixel they fade instead of breaking up.
    for (int i = 0; i < 4; ++i) {
        SceneObject* hair = s.createObject("Hairline");
        auto& h = hair->addComponent<LineRenderer>();
        h.points = {{-1.2f, 4.3f - 0.22f * float(i)}, {0.8f, 3.8f - 0.22f * float(i)}};
        // The four widths are 0.004, 0.014, 0.024 and 0.034 world units, so the thinnest can be
        // compared with its wider neighbours in one image.
        h.startWidth = h.endWidth = 0.004f + 0.01f * float(i);
        h.startColor = h.endColor = Color::white();
    }

    SceneObject* sparks = s.createObject("Sparks");
    sparks->transform().setLocalPosition({0, 0.3f});
    auto& ps = sparks->addComponent<ParticleSystem>();
    ps.maxParticles = 80;
    ps.startSpeed = 5;
    ps.startLifetime = 0.6f;
    ps.startSize = 0.14f;
    ps.endSize = 0.02f;
    ps.gravity = 6;
    ps.coneAngle = 120;
    ps.startColor = Color{1, 0.9f, 0.4f};
    ps.endColor = Color{1, 0.3f, 0.1f, 0};
    // The burst of 60 fits under maxParticles, and it is the playOnEnable below that sets it off
    // without a call from here.
    ps.burstOnPlay = 60;
    ps.playOnEnable = true;

    SceneObject* title = s.createObject("RoundText");
    title->transform().setLocalPosition({0, 3.5f});
    auto& tm = title->addComponent<TextMesh>();
    tm.text = "ROUND 1";
    tm.characterSize = 0.9f;
    tm.color = Color::white();
    SceneObject* tilted = s.createObject("Tilted");
    tilted->transform().setLocalPosition({4.6f, -1.9f});
    tilted->transform().setLocalAngle(12);
    auto& tt = tilted->addComponent<TextMesh>();
    // The line break, the tilt and the left anchor are tried together here, while the title keeps
    // the default anchor.
    tt.text = "KO zone\nbelow";
    tt.characterSize = 0.35f;
    tt.anchor = TextAnchor::MiddleLeft;
    tt.color = pal.gold;

    // The UI: health bars at the top, a panel with buttons at the bottom right. The canvas
    // is committed first, so that it spans the screen when its children are placed.
    SceneObject* canvasObj = s.createObject("Canvas");
    canvasObj->addComponent<CanvasScaler>();
    canvasObj->addComponent<Canvas>();
    s.commit();
    // Side 0 is pinned to the top left corner and side 1 to the top right. The x offsets change
    // sign with the side, so both bars keep the same distance from their screen edge.
    for (int side = 0; side < 2; ++side) {
        Vec2 anchor = side == 0 ? Vec2{0, 1} : Vec2{1, 1};
        Vec2 pos = side == 0 ? Vec2{24, -20} : Vec2{-24, -20};
        SceneObject* back = uiBox(s, canvasObj, "BarBack", anchor, pos, {420, 34});
        // The 1 by 1 of the shape is not the bar's size, which comes from the rect of 420 by 34.
        // The radius of 17 is half of that height and gives fully round ends.
        back->addComponent<Image>(outlined(Shape::rounded({1, 1}, 17), 3, pal.ink), Color{0.12f, 0.12f, 0.16f});
        // A child of the back with the same anchor, so the left bar fills from the left and the
        // right one from the right. A height of 24 in 34 with an offset of 5 leaves an equal rim
        // above and below.
        SceneObject* fill = uiBox(s, back, "BarFill", anchor, {side == 0 ? 5.0f : -5.0f, -5}, {side == 0 ? 300.0f : 250.0f, 24});
        fill->addComponent<Image>(Shape::rounded({1, 1}, 12), side == 0 ? pal.blue : pal.red);
        // The offset of -40 counts from the top of the bar, which is 34 high, so the name starts 6
        // below it.
        SceneObject* label = uiBox(s, back, "Name", anchor, {side == 0 ? 14.0f : -14.0f, -40}, {300, 30});
        auto& t = label->addComponent<Text>(side == 0 ? "Player 1" : "AI level 5", 24);
        t.alignment = side == 0 ? TextAnchor::UpperLeft : TextAnchor::UpperRight;
        t.bold = true;
    }
    SceneObject* panel = uiBox(s, canvasObj, "Panel", {1, 0}, {-24, 24}, {360, 250});
    panel->addComponent<Image>(outlined(Shape::rounded({1, 1}, 18), 2, Color{1, 1, 1, 0.15f}), pal.panel);
    SceneObject* head = uiBox(s, panel, "Title", {0.5f, 1}, {0, -14}, {320, 40});
    auto& ht = head->addComponent<Text>("Pause", 30);
    ht.bold = true;
    const char* labels[3] = {"Resume", "Restart", "Menu"};
    for (int i = 0; i < 3; ++i) {
        // The button tops lie 66, 124 and 182 below the panel's top. At 48 high that leaves gaps
        // of 10, and the last button ends at 230 of the panel's 250; a fourth would not fit.
        SceneObject* b = uiBox(s, panel, "Button", {0.5f, 1}, {0, -66 - 58 * float(i)}, {280, 48});
        Color c = i == 0 ? Color{0.25f, 0.7f, 0.4f} : Color{0.3f, 0.34f, 0.46f};
        b->addComponent<Image>(outlined(Shape::rounded({1, 1}, 24), 2.5f, pal.ink), c);
        SceneObject* l = uiBox(s, b, "Label", {0.5f, 0.5f}, {0, 0}, {260, 40});
        l->addComponent<Text>(labels[i], 24);
    }
    SceneObject* coin = uiBox(s, canvasObj, "Coin", {0, 0}, {30, 30}, {64, 64});
    coin->addComponent<Image>(outlined(Shape::circle(1), 4, Color{0.6f, 0.4f, 0.05f}), pal.gold);
    // The caption starts at 106: the coin's offset of 30, its width of 64 and a gap of 12.
    SceneObject* coins = uiBox(s, canvasObj, "Coins", {0, 0}, {106, 30}, {400, 64});
    auto& ct = coins->addComponent<Text>("1 250  A long caption that wraps inside its box", 22);
    ct.alignment = TextAnchor::MiddleLeft;
}

} // namespace

// Builds the scene, lets it run briefly, draws one frame and writes the files. Exits with 0 when
// all of that worked and with 1 at the first step found to have failed.
int main(int argc, char** argv) {
    bool window = argc > 1 && std::string(argv[1]) == "--window";
    // Dropping the flag shifts the other arguments down by one, so the positions read below hold
    // with or without it.
    if (window) --argc, ++argv;
    std::string out = argc > 1 ? argv[1] : "/tmp/showcase.png";
    // Width and height count only as a pair: with just one of them given, both stay at 1280 by
    // 720.
    int w = argc > 3 ? std::atoi(argv[2]) : 1280, h = argc > 3 ? std::atoi(argv[3]) : 720;
    int quality = argc > 4 ? std::atoi(argv[4]) : 2;
    float zoom = argc > 5 ? float(std::atof(argv[5])) : 1.0f;
    RuntimeOptions ro;
    ro.screenWidth = w;
    ro.screenHeight = h;
    // Declared before the renderer r, so on every way out of main the renderer is destroyed first
    // and the runtime it was created with is still there.
    Runtime rt(ro);
    rt.setQualityLevel(quality);
    Palette pal;
    build(rt.scene(), pal, zoom);
    // Takes in what build created after its own commit for the canvas.
    rt.scene().commit();
    // Eight steps of 0.02 come to 0.16, well inside the sparks' lifetime of 0.6, so the picture
    // catches the burst in flight.
    for (int i = 0; i < 8; ++i) rt.frame(0.02f);
    SDL_Window* win = nullptr;
    std::unique_ptr<Renderer> r;
    if (window) {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
        win = SDL_CreateWindow("showcase", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, w, h, 0);
        r = Renderer::createForWindow(win, rt);
    } else {
        r = Renderer::createOffscreen(w, h, rt);
    }
    if (!r) return 1;
    r->render();
    const auto& st = r->stats();
    std::printf("world items %d, ui %d, culled %d, triangles %d, batches %d, texts %d\n", st.worldItems,
                st.uiElements, st.culled, st.triangles, st.geometryCalls, st.textDraws);
    if (!r->saveScreenshot(out)) return 1;
    // The crop needs all five of its numbers, and therefore also every argument before them. The
    // full image is already written here, so a rejected crop still leaves it behind.
    if (argc > 10) {
        int cx = std::atoi(argv[6]), cy = std::atoi(argv[7]), cw = std::atoi(argv[8]), ch = std::atoi(argv[9]);
        // Zero, a negative number or text that is no number becomes 1, which keeps the divisions
        // by k below valid.
        int k = std::max(1, std::atoi(argv[10]));
        std::vector<uint8_t> rgba, big(size_t(cw * k) * size_t(ch * k) * 3);
        // The copy below finds its source pixels from these numbers, so a crop that reaches past
        // the right or bottom edge is refused here and not cut to fit.
        if (!r->readPixels(rgba) || cx < 0 || cy < 0 || cx + cw > w || cy + ch > h) return 1;
        // Whole-number division repeats each source pixel k times in both directions: with cx = 10
        // and k = 4, output columns 0 to 3 read column 10 and 4 to 7 read column 11. The source
        // has four bytes a pixel and the result three, so alpha is dropped.
        for (int y = 0; y < ch * k; ++y)
            for (int x = 0; x < cw * k; ++x)
                for (int c = 0; c < 3; ++c)
                    big[(size_t(y) * size_t(cw * k) + size_t(x)) * 3 + size_t(c)] =
                        rgba[(size_t(cy + y / k) * size_t(w) + size_t(cx + x / k)) * 4 + size_t(c)];
        if (!writePng(out + ".crop.png", cw * k, ch * k, 3, big.data())) return 1;
    }
    // The renderer draws through the window, so it has to go before the window and SDL do.
    r.reset();
    if (win) {
        SDL_DestroyWindow(win);
        SDL_Quit();
    }
    return 0;
}
