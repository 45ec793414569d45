#include "platform/Installed.h"

#include "platform/Seams.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace kestrune::platform {

namespace {

// Whether `candidate` is the running executable itself or a link to it.
bool startsThisExecutable(const QString& candidate, const QString& executable)
{
    if (candidate.isEmpty())
        return false;
    const QString target = QFileInfo(candidate).canonicalFilePath();
    return !target.isEmpty() && target == executable;
}

} // namespace

bool isInstalledCopy() { return !QFileInfo(applicationFolder()).isWritable(); }

QString launcherPath()
{
    const QString running = executablePath();
    const QString executable = QFileInfo(running).canonicalFilePath();
    if (executable.isEmpty())
        return running;
    const QString name = QFileInfo(running).fileName();

    // The launcher the install rules make: <prefix>/bin beside <prefix>/lib/kestrune.
    const QString beside = QDir::cleanPath(applicationFolder() + QStringLiteral("/../../bin/") + name);
    if (startsThisExecutable(beside, executable))
        return beside;
    // A launcher the user or a package put on the search path.
    const QString onPath = QStandardPaths::findExecutable(name);
    if (startsThisExecutable(onPath, executable))
        return onPath;
    return running;
}

QString documentsFolder()
{
    if (!isInstalledCopy())
        return QString();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

} // namespace kestrune::platform
