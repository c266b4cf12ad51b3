/*
 * Turns short calls into finished UI objects, so that screens share one scale, layer and look. The
 * helpers build on each other: an element is a placed rectangle, a panel adds an image to it, a
 * label adds text, and the buttons add a click callback to a panel. Positions and sizes are in the
 * units of the canvas's reference resolution. The icon functions return outlines in a box of about
 * one unit around the origin, to be drawn at the size given to the icon part.
 */
#include "content/UiKit.h"

#include <cmath>

#include "content/Palette.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Layers.h"

namespace content::ui {

// With the 1280 by 720 reference, one canvas unit is one pixel on a screen of that size. The match
// value of 0.5 weighs width and height equally on other screens.
eng::SceneObject* canvas(eng::Scene& scene, const std::string& name, int sortingOrder, eng::SceneObject* parent) {
    eng::SceneObject* o = scene.createObject(name, parent);
    o->addComponent<eng::RectTransform>();
    auto& c = o->addComponent<eng::Canvas>();
    c.sortingOrder = sortingOrder;
    auto& scaler = o->addComponent<eng::CanvasScaler>();
    scaler.referenceResolution = {1280, 720};
    scaler.matchWidthOrHeight = 0.5f;
    o->setLayer(game::layers::Ui);
    return o;
}

eng::SceneObject* element(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, Anchor a,
                          eng::Vec2 pos, eng::Vec2 size) {
    eng::SceneObject* o = scene.createObject(name, parent);
    auto& rt = o->addComponent<eng::RectTransform>();
    rt.anchorMin = a.min;
    rt.anchorMax = a.max;
    rt.pivot = a.pivot;
    // The size is relative to the anchors: with stretched anchors {0, 0} fills the parent and a
    // negative size leaves a margin. The position is set last because its meaning depends on the
    // anchors and pivot above.
    rt.sizeDelta = size;
    rt.setAnchoredPosition(pos);
    o->setLayer(game::layers::Ui);
    return o;
}

eng::SceneObject* panel(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, Anchor a,
                        eng::Vec2 pos, eng::Vec2 size, eng::Color color, eng::Shape shape) {
    eng::SceneObject* o = element(scene, parent, name, a, pos, size);
    o->addComponent<eng::Image>(std::move(shape), color);
    return o;
}

eng::Text& label(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, const std::string& text,
                 Anchor a, eng::Vec2 pos, eng::Vec2 size, int fontSize, eng::Color color, bool bold) {
    eng::SceneObject* o = element(scene, parent, name, a, pos, size);
    auto& t = o->addComponent<eng::Text>(text, fontSize, color);
    t.bold = bold;
    return t;
}

// Corner radius and font size follow the height: a button 90 high gets a radius of 27 and, after
// truncation, a font size of 37.
eng::Button& button(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, const std::string& text,
                    Anchor a, eng::Vec2 pos, eng::Vec2 size, std::function<void()> onClick, eng::Color color) {
    eng::Shape shape = eng::Shape::rounded({1, 1}, size.y * 0.3f);
    shape.outlineWidth = 3;
    shape.outlineColor = palette::PanelEdge;
    eng::SceneObject* o = panel(scene, parent, name, a, pos, size, color, shape);
    auto& b = o->addComponent<eng::Button>(std::move(onClick));
    // The label has to stay the button's first child: the menu's health-bar toggle finds its text
    // through child(0).
    label(scene, o, name + " Label", text, Anchor::stretch(), {0, 0}, {0, 0}, int(size.y * 0.42f), palette::Text);
    return b;
}

eng::Button& iconButton(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, Anchor a,
                        eng::Vec2 pos, float size, std::function<void()> onClick, eng::Color color) {
    eng::Shape shape = eng::Shape::rounded({1, 1}, size * 0.26f);
    shape.outlineWidth = 3;
    shape.outlineColor = palette::PanelEdge;
    eng::SceneObject* o = panel(scene, parent, name, a, pos, {size, size}, color, shape);
    return o->addComponent<eng::Button>(std::move(onClick));
}

eng::SceneObject* iconPart(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, eng::Vec2 pos,
                           eng::Vec2 size, eng::Color color, eng::Shape shape) {
    eng::SceneObject* o = panel(scene, parent, name, Anchor::centre(), pos, size, color, std::move(shape));
    // Icon parts lie on top of buttons; without this they would take the pointer themselves
    // instead of leaving it to the button below.
    o->getComponent<eng::Image>()->raycastTarget = false;
    return o;
}

eng::SceneObject* band(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, float top, float bottom) {
    // Removing both margins from the height and shifting by half their difference puts each edge
    // in place. With top 100 and bottom 40 on a parent 720 high, the band is 580 high and centred
    // 30 below the middle, so its edges are at +260 and -320.
    return element(scene, parent, name, Anchor::stretch(), {0, (bottom - top) * 0.5f}, {0, -(top + bottom)});
}

namespace icons {

using eng::Vec2;

eng::Shape house() {
    return eng::Shape::polygon({{0, 0.44f},
                                {-0.44f, 0.02f},
                                {-0.31f, 0.02f},
                                {-0.31f, -0.42f},
                                {-0.09f, -0.42f},
                                {-0.09f, -0.14f},
                                {0.09f, -0.14f},
                                {0.09f, -0.42f},
                                {0.31f, -0.42f},
                                {0.31f, 0.02f},
                                {0.44f, 0.02f}});
}

eng::Shape speaker() {
    return eng::Shape::polygon(
        {{-0.42f, -0.13f}, {-0.2f, -0.13f}, {0.04f, -0.36f}, {0.04f, 0.36f}, {-0.2f, 0.13f}, {-0.42f, 0.13f}});
}

// Traces a curved strip: the outer arc upwards, then the inner arc back down, 22 points in all.
// `inner` must be smaller than `outer`. The centre lies at 0.06, just right of the speaker's edge
// at 0.04.
eng::Shape wave(float inner, float outer) {
    constexpr int kSegments = 10;
    constexpr float kHalfAngle = 0.87f;   // radians: the arc spans 100 degrees
    const Vec2 mouth{0.06f, 0};
    std::vector<Vec2> pts;
    for (int i = 0; i <= kSegments; ++i) {
        float a = -kHalfAngle + 2 * kHalfAngle * float(i) / kSegments;
        pts.push_back(mouth + Vec2{std::cos(a), std::sin(a)} * outer);
    }
    // Runs backwards so that the outline closes without crossing itself.
    for (int i = kSegments; i >= 0; --i) {
        float a = -kHalfAngle + 2 * kHalfAngle * float(i) / kSegments;
        pts.push_back(mouth + Vec2{std::cos(a), std::sin(a)} * inner);
    }
    return eng::Shape::polygon(std::move(pts));
}

eng::Shape cross(float thickness) {
    // A plus sign turned by 45 degrees.
    const float h = thickness * 0.5f, l = 0.5f;
    // The corners go round the plus in order, as the polygon needs; `thickness` must stay below 1,
    // or the arms no longer stand out from the middle.
    const Vec2 plus[] = {{h, -l}, {h, -h}, {l, -h}, {l, h}, {h, h}, {h, l},
                         {-h, l}, {-h, h}, {-l, h}, {-l, -h}, {-h, -h}, {-h, -l}};
    const float c = std::sqrt(0.5f);
    std::vector<Vec2> pts;
    // Rotation by 45 degrees, with c as both sine and cosine; 0.9 shrinks the result to stay
    // inside the box. For thickness 0.26 the corner (0.5, 0.13) lands at about (0.24, 0.40).
    for (Vec2 p : plus) pts.push_back(Vec2{p.x - p.y, p.x + p.y} * c * 0.9f);
    return eng::Shape::polygon(std::move(pts));
}

} // namespace icons

} // namespace content::ui
