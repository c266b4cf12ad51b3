// The pictures of the accessories. Head pieces are drawn around the head's centre (radius r,
// +x the face's side); torso pieces in the upper torso's frame, at the neck for the front
// ones, on the back for the others.
#include <cmath>
#include <vector>

#include "content/appearance/Looks.h"

namespace content::appearance {
namespace {

using namespace draw;

constexpr Color kBlack{0.07f, 0.08f, 0.11f};
constexpr Paint kShadow = fixed(kBlack.withAlpha(0.35f));
constexpr Color kRim{0.45f, 0.47f, 0.55f};   // the edge of a black hat, so it reads on a dark sky

// Gathers one accessory's picture. Each add() appends a layer, so the order of the calls is the
// order of the layers, and the drawing functions below depend on it: a part comes first, and what
// lies on it or covers its edge comes later.
struct Pen {
    game::Sprite s;
    void add(Shape shape, Paint p) { s.layers.push_back(layer(std::move(shape), p)); }
    void add(std::vector<Vec2> pts, Paint p) { add(poly(std::move(pts)), p); }
};

// Points along an arc of an ellipse with both ends included, so n steps give n + 1 points (15 by
// default). The angles may run downwards: from 180 to 0 walks the same arc backwards, which the
// halo uses to close its band.
std::vector<Vec2> ellipseArc(Vec2 c, Vec2 radii, float fromDeg, float toDeg, int n = 14) {
    std::vector<Vec2> pts;
    for (int i = 0; i <= n; ++i) {
        // i and n become floats before the division, since as integers i / n would stay 0 until
        // the last point. n must be at least 1. From 0 to 180 with n = 14, i = 7 gives 90 degrees,
        // the top of the arc at c.y + radii.y.
        float a = (fromDeg + (toDeg - fromDeg) * float(i) / float(n)) * eng::kDeg2Rad;
        pts.push_back({c.x + radii.x * std::cos(a), c.y + radii.y * std::sin(a)});
    }
    return pts;
}

std::vector<Vec2> star(Vec2 c, float r, int points = 5) {
    std::vector<Vec2> pts;
    for (int i = 0; i < points * 2; ++i) {
        // Starting at 90 degrees puts the first tip straight up. Each vertex then turns by 180 /
        // points degrees, 36 for five points, so i = 1 is the notch at 126 degrees and i = 2 the
        // next tip at 162.
        float a = eng::kPi * 0.5f + float(i) * eng::kPi / float(points);
        float rr = i % 2 == 0 ? r : r * 0.45f;
        pts.push_back({c.x + std::cos(a) * rr, c.y + std::sin(a) * rr});
    }
    return pts;
}

// Adds the layers of a head accessory with the head's centre as the origin. Every length is a
// multiple of r, so a piece keeps its fit on a head of another size: at r = 0.2 the top hat's
// crown is centred 1.40 * 0.2 = 0.28 above the centre.
void headPiece(Pen& p, const AccessoryLook& L, float r) {
    const Paint a = L.main, d = L.detail;
    const Vec2 c{};
    switch (L.style) {
    case AccessoryStyle::TopHat:
        // The brim covers heights 0.64r to 0.92r and the crown starts at 1.40r - 0.60r = 0.80r,
        // inside it, so no gap opens between the two. The band comes last because it lies across
        // the crown.
        p.add(lined(poly(ellipse({0, r * 0.78f}, {r * 1.15f, r * 0.14f})), r * 0.05f, kRim), a);
        p.add(lined(rounded({r * 1.20f, r * 1.20f}, r * 0.08f, {-r * 0.02f, r * 1.40f}), r * 0.05f, kRim), a);
        p.add(rect({r * 1.20f, r * 0.22f}, {-r * 0.02f, r * 1.00f}), d);
        break;
    case AccessoryStyle::Crown:
        p.add(std::vector<Vec2>{{-r * 0.75f, r * 0.70f}, {r * 0.75f, r * 0.70f}, {r * 0.85f, r * 1.45f}, {r * 0.45f, r * 1.05f},
                                {r * 0.05f, r * 1.55f}, {-r * 0.38f, r * 1.05f}, {-r * 0.82f, r * 1.45f}},
              a);
        p.add(circle(r * 0.26f, {r * 0.05f, r * 0.95f}), d);
        // Puts a ball on each of the crown's three tips. The middle tip is higher (1.55r, not
        // 1.45r) and is recognised by an exact float comparison, which holds because both sides
        // are the same literal 0.05f; to move that tip, change both along with the outline's own
        // vertex.
        for (float x : {-0.82f, 0.05f, 0.85f}) p.add(circle(r * 0.16f, {r * x, r * (x == 0.05f ? 1.55f : 1.45f)}), fixed(0xff, 0xf3, 0xb0));
        break;
    case AccessoryStyle::Cap:
        p.add(segment({0, r * 0.40f}, r * 0.98f, 0, 180), a);
        p.add(std::vector<Vec2>{{r * 0.55f, r * 0.42f}, {r * 1.60f, r * 0.36f}, {r * 1.55f, r * 0.52f}, {r * 0.62f, r * 0.62f}}, a);
        p.add(circle(r * 0.22f, {0, r * 1.40f}), d);
        p.add(circle(r * 0.40f, {r * 0.32f, r * 0.85f}), d);
        break;
    case AccessoryStyle::Beanie:
        p.add(segment({0, r * 0.42f}, r * 0.98f, -8, 188), a);
        p.add(rounded({r * 2.0f, r * 0.32f}, r * 0.14f, {0, r * 0.46f}), shade(a, kBlack, 0.25f));
        p.add(circle(r * 0.55f, {-r * 0.05f, r * 1.42f}), d);
        break;
    case AccessoryStyle::WizardHat:
        p.add(ellipse({0, r * 0.72f}, {r * 1.30f, r * 0.16f}), a);
        p.add(std::vector<Vec2>{{-r * 0.72f, r * 0.74f}, {r * 0.72f, r * 0.74f}, {-r * 0.30f, r * 2.35f}, {-r * 0.85f, r * 2.05f}, {-r * 0.25f, r * 2.0f}}, a);
        p.add(star({r * 0.05f, r * 1.25f}, r * 0.22f), d);
        p.add(star({-r * 0.30f, r * 1.75f}, r * 0.14f), d);
        break;
    case AccessoryStyle::PartyHat:
        p.add(std::vector<Vec2>{{-r * 0.55f, r * 0.72f}, {r * 0.55f, r * 0.72f}, {r * 0.10f, r * 2.0f}}, a);
        p.add(std::vector<Vec2>{{-r * 0.40f, r * 1.10f}, {r * 0.42f, r * 1.10f}, {r * 0.32f, r * 1.40f}, {-r * 0.26f, r * 1.40f}}, d);
        p.add(circle(r * 0.34f, {r * 0.10f, r * 2.02f}), d);
        break;
    case AccessoryStyle::Halo: {
        // A flat ring seen from the side: two halves of an ellipse's band, and a glow.
        p.add(ellipse({0, r * 1.5f}, {r * 1.15f, r * 0.40f}), d);
        // One outline of points cannot have a hole, so the ring is made of two bands, from 0 to
        // 180 and from 180 to 360 degrees, that meet at the left and right ends.
        for (float from : {0.0f, 180.0f}) {
            std::vector<Vec2> outer = ellipseArc({0, r * 1.5f}, {r * 0.95f, r * 0.28f}, from, from + 180);
            // Runs the other way from the outer arc, so that the joined list goes out along one
            // edge and back along the other; in the same direction the outline would cross itself.
            // The first half goes from (0.95r, 1.5r) over to (-0.95r, 1.5r), steps in to (-0.72r,
            // 1.5r) and returns to (0.72r, 1.5r).
            std::vector<Vec2> inner = ellipseArc({0, r * 1.5f}, {r * 0.72f, r * 0.15f}, from + 180, from);
            outer.insert(outer.end(), inner.begin(), inner.end());
            p.add(outer, a);
        }
        break;
    }
    case AccessoryStyle::DevilHorns:
        p.add(std::vector<Vec2>{{r * 0.05f, r * 0.90f}, {r * 0.40f, r * 1.05f}, {r * 0.75f, r * 1.30f}, {r * 0.95f, r * 1.75f},
                                {r * 0.55f, r * 1.40f}, {r * 0.10f, r * 1.25f}},
              a);
        p.add(std::vector<Vec2>{{-r * 0.65f, r * 0.70f}, {-r * 0.30f, r * 0.92f}, {-r * 0.55f, r * 1.20f}, {-r * 0.80f, r * 1.65f},
                                {-r * 0.95f, r * 1.15f}},
              a);
        p.add(std::vector<Vec2>{{r * 0.45f, r * 1.15f}, {r * 0.80f, r * 1.40f}, {r * 0.95f, r * 1.75f}, {r * 0.62f, r * 1.42f}}, d);
        break;
    case AccessoryStyle::BunnyEars:
        p.add(ellipse({-r * 0.45f, r * 1.55f}, {r * 0.26f, r * 0.80f}, 12), a);
        p.add(ellipse({r * 0.15f, r * 1.60f}, {r * 0.26f, r * 0.82f}, -8), a);
        p.add(ellipse({-r * 0.45f, r * 1.55f}, {r * 0.12f, r * 0.58f}, 12), d);
        p.add(ellipse({r * 0.15f, r * 1.60f}, {r * 0.12f, r * 0.60f}, -8), d);
        break;
    case AccessoryStyle::CatEars:
        p.add(std::vector<Vec2>{{r * 0.15f, r * 0.90f}, {r * 0.80f, r * 1.55f}, {r * 0.85f, r * 0.55f}}, a);
        p.add(std::vector<Vec2>{{-r * 0.85f, r * 0.55f}, {-r * 0.70f, r * 1.55f}, {-r * 0.10f, r * 0.92f}}, a);
        p.add(std::vector<Vec2>{{r * 0.36f, r * 0.90f}, {r * 0.74f, r * 1.30f}, {r * 0.76f, r * 0.72f}}, d);
        p.add(std::vector<Vec2>{{-r * 0.72f, r * 0.72f}, {-r * 0.62f, r * 1.30f}, {-r * 0.30f, r * 0.92f}}, d);
        break;
    case AccessoryStyle::Headphones:
        p.add(std::vector<Vec2>(crescent(c, r * 1.14f, r * 0.24f, 15, 165, 16)), a);
        p.add(rounded({r * 0.62f, r * 0.95f}, r * 0.26f, {-r * 0.12f, 0}), a);
        p.add(rounded({r * 0.40f, r * 0.70f}, r * 0.16f, {-r * 0.12f, 0}), d);
        break;
    case AccessoryStyle::Sunglasses:
        p.add(rect({r * 1.7f, r * 0.10f}, {r * 0.20f, r * 0.34f}), a);
        p.add(rounded({r * 0.50f, r * 0.40f}, r * 0.16f, {r * 0.22f, r * 0.16f}), a);
        p.add(rounded({r * 0.50f, r * 0.40f}, r * 0.16f, {r * 0.72f, r * 0.16f}), a);
        p.add(rounded({r * 0.16f, r * 0.08f}, r * 0.04f, {r * 0.28f, r * 0.22f}), d);
        p.add(rounded({r * 0.16f, r * 0.08f}, r * 0.04f, {r * 0.76f, r * 0.22f}), d);
        break;
    case AccessoryStyle::EyePatch:
        p.add(stroke({-r * 0.95f, r * 0.55f}, {r * 0.98f, r * 0.05f}, r * 0.08f), d);
        p.add(ellipse({r * 0.62f, r * 0.14f}, {r * 0.30f, r * 0.27f}), a);
        p.add(ellipse({r * 0.62f, r * 0.14f}, {r * 0.22f, r * 0.19f}), shade(a, Color::white(), 0.18f));
        break;
    case AccessoryStyle::Mustache:
        p.add(std::vector<Vec2>{{r * 0.20f, -r * 0.14f}, {r * 0.60f, -r * 0.06f}, {r * 1.02f, -r * 0.14f},
                                {r * 1.22f, -r * 0.50f}, {r * 0.86f, -r * 0.34f}, {r * 0.55f, -r * 0.40f}, {r * 0.10f, -r * 0.58f}},
              a);
        break;
    case AccessoryStyle::Beard:
        p.add(std::vector<Vec2>{{-r * 0.35f, -r * 0.05f}, {r * 0.98f, -r * 0.12f}, {r * 0.85f, -r * 0.70f},
                                {r * 0.40f, -r * 1.35f}, {-r * 0.05f, -r * 0.90f}},
              a);
        p.add(std::vector<Vec2>(crescent({r * 0.62f, -r * 0.36f}, r * 0.22f, r * 0.16f, 200, 340)), d);
        break;
    case AccessoryStyle::HockeyMask:
        p.add(ellipse({r * 0.42f, -r * 0.02f}, {r * 0.62f, r * 0.86f}), a);
        p.add(ellipse({r * 0.24f, r * 0.20f}, {r * 0.13f, r * 0.10f}), fixed(kBlack));
        p.add(ellipse({r * 0.66f, r * 0.20f}, {r * 0.13f, r * 0.10f}), fixed(kBlack));
        for (Vec2 h : {Vec2{0.35f, -0.35f}, Vec2{0.55f, -0.35f}, Vec2{0.45f, -0.55f}}) p.add(circle(r * 0.09f, {r * h.x, r * h.y}), fixed(kBlack));
        p.add(std::vector<Vec2>{{r * 0.40f, r * 0.70f}, {r * 0.50f, r * 0.70f}, {r * 0.58f, r * 0.42f}, {r * 0.32f, r * 0.42f}}, d);
        break;
    case AccessoryStyle::BanditMask:
        p.add(band(c, r * 1.02f, r * 0.02f, r * 0.34f), a);
        p.add(std::vector<Vec2>{{-r * 0.95f, r * 0.30f}, {-r * 1.45f, r * 0.40f}, {-r * 1.35f, r * 0.12f}, {-r * 0.96f, r * 0.08f}}, a);
        p.add(circle(r * 0.20f, {r * 0.22f, r * 0.17f}), d);
        p.add(circle(r * 0.20f, {r * 0.64f, r * 0.17f}), d);
        p.add(circle(r * 0.09f, {r * 0.25f, r * 0.17f}), fixed(kBlack));
        p.add(circle(r * 0.09f, {r * 0.67f, r * 0.17f}), fixed(kBlack));
        break;
    case AccessoryStyle::Flower:
        for (int i = 0; i < 6; ++i) {
            float an = float(i) * 60 * eng::kDeg2Rad;
            p.add(circle(r * 0.34f, {-r * 0.42f + std::cos(an) * r * 0.22f, r * 0.82f + std::sin(an) * r * 0.22f}), a);
        }
        p.add(circle(r * 0.26f, {-r * 0.42f, r * 0.82f}), d);
        break;
    case AccessoryStyle::ChefHat:
        p.add(rounded({r * 1.25f, r * 0.45f}, r * 0.1f, {0, r * 0.92f}), d);
        for (Vec2 q : {Vec2{-0.45f, 1.45f}, Vec2{0.45f, 1.45f}, Vec2{0.0f, 1.65f}}) p.add(circle(r * 0.85f, {r * q.x, r * q.y}), a);
        // The puffs reach down over the top of the cuff, which ends at 1.145r, so this strip from
        // 1.06r to 1.14r goes on after them to draw the cuff's upper edge again.
        p.add(rect({r * 1.25f, r * 0.08f}, {0, r * 1.10f}), d);
        break;
    case AccessoryStyle::VikingHelmet:
        // The arc runs 4 degrees past a half circle on both sides. Its ends come down to about
        // 0.33r, level with the lower edge of the rim (0.42r - 0.09r), so the rim covers the cut.
        p.add(segment({0, r * 0.40f}, r * 1.0f, -4, 184), a);
        p.add(rounded({r * 2.05f, r * 0.18f}, r * 0.09f, {0, r * 0.42f}), shade(a, kBlack, 0.3f));
        p.add(stroke({0, r * 1.38f}, {0, r * 0.45f}, r * 0.14f), shade(a, kBlack, 0.3f));
        p.add(std::vector<Vec2>{{r * 0.70f, r * 0.85f}, {r * 1.30f, r * 1.20f}, {r * 1.45f, r * 1.85f}, {r * 1.05f, r * 1.35f}, {r * 0.55f, r * 1.10f}}, d);
        p.add(std::vector<Vec2>{{-r * 0.70f, r * 0.85f}, {-r * 0.55f, r * 1.10f}, {-r * 1.05f, r * 1.35f}, {-r * 1.45f, r * 1.85f}, {-r * 1.30f, r * 1.20f}}, d);
        break;
    case AccessoryStyle::PropellerCap:
        p.add(segment({0, r * 0.40f}, r * 0.98f, 0, 180), a);
        p.add(std::vector<Vec2>{{r * 0.55f, r * 0.42f}, {r * 1.50f, r * 0.36f}, {r * 1.45f, r * 0.52f}, {r * 0.62f, r * 0.62f}}, a);
        for (float x : {-0.55f, 0.0f, 0.55f}) p.add(rect({r * 0.30f, r * 0.55f}, {r * x, r * 0.85f}), fixed(0xff, 0xff, 0xff, 0.35f));
        p.add(rect({r * 0.10f, r * 0.40f}, {0, r * 1.55f}), fixed(kBlack));
        p.add(ellipse({-r * 0.50f, r * 1.77f}, {r * 0.52f, r * 0.14f}, 8), d);
        p.add(ellipse({r * 0.50f, r * 1.77f}, {r * 0.52f, r * 0.14f}, -8), shade(d, kBlack, 0.25f));
        break;
    case AccessoryStyle::SantaHat:
        p.add(std::vector<Vec2>{{-r * 0.95f, r * 0.50f}, {r * 0.95f, r * 0.50f}, {r * 0.30f, r * 1.60f}, {-r * 0.60f, r * 1.70f}, {-r * 1.15f, r * 1.10f}}, a);
        p.add(rounded({r * 2.1f, r * 0.40f}, r * 0.2f, {0, r * 0.55f}), d);
        p.add(circle(r * 0.42f, {-r * 1.15f, r * 1.05f}), d);
        break;
    case AccessoryStyle::PirateHat:
        p.add(lined(poly({{-r * 1.55f, r * 0.70f}, {r * 1.55f, r * 0.70f}, {r * 1.05f, r * 1.15f}, {r * 0.60f, r * 1.75f},
                          {-r * 0.60f, r * 1.75f}, {-r * 1.05f, r * 1.15f}}),
                    r * 0.06f, palette::Gold),
              a);
        p.add(circle(r * 0.30f, {r * 0.02f, r * 1.18f}), d);
        p.add(rect({r * 0.30f, r * 0.08f}, {r * 0.02f, r * 0.95f}), d);
        break;
    case AccessoryStyle::Headband:
        p.add(band(c, r * 1.02f, r * 0.42f, r * 0.68f), a);
        p.add(std::vector<Vec2>{{-r * 0.90f, r * 0.62f}, {-r * 1.65f, r * 0.86f}, {-r * 1.55f, r * 0.55f}, {-r * 0.92f, r * 0.44f}}, d);
        p.add(std::vector<Vec2>{{-r * 0.92f, r * 0.52f}, {-r * 1.45f, r * 0.18f}, {-r * 1.25f, r * 0.05f}, {-r * 0.94f, r * 0.40f}}, d);
        break;
    // Torso styles are sent to torsoPiece() before they get here. Any other style without a case
    // adds no layer, and its picture stays empty.
    default: break;
    }
}

// Adds the layers of a torso accessory in the upper torso's frame, sized by the torso itself: w
// and h scale the piece, so a slimmer or longer fighter gets one of fitting proportions. Negative
// x is the back.
void torsoPiece(Pen& p, const AccessoryLook& L, const BodyMeasures& m) {
    const Paint a = L.main, d = L.detail;
    // The torso is a capsule whose length includes its round caps, so h is the distance from its
    // middle to the centre of a cap. A torso 0.2 wide and 0.6 long gives h = 0.2: y = h is then
    // the centre of the upper cap, and the very top is at 0.3.
    const float w = m.torso.x, h = (m.torso.y - m.torso.x) * 0.5f;
    switch (L.style) {
    case AccessoryStyle::Scarf:
        p.add(rounded({w * 1.6f, w * 0.7f}, w * 0.3f, {0, h * 0.95f}), a);
        p.add(std::vector<Vec2>{{-w * 0.5f, h * 1.05f}, {-w * 2.6f, h * 0.55f}, {-w * 2.4f, h * 0.15f}, {-w * 0.6f, h * 0.70f}}, a);
        p.add(rect({w * 1.6f, w * 0.14f}, {0, h * 0.95f}), d);
        p.add(rect({w * 0.16f, w * 0.8f}, {-w * 2.2f, h * 0.38f}), d);
        break;
    case AccessoryStyle::BowTie:
        p.add(std::vector<Vec2>{{w * 0.55f, h * 1.05f}, {w * -0.05f, h * 1.42f}, {w * -0.05f, h * 0.68f}}, a);
        p.add(std::vector<Vec2>{{w * 0.55f, h * 1.05f}, {w * 1.15f, h * 0.68f}, {w * 1.15f, h * 1.42f}}, a);
        p.add(circle(w * 0.42f, {w * 0.55f, h * 1.05f}), d);
        break;
    case AccessoryStyle::Medal:
        p.add(std::vector<Vec2>{{-w * 0.1f, h * 1.1f}, {w * 0.35f, h * 1.1f}, {w * 0.75f, h * 0.10f}, {w * 0.45f, h * 0.0f}}, d);
        p.add(circle(w * 1.05f, {w * 0.62f, -h * 0.55f}), a);
        p.add(star({w * 0.62f, -h * 0.55f}, w * 0.38f), shade(a, kBlack, 0.35f));
        break;
    case AccessoryStyle::Cape:
        // Hanging from the shoulders behind the back, flaring a little towards the knees.
        p.add(std::vector<Vec2>{{w * 0.30f, h * 1.10f}, {-w * 1.30f, h * 1.20f}, {-w * 3.20f, -h * 4.20f}, {-w * 2.20f, -h * 4.45f},
                                {-w * 1.30f, -h * 4.15f}, {-w * 0.40f, -h * 4.45f}, {w * 0.30f, -h * 4.10f}},
              a);
        // The lining takes over the cape's own corners at (-1.30w, 1.20h) and (-3.20w, -4.20h), so
        // the two share an edge without a gap. Move them together.
        p.add(std::vector<Vec2>{{-w * 1.30f, h * 1.20f}, {-w * 1.60f, h * 1.0f}, {-w * 3.40f, -h * 4.05f}, {-w * 3.20f, -h * 4.20f}}, d);
        p.add(circle(w * 0.5f, {w * 0.2f, h * 1.05f}), d);
        break;
    case AccessoryStyle::Backpack:
        p.add(rounded({w * 1.5f, h * 1.6f}, w * 0.35f, {-w * 0.95f, h * 0.05f}), a);
        p.add(rounded({w * 1.1f, h * 0.6f}, w * 0.2f, {-w * 0.95f, -h * 0.35f}), shade(a, kBlack, 0.2f));
        p.add(rect({w * 1.5f, w * 0.2f}, {-w * 0.95f, h * 0.45f}), d);
        break;
    case AccessoryStyle::Jetpack:
        p.add(capsule({w * 1.0f, h * 2.4f}, {-w * 1.7f, h * 0.15f}), shade(a, kBlack, 0.2f));
        p.add(capsule({w * 1.0f, h * 2.4f}, {-w * 0.95f, 0}), a);
        p.add(rounded({w * 0.8f, w * 0.5f}, w * 0.15f, {-w * 0.95f, -h * 1.2f}), shade(a, kBlack, 0.35f));
        p.add(std::vector<Vec2>{{-w * 1.3f, -h * 1.35f}, {-w * 0.6f, -h * 1.35f}, {-w * 0.95f, -h * 3.0f}}, d);
        // The bright core starts at the same height as the flame but is narrower and ends at -2.2h
        // instead of -3.0h, so the flame shows around it.
        p.add(std::vector<Vec2>{{-w * 1.15f, -h * 1.35f}, {-w * 0.75f, -h * 1.35f}, {-w * 0.95f, -h * 2.2f}}, fixed(0xff, 0xf0, 0x9a));
        p.add(rect({w * 1.3f, w * 0.14f}, {-w * 1.1f, h * 0.55f}), kShadow);
        break;
    default: break;
    }
}

} // namespace

// Picks the frame by style: the listed ones are drawn in the torso's measures, everything else
// around the head. The catalogue's anchor is not looked at here, so a row's anchor has to agree
// with this list, or a piece drawn for the head is hung on the torso. A new torso style needs a
// case both here and in torsoPiece(); without one here it falls to headPiece(), which draws
// nothing for it.
game::Sprite accessoryOf(const AccessoryLook& L, const BodyMeasures& m) {
    Pen p;
    switch (L.style) {
    case AccessoryStyle::Scarf:
    case AccessoryStyle::BowTie:
    case AccessoryStyle::Medal:
    case AccessoryStyle::Cape:
    case AccessoryStyle::Backpack:
    case AccessoryStyle::Jetpack: torsoPiece(p, L, m); break;
    // The head measure is a diameter and headPiece() works with a radius, hence the half.
    default: headPiece(p, L, m.head * 0.5f); break;
    }
    return p.s;
}

} // namespace content::appearance
