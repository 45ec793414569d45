#pragma once

// Internal to the rotation: the geometry of the general area-weighted mapping
// (the grid of mapped pixel corners, the clipping of a mapped pixel against a
// destination pixel, snapping and rounding) and the mapping itself. The
// clipping uses storage shared by the whole program, so only one mapping runs
// at a time (the entry points in Rotate.h see to that).

#include "imaging/Rotate.h"
#include "imaging/RotateFast.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace kestrune::imaging {

// Largest destination the rotation creates (pixels): beyond this a mapping is
// treated as unusable rather than allocating without bound.
constexpr double kMaxDestinationPixels = double(1 << 28);

// A point of the destination plane, in pixels.
struct PointD {
    double x = 0.0;
    double y = 0.0;
};

// The destination position of every source pixel corner (j, k), 0 <= j <= W,
// 0 <= k <= H, stored at j + k * (W + 1). False for a degenerate quadrilateral.
bool BuildGrid(int W, int H, const std::vector<double>& X, const std::vector<double>& Y,
               std::vector<PointD>& grid);

// The area of the convex quadrilateral `quad` (already translated so that the
// destination pixel is the unit square [0,1] x [0,1]) that lies in the unit
// square. Uses the shared clipping storage.
double CoverageArea(const std::array<PointD, 4>& quad);

// Whether p lies in (or on the boundary of) the convex quadrilateral `quad`.
bool PointInQuad(const std::array<PointD, 4>& quad, PointD p);

// Orders collected polygon points as vectors from the first one so that
// consecutive vectors turn the same way; vectors of length zero (a point
// collected twice) are left out, as they carry no area.
std::vector<PointD> OrderPolygon(const std::vector<PointD>& points);

// Half the absolute sum of the cross products of consecutive ordered vectors.
double PolygonArea(const std::vector<PointD>& ordered);

// Cosine of an angle in degrees, exact for 0, 30, ..., 360.
double CosDeg(double degrees);

// Floor and ceiling that snap values within 1e-9 of a whole number onto it.
qint32 FloorSnap(double x);
qint32 CeilSnap(double x);

// Rounds half to even and clamps to 0..255.
int ClampByte(double v);

// Whether both corner arrays hold the four corners of a quadrilateral.
inline bool HasFourCorners(const std::vector<double>& X, const std::vector<double>& Y)
{
    return X.size() == 4 && Y.size() == 4;
}

inline bool AllFinite(const std::vector<double>& values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// The general area-weighted mapping of `source` onto the quadrilateral
// (X[k], Y[k]) in `destination`, without the check for a mapping already
// running. The destination is written only once the mapping has run to its
// end; false for corner arrays without 4 finite values, empty views, a
// degenerate mapping or a stop requested by the callback.
bool DistortGeneral(const fast::SourceView& source, const fast::DestView& destination, const std::vector<double>& X,
                    const std::vector<double>& Y, const ProgressCallback& callback);

} // namespace kestrune::imaging
