// The pictures of the wings, in the upper torso's frame (+y up the back, +x the front): two
// wings rise from between the shoulders, the far one behind and a little darker, the near
// one over it; each style draws its own feathers, membranes, plates or flames.
#include <cmath>
#include <vector>

#include "content/appearance/Looks.h"

namespace content::appearance {
namespace {

using namespace draw;

// The far wing's paints are shaded towards this; it is a near-black with slightly more blue than
// red, not pure black.
constexpr Color kBlack{0.07f, 0.08f, 0.11f};

Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }

// Both extents are positive lengths measured from the root: span is subtracted from x, lift is
// added to y. The field order matters because callers fill it with braces, and lift must not be
// zero since flame divides by it.
struct Wing {
    Vec2 root;
    float span;   // back
    float lift;   // up
};

// A feathered wing: a smooth leading edge out to the tip, the trailing edge in scallops.
std::vector<Vec2> featherWing(const Wing& w, int feathers) {
    std::vector<Vec2> pts;
    const Vec2 R = w.root, T{R.x - w.span, R.y + w.lift * 0.85f};
    // Nine points run from the root to the tip. The sine passes its peak just before the end (0.55
    // of a half turn is 99 degrees), so the edge flattens out at about 1.11 lift.
    for (int i = 0; i <= 8; ++i) {
        float t = float(i) / 8;
        pts.push_back({R.x - w.span * t, R.y + w.lift * std::sin(t * eng::kPi * 0.55f) + w.lift * 0.12f * t});
    }
    // Walks back from tip to root, continuing the outline where the leading edge stopped. The
    // count must be at least 1, because it is the divisor.
    for (int i = 0; i <= feathers; ++i) {
        float t = 1 - float(i) / float(feathers);
        Vec2 base = lerp(R, T, t);
        // Feathers hang longest at the wing tip, 0.8 lift, and shorten to 0.55 lift at the root.
        Vec2 tip{base.x + w.span * 0.06f, base.y - w.lift * (0.55f + 0.25f * t)};
        // The shallow notch goes in before its feather tip, so one lies between each two tips; the
        // first tip has none before it.
        if (i > 0) pts.push_back({base.x + w.span * 0.12f, base.y - w.lift * 0.25f});
        pts.push_back(tip);
    }
    return pts;
}

// A bat's wing: an arm to the wrist, three fingers, and the membrane curving in between.
std::vector<Vec2> batWing(const Wing& w, std::vector<Vec2>* bones) {
    const Vec2 R = w.root;
    const Vec2 wrist{R.x - w.span * 0.45f, R.y + w.lift * 1.0f};
    const Vec2 f[3] = {{R.x - w.span * 1.0f, R.y + w.lift * 1.05f},
                       {R.x - w.span * 0.95f, R.y + w.lift * 0.30f},
                       {R.x - w.span * 0.55f, R.y - w.lift * 0.15f}};
    // Callers rely on this order: 0 is the root, 1 the wrist, 2 to 4 the finger ends. Points are
    // appended, so pass an empty vector, or null if only the outline is wanted.
    if (bones) {
        bones->push_back(R);
        bones->push_back(wrist);
        for (Vec2 p : f) bones->push_back(p);
    }
    std::vector<Vec2> pts = {R, wrist, f[0]};
    // Adds the edge from a to b, its middle pulled 28% of the way to the wrist. Point a must
    // already be last in the outline. Between the first two fingers the middle (-0.975 span, 0.675
    // lift) moves to about (-0.83 span, 0.77 lift).
    auto sag = [&](Vec2 a, Vec2 b) {
        Vec2 mid = (a + b) * 0.5f;
        Vec2 towards = (wrist - mid) * 0.28f;
        pts.push_back(mid + towards);
        pts.push_back(b);
    };
    sag(f[0], f[1]);
    sag(f[1], f[2]);
    sag(f[2], {R.x - w.span * 0.05f, R.y - w.lift * 0.1f});
    return pts;
}

// Tongues fan from 100 to 170 degrees around the root. Every length is multiplied by scale, so
// smaller copies nest inside larger ones with the same shape.
std::vector<Vec2> flame(const Wing& w, float scale) {
    const Vec2 R = w.root;
    std::vector<Vec2> pts = {R};
    const int tongues = 5;
    for (int i = 0; i <= tongues; ++i) {
        float t = float(i) / float(tongues);
        float a = (100 + 70 * t) * eng::kDeg2Rad;
        // The middle tongues are longest: 0.7 lift at both ends of the fan, about 1.27 lift at t =
        // 0.4 and 0.6.
        float len = (w.lift * (0.7f + 0.6f * std::sin(t * eng::kPi))) * scale;
        Vec2 dir{std::cos(a), std::sin(a)};
        pts.push_back(R + Vec2{dir.x * w.span / w.lift, dir.y} * len);
        if (i < tongues) {
            // The valley sits half a step on, at 60% of the preceding tongue's length: tongues at
            // 100 and 114 degrees have it at 107.
            float a2 = (100 + 70 * (t + 0.5f / float(tongues))) * eng::kDeg2Rad;
            pts.push_back(R + Vec2{std::cos(a2) * w.span / w.lift, std::sin(a2)} * len * 0.6f);
        }
    }
    return pts;
}

// Appends one wing's layers in painting order, so later shapes in a case cover earlier ones.
void addWing(game::Sprite& s, const WingsLook& L, const Wing& w, bool far) {
    const Paint main = far ? shade(L.main, kBlack, 0.22f) : L.main;
    const Paint detail = far ? shade(L.detail, kBlack, 0.22f) : L.detail;
    auto add = [&](std::vector<Vec2> pts, Paint p) { s.layers.push_back(layer(poly(std::move(pts)), p)); };
    switch (L.style) {
    case WingStyle::Feather: {
        add(featherWing(w, 5), main);
        Wing inner{w.root, w.span * 0.62f, w.lift * 0.75f};
        add(featherWing(inner, 3), detail);
        // Skipped when the glow is fully transparent, and kept off the far wing.
        if (L.glow.color.a > 0 && !far) add(featherWing({w.root, w.span * 0.35f, w.lift * 0.5f}, 2), L.glow);
        break;
    }
    case WingStyle::Bat: {
        std::vector<Vec2> bones;
        add(batWing(w, &bones), main);
        // Starts at 2 to skip root and wrist: each finger runs from the wrist, and the thicker arm
        // follows.
        for (size_t i = 2; i < bones.size(); ++i) add(stroke(bones[1], bones[i], 0.05f), detail);
        add(stroke(bones[0], bones[1], 0.07f), detail);
        add({bones[1], bones[1] + Vec2{0.06f, 0.2f}, bones[1] + Vec2{0.12f, 0.02f}}, detail);
        break;
    }
    case WingStyle::Butterfly: {
        add(ellipse(w.root + Vec2{-w.span * 0.45f, w.lift * 0.55f}, {w.span * 0.52f, w.lift * 0.45f}, 35), main);
        add(ellipse(w.root + Vec2{-w.span * 0.35f, -w.lift * 0.05f}, {w.span * 0.32f, w.lift * 0.28f}, -20), detail);
        add(ellipse(w.root + Vec2{-w.span * 0.55f, w.lift * 0.65f}, {w.span * 0.14f, w.lift * 0.12f}), L.glow);
        add(ellipse(w.root + Vec2{-w.span * 0.30f, -w.lift * 0.05f}, {w.span * 0.08f, w.lift * 0.07f}), L.glow);
        break;
    }
    case WingStyle::Fairy: {
        add(ellipse(w.root + Vec2{-w.span * 0.45f, w.lift * 0.50f}, {w.span * 0.55f, w.lift * 0.22f}, 40), main);
        add(ellipse(w.root + Vec2{-w.span * 0.40f, w.lift * 0.02f}, {w.span * 0.40f, w.lift * 0.15f}, 10), main);
        add(stroke(w.root, w.root + Vec2{-w.span * 0.85f, w.lift * 0.85f}, 0.025f), detail);
        add(stroke(w.root, w.root + Vec2{-w.span * 0.75f, w.lift * 0.10f}, 0.02f), detail);
        if (L.glow.color.a > 0 && !far) add(ellipse(w.root + Vec2{-w.span * 0.45f, w.lift * 0.50f}, {w.span * 0.25f, w.lift * 0.09f}, 40), L.glow);
        break;
    }
    case WingStyle::Mech: {
        for (int i = 0; i < 4; ++i) {
            float a = 105 + 22 * float(i);
            float len = w.lift * (1.15f - 0.15f * float(i));
            // The plate is built upright at the origin, hence the turn by a - 90 before it is
            // moved to the root: 105 degrees needs a turn of 15.
            std::vector<Vec2> plate = {{-0.07f, 0}, {0.07f, 0}, {0.05f, len}, {-0.09f, len * 0.92f}};
            plate = moved(rotated(plate, a - 90), w.root);
            add(plate, i % 2 ? detail : main);
            Vec2 tip = w.root + Vec2{std::cos(a * eng::kDeg2Rad), std::sin(a * eng::kDeg2Rad)} * (len * 0.9f);
            if (!far) add(ellipse(tip, {0.06f, 0.06f}), L.glow);
        }
        add(ellipse(w.root, {0.14f, 0.14f}), detail);
        break;
    }
    case WingStyle::Flame:
        // Largest first, otherwise the outer flame would hide the inner two.
        add(flame(w, 1.0f), L.glow);
        add(flame(w, 0.85f), main);
        add(flame(w, 0.55f), detail);
        break;
    case WingStyle::Crystal:
        for (int i = 0; i < 4; ++i) {
            float a = 100 + 24 * float(i);
            float len = w.lift * (1.25f - 0.18f * float(i));
            // A diamond widest at 55% of its length; the four shards shorten from 1.25 to 0.71
            // lift as they swing back.
            std::vector<Vec2> shard = {{0, 0}, {0.13f, len * 0.55f}, {0, len}, {-0.13f, len * 0.55f}};
            add(moved(rotated(shard, a - 90), w.root), i % 2 ? detail : main);
        }
        if (!far) add(ellipse(w.root + Vec2{-w.span * 0.3f, w.lift * 0.5f}, {w.span * 0.35f, w.lift * 0.35f}), L.glow);
        break;
    case WingStyle::Bone: {
        std::vector<Vec2> bones;
        std::vector<Vec2> membrane = batWing(w, &bones);
        add(membrane, L.detail);
        for (size_t i = 2; i < bones.size(); ++i) {
            add(stroke(bones[1], bones[i], 0.06f), main);
            add(ellipse(bones[i], {0.06f, 0.06f}), main);
        }
        // The arm and wrist knob come last to cover the finger strokes meeting there.
        add(stroke(bones[0], bones[1], 0.08f), main);
        add(ellipse(bones[1], {0.08f, 0.08f}), main);
        break;
    }
    }
}

} // namespace

// Only the root follows the body; the wing sizes are fixed. With torso (0.4, 1.2), h is 0.4 and
// the root lands at (-0.1, 0.22).
game::Sprite wingsOf(const WingsLook& L, const BodyMeasures& m) {
    game::Sprite s;
    const float h = (m.torso.y - m.torso.x) * 0.5f;
    const Vec2 root{-m.torso.x * 0.25f, h * 0.55f};
    // The far wing first (drawn under the near one), a little higher and shorter.
    addWing(s, L, {root + Vec2{0.30f, 0.20f}, 1.55f, 1.75f}, true);
    addWing(s, L, {root, 1.95f, 1.55f}, false);
    return s;
}

} // namespace content::appearance
