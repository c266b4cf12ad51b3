#pragma once
// Builders for the UI pieces every screen uses: canvases, panels, texts and buttons, the
// layout rules that keep them apart on every screen shape, and the drawn icons.
// Sizes and positions are in canvas units of a 1280 x 720 reference screen. The canvases
// scale halfway between width and height, so a screen's size in canvas units depends on
// its shape only: from 1108 x 831 at 4:3 to 1466 x 628 at 21:9.

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Shape.h"

namespace eng {
class Scene;
class SceneObject;
class Text;
class Button;
} // namespace eng

namespace content::ui {

struct Anchor {
    eng::Vec2 min{0.5f, 0.5f}, max{0.5f, 0.5f}, pivot{0.5f, 0.5f};
    static Anchor centre() { return {}; }
    static Anchor top() { return {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}}; }
    static Anchor bottom() { return {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}}; }
    static Anchor topLeft() { return {{0, 1}, {0, 1}, {0, 1}}; }
    static Anchor topRight() { return {{1, 1}, {1, 1}, {1, 1}}; }
    static Anchor bottomLeft() { return {{0, 0}, {0, 0}, {0, 0}}; }
    static Anchor bottomRight() { return {{1, 0}, {1, 0}, {1, 0}}; }
    static Anchor stretch() { return {{0, 0}, {1, 1}, {0.5f, 0.5f}}; }
    // Spanning the parent's top edge from x = `from` to x = `to` (fractions of its width).
    static Anchor topSpan(float from, float to) { return {{from, 1}, {to, 1}, {0.5f, 0.5f}}; }
};

eng::SceneObject* canvas(eng::Scene& scene, const std::string& name, int sortingOrder, eng::SceneObject* parent = nullptr);

// A rectangle element under `parent`, placed at `pos` from its anchor.
eng::SceneObject* element(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, Anchor a,
                          eng::Vec2 pos, eng::Vec2 size);
eng::SceneObject* panel(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, Anchor a,
                        eng::Vec2 pos, eng::Vec2 size, eng::Color color, eng::Shape shape = eng::Shape::rounded({1, 1}, 18));
eng::Text& label(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, const std::string& text,
                 Anchor a, eng::Vec2 pos, eng::Vec2 size, int fontSize, eng::Color color, bool bold = true);
eng::Button& button(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, const std::string& text,
                    Anchor a, eng::Vec2 pos, eng::Vec2 size, std::function<void()> onClick,
                    eng::Color color);
// A square button showing a drawn icon (the icon's pieces are added to it by the caller).
eng::Button& iconButton(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, Anchor a,
                        eng::Vec2 pos, float size, std::function<void()> onClick, eng::Color color);
// A piece of an icon: an image of `shape` filling a square of `size` canvas units at `pos`
// from the parent's centre; it never takes pointer presses (the button under it does).
eng::SceneObject* iconPart(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, eng::Vec2 pos,
                           eng::Vec2 size, eng::Color color, eng::Shape shape);

// A horizontal band across `parent` between a strip of `top` canvas units at its top and one
// of `bottom` units at its bottom: what sits in the middle of a screen whose top and bottom
// edges are taken (a title, a row of settings) goes into it, so it shrinks with the screen's
// height instead of running into them.
eng::SceneObject* band(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, float top, float bottom);

// The fight's top strip, shared by the persistent canvas (home and sound buttons) and the
// fight canvas (health bars, scores): the buttons in the corners, the two scores side by side
// at the centre, each health bar filling the room between its corner's button and its score.
struct HudMetrics {
    float margin = 20;        // from the screen's edges
    float button = 76;        // the square home and sound buttons
    float gap = 18;           // between neighbours in the strip
    float scoreWidth = 92;    // one score's pill
    float scoreHeight = 76;
    float scoreGap = 12;      // between the two pills
    float barHeight = 30;     // a health bar's fill
    float barEdge = 5;        // its frame around the fill, on every side

    float stripCentre() const { return margin + button * 0.5f; }   // below the screen's top
    // The insets of a bar's fill (its slot) from the screen's side and from the centre line;
    // the bar's frame takes the last barEdge units of each.
    float barOuterInset() const { return margin + button + gap + barEdge; }
    float barInnerInset() const { return scoreGap * 0.5f + scoreWidth + gap + barEdge; }
};
inline constexpr HudMetrics kHud{};

// Drawn icons: polygons in the unit square (-0.5 to 0.5), for UI images.
namespace icons {
eng::Shape house();
eng::Shape speaker();
// One arc of the sound waves, between radii `inner` and `outer` (of the unit square) about
// the speaker's mouth, opening to the right.
eng::Shape wave(float inner, float outer);
eng::Shape cross(float thickness);
} // namespace icons

} // namespace content::ui
