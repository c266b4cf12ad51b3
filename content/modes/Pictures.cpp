// Flags, portraits and round numbers drawn from shapes, for the online-style opponents and
// the tournament's round indicator. All invented: the flags belong to no country.
#include <array>
#include <cmath>

#include "content/modes/Modes.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"

namespace content {
namespace {

using eng::Color;
using eng::Shape;
using eng::Vec2;
using Layer = game::Picture::Layer;

// The corners `min` and `max` are fractions of the picture with y growing upwards; left out, the
// layer covers the whole picture.
Layer layer(Shape s, Color c, Vec2 min = {0, 0}, Vec2 max = {1, 1}) { return {std::move(s), c, min, max}; }

// Flag colours: strong and distinct, as flags are.
constexpr std::array<Color, 12> kFlagColours = {{
    {0.80f, 0.10f, 0.16f}, {0.98f, 0.98f, 0.96f}, {0.06f, 0.26f, 0.62f}, {0.99f, 0.78f, 0.10f},
    {0.05f, 0.50f, 0.28f}, {0.08f, 0.08f, 0.10f}, {0.93f, 0.45f, 0.10f}, {0.36f, 0.70f, 0.92f},
    {0.48f, 0.14f, 0.52f}, {0.60f, 0.08f, 0.12f}, {0.20f, 0.72f, 0.55f}, {0.96f, 0.60f, 0.70f},
}};

// Wraps past the table's end, so callers can pass any multiple of an index from 0 up: 14 gives
// entry 2.
Color flagColour(int i) { return kFlagColours[size_t(i) % kFlagColours.size()]; }

// A five-pointed star filling its rectangle (for the flags' emblems).
Shape star() {
    // Ten corners, 36 degrees apart from straight up: even ones are tips at radius 0.5, odd ones
    // notches at 0.2. The outline is centred on the origin.
    std::vector<Vec2> pts;
    for (int i = 0; i < 10; ++i) {
        const float a = eng::kPi * 0.5f + float(i) * eng::kPi / 5;
        const float r = i % 2 == 0 ? 0.5f : 0.2f;
        pts.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    return Shape::polygon(pts);
}

} // namespace

// The children are made once, clear and inactive, to be filled by a picture later. The longest
// list made here is a portrait's, with six layers.
eng::SceneObject* pictureFrame(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, ui::Anchor a,
                               eng::Vec2 pos, eng::Vec2 size) {
    eng::SceneObject* frame = ui::element(scene, parent, name, a, pos, size);
    for (int i = 0; i < game::Picture::kPictureLayers; ++i) {
        eng::SceneObject* l = ui::panel(scene, frame, name + " Layer " + std::to_string(i + 1), ui::Anchor::stretch(),
                                        {0, 0}, {0, 0}, Color::clear(), Shape::rect({1, 1}));
        // A picture is decoration: its layers must not catch presses meant for a control.
        l->getComponent<eng::Image>()->raycastTarget = false;
        l->setActive(false);
    }
    return frame;
}

// Layouts by index: three stripes across, three down, two halves with an emblem, a cross, a
// disc on a field, a band with a star.
game::Picture flagPicture(int index) {
    const int kind = index % 6;
    // The steps 5 and 7 share no factor with the 12 colours, so `a` and `b` each go through the
    // whole table. They never match, as their entries differ by an odd number (2 * index + 3).
    // Index 0 takes entries 1, 4 and 8. Layouts and colours together repeat after 12 indexes.
    const Color a = flagColour(index * 5 + 1), b = flagColour(index * 7 + 4), c = flagColour(index * 3 + 8);
    game::Picture p;
    // The field comes first because later layers cover it; the striped layouts leave a third of it
    // bare as their first stripe.
    p.layers.push_back(layer(Shape::rect({1, 1}), a));
    switch (kind) {
    case 0:
        p.layers.push_back(layer(Shape::rect({1, 1}), b, {0, 1.0f / 3}, {1, 2.0f / 3}));
        p.layers.push_back(layer(Shape::rect({1, 1}), c, {0, 0}, {1, 1.0f / 3}));
        break;
    case 1:
        p.layers.push_back(layer(Shape::rect({1, 1}), b, {1.0f / 3, 0}, {2.0f / 3, 1}));
        p.layers.push_back(layer(Shape::rect({1, 1}), c, {2.0f / 3, 0}, {1, 1}));
        break;
    case 2:
        p.layers.push_back(layer(Shape::rect({1, 1}), b, {0, 0}, {1, 0.5f}));
        p.layers.push_back(layer(Shape::circle(1), c, {0.36f, 0.26f}, {0.64f, 0.74f}));
        break;
    case 3:
        p.layers.push_back(layer(Shape::rect({1, 1}), b, {0.28f, 0}, {0.42f, 1}));
        p.layers.push_back(layer(Shape::rect({1, 1}), b, {0, 0.42f}, {1, 0.58f}));
        break;
    case 4:
        // The box is narrower in fractions because flags are wider than tall: at 96 by 64 it comes
        // to about 35 by 38.
        p.layers.push_back(layer(Shape::circle(1), b, {0.32f, 0.2f}, {0.68f, 0.8f}));
        break;
    default:
        p.layers.push_back(layer(Shape::rect({1, 1}), b, {0, 0.3f}, {1, 0.7f}));
        p.layers.push_back(layer(star(), c, {0.08f, 0.32f}, {0.3f, 0.68f}));
        break;
    }
    return p;
}

// A head and shoulders: backdrop, shirt, face, hair and two eyes.
game::Picture portraitPicture(int index) {
    static constexpr std::array<Color, 6> kSkin = {{{0.98f, 0.84f, 0.70f}, {0.90f, 0.70f, 0.52f},
                                                    {0.76f, 0.55f, 0.38f}, {0.56f, 0.38f, 0.25f},
                                                    {0.40f, 0.27f, 0.18f}, {0.95f, 0.78f, 0.62f}}};
    static constexpr std::array<Color, 7> kHair = {{{0.10f, 0.08f, 0.07f}, {0.40f, 0.24f, 0.12f},
                                                    {0.86f, 0.68f, 0.30f}, {0.70f, 0.20f, 0.10f},
                                                    {0.85f, 0.85f, 0.88f}, {0.25f, 0.45f, 0.90f},
                                                    {0.80f, 0.30f, 0.60f}}};
    static constexpr std::array<Color, 8> kBack = {{{0.22f, 0.28f, 0.45f}, {0.40f, 0.22f, 0.30f},
                                                    {0.20f, 0.38f, 0.32f}, {0.42f, 0.36f, 0.20f},
                                                    {0.30f, 0.24f, 0.46f}, {0.18f, 0.34f, 0.48f},
                                                    {0.46f, 0.28f, 0.18f}, {0.26f, 0.26f, 0.30f}}};
    const Color skin = kSkin[size_t(index) % kSkin.size()];
    // Skin, hair and backdrop cycle at 6, 7 and 8, so the combination first repeats after 168
    // indexes. Index 2 gives skin 2, hair 0 and shirt colour 0.
    const Color hair = kHair[size_t(index * 3 + 1) % kHair.size()];
    const Color shirt = flagColour(index * 5 + 2);
    game::Picture p;
    // The backdrop has to stay layer 0: the online screens recolour `layers[0]` to mark the
    // player's own portrait.
    p.layers.push_back(layer(Shape::circle(1), kBack[size_t(index) % kBack.size()]));
    p.layers.push_back(layer(Shape::circle(1), shirt, {0.17f, -0.02f}, {0.83f, 0.4f}));
    // The face spans 0.3 to 0.78 in height, so short hair shows above it, long hair also reaches
    // below the chin (0.22), and tall hair rises to 0.95.
    switch (index % 3) {   // hair behind the face: short, long, tall
    case 0: p.layers.push_back(layer(Shape::circle(1), hair, {0.27f, 0.36f}, {0.73f, 0.86f})); break;
    case 1: p.layers.push_back(layer(Shape::circle(1), hair, {0.24f, 0.22f}, {0.76f, 0.85f})); break;
    default: p.layers.push_back(layer(Shape::circle(1), hair, {0.33f, 0.48f}, {0.67f, 0.95f})); break;
    }
    p.layers.push_back(layer(Shape::circle(1), skin, {0.31f, 0.3f}, {0.69f, 0.78f}));
    const Color eye{0.08f, 0.08f, 0.12f};
    p.layers.push_back(layer(Shape::circle(1), eye, {0.39f, 0.53f}, {0.45f, 0.6f}));
    p.layers.push_back(layer(Shape::circle(1), eye, {0.55f, 0.53f}, {0.61f, 0.6f}));
    return p;
}

game::Picture roundPicture(int round) {
    game::Picture p;
    const float w = 0.18f, gap = 0.1f;
    const float total = float(round) * w + float(round - 1) * gap;
    for (int i = 0; i < round; ++i) {
        // Centres the row of bars. For round 3 the total is 0.74, so bars start at 0.13, 0.41 and
        // 0.69 and end at 0.87; a fourth would make it 1.02, wider than the frame. Round 0 gives
        // no layers.
        const float x0 = 0.5f - total * 0.5f + float(i) * (w + gap);
        p.layers.push_back(layer(Shape::rounded({1, 1}, 0.4f), Color(1.0f, 0.80f, 0.25f), {x0, 0}, {x0 + w, 1}));
    }
    return p;
}

eng::Shape unknownOpponent() {
    // The points follow the outline in order, from the lower left corner up the shoulder to the
    // neck.
    std::vector<Vec2> pts = {{-0.46f, -0.5f}, {-0.44f, -0.26f}, {-0.3f, -0.13f}, {-0.13f, -0.07f}};
    // The head is an arc of radius 0.25 around (0, 0.18), run clockwise over the top. It starts
    // and ends near x = -0.125 and 0.125, where it meets the neck points at -0.13 and 0.13.
    for (int deg = 240; deg >= -60; deg -= 15) {
        const float a = float(deg) * eng::kDeg2Rad;
        pts.push_back({0.25f * std::cos(a), 0.18f + 0.25f * std::sin(a)});
    }
    // The left side mirrored and in reverse order, so the outline doesn't cross itself and closes
    // along the bottom edge.
    for (Vec2 q : {Vec2{0.13f, -0.07f}, Vec2{0.3f, -0.13f}, Vec2{0.44f, -0.26f}, Vec2{0.46f, -0.5f}}) pts.push_back(q);
    return Shape::polygon(pts);
}

} // namespace content
