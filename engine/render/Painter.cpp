/*
 * Collects a frame's shapes into one tessellated batch and puts it on the output together with
 * cached lines of text. A frame runs beginFrame, the drawing calls, then endFrame; beginFrame
 * decides whether target_ is set, and that choice steers clear, flush and text between writing
 * pixels through raster_ and going through SDL. Stacking order is kept by flushing: text empties
 * the batch before it draws, and the direct path first makes SDL finish its queue. If raster_
 * cannot start, the same work falls back to SDL calls.
 */
#include "engine/render/Painter.h"

#include <cmath>

#include "engine/core/SceneObject.h"

namespace eng {
namespace {

float horizontalFactor(TextAnchor a) {
    switch (a) {
    case TextAnchor::UpperLeft: case TextAnchor::MiddleLeft: case TextAnchor::LowerLeft: return 0.0f;
    case TextAnchor::UpperRight: case TextAnchor::MiddleRight: case TextAnchor::LowerRight: return 1.0f;
    default: return 0.5f;
    }
}

float verticalFactor(TextAnchor a) {   // 1 = upper
    switch (a) {
    case TextAnchor::UpperLeft: case TextAnchor::UpperCenter: case TextAnchor::UpperRight: return 1.0f;
    case TextAnchor::LowerLeft: case TextAnchor::LowerCenter: case TextAnchor::LowerRight: return 0.0f;
    default: return 0.5f;
    }
}

// Clamps, then rounds to nearest: 0.5 gives 128 and 1 gives 255, so the cast cannot overflow.
uint8_t byte(float v) { return uint8_t(clamp01(v) * 255.0f + 0.5f); }

} // namespace

// Scale acts before rotation, and z is dropped. With scale (2, 1) and a 90 degree turn, the local
// point (1, 0) lands 2 units above the object's position.
Affine2 objectAffine(const Transform& t) {
    Vec3 p = t.position();
    Vec3 s = t.lossyScale();
    float a = t.angle() * kDeg2Rad;
    float c = std::cos(a), sn = std::sin(a);
    return {s.x * c, -s.y * sn, s.x * sn, s.y * c, p.x, p.y};
}

// The stats are kept by pointer, so they must outlive the painter.
Painter::Painter(SDL_Renderer* sdl, Renderer::Stats& stats) : sdl_(sdl), stats_(&stats), text_(sdl) {}

// Pieces of about this many pixels balance SDL's cost per triangle against its cost per
// pixel of a triangle's bounding box (measured with bench/render_bench).
constexpr float kSoftwarePiece = 16.0f;

void Painter::beginFrame(int outputW, int outputH, int quality, bool software, SDL_Surface* target) {
    outW_ = outputW;
    outH_ = outputH;
    quality_ = quality;
    tess_.setFeather(quality > 0 ? 1.0f : 0.0f);
    software_ = software;
    // Direct filling needs the software renderer and a surface of exactly the output's size in a
    // supported layout. Otherwise target_ stays null, and every later test of it picks the SDL
    // path.
    target_ = software && target && target->w == outputW && target->h == outputH && SoftRaster::supports(target)
                  ? target
                  : nullptr;
    // Filled directly, a triangle costs only the pixels it covers: long slivers need no cuts.
    tess_.setMaxPiece(software && !target_ ? kSoftwarePiece : 0.0f);
    tess_.setSplitOpaque(software);
    tess_.setRowStrips(target_ != nullptr);
    tess_.setViewport(target_ ? float(outputW) : 0.0f, target_ ? float(outputH) : 0.0f);
    tess_.setCullBounds(float(outputW), float(outputH));
    text_.setKeepCoverage(target_ != nullptr);
    tess_.clear();
    // A snapshot of a running count; endFrame subtracts it to report this frame's records alone.
    recordsAtFrameStart_ = shapes_.pictureRecords();
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
}

void Painter::clear(SDL_Color c) {
    if (target_) {
        tess_.fillRect({0, 0, float(outW_), float(outH_)}, c);
        return;
    }
    SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, 255);
    SDL_RenderClear(sdl_);
}

void Painter::endFrame() {
    flush();
    text_.endFrame();
    shapes_.endFrame();
    stats_->pictureRecords = shapes_.pictureRecords() - recordsAtFrameStart_;
    stats_->textCacheEntries = text_.entryCount();
}

void Painter::flush() {
    if (tess_.empty()) return;
    const auto& v = tess_.vertices();
    const auto& i = tess_.indices();
    const auto& rects = tess_.rects();
    // What SDL has queued (the clear, texts) lies under this batch.
    if (target_ && SDL_RenderFlush(sdl_) == 0 && raster_.begin(target_)) {
        for (const Tessellator::Run& run : tess_.runs()) {
            if (run.mode == Tessellator::Run::Rects) {
                for (int k = run.start; k < run.start + run.count; ++k) {
                    const auto& fr = rects[size_t(k)];
                    // Adding half and flooring rounds each edge on its own, so two rectangles
                    // sharing an edge at 2.5 both get 3 and meet without gap or overlap.
                    raster_.fillRect(int(std::floor(fr.r.x0 + 0.5f)), int(std::floor(fr.r.y0 + 0.5f)),
                                     int(std::floor(fr.r.x1 + 0.5f)), int(std::floor(fr.r.y1 + 0.5f)), fr.c, false);
                }
                continue;
            }
            raster_.triangles(v.data(), i.data() + run.start, run.count, run.mode == Tessellator::Run::Blend);
            ++stats_->geometryCalls;
        }
        raster_.end();
        stats_->triangles += int(i.size() / 3);
        tess_.clear();
        return;
    }
    // SDL's software rasteriser truncates positions, so half a pixel is added to get rounding:
    // 10.7 becomes 11.2 and lands on 11 instead of 10.
    if (software_) tess_.translateAll({0.5f, 0.5f});
    for (const Tessellator::Run& run : tess_.runs()) {
        if (run.mode == Tessellator::Run::Rects) {
            SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
            for (int k = run.start; k < run.start + run.count; ++k) {
                const auto& fr = rects[size_t(k)];
                // Whole pixels, rounded the same way as the triangles' vertices.
                int x0 = int(std::floor(fr.r.x0 + 0.5f)), y0 = int(std::floor(fr.r.y0 + 0.5f));
                int x1 = int(std::floor(fr.r.x1 + 0.5f)), y1 = int(std::floor(fr.r.y1 + 0.5f));
                // A rectangle thinner than a pixel can round to nothing: edges 2.6 and 3.2 both
                // become 3.
                if (x1 <= x0 || y1 <= y0) continue;
                SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
                SDL_SetRenderDrawColor(sdl_, fr.c.r, fr.c.g, fr.c.b, fr.c.a);
                SDL_RenderFillRect(sdl_, &r);
            }
            continue;
        }
        SDL_SetRenderDrawBlendMode(sdl_, run.mode == Tessellator::Run::Blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        // Runs share one vertex array, so the whole of it is passed and only the index range
        // selects the run. With no texture, the vertex colours alone are used.
        SDL_RenderGeometry(sdl_, nullptr, v.data(), int(v.size()), i.data() + run.start, run.count);
        ++stats_->geometryCalls;
    }
    stats_->triangles += int(i.size() / 3);
    tess_.clear();
}

void Painter::text(const TextBlock& b, const Affine2& toPx, Color color) {
    if (!text_.available() || b.text.empty() || color.a <= 0 || b.em <= 0 || b.pointSize <= 0) return;
    // The wrap width goes from local units to glyph pixels: 100 units at em 0.5 give 200.5. The
    // extra half leaves slack for rounding when a line just fits.
    float wrapPx = b.wrapWidth > 0 ? b.wrapWidth / b.em + 0.5f : 0.0f;
    const auto& spans = text_.wrap(b.text, b.pointSize, b.bold, wrapPx);
    float pt = float(b.pointSize);
    float skip = text_.lineSkipPerPoint() * pt * b.em;
    float lineH = text_.heightPerPoint() * pt * b.em;
    // Only the gaps between lines use the skip; the last line counts with its full height. Three
    // lines with skip 10 and height 12 take 32.
    float blockH = float(spans.size() - 1) * skip + lineH;
    float hx = horizontalFactor(b.align), vy = verticalFactor(b.align);
    // Local y points up, so this is the upper edge of the first line. In a box from 0 to 100 a
    // block 40 high starts at 100 for upper, 70 for middle and 40 for lower alignment.
    float top = b.box.y + b.box.height - (b.box.height - blockH) * (1.0f - vy);

    // Output pixels have y down, so an unmirrored mapping has a negative determinant; a
    // mirrored one is drawn flipped, turned so the text still runs along the local x axis.
    bool mirrored = toPx.det() > 0;
    Vec2 ex = toPx.applyVector({1, 0});
    float angle = mirrored ? std::atan2(-ex.y, -ex.x) * kRad2Deg : std::atan2(ex.y, ex.x) * kRad2Deg;
    float sx = toPx.scaleX(), sy = toPx.scaleY();
    bool upright = std::fabs(angle) < 1e-3f && !mirrored;

    for (size_t i = 0; i < spans.size(); ++i) {
        std::string_view s = b.text.substr(spans[i].start, spans[i].length);
        const TextCache::Line* line = text_.line(s, b.pointSize, b.bold);
        // A skipped line still keeps its row, because y is computed from i and not from the lines
        // drawn.
        if (!line) continue;
        float lw = float(line->width) * b.em, lh = float(line->height) * b.em;
        float x = b.box.x + (b.box.width - lw) * hx;
        float y = top - float(i) * skip;
        Vec2 centre = toPx.apply({x + lw * 0.5f, y - lh * 0.5f});
        float w = lw * sx, h = lh * sy;
        // Half the diagonal covers the line at any angle. Testing before the flush means culled
        // text does not split the batch.
        if (!visible(centre, 0.5f * std::sqrt(w * w + h * h))) {
            ++stats_->culled;
            continue;
        }
        flush();   // what was drawn before lies under the text
        SDL_FRect dst{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
        // Glyphs drawn at their own size land on whole pixels, so they stay crisp.
        if (upright && std::fabs(w - float(line->width)) < 0.01f && std::fabs(h - float(line->height)) < 0.01f) {
            dst.x = std::round(dst.x);
            dst.y = std::round(dst.y);
        }
        // Drawn at its own size on whole pixels, straight into the target: the coverage
        // blended in place (SDL's copy would tint the whole texture through a generic blit).
        if (target_ && dst.x == std::round(dst.x) && dst.y == std::round(dst.y) && !line->coverage.empty() &&
            std::fabs(w - float(line->width)) < 0.01f && std::fabs(h - float(line->height)) < 0.01f && upright &&
            SDL_RenderFlush(sdl_) == 0 && raster_.begin(target_)) {
            raster_.blendMask(int(dst.x), int(dst.y), line->coverage.data(), line->width, line->height, line->width,
                              toSdl(color));
            raster_.end();
            ++stats_->textDraws;
            continue;
        }
        // Colour and alpha are state of the texture, which outlives this draw, so they are set
        // anew before each copy.
        SDL_SetTextureColorMod(line->texture, byte(color.r), byte(color.g), byte(color.b));
        SDL_SetTextureAlphaMod(line->texture, byte(color.a));
        // dst is the unturned rectangle; the null pivot makes SDL turn it about its centre, which
        // is the point that went through toPx.
        SDL_RenderCopyExF(sdl_, line->texture, nullptr, &dst, angle, nullptr,
                          mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        ++stats_->textDraws;
    }
}

} // namespace eng
