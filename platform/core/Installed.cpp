#include "platform/core/Installed.h"

#include "platform/core/Seams.h"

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

// The launcher the install rules make, <prefix>/bin/<name> beside the
// application folder <prefix>/lib/kestrune, when it starts the running
// executable; empty otherwise.
QString launcherBeside(const QString& running, const QString& executable)
{
    const QString beside = QDir::cleanPath(applicationFolder() + QStringLiteral("/../../bin/")
                                           + QFileInfo(running).fileName());
    return startsThisExecutable(beside, executable) ? beside : QString();
}

} // namespace

bool isInstalledCopy()
{
    if (!QFileInfo(applicationFolder()).isWritable())
        return true;
    // Installed where it could still write its folder (run by root, or under a
    // prefix the user owns): the launcher beside it gives it away, and the
    // user's files still must not mix with the installed ones.
    const QString running = executablePath();
    const QString executable = QFileInfo(running).canonicalFilePath();
    return !executable.isEmpty() && !launcherBeside(running, executable).isEmpty();
}

QString launcherPath()
{
    const QString running = executablePath();
    const QString executable = QFileInfo(running).canonicalFilePath();
    if (executable.isEmpty())
        return running;
    const QString name = QFileInfo(running).fileName();

    if (const QString beside = launcherBeside(running, executable); !beside.isEmpty())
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
