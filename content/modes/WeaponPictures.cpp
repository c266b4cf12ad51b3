// The weapon pictures of the online-style presentation: a silhouette per weapon, drawn from
// one of a few shapes, and the weapon's name under it.
#include <array>
#include <cmath>

#include "content/Palette.h"
#include "content/modes/Modes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace content {
namespace {

using eng::Color;
using eng::Shape;
using eng::Vec2;

// Draws a weapon's picture from a table instead of image files: the weapon number picks a row, and
// the row gives a name, a colour and one of a few silhouettes. The silhouette decides both the
// outline, built in a box one unit wide around the origin, and the rectangle the picture gives it.
// Several weapons share a silhouette and differ only in colour and name, so changing one outline
// changes every weapon that uses it. The finished picture is handed back hidden, and whoever asked
// for it has to activate it.
enum class Look { Blade, Knife, Headed, Gun, LongGun, Ball, Bow, Star, Boot, Fist, Cone, Board, Beam, Tube, Pole };

// The table fills these fields by position, so their order here must match the order in its rows.
struct WeaponLook {
    const char* name;
    Look look;
    Color color;
};

// Shared tints: changing one recolours each row that names it, so steel alone covers the sword,
// the knife, the saw and others.
constexpr Color kSteel{0.82f, 0.85f, 0.90f};
constexpr Color kWood{0.62f, 0.42f, 0.24f};
constexpr Color kGold{1.0f, 0.78f, 0.25f};
constexpr Color kDark{0.28f, 0.30f, 0.36f};

// Weapon number n is entry n - 1.
constexpr std::array<WeaponLook, 31> kLooks = {{
    {"SWORD", Look::Blade, kSteel},          {"HAMMER", Look::Headed, kDark},
    {"GRAPPLING HOOK", Look::Bow, kSteel},   {"PISTOL", Look::Gun, kDark},
    {"MAGIC WAND", Look::Pole, {0.75f, 0.45f, 1.0f}}, {"YO-YO", Look::Ball, {0.95f, 0.30f, 0.35f}},
    {"BOW", Look::Bow, kWood},               {"BOOTS", Look::Boot, {0.55f, 0.35f, 0.20f}},
    {"PUNCH", Look::Fist, {0.95f, 0.30f, 0.25f}}, {"ICE CREAM", Look::Cone, {1.0f, 0.75f, 0.85f}},
    {"SNEAKERS", Look::Boot, {0.30f, 0.65f, 1.0f}}, {"KNIFE", Look::Knife, kSteel},
    {"GUITAR", Look::Board, {0.85f, 0.45f, 0.15f}}, {"KATANA", Look::Blade, {0.92f, 0.92f, 0.96f}},
    {"BOMBS", Look::Ball, {0.12f, 0.12f, 0.14f}}, {"PORTAL GUN", Look::Gun, {0.35f, 0.85f, 0.95f}},
    {"SCYTHE", Look::Headed, {0.70f, 0.72f, 0.78f}}, {"SAW", Look::Star, kSteel},
    {"AXE", Look::Headed, kSteel},           {"LANCE", Look::Pole, kSteel},
    {"SNIPER", Look::LongGun, kDark},        {"SHIELD", Look::Board, {0.30f, 0.50f, 0.95f}},
    {"GAUNTLET", Look::Fist, kGold},         {"SPEAR", Look::Pole, kWood},
    {"LIGHTSABER", Look::Beam, {0.40f, 1.0f, 0.55f}}, {"BAZOOKA", Look::Tube, {0.35f, 0.45f, 0.30f}},
    {"PICKAXE", Look::Headed, kWood},        {"SHURIKEN", Look::Star, kDark},
    {"IRON HAND", Look::Fist, kSteel},       {"BRUSH", Look::Pole, {0.95f, 0.55f, 0.20f}},
    {"ELECTRIC AXE", Look::Headed, {0.45f, 0.80f, 1.0f}},
}};

// Gives the point-built silhouettes one common ink outline. The points are joined in the order
// given, so inserting one out of turn bends the outline. The circle, ring, rounded and capsule
// shapes don't pass through here and set their outline themselves.
Shape poly(std::vector<Vec2> pts) {
    Shape s = Shape::polygon(std::move(pts));
    s.outlineWidth = 3;
    s.outlineColor = palette::Ink;
    return s;
}

Shape shapeOf(Look look) {
    switch (look) {
    case Look::Blade: return poly({{-0.06f, -0.5f}, {0.06f, -0.5f}, {0.06f, -0.22f}, {0.2f, -0.22f}, {0.2f, -0.16f},
                                   {0.07f, -0.16f}, {0.07f, 0.38f}, {0, 0.5f}, {-0.07f, 0.38f}, {-0.07f, -0.16f},
                                   {-0.2f, -0.16f}, {-0.2f, -0.22f}, {-0.06f, -0.22f}});
    case Look::Knife: return poly({{-0.05f, -0.5f}, {0.05f, -0.5f}, {0.05f, -0.1f}, {0.1f, -0.1f}, {0.02f, 0.4f},
                                   {-0.1f, -0.1f}, {-0.05f, -0.1f}});
    case Look::Headed: return poly({{-0.04f, -0.5f}, {0.04f, -0.5f}, {0.04f, 0.2f}, {0.3f, 0.2f}, {0.3f, 0.46f},
                                    {-0.3f, 0.46f}, {-0.3f, 0.2f}, {-0.04f, 0.2f}});
    case Look::Gun: return poly({{-0.4f, 0.0f}, {0.45f, 0.0f}, {0.45f, 0.22f}, {-0.4f, 0.22f}, {-0.4f, 0.1f},
                                 {-0.2f, 0.1f}, {-0.25f, -0.3f}, {-0.4f, -0.3f}});
    case Look::LongGun: return poly({{-0.5f, -0.08f}, {0.5f, -0.02f}, {0.5f, 0.04f}, {-0.2f, 0.1f}, {-0.3f, -0.3f},
                                     {-0.45f, -0.3f}});
    case Look::Ball: { Shape s = Shape::circle(1); s.outlineWidth = 3; s.outlineColor = palette::Ink; return s; }
    case Look::Bow: { Shape s = Shape::ring(1, 10); s.outlineWidth = 2; s.outlineColor = palette::Ink; return s; }
    case Look::Star: {
        std::vector<Vec2> pts;
        // Sixteen points, 22.5 degrees apart, alternate between radius 0.5 and 0.24, which makes
        // eight tips. Point 0 is the tip (0.5, 0), point 1 the notch near (0.22, 0.09), point 2
        // the next tip at 45 degrees.
        for (int i = 0; i < 16; ++i) {
            const float a = float(i) * eng::kPi / 8;
            const float r = i % 2 == 0 ? 0.5f : 0.24f;
            pts.push_back({std::cos(a) * r, std::sin(a) * r});
        }
        return poly(pts);
    }
    case Look::Boot: return poly({{-0.2f, 0.45f}, {0.1f, 0.45f}, {0.1f, -0.1f}, {0.45f, -0.2f}, {0.45f, -0.45f},
                                  {-0.2f, -0.45f}});
    // The same unit square as the board, with a slightly larger corner; what mainly tells them
    // apart is the rectangle from sizeOf, 90 x 90 here and 80 x 120 there.
    case Look::Fist: { Shape s = Shape::rounded({1, 1}, 28); s.outlineWidth = 3; s.outlineColor = palette::Ink; return s; }
    case Look::Cone: return poly({{0, -0.5f}, {0.3f, 0.1f}, {0.25f, 0.35f}, {0, 0.5f}, {-0.25f, 0.35f}, {-0.3f, 0.1f}});
    case Look::Board: { Shape s = Shape::rounded({1, 1}, 24); s.outlineWidth = 3; s.outlineColor = palette::Ink; return s; }
    case Look::Beam: { Shape s = Shape::capsule({0.18f, 1}); s.outlineWidth = 3; s.outlineColor = palette::Ink; return s; }
    case Look::Tube: return poly({{-0.5f, -0.12f}, {0.5f, -0.12f}, {0.5f, 0.12f}, {-0.5f, 0.12f}});
    case Look::Pole: return poly({{-0.04f, -0.5f}, {0.04f, -0.5f}, {0.04f, 0.3f}, {0.12f, 0.3f}, {0, 0.5f},
                                  {-0.12f, 0.3f}, {-0.04f, 0.3f}});
    }
    // Reached only by a value with no case above; a new look without its own case would show as a
    // plain square with no outline.
    return Shape::rect({1, 1});
}

// The shape's rectangle inside a 150 x 150 picture: long things stand tall, round ones are square.
Vec2 sizeOf(Look look) {
    switch (look) {
    case Look::Ball: case Look::Bow: case Look::Star: case Look::Fist: return {90, 90};
    // These outlines run along x, so their rectangle is wide instead of tall.
    case Look::Gun: case Look::LongGun: case Look::Tube: return {150, 90};
    case Look::Board: return {80, 120};
    // A new look lands here unless it is listed above, and gets the tall rectangle.
    default: return {110, 150};
    }
}

} // namespace

eng::SceneObject* weaponPicture(eng::Scene& scene, eng::SceneObject* parent, int number) {
    // The number must be from 1 to 31, as the index isn't checked and 0 would wrap to a huge one.
    // Number 4 reads entry 3, the pistol: a dark gun in a 150 x 90 rectangle.
    const WeaponLook& w = kLooks[size_t(number - 1)];
    eng::SceneObject* o = ui::element(scene, parent, "Weapon Picture " + std::to_string(number), ui::Anchor::centre(),
                                      {0, 0}, {160, 200});
    // Starting 10 below the top, the tallest shape (150) ends at 160 of the 200 units, just clear
    // of the 36-high name at the bottom.
    ui::panel(scene, o, std::string(w.name) + " Shape", ui::Anchor::top(), {0, -10}, sizeOf(w.look), w.color,
              shapeOf(w.look));
    ui::label(scene, o, std::string(w.name) + " Name", w.name, ui::Anchor::bottom(), {0, 0}, {240, 36}, 24,
              palette::Text);
    // The shape and the name are children of this element, so switching it alone hides or shows
    // both.
    o->setActive(false);
    return o;
}

} // namespace content
