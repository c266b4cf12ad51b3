#pragma once
// Builders for the UI pieces every screen uses: canvases, panels, texts and buttons.
// Sizes and positions are in canvas units of a 1280 x 720 reference screen.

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

} // namespace content::ui
