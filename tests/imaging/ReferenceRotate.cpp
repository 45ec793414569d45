/*
 * Rotates a bitmap by an angle with area-weighted anti-aliasing, in a plain, direct form.
 * RotateBitmap turns the source's four corners about its centre, shifts them so their minimum is
 * zero, and sizes the destination to their snapped maximum. buildGrid then maps every source grid
 * point into that turned quadrilateral. Each source pixel becomes a small quad, and Clip::coverage
 * measures how much of each destination cell it covers. Colour times area is summed per cell, and
 * a final pass either averages or blends with the background.
 */
#include "ReferenceRotate.h"
#include "imaging/RotateGeometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kestrune::imaging::reference {
namespace {

// Next corner index, wrapping 3 back to 0.
constexpr int next(int i) { return (i + 1) & 3; }

// Holds one source-pixel quad in the local coordinates of a destination cell, so that the cell is
// the unit square, plus scratch space for the overlap polygon.
struct Clip {
    const PointD unit[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    PointD quad[4];
    PointD points[16];
    int pointCount = 0;
    PointD vectors[16];
    int vectorCount = 0;

    // A point is inside, or on the boundary, unless the edge cross products take both signs;
    // either winding works. A point on an edge gives zero there and still counts.
    bool inQuad(PointD p) const
    {
        bool pos = false, neg = false;
        for (int i = 0; i < 4; ++i) {
            const PointD a = quad[i], b = quad[next(i)];
            const double s = (a.x - p.x) * (b.y - p.y) - (b.x - p.x) * (a.y - p.y);
            if (s > 0)
                pos = true;
            if (s < 0)
                neg = true;
        }
        return !(pos && neg);
    }

    void add(double x, double y)
    {
        // Points beyond 16 are dropped.
        if (pointCount < 16)
            points[pointCount++] = {x, y};
    }

    // Collects quad corners inside the square, square corners inside the quad, and edge crossings
    // with x = 0, 1 and y = 0, 1. Strict comparisons skip edges parallel to a side, which avoids a
    // zero divisor. A corner can be collected twice.
    double coverage()
    {
        pointCount = 0;
        for (int i = 0; i < 4; ++i) {
            const PointD q = quad[i], r = quad[next(i)];
            if (q.x >= 0 && q.x <= 1 && q.y >= 0 && q.y <= 1)
                add(q.x, q.y);
            if (inQuad(unit[i]))
                add(unit[i].x, unit[i].y);
            const double minX = std::min(q.x, r.x), maxX = std::max(q.x, r.x);
            const double minY = std::min(q.y, r.y), maxY = std::max(q.y, r.y);
            for (double side : {0.0, 1.0}) {
                if (minX < side && side < maxX) {
                    const double y = q.y + (side - q.x) * (r.y - q.y) / (r.x - q.x);
                    if (y >= 0 && y <= 1)
                        add(side, y);
                }
            }
            for (double side : {0.0, 1.0}) {
                if (minY < side && side < maxY) {
                    const double x = q.x + (side - q.y) * (r.x - q.x) / (r.y - q.y);
                    if (x >= 0 && x <= 1)
                        add(x, side);
                }
            }
        }
        // Order as vectors from the first point, leaving out zero vectors.
        vectorCount = 0;
        if (pointCount < 3)
            return 0;
        const PointD p0 = points[0];
        // With three points, either order gives the same absolute area.
        if (pointCount == 3) {
            vectors[0] = {points[1].x - p0.x, points[1].y - p0.y};
            vectors[1] = {points[2].x - p0.x, points[2].y - p0.y};
            vectorCount = 2;
        } else {
            for (int i = 1; i < pointCount; ++i) {
                const PointD v{points[i].x - p0.x, points[i].y - p0.y};
                // A repeat of the first point has zero cross product with every vector, so it
                // would be appended and a later vector after it would lose a fan triangle.
                // Example: points (0,0), (0,1), (0,0), (1,0).
                if (v.x == 0 && v.y == 0)
                    continue;
                // Insertion by direction: v goes before the first stored vector whose cross
                // product with v is positive, keeping the fan ordered by angle.
                int at = vectorCount;
                for (int e = 0; e < vectorCount; ++e)
                    if (vectors[e].y * v.x - v.y * vectors[e].x < 0) {
                        at = e;
                        break;
                    }
                for (int e = vectorCount; e > at; --e)
                    vectors[e] = vectors[e - 1];
                vectors[at] = v;
                ++vectorCount;
            }
        }
        // Fan sum of consecutive cross products is twice the area. Example: vectors (0,1), (1,1),
        // (1,0) give -1 + -1 = -2, so the area is 1.
        double sum = 0;
        for (int i = 0; i + 1 < vectorCount; ++i)
            sum += vectors[i].x * vectors[i + 1].y - vectors[i].y * vectors[i + 1].x;
        return std::abs(sum) / 2;
    }
};

// Fills the (W+1)x(H+1) grid, indexed j + k*(W+1). Each point is where the line from s along edge
// 0 to the matching point on edge 2 crosses the line from t along edge 3 to the matching point on
// edge 1. Returns false on near-parallel lines.
bool buildGrid(int W, int H, const double X[4], const double Y[4], std::vector<PointD>& grid)
{
    double L[4];
    PointD u[4];
    for (int i = 0; i < 4; ++i) {
        const double dx = X[next(i)] - X[i], dy = Y[next(i)] - Y[i];
        L[i] = std::sqrt(dx * dx + dy * dy);
        u[i] = {dx / L[i], dy / L[i]};
    }
    grid.resize(std::size_t(W + 1) * std::size_t(H + 1));
    for (int j = 0; j <= W; ++j) {
        for (int k = 0; k <= H; ++k) {
            // For example, W = 4 and j = 1 give s = 0.25.
            const double s = double(j) / W, t = double(k) / H;
            const PointD A{X[0] + s * L[0] * u[0].x, Y[0] + s * L[0] * u[0].y};
            const PointD A2{X[2] + (1 - s) * L[2] * u[2].x, Y[2] + (1 - s) * L[2] * u[2].y};
            const PointD B{X[3] + (1 - t) * L[3] * u[3].x, Y[3] + (1 - t) * L[3] * u[3].y};
            const PointD B2{X[1] + t * L[1] * u[1].x, Y[1] + t * L[1] * u[1].y};
            // Each line is written as a*x + b*y = c and solved by Cramer's rule.
            const double a1 = A2.y - A.y, b1 = A.x - A2.x, c1 = a1 * A.x + b1 * A.y;
            const double a2 = B2.y - B.y, b2 = B.x - B2.x, c2 = a2 * B.x + b2 * B.y;
            const double det = b2 * a1 - b1 * a2;
            // The negated test also rejects NaN, which a zero-length edge produces.
            if (!(std::abs(det) >= 1e-9))
                return false;
            grid[j + k * std::size_t(W + 1)] = {(c1 * b2 - c2 * b1) / det, (c2 * a1 - c1 * a2) / det};
        }
    }
    return true;
}

} // namespace

std::optional<Bitmap> RotateBitmap(const Bitmap& source, double angle, const ProgressCallback& callback,
                                   ColorRef background, double* coverageSum)
{
    if (!source.isValid())
        return std::nullopt;
    const int W = source.width, H = source.height;
    // n is cos(angle + 90), which is -sin(angle).
    const double c = CosDeg(angle), n = CosDeg(angle + 90);
    const double hw = W / 2.0, hh = H / 2.0;
    const double cx[4] = {-hw, hw, hw, -hw}, cy[4] = {-hh, -hh, hh, hh};
    double X[4], Y[4];
    for (int k = 0; k < 4; ++k) {
        X[k] = cx[k] * c - cy[k] * n;
        Y[k] = cy[k] * c + cx[k] * n;
    }
    const double minX = *std::min_element(X, X + 4), minY = *std::min_element(Y, Y + 4);
    int Wd = 0, Hd = 0;
    for (int k = 0; k < 4; ++k) {
        X[k] -= minX;
        Y[k] -= minY;
        // At 45 degrees with side 10, the extent is 10*sqrt(2) ≈ 14.14, giving 15.
        Wd = std::max(Wd, CeilSnap(X[k]));
        Hd = std::max(Hd, CeilSnap(Y[k]));
    }
    Bitmap destination(Wd, Hd, PixelFromColor(background));
    if (coverageSum)
        *coverageSum = 0;

    std::vector<PointD> grid;
    // A degenerate mapping yields a background-only destination.
    if (!buildGrid(W, H, X, Y, grid))
        return destination;
    // The corners' minimum is 0, so the working box starts at the origin.
    const int bw = Wd, bh = Hd;
    // Per cell: weighted red, green and blue, then total coverage.
    std::vector<std::array<double, 4>> acc(std::size_t(bw) * bh, {0, 0, 0, 0});
    Clip clip;
    for (int l = 0; l < W; ++l) {
        for (int k = 0; k < H; ++k) {
            const PointD Q[4] = {grid[l + k * (W + 1)], grid[l + 1 + k * (W + 1)], grid[l + 1 + (k + 1) * (W + 1)],
                                 grid[l + (k + 1) * (W + 1)]};
            // Snapped floor and ceiling keep coordinates a hair off a whole number from adding an
            // empty row or column.
            int x0 = FloorSnap(Q[0].x), x1 = CeilSnap(Q[0].x), y0 = FloorSnap(Q[0].y), y1 = CeilSnap(Q[0].y);
            for (int m = 1; m < 4; ++m) {
                if (Q[m].x < x0)
                    x0 = FloorSnap(Q[m].x);
                if (Q[m].x > x1)
                    x1 = CeilSnap(Q[m].x);
                if (Q[m].y < y0)
                    y0 = FloorSnap(Q[m].y);
                if (Q[m].y > y1)
                    y1 = CeilSnap(Q[m].y);
            }
            const quint32 p = source.pixel(l, k);
            const double red = (p >> 16) & 0xff, green = (p >> 8) & 0xff, blue = p & 0xff;
            for (int x = x0; x < x1; ++x)
                for (int y = y0; y < y1; ++y) {
                    for (int m = 0; m < 4; ++m)
                        clip.quad[m] = {Q[m].x - x, Q[m].y - y};
                    const double a = clip.coverage();
                    // Cells outside the destination are dropped.
                    if (a > 0 && x >= 0 && y >= 0 && x < bw && y < bh) {
                        auto& cell = acc[x + std::size_t(y) * bw];
                        cell[0] += red * a;
                        cell[1] += green * a;
                        cell[2] += blue * a;
                        cell[3] += a;
                    }
                }
        }
        // Called once per source column. A nonzero return discards all accumulated work and
        // returns plain background, leaving coverageSum at 0.
        if (callback && callback(double(l + 1) / W, l + 1, W) != 0) {
            Bitmap empty(Wd, Hd, PixelFromColor(background));
            return empty;
        }
    }
    double total = 0;
    for (int i = 0; i < bw; ++i)
        for (int j = 0; j < bh; ++j) {
            const auto& cell = acc[i + std::size_t(j) * bw];
            const double cv = cell[3];
            total += cv;
            if (cv <= 0)
                continue;
            const quint32 old = destination.pixel(i, j);
            int r, g, b;
            if (cv >= 1) {
                r = ClampByte(cell[0] / cv);
                g = ClampByte(cell[1] / cv);
                b = ClampByte(cell[2] / cv);
            } else {
                r = ClampByte((1 - cv) * ((old >> 16) & 0xff) + cell[0]);
                g = ClampByte((1 - cv) * ((old >> 8) & 0xff) + cell[1]);
                b = ClampByte((1 - cv) * (old & 0xff) + cell[2]);
            }
            // The top byte is always cleared.
            destination.setPixel(i, j, quint32(b) | (quint32(g) << 8) | (quint32(r) << 16));
        }
    if (coverageSum)
        *coverageSum = total;
    return destination;
}

} // namespace kestrune::imaging::reference
