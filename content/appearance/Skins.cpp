// The pictures of a skin: each body part's layers from the look's regions and styles, and
// the outline of each part in the look's outline paint. Parts are drawn in their own frames:
// capsules centred with +y towards the joint nearer the body, the head and face centred on
// the head; +x is the fighter's front.
#include <cmath>
#include <vector>

#include "content/appearance/Looks.h"

namespace content::appearance {
namespace {

using namespace draw;
using game::Sprite;

// Turns a look into one layered picture per body part. A part's function lays down a base shape in
// the region's paint and stacks the details of the chosen style on it, the later layers covering
// the earlier. Sizes on the head are fractions of its radius r, and those on the torso and limbs
// are fractions of the width w and of h, half the straight length, so the details follow the
// measures. outfitOf gathers the parts, and outlineOf takes the first layer of each part from
// kHead on as its silhouette, so the base shape must be added first.
constexpr Color kWhiteInk{0.97f, 0.97f, 0.99f};
constexpr Color kBlack{0.07f, 0.08f, 0.11f};

// Collects the layers of one part while its function runs. It holds the look and the measures by
// reference, so it must not outlive them. Preview.cpp has a different Builder; the unnamed
// namespaces keep the two apart.
struct Builder {
    const SkinLook& L;
    const BodyMeasures& m;
    Sprite s;

    // Layers are appended in the order of the calls, so the order of the add lines in a style
    // decides what covers what.
    void add(Shape shape, Paint p) { s.layers.push_back(layer(std::move(shape), p)); }
    void add(std::vector<Vec2> pts, Paint p) { add(poly(std::move(pts)), p); }
};

// ------------------------------------------------------------------ face

void eyesDots(Builder& b, float r, float d, Paint p) {
    // Both eyes lie on the +x side, at 0.22 and 0.62 of the radius, which makes the head look
    // forward. The spacing grows with the head but the diameter d does not: with r = 0.5 the eyes
    // stand at x 0.11 and 0.31, whatever d is.
    b.add(circle(d, {r * 0.22f, r * 0.16f}), p);
    b.add(circle(d, {r * 0.62f, r * 0.16f}), p);
}

// Two faint discs of 0.22 go down first and the solid eyes of 0.12 on top, which leaves a soft rim
// around each eye.
void glowEyes(Builder& b, float r, Paint p) {
    b.add(circle(0.22f, {r * 0.22f, r * 0.16f}), faded(p, 0.35f));
    b.add(circle(0.22f, {r * 0.62f, r * 0.16f}), faded(p, 0.35f));
    eyesDots(b, r, 0.12f, p);
}

// Holds the features without a base shape, since the head is a picture of its own. Nothing here
// gets an outline either, because outlineOf skips the face.
Sprite face(const SkinLook& L, const BodyMeasures& m) {
    Builder b{L, m, {}};
    const float r = m.head * 0.5f;
    const Vec2 c{};
    // The eyes' paint also serves for mouths and brows, and in some styles fills the visor, the
    // sockets or the carved holes.
    const Paint ink = L.eyes;
    switch (L.face) {
    // The one style that takes its eye size from the measures; the others use fixed diameters.
    case Face::Dots: eyesDots(b, r, m.eye, ink); break;
    case Face::Happy:
        eyesDots(b, r, 0.15f, ink);
        // The arc runs from -150 to -40 degrees, through the lowest point at -90, so its ends turn
        // up into a smile. The same idea serves the other curved mouths.
        b.add(crescent({r * 0.42f, -r * 0.02f}, r * 0.34f, 0.05f, -150, -40), ink);
        break;
    case Face::Angry:
        eyesDots(b, r, 0.14f, ink);
        // The brows are lowest, at 0.30 of the radius, where they come near each other, and rise
        // outwards to 0.44 and 0.42; that slope makes the frown.
        b.add(stroke({r * 0.02f, r * 0.44f}, {r * 0.36f, r * 0.30f}, 0.06f), ink);
        b.add(stroke({r * 0.48f, r * 0.30f}, {r * 0.84f, r * 0.42f}, 0.06f), ink);
        b.add(stroke({r * 0.30f, -r * 0.38f}, {r * 0.70f, -r * 0.34f}, 0.045f), ink);
        break;
    case Face::Slit:
        // The strip of bare skin must come before the eyes, or it would cover them. It spans -0.06
        // to 0.40 of the radius, so the eyes at 0.16 fall inside it.
        b.add(band(c, r * 0.98f, -r * 0.06f, r * 0.40f, -r * 0.2f), L.skin);
        eyesDots(b, r, 0.12f, ink);
        break;
    case Face::Visor:
        // Three layers: a dark plate, a thin bright line in the eyes' paint, and a taller faint
        // bar of the same paint over both as the glow.
        b.add(rounded({r * 1.3f, r * 0.42f}, r * 0.2f, {r * 0.38f, r * 0.14f}), fixed(0x12, 0x16, 0x20));
        b.add(rounded({r * 1.1f, r * 0.16f}, r * 0.08f, {r * 0.40f, r * 0.16f}), ink);
        b.add(rounded({r * 1.1f, r * 0.34f}, r * 0.17f, {r * 0.40f, r * 0.16f}), faded(ink, 0.3f));
        break;
    case Face::KnightVisor:
        // The slit takes the eyes' paint, so the eyes themselves are fixed pale dots within it.
        b.add(band(c, r, r * 0.02f, r * 0.30f, -r * 0.1f), ink);
        b.add(circle(0.07f, {r * 0.45f, r * 0.16f}), fixed(0xff, 0xe8, 0x9a));
        b.add(circle(0.07f, {r * 0.78f, r * 0.16f}), fixed(0xff, 0xe8, 0x9a));
        // Breathing holes at 0.35, 0.55 and 0.75 of the radius.
        for (int i = 0; i < 3; ++i) b.add(circle(0.05f, {r * (0.35f + 0.2f * float(i)), -r * 0.35f}), ink);
        break;
    case Face::SpaceVisor:
        b.add(ellipse({r * 0.30f, r * 0.06f}, {r * 0.66f, r * 0.56f}), ink);
        b.add(ellipse({r * 0.46f, r * 0.26f}, {r * 0.22f, r * 0.12f}, 25), fixed(0xff, 0xff, 0xff, 0.55f));
        b.add(stroke({r * -0.3f, -r * 0.62f}, {r * 0.8f, -r * 0.62f}, 0.05f), L.gear2);
        break;
    case Face::Skull:
        b.add(ellipse({r * 0.20f, r * 0.14f}, {r * 0.19f, r * 0.22f}), ink);
        b.add(ellipse({r * 0.64f, r * 0.14f}, {r * 0.19f, r * 0.22f}), ink);
        b.add(std::vector<Vec2>{{r * 0.42f, -r * 0.10f}, {r * 0.52f, -r * 0.26f}, {r * 0.32f, -r * 0.26f}}, ink);
        // Four teeth, 0.16 of the radius apart from 0.18 to 0.66 and 0.10 wide, which leaves gaps
        // of 0.06.
        for (int i = 0; i < 4; ++i)
            b.add(rect({r * 0.10f, r * 0.16f}, {r * (0.18f + 0.16f * float(i)), -r * 0.52f}), ink);
        break;
    case Face::Alien:
        b.add(ellipse({r * 0.14f, r * 0.14f}, {r * 0.16f, r * 0.30f}, 25), ink);
        b.add(ellipse({r * 0.64f, r * 0.14f}, {r * 0.16f, r * 0.30f}, -25), ink);
        b.add(circle(0.06f, {r * 0.20f, r * 0.30f}), fixed(kWhiteInk));
        b.add(circle(0.06f, {r * 0.70f, r * 0.30f}), fixed(kWhiteInk));
        break;
    case Face::Zombie:
        b.add(circle(0.22f, {r * 0.20f, r * 0.20f}), fixed(0xf4, 0xf2, 0xd8));
        b.add(circle(0.08f, {r * 0.26f, r * 0.18f}), ink);
        b.add(circle(0.10f, {r * 0.66f, r * 0.12f}), ink);
        b.add(stroke({r * 0.22f, -r * 0.36f}, {r * 0.80f, -r * 0.30f}, 0.04f), ink);
        // Stitches across the mouth. Each leans by 0.04 of the radius towards the front as it
        // rises.
        for (int i = 0; i < 3; ++i) {
            float x = r * (0.32f + 0.18f * float(i));
            b.add(stroke({x, -r * 0.46f}, {x + r * 0.04f, -r * 0.20f}, 0.03f), ink);
        }
        break;
    case Face::Clown:
        // The coloured patches are laid before the dots so that the pupils stay visible.
        b.add(ellipse({r * 0.20f, r * 0.18f}, {r * 0.16f, r * 0.22f}), fixed(0x3a, 0xa7, 0xff));
        b.add(ellipse({r * 0.64f, r * 0.18f}, {r * 0.16f, r * 0.22f}), fixed(0x3a, 0xa7, 0xff));
        eyesDots(b, r, 0.1f, ink);
        b.add(crescent({r * 0.42f, -r * 0.05f}, r * 0.36f, 0.09f, -160, -30), fixed(0xe7, 0x2b, 0x3c));
        b.add(circle(0.2f, {r * 0.94f, -r * 0.02f}), fixed(0xff, 0x2e, 0x3e));
        break;
    case Face::Fangs:
        eyesDots(b, r, 0.14f, ink);
        b.add(stroke({r * 0.24f, -r * 0.34f}, {r * 0.80f, -r * 0.34f}, 0.035f), fixed(0x5a, 0x10, 0x18));
        b.add(std::vector<Vec2>{{r * 0.34f, -r * 0.34f}, {r * 0.46f, -r * 0.34f}, {r * 0.40f, -r * 0.58f}}, fixed(kWhiteInk));
        b.add(std::vector<Vec2>{{r * 0.60f, -r * 0.34f}, {r * 0.72f, -r * 0.34f}, {r * 0.66f, -r * 0.58f}}, fixed(kWhiteInk));
        break;
    case Face::Mummy:
        // One glowing eye, a faint disc with a bright one on it, beside a small dull one.
        b.add(circle(0.26f, {r * 0.60f, r * 0.14f}), faded(ink, 0.35f));
        b.add(circle(0.13f, {r * 0.60f, r * 0.14f}), ink);
        b.add(circle(0.06f, {r * 0.18f, r * 0.16f}), fixed(0x3a, 0x30, 0x22));
        break;
    case Face::Glow: glowEyes(b, r, ink); break;
    case Face::Carved:
        b.add(std::vector<Vec2>{{r * 0.06f, r * 0.02f}, {r * 0.40f, r * 0.02f}, {r * 0.24f, r * 0.36f}}, ink);
        b.add(std::vector<Vec2>{{r * 0.52f, r * 0.02f}, {r * 0.86f, r * 0.02f}, {r * 0.70f, r * 0.36f}}, ink);
        b.add(std::vector<Vec2>{{r * 0.06f, -r * 0.26f}, {r * 0.22f, -r * 0.34f}, {r * 0.34f, -r * 0.24f},
                                {r * 0.48f, -r * 0.36f}, {r * 0.62f, -r * 0.24f}, {r * 0.76f, -r * 0.34f},
                                {r * 0.90f, -r * 0.22f}, {r * 0.70f, -r * 0.56f}, {r * 0.30f, -r * 0.58f}},
              ink);
        break;
    case Face::Panda:
        b.add(ellipse({r * 0.18f, r * 0.12f}, {r * 0.20f, r * 0.26f}, -20), fixed(0x1b, 0x1b, 0x1f));
        b.add(ellipse({r * 0.66f, r * 0.12f}, {r * 0.18f, r * 0.24f}, 20), fixed(0x1b, 0x1b, 0x1f));
        b.add(circle(0.08f, {r * 0.22f, r * 0.18f}), fixed(kWhiteInk));
        b.add(circle(0.08f, {r * 0.66f, r * 0.18f}), fixed(kWhiteInk));
        b.add(ellipse({r * 0.86f, -r * 0.16f}, {r * 0.12f, r * 0.09f}), fixed(0x1b, 0x1b, 0x1f));
        break;
    case Face::Luchador:
        b.add(ellipse({r * 0.20f, r * 0.16f}, {r * 0.20f, r * 0.28f}, 15), L.gear2);
        b.add(ellipse({r * 0.64f, r * 0.16f}, {r * 0.20f, r * 0.28f}, -15), L.gear2);
        eyesDots(b, r, 0.12f, ink);
        b.add(ellipse({r * 0.48f, -r * 0.42f}, {r * 0.26f, r * 0.14f}), L.gear2);
        b.add(stroke({r * 0.30f, -r * 0.42f}, {r * 0.66f, -r * 0.42f}, 0.035f), ink);
        break;
    case Face::Frog:
        // The bulges use the head's paint so that they read as part of the head, although they
        // rise above its edge: with r = 0.5 they are centred at 0.40 and reach 0.55. Being in the
        // face picture, they stay outside the outline.
        b.add(circle(0.30f, {r * 0.02f, r * 0.80f}), L.head);
        b.add(circle(0.30f, {r * 0.56f, r * 0.80f}), L.head);
        b.add(circle(0.22f, {r * 0.04f, r * 0.82f}), fixed(kWhiteInk));
        b.add(circle(0.22f, {r * 0.58f, r * 0.82f}), fixed(kWhiteInk));
        b.add(circle(0.10f, {r * 0.10f, r * 0.80f}), ink);
        b.add(circle(0.10f, {r * 0.64f, r * 0.80f}), ink);
        b.add(crescent({r * 0.30f, r * 0.10f}, r * 0.62f, 0.04f, -70, -10), ink);
        break;
    case Face::Porthole:
        b.add(circle(r * 1.38f, {r * 0.34f, r * 0.04f}), L.gear);
        b.add(circle(r * 1.06f, {r * 0.34f, r * 0.04f}), L.gear2);
        b.add(circle(0.09f, {r * 0.18f, r * 0.10f}), ink);
        b.add(circle(0.09f, {r * 0.52f, r * 0.10f}), ink);
        b.add(ellipse({r * 0.48f, r * 0.30f}, {r * 0.16f, r * 0.07f}, 30), fixed(0xff, 0xff, 0xff, 0.6f));
        // Three bolts, 120 degrees apart, on a circle of 0.6 r around the porthole's centre. That
        // lies in the middle of the ring, between the glass edge at 0.53 r and the outer edge at
        // 0.69 r.
        for (float a : {30.0f, 150.0f, 270.0f})
            b.add(circle(0.06f, {r * 0.34f + r * 0.6f * std::cos(a * eng::kDeg2Rad), r * 0.04f + r * 0.6f * std::sin(a * eng::kDeg2Rad)}),
                  fixed(0xff, 0xe0, 0x90));
        break;
    case Face::Pirate:
        // The strap goes first so that the patch covers it where they meet.
        b.add(stroke({-r * 0.7f, r * 0.62f}, {r * 0.98f, r * 0.02f}, 0.04f), fixed(kBlack));
        b.add(ellipse({r * 0.62f, r * 0.14f}, {r * 0.18f, r * 0.16f}), fixed(kBlack));
        b.add(circle(0.15f, {r * 0.22f, r * 0.16f}), ink);
        b.add(crescent({r * 0.44f, -r * 0.05f}, r * 0.30f, 0.045f, -140, -50), ink);
        break;
    case Face::Beard:
        eyesDots(b, r, 0.14f, ink);
        // The beard hangs below the chin, to 1.18 of the radius under the head's centre, so part
        // of it lies outside the head.
        b.add(std::vector<Vec2>{{-r * 0.30f, -r * 0.10f}, {r * 0.98f, -r * 0.14f}, {r * 0.80f, -r * 0.70f},
                                {r * 0.40f, -r * 1.18f}, {r * 0.0f, -r * 0.86f}},
              L.hair);
        b.add(crescent({r * 0.60f, -r * 0.34f}, r * 0.24f, 0.09f, 200, 340), shade(L.hair, kBlack, 0.3f));
        break;
    case Face::Whiskers:
        eyesDots(b, r, 0.14f, ink);
        b.add(ellipse({r * 0.90f, -r * 0.10f}, {r * 0.12f, r * 0.09f}), fixed(0xff, 0x9a, 0xae));
        // dy is a share of the radius. The outer end moves 1.6 times as far as the inner one,
        // which fans the whiskers out: they start 0.16 r apart and end about 0.26 r apart.
        for (float dy : {-0.1f, 0.06f}) b.add(stroke({r * 0.62f, -r * 0.26f + dy * r}, {r * 1.2f, -r * 0.20f + dy * r * 1.6f}, 0.025f), ink);
        b.add(ellipse({r * 0.50f, -r * 0.52f}, {r * 0.30f, r * 0.22f}), fixed(0xfb, 0xf1, 0xe4));
        break;
    case Face::Mustache:
        eyesDots(b, r, 0.15f, ink);
        b.add(std::vector<Vec2>{{r * 0.30f, -r * 0.18f}, {r * 0.60f, -r * 0.12f}, {r * 0.96f, -r * 0.18f},
                                {r * 1.08f, -r * 0.40f}, {r * 0.80f, -r * 0.30f}, {r * 0.50f, -r * 0.34f}, {r * 0.24f, -r * 0.44f}},
              fixed(0x4a, 0x2e, 0x1a));
        break;
    case Face::DoctorMask:
        eyesDots(b, r, 0.15f, ink);
        b.add(band(c, r * 0.99f, -r * 0.72f, -r * 0.10f, r * 0.05f), L.gear2);
        b.add(stroke({r * 0.06f, -r * 0.20f}, {-r * 0.60f, r * 0.10f}, 0.03f), L.gear2);
        break;
    case Face::HeroMask:
        // The mask is black, so the eyes on it are a fixed white and the look's eye paint is not
        // used for this face.
        b.add(std::vector<Vec2>{{-r * 0.20f, r * 0.30f}, {r * 0.42f, r * 0.36f}, {r * 0.96f, r * 0.32f},
                                {r * 0.92f, -r * 0.02f}, {r * 0.42f, r * 0.04f}, {-r * 0.10f, -r * 0.02f}},
              fixed(kBlack));
        eyesDots(b, r, 0.12f, fixed(kWhiteInk));
        b.add(crescent({r * 0.44f, -r * 0.10f}, r * 0.28f, 0.04f, -140, -50), fixed(kBlack));
        break;
    }
    return b.s;
}

// ------------------------------------------------------------------ head

void hair(Builder& b, float r) {
    const Vec2 c{};
    const Paint p = b.L.hair;
    switch (b.L.hairStyle) {
    case Hair::None: break;
    // From 28 to 208 degrees is exactly half the circle, cut along a line that falls from the brow
    // in front to the nape behind. The radius of 1.03 r lets the hair cover the head's rim.
    case Hair::Short: b.add(segment(c, r * 1.03f, 28, 208), p); break;
    case Hair::Slick:
        b.add(segment(c, r * 1.03f, 20, 214), p);
        b.add(std::vector<Vec2>{{r * 0.10f, r * 0.80f}, {r * 0.50f, r * 0.82f}, {r * 0.32f, r * 0.50f}}, p);
        break;
    case Hair::Spiky: {
        std::vector<Vec2> pts = {{r * 0.92f, r * 0.40f}};
        // Seven points, 28 degrees apart from 30 to 198. Even ones are tips at 1.32 r and odd ones
        // are notches at 0.98 r, giving four spikes with three notches between them. The points
        // added before and after the loop close the shape across the head.
        for (int i = 0; i <= 6; ++i) {
            float a = (30 + float(i) * 28) * eng::kDeg2Rad;
            float rr = i % 2 == 0 ? r * 1.32f : r * 0.98f;
            pts.push_back({rr * std::cos(a), rr * std::sin(a)});
        }
        pts.push_back({-r * 0.96f, -r * 0.10f});
        pts.push_back({-r * 0.30f, r * 0.55f});
        b.add(pts, p);
        break;
    }
    case Hair::Mohawk:
        // A darkened cap close to the skull first, then the crest in the full hair paint over it.
        b.add(segment(c, r * 1.01f, 60, 170), shade(p, kBlack, 0.35f));
        b.add(std::vector<Vec2>{{r * 0.55f, r * 0.80f}, {r * 0.40f, r * 1.55f}, {r * 0.05f, r * 1.22f},
                                {-r * 0.25f, r * 1.50f}, {-r * 0.45f, r * 1.08f}, {-r * 0.80f, r * 1.25f},
                                {-r * 0.82f, r * 0.58f}},
              p);
        break;
    case Hair::Tufts:
        b.add(circle(r * 0.9f, {-r * 0.62f, r * 0.60f}), p);
        b.add(circle(r * 0.8f, {-r * 0.90f, r * 0.0f}), p);
        b.add(circle(r * 0.7f, {r * 0.10f, r * 0.98f}), p);
        break;
    case Hair::Bun:
        b.add(segment(c, r * 1.03f, 28, 208), p);
        b.add(circle(r * 0.7f, {-r * 0.60f, r * 0.80f}), p);
        break;
    }
}

// Runs after hair, so headgear covers the hair beneath it. The gear paint is the main one and
// gear2 the trim, though some styles use just one of them.
void gear(Builder& b, float r) {
    const Vec2 c{};
    const Paint g = b.L.gear, g2 = b.L.gear2;
    switch (b.L.gearStyle) {
    case Gear::None: break;
    case Gear::Headband:
        b.add(band(c, r * 1.01f, r * 0.42f, r * 0.66f), g);
        // Two loose ends of the knot. They trail towards -x, behind the head, out to 1.55 of the
        // radius.
        b.add(std::vector<Vec2>{{-r * 0.90f, r * 0.62f}, {-r * 1.55f, r * 0.78f}, {-r * 1.45f, r * 0.52f}, {-r * 0.92f, r * 0.44f}}, g);
        b.add(std::vector<Vec2>{{-r * 0.92f, r * 0.52f}, {-r * 1.40f, r * 0.22f}, {-r * 1.22f, r * 0.08f}, {-r * 0.94f, r * 0.40f}}, g);
        break;
    case Gear::KnightHelmet:
        // The shell of this helmet is the head's own base shape in the head paint, so just a plume
        // and a seam are added. The seam is a darker shade of that paint and follows it when it
        // changes.
        b.add(std::vector<Vec2>{{-r * 0.10f, r * 0.92f}, {-r * 0.40f, r * 1.50f}, {-r * 1.10f, r * 1.42f},
                                {-r * 1.40f, r * 0.90f}, {-r * 0.80f, r * 0.70f}},
              g2);
        b.add(stroke({-r * 0.2f, r * 0.98f}, {-r * 0.2f, -r * 0.98f}, 0.05f), shade(b.L.head, kBlack, 0.25f));
        break;
    case Gear::ArmyHelmet:
        // The dome is centred a little above the head's middle and slightly larger, so it stands
        // off the skull: its top is at 0.12 + 1.12 = 1.24 of the radius.
        b.add(segment({0, r * 0.12f}, r * 1.12f, -4, 184), g);
        b.add(rounded({r * 2.3f, r * 0.2f}, r * 0.1f, {r * 0.02f, r * 0.10f}), g2);
        break;
    case Gear::SpaceHelmet:
        b.add(stroke({-r * 0.2f, r * 0.95f}, {-r * 0.3f, r * 1.40f}, 0.04f), g);
        b.add(circle(0.1f, {-r * 0.3f, r * 1.45f}), g2);
        break;
    case Gear::SamuraiHelmet:
        b.add(segment({0, r * 0.08f}, r * 1.10f, 0, 180), g);
        b.add(rounded({r * 2.3f, r * 0.18f}, r * 0.09f, {-r * 0.05f, r * 0.10f}), g);
        b.add(std::vector<Vec2>{{r * 0.10f, r * 1.05f}, {r * 0.95f, r * 1.75f}, {r * 0.30f, r * 1.10f}}, g2);
        b.add(std::vector<Vec2>{{-r * 0.05f, r * 1.05f}, {-r * 0.80f, r * 1.70f}, {-r * 0.25f, r * 1.12f}}, g2);
        b.add(circle(0.11f, {r * 0.05f, r * 1.05f}), g2);
        break;
    case Gear::VikingHelmet:
        b.add(segment({0, r * 0.08f}, r * 1.08f, -2, 182), g);
        b.add(stroke({r * 0.0f, r * 1.15f}, {r * 0.0f, r * 0.15f}, 0.07f), shade(g, kBlack, 0.3f));
        b.add(std::vector<Vec2>{{r * 0.70f, r * 0.70f}, {r * 1.30f, r * 1.05f}, {r * 1.45f, r * 1.70f},
                                {r * 1.05f, r * 1.20f}, {r * 0.55f, r * 0.95f}},
              g2);
        // The front horn mirrored in x, with its points listed the other way round so that they
        // run in the same direction. Change a point in one horn and its partner has to follow.
        b.add(std::vector<Vec2>{{-r * 0.70f, r * 0.70f}, {-r * 0.55f, r * 0.95f}, {-r * 1.05f, r * 1.20f},
                                {-r * 1.45f, r * 1.70f}, {-r * 1.30f, r * 1.05f}},
              g2);
        break;
    case Gear::Antennae:
        b.add(stroke({r * 0.15f, r * 0.85f}, {r * 0.45f, r * 1.55f}, 0.04f), g);
        b.add(stroke({-r * 0.25f, r * 0.85f}, {-r * 0.45f, r * 1.50f}, 0.04f), g);
        b.add(circle(0.14f, {r * 0.45f, r * 1.58f}), g2);
        b.add(circle(0.14f, {-r * 0.45f, r * 1.53f}), g2);
        break;
    case Gear::PandaEars:
    case Gear::CatEars: {
        // Both kinds of ears lie over the head's base shape. The panda's are two discs in the gear
        // paint; the cat's are triangles with smaller ones in gear2 laid inside them.
        if (b.L.gearStyle == Gear::PandaEars) {
            b.add(circle(r * 0.72f, {r * 0.52f, r * 0.86f}), g);
            b.add(circle(r * 0.72f, {-r * 0.56f, r * 0.84f}), g);
        } else {
            b.add(std::vector<Vec2>{{r * 0.20f, r * 0.90f}, {r * 0.80f, r * 1.45f}, {r * 0.85f, r * 0.55f}}, g);
            b.add(std::vector<Vec2>{{-r * 0.80f, r * 0.55f}, {-r * 0.75f, r * 1.45f}, {-r * 0.15f, r * 0.92f}}, g);
            b.add(std::vector<Vec2>{{r * 0.38f, r * 0.90f}, {r * 0.74f, r * 1.22f}, {r * 0.76f, r * 0.72f}}, g2);
            b.add(std::vector<Vec2>{{-r * 0.68f, r * 0.72f}, {-r * 0.66f, r * 1.22f}, {-r * 0.32f, r * 0.92f}}, g2);
        }
        break;
    }
    case Gear::CowboyHat:
        b.add(ellipse({0, r * 0.66f}, {r * 1.55f, r * 0.16f}), g);
        b.add(rounded({r * 1.25f, r * 0.75f}, r * 0.3f, {-r * 0.05f, r * 1.02f}), g);
        b.add(rect({r * 1.25f, r * 0.16f}, {-r * 0.05f, r * 0.80f}), g2);
        break;
    case Gear::Fedora:
        b.add(ellipse({r * 0.05f, r * 0.62f}, {r * 1.28f, r * 0.13f}, -4), g);
        b.add(rounded({r * 1.15f, r * 0.62f}, r * 0.26f, {-r * 0.02f, r * 0.95f}), g);
        b.add(rect({r * 1.15f, r * 0.16f}, {-r * 0.02f, r * 0.76f}), g2);
        break;
    case Gear::PumpkinRibs:
        // Faded so that the head's paint shows through the ribs; the stem and its leaf follow on
        // top.
        for (float x : {-0.55f, 0.0f, 0.55f}) b.add(ellipse({r * x, 0}, {r * 0.10f, r * 0.82f}), faded(g, 0.7f));
        b.add(rounded({r * 0.26f, r * 0.5f}, r * 0.1f, {-r * 0.05f, r * 1.08f}), g2);
        b.add(std::vector<Vec2>{{-r * 0.05f, r * 1.00f}, {r * 0.55f, r * 1.25f}, {r * 0.30f, r * 1.02f}}, g2);
        break;
    case Gear::RobotBolts:
        b.add(rounded({r * 0.3f, r * 0.55f}, r * 0.08f, {-r * 0.96f, 0}), g);
        b.add(stroke({0, r * 0.90f}, {0, r * 1.40f}, 0.045f), g);
        b.add(circle(0.15f, {0, r * 1.45f}), g2);
        b.add(rect({r * 1.5f, r * 0.08f}, {0, -r * 0.55f}), g);
        break;
    case Gear::DiverHelmet:
        b.add(rounded({r * 0.55f, r * 0.30f}, r * 0.1f, {-r * 0.10f, r * 1.02f}), g);
        b.add(rounded({r * 0.30f, r * 0.50f}, r * 0.1f, {-r * 0.95f, r * 0.05f}), g);
        b.add(rounded({r * 2.0f, r * 0.26f}, r * 0.12f, {0, -r * 0.90f}), g);
        break;
    case Gear::HeadMirror:
        b.add(band(c, r * 1.01f, r * 0.46f, r * 0.60f), g);
        b.add(circle(r * 0.55f, {r * 0.78f, r * 0.62f}), g);
        b.add(circle(r * 0.38f, {r * 0.78f, r * 0.62f}), fixed(0xe8, 0xf2, 0xff));
        break;
    case Gear::Bandana:
        // Slightly larger than the short hair, 1.04 against 1.03 of the radius and 22 to 212
        // degrees against 28 to 208, so no hair shows along its edge.
        b.add(segment(c, r * 1.04f, 22, 212), g);
        b.add(std::vector<Vec2>{{-r * 0.92f, r * 0.36f}, {-r * 1.55f, r * 0.10f}, {-r * 1.35f, -r * 0.12f}, {-r * 0.92f, r * 0.10f}}, g);
        for (Vec2 d : {Vec2{0.3f, 0.72f}, Vec2{-0.2f, 0.78f}, Vec2{-0.62f, 0.52f}, Vec2{0.62f, 0.55f}})
            b.add(circle(0.07f, {r * d.x, r * d.y}), g2);
        break;
    case Gear::Wraps:
        // The strips are 0.05 thick in world units, whatever the head's size, while their heights
        // scale with the radius.
        for (float y : {0.62f, 0.22f, -0.22f, -0.6f}) b.add(band(c, r, r * y - 0.025f, r * y + 0.025f), g);
        break;
    }
}

Sprite head(const SkinLook& L, const BodyMeasures& m) {
    Builder b{L, m, {}};
    const float r = m.head * 0.5f;
    // The base shape has to be the first layer: outlineOf grows it into the head's outline. Hair
    // and gear come after it and add nothing to the outline.
    if (L.headShape == HeadShape::Boxy) b.add(rounded({m.head * 0.96f, m.head * 0.96f}, m.head * 0.2f), L.head);
    else b.add(circle(m.head), L.head);
    hair(b, r);
    gear(b, r);
    return b.s;
}

// ------------------------------------------------------------------ torso, hips, limbs

// Half the length of the straight middle of a capsule (between the centres of its caps).
float straight(Vec2 size) { return (size.y - size.x) * 0.5f; }

// In the capsule's frame, y = h and y = -h are the centres of the round caps: a torso 0.4 wide and
// 1.0 long has h = 0.3. Between them the sides are straight, so a pattern of full width w fits
// there, while beyond them it would stick out past the curve.
Sprite torso(const SkinLook& L, const BodyMeasures& m) {
    Builder b{L, m, {}};
    const Vec2 z = m.torso;
    const float w = z.x, h = straight(z);
    b.add(capsule(z), L.shirt);
    const Paint a = L.accent;
    switch (L.torso) {
    case TorsoStyle::Plain: break;
    case TorsoStyle::Stripes:
        // Heights are fractions of h. The stripes reach from 0.72 down to -0.42 of it, which keeps
        // their square ends on the straight sides.
        for (float y : {0.6f, 0.15f, -0.3f}) b.add(rect({w, h * 0.24f}, {0, h * y}), a);
        break;
    case TorsoStyle::Emblem:
        b.add(circle(w * 0.72f, {w * 0.12f, h * 0.45f}), a);
        // A diamond centred on the disc. Its corners lie 0.26 w and 0.22 w from the middle, inside
        // the disc's radius of 0.36 w.
        b.add(std::vector<Vec2>{{w * 0.12f, h * 0.45f + w * 0.26f}, {w * 0.34f, h * 0.45f}, {w * 0.12f, h * 0.45f - w * 0.26f},
                                {-w * 0.10f, h * 0.45f}},
              L.accent2);
        break;
    case TorsoStyle::Ribs:
        b.add(rect({w * 0.14f, h * 1.8f}, {-w * 0.18f, 0}), a);
        for (float y : {0.7f, 0.35f, 0.0f, -0.35f}) b.add(rounded({w * 0.78f, h * 0.12f}, h * 0.06f, {w * 0.05f, h * y}), a);
        break;
    case TorsoStyle::Bandage:
        // Strips that climb by 0.2 w from back to front and are 0.12 w thick; the back corners are
        // at h * y and 0.12 w above it.
        for (float y : {0.7f, 0.2f, -0.3f, -0.8f})
            b.add(std::vector<Vec2>{{-w * 0.5f, h * y}, {w * 0.5f, h * y + w * 0.2f}, {w * 0.5f, h * y + w * 0.32f}, {-w * 0.5f, h * y + w * 0.12f}}, a);
        break;
    case TorsoStyle::Tie:
        // Starts above h, on the upper cap near the neck, and sits towards the front because the
        // fighter is seen turned to +x.
        b.add(std::vector<Vec2>{{w * 0.16f, h + w * 0.2f}, {w * 0.44f, h + w * 0.2f}, {w * 0.40f, -h * 0.2f},
                                {w * 0.28f, -h * 0.45f}, {w * 0.14f, -h * 0.2f}},
              a);
        break;
    case TorsoStyle::Armor:
        b.add(rounded({w * 0.80f, h * 1.5f}, w * 0.2f, {w * 0.02f, h * 0.15f}), a);
        b.add(circle(w * 0.16f, {w * 0.22f, h * 0.75f}), L.accent2);
        b.add(circle(w * 0.16f, {-w * 0.18f, h * 0.75f}), L.accent2);
        break;
    case TorsoStyle::Cracks:
        // The points run down one side of the crack and back up the other, a short step apart,
        // which makes a thin jagged sliver.
        b.add(std::vector<Vec2>{{w * 0.1f, h * 0.9f}, {w * 0.22f, h * 0.35f}, {-w * 0.1f, h * 0.0f}, {w * 0.16f, -h * 0.6f},
                                {w * 0.05f, -h * 0.62f}, {-w * 0.22f, h * 0.0f}, {w * 0.08f, h * 0.35f}, {-w * 0.02f, h * 0.9f}},
              a);
        b.add(stroke({w * 0.18f, h * 0.3f}, {w * 0.45f, h * 0.05f}, 0.025f), a);
        break;
    case TorsoStyle::Coat:
        // The opening of the coat comes first, the tie lies over it, and the buttons go last in
        // the paint of the opening.
        b.add(std::vector<Vec2>{{-w * 0.1f, h + w * 0.3f}, {w * 0.42f, h + w * 0.15f}, {w * 0.30f, h * 0.10f}}, L.accent2);
        b.add(std::vector<Vec2>{{w * 0.20f, h + w * 0.25f}, {w * 0.38f, h + w * 0.25f}, {w * 0.36f, -h * 0.1f},
                                {w * 0.28f, -h * 0.3f}, {w * 0.20f, -h * 0.1f}},
              a);
        for (float y : {-0.35f, -0.75f}) b.add(circle(w * 0.14f, {w * 0.30f, h * y}), L.accent2);
        break;
    case TorsoStyle::Neon:
        b.add(rect({w * 0.12f, h * 1.9f}, {w * 0.30f, 0}), a);
        b.add(rect({w * 0.12f, h * 1.4f}, {-w * 0.28f, -h * 0.2f}), faded(a, 0.7f));
        b.add(circle(w * 0.35f, {w * 0.05f, h * 0.6f}), a);
        break;
    case TorsoStyle::TigerStripes:
        // Wedges with their broad end on the back edge, at -0.5 w, and their tip a little past the
        // middle, at 0.2 w.
        for (float y : {0.8f, 0.3f, -0.2f, -0.7f})
            b.add(std::vector<Vec2>{{-w * 0.5f, h * y - w * 0.14f}, {w * 0.2f, h * y}, {-w * 0.5f, h * y + w * 0.14f}}, a);
        break;
    case TorsoStyle::BeeStripes:
        for (float y : {0.55f, -0.05f, -0.65f}) b.add(rect({w, h * 0.3f}, {0, h * y}), a);
        break;
    case TorsoStyle::Zip:
        b.add(rect({w * 0.08f, h * 2.0f}, {w * 0.26f, -h * 0.05f}), a);
        b.add(rounded({w * 0.18f, w * 0.3f}, w * 0.06f, {w * 0.30f, h * 0.6f}), a);
        break;
    case TorsoStyle::Belly:
        b.add(ellipse({w * 0.16f, -h * 0.1f}, {w * 0.32f, h * 0.9f}), a);
        break;
    }
    return b.s;
}

Sprite hips(const SkinLook& L, const BodyMeasures& m) {
    Builder b{L, m, {}};
    const Vec2 z = m.hips;
    const float w = z.x, h = straight(z);
    b.add(capsule(z), L.pants);
    // The bee's stripes carry on below the waist, so this depends on the torso's style and not on
    // the hips'. It comes before the belt, which may lie over it.
    if (L.torso == TorsoStyle::BeeStripes) b.add(rect({w, h * 0.35f}, {0, h * 0.1f}), fixed(0xff, 0xd0, 0x00));
    switch (L.hips) {
    case HipStyle::Plain: break;
    // The belt styles share the height of 0.78 h, close to the upper end of the hips; the buckle
    // and the sash's loose end are placed to match it.
    case HipStyle::Belt: b.add(rect({w, w * 0.42f}, {0, h * 0.78f}), L.belt); break;
    case HipStyle::Buckle:
        b.add(rect({w, w * 0.42f}, {0, h * 0.78f}), L.belt);
        b.add(rounded({w * 0.5f, w * 0.5f}, w * 0.08f, {w * 0.2f, h * 0.78f}), fixed(0xf2, 0xc2, 0x3a));
        break;
    case HipStyle::Sash:
        b.add(rect({w, w * 0.48f}, {0, h * 0.78f}), L.belt);
        b.add(std::vector<Vec2>{{-w * 0.4f, h * 0.8f}, {-w * 0.55f, h * 0.1f}, {-w * 0.30f, h * 0.15f}, {-w * 0.2f, h * 0.7f}}, L.belt);
        break;
    }
    return b.s;
}

// A limb: its base in its own paint, then the look's limb pattern over the part between
// `from` and `to` of its straight middle (+1 is the joint end, -1 the far end).
Sprite limb(const SkinLook& L, Vec2 z, Paint base, float from = 1, float to = -1) {
    // The limb is given its size directly, but Builder needs some measures to refer to. Nothing
    // reads them, and being static they are made once.
    static const BodyMeasures unused;
    Builder b{L, unused, {}};
    const float w = z.x, h = straight(z);
    b.add(capsule(z), base);
    const Paint a = L.accent;
    // Turns a share t of the patterned stretch into a height: 0 is at `from` and 1 at `to`. Over a
    // full limb t = 0.7 gives -0.4 h; for a shin that ends at -0.55 it gives about -0.09 h, so a
    // pattern is squeezed together and not cut off.
    auto along = [&](float t) { return eng::lerp(h * from, h * to, t); };
    switch (L.limbs) {
    case LimbStyle::Plain: break;
    case LimbStyle::Stripes:
        for (float t : {0.3f, 0.7f}) b.add(rect({w, w * 0.34f}, {0, along(t)}), a);
        break;
    case LimbStyle::Bones:
        // Heights fall as t grows, hence the absolute value. Adding the bone's own width puts the
        // centres of its round ends at 0.1 and 0.9 of the stretch, near the two knobs.
        b.add(capsule({w * 0.34f, std::abs(along(0.9f) - along(0.1f)) + w * 0.34f}, {0, (along(0.1f) + along(0.9f)) / 2}), a);
        b.add(circle(w * 0.55f, {0, along(0.08f)}), a);
        b.add(circle(w * 0.55f, {0, along(0.92f)}), a);
        break;
    case LimbStyle::Bandage:
        // Slanted as on the torso, with the measures taken from the limb's width so that the
        // strips keep their thickness on short and long limbs.
        for (float t : {0.15f, 0.5f, 0.85f})
            b.add(std::vector<Vec2>{{-w * 0.5f, along(t)}, {w * 0.5f, along(t) + w * 0.25f}, {w * 0.5f, along(t) + w * 0.4f},
                                    {-w * 0.5f, along(t) + w * 0.15f}},
                  a);
        break;
    case LimbStyle::Cracks:
        b.add(std::vector<Vec2>{{-w * 0.05f, along(0.0f)}, {w * 0.18f, along(0.4f)}, {-w * 0.12f, along(0.7f)},
                                {w * 0.05f, along(1.0f)}, {-w * 0.04f, along(1.0f)}, {-w * 0.22f, along(0.7f)},
                                {w * 0.08f, along(0.4f)}, {-w * 0.14f, along(0.0f)}},
              a);
        break;
    case LimbStyle::Neon: b.add(rect({w * 0.16f, std::abs(along(1) - along(0))}, {w * 0.18f, (along(0) + along(1)) / 2}), a); break;
    case LimbStyle::TigerStripes:
        for (float t : {0.25f, 0.65f})
            b.add(std::vector<Vec2>{{-w * 0.5f, along(t) - w * 0.2f}, {w * 0.25f, along(t)}, {-w * 0.5f, along(t) + w * 0.2f}}, a);
        break;
    }
    return b.s;
}

Sprite shin(const SkinLook& L, const BodyMeasures& m) {
    if (!L.shoes) return limb(L, m.shin, L.shin);
    const Vec2 z = m.shin;
    const float w = z.x, h = straight(z);
    // With a shoe the pattern ends at -0.55 of h, so its last marks are not hidden under the shoe,
    // which is laid on top. The capsule itself keeps its full length and remains the first layer.
    Sprite s = limb(L, z, L.shin, 1, -0.55f);
    // The shoe: a rounded toe reaching to the front at the foot end.
    s.layers.push_back(layer(rounded({w * 1.55f, w * 1.25f}, w * 0.55f, {w * 0.22f, -h - w * 0.08f}), L.shoe));
    // The sole, in a darker shade of the shoe's paint. The shoe's lower edge is about 0.7 w below
    // -h, and this strip covers the last 0.16 w above it.
    s.layers.push_back(layer(rect({w * 1.5f, w * 0.16f}, {w * 0.22f, -h - w * 0.62f}), shade(L.shoe, kBlack, 0.4f)));
    return s;
}

// The silhouette of a part, as its outline draws it: the base shape, grown on every side.
Shape grown(const Shape& base, float by) {
    Shape s = base;
    // Growth counts on both sides, so a circle of 0.6 grown by 0.05 becomes 0.7. A rounded
    // rectangle also needs a larger corner radius, or the rim would be uneven at the corners; the
    // other base shapes are rounded by their size alone.
    s.size = {s.size.x + 2 * by, s.size.y + 2 * by};
    if (s.kind == eng::ShapeKind::RoundedRectangle) s.cornerRadius += by;
    return s;
}

} // namespace

// The list is sized first because the parts are then written by their index. The back arm shares
// the sleeve, forearm and glove paints with the front one but has its own measures. One thigh and
// one shin stand for both legs, and a hand is a plain disc.
game::PlayerOutfits outfitOf(const SkinLook& L, const BodyMeasures& m) {
    game::PlayerOutfits o;
    o._playerBodyparts.resize(kBodyPartCount);
    auto& p = o._playerBodyparts;
    p[kFace] = face(L, m);
    p[kHead] = head(L, m);
    p[kTorso] = torso(L, m);
    p[kHips] = hips(L, m);
    p[kUpperArm] = limb(L, m.upperArm, L.sleeve);
    p[kForearm] = limb(L, m.forearm, L.forearm);
    p[kBackUpperArm] = limb(L, m.backUpperArm, L.sleeve);
    p[kBackForearm] = limb(L, m.backForearm, L.forearm);
    p[kHand].layers.push_back(layer(circle(m.hand), L.glove));
    p[kBackHand].layers.push_back(layer(circle(m.backHand), L.glove));
    p[kThigh] = limb(L, m.thigh, L.pants);
    p[kShin] = shin(L, m);
    return o;
}

// Builds the whole outfit again just to read the base shapes, so the outline follows changes in
// the parts by itself. w is the width of the rim that shows around a part.
game::PlayerOutfits outlineOf(const SkinLook& L, const BodyMeasures& m, float w) {
    game::PlayerOutfits base = outfitOf(L, m);
    game::PlayerOutfits o;
    o._playerBodyparts.resize(kBodyPartCount);
    // Starts at kHead, so the face entry stays empty. layers[0] needs at least one layer in every
    // part from there on, which the part functions provide by adding their base shape first.
    for (int i = kHead; i < kBodyPartCount; ++i)
        o._playerBodyparts[size_t(i)].layers.push_back(layer(grown(base._playerBodyparts[size_t(i)].layers[0].shape, w), L.outline));
    return o;
}

} // namespace content::appearance
