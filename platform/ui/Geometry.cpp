/*
 * designFont turns a font named in the window designs into a QFont with the given size and styles.
 * It swaps known Windows family names for installed substitutes, compared without regard to case.
 * MS Sans Serif, Verdana, Tahoma and Arial become DejaVu Sans, and Courier New becomes Liberation
 * Mono. Times New Roman becomes Liberation Serif, and Arial Black becomes DejaVu Sans at Black
 * weight. Any other name passes through unchanged.
 */
#include "platform/ui/Geometry.h"

namespace kestrune::platform {

QFont designFont(const QString& family, double pointSize, bool bold, bool italic, bool underline)
{
    QString mapped = family;
    int weight = bold ? QFont::Bold : QFont::Normal;
    if (family.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0
        || family.compare(QLatin1String("Verdana"), Qt::CaseInsensitive) == 0
        || family.compare(QLatin1String("Tahoma"), Qt::CaseInsensitive) == 0
        || family.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0) {
        mapped = QStringLiteral("DejaVu Sans");
    } else if (family.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0) {
        mapped = QStringLiteral("Liberation Mono");
    } else if (family.compare(QLatin1String("Arial Black"), Qt::CaseInsensitive) == 0) {
        mapped = QStringLiteral("DejaVu Sans");
        // The Black weight replaces the weight chosen from bold, so "Arial Black" is always at
        // Black weight whatever bold says.
        weight = QFont::Black;
    } else if (family.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0) {
        mapped = QStringLiteral("Liberation Serif");
    }
    QFont font(mapped);
    // The size is set in points, so the text scales with the screen's DPI rather than staying a
    // fixed pixel count.
    font.setPointSizeF(pointSize);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

} // namespace kestrune::platform
