// The raster types and the conversions between QImage, bitmaps and picture
// objects.

#include "imaging/Rotate.h"

#include <QPainter>

#include <algorithm>

namespace kestrune::imaging {

// ---- Raster types ----------------------------------------------------------

Bitmap::Bitmap(int w, int h, quint32 fill)
    : width(std::max(w, 0)), height(std::max(h, 0)), pixels(std::size_t(width) * std::size_t(height), fill)
{
}

// Clamps the half-open rectangle to the bitmap, so inverted or fully outside ranges write nothing.
// The color is converted once, not per pixel.
void Bitmap::fillRect(int x0, int y0, int x1, int y1, ColorRef color)
{
    const quint32 value = PixelFromColor(color);
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, width);
    y1 = std::min(y1, height);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            setPixel(x, y, value);
}

// Swaps the lowest and third bytes, keeps the middle one and drops the top byte, so 0x123456
// becomes 0x563412. ColorFromPixel does the same swap, so the two undo each other on the low 24
// bits.
quint32 PixelFromColor(ColorRef color)
{
    return ((color & 0xff) << 16) | (color & 0xff00) | ((color >> 16) & 0xff);
}

ColorRef ColorFromPixel(quint32 pixel)
{
    return ((pixel & 0xff) << 16) | (pixel & 0xff00) | ((pixel >> 16) & 0xff);
}

QImage OpaqueRgb32(const QImage& image)
{
    if (image.isNull() || !image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB32); // shares the pixels of an RGB32 image
    // Flatten transparency onto black, as painting it on a black table would.
    QImage rgb(image.size(), QImage::Format_RGB32);
    rgb.fill(Qt::black);
    QPainter painter(&rgb);
    painter.drawImage(0, 0, image);
    return rgb;
}

Bitmap BitmapFromImage(const QImage& image)
{
    if (image.isNull())
        return {};
    const QImage rgb = OpaqueRgb32(image);
    Bitmap bitmap(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const quint32*>(rgb.constScanLine(y));
        quint32* out = bitmap.pixels.data() + std::size_t(y) * std::size_t(bitmap.width);
        for (int x = 0; x < rgb.width(); ++x)
            out[x] = line[x] & 0x00ffffffu;
    }
    return bitmap;
}

QImage ImageFromBitmap(const Bitmap& bitmap)
{
    if (!bitmap.isValid())
        return {};
    QImage image(bitmap.width, bitmap.height, QImage::Format_RGB32);
    // A QImage that could not be allocated is null, and an empty image is returned then.
    if (image.isNull())
        return {};
    for (int y = 0; y < bitmap.height; ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        const quint32* in = bitmap.pixels.data() + std::size_t(y) * std::size_t(bitmap.width);
        for (int x = 0; x < bitmap.width; ++x)
            line[x] = in[x] | 0xff000000u;
    }
    return image;
}

Picture PictureFromImage(const QImage& image)
{
    if (image.isNull())
        return {};
    return Picture::fromBitmap(BitmapFromImage(image));
}

} // namespace kestrune::imaging
