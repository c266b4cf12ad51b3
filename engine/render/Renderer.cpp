// The renderer on SDL2's 2D renderer: a window's renderer, or a software renderer drawing
// into a surface for headless runs. Everything is triangles plus one texture copy per line
// of text; on the software renderer the triangles are filled into its surface by our own
// rasteriser (SoftRaster), on any other through SDL_RenderGeometry.
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <typeindex>
#include <unordered_map>

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Picture.h"
#include "engine/render/PngWriter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiDraw.h"

namespace eng {
namespace {

enum class Kind : uint8_t { Other, Sprite, Line, Text, Particles, Canvas };

// One entry of the world's draw list: the sort keys copied from the component and an unowned
// pointer to it. The pointer holds good while the scene keeps the component, so drawFrame collects
// afresh before using the list.
struct Item {
    int layer, order;
    uint64_t serial;
    Kind kind;
    const Component* component;
};

// Owns the SDL renderer and the offscreen surface, but borrows the runtime and the window. The
// factories pass either a window or a surface, and the size and read-back code branches on which
// one is null.
class SdlRenderer final : public Renderer {
public:
    // stats_ is declared before painter_ and is therefore constructed first, which matters because
    // the painter's constructor is handed stats_. Member order decides this, not the order written
    // here.
    SdlRenderer(Runtime& rt, SDL_Window* window, SDL_Renderer* sdl, SDL_Surface* surface, bool software)
        : rt_(rt), window_(window), sdl_(sdl), surface_(surface), software_(software),
          painter_(std::make_unique<Painter>(sdl, stats_)) {}

    ~SdlRenderer() override {
        painter_.reset();   // its textures belong to the SDL renderer
        SDL_DestroyRenderer(sdl_);
        // The software renderer draws into this surface, so it is freed after the renderer that
        // points at it.
        if (surface_) SDL_FreeSurface(surface_);
    }

    void render() override {
        drawFrame();
        SDL_RenderPresent(sdl_);
    }

    // Drops the alpha byte while copying: pixel 2 moves from offset 8 in the RGBA buffer to offset
    // 6 in the RGB one. With a window, readPixels draws and presents the frame again.
    bool saveScreenshot(const std::string& pngPath) override {
        std::vector<uint8_t> rgba;
        if (!readPixels(rgba)) {
            logError("render", "screenshot not written: the frame could not be read (" + std::string(SDL_GetError()) + ")");
            return false;
        }
        int w = outputWidth(), h = outputHeight();
        std::vector<uint8_t> rgb(size_t(w) * size_t(h) * 3);
        for (size_t i = 0, n = size_t(w) * size_t(h); i < n; ++i) {
            rgb[i * 3] = rgba[i * 4];
            rgb[i * 3 + 1] = rgba[i * 4 + 1];
            rgb[i * 3 + 2] = rgba[i * 4 + 2];
        }
        return writePng(pngPath, w, h, 3, rgb.data());
    }

    bool readPixels(std::vector<uint8_t>& rgba) override {
        int w = outputWidth(), h = outputHeight();
        if (w <= 0 || h <= 0) return false;
        // A window's back buffer is undefined after present: draw the frame again and read
        // it before presenting. An offscreen surface keeps its frame.
        bool redraw = window_ || !haveFrame_;
        if (redraw) drawFrame();
        rgba.resize(size_t(w) * size_t(h) * 4);
        // RGBA32 means the byte order r, g, b, a whatever the machine's endianness, so callers can
        // index channels directly. The pitch of w * 4 leaves no padding between rows.
        bool ok = SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4) == 0;
        if (redraw && window_) SDL_RenderPresent(sdl_);
        return ok;
    }

    // Flips y, because the caller counts rows from the bottom and the buffer from the top: in a
    // frame 600 high, y = 0 is row 599. Coordinates outside the output and failed reads give an
    // all-zero pixel. A window pays a full redraw and read-back per call.
    Pixel readPixel(int x, int y) override {
        int w = outputWidth(), h = outputHeight();
        if (x < 0 || y < 0 || x >= w || y >= h) return {};
        if (window_) {
            std::vector<uint8_t> rgba;
            if (!readPixels(rgba)) return {};
            size_t i = (size_t(h - 1 - y) * size_t(w) + size_t(x)) * 4;
            return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
        }
        if (!haveFrame_) drawFrame();
        uint8_t px[4] = {};
        SDL_Rect r{x, h - 1 - y, 1, 1};
        if (SDL_RenderReadPixels(sdl_, &r, SDL_PIXELFORMAT_RGBA32, px, 4) != 0) return {};
        return {px[0], px[1], px[2], px[3]};
    }

    int outputWidth() const override {
        if (surface_) return surface_->w;
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(sdl_, &w, &h);
        return w;
    }
    int outputHeight() const override {
        if (surface_) return surface_->h;
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(sdl_, &w, &h);
        return h;
    }
    SDL_Renderer* sdl() override { return sdl_; }
    void releaseCaches() override {
        painter_->textCache().releaseAll();
        painter_->shapes().releaseCaches();
    }
    const Stats& stats() const override { return stats_; }

private:
    // Draws the frame into the target, without presenting it.
    void drawFrame();
    void collect(Scene& scene);
    Kind kindOf(const Component& c);
    void drawSprite(const SpriteRenderer& s);
    void drawLine(const LineRenderer& l);
    void drawTextMesh(const TextMesh& t);
    void drawParticles(const ParticleSystem& ps);
    void drawDebug(Scene& scene);

    Runtime& rt_;
    SDL_Window* window_;
    SDL_Renderer* sdl_;
    SDL_Surface* surface_;
    bool software_;
    Stats stats_;
    std::unique_ptr<Painter> painter_;
    bool haveFrame_ = false;

    Affine2 worldToPx_;    // main camera's view: world units to output pixels
    Affine2 screenToPx_;   // runtime screen pixels (origin bottom-left) to output pixels
    // Pixels in one world unit. Like worldToPx_, it is set in frames with a main camera and keeps
    // its old value otherwise.
    float worldPxPerUnit_ = 1;

    std::unordered_map<std::type_index, Kind> kinds_;
    std::vector<Item> items_;
    std::vector<const Canvas*> canvases_;
    // Working space for drawLine, kept as members so that the memory is reused from line to line.
    std::vector<Vec2> linePts_;
    std::vector<float> lineWidths_;
    std::vector<SDL_Color> lineCols_;
    std::vector<float> lineAlong_;
};

Kind SdlRenderer::kindOf(const Component& c) {
    // One dynamic_cast chain per component type, then a table look-up.
    auto [it, inserted] = kinds_.try_emplace(std::type_index(typeid(c)), Kind::Other);
    // The key is the dynamic type, so a class derived from SpriteRenderer gets its own entry and
    // still resolves to Sprite. A type that matches nothing stays Other and is remembered too,
    // which spares undrawn components repeated casts.
    if (inserted) {
        if (dynamic_cast<const SpriteRenderer*>(&c)) it->second = Kind::Sprite;
        else if (dynamic_cast<const LineRenderer*>(&c)) it->second = Kind::Line;
        else if (dynamic_cast<const TextMesh*>(&c)) it->second = Kind::Text;
        else if (dynamic_cast<const ParticleSystem*>(&c)) it->second = Kind::Particles;
        else if (dynamic_cast<const Canvas*>(&c)) it->second = Kind::Canvas;
    }
    return it->second;
}

// Refills items_ with what the camera sees and canvases_ with screen-space UI, both sorted back to
// front. Calling it for a second scene discards the first scene's lists.
void SdlRenderer::collect(Scene& scene) {
    items_.clear();
    canvases_.clear();
    for (SceneObject* o : scene.allObjects(false)) {
        for (const auto& cp : o->components()) {
            const Component& c = *cp;
            if (!c.enabled()) continue;
            switch (kindOf(c)) {
            case Kind::Sprite: {
                auto& s = static_cast<const SpriteRenderer&>(c);
                items_.push_back({s.sortingLayer, s.sortingOrder, c.serial(), Kind::Sprite, &c});
                break;
            }
            case Kind::Line: {
                auto& l = static_cast<const LineRenderer&>(c);
                items_.push_back({l.sortingLayer, l.sortingOrder, c.serial(), Kind::Line, &c});
                break;
            }
            case Kind::Text: {
                auto& t = static_cast<const TextMesh&>(c);
                items_.push_back({t.sortingLayer, t.sortingOrder, c.serial(), Kind::Text, &c});
                break;
            }
            case Kind::Particles: {
                auto& p = static_cast<const ParticleSystem&>(c);
                if (p.aliveCount() > 0) items_.push_back({p.sortingLayer, p.sortingOrder, c.serial(), Kind::Particles, &c});
                break;
            }
            case Kind::Canvas: {
                auto& cv = static_cast<const Canvas&>(c);
                // A canvas inside another is drawn as part of the outer tree.
                const SceneObject* parent = o->parent();
                if (parent && parent->getComponentInParent<Canvas>()) break;
                if (cv.renderMode == CanvasRenderMode::WorldSpace) {
                    items_.push_back({0, cv.sortingOrder, c.serial(), Kind::Canvas, &c});
                } else {
                    canvases_.push_back(&cv);
                }
                break;
            }
            case Kind::Other: break;
            }
        }
    }
    // std::sort may reorder equal elements, so the serial settles ties and keeps overlapping items
    // from swapping between frames. The layer counts first: layer 0, order 5 draws before layer 1,
    // order 0.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.serial < b.serial;
    });
    std::sort(canvases_.begin(), canvases_.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->serial() < b->serial();
    });
}

// The flip comes first in the chain so that it mirrors the sprite about its own origin and not
// about the world's.
void SdlRenderer::drawSprite(const SpriteRenderer& s) {
    if (s.color.a <= 0) return;
    Affine2 toPx = Affine2::scale(s.flipX ? -1.0f : 1.0f, s.flipY ? -1.0f : 1.0f)
                       .then(objectAffine(s.transform()))
                       .then(worldToPx_);
    // A radius in pixels around the object's origin, taken from the larger axis scale so that a
    // stretched sprite is not culled too early. An extent of 0.5 at 40 pixels per unit gives 20 +
    // 2 = 22.
    float reach = shapeExtent(s.shape) * std::max(toPx.scaleX(), toPx.scaleY()) + 2.0f;
    if (!painter_->visible(toPx.apply({0, 0}), reach)) {
        ++stats_.culled;
        return;
    }
    painter_->shape(s.shape, s.shape.size, {1, 1}, toPx, s.color);
    ++stats_.worldItems;
}

void SdlRenderer::drawLine(const LineRenderer& l) {
    int n = l.positionCount();
    if (n == 0) return;
    // Widths are world units; points kept in local space also take the object's scale.
    float widthScale = worldPxPerUnit_;
    if (!l.useWorldSpace) {
        Vec3 s = l.transform().lossyScale();
        // A stroke has one width per point, so the two axis scales are merged into their geometric
        // mean: 2 and 8 give 4. The absolute value covers mirrored objects, whose product is
        // negative.
        widthScale *= std::sqrt(std::fabs(s.x * s.y));
    }
    linePts_.resize(size_t(n));
    lineAlong_.resize(size_t(n));
    float total = 0;
    Vec2 prev;
    for (int i = 0; i < n; ++i) {
        Vec2 w = l.worldPoint(i).xy();
        if (i > 0) total += distance(w, prev);
        lineAlong_[size_t(i)] = total;
        prev = w;
        linePts_[size_t(i)] = worldToPx_.apply(w);
    }
    // A straight band of one width with butt caps (the arena backdrop) is a gradient
    // rectangle: drawn as one, it takes the renderer's fast path for opaque rectangles.
    if (n == 2 && !l.roundCaps && l.startWidth == l.endWidth && l.startColor.a >= 1 && l.endColor.a >= 1) {
        // Local +y runs from the first point to the second, and a gradient's top edge is at +y, so
        // endColor is passed as the top colour. The length test below also guards the division by
        // len.
        Vec2 along = linePts_[1] - linePts_[0];
        float len = along.magnitude();
        float width = std::max(0.0f, l.startWidth) * widthScale;
        if (len > 0 && width > 0) {
            Vec2 d = along / len;
            Vec2 mid = (linePts_[0] + linePts_[1]) * 0.5f;
            Affine2 frame{-d.y, d.x, d.x, d.y, mid.x, mid.y};   // local x across the band, local y along it
            Shape band = Shape::gradient({width, len}, l.endColor, l.startColor);
            painter_->shape(band, band.size, {1, 1}, frame, Color::white());
            ++stats_.worldItems;
        }
        return;
    }
    lineWidths_.resize(size_t(n));
    lineCols_.resize(size_t(n));
    for (int i = 0; i < n; ++i) {
        // t is the share of the length covered so far, so uneven spacing does not skew widths or
        // colours: points at 0, 3 and 4 units give 0, 0.75 and 1. When the points all coincide the
        // total is 0 and the index is used instead; a single point gets 0.
        float t = total > 0 ? lineAlong_[size_t(i)] / total : (n > 1 ? float(i) / float(n - 1) : 0.0f);
        lineWidths_[size_t(i)] = std::max(0.0f, lerp(l.startWidth, l.endWidth, t)) * widthScale;
        lineCols_[size_t(i)] = toSdl(lerp(l.startColor, l.endColor, t));
    }
    StrokeStyle st;
    st.cap = l.roundCaps ? LineCap::Round : LineCap::Butt;
    painter_->tess().stroke(linePts_.data(), lineWidths_.data(), lineCols_.data(), n, st);
    painter_->flushIfLarge();
    ++stats_.worldItems;
}

void SdlRenderer::drawTextMesh(const TextMesh& t) {
    if (t.text.empty() || t.color.a <= 0 || t.characterSize <= 0) return;
    TextCache& cache = painter_->textCache();
    if (!cache.available()) return;
    Affine2 toPx = objectAffine(t.transform()).then(worldToPx_);
    // characterSize is the height of one line; the glyph size follows from the font's spacing.
    float emLocal = t.characterSize / cache.lineSkipPerPoint();
    float exact = emLocal * toPx.scaleY();
    if (exact < 0.5f) return;
    Painter::TextBlock b;
    b.text = t.text;
    b.pointSize = TextCache::steppedPointSize(exact);
    // Dividing by the stepped size, not the exact one, keeps the text's height in local units the
    // same whichever size was picked. An emLocal of 0.5 at 20 points gives 0.025.
    b.em = emLocal / float(b.pointSize);
    b.bold = t.bold;
    b.align = t.anchor;   // a zero box at the origin puts the anchor point there
    painter_->text(b, toPx, t.color);
    ++stats_.worldItems;
}

// Size and colour are interpolated over each particle's age. Going from size 0.2 to 0, a particle
// halfway through its life at 40 pixels per unit has a radius of 0.5 * 0.1 * 40 = 2 pixels.
void SdlRenderer::drawParticles(const ParticleSystem& ps) {
    Tessellator& tess = painter_->tess();
    for (const auto& p : ps.particles()) {
        float t = clamp01(p.age / p.life);
        float r = 0.5f * std::max(0.0f, lerp(ps.startSize, ps.endSize, t)) * worldPxPerUnit_;
        Vec2 c = worldToPx_.apply(p.pos);
        if (r <= 0 || !painter_->visible(c, r + 1)) continue;
        Color col = lerp(ps.startColor, ps.endColor, t);
        if (col.a <= 0) continue;
        tess.disc(c, r, toSdl(col));
    }
    painter_->flushIfLarge();
    ++stats_.worldItems;
}

// The physics layer's colliders and joints, thin and translucent over the frame.
class DebugSink final : public PhysicsDebugSink {
public:
    DebugSink(Tessellator& t, const Affine2& toPx) : tess_(t), toPx_(toPx) {}
    // Two points make an open line; three or more make a closed outline over a fill with a quarter
    // of the colour's alpha. The fill is told not to assume a convex polygon.
    void polygon(const Vec2* points, int count, Color color) override {
        if (count < 2) return;
        pts_.resize(size_t(count));
        for (int i = 0; i < count; ++i) pts_[size_t(i)] = toPx_.apply(points[i]);
        if (count >= 3) tess_.fill(pts_.data(), nullptr, toSdl(color.withAlpha(color.a * 0.25f)), count, false);
        strokeWith(color, count >= 3);
    }
    void circle(Vec2 centre, float radius, Color color) override {
        float r = radius * std::sqrt(std::fabs(toPx_.det()));
        Vec2 c = toPx_.apply(centre);
        tess_.disc(c, r, toSdl(color.withAlpha(color.a * 0.25f)));
        // At least 12 points keep small circles round. The loop stops one step short of the full
        // turn because the closed stroke supplies the last edge.
        int segs = std::max(12, Tessellator::arcSegments(r, 2 * kPi));
        pts_.resize(size_t(segs));
        for (int i = 0; i < segs; ++i) {
            float a = 2 * kPi * float(i) / float(segs);
            pts_[size_t(i)] = c + Vec2{std::cos(a), std::sin(a)} * r;
        }
        strokeWith(color, true);
    }
    void segment(Vec2 a, Vec2 b, Color color) override {
        pts_ = {toPx_.apply(a), toPx_.apply(b)};
        strokeWith(color, false);
    }

private:
    void strokeWith(Color color, bool closed) {
        style_.closed = closed;
        // This width is in pixels, so the lines stay equally thin whatever the zoom.
        widths_.assign(pts_.size(), 1.5f);
        cols_.assign(pts_.size(), toSdl(color));
        tess_.stroke(pts_.data(), widths_.data(), cols_.data(), int(pts_.size()), style_);
    }
    Tessellator& tess_;
    Affine2 toPx_;
    StrokeStyle style_;
    std::vector<Vec2> pts_;
    std::vector<float> widths_;
    std::vector<SDL_Color> cols_;
};

// Relies on worldToPx_ from this frame's camera. The flush puts the lines down before the overlay
// scene's canvases are drawn over them.
void SdlRenderer::drawDebug(Scene& scene) {
    DebugSink sink(painter_->tess(), worldToPx_);
    scene.physics().debugDraw(sink);
    painter_->flush();
}

// screenToPx_ is set first because worldToPx_ is built from it. Without a main camera the
// background is black and world items are skipped, while screen-space canvases still draw.
void SdlRenderer::drawFrame() {
    stats_ = {};
    const int outW = outputWidth(), outH = outputHeight();
    // At least 1, because both sizes are divisors below. With a screen of 800 x 600 and an output
    // of 1600 x 1200, screen point (0, 0) maps to pixel (0, 1200) and (0, 600) to (0, 0).
    const float screenW = float(std::max(1, rt_.screenWidth())), screenH = float(std::max(1, rt_.screenHeight()));
    // Screen pixels have the origin at the bottom-left; SDL's at the top-left.
    screenToPx_ = {float(outW) / screenW, 0, 0, -float(outH) / screenH, 0, float(outH)};

    Scene& scene = rt_.scene();
    Camera* cam = Camera::main(scene);
    Color bg = cam ? cam->backgroundColor : Color::black();
    // The software renderer draws into the offscreen surface or the window's own surface.
    SDL_Surface* target = !software_ ? nullptr : surface_ ? surface_ : SDL_GetWindowSurface(window_);
    // A window's surface is fetched again for each frame because SDL replaces it when the window
    // is resized, and a kept pointer would dangle.
    painter_->beginFrame(outW, outH, rt_.qualityLevel(), software_, target);
    painter_->clear(toSdl(bg.withAlpha(1)));
    collect(scene);
    if (cam) {
        const Transform& t = cam->transform();
        Vec3 p = t.position();
        // orthographicSize is half the visible height in world units: 5 on a screen 600 high gives
        // 60 pixels per unit. A size of 0 or less gives scale 0, which collapses the world to a
        // point.
        float ppu = cam->orthographicSize > 0 ? screenH / (2 * cam->orthographicSize) : 0.0f;
        float a = t.angle() * kDeg2Rad, co = std::cos(a), sn = std::sin(a);
        // World to screen: undo the camera's turn and position, scale, centre on the screen.
        Affine2 view{ppu * co, ppu * sn, -ppu * sn, ppu * co, 0, 0};
        // The camera's position must land on the screen's centre, so the negated position goes
        // through the same turn and scale before half the screen is added. Unturned at x = 3 with
        // 60 pixels per unit and a width of 800, tx is -180 + 400 = 220, and world x = 3 lands on
        // 180 + 220 = 400.
        Vec2 off = view.applyVector({-p.x, -p.y});
        view.tx = off.x + screenW * 0.5f;
        view.ty = off.y + screenH * 0.5f;
        worldToPx_ = view.then(screenToPx_);
        // The determinant is negative because pixel y runs downwards, hence the absolute value.
        // Its root gives one factor for widths even when the two axes scale differently.
        worldPxPerUnit_ = std::sqrt(std::fabs(worldToPx_.det()));
        for (const Item& it : items_) {
            switch (it.kind) {
            case Kind::Sprite: drawSprite(static_cast<const SpriteRenderer&>(*it.component)); break;
            case Kind::Line: drawLine(static_cast<const LineRenderer&>(*it.component)); break;
            case Kind::Text: drawTextMesh(static_cast<const TextMesh&>(*it.component)); break;
            case Kind::Particles: drawParticles(static_cast<const ParticleSystem&>(*it.component)); break;
            case Kind::Canvas:
                drawCanvasTree(*painter_, static_cast<const Canvas&>(*it.component), worldToPx_, stats_);
                break;
            case Kind::Other: break;
            }
        }
        painter_->flush();
    }
    for (const Canvas* cv : canvases_) {
        drawCanvasTree(*painter_, *cv, screenToPx_, stats_);
        painter_->flush();
    }
    // Without a camera worldToPx_ would be unset or left over from an earlier frame.
    if (debugColliders && cam) drawDebug(scene);
    if (overlay) {
        // This overwrites items_ and canvases_, so it has to stay after the last use of the main
        // scene's lists. World items gathered from the overlay are not drawn.
        collect(*overlay);
        for (const Canvas* cv : canvases_) {
            drawCanvasTree(*painter_, *cv, screenToPx_, stats_);
            painter_->flush();
        }
    }
    painter_->endFrame();
    haveFrame_ = true;
}

} // namespace

std::unique_ptr<Renderer> Renderer::createForWindow(SDL_Window* window, Runtime& runtime) {
    if (!window) {
        logError("render", "no window to draw into");
        return nullptr;
    }
    // Without framebuffer acceleration (Xvfb runs) the software renderer is the fast one.
    const char* accel = SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    // SDL_GetHint returns null for an unset hint, hence the test before the comparisons. An unset
    // hint leaves the accelerated renderer as the first choice.
    bool preferSoftware = accel && (SDL_strcmp(accel, "0") == 0 || SDL_strcasecmp(accel, "false") == 0);
    SDL_Renderer* sdl = nullptr;
    if (!preferSoftware) sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!sdl) sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl) {
        logError("render", std::string("no renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl, &info);
    // Asked of the renderer SDL made, not taken from preferSoftware, since the fallback may have
    // ended in software too. drawFrame uses the answer to decide whether it needs a target
    // surface. If the query fails, the zeroed info gives false and the log shows "?".
    bool software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    logInfo("render", std::string("drawing with SDL's ") + (info.name ? info.name : "?") + " renderer");
    return std::make_unique<SdlRenderer>(runtime, window, sdl, nullptr, software);
}

std::unique_ptr<Renderer> Renderer::createOffscreen(int width, int height, Runtime& runtime) {
    if (width <= 0 || height <= 0) {
        logError("render", "an offscreen target needs a positive size, not " + std::to_string(width) + " x " +
                               std::to_string(height));
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        logError("render", std::string("no offscreen surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    if (!sdl) {
        logError("render", std::string("no software renderer: ") + SDL_GetError());
        // No SdlRenderer owns the surface yet, so this path frees it. After the return below, the
        // destructor does.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    // The null window tells readPixels and readPixel that the surface keeps its frame, so they
    // draw one just when none exists yet.
    return std::make_unique<SdlRenderer>(runtime, nullptr, sdl, surface, true);
}

} // namespace eng
