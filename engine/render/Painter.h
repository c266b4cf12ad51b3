#pragma once
// The drawing side of a frame, shared by the world pass, the UI canvases and the debug
// overlay: shapes and lines go into one triangle batch, which is drawn whenever a text (a
// texture) must be drawn over it and at the end of each pass. On the software renderer the
// batch is filled straight into the target surface (SoftRaster); otherwise it goes to
// SDL_RenderGeometry.

#include <string_view>

#include "engine/render/Renderer.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SoftRaster.h"
#include "engine/render/Tessellator.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/RectTransform.h"

namespace eng {

// Pixels per local unit of an object: its world position, rotation and scale (the same
// mapping as Transform::transformPoint).
Affine2 objectAffine(const Transform& t);

class Painter {
public:
    Painter(SDL_Renderer* sdl, Renderer::Stats& stats);

    // quality 0 draws hard edges. `software`: SDL's software renderer draws the frame; given
    // its target surface (of the output size, in a layout SoftRaster writes) the batches are
    // filled into it directly, else the geometry is adapted to SDL's own rasteriser (long
    // slivers cut into pieces, positions rounded rather than truncated).
    void beginFrame(int outputW, int outputH, int quality, bool software, SDL_Surface* target = nullptr);
    void endFrame();
    // Fills the whole output with `c` (opaque): through the batch when drawing directly, so
    // that a backdrop covering the output takes its place.
    void clear(SDL_Color c);

    Tessellator& tess() { return tess_; }
    ShapePainter& shapes() { return shapes_; }
    TextCache& textCache() { return text_; }
    int quality() const { return quality_; }
    // True while batches are filled into the target surface rather than sent to SDL.
    bool drawsDirectly() const { return target_ != nullptr; }

    void shape(const Shape& s, Vec2 size, Vec2 pointScale, const Affine2& toPx, Color tint) {
        shapes_.draw(s, size, pointScale, toPx, tint);
        flushIfLarge();
    }
    void flushIfLarge() {
        if (tess_.vertices().size() > kBatchVertices) flush();
    }
    void flush();

    // A block of text laid out in a local box and drawn through toPx. `em` is the local size
    // of one point of `pointSize` (a line is lineSkipPerPoint * em * pointSize high).
    struct TextBlock {
        std::string_view text;
        int pointSize = 32;       // the size the glyphs are rendered at
        float em = 1;             // local units per point
        bool bold = false;
        TextAnchor align = TextAnchor::MiddleCenter;
        Rect box;                 // local units
        float wrapWidth = 0;      // local units; 0 = lines break only at newlines
    };
    void text(const TextBlock& block, const Affine2& toPx, Color color);

    // False when a disc of `radius` pixels around `centre` is wholly outside the output.
    bool visible(Vec2 centre, float radius) const {
        return centre.x + radius >= 0 && centre.y + radius >= 0 && centre.x - radius <= float(outW_) &&
               centre.y - radius <= float(outH_);
    }

private:
    static constexpr size_t kBatchVertices = 1 << 16;

    SDL_Renderer* sdl_;
    Renderer::Stats* stats_;
    Tessellator tess_;
    ShapePainter shapes_{tess_};
    TextCache text_;
    int outW_ = 0, outH_ = 0;
    int quality_ = 2;
    bool software_ = false;
    SDL_Surface* target_ = nullptr;
    SoftRaster raster_;
    int recordsAtFrameStart_ = 0;
};

} // namespace eng
