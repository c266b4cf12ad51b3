#pragma once
// Where a player sees a menu object, for taps in tests: a UI element's rectangle, or for a
// world object of the touch menu (a collider) its bounds through the main camera.

#include <string>

#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace testsupport {

// The rectangle on screen (pixels, origin bottom-left) of the active object `name`; an empty
// one when there is none or it shows nowhere.
inline eng::Rect screenRect(eng::Scene& scene, const std::string& name) {
    eng::SceneObject* o = scene.find(name);
    if (!o) return {};
    if (auto* rt = o->getComponent<eng::RectTransform>()) return rt->worldRect();
    auto* c = o->getComponent<eng::Collider>();
    eng::Camera* cam = eng::Camera::main(scene);
    if (!c || !cam) return {};
    eng::Vec2 lo, hi;
    c->bounds(lo, hi);
    const eng::Vec3 a = cam->worldToScreenPoint({lo.x, lo.y, 0}), b = cam->worldToScreenPoint({hi.x, hi.y, 0});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

inline eng::Vec2 screenCentre(eng::Scene& scene, const std::string& name) {
    const eng::Rect r = screenRect(scene, name);
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

} // namespace testsupport
