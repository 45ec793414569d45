/*
 * Finds the program icon as PNG files in the application folder and gathers the sizes that exist
 * into one QIcon.
 */
#include "platform/ui/Icons.h"

#include "platform/core/Seams.h"

#include <QFileInfo>

namespace kestrune::platform {

QString iconPath(int size)
{
    return inApplicationFolder(QStringLiteral("icons/kestrune-%1.png").arg(size));
}

QIcon programIcon()
{
    QIcon icon;
    // Sizes whose file is missing are skipped, so the icon holds only the sizes found on disk.
    for (int size : {16, 22, 32, 48, 64, 128, 256}) {
        const QString path = iconPath(size);
        if (QFileInfo::exists(path))
            icon.addFile(path, QSize(size, size));
    }
    return icon;
}

} // namespace kestrune::platform
