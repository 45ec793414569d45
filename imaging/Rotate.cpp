// The rotation's entry points: the one call the windows make, the bitmap and
// picture calls, the distortions, and the refusal of a nested run.

#include "imaging/Rotate.h"

#include "imaging/RotateFast.h"
#include "imaging/RotateGeometry.h"
#include "platform/core/Seams.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace kestrune::imaging {

qint16 RotationCancel = 0;

namespace {

// Set while a rotation or distortion runs: the general mapping's clipping
// storage is shared, so a nested one is refused.
bool g_busy = false;

fast::SourceView viewOf(const Bitmap& bitmap)
{
    return {bitmap.pixels.data(), bitmap.width, bitmap.width, bitmap.height};
}

fast::DestView viewOf(Bitmap& bitmap)
{
    return {bitmap.pixels.data(), bitmap.width, bitmap.width, bitmap.height, 0};
}

// Translates the corners so their smallest coordinates are 0 and works out
// the destination size; false when no usable destination can be made.
bool placeCorners(std::vector<double>& X, std::vector<double>& Y, int& Wd, int& Hd)
{
    if (!HasFourCorners(X, Y) || !AllFinite(X) || !AllFinite(Y))
        return false;
    const double minX = *std::min_element(X.begin(), X.end());
    const double minY = *std::min_element(Y.begin(), Y.end());
    for (int k = 0; k < 4; ++k) {
        X[k] -= minX;
        Y[k] -= minY;
    }
    const double maxX = *std::max_element(X.begin(), X.end());
    const double maxY = *std::max_element(Y.begin(), Y.end());
    if (maxX > 1e6 || maxY > 1e6 || !(maxX * maxY < kMaxDestinationPixels))
        return false;
    Wd = 0;
    Hd = 0;
    for (int k = 0; k < 4; ++k) {
        Wd = std::max(Wd, CeilSnap(X[k]));
        Hd = std::max(Hd, CeilSnap(Y[k]));
    }
    return true;
}

enum class Result { None, BackgroundOnly, Complete };

// Turns `source` by `angle`; makeDestination(w, h, filled) creates the
// destination, filled with the background when asked (a quarter turn writes
// every pixel), and returns a view of it (data null on failure); refill()
// restores the background after an interrupted turn.
template <class MakeDestination, class Refill>
Result rotateCore(const fast::SourceView& source, double angle, const ProgressCallback& callback,
                  MakeDestination makeDestination, Refill refill)
{
    if (g_busy || source.width <= 0 || source.height <= 0)
        return Result::None;
    const QScopedValueRollback busy(g_busy, true);

    const double c = CosDeg(angle);
    const double n = CosDeg(angle + 90);
    const double hw = source.width / 2.0;
    const double hh = source.height / 2.0;
    const double cx[4] = {-hw, hw, hw, -hw};
    const double cy[4] = {-hh, -hh, hh, hh};
    std::vector<double> X(4), Y(4);
    for (int k = 0; k < 4; ++k) {
        X[k] = cx[k] * c - cy[k] * n;
        Y[k] = cy[k] * c + cx[k] * n;
    }
    int Wd = 0, Hd = 0;
    if (!placeCorners(X, Y, Wd, Hd) || Wd <= 0 || Hd <= 0)
        return Result::None;
    const int turn = fast::QuarterTurnOf(c, n, source.width, source.height);
    const bool quarter = turn >= 0 && Wd == fast::QuarterWidth(turn, source.width, source.height)
        && Hd == fast::QuarterHeight(turn, source.width, source.height);
    const fast::DestView destination = makeDestination(Wd, Hd, !quarter);
    if (!destination.data)
        return Result::None;

    if (quarter) {
        if (fast::RotateQuarter(source, turn, callback, destination))
            return Result::Complete;
        refill();
        return Result::BackgroundOnly;
    }
    const double Xs[4] = {X[0], X[1], X[2], X[3]};
    const double Ys[4] = {Y[0], Y[1], Y[2], Y[3]};
    if (fast::RotateGeneral(source, c, n, Xs, Ys, callback, destination))
        return Result::Complete;
    // Pixels are written as the sweep passes them: a stop leaves part of the
    // picture, so the background is restored.
    refill();
    return Result::BackgroundOnly;
}

} // namespace

// ---- Progress --------------------------------------------------------------

qint32 RotationProgress(double, qint32, qint32)
{
    platform::processPendingEvents();
    return RotationCancel;
}

bool RotationInProgress() { return g_busy; }

// ---- Entry points ----------------------------------------------------------

QImage RotatePicture(const QImage& source, double angleDegrees, QRgb background, bool* ok)
{
    if (ok)
        *ok = false;
    if (source.isNull() || g_busy)
        return {};
    // Read RGB32 pixels in place; anything else is made opaque RGB32 first.
    const QImage rgb = OpaqueRgb32(source);
    if (rgb.isNull())
        return {};
    const fast::SourceView view{reinterpret_cast<const quint32*>(rgb.constBits()), rgb.bytesPerLine() / 4,
                                rgb.width(), rgb.height()};
    const quint32 fill = 0xff000000u | (background & 0x00ffffffu);
    QImage result;
    auto make = [&](int w, int h, bool filled) {
        result = QImage(w, h, QImage::Format_RGB32);
        if (result.isNull())
            return fast::DestView{};
        if (filled)
            result.fill(fill);
        return fast::DestView{reinterpret_cast<quint32*>(result.bits()), result.bytesPerLine() / 4, w, h,
                              0xff000000u};
    };
    auto refill = [&] { result.fill(fill); };
    const Result outcome = rotateCore(view, angleDegrees, RotationProgress, make, refill);
    if (outcome == Result::None)
        return {};
    if (ok)
        *ok = outcome == Result::Complete;
    return result;
}

std::optional<Picture> RotatePicture(const Picture& source, double angle, const ProgressCallback& callback,
                                     ColorRef background)
{
    if (source.type != PictureType::Bitmap)
        return std::nullopt;
    std::optional<Bitmap> turned = RotateBitmap(source.bitmap, angle, callback, background);
    if (!turned)
        return std::nullopt;
    return Picture::fromBitmap(std::move(*turned));
}

std::optional<Bitmap> RotateBitmap(const Bitmap& source, double angle, const ProgressCallback& callback,
                                   ColorRef background)
{
    if (!source.isValid())
        return std::nullopt;
    const quint32 fill = PixelFromColor(background);
    Bitmap result;
    auto make = [&](int w, int h, bool) {
        result = Bitmap(w, h, fill);
        return viewOf(result);
    };
    auto refill = [&] { std::fill(result.pixels.begin(), result.pixels.end(), fill); };
    if (rotateCore(viewOf(source), angle, callback, make, refill) == Result::None)
        return std::nullopt;
    return result;
}

std::optional<Bitmap> DistortToNewBitmap(const Bitmap& source, std::vector<double>& X, std::vector<double>& Y,
                                         const ProgressCallback& callback, ColorRef background)
{
    if (g_busy)
        return std::nullopt;
    const QScopedValueRollback busy(g_busy, true);
    int Wd = 0, Hd = 0;
    if (!placeCorners(X, Y, Wd, Hd) || Wd <= 0 || Hd <= 0)
        return std::nullopt;
    Bitmap destination(Wd, Hd, PixelFromColor(background));
    if (source.isValid() && destination.isValid())
        DistortGeneral(viewOf(source), viewOf(destination), X, Y, callback);
    return destination;
}

bool DistortBitmap(const Bitmap& source, Bitmap& destination, const std::vector<double>& X,
                   const std::vector<double>& Y, const ProgressCallback& callback)
{
    if (g_busy || !source.isValid() || !destination.isValid())
        return false;
    const QScopedValueRollback busy(g_busy, true);
    return DistortGeneral(viewOf(source), viewOf(destination), X, Y, callback);
}

} // namespace kestrune::imaging
