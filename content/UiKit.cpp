#include "content/UiKit.h"

#include "content/Palette.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Layers.h"

namespace content::ui {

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

eng::Button& button(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, const std::string& text,
                    Anchor a, eng::Vec2 pos, eng::Vec2 size, std::function<void()> onClick, eng::Color color) {
    eng::Shape shape = eng::Shape::rounded({1, 1}, size.y * 0.3f);
    shape.outlineWidth = 3;
    shape.outlineColor = palette::PanelEdge;
    eng::SceneObject* o = panel(scene, parent, name, a, pos, size, color, shape);
    auto& b = o->addComponent<eng::Button>(std::move(onClick));
    label(scene, o, name + " Label", text, Anchor::stretch(), {0, 0}, {0, 0}, int(size.y * 0.42f), palette::Text);
    return b;
}

} // namespace content::ui
