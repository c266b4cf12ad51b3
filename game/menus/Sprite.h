#pragma once
// A picture of the game drawn from shapes: a body part of a skin, its outline, a pair of
// wings, an accessory, a weapon on a menu preview. Layer 0 is drawn by the sprite renderer
// that shows the picture; the others are drawn over it, in order, by renderers below it
// (SpriteSlot). A layer takes a fixed colour or the wearer's side colour, so one picture
// serves the blue and the red fighter alike and still tells them apart.

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Shape.h"

namespace game {

enum class Tone : unsigned char {
    Fixed,       // `color` as it is
    Side,        // the wearer's side colour
    SideDark,    // the side colour towards ink
    SideLight,   // the side colour towards white
};

struct SpriteLayer {
    eng::Shape shape;   // in the picture's own units; placed by its offset
    eng::Color color = eng::Color::white();
    Tone tone = Tone::Fixed;
};

struct Sprite {
    std::vector<SpriteLayer> layers;
    bool empty() const { return layers.empty(); }
};

// The colour a layer is drawn in for a wearer of side colour `side`.
inline eng::Color toneColor(const SpriteLayer& l, eng::Color side) {
    constexpr eng::Color kInk{0.07f, 0.08f, 0.11f};
    switch (l.tone) {
    case Tone::Fixed: return l.color;
    case Tone::Side: return side.withAlpha(l.color.a);
    case Tone::SideDark: return eng::lerp(side, kInk, 0.45f).withAlpha(l.color.a);
    case Tone::SideLight: return eng::lerp(side, eng::Color::white(), 0.55f).withAlpha(l.color.a);
    }
    return l.color;
}

} // namespace game
