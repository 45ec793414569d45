// Kestrune: the reading half and the tutor half, started from one start window.

#include "app/SingleInstance.h"
#include "app/Startup.h"
#include "journal_ui/Install.h"
#include "platform/ui/AppFrame.h"
#include "platform/ui/Icons.h"
#include "platform/core/Seams.h"
#include "reading_ui/HandOver.h"
#include "tutor/ui/TutorWindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setWindowIcon(kestrune::platform::programIcon());
    // Ties the windows to the installed desktop entry (its icon and name in the shell).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.kestrune.Kestrune"));
    // Every way out goes through EndApplication; a hand-over that closes one
    // window before the next is shown, or the tutor waiting in the tray, must
    // not end the program.
    QApplication::setQuitOnLastWindowClosed(false);

    using namespace kestrune;
    platform::navigation().showStartWindow = reading_ui::showStartWindow;
    // The tutor reads the command line ("/STARTUP") itself.
    platform::navigation().openTutor = [](const QStringList& arguments) { tutor_ui::showFrmMain(arguments); };
    journal_ui::installJournal();

    app::SingleInstance instance(platform::executableBaseName());
    if (!app::startProgram(instance))
        return 0;
    return QApplication::exec();
}
