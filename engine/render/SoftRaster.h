#pragma once
// Fills the frame's triangles and rectangles straight into a 32-bit surface, for the
// software renderer. SDL's own software path blends every triangle through a temporary
// surface of its bounding box (allocated, cleared, blitted and freed per triangle) and snaps
// vertices to whole pixels; this one walks each triangle row by row, only over the pixels it
// covers, blends in place, and samples pixel centres at 1/16 pixel precision, so the
// feathered edges fade smoothly wherever a shape lies.
//
// Rules it keeps: a pixel belongs to a triangle when its centre is inside; a centre exactly
// on an edge shared by two triangles goes to one of them only (no seam blended twice);
// colours are interpolated across the triangle and blended as SDL_BLENDMODE_BLEND does
// (rgb = src * a + dst * (1 - a), alpha = a + dst alpha * (1 - a)).

#include <SDL_render.h>
#include <SDL_surface.h>

#include <cstdint>

namespace eng {

class SoftRaster {
public:
    // True when `target` has a layout this writes (32 bits, one byte per channel); the
    // caller then draws through it between begin() and end().
    static bool supports(const SDL_Surface* target);

    bool begin(SDL_Surface* target);
    void end();

    // Triangles of `idx` (three indices each) into `v`; opaque ones may skip blending.
    void triangles(const SDL_Vertex* v, const int* idx, int indexCount, bool blend);
    // Pixels [x0, x1) x [y0, y1), clipped to the target.
    void fillRect(int x0, int y0, int x1, int y1, SDL_Color c, bool blend);
    // One colour through a coverage mask (w x h bytes, rows `pitch` apart) whose top-left
    // pixel lands on (x, y); the mask's byte times c.a is the alpha. Clipped to the target.
    void blendMask(int x, int y, const uint8_t* mask, int w, int h, int pitch, SDL_Color c);

private:
    void triangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, bool blend);
    uint32_t pack(SDL_Color c) const;
    uint32_t packPremultiplied(SDL_Color c) const;

    SDL_Surface* target_ = nullptr;
    bool locked_ = false;
    uint8_t* pixels_ = nullptr;
    int pitch_ = 0, w_ = 0, h_ = 0;
    int shiftR_ = 16, shiftG_ = 8, shiftB_ = 0, shiftA_ = 24;
};

} // namespace eng
