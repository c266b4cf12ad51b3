/*
 * Maps points between screen pixels and world units for an orthographic view and finds a scene's
 * main camera. Both directions take their scale from unitsPerPixel and their origin from the
 * middle of the screen, so one undoes the other while the screen height and orthographic size are
 * positive. The viewport variants only rescale by the screen size and delegate.
 */
#include "engine/render/Camera.h"

#include "engine/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace eng {
namespace {

// World units per pixel; a degenerate size or screen maps everything to the camera's centre
// rather than to infinities.
float unitsPerPixel(const Camera& cam) {
    float h = cam.pixelHeight();
    return h > 0 ? 2.0f * cam.orthographicSize / h : 0.0f;
}

} // namespace

float Camera::pixelWidth() const { return float(runtime().screenWidth()); }
float Camera::pixelHeight() const { return float(runtime().screenHeight()); }

float Camera::aspect() const {
    float h = pixelHeight();
    return h > 0 ? pixelWidth() / h : 1.0f;
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    const Transform& t = transform();
    Vec3 cam = t.position();
    float upp = unitsPerPixel(*this);
    Vec2 local{(screen.x - pixelWidth() * 0.5f) * upp, (screen.y - pixelHeight() * 0.5f) * upp};
    Vec2 w = rotate(local, t.angle());
    return {cam.x + w.x, cam.y + w.y, cam.z + screen.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    const Transform& t = transform();
    Vec3 cam = t.position();
    float upp = unitsPerPixel(*this);
    float ppu = upp > 0 ? 1.0f / upp : 0.0f;
    // The steps of screenToWorldPoint in reverse: position off, then the turn, then the scale. At
    // size 5 and height 1000 a pixel is 0.01 units, so 2 units right of an unturned camera is 200
    // pixels right of centre.
    Vec2 local = rotate(Vec2{world.x - cam.x, world.y - cam.y}, -t.angle());
    return {local.x * ppu + pixelWidth() * 0.5f, local.y * ppu + pixelHeight() * 0.5f, world.z - cam.z};
}

Vec3 Camera::viewportToWorldPoint(Vec3 viewport) const {
    return screenToWorldPoint({viewport.x * pixelWidth(), viewport.y * pixelHeight(), viewport.z});
}

Vec3 Camera::worldToViewportPoint(Vec3 world) const {
    Vec3 s = worldToScreenPoint(world);
    float w = pixelWidth(), h = pixelHeight();
    return {w > 0 ? s.x / w : 0.0f, h > 0 ? s.y / h : 0.0f, s.z};
}

Camera* Camera::main(Scene& scene) {
    // A disabled tagged camera does not end the search.
    for (SceneObject* o : scene.findAllWithTag("MainCamera"))
        if (auto* c = o->getComponent<Camera>(); c && c->enabled()) return c;
    for (Camera* c : scene.findObjectsOfType<Camera>())
        if (c->enabled()) return c;
    return nullptr;
}

} // namespace eng
