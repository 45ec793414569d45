// The general area-weighted mapping of a bitmap onto a quadrilateral and its
// geometry: the grid of mapped pixel corners and the clipping of each mapped
// pixel against the destination pixels it overlaps.

#include "imaging/RotateGeometry.h"

#include "platform/core/Rounding.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kestrune::imaging {

namespace {

// The clipping storage shared by every pixel pair: the unit square's corners,
// the quadrilateral translated into the unit square's frame, the collected
// polygon points (4 corners of each figure and up to 8 edge crossings) and the
// ordered vectors.
struct ClipStorage {
    const PointD unit[4] = {{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {0.0, 1.0}};
    PointD quad[4];
    PointD points[16];
    int pointCount = 0;
    PointD vectors[16];
    int vectorCount = 0;
};

// Shared by every function below. Each public entry point overwrites quad or resets pointCount
// before reading, so no result depends on an earlier call.
ClipStorage g_clip;

// Steps to the next corner index and wraps 3 back to 0; it is correct only for i in 0..3.
constexpr int next(int i) { return (i + 1) & 3; }

// Reports whether p lies inside or on the stored quadrilateral. It fails as soon as two edges see
// p on opposite sides, so a zero cross product (p on an edge's line) agrees with either side. The
// corners may run clockwise or counterclockwise.
bool pointInStoredQuad(PointD p)
{
    bool positive = false;
    bool negative = false;
    for (int i = 0; i < 4; ++i) {
        const PointD& a = g_clip.quad[i];
        const PointD& b = g_clip.quad[next(i)];
        // This is the cross product of a−p and b−p, and its sign tells which side of edge a→b the
        // point lies on.
        const double s = (a.x - p.x) * (b.y - p.y) - (b.x - p.x) * (a.y - p.y);
        if (s > 0)
            positive = true;
        else if (s < 0)
            negative = true;
        if (positive && negative)
            return false;
    }
    return true;
}

void addPoint(double x, double y)
{
    // Points past the sixteenth are silently dropped.
    if (g_clip.pointCount < 16)
        g_clip.points[g_clip.pointCount++] = {x, y};
}

// Orders g_clip.points into g_clip.vectors (see OrderPolygon).
void orderStoredPolygon()
{
    g_clip.vectorCount = 0;
    const int n = g_clip.pointCount;
    // Fewer than three points enclose no area, so the vector list stays empty and the area comes
    // out 0.
    if (n < 3)
        return;
    // Fans out from the first point: every other point becomes a vector from p0, kept sorted by
    // direction so that neighbouring vectors bound one fan triangle.
    const PointD p0 = g_clip.points[0];
    // Two vectors make one triangle, and its absolute area does not depend on their order, so no
    // sorting is needed.
    if (n == 3) {
        g_clip.vectors[0] = {g_clip.points[1].x - p0.x, g_clip.points[1].y - p0.y};
        g_clip.vectors[1] = {g_clip.points[2].x - p0.x, g_clip.points[2].y - p0.y};
        g_clip.vectorCount = 2;
        return;
    }
    for (int i = 1; i < n; ++i) {
        const PointD v{g_clip.points[i].x - p0.x, g_clip.points[i].y - p0.y};
        // A point collected twice (a quadrilateral corner lying exactly on a
        // corner of the unit square) gives a zero vector; left in the list it
        // would sit between two real vectors and drop their fan triangle.
        if (v.x == 0.0 && v.y == 0.0)
            continue;
        int at = g_clip.vectorCount;
        for (int e = 0; e < g_clip.vectorCount; ++e) {
            const PointD& ev = g_clip.vectors[e];
            // This expression is the negated cross product of ev and v. So v goes in front of the
            // first vector it lies counterclockwise of, and the list ends up in clockwise order.
            // The comparison stays consistent while all vectors fit within half a turn, as they do
            // when p0 is on the boundary of a convex polygon.
            if (ev.y * v.x - v.y * ev.x < 0) {
                at = e;
                break;
            }
        }
        // Shifts the tail up one slot to open position at. The array has 16 slots, and 16 points
        // yield at most 15 vectors.
        for (int e = g_clip.vectorCount; e > at; --e)
            g_clip.vectors[e] = g_clip.vectors[e - 1];
        g_clip.vectors[at] = v;
        ++g_clip.vectorCount;
    }
}

// Sums the cross products of neighbouring fan vectors, each twice a triangle's signed area, and
// halves the absolute total. For a fully covered unit square the vectors from (0,0) are
// (0,1),(1,1),(1,0). Their cross products are -1 and -1, so the area is 2/2 = 1.
double storedPolygonArea()
{
    double sum = 0.0;
    for (int i = 0; i + 1 < g_clip.vectorCount; ++i)
        sum += g_clip.vectors[i].x * g_clip.vectors[i + 1].y - g_clip.vectors[i].y * g_clip.vectors[i + 1].x;
    return std::abs(sum) / 2.0;
}

// The coverage of the unit square by g_clip.quad.
double storedCoverageArea()
{
    // Collects the vertices of the overlap: quadrilateral corners inside the square, square
    // corners inside the quadrilateral, and crossings of each quadrilateral edge with the square's
    // four border lines.
    g_clip.pointCount = 0;
    for (int i = 0; i < 4; ++i) {
        const PointD q = g_clip.quad[i];
        if (q.x >= 0 && q.x <= 1 && q.y >= 0 && q.y <= 1)
            addPoint(q.x, q.y);
        if (pointInStoredQuad(g_clip.unit[i]))
            addPoint(g_clip.unit[i].x, g_clip.unit[i].y);

        const PointD r = g_clip.quad[next(i)];
        const double minX = std::min(q.x, r.x), maxX = std::max(q.x, r.x);
        const double minY = std::min(q.y, r.y), maxY = std::max(q.y, r.y);
        // The strict tests on both ends mean the edge truly crosses the line, which also
        // guarantees r.x != q.x for the division. Endpoints lying on the line are picked up by the
        // corner tests instead.
        if (minX < 0 && 0 < maxX) {
            const double y = q.y + (0 - q.x) * (r.y - q.y) / (r.x - q.x);
            if (y >= 0 && y <= 1)
                addPoint(0, y);
        }
        if (minX < 1 && 1 < maxX) {
            const double y = q.y + (1 - q.x) * (r.y - q.y) / (r.x - q.x);
            if (y >= 0 && y <= 1)
                addPoint(1, y);
        }
        if (minY < 0 && 0 < maxY) {
            const double x = q.x + (0 - q.y) * (r.x - q.x) / (r.y - q.y);
            if (x >= 0 && x <= 1)
                addPoint(x, 0);
        }
        if (minY < 1 && 1 < maxY) {
            const double x = q.x + (1 - q.y) * (r.x - q.x) / (r.y - q.y);
            if (x >= 0 && x <= 1)
                addPoint(x, 1);
        }
    }
    orderStoredPolygon();
    return storedPolygonArea();
}

// Pixels keep blue in bits 0–7, green in 8–15 and red in 16–23; makePixel leaves the top byte
// zero.
inline int blueOf(quint32 p) { return int(p & 0xff); }
inline int greenOf(quint32 p) { return int((p >> 8) & 0xff); }
inline int redOf(quint32 p) { return int((p >> 16) & 0xff); }
inline quint32 makePixel(int red, int green, int blue)
{
    return quint32(blue) | (quint32(green) << 8) | (quint32(red) << 16);
}

} // namespace

// Maps each source pixel onto the quadrilateral given by X and Y and weights its color by the area
// it covers in each destination pixel. Results are written only after every column is done.
// Returns false on bad input, a degenerate grid, an oversized bounding box or cancellation.
bool DistortGeneral(const fast::SourceView& source, const fast::DestView& destination, const std::vector<double>& X,
                    const std::vector<double>& Y, const ProgressCallback& callback)
{
    if (!HasFourCorners(X, Y) || source.width <= 0 || source.height <= 0 || destination.width <= 0
        || destination.height <= 0 || !AllFinite(X) || !AllFinite(Y))
        return false;
    const int W = source.width;
    const int H = source.height;

    std::vector<PointD> grid;
    if (!BuildGrid(W, H, X, Y, grid))
        return false;

    // Integer bounding box of the four corners, snapped so that a coordinate within 1e-9 of an
    // integer adds no extra row or column. bx1 and by1 start at 0, so the far edges never fall
    // below 0.
    int bx0 = FloorSnap(X[0]), by0 = FloorSnap(Y[0]);
    int bx1 = 0, by1 = 0;
    for (int k = 0; k < 4; ++k) {
        bx0 = std::min(bx0, FloorSnap(X[k]));
        by0 = std::min(by0, FloorSnap(Y[k]));
        bx1 = std::max(bx1, CeilSnap(X[k]));
        by1 = std::max(by1, CeilSnap(Y[k]));
    }
    const int bw = bx1 - bx0;
    const int bh = by1 - by0;
    // The product is taken in double so a huge box cannot overflow int before the limit check.
    if (bw <= 0 || bh <= 0 || double(bw) * double(bh) > kMaxDestinationPixels)
        return false;

    struct Accumulator {
        double red = 0, green = 0, blue = 0, coverage = 0;
    };
    // One accumulator per bounding-box pixel, stored row-major with width bw, holding
    // area-weighted color sums and total coverage.
    std::vector<Accumulator> acc(std::size_t(bw) * std::size_t(bh));

    // The grid holds W+1 corners per row, so the top-left corner of source pixel (l, k) sits at l
    // + k*stride.
    const int stride = W + 1;
    for (int l = 0; l < W; ++l) {
        for (int k = 0; k < H; ++k) {
            // Corners run top-left, top-right, bottom-right, bottom-left, which keeps the edges in
            // cyclic order for the clipping.
            const PointD Q[4] = {grid[l + k * stride], grid[l + 1 + k * stride], grid[l + 1 + (k + 1) * stride],
                                 grid[l + (k + 1) * stride]};
            // Half-open range of destination pixels this mapped pixel can touch.
            int x0 = FloorSnap(Q[0].x), x1 = CeilSnap(Q[0].x);
            int y0 = FloorSnap(Q[0].y), y1 = CeilSnap(Q[0].y);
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
            const quint32 p = source.at(l, k);
            const double red = redOf(p), green = greenOf(p), blue = blueOf(p);
            for (int x = x0; x < x1; ++x) {
                for (int y = y0; y < y1; ++y) {
                    // Translating by (x, y) puts destination pixel (x, y) on the unit square, so
                    // the clipped area is the share of that pixel this source pixel covers.
                    for (int m = 0; m < 4; ++m)
                        g_clip.quad[m] = {Q[m].x - x, Q[m].y - y};
                    const double a = storedCoverageArea();
                    if (a > 0) {
                        const int ax = x - bx0, ay = y - by0;
                        // Cells outside the bounding box are skipped, since they would index
                        // outside acc.
                        if (ax < 0 || ay < 0 || ax >= bw || ay >= bh)
                            continue;
                        Accumulator& cell = acc[std::size_t(ax) + std::size_t(ay) * std::size_t(bw)];
                        cell.red += red * a;
                        cell.green += green * a;
                        cell.blue += blue * a;
                        cell.coverage += a;
                    }
                }
            }
        }
        // Progress is reported once per source column. A nonzero reply stops with false, and
        // because nothing is written until the loop ends, destination is left unchanged.
        if (callback && callback(double(l + 1) / double(W), l + 1, W) != 0)
            return false;
    }

    for (int i = 0; i < bw; ++i) {
        for (int j = 0; j < bh; ++j) {
            const int dx = bx0 + i, dy = by0 + j;
            // Bounding-box cells outside the destination are dropped, as are cells no source pixel
            // touched.
            if (dx < 0 || dy < 0 || dx >= destination.width || dy >= destination.height)
                continue;
            const Accumulator& cell = acc[std::size_t(i) + std::size_t(j) * std::size_t(bw)];
            const double cv = cell.coverage;
            if (cv <= 0)
                continue;
            quint32& out = destination.row(dy)[dx];
            const quint32 old = out;
            // Fully covered pixels take the coverage-weighted average. Partly covered ones keep
            // the uncovered share of the old color. With coverage 0.25, accumulated red 50 and old
            // red 100, red becomes 0.75*100 + 50 = 125.
            if (cv >= 1) {
                out = makePixel(ClampByte(cell.red / cv), ClampByte(cell.green / cv), ClampByte(cell.blue / cv))
                    | destination.fillBits;
            } else {
                const double rest = 1 - cv;
                out = makePixel(ClampByte(rest * redOf(old) + cell.red), ClampByte(rest * greenOf(old) + cell.green),
                                ClampByte(rest * blueOf(old) + cell.blue))
                    | destination.fillBits;
            }
        }
    }
    return true;
}

// Places grid corner (j, k) where two lines meet. The first joins the points at fraction j/W along
// edges 0→1 and 3→2; the second joins the points at fraction k/H along edges 0→3 and 1→2. Fails
// when those lines are parallel.
bool BuildGrid(int W, int H, const std::vector<double>& X, const std::vector<double>& Y, std::vector<PointD>& grid)
{
    if (W <= 0 || H <= 0 || !HasFourCorners(X, Y))
        return false;
    double L[4];
    PointD u[4];
    for (int i = 0; i < 4; ++i) {
        const double dx = X[next(i)] - X[i];
        const double dy = Y[next(i)] - Y[i];
        L[i] = std::sqrt(dx * dx + dy * dy);
        // Unit direction of edge i; a zero-length edge makes it NaN.
        u[i] = {dx / L[i], dy / L[i]};
    }
    grid.assign(std::size_t(W + 1) * std::size_t(H + 1), PointD{});
    for (int j = 0; j <= W; ++j) {
        const double s = double(j) / double(W);
        const PointD A{X[0] + s * L[0] * u[0].x, Y[0] + s * L[0] * u[0].y};
        // Edge 2 runs from corner 2 to corner 3, so 1 - s lands at the same fraction s from corner
        // 3 that A has from corner 0; B below mirrors this on edge 3.
        const PointD A2{X[2] + (1 - s) * L[2] * u[2].x, Y[2] + (1 - s) * L[2] * u[2].y};
        for (int k = 0; k <= H; ++k) {
            const double t = double(k) / double(H);
            const PointD B{X[3] + (1 - t) * L[3] * u[3].x, Y[3] + (1 - t) * L[3] * u[3].y};
            const PointD B2{X[1] + t * L[1] * u[1].x, Y[1] + t * L[1] * u[1].y};
            // Each line is written as a*x + b*y = c and the pair is solved by Cramer's rule. Take
            // the unit square with W = H = 1 at j = k = 0: A=(0,0), A2=(0,1), B=(0,0) and B2=(1,0)
            // give det = -1 and the corner (0,0).
            const double a1 = A2.y - A.y, b1 = A.x - A2.x, c1 = a1 * A.x + b1 * A.y;
            const double a2 = B2.y - B.y, b2 = B.x - B2.x, c2 = a2 * B.x + b2 * B.y;
            const double det = b2 * a1 - b1 * a2;
            // Written so that a zero-length edge (NaN directions) fails too.
            if (!(std::abs(det) >= 1e-9))
                return false;
            // Stored row by row with W+1 entries per row, the layout DistortGeneral reads with
            // stride W+1.
            grid[std::size_t(j) + std::size_t(k) * std::size_t(W + 1)] = {(c1 * b2 - c2 * b1) / det,
                                                                          (c2 * a1 - c1 * a2) / det};
        }
    }
    return true;
}

// Copies quad into the shared storage and returns the area of the unit square it covers.
double CoverageArea(const std::array<PointD, 4>& quad)
{
    for (int m = 0; m < 4; ++m)
        g_clip.quad[m] = quad[m];
    return storedCoverageArea();
}

bool PointInQuad(const std::array<PointD, 4>& quad, PointD p)
{
    for (int m = 0; m < 4; ++m)
        g_clip.quad[m] = quad[m];
    return pointInStoredQuad(p);
}

// Returns the ordered vectors relative to the first point, not the points themselves. Fewer than
// three points give an empty list, and points past the sixteenth are ignored.
std::vector<PointD> OrderPolygon(const std::vector<PointD>& points)
{
    g_clip.pointCount = 0;
    for (const PointD& p : points)
        addPoint(p.x, p.y);
    orderStoredPolygon();
    return {g_clip.vectors, g_clip.vectors + g_clip.vectorCount};
}

// Takes the vectors OrderPolygon returns and sums their neighbouring cross products, halved and
// made positive.
double PolygonArea(const std::vector<PointD>& ordered)
{
    double sum = 0.0;
    for (std::size_t i = 0; i + 1 < ordered.size(); ++i)
        sum += ordered[i].x * ordered[i + 1].y - ordered[i].y * ordered[i + 1].x;
    return std::abs(sum) / 2.0;
}

// Multiples of 30 from 0 through 360, within 1e-9 of a step, come from a table of exact values. So
// CosDeg(90) is exactly 0, where std::cos would give a tiny nonzero value. Negative multiples and
// other angles fall through to std::cos.
double CosDeg(double degrees)
{
    const double steps = degrees / 30.0;
    const double whole = std::round(steps);
    if (std::abs(steps - whole) < 1e-9) {
        static constexpr double table[13] = {1.0, 0.866025403784439, 0.5, 0.0, -0.5, -0.866025403784439, -1.0,
                                             -0.866025403784439, -0.5, 0.0, 0.5, 0.866025403784439, 1.0};
        const double rounded = std::round(degrees);
        for (int i = 0; i <= 12; ++i)
            if (rounded == 30.0 * i)
                return table[i];
    }
    return std::cos(degrees * 3.14159265358979 / 180.0);
}

namespace {
// Saturates to the qint32 range, and NaN fails the first test and gives the minimum. In-range
// values are truncated toward zero.
qint32 toInt32(double v)
{
    if (!(v > double(std::numeric_limits<qint32>::min())))
        return std::numeric_limits<qint32>::min();
    if (!(v < double(std::numeric_limits<qint32>::max())))
        return std::numeric_limits<qint32>::max();
    return qint32(v);
}
} // namespace

// A value within 1e-9 of an integer snaps to it: 2.9999999999 gives 3, not 2, while 2.5 gives 2.
qint32 FloorSnap(double x)
{
    const double nearest = std::round(x);
    if (std::abs(x - nearest) < 1e-9)
        return toInt32(nearest);
    return toInt32(std::floor(x));
}

// Same snapping as FloorSnap: 3.0000000001 gives 3, not 4.
qint32 CeilSnap(double x)
{
    const double nearest = std::round(x);
    if (std::abs(x - nearest) < 1e-9)
        return toInt32(nearest);
    return toInt32(std::ceil(x));
}

// Rounds with platform::roundHalfToEven, then clamps to 0..255; any rounded value not above 0, NaN
// included, gives 0.
int ClampByte(double v)
{
    const double r = platform::roundHalfToEven(v);
    if (!(r > 0))
        return 0;
    if (r >= 255)
        return 255;
    return int(r);
}

} // namespace kestrune::imaging
