#include "engine/render/SoftRaster.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace eng {
namespace {

constexpr int kSubBits = 4;                 // vertex positions in 1/16 pixel
constexpr int64_t kSub = 1 << kSubBits;
constexpr float kMaxCoord = 1 << 20;        // farther vertices (broken input) drop the triangle

int64_t floorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }   // b > 0
int64_t ceilDiv(int64_t a, int64_t b) { return a >= 0 ? (a + b - 1) / b : -((-a) / b); }  // b > 0

// x * y / 255, rounded, for bytes.
inline uint32_t mul255(uint32_t x, uint32_t y) {
    uint32_t t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

// dst * (255 - a) / 255 on all four byte lanes at once, plus the premultiplied source.
inline uint32_t blendOver(uint32_t dst, uint32_t srcPremul, uint32_t inv) {
    uint32_t rb = (dst & 0x00FF00FFu) * inv + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    uint32_t ag = ((dst >> 8) & 0x00FF00FFu) * inv + 0x00800080u;
    ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    return (rb | ag) + srcPremul;
}

// Nearest 1/16 pixel (halves away from zero); plain arithmetic, cheaper than lround.
int64_t snap(float v) {
    float t = v * float(kSub);
    return int64_t(t + (t >= 0 ? 0.5f : -0.5f));
}

// A run of one opaque pixel value; long runs through the C library's wide-character fill,
// which uses the widest stores the machine has.
void fillPixels(uint32_t* p, int64_t n, uint32_t px) {
    if constexpr (sizeof(wchar_t) == sizeof(uint32_t)) {
        if (n >= 32) {
            std::wmemset(reinterpret_cast<wchar_t*>(p), static_cast<wchar_t>(px), size_t(n));
            return;
        }
    }
    std::fill(p, p + n, px);
}

// A run of pixels under one translucent colour (premultiplied, `inv` = 255 - alpha); four
// pixels at a time where SSE2 is there, with exactly the arithmetic of blendOver.
void blendSpan(uint32_t* p, int64_t n, uint32_t premul, uint32_t inv) {
    int64_t i = 0;
#ifdef __SSE2__
    const __m128i vinv = _mm_set1_epi16(short(inv));
    const __m128i vsrc = _mm_set1_epi32(int(premul));
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(128);
    for (; i + 4 <= n; i += 4) {
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), vinv), half);
        __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), vinv), half);
        lo = _mm_srli_epi16(_mm_add_epi16(lo, _mm_srli_epi16(lo, 8)), 8);
        hi = _mm_srli_epi16(_mm_add_epi16(hi, _mm_srli_epi16(hi, 8)), 8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), _mm_add_epi8(_mm_packus_epi16(lo, hi), vsrc));
    }
#endif
    for (; i < n; ++i) p[i] = blendOver(p[i], premul, inv);
}

// floor(num / den) and the remainder of a numerator that moves by a fixed amount per row,
// kept without a division per row.
struct SteppedQuotient {
    int64_t q = 0, r = 0, den = 1, dq = 0, dr = 0;
    void start(int64_t num, int64_t denominator, int64_t delta) {
        den = denominator;
        q = floorDiv(num, den);
        r = num - q * den;
        dq = floorDiv(delta, den);
        dr = delta - dq * den;
    }
    void next() {   // without a branch: the carry follows the edge's slope, which no predictor learns
        q += dq;
        r += dr;
        const int64_t carry = -int64_t(r >= den);
        r -= den & carry;
        q -= carry;
    }
    int64_t floor() const { return q; }
    int64_t ceil() const { return q + (r != 0); }
};

// One side of a triangle (its left or right bounds): one edge, or two meeting at the middle
// vertex. Above that vertex only the upper edge binds and below it only the lower one (the
// triangle is convex), so each row steps one quotient. On the vertex's own row both edges
// pass through the vertex with the same tie rule (both rise or both fall): either will do.
struct Side {
    struct Line {
        int64_t dx, dy, x0, y0, bias;
    };
    Line line[2];
    int count = 0;
    bool left = true;        // bounds from the left (ceil) or the right (floor)
    int64_t split = 0;       // the middle vertex's y (1/16 px): the lower edge from here on
    bool lower = false;      // stepping the lower edge
    SteppedQuotient q[2];

    void startLine(int i, int64_t rowCentre) {
        const Line& l = line[i];
        int64_t k = l.dx * (rowCentre - l.y0) - l.dy * (kSub / 2 - l.x0);
        if (left) q[i].start(l.bias - k, -kSub * l.dy, -l.dx * kSub);
        else q[i].start(k - l.bias, kSub * l.dy, l.dx * kSub);
    }
    int64_t value(int i) const { return left ? q[i].ceil() : q[i].floor(); }
    void begin(int64_t rowCentre) {
        if (count == 2 && std::min(line[1].y0, line[1].y0 + line[1].dy) < std::min(line[0].y0, line[0].y0 + line[0].dy))
            std::swap(line[0], line[1]);   // line 0 is the upper one
        if (count == 2) split = std::max(line[0].y0, line[0].y0 + line[0].dy);
        lower = false;
        startLine(0, rowCentre);
        if (count == 2 && rowCentre >= split) {
            lower = true;
            startLine(1, rowCentre);
        }
    }
    // The bound on the row whose centre is `rowCentre` (rows in order, one call each).
    int64_t bound(int64_t rowCentre) {
        if (count < 2 || rowCentre < split) {
            int64_t v = value(0);
            q[0].next();
            return v;
        }
        if (!lower) {
            lower = true;
            startLine(1, rowCentre);
        }
        int64_t v = value(1);
        q[1].next();
        return v;
    }
};

int clampByte(float v) {
    int i = int(v + 0.5f);
    return i < 0 ? 0 : (i > 255 ? 255 : i);
}

bool byteLane(uint32_t mask, int shift) { return mask == (0xFFu << shift) && shift % 8 == 0; }

} // namespace

bool SoftRaster::supports(const SDL_Surface* s) {
    if (!s || !s->format || !s->pixels || s->format->BytesPerPixel != 4) return false;
    const SDL_PixelFormat& f = *s->format;
    if (!byteLane(f.Rmask, f.Rshift) || !byteLane(f.Gmask, f.Gshift) || !byteLane(f.Bmask, f.Bshift)) return false;
    return f.Amask == 0 || byteLane(f.Amask, f.Ashift);
}

bool SoftRaster::begin(SDL_Surface* target) {
    end();
    if (!target || !target->format || target->format->BytesPerPixel != 4) return false;
    if (SDL_MUSTLOCK(target)) {
        if (SDL_LockSurface(target) != 0) return false;
        locked_ = true;
    }
    if (!supports(target)) {
        end();
        return false;
    }
    target_ = target;
    pixels_ = static_cast<uint8_t*>(target->pixels);
    pitch_ = target->pitch;
    w_ = target->w;
    h_ = target->h;
    const SDL_PixelFormat& f = *target->format;
    shiftR_ = f.Rshift, shiftG_ = f.Gshift, shiftB_ = f.Bshift;
    // Without an alpha channel the spare byte takes the alpha lane; nothing reads it.
    shiftA_ = f.Amask ? f.Ashift : 48 - shiftR_ - shiftG_ - shiftB_;
    return true;
}

void SoftRaster::end() {
    if (locked_ && target_) SDL_UnlockSurface(target_);
    locked_ = false;
    target_ = nullptr;
    pixels_ = nullptr;
}

uint32_t SoftRaster::pack(SDL_Color c) const {
    return (uint32_t(c.r) << shiftR_) | (uint32_t(c.g) << shiftG_) | (uint32_t(c.b) << shiftB_) |
           (uint32_t(c.a) << shiftA_);
}

uint32_t SoftRaster::packPremultiplied(SDL_Color c) const {
    return (mul255(c.r, c.a) << shiftR_) | (mul255(c.g, c.a) << shiftG_) | (mul255(c.b, c.a) << shiftB_) |
           (uint32_t(c.a) << shiftA_);
}

void SoftRaster::fillRect(int x0, int y0, int x1, int y1, SDL_Color c, bool blend) {
    if (!pixels_) return;
    x0 = std::max(x0, 0), y0 = std::max(y0, 0);
    x1 = std::min(x1, w_), y1 = std::min(y1, h_);
    if (x1 <= x0 || y1 <= y0 || (blend && c.a == 0)) return;
    if (!blend || c.a == 255) {
        c.a = 255;
        const uint32_t px = pack(c);
        for (int y = y0; y < y1; ++y) {
            uint32_t* row = reinterpret_cast<uint32_t*>(pixels_ + size_t(y) * size_t(pitch_));
            fillPixels(row + x0, x1 - x0, px);
        }
        return;
    }
    const uint32_t src = packPremultiplied(c), inv = 255u - c.a;
    for (int y = y0; y < y1; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(pixels_ + size_t(y) * size_t(pitch_));
        blendSpan(row + x0, x1 - x0, src, inv);
    }
}

void SoftRaster::blendMask(int x, int y, const uint8_t* mask, int w, int h, int pitch, SDL_Color c) {
    if (!pixels_ || !mask || c.a == 0) return;
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + w, w_), y1 = std::min(y + h, h_);
    const uint32_t solid = pack({c.r, c.g, c.b, 255});
    for (int py = y0; py < y1; ++py) {
        const uint8_t* m = mask + size_t(py - y) * size_t(pitch) + size_t(x0 - x);
        uint32_t* row = reinterpret_cast<uint32_t*>(pixels_ + size_t(py) * size_t(pitch_));
        for (int px = x0; px < x1; ++px, ++m) {
            if (*m == 0) continue;
            const uint32_t a = c.a == 255 ? *m : mul255(*m, c.a);
            if (a == 255) {
                row[px] = solid;
            } else if (a > 0) {
                row[px] = blendOver(row[px], packPremultiplied({c.r, c.g, c.b, uint8_t(a)}), 255u - a);
            }
        }
    }
}

void SoftRaster::triangles(const SDL_Vertex* v, const int* idx, int indexCount, bool blend) {
    if (!pixels_) return;
    for (int k = 0; k + 2 < indexCount; k += 3) triangle(v[idx[k]], v[idx[k + 1]], v[idx[k + 2]], blend);
}

void SoftRaster::triangle(const SDL_Vertex& va, const SDL_Vertex& vb, const SDL_Vertex& vc, bool blend) {
    const SDL_Vertex* p[3] = {&va, &vb, &vc};
    int64_t X[3], Y[3];
    for (int i = 0; i < 3; ++i) {
        float x = p[i]->position.x, y = p[i]->position.y;
        if (!(std::fabs(x) < kMaxCoord && std::fabs(y) < kMaxCoord)) return;   // also NaN
        X[i] = snap(x);
        Y[i] = snap(y);
    }
    int64_t area2 = (X[1] - X[0]) * (Y[2] - Y[0]) - (Y[1] - Y[0]) * (X[2] - X[0]);
    if (area2 == 0) return;
    if (area2 < 0) {   // one winding for all: the inside is where every edge function is positive
        std::swap(p[1], p[2]);
        std::swap(X[1], X[2]);
        std::swap(Y[1], Y[2]);
        area2 = -area2;
    }
    const int64_t minY = std::min({Y[0], Y[1], Y[2]}), maxY = std::max({Y[0], Y[1], Y[2]});
    const int64_t minX = std::min({X[0], X[1], X[2]}), maxX = std::max({X[0], X[1], X[2]});
    // Rows and columns whose pixel centres (i + 0.5) can lie inside.
    const int64_t rowFrom = std::max<int64_t>(0, ceilDiv(minY - kSub / 2, kSub));
    const int64_t rowTo = std::min<int64_t>(h_ - 1, floorDiv(maxY - kSub / 2, kSub));
    const int64_t colFrom = std::max<int64_t>(0, ceilDiv(minX - kSub / 2, kSub));
    const int64_t colTo = std::min<int64_t>(w_ - 1, floorDiv(maxX - kSub / 2, kSub));
    if (rowFrom > rowTo || colFrom > colTo) return;

    // Edge i runs from vertex i to i + 1: E(p) = dx (py - ay) - dy (px - ax), positive inside.
    // A centre exactly on an edge counts when the edge runs upwards (or rightwards when
    // flat); the same edge seen from the neighbouring triangle runs the other way. At column
    // x of a row E = k - kSub dy x, and k grows by kSub dx per row; the inside of a rising
    // edge begins at ceil((bias - k) / (-kSub dy)), that of a falling one ends at
    // floor((k - bias) / (kSub dy)).
    Side from, to;   // the left bounds come from rising edges, the right ones from falling edges
    from.left = true, to.left = false;
    int64_t flatK = 0, flatStep = 0, flatBias = 0;   // a flat edge limits rows, not columns
    bool flat = false;
    const int64_t rowCentre = rowFrom * kSub + kSub / 2;
    for (int i = 0; i < 3; ++i) {
        int j = (i + 1) % 3;
        int64_t dx = X[j] - X[i], dy = Y[j] - Y[i];
        int64_t bias = (dy < 0 || (dy == 0 && dx > 0)) ? 0 : 1;
        if (dy < 0) {
            from.line[from.count++] = {dx, dy, X[i], Y[i], bias};
        } else if (dy > 0) {
            to.line[to.count++] = {dx, dy, X[i], Y[i], bias};
        } else {
            flat = true;
            flatK = dx * (rowCentre - Y[i]);
            flatStep = dx * kSub;
            flatBias = bias;
        }
    }
    if (from.count == 0 || to.count == 0) return;   // cannot happen with a positive area
    from.begin(rowCentre);
    to.begin(rowCentre);

    // Colour planes over the pixel grid, from the same snapped positions.
    const float fx0 = float(X[0]) / kSub, fy0 = float(Y[0]) / kSub;
    const float ex1 = float(X[1] - X[0]) / kSub, ey1 = float(Y[1] - Y[0]) / kSub;
    const float ex2 = float(X[2] - X[0]) / kSub, ey2 = float(Y[2] - Y[0]) / kSub;
    const float den = ex1 * ey2 - ex2 * ey1;
    const SDL_Color c0 = p[0]->color, c1 = p[1]->color, c2 = p[2]->color;
    const bool uniform = c0.r == c1.r && c0.g == c1.g && c0.b == c1.b && c0.a == c1.a && c0.r == c2.r &&
                         c0.g == c2.g && c0.b == c2.b && c0.a == c2.a;
    if (uniform && c0.a == 0) return;
    float base[4], ddx[4], ddy[4];
    if (!uniform) {
        const float a0[4] = {float(c0.r), float(c0.g), float(c0.b), float(c0.a)};
        const float a1[4] = {float(c1.r), float(c1.g), float(c1.b), float(c1.a)};
        const float a2[4] = {float(c2.r), float(c2.g), float(c2.b), float(c2.a)};
        for (int ch = 0; ch < 4; ++ch) {
            float d1 = a1[ch] - a0[ch], d2 = a2[ch] - a0[ch];
            ddx[ch] = (d1 * ey2 - d2 * ey1) / den;
            ddy[ch] = (d2 * ex1 - d1 * ex2) / den;
            base[ch] = a0[ch] - ddx[ch] * fx0 - ddy[ch] * fy0;   // the plane's value at pixel (0, 0)
        }
    }
    // Edges fade only in alpha: the colour stays, so only alpha is interpolated.
    const bool sameRgb = c0.r == c1.r && c0.g == c1.g && c0.b == c1.b && c0.r == c2.r && c0.g == c2.g && c0.b == c2.b;
    const bool solid = uniform && (c0.a == 255 || !blend);
    const uint32_t solidPx = pack({c0.r, c0.g, c0.b, 255});
    const uint32_t premul = packPremultiplied(c0), inv = 255u - c0.a;
    // A colour that changes only down the rows (a vertical gradient, the fade of a horizontal
    // edge): each row is one colour, blended as a uniform span. The plane adds exactly 0 along
    // a row, so every pixel is what the per-pixel walk would give it.
    const bool rowsUniform = !uniform && ddx[0] == 0 && ddx[1] == 0 && ddx[2] == 0 && ddx[3] == 0;

    for (int64_t y = rowFrom, rc = rowCentre; y <= rowTo; ++y, rc += kSub) {
        const int64_t lo = std::max(colFrom, from.bound(rc));
        const int64_t hi = std::min(colTo, to.bound(rc));
        if (flat) {
            bool outside = flatK < flatBias;
            flatK += flatStep;
            if (outside) continue;
        }
        if (lo > hi) continue;
        uint32_t* row = reinterpret_cast<uint32_t*>(pixels_ + size_t(y) * size_t(pitch_));
        if (solid) {
            fillPixels(row + lo, hi - lo + 1, solidPx);
        } else if (rowsUniform) {
            const float cx = float(lo) + 0.5f, cy = float(y) + 0.5f;
            SDL_Color c{c0.r, c0.g, c0.b, uint8_t(clampByte(base[3] + ddx[3] * cx + ddy[3] * cy))};
            if (!sameRgb) {
                c.r = uint8_t(clampByte(base[0] + ddx[0] * cx + ddy[0] * cy));
                c.g = uint8_t(clampByte(base[1] + ddx[1] * cx + ddy[1] * cy));
                c.b = uint8_t(clampByte(base[2] + ddx[2] * cx + ddy[2] * cy));
            }
            if (c.a == 255 || !blend) {
                fillPixels(row + lo, hi - lo + 1, pack({c.r, c.g, c.b, 255}));
            } else if (c.a > 0) {
                blendSpan(row + lo, hi - lo + 1, packPremultiplied(c), 255u - c.a);
            }
        } else if (uniform) {
            blendSpan(row + lo, hi - lo + 1, premul, inv);
        } else if (sameRgb) {
            float a = base[3] + ddx[3] * (float(lo) + 0.5f) + ddy[3] * (float(y) + 0.5f);
            for (int64_t x = lo; x <= hi; ++x, a += ddx[3]) {
                const int ai = clampByte(a);
                if (ai == 255 || !blend) {
                    row[x] = solidPx;
                } else if (ai > 0) {
                    row[x] = blendOver(row[x], packPremultiplied({c0.r, c0.g, c0.b, uint8_t(ai)}), 255u - uint32_t(ai));
                }
            }
        } else {
            const float cx = float(lo) + 0.5f, cy = float(y) + 0.5f;
            float r = base[0] + ddx[0] * cx + ddy[0] * cy, g = base[1] + ddx[1] * cx + ddy[1] * cy;
            float b = base[2] + ddx[2] * cx + ddy[2] * cy, a = base[3] + ddx[3] * cx + ddy[3] * cy;
            for (int64_t x = lo; x <= hi; ++x) {
                SDL_Color c{uint8_t(clampByte(r)), uint8_t(clampByte(g)), uint8_t(clampByte(b)), uint8_t(clampByte(a))};
                r += ddx[0], g += ddx[1], b += ddx[2], a += ddx[3];
                if (c.a == 255 || !blend) {
                    c.a = 255;
                    row[x] = pack(c);
                } else if (c.a > 0) {
                    row[x] = blendOver(row[x], packPremultiplied(c), 255u - c.a);
                }
            }
        }
    }
}

} // namespace eng
