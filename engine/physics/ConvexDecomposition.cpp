#include "engine/physics/ConvexDecomposition.h"

#include <algorithm>

namespace eng::geom {

namespace {

float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Removes welded neighbours and collinear points from a closed outline, in place; returns
// the new count.
int cleanOutline(Vec2* p, int n) {
    const float weld2 = kWeldDistance * kWeldDistance;
    bool changed = true;
    while (changed && n >= 3) {
        changed = false;
        for (int i = 0; i < n && n >= 3; ++i) {
            Vec2 prev = p[(i + n - 1) % n], cur = p[i], next = p[(i + 1) % n];
            bool welded = (cur - prev).sqrMagnitude() < weld2;
            // Collinear: the point lies on the segment between its neighbours (within a
            // tolerance scaled by that segment's length).
            float len = distance(prev, next);
            bool collinear = len > 0 && std::fabs(cross(prev, cur, next)) <= 1e-6f * len;
            if (welded || collinear) {
                for (int k = i; k + 1 < n; ++k) p[k] = p[k + 1];
                --n;
                changed = true;
                break;
            }
        }
    }
    return n;
}

void cleanOutline(std::vector<Vec2>& p) { p.resize(size_t(cleanOutline(p.data(), int(p.size())))); }

// Whether segments ab and cd cross or touch.
bool segmentsMeet(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    float d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    auto onSegment = [](Vec2 p, Vec2 q, Vec2 r) {   // r on pq, given collinear
        return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
               r.y <= std::max(p.y, q.y);
    };
    return (d1 == 0 && onSegment(c, d, a)) || (d2 == 0 && onSegment(c, d, b)) ||
           (d3 == 0 && onSegment(a, b, c)) || (d4 == 0 && onSegment(a, b, d));
}

// No two edges meet except neighbours at their shared point.
bool isSimple(const std::vector<Vec2>& p) {
    size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            if (j == i + 1 || (i == 0 && j == n - 1)) continue;   // neighbours
            if (segmentsMeet(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return false;
        }
    }
    return true;
}

bool isConvexCCW(const std::vector<Vec2>& p) {
    size_t n = p.size();
    for (size_t i = 0; i < n; ++i)
        if (cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) <= 0) return false;
    return true;
}

bool pointInTriangle(Vec2 q, Vec2 a, Vec2 b, Vec2 c) {
    // Inclusive, so a reflex vertex touching the ear's edge blocks it.
    return cross(a, b, q) >= 0 && cross(b, c, q) >= 0 && cross(c, a, q) >= 0;
}

// Ear clipping over a counter-clockwise simple outline; triangles as index triples.
bool triangulate(const std::vector<Vec2>& p, std::vector<std::vector<int>>& tris) {
    std::vector<int> idx(p.size());
    for (size_t i = 0; i < p.size(); ++i) idx[i] = int(i);
    while (idx.size() > 3) {
        bool cut = false;
        size_t n = idx.size();
        for (size_t i = 0; i < n; ++i) {
            int a = idx[(i + n - 1) % n], b = idx[i], c = idx[(i + 1) % n];
            if (cross(p[size_t(a)], p[size_t(b)], p[size_t(c)]) <= 0) continue;   // reflex
            bool blocked = false;
            for (size_t j = 0; j < n && !blocked; ++j) {
                int q = idx[j];
                if (q == a || q == b || q == c) continue;
                blocked = pointInTriangle(p[size_t(q)], p[size_t(a)], p[size_t(b)], p[size_t(c)]);
            }
            if (blocked) continue;
            tris.push_back({a, b, c});
            idx.erase(idx.begin() + long(i));
            cut = true;
            break;
        }
        if (!cut) return false;
    }
    tris.push_back({idx[0], idx[1], idx[2]});
    return true;
}

// Greedy merge of neighbouring pieces while the union stays convex and small enough.
void mergePieces(const std::vector<Vec2>& p, std::vector<std::vector<int>>& pieces, int maxVertices) {
    auto convex = [&](const std::vector<int>& poly) {
        size_t n = poly.size();
        for (size_t i = 0; i < n; ++i)
            if (cross(p[size_t(poly[i])], p[size_t(poly[(i + 1) % n])], p[size_t(poly[(i + 2) % n])]) <= 0)
                return false;
        return true;
    };
    bool merged = true;
    while (merged) {
        merged = false;
        for (size_t i = 0; i < pieces.size() && !merged; ++i) {
            for (size_t j = i + 1; j < pieces.size() && !merged; ++j) {
                auto& A = pieces[i];
                auto& B = pieces[j];
                if (int(A.size() + B.size()) - 2 > maxVertices) continue;
                // A shared edge runs a->b in A and b->a in B (both counter-clockwise).
                for (size_t ea = 0; ea < A.size() && !merged; ++ea) {
                    int a0 = A[ea], a1 = A[(ea + 1) % A.size()];
                    for (size_t eb = 0; eb < B.size(); ++eb) {
                        if (B[eb] != a1 || B[(eb + 1) % B.size()] != a0) continue;
                        // Union: A from a1 round to a0, then B's points strictly between a0 and a1.
                        std::vector<int> u;
                        for (size_t k = 0; k < A.size(); ++k) u.push_back(A[(ea + 1 + k) % A.size()]);
                        for (size_t k = 2; k < B.size(); ++k) u.push_back(B[(eb + k) % B.size()]);
                        if (convex(u)) {
                            A = std::move(u);
                            pieces.erase(pieces.begin() + long(j));
                            merged = true;
                        }
                        break;
                    }
                }
            }
        }
    }
}

} // namespace

float signedArea(const Vec2* p, int n) {
    float a = 0;
    for (int i = 0; i < n; ++i) {
        Vec2 u = p[i], v = p[(i + 1) % n];
        a += u.x * v.y - v.x * u.y;
    }
    return 0.5f * a;
}

int convexHull(const Vec2* in, int n, Vec2* out) {
    if (n < 3) return 0;
    // Shapes rebuilt every step (a growing shield) stay off the heap.
    constexpr int kSmall = 32;
    Vec2 small[3 * kSmall];
    std::vector<Vec2> big;
    Vec2* pts = small;
    if (n > kSmall) {
        big.resize(3 * size_t(n));
        pts = big.data();
    }
    Vec2* h = pts + (n > kSmall ? n : kSmall);   // room for 2n points
    std::copy(in, in + n, pts);
    std::sort(pts, pts + n, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // Andrew's monotone chain; strict turns drop collinear points.
    int k = 0;
    for (int i = 0; i < n; ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
        h[k++] = pts[i];
    }
    for (int i = n - 2, t = k + 1; i >= 0; --i) {
        while (k >= t && cross(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
        h[k++] = pts[i];
    }
    int m = cleanOutline(h, k > 0 ? k - 1 : 0);
    if (m < 3 || signedArea(h, m) < kMinArea) return 0;
    std::copy(h, h + m, out);
    return m;
}

bool decomposeConvex(const std::vector<Vec2>& outline, std::vector<std::vector<Vec2>>& out, int maxVertices) {
    out.clear();
    std::vector<Vec2> p = outline;
    cleanOutline(p);
    if (p.size() < 3) return false;
    float area = signedArea(p.data(), int(p.size()));
    if (std::fabs(area) < kMinArea) return false;
    if (area < 0) std::reverse(p.begin(), p.end());
    if (!isSimple(p)) return false;
    if (isConvexCCW(p) && int(p.size()) <= maxVertices) {
        out.push_back(p);
        return true;
    }
    std::vector<std::vector<int>> pieces;
    if (!triangulate(p, pieces)) return false;
    mergePieces(p, pieces, maxVertices);
    for (auto& piece : pieces) {
        std::vector<Vec2> poly;
        for (int i : piece) poly.push_back(p[size_t(i)]);
        if (signedArea(poly.data(), int(poly.size())) >= kMinArea) out.push_back(std::move(poly));
    }
    return !out.empty();
}

} // namespace eng::geom
