/*
 * Runs the start-up sequence that main relies on. A second running copy gets a message and the
 * program is ended. A lock-file problem is only reported on standard error. Then the update
 * reminder and the start window run.
 */
#include "app/Startup.h"

#include "app/SingleInstance.h"
#include "platform/ui/AppFrame.h"
#include "platform/ui/Dialogs.h"

#include <QFile>

#include <cstdio>

namespace kestrune::app {

bool startProgram(SingleInstance& instance)
{
    if (!instance.tryAcquire()) {
        platform::showMessage(nullptr, QStringLiteral("Application is already running"), platform::MsgButtons::Ok,
                              platform::MsgIcon::Information);
        platform::EndApplication();
        return false;
    }
    if (!instance.problem().isEmpty()) {
        const QByteArray line = "Kestrune: the lock file " + QFile::encodeName(instance.lockPath())
                              + " could not be made (" + instance.problem().toLocal8Bit()
                              + "); running without the check for another copy.\n";
        std::fputs(line.constData(), stderr);
    }
    platform::RemindUpdate();
    // The reminder can end the program; returning false keeps main out of the event loop.
    if (platform::isEnding())
        return false;
    if (platform::navigation().showStartWindow)
        platform::navigation().showStartWindow();
    return !platform::isEnding();
}

} // namespace kestrune::app
