#pragma once
// A small headless scene for render tests: a runtime with a screen of kW x kH pixels, a
// main camera, helpers to add objects, and an offscreen renderer of the same size.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>

#include "engine/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {

inline std::ostream& operator<<(std::ostream& os, const Renderer::Pixel& p) {
    return os << "rgba(" << int(p.r) << ", " << int(p.g) << ", " << int(p.b) << ", " << int(p.a) << ")";
}

inline std::ostream& operator<<(std::ostream& os, const Color& c) {
    return os << "colour(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

class RenderFixture : public ::testing::Test {
protected:
    static constexpr int kW = 320, kH = 240;
    // Camera size 5 on 240 pixels: 24 pixels per world unit, world (0, 0) at screen (160, 120).
    static constexpr float kPixelsPerUnit = 24;
    static constexpr Color kBackground{0.1f, 0.2f, 0.3f, 1};

    RenderFixture() {
        RuntimeOptions o;
        o.screenWidth = kW;
        o.screenHeight = kH;
        rt = std::make_unique<Runtime>(o);
        SceneObject* cam = scene().createObject("Main Camera");
        cam->setTag("MainCamera");
        cam->transform().setLocalPosition({0, 0, -10});
        camera = &cam->addComponent<Camera>();
        camera->orthographicSize = 5;
        camera->backgroundColor = kBackground;
    }

    Scene& scene() { return rt->scene(); }

    SpriteRenderer& sprite(Shape shape, Color c, Vec2 pos, int order = 0, SceneObject* parent = nullptr) {
        SceneObject* o = scene().createObject("Sprite", parent);
        o->transform().setLocalPosition({pos.x, pos.y, 0});
        return o->addComponent<SpriteRenderer>(std::move(shape), c, order);
    }

    // Commits what was built, runs one frame (canvases lay out) and draws it.
    Renderer& draw() {
        scene().commit();
        rt->frame(0.02f);
        if (!renderer) renderer = Renderer::createOffscreen(kW, kH, *rt);
        EXPECT_NE(renderer, nullptr);
        renderer->render();
        return *renderer;
    }

    // The pixel under a world point (after draw()).
    Renderer::Pixel atWorld(Vec2 w) {
        Vec3 s = camera->worldToScreenPoint({w.x, w.y, 0});
        return renderer->readPixel(int(std::floor(s.x)), int(std::floor(s.y)));
    }
    Renderer::Pixel atScreen(float x, float y) { return renderer->readPixel(int(x), int(y)); }

    static bool looksLike(Renderer::Pixel p, Color c) { return near(p, c, 3); }
    static bool near(Renderer::Pixel p, Color c, int tolerance) {
        auto ch = [](float v) { return int(std::lround(v * 255)); };
        return std::abs(p.r - ch(c.r)) <= tolerance && std::abs(p.g - ch(c.g)) <= tolerance &&
               std::abs(p.b - ch(c.b)) <= tolerance;
    }

    std::unique_ptr<Runtime> rt;
    Camera* camera = nullptr;
    std::unique_ptr<Renderer> renderer;
};

#define EXPECT_PIXEL(pixel, colour) EXPECT_PRED2(::eng::RenderFixture::looksLike, pixel, colour)

} // namespace eng
