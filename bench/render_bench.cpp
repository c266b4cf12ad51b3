// CPU time to build and submit one frame to a 1280 x 720 offscreen target: 200 sprites of
// mixed outlined shapes, 20 line renderers and 20 world texts (plus a variant whose texts
// change every frame, and one at the lowest quality). The offscreen target is SDL's software
// renderer, so the figure includes rasterising the triangles.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

using namespace eng;

namespace {

// Times frame drawing on a scene that is built once, outside the measured loop. build() fills a
// Runtime, runs one frame and creates the renderer, and the benchmarks then call render()
// repeatedly and copy the renderer's statistics into counters. The last benchmark skips all that
// and feeds shapes straight to the tessellator. The text pointers are borrowed from components in
// the scene, so they are usable only while the runtime lives. Members are destroyed in reverse
// order, so the renderer goes before the runtime it was created from.
struct BenchScene {
    std::unique_ptr<Runtime> rt;
    std::unique_ptr<Renderer> renderer;
    std::vector<TextMesh*> texts;
};

// The kind follows i % 5 and the outline i % 3, so the combinations repeat every 15 indices. Both
// sizes are drawn before the switch, so every kind takes two values from the generator, even the
// circle, which uses one.
Shape shapeFor(int i, Random& rng) {
    Shape s;
    float a = rng.range(0.3f, 1.2f), b = rng.range(0.3f, 1.2f);
    switch (i % 5) {
    case 0: s = Shape::capsule({a * 0.4f, b * 1.5f}); break;
    case 1: s = Shape::circle(a); break;
    case 2: s = Shape::rounded({a * 1.5f, b}, 0.15f); break;
    case 3: s = Shape::polygon({{-a * 0.5f, 0}, {a * 0.5f, 0}, {a * 0.5f, b * 1.5f}, {0, b * 1.8f}, {-a * 0.5f, b * 1.5f}}); break;
    default: s = Shape::rect({a, b}); break;
    }
    // Remainders 0 and 1 get an outline: of 200 shapes, 134 are outlined and 66 are plain.
    if (i % 3 != 2) {
        s.outlineWidth = 0.05f;
        s.outlineColor = Color::black();
    }
    return s;
}

// `parts` is a bit mask, and the default 15 = 1 + 2 + 4 + 8 builds everything. A part left out
// also skips its random draws, so the lines built alone stand elsewhere than the lines of the full
// scene.
BenchScene build(int quality, int parts = 15) {
    BenchScene b;
    RuntimeOptions options;
    options.screenWidth = 1280;
    options.screenHeight = 720;
    b.rt = std::make_unique<Runtime>(options);
    b.rt->setQualityLevel(quality);
    Scene& s = b.rt->scene();
    Random rng(42);
    SceneObject* camObj = s.createObject("Main Camera");
    camObj->setTag("MainCamera");
    camObj->addComponent<Camera>().orthographicSize = 5;
    if (parts & 1) s.createObject("Backdrop")->addComponent<SpriteRenderer>(
        Shape::gradient({20, 10}, Color{0.2f, 0.3f, 0.5f}, Color{0.5f, 0.4f, 0.5f}), Color::white(), -100);
    for (int i = 0; i < ((parts & 2) ? 200 : 0); ++i) {
        SceneObject* o = s.createObject("Sprite");
        o->transform().setLocalPosition({rng.range(-8.5f, 8.5f), rng.range(-4.5f, 4.5f), 0});
        o->transform().setLocalAngle(rng.range(-180.0f, 180.0f));
        o->addComponent<SpriteRenderer>(shapeFor(i, rng), Color{rng.value(), rng.value(), rng.value()}, i % 7);
    }
    for (int i = 0; i < ((parts & 4) ? 20 : 0); ++i) {
        auto& l = s.createObject("Line")->addComponent<LineRenderer>();
        Vec2 p{rng.range(-8.0f, 4.0f), rng.range(-4.0f, 4.0f)};
        // Each step moves right by at least 0.1, so a line never doubles back. Ten points make
        // nine segments, so x ends at 4 + 9 * 0.6 = 9.4 at most.
        for (int k = 0; k < 10; ++k) {
            l.points.push_back({p.x, p.y, 0});
            p += Vec2{rng.range(0.1f, 0.6f), rng.range(-0.5f, 0.5f)};
        }
        l.startWidth = 0.12f;
        l.endWidth = 0.03f;
        l.startColor = Color{1, 0.9f, 0.3f};
        l.endColor = Color{1, 0.4f, 0.2f, 0.3f};
        l.sortingOrder = 8;
    }
    for (int i = 0; i < ((parts & 8) ? 20 : 0); ++i) {
        SceneObject* o = s.createObject("Text");
        o->transform().setLocalPosition({rng.range(-7.0f, 7.0f), rng.range(-4.0f, 4.0f), 0});
        auto& t = o->addComponent<TextMesh>();
        // Multiples of 37 give twenty different strings, from "Score 0" to "Score 703", so no two
        // texts show the same line.
        t.text = "Score " + std::to_string(i * 37);
        t.characterSize = rng.range(0.3f, 0.8f);
        t.sortingOrder = 9;
        b.texts.push_back(&t);
    }
    s.commit();
    // The only runtime frame: the timed loops just render, so scene updates are not in their
    // figures.
    b.rt->frame(0.02f);
    // The renderer is given the Runtime object itself, which stays at the same heap address when
    // `b` is returned, because only the owning pointers move.
    b.renderer = Renderer::createOffscreen(1280, 720, *b.rt);
    b.renderer->render();   // warm-up: buffers grown, glyphs cached
    return b;
}

// Call after the timed loop. The values are plain counters, which the library reports as they are,
// not divided by time or iterations.
void reportStats(benchmark::State& state, const Renderer& r) {
    state.counters["triangles"] = double(r.stats().triangles);
    state.counters["batches"] = double(r.stats().geometryCalls);
    state.counters["texts"] = double(r.stats().textDraws);
}

void BM_RenderFrame(benchmark::State& state) {
    // The library may call this function several times while it settles on an iteration count, and
    // each call builds a new scene. Only the loop below is timed.
    BenchScene b = build(int(state.range(0)));
    for (auto _ : state) b.renderer->render();
    reportStats(state, *b.renderer);
}
BENCHMARK(BM_RenderFrame)->Arg(2)->Arg(0)->ArgName("quality")->Unit(benchmark::kMicrosecond);

// One part of the frame alone: 1 backdrop, 2 sprites, 4 lines, 8 texts.
void BM_RenderPart(benchmark::State& state) {
    BenchScene b = build(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) b.renderer->render();
    reportStats(state, *b.renderer);
}
// Two qualities times five masks make ten runs. Mask 0 leaves just the camera, a baseline to
// compare the single parts with.
BENCHMARK(BM_RenderPart)->ArgsProduct({{2, 0}, {0, 1, 2, 4, 8}})->ArgNames({"quality", "parts"})->Unit(benchmark::kMicrosecond);

// Every text changes every frame: each line of text is rendered by the font library again.
void BM_RenderFrameChangingTexts(benchmark::State& state) {
    BenchScene b = build(2);
    int n = 0;
    for (auto _ : state) {
        ++n;
        // `n` grows with every iteration, so no string returns within a run. Building the strings
        // is inside the timed loop and counts towards the figure.
        for (TextMesh* t : b.texts) t->text = "Score " + std::to_string(n);
        b.renderer->render();
    }
    reportStats(state, *b.renderer);
}
BENCHMARK(BM_RenderFrameChangingTexts)->Unit(benchmark::kMicrosecond);

// The geometry alone (no SDL): the 200 sprites' shapes tessellated into one batch.
void BM_TessellateSprites(benchmark::State& state) {
    Random rng(42);
    std::vector<Shape> shapes;
    std::vector<Affine2> poses;
    for (int i = 0; i < 200; ++i) {
        shapes.push_back(shapeFor(i, rng));
        float a = rng.range(-3.14f, 3.14f), ppu = 72;
        // Rotation by `a`, scaled by 72, with y mirrored for a target whose y runs downwards. At a
        // = 0 the four factors are 72, 0, 0, -72, so one unit up in the shape is 72 pixels up on
        // the screen.
        poses.push_back({ppu * std::cos(a), -ppu * std::sin(a), -ppu * std::sin(a), -ppu * std::cos(a),
                         rng.range(0.0f, 1280.0f), rng.range(0.0f, 720.0f)});
    }
    Tessellator tess;
    ShapePainter painter(tess);
    for (auto _ : state) {
        // Without this the batch would grow by 200 shapes per iteration. Clearing at the start,
        // not the end, also leaves the last batch in place for the triangle count after the loop.
        tess.clear();
        for (size_t i = 0; i < shapes.size(); ++i) painter.draw(shapes[i], shapes[i].size, {1, 1}, poses[i], Color::white());
        // Makes the result count as used, so the compiler cannot drop the work.
        benchmark::DoNotOptimize(tess.indices().data());
    }
    state.counters["triangles"] = double(tess.indices().size() / 3);
}
BENCHMARK(BM_TessellateSprites)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
