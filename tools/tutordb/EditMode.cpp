/*
 * Opens the picture authoring window on one database file when the command line asks for it.
 * wantsEditMode looks only at the raw argv, so the choice can be made before any QApplication
 * exists. runEditMode then builds the application and requires --edit exactly once, naming an
 * existing regular file, with no other arguments. It takes an exclusive lock on that file and runs
 * the window centred on the primary screen. Every refusal prints a message and returns 1.
 */
#include "tools/tutordb/EditMode.h"

#include "tutor/DatabaseLock.h"
#include "tutor/ui/FrmPicEntry.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QScreen>
#include <QTextStream>

#include <cstring>

namespace kestrune::tutordb {

namespace {

int fail(const QString& message)
{
    QTextStream(stderr) << "kestrune-tutordb: " << message << Qt::endl;
    return 1;
}

} // namespace

bool wantsEditMode(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        // Matches both "--edit FILE" and "--edit=FILE"; the 7 compares just the "--edit=" prefix.
        if (std::strcmp(argv[i], "--edit") == 0 || std::strncmp(argv[i], "--edit=", 7) == 0)
            return true;
    }
    return false;
}

int runEditMode(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kestrune-tutordb"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Edits the pictures of the tutor's card database."));
    parser.addHelpOption();
    const QCommandLineOption edit(QStringLiteral("edit"),
                                  QStringLiteral("Open the picture authoring window on <file>."),
                                  QStringLiteral("file"));
    parser.addOption(edit);
    // process() deals with --help and unknown options on its own by printing and exiting, before
    // the checks below run.
    parser.process(app);
    // values() counts repeats, so "--edit a --edit b" is refused, as is any stray positional
    // argument.
    if (parser.values(edit).size() != 1 || !parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("--edit takes one database file and nothing else"));

    const QString file = parser.value(edit);
    if (!QFileInfo(file).isFile())
        return fail(QStringLiteral("%1: no such database file").arg(file));

    // The window rewrites the file: no other running copy may have it open,
    // and none may open it while the window is there.
    const tutor::DatabaseLock lock(file, tutor::DatabaseLock::Kind::Exclusive);
    // The lock lives until this function returns, after app.exec(), so it covers the window's
    // whole lifetime.
    if (!lock.isHeld())
        return fail(QStringLiteral("%1 cannot be edited: %2").arg(file, lock.problem()));

    tutor_ui::FrmPicEntry window(file);
    // With no primary screen the pointer is null, and the window keeps its default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(0, 0), window.size());
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
    window.show();
    return app.exec();
}

} // namespace kestrune::tutordb
