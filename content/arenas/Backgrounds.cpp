// Backgrounds drawn by code. A scenery is three layers (far, middle, near), each a few
// silhouette strokes: ridges, rolling hills, mesas, trees, skylines, clouds, columns,
// arches, pyramids, cones and so on, from a generator seeded per arena. Colours come from the
// arena's own sky: a far layer is mostly the horizon's colour with a little of the theme's,
// a near one mostly the theme's, so every layer sits in its sky (haze for free).
#include "content/arenas/Backgrounds.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "content/arenas/ArenaCatalogue.h"
#include "content/arenas/ArtRandom.h"
#include "game/match/GameBeginManager.h"

namespace content::arenas {
namespace {

using eng::Color;
using eng::Picture;
using eng::Shape;
using eng::Vec2;

constexpr float kHalfWidth = 70;   // pictures span x -70..70: a 21:9 view and the parallax drift
// Ridge, rolling, mesa and band close their shapes at this height, so the area below a stroke's
// foot is filled as long as its base lies above it.
constexpr float kBottom = -42;     // silhouettes reach below any view

using Rng = ArtRandom;

Color mix(Color a, Color b, float t) { return eng::lerp(a, b, std::clamp(t, 0.0f, 1.0f)); }
Color shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// addStroke maps each value to a drawing function; the six kinds from Pines to Trunks share
// trees(), and Skyline and Factory share skyline(). A new value needs a case there: that switch
// has no default, so without one nothing is drawn.
enum class Stroke {
    Ridge, Rolling, Mesa, Pines, RoundTrees, Palms, DeadTrees, Bamboo, Trunks, Skyline, Factory, Clouds, Columns,
    Castle, Arches, Pyramids, Cone, FloatingRocks, Reeds, Fence, Canopy, Blocks, Stars, Moon, Planet, Glow, Snow, Windmills
};

// One stroke of a layer: what, in which colour (0 = the horizon, 1 = the theme colour), where
// its foot lies (y in view units, 0 = the view's centre), how high it reaches and how dense
// it is.
struct StrokeSpec {
    Stroke stroke;
    // Goes through mix with the horizon first, so 0.25 is three parts horizon and one part theme.
    // Where a tint is given it only matters to trees(), for the ground and the round trees'
    // trunks.
    float depth;      // colour: mix of horizon and theme
    // Not a foot for every stroke: Stars and Snow take it as the lowest height of their dots, Moon
    // and Planet as the centre of the disc, and Canopy does not read it.
    float base;       // foot of the stroke
    float height;
    // Many strokes divide their spacing by it, and those loops need it above 0, as a negative
    // value would step x backwards without end. Elsewhere it scales wave frequency (Rolling),
    // table width (Mesa) or the number of dots (Stars, Snow). It also switches the windows of
    // Skyline and the crater or snow cap of Cone.
    float density = 1;
    // addStroke tests only alpha, so a tinted entry must give one above 0. Tinted trees keep the
    // theme mix for the ground under them.
    Color tint{0, 0, 0, 0};   // a colour of its own (alpha 0: the theme's)
};

struct SceneryDef {
    Color theme;                  // the silhouettes' own colour
    // Each list is drawn from first to last into one picture, so a later stroke lies over an
    // earlier one: in Skyline's far layer the buildings follow the stars and cover them.
    std::vector<StrokeSpec> far, mid, near;
};

// A closed silhouette: the profile y = top(x) across the picture, down to kBottom.
template <class F> void profile(Picture& p, Color c, float step, F top) {
    std::vector<Vec2> pts;
    // The 1e-3 keeps the last point when the step divides the width and rounding puts x just past
    // 70. With a step of 1.5 the last sample is at 69.5, and the outline drops from there to (70,
    // kBottom).
    for (float x = -kHalfWidth; x <= kHalfWidth + 1e-3f; x += step) pts.push_back({x, top(x)});
    pts.push_back({kHalfWidth, kBottom});
    pts.push_back({-kHalfWidth, kBottom});
    p.add(Shape::polygon(std::move(pts)), c);
}

void ridge(Picture& p, Rng& r, Color c, const StrokeSpec& s, bool snow) {
    // Peaks at random spacing joined by straight flanks.
    std::vector<Vec2> peaks;
    float x = -kHalfWidth - 5;
    bool up = r.chance(0.5f);
    while (x < kHalfWidth + 10) {
        // High points take 0.55 to 1 of the height and low ones 0.05 to 0.35; the ranges don't
        // meet, so the line zigzags whatever numbers are drawn.
        float h = up ? s.height * r.range(0.55f, 1.0f) : s.height * r.range(0.05f, 0.35f);
        peaks.push_back({x, s.base + h});
        // The floor of 0.3 limits the widest step to 7 / 0.3, about 23 units, for a sparser entry;
        // with density 2 the points stand 1.5 to 3.5 apart.
        x += r.range(3.0f, 7.0f) / std::max(0.3f, s.density);
        up = !up;
    }
    std::vector<Vec2> pts = peaks;
    pts.push_back({peaks.back().x, kBottom});
    pts.push_back({peaks.front().x, kBottom});
    p.add(Shape::polygon(pts), c);
    if (!snow) return;
    for (size_t i = 1; i + 1 < peaks.size(); ++i) {
        Vec2 a = peaks[i - 1], b = peaks[i], d = peaks[i + 1];
        if (b.y < a.y || b.y < d.y || b.y - s.base < s.height * 0.6f) continue;
        float k = 0.28f;
        Vec2 l = b + (a - b) * k, rr = b + (d - b) * k;
        p.add(Shape::polygon({l, rr, b}), mix(c, Color::white(), 0.8f));
    }
}

void rolling(Picture& p, Rng& r, Color c, const StrokeSpec& s) {
    // Density multiplies the frequency, so it shortens the waves. At density 1 the long wave has a
    // period of about 70 to 126 units, at 3 about 23 to 42.
    float f1 = r.range(0.05f, 0.09f) * s.density, f2 = r.range(0.13f, 0.2f) * s.density;
    float p1 = r.range(0, 6.28f), p2 = r.range(0, 6.28f);
    profile(p, c, 1.5f, [&](float x) {
        // The bracket stays between 0.1 and 1, so the hills keep above base. With base -6 and
        // height 3 the line runs between -5.7 and -3.
        return s.base + s.height * (0.55f + 0.3f * std::sin(x * f1 + p1) + 0.15f * std::sin(x * f2 + p2));
    });
}

void mesa(Picture& p, Rng& r, Color c, const StrokeSpec& s) {
    std::vector<Vec2> pts;
    float x = -kHalfWidth;
    pts.push_back({x, s.base});
    while (x < kHalfWidth) {
        // Density widens the tables here instead of moving them closer: at 1.3 they are 6.5 to
        // 18.2 wide, while the gaps stay 3 to 9.
        float gap = r.range(3, 9), w = r.range(5, 14) * s.density, h = s.height * r.range(0.5f, 1.0f);
        x += gap;
        pts.push_back({x, s.base});
        pts.push_back({x + 1.2f, s.base + h * 0.9f});
        pts.push_back({x + 2.0f, s.base + h});
        pts.push_back({x + w - 2.0f, s.base + h});
        pts.push_back({x + w - 1.2f, s.base + h * 0.9f});
        pts.push_back({x + w, s.base});
        x += w;
    }
    pts.push_back({kHalfWidth + 20, s.base});
    pts.push_back({kHalfWidth + 20, kBottom});
    pts.push_back({-kHalfWidth, kBottom});
    p.add(Shape::polygon(pts), c);
}

// Shapes are placed by their centre, hence the halved sum: a top of -6 gives a height of 36
// centred on y -24, reaching from -42 to -6.
void band(Picture& p, Color c, float top) { p.add(Shape::rect({2 * kHalfWidth, top - kBottom}), c, {0, (top + kBottom) * 0.5f}); }

void trees(Picture& p, Rng& r, Color ground, const StrokeSpec& s) {
    band(p, ground, s.base + 0.2f);
    const Color c = s.tint.a > 0 ? s.tint : ground;
    const Color trunk = ground;
    // Palms, DeadTrees and Trunks add extra width to x inside the loop, untouched by density.
    // Palms at density 0.15 thus stand 11 to 23 units apart: 8 to 20 from this step and 3 from
    // their case.
    for (float x = -kHalfWidth; x < kHalfWidth; x += r.range(1.2f, 3.0f) / s.density) {
        float h = s.height * r.range(0.6f, 1.0f);
        switch (s.stroke) {
        case Stroke::Pines: {
            float w = h * 0.42f;
            p.add(Shape::polygon({{-w * 0.5f, 0}, {w * 0.5f, 0}, {0, h}}), c, {x, s.base});
            p.add(Shape::polygon({{-w * 0.4f, 0}, {w * 0.4f, 0}, {0, h * 0.7f}}), c, {x, s.base + h * 0.35f});
            break;
        }
        case Stroke::RoundTrees:
            p.add(Shape::rect({h * 0.12f, h * 0.6f}), trunk, {x, s.base + h * 0.3f});
            p.add(Shape::circle(h * 0.6f), c, {x, s.base + h * 0.7f});
            p.add(Shape::circle(h * 0.45f), c, {x - h * 0.22f, s.base + h * 0.55f});
            p.add(Shape::circle(h * 0.45f), c, {x + h * 0.22f, s.base + h * 0.58f});
            break;
        case Stroke::Palms: {
            float lean = r.range(-0.25f, 0.25f);
            p.add(Shape::polygon({{-0.15f, 0}, {0.15f, 0}, {lean * h + 0.1f, h}, {lean * h - 0.1f, h}}), c, {x, s.base});
            for (int k = 0; k < 5; ++k)
                p.add(Shape::capsule({h * 0.55f, h * 0.09f}), c, {x + lean * h, s.base + h}, -20.0f + 45.0f * float(k) - 70,
                      {1, 1});
            x += 3;
            break;
        }
        case Stroke::DeadTrees:
            p.add(Shape::polygon({{-0.2f, 0}, {0.2f, 0}, {0.05f, h}, {-0.05f, h}}), c, {x, s.base});
            for (int k = 0; k < 3; ++k)
                p.add(Shape::capsule({h * 0.35f, 0.14f}), c, {x + (k % 2 ? 0.5f : -0.5f) * h * 0.2f, s.base + h * (0.45f + 0.17f * float(k))},
                      k % 2 ? 35.0f : 145.0f);
            x += 2.5f;
            break;
        case Stroke::Bamboo:
            p.add(Shape::capsule({0.35f, h}), c, {x, s.base + h * 0.5f});
            for (float y = 1.5f; y < h; y += 1.6f) p.add(Shape::rect({0.5f, 0.08f}), shade(c, 0.8f), {x, s.base + y});
            break;
        case Stroke::Trunks:
            // The trunk is 60 long from its foot, so from a base of -12 it ends at 48, far above
            // the view's top edge at 13.7. The height field only sets the thickness.
            p.add(Shape::rect({h * 0.16f, 60}), c, {x, s.base + 30});
            x += 6;
            break;
        default: break;
        }
    }
}

void skyline(Picture& p, Rng& r, Color c, const StrokeSpec& s, Color windows, bool factory) {
    band(p, c, s.base + 0.2f);
    // No step in the loop header: the building's width is drawn inside, and x has to move on by
    // that width.
    for (float x = -kHalfWidth; x < kHalfWidth;) {
        float w = r.range(2.5f, 6.0f), h = s.height * r.range(0.35f, 1.0f);
        p.add(Shape::rect({w, h}), c, {x + w * 0.5f, s.base + h * 0.5f});
        // The chain gives a building at most one thing on its roof. In a factory that is a chimney
        // for 50%, a tank for 25% and a mast for 7.5%; in a skyline the && stops before the first
        // two draws and 30% get a mast.
        if (factory && r.chance(0.5f)) {
            float ch = h * r.range(0.3f, 0.6f);
            p.add(Shape::rect({0.7f, ch}), c, {x + w * 0.7f, s.base + h + ch * 0.5f});
            for (int k = 0; k < 3; ++k)
                p.add(Shape::circle(1.2f + 0.5f * float(k)), mix(c, Color::white(), 0.35f).withAlpha(0.35f),
                      {x + w * 0.7f + 0.8f * float(k), s.base + h + ch + 0.7f + 1.1f * float(k)});
        } else if (factory && r.chance(0.5f)) {
            p.add(Shape::rounded({w * 0.8f, h * 0.3f}, 0.8f), c, {x + w * 0.5f, s.base + h + h * 0.1f});
        } else if (r.chance(0.3f)) {
            p.add(Shape::rect({0.12f, 1.6f}), c, {x + w * 0.5f, s.base + h + 0.8f});
        }
        // Alpha 0 skips the grid along with its random draws. A building 4 wide has four columns,
        // at 0.6, 1.5, 2.4 and 3.3 from its left side, and 35% of the places are lit on average.
        if (windows.a > 0)
            for (float wy = s.base + 1.0f; wy < s.base + h - 0.8f; wy += 1.1f)
                for (float wx = x + 0.6f; wx < x + w - 0.5f; wx += 0.9f)
                    if (r.chance(0.35f)) p.add(Shape::rect({0.4f, 0.5f}), windows, {wx + 0.2f, wy});
        x += w + r.range(0.1f, 1.5f);
    }
}

void clouds(Picture& p, Rng& r, Color c, const StrokeSpec& s) {
    for (float x = -kHalfWidth; x < kHalfWidth; x += r.range(4, 9) / s.density) {
        float k = s.height * r.range(0.6f, 1.0f), y = s.base + r.range(-0.5f, 0.5f) * s.height;
        for (int i = 0; i < 4; ++i)
            p.add(Shape::circle(k * r.range(0.6f, 1.0f)), c, {x + float(i) * k * 0.35f, y + r.range(0, 0.35f) * k});
    }
}

void columns(Picture& p, Rng& r, Color c, const StrokeSpec& s) {
    band(p, c, s.base + 0.3f);
    for (float x = -kHalfWidth; x < kHalfWidth; x += r.range(2.5f, 5.0f) / s.density) {
        float h = s.height * (r.chance(0.35f) ? r.range(0.25f, 0.6f) : 1.0f);
        p.add(Shape::rect({0.9f, h}), c, {x, s.base + h * 0.5f});
        // A stump reaches at most 0.6 of the height, so 0.99 separates it from a whole column with
        // room for float rounding, and only whole columns get a capital.
        if (h >= s.height * 0.99f) p.add(Shape::rect({1.5f, 0.45f}), c, {x, s.base + h});
        // The beam rests on this column's own height and reaches about 4.5 to the right, whatever
        // stands there; near the right edge none is laid.
        if (r.chance(0.25f) && x + 4 < kHalfWidth) p.add(Shape::rect({4.5f, 0.6f}), c, {x + 2.2f, s.base + h + 0.4f});
    }
}

void castle(Picture& p, Rng& r, Color c, const StrokeSpec& s) {
    band(p, c, s.base + 0.2f);
    for (float x = -kHalfWidth; x < kHalfWidth; x += r.range(8, 16) / s.density) {
        float h = s.height * r.range(0.6f, 1.0f), w = r.range(2.0f, 3.2f);
        p.add(Shape::rect({w, h}), c, {x, s.base + h * 0.5f});
        for (int k = -1; k <= 1; ++k) p.add(Shape::rect({w * 0.22f, 0.6f}), c, {x + float(k) * w * 0.38f, s.base + h + 0.3f});
        if (r.chance(0.5f)) p.add(Shape::polygon({{-w * 0.6f, 0}, {w * 0.6f, 0}, {0, w}}), c, {x, s.base + h});
        float wall = r.range(4, 8);
        // The wall starts at the tower's right side and has half its height. Its length is drawn
        // apart from the tower spacing, so it may end before the next tower.
        p.add(Shape::rect({wall, h * 0.5f}), c, {x + w * 0.5f + wall * 0.5f, s.base + h * 0.25f});
    }
}

void arches(Picture& p, Color c, const StrokeSpec& s, Color sky) {
    float span = 5 / s.density;
    p.add(Shape::rect({2 * kHalfWidth, 1.4f}), c, {0, s.base + s.height});
    for (float x = -kHalfWidth; x < kHalfWidth; x += span) {
        p.add(Shape::rect({span * 0.22f, s.height}), c, {x, s.base + s.height * 0.5f});
        // The openings are discs in a sky colour painted over pillars and deck, not holes, so they
        // also cover what lies behind. A width of 0.78 span fills the space between two pillars,
        // and the top cuts an arch into the deck: at density 0.8 and height 6 it reaches 5.74
        // above base, where the deck begins at 5.3.
        p.add(Shape::circle(span * 0.78f), sky, {x + span * 0.5f, s.base + s.height * 0.55f});
    }
    (void)sky;
}

void windmills(Picture& p, Rng& r, Color c, const StrokeSpec& s) {
    for (float x = -kHalfWidth + r.range(5, 15); x < kHalfWidth; x += r.range(18, 30) / s.density) {
        float h = s.height * r.range(0.7f, 1.0f);
        p.add(Shape::polygon({{-0.9f, 0}, {0.9f, 0}, {0.4f, h}, {-0.4f, h}}), c, {x, s.base});
        // Four sails look the same again after a quarter turn, so 0 to 90 degrees covers the
        // possible positions.
        float turn = r.range(0, 90);
        for (int k = 0; k < 4; ++k)
            p.add(Shape::rect({h * 0.55f, 0.5f}), c, {x, s.base + h}, turn + 90.0f * float(k), {1, 1});
        for (int k = 0; k < 4; ++k) {
            // The spar's centre is moved out along the sail by 0.28 h, so it runs from 0.03 h to
            // 0.53 h from the hub. Sine and cosine need radians, while the shape's rotation stays
            // in degrees.
            float a = (turn + 90.0f * float(k)) * eng::kDeg2Rad;
            p.add(Shape::rect({h * 0.5f, 0.12f}), c, {x + std::cos(a) * h * 0.28f, s.base + h + std::sin(a) * h * 0.28f},
                  turn + 90.0f * float(k));
        }
        p.add(Shape::circle(0.6f), c, {x, s.base + h});
    }
}

void pyramids(Picture& p, Rng& r, Color c, const StrokeSpec& s) {
    for (float x = -kHalfWidth + r.range(0, 10); x < kHalfWidth; x += r.range(14, 26) / s.density) {
        float h = s.height * r.range(0.6f, 1.0f);
        p.add(Shape::polygon({{-h * 1.2f, 0}, {h * 1.2f, 0}, {0, h}}), c, {x, s.base});
        p.add(Shape::polygon({{0, 0}, {h * 1.2f, 0}, {0, h}}), shade(c, 0.85f), {x, s.base});
    }
}

void cone(Picture& p, Rng& r, Color c, const StrokeSpec& s, bool crater, bool snowcap) {
    // One cone only, within 18 units of the middle so that it stands in view. w is half the foot's
    // width: a height of 10 gives a foot 36 wide and a summit of 4.32.
    float x = r.range(-18, 18), h = s.height, w = h * 1.8f;
    p.add(Shape::polygon({{-w, 0}, {w, 0}, {w * 0.12f, h}, {-w * 0.12f, h}}), c, {x, s.base});
    if (crater) {
        for (int k = 0; k < 3; ++k)
            p.add(Shape::circle(w * (0.2f + 0.15f * float(k))), Color(1, 0.45f, 0.1f, 0.22f - 0.06f * float(k)), {x, s.base + h});
        // Lava running down both flanks from the crater's rim.
        for (int side : {-1, 1}) {
            float k = float(side), run = r.range(0.45f, 0.7f);
            // The outer lower corner lies on the cone's own flank, which is 0.12 w plus 0.88 w
            // times run from the axis at that height. With run 0.5 the lava ends at half height,
            // 0.56 w out. The sign in k mirrors it for the left side.
            p.add(Shape::polygon({{k * w * 0.08f, h}, {k * w * 0.13f, h}, {k * w * (0.12f + 0.88f * run), h * (1 - run)},
                                  {k * w * (0.06f + 0.88f * run), h * (1 - run)}}),
                  Color(1, 0.45f, 0.1f, 0.85f), {x, s.base});
        }
        for (int k = 0; k < 4; ++k)
            p.add(Shape::circle(2.5f + float(k)), mix(c, Color::white(), 0.2f).withAlpha(0.4f),
                  {x + float(k) * 1.5f, s.base + h + 2 + float(k) * 2.2f});
    }
    // At 0.72 h the flank lies 0.366 w from the axis, so the cap's corners at 0.32 w stay inside
    // the cone's outline.
    if (snowcap) p.add(Shape::polygon({{-w * 0.32f, h * 0.72f}, {w * 0.32f, h * 0.72f}, {w * 0.12f, h}, {-w * 0.12f, h}}),
                       mix(c, Color::white(), 0.85f), {x, s.base});
}

void floatingRocks(Picture& p, Rng& r, Color c, const StrokeSpec& s, Color top) {
    for (float x = -kHalfWidth; x < kHalfWidth; x += r.range(8, 15) / s.density) {
        // Height here is the span in which the rocks float, so their size counts it only up to 8:
        // with height 14 the half width is still 1.76 to 3.87.
        float w = r.range(1.0f, 2.2f) * std::min(s.height, 8.0f) * 0.22f, y = s.base + r.range(0, s.height);
        p.add(Shape::polygon({{-w, 0}, {w, 0}, {w * 0.4f, -w * 0.8f}, {0, -w * 1.3f}, {-w * 0.5f, -w * 0.7f}}), c, {x, y});
        p.add(Shape::rounded({w * 2.05f, w * 0.3f}, w * 0.15f), top, {x, y});
    }
}

void reeds(Picture& p, Rng& r, Color c, const StrokeSpec& s) {
    band(p, c, s.base);
    for (float x = -kHalfWidth; x < kHalfWidth; x += r.range(0.3f, 0.8f) / s.density) {
        float h = s.height * r.range(0.4f, 1.0f);
        p.add(Shape::polygon({{-0.1f, 0}, {0.1f, 0}, {r.range(-0.5f, 0.5f), h}}), c, {x, s.base});
    }
}

void fence(Picture& p, Color c, const StrokeSpec& s) {
    band(p, c, s.base);
    for (float x = -kHalfWidth; x < kHalfWidth; x += 2.2f / s.density) p.add(Shape::rect({0.3f, s.height}), c, {x, s.base + s.height * 0.5f});
    p.add(Shape::rect({2 * kHalfWidth, 0.25f}), c, {0, s.base + s.height * 0.8f});
    p.add(Shape::rect({2 * kHalfWidth, 0.25f}), c, {0, s.base + s.height * 0.4f});
}

// Leaves or ceilings hanging from the top of the view.
void canopy(Picture& p, Rng& r, Color c, const StrokeSpec& s) {
    // The canopy hangs from this fixed height, above the view's top edge at 13.7, so the base of
    // its entry plays no part.
    const float top = 16;
    p.add(Shape::rect({2 * kHalfWidth, 4}), c, {0, top + 1});
    for (float x = -kHalfWidth; x < kHalfWidth; x += r.range(1.0f, 2.5f) / s.density) {
        float h = s.height * r.range(0.3f, 1.0f);
        p.add(Shape::polygon({{-0.8f, 0}, {0.8f, 0}, {0, -h}}), c, {x, top - 0.9f});
        // The vine hangs from y 16 with twice the leaf's length: with h at 3 it ends at y 10, the
        // leaf at 12.1.
        if (r.chance(0.3f)) p.add(Shape::capsule({0.12f, h * 2}), c, {x + 0.4f, top - h});
    }
    (void)s;
}

void blocks(Picture& p, Rng& r, Color c, const StrokeSpec& s) {
    band(p, c, s.base);
    for (float x = -kHalfWidth; x < kHalfWidth; x += r.range(3, 6) / s.density) {
        float k = s.height * r.range(0.4f, 1.0f);
        if (r.chance(0.5f)) p.add(Shape::rounded({k, k}, k * 0.12f), c, {x, s.base + k * 0.5f}, r.range(-12, 12));
        else p.add(Shape::circle(k), c, {x, s.base + k * 0.5f});
    }
}

void stars(Picture& p, Rng& r, const StrokeSpec& s) {
    // Density sets the number here, not a spacing: 2 gives 240 stars, scattered from base up to y
    // 16, just past the view's top.
    int n = int(120 * s.density);
    for (int i = 0; i < n; ++i)
        p.add(Shape::circle(r.range(0.06f, 0.2f)), Color(1, 1, 0.95f, r.range(0.4f, 0.95f)),
              {r.range(-kHalfWidth, kHalfWidth), r.range(s.base, 16)});
}

void snow(Picture& p, Rng& r, const StrokeSpec& s) {
    int n = int(90 * s.density);
    for (int i = 0; i < n; ++i)
        p.add(Shape::circle(r.range(0.1f, 0.28f)), Color(1, 1, 1, r.range(0.35f, 0.8f)),
              {r.range(-kHalfWidth, kHalfWidth), r.range(s.base, 16)});
}

void addStroke(Picture& p, Rng& r, const StrokeSpec& s, const SceneryDef& d, Color horizon, Color skyTop) {
    Color c = s.tint.a > 0 ? s.tint : mix(horizon, d.theme, s.depth);
    switch (s.stroke) {
    case Stroke::Ridge: ridge(p, r, c, s, false); break;
    case Stroke::Snow: snow(p, r, s); break;
    case Stroke::Rolling: rolling(p, r, c, s); break;
    case Stroke::Mesa: mesa(p, r, c, s); break;
    case Stroke::Pines: case Stroke::RoundTrees: case Stroke::Palms: case Stroke::DeadTrees: case Stroke::Bamboo:
    // The mix is passed without the tint, since trees() uses it for the ground and applies the
    // tint to the crowns itself.
    case Stroke::Trunks: trees(p, r, mix(horizon, d.theme, s.depth), s); break;
    case Stroke::Windmills: windmills(p, r, c, s); break;
    // Density above 1 lights the windows; otherwise alpha 0 keeps the skyline dark, as in the near
    // layer with 0.5.
    case Stroke::Skyline: skyline(p, r, c, s, Color(1, 0.85f, 0.45f, s.density > 1 ? 0.9f : 0.0f), false); break;
    case Stroke::Factory: skyline(p, r, c, s, Color(1, 0.7f, 0.3f, 0.6f), true); break;
    case Stroke::Clouds: clouds(p, r, c, s); break;
    case Stroke::Columns: columns(p, r, c, s); break;
    case Stroke::Castle: castle(p, r, c, s); break;
    case Stroke::Arches: arches(p, c, s, mix(horizon, skyTop, 0.3f)); break;
    case Stroke::Pyramids: pyramids(p, r, c, s); break;
    // Density picks the kind: above 1 a crater with lava and smoke, below 1 a snow cap, exactly 1
    // a bare cone.
    case Stroke::Cone: cone(p, r, c, s, s.density > 1, s.density < 1); break;
    case Stroke::FloatingRocks: floatingRocks(p, r, c, s, mix(c, Color(0.4f, 0.8f, 0.4f), 0.5f)); break;
    case Stroke::Reeds: reeds(p, r, c, s); break;
    case Stroke::Fence: fence(p, c, s); break;
    case Stroke::Canopy: canopy(p, r, c, s); break;
    case Stroke::Blocks: blocks(p, r, c, s); break;
    case Stroke::Stars: stars(p, r, s); break;
    case Stroke::Moon: {
        Vec2 at{r.range(-20, 20), s.base};
        p.add(Shape::circle(s.height * 1.8f), Color(1, 1, 0.9f, 0.12f), at);
        p.add(Shape::circle(s.height), Color(0.97f, 0.96f, 0.86f, 1), at);
        break;
    }
    case Stroke::Planet: {
        Vec2 at{r.range(-22, 22), s.base};
        p.add(Shape::circle(s.height), s.tint.a > 0 ? s.tint : Color(0.85f, 0.55f, 0.4f), at);
        p.add(Shape::ring(s.height * 1.9f, 0.25f), Color(1, 0.9f, 0.75f, 0.7f), at, 0, {1, 0.3f});
        break;
    }
    case Stroke::Glow:
        p.add(Shape::gradient({2 * kHalfWidth, s.height}, c.withAlpha(0), c.withAlpha(0.55f)), Color::white(),
              {0, s.base + s.height * 0.5f});
        break;
    }
}

// Every scenery: its colour and what stands in each layer (foot, height in view units; the
// fight's ground lies about 5 units below the view's centre).
const SceneryDef& sceneryDef(Scenery s) {
    using S = Stroke;
    static const std::vector<SceneryDef> defs = [] {
        // The size relies on RoseArches being the last enumerator; a scenery added after it would
        // index past the end unless this changes too.
        std::vector<SceneryDef> v(size_t(Scenery::RoseArches) + 1);
        // Stores by enum value, so the calls below can stand in any order. An entry reads theme,
        // far, middle, near; a stroke reads kind, depth, base, height, density, tint. A scenery
        // without a call would keep three empty lists and draw nothing.
        auto set = [&v](Scenery k, SceneryDef d) { v[size_t(k)] = std::move(d); };
        set(Scenery::Mesas, {{0.36f, 0.16f, 0.12f}, {{S::Mesa, 0.35f, -4, 9}}, {{S::Mesa, 0.6f, -6, 6, 1.3f}},
                             {{S::Rolling, 0.85f, -9, 2, 1.5f}}});
        set(Scenery::CloudBanks, {{1, 1, 1}, {{S::Clouds, 0.5f, -6, 6, 0.8f}}, {{S::FloatingRocks, 0.55f, -2, 6, 0.6f, {0.45f, 0.42f, 0.55f, 1}}},
                                  {{S::Clouds, 0.9f, -12, 5, 1.2f}}});
        set(Scenery::Hills, {{0.18f, 0.45f, 0.2f}, {{S::Ridge, 0.25f, -3, 7, 0.7f}}, {{S::Rolling, 0.55f, -6, 3, 1}, {S::RoundTrees, 0.6f, -5, 2.5f, 0.3f}},
                             {{S::Rolling, 0.85f, -9, 2, 1.4f}}});
        set(Scenery::Pines, {{0.08f, 0.22f, 0.12f}, {{S::Ridge, 0.3f, -3, 9, 1}}, {{S::Pines, 0.6f, -6, 5, 1}}, {{S::Pines, 0.9f, -9, 7, 0.6f}}});
        set(Scenery::Sea, {{0.1f, 0.3f, 0.5f}, {{S::Ridge, 0.2f, -5, 3, 0.5f}, {S::Rolling, 0.4f, -6.5f, 0.6f, 2}},
                           {{S::Clouds, 0.0f, 6, 3, 0.5f, {1, 1, 1, 0.8f}}}, {{S::Rolling, 0.7f, -10, 0.8f, 3}}});
        set(Scenery::Dunes, {{0.75f, 0.52f, 0.25f}, {{S::Rolling, 0.3f, -4, 4, 0.6f}}, {{S::Pyramids, 0.5f, -6, 6, 0.5f}, {S::Rolling, 0.6f, -8, 2, 0.8f}},
                             {{S::Rolling, 0.85f, -10, 2, 1.2f}}});
        set(Scenery::Jungle, {{0.05f, 0.3f, 0.12f}, {{S::Ridge, 0.3f, -3, 10, 0.6f}}, {{S::RoundTrees, 0.6f, -6, 6, 0.8f}},
                              {{S::Canopy, 0.9f, 0, 4, 1}}});
        set(Scenery::Skyline, {{0.06f, 0.05f, 0.18f}, {{S::Stars, 0, 2, 0, 0.7f}, {S::Skyline, 0.35f, -4, 14, 2}},
                               {{S::Skyline, 0.65f, -7, 9, 2}}, {{S::Skyline, 0.95f, -11, 3, 0.5f}}});
        set(Scenery::Farmland, {{0.3f, 0.5f, 0.18f}, {{S::Rolling, 0.3f, -3, 5, 0.5f}}, {{S::Rolling, 0.6f, -6, 2, 0.8f}, {S::Windmills, 0.6f, -5, 7, 0.6f}},
                                {{S::Fence, 0.85f, -9, 1.6f, 1}}});
        set(Scenery::Ruins, {{0.32f, 0.36f, 0.3f}, {{S::Ridge, 0.3f, -3, 8, 0.8f}}, {{S::Columns, 0.6f, -6, 7, 1}}, {{S::Rolling, 0.85f, -10, 1.5f, 2}}});
        set(Scenery::Volcano, {{0.12f, 0.03f, 0.06f}, {{S::Cone, 0.45f, -5, 10, 2}}, {{S::Ridge, 0.7f, -7, 5, 1.5f}},
                               {{S::Glow, 0, -12, 6, 1, {1, 0.35f, 0.1f, 1}}, {S::Ridge, 0.95f, -11, 2, 2}}});
        set(Scenery::Marsh, {{0.15f, 0.22f, 0.12f}, {{S::DeadTrees, 0.35f, -4, 7, 0.6f}}, {{S::Reeds, 0.6f, -7, 3, 1}},
                             {{S::Glow, 0, -12, 4, 1, {0.5f, 1, 0.3f, 1}}, {S::Reeds, 0.9f, -10, 2, 1.5f}}});
        set(Scenery::Toys, {{0.5f, 0.1f, 0.3f}, {{S::Blocks, 0.3f, -4, 6, 0.7f}}, {{S::Blocks, 0.55f, -7, 4, 1}}, {{S::Rolling, 0.85f, -10, 1, 3}}});
        set(Scenery::Factory, {{0.2f, 0.2f, 0.24f}, {{S::Factory, 0.35f, -4, 10, 1}}, {{S::Factory, 0.65f, -7, 6, 1.3f}},
                               {{S::Canopy, 0.9f, 0, 1.5f, 0.5f}}});
        set(Scenery::Peaks, {{0.3f, 0.35f, 0.55f}, {{S::Ridge, 0.35f, -3, 13, 1.2f}}, {{S::Ridge, 0.6f, -6, 7, 1}, {S::Pines, 0.7f, -6, 2, 0.5f}},
                             {{S::Snow, 0, -14, 0, 1}, {S::Rolling, 0.0f, -10, 2, 1, {0.92f, 0.95f, 1, 1}}}});
        set(Scenery::TreeTops, {{0.1f, 0.28f, 0.1f}, {{S::Pines, 0.3f, -4, 9, 1.2f}}, {{S::Trunks, 0.6f, -12, 10, 1}}, {{S::Canopy, 0.85f, 0, 5, 1.4f}}});
        set(Scenery::Castle, {{0.14f, 0.06f, 0.12f}, {{S::Moon, 0, 8, 2.2f}, {S::Rolling, 0.3f, -4, 4, 0.5f}, {S::Castle, 0.35f, -1, 8, 0.6f}},
                              {{S::Castle, 0.65f, -6, 5, 1}}, {{S::Rolling, 0.9f, -10, 1.5f, 1}}});
        set(Scenery::Railway, {{0.12f, 0.1f, 0.3f}, {{S::Skyline, 0.35f, -4, 12, 2}}, {{S::Arches, 0.65f, -8, 4, 1}},
                               {{S::Fence, 0.9f, -11, 1, 0.6f}}});
        set(Scenery::Canyon, {{0.42f, 0.2f, 0.14f}, {{S::Mesa, 0.3f, -8, 14, 0.6f}}, {{S::Ridge, 0.6f, -12, 9, 0.8f}}, {{S::Ridge, 0.9f, -16, 6, 1.2f}}});
        set(Scenery::Temple, {{0.3f, 0.26f, 0.22f}, {{S::Ridge, 0.3f, -3, 6, 0.6f}}, {{S::Pyramids, 0.55f, -6, 7, 0.4f}, {S::Columns, 0.6f, -6, 4, 0.6f}},
                              {{S::Rolling, 0.85f, -10, 1.5f, 1}}});
        set(Scenery::Garden, {{0.1f, 0.35f, 0.2f}, {{S::Cone, 0.3f, -4, 10, 0.5f}}, {{S::RoundTrees, 0.5f, -6, 4, 0.5f, {0.95f, 0.6f, 0.75f, 1}}},
                              {{S::Bamboo, 0.9f, -13, 16, 0.4f}}});
        set(Scenery::Lagoon, {{0.05f, 0.35f, 0.3f}, {{S::Rolling, 0.3f, -5, 2, 0.8f}, {S::Palms, 0.35f, -4.5f, 4, 0.3f}},
                              {{S::Clouds, 0.0f, 5, 3, 0.5f, {1, 1, 1, 0.7f}}}, {{S::Palms, 0.9f, -12, 12, 0.15f}}});
        set(Scenery::SnowField, {{0.2f, 0.22f, 0.4f}, {{S::Stars, 0, -2, 0, 1}, {S::Moon, 0, 9, 1.6f}, {S::Ridge, 0.35f, -4, 8, 0.8f}},
                                 {{S::Rolling, 0.0f, -7, 2.5f, 1, {0.75f, 0.8f, 0.95f, 1}}, {S::Pines, 0.7f, -6, 3, 0.4f}},
                                 {{S::Snow, 0, -12, 0, 0.8f}, {S::Rolling, 0.0f, -10, 1.5f, 1.5f, {0.9f, 0.92f, 1, 1}}}});
        set(Scenery::Space, {{0.1f, 0.05f, 0.2f}, {{S::Stars, 0, -14, 0, 2}, {S::Planet, 0, 6, 6}}, {{S::FloatingRocks, 0.6f, -8, 14, 0.6f, {0.3f, 0.25f, 0.4f, 1}}},
                             {{S::Stars, 0, -14, 0, 0.4f}}});
        set(Scenery::Countryside, {{0.2f, 0.45f, 0.15f}, {{S::Rolling, 0.3f, -3, 4, 0.5f}}, {{S::Rolling, 0.55f, -6, 2, 1}, {S::RoundTrees, 0.6f, -5, 3, 0.25f}},
                                   {{S::Fence, 0.85f, -9, 1.4f, 0.8f}}});
        set(Scenery::CloudTemple, {{1, 1, 1}, {{S::Clouds, 0.35f, -2, 7, 0.7f}, {S::Columns, 0.3f, 1, 5, 0.3f, {0.85f, 0.8f, 0.9f, 1}}},
                                   {{S::Clouds, 0.7f, -7, 5, 1}}, {{S::Clouds, 0.95f, -13, 6, 1.4f}}});
        set(Scenery::HighSky, {{1, 1, 1}, {{S::Clouds, 0.25f, -10, 5, 1.5f}}, {{S::Clouds, 0.5f, 8, 2, 0.4f}}, {{S::Clouds, 0.85f, -14, 4, 1}}});
        set(Scenery::RoseArches, {{0.35f, 0.3f, 0.32f}, {{S::Ridge, 0.3f, -3, 6, 0.6f}}, {{S::Arches, 0.55f, -6, 6, 0.8f}},
                                  {{S::RoundTrees, 0.85f, -10, 3, 0.7f, {0.85f, 0.45f, 0.55f, 1}}}});
        set(Scenery::FloatingRuins, {{0.2f, 0.1f, 0.16f}, {{S::FloatingRocks, 0.35f, -2, 8, 0.7f}}, {{S::FloatingRocks, 0.65f, -6, 10, 0.5f}},
                                     {{S::Clouds, 0.4f, -13, 4, 1, {0.6f, 0.45f, 0.5f, 0.8f}}}});
        set(Scenery::Pyramids, {{0.55f, 0.32f, 0.18f}, {{S::Pyramids, 0.3f, -4, 9, 0.7f}}, {{S::Rolling, 0.55f, -7, 2, 0.6f}, {S::Palms, 0.6f, -6, 4, 0.3f}},
                                {{S::Rolling, 0.85f, -10, 1.5f, 1}}});
        set(Scenery::FrozenLake, {{0.35f, 0.45f, 0.6f}, {{S::Ridge, 0.3f, -3, 10, 1}}, {{S::Pines, 0.55f, -6, 4, 0.7f}},
                                  {{S::Rolling, 0.0f, -10, 0.6f, 2, {0.8f, 0.9f, 1, 1}}}});
        return v;
    }();
    return defs[size_t(s)];
}

eng::PictureRef layer(const std::vector<StrokeSpec>& strokes, const SceneryDef& d, uint32_t seed, Color horizon,
                      Color skyTop) {
    auto p = std::make_shared<Picture>(Vec2{2 * kHalfWidth, 60});
    // One generator serves the whole layer, so adding, removing or reordering a stroke changes the
    // random shapes after it in this layer, while the other two layers keep theirs.
    Rng r(seed);
    for (const StrokeSpec& s : strokes) addStroke(*p, r, s, d, horizon, skyTop);
    return p;
}

} // namespace

BackgroundLayers makeBackground(Scenery scenery, uint32_t seed, Color skyTop, Color horizon) {
    const SceneryDef& d = sceneryDef(scenery);
    // Times 3 plus 1 to 3 keeps the layers' seeds apart between arenas as well: seed 1 gives 4, 5
    // and 6, seed 2 gives 7, 8 and 9.
    return {layer(d.far, d, seed * 3 + 1, horizon, skyTop), layer(d.mid, d, seed * 3 + 2, horizon, skyTop),
            layer(d.near, d, seed * 3 + 3, horizon, skyTop)};
}

const BackgroundLayers& backgroundOf(int templateNumber) {
    DUEL_ASSERT(templateNumber >= 1 && templateNumber <= kTemplateCount, "templates are Map1 to Map31");
    // Sized in full at the start and not resized later, so a returned reference stays valid while
    // other templates are filled in.
    static std::vector<BackgroundLayers> made = std::vector<BackgroundLayers>(size_t(kTemplateCount));
    BackgroundLayers& b = made[size_t(templateNumber - 1)];
    // An empty far picture marks a template not made yet; layer() returns a picture even for an
    // empty stroke list, so one pass per template is enough.
    if (!b.far) {
        const ArenaRow& row = arenaRow(templateNumber);
        SkyColours sky = skyOf(templateNumber);
        // The seed comes from the background number, not the template number: rows that share a
        // number share their seeds, and with equal scenery and sky their pictures too. The + 1
        // turns a number of -1 into 0 before the unsigned conversion.
        b = makeBackground(row.scenery, uint32_t(row.bgNum + 1), sky.top, sky.horizon);
    }
    return b;
}

const game::MapBackgrounds& mapBackgrounds() {
    static const game::MapBackgrounds set = [] {
        game::MapBackgrounds s;
        s._mapBackgrounds.resize(size_t(kTemplateCount));
        for (int k = 1; k <= kTemplateCount; ++k) {
            const ArenaRow& row = arenaRow(k);
            // Rows with a number outside 0 to kTemplateCount - 1 are left out, and when two rows
            // name the same number the later one stays. The first call makes the layers of the
            // listed arenas, because backgroundOf draws them on demand.
            if (row.bgNum >= 0 && row.bgNum < kTemplateCount) s._mapBackgrounds[size_t(row.bgNum)] = backgroundOf(k).far;
        }
        return s;
    }();
    return set;
}

} // namespace content::arenas
