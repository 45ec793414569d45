/*
 * Installs the build into a staging folder with the CMake install step and DESTDIR, then checks
 * the installed tree as a user would meet it: file layout, permissions, icon sizes, relative
 * launcher links, desktop-file validity, and how the platform layer tells an installed copy from
 * one run in place. initTestCase installs once and makes the tree read-only; every later test only
 * reads it or overrides platform paths, which init and cleanup reset. `run` starts child programs
 * with a time limit and gathers their output, and `userEnvironment` points HOME and the XDG
 * folders at a scratch home. `main` doubles as a probe that prints its application folder when
 * given one argument, which the launcher-link test relies on.
 */
#include "platform/core/Installed.h"
#include "platform/core/Seams.h"
#include "platform/ui/Autostart.h"
#include "tests/support/ScratchMount.h"
#include "tutor/Goals.h"
#include "tutor/Recordset.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <memory>
#include <system_error>

using namespace kestrune;

namespace {

// Comes from a compile-time definition; the in-place programs are run from its bin folder for
// comparison.
const QString kBuild = QStringLiteral(KESTRUNE_BUILD_DIR);
const QString kPrefix = QStringLiteral("/usr/local");
const QString kAppId = QStringLiteral("org.kestrune.Kestrune");
const QStringList kPrograms = {QStringLiteral("kestrune"), QStringLiteral("kestrune-cast"),
                               QStringLiteral("kestrune-rotate"), QStringLiteral("kestrune-tutordb")};
// The hicolor sizes at which the theme icon must exist, each as a square image of that side.
const QList<int> kIconSizes = {16, 22, 32, 48, 64, 128, 256};

// Run as `test_install --print-application-folder`, the test prints the
// application folder the program would use and ends.
constexpr char kPrintFolderArgument[] = "--print-application-folder";

// `status` stays -1 when the child timed out or crashed, so a caller checking for 0 fails.
struct Run {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

Run run(const QString& program, const QStringList& arguments,
        const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    Run result;
    // 120000 ms is two minutes. On timeout the child is killed and waited on again so it is
    // reaped, and only the error reason is reported.
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        result.err = "did not finish: " + process.errorString().toLocal8Bit();
        return result;
    }
    // A crash yields -1 even if the exit code happens to read 0.
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // An unreadable or missing file gives an empty array, so the later `contains` and `startsWith`
    // checks fail rather than throw.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestInstall : public QObject {
    Q_OBJECT

    // The staging folder: where root may mount, a file system of its own, so
    // that making it read-only holds even for root; elsewhere a temporary
    // folder whose application folder loses its write permission.
    std::unique_ptr<testing::ScratchMount> m_mount;
    // Used only when no scratch file system could be mounted.
    QTemporaryDir m_plainStage;
    QString m_stage;
    // Scratch home whose paths `userEnvironment` hands to child programs.
    QTemporaryDir m_home;

    // DESTDIR puts the prefix below the stage, so /usr/local is staged under m_stage +
    // "/usr/local".
    QString root() const { return m_stage + kPrefix; }
    QString appFolder() const { return root() + QStringLiteral("/lib/kestrune"); }
    QString launcher(const QString& program) const { return root() + QStringLiteral("/bin/") + program; }
    QString desktopEntry() const { return root() + QStringLiteral("/share/applications/") + kAppId + QStringLiteral(".desktop"); }
    QString metainfo() const { return root() + QStringLiteral("/share/metainfo/") + kAppId + QStringLiteral(".metainfo.xml"); }

    // Child programs see the scratch home as HOME and XDG config, data and runtime folders. The
    // offscreen platform lets the GUI program start without a display.
    QProcessEnvironment userEnvironment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.filePath(QStringLiteral("run")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return env;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QVERIFY(QDir(m_home.path()).mkpath(QStringLiteral("run")));
        // The runtime folder is limited to its owner, as a runtime directory is expected to be.
        QFile::setPermissions(m_home.filePath(QStringLiteral("run")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        // 1 << 30 bytes gives a 1 GiB scratch file system.
        m_mount = std::make_unique<testing::ScratchMount>(Q_INT64_C(1) << 30);
        m_stage = m_mount->isMounted() ? m_mount->path() : m_plainStage.path();
        QVERIFY(!m_stage.isEmpty());

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DESTDIR"), m_stage);
        const Run install = run(QStringLiteral(KESTRUNE_CMAKE_COMMAND),
                                {QStringLiteral("--install"), kBuild, QStringLiteral("--prefix"), kPrefix}, env);
        // Shows the tail of both streams, at most 2000 bytes each, when the install fails.
        QVERIFY2(install.status == 0, install.out.right(2000) + install.err.right(2000));

        // From here on the installed program is as the user meets it: read-only
        // (except for root where no file system can be mounted: then only its
        // launcher tells it is installed).
        if (m_mount->isMounted())
            QVERIFY(m_mount->makeReadOnly());
        else
            QVERIFY(QFile::setPermissions(appFolder(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
                                                           | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
        // This only informs; the launcher-based tests still decide whether the copy counts as
        // installed.
        if (QFileInfo(appFolder()).isWritable())
            qInfo("the application folder stays writable here; the installed copy is told by its launcher");
    }

    void cleanupTestCase()
    {
        // Write permission comes back so the temporary stage folder can be deleted.
        if (!m_mount->isMounted() && QFileInfo::exists(appFolder()))
            QFile::setPermissions(appFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The mount is released before the other members are destroyed.
        m_mount.reset();
    }

    // Platform overrides made by a test must not leak into the next one.
    void init() { platform::resetSeams(); }
    void cleanup() { platform::resetSeams(); }

    void layoutHoldsEveryInstalledFile_data()
    {
        QTest::addColumn<QString>("path");
        for (const QString& program : kPrograms)
            QTest::newRow(qPrintable(program)) << QStringLiteral("lib/kestrune/") + program;
        for (const char* data : {"learn.dll", "cards/r0.jpg", "cards/r77.jpg", "pic/c0.jpg", "pic/c7.jpg",
                                 "pic/back.jpg", "pic/querent-bg.jpg", "pic/spread-bg.jpg", "icons/kestrune-16.png",
                                 "icons/kestrune-256.png"})
            QTest::newRow(data) << QStringLiteral("lib/kestrune/") + QLatin1String(data);
        QTest::newRow("desktop entry") << QStringLiteral("share/applications/") + kAppId + QStringLiteral(".desktop");
        QTest::newRow("metainfo") << QStringLiteral("share/metainfo/") + kAppId + QStringLiteral(".metainfo.xml");
        for (const QString& program : kPrograms)
            QTest::newRow(qPrintable(program + QStringLiteral(".1.gz")))
                << QStringLiteral("share/man/man1/") + program + QStringLiteral(".1.gz");
        QTest::newRow("copyright") << QStringLiteral("share/doc/kestrune/copyright");
    }
    void layoutHoldsEveryInstalledFile()
    {
        QFETCH(QString, path);
        const QFileInfo info(root() + QLatin1Char('/') + path);
        // A symbolic link would pass `isFile`, so links are excluded explicitly.
        QVERIFY2(info.isFile() && !info.isSymLink(), qPrintable(info.filePath()));
        QVERIFY(info.size() > 0);
        // World-readable (and programs runnable) whatever the installer's umask.
        QVERIFY(info.permission(QFile::ReadOther));
        if (kPrograms.contains(info.fileName()))
            QVERIFY(info.permission(QFile::ExeOther));
        // A ".gz" page must really be gzip-compressed, which its first two bytes show.
        if (path.endsWith(QLatin1String(".gz")))
            QVERIFY(readAll(info.filePath()).startsWith("\x1f\x8b"));
    }

    void applicationFolderHoldsWholePictureFolders()
    {
        // The card folder must hold 78 pictures and the picture folder 11, whole folders rather
        // than a selection.
        QCOMPARE(QDir(appFolder() + QStringLiteral("/cards")).entryList({QStringLiteral("*.jpg")}, QDir::Files).size(), 78);
        QCOMPARE(QDir(appFolder() + QStringLiteral("/pic")).entryList({QStringLiteral("*.jpg")}, QDir::Files).size(), 11);
    }

    void iconIsInTheThemeAtEverySize()
    {
        for (int size : kIconSizes) {
            const QString path = root() + QStringLiteral("/share/icons/hicolor/%1x%1/apps/").arg(size) + kAppId
                               + QStringLiteral(".png");
            // QImageReader reads the size from the file; a missing or broken file gives an invalid
            // size and the compare fails.
            QCOMPARE(QImageReader(path).size(), QSize(size, size));
        }
    }

    void launchersAreRelativeLinksToTheRealPrograms()
    {
        for (const QString& program : kPrograms) {
            const QString link = launcher(program);
            QVERIFY2(QFileInfo(link).isSymLink(), qPrintable(link));
            // Relative, so a staged or moved tree points into itself.
            std::error_code ec;
            // `ec` is checked afterwards because the error-code overload reports failure there
            // instead of throwing.
            QVERIFY(std::filesystem::read_symlink(QFile::encodeName(link).toStdString(), ec).is_relative());
            QVERIFY(!ec);
            // Canonical paths resolve the link, so this proves it lands on the program in the
            // application folder.
            QCOMPARE(QFileInfo(link).canonicalFilePath(),
                     QFileInfo(appFolder() + QLatin1Char('/') + program).canonicalFilePath());
        }
    }

    void castRunsThroughItsLauncher()
    {
        const QStringList arguments = {QStringLiteral("--spread"), QStringLiteral("Celtic Cross"),
                                       QStringLiteral("--cards"), QStringLiteral("0,1,2,3,4,5,6,7,8,77"),
                                       QStringLiteral("--reversed"), QStringLiteral("77")};
        // Identical output from the launcher and from the build folder shows the installed copy
        // finds the same data; the spread name is checked so two empty outputs cannot pass.
        const Run installed = run(launcher(QStringLiteral("kestrune-cast")), arguments, userEnvironment());
        QVERIFY2(installed.status == 0, installed.err);
        const Run inPlace = run(kBuild + QStringLiteral("/bin/kestrune-cast"), arguments, userEnvironment());
        QCOMPARE(inPlace.status, 0);
        QVERIFY(installed.out.contains("Celtic Cross"));
        QCOMPARE(installed.out, inPlace.out);
    }

    void applicationFolderIsTheRealExecutablesFolderWhenStartedThroughALink()
    {
        // The installed program finds its data through Qt's application folder;
        // started through a launcher link that must be the link's target folder.
        QTemporaryDir bin;
        QVERIFY(bin.isValid());
        const QString link = bin.filePath(QStringLiteral("probe"));
        // Links to this test binary itself; `main` answers the probe argument by printing its
        // application folder.
        QVERIFY(QFile::link(QCoreApplication::applicationFilePath(), link));
        const Run probe = run(link, {QString::fromLatin1(kPrintFolderArgument)});
        QCOMPARE(probe.status, 0);
        // Compared with the canonical form of this process's folder, so a folder reached through
        // symbolic links still matches.
        QCOMPARE(QString::fromLocal8Bit(probe.out).trimmed(), QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath());
    }

    void installedProgramStartsThroughItsLauncher()
    {
        QProcess program;
        program.setProcessEnvironment(userEnvironment());
        program.start(launcher(QStringLiteral("kestrune")), QStringList());
        QVERIFY(program.waitForStarted());
        // It keeps running with its start window, holding its lock.
        QVERIFY2(!program.waitForFinished(2000), program.readAllStandardError());
        // The lock lives in the scratch runtime folder from `userEnvironment`.
        QVERIFY(QFile::exists(m_home.filePath(QStringLiteral("run/kestrune.lock"))));
        program.kill();
        QVERIFY(program.waitForFinished(10000));
    }

    // Each row names a validator found on PATH, its extra arguments and the installed file to
    // check.
    void desktopFilesPassTheirValidators_data()
    {
        QTest::addColumn<QString>("validator");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        QTest::newRow("desktop entry") << QStringLiteral("desktop-file-validate") << QStringList() << desktopEntry();
        QTest::newRow("metainfo") << QStringLiteral("appstreamcli")
                                  << QStringList{QStringLiteral("validate"), QStringLiteral("--no-net")} << metainfo();
    }
    void desktopFilesPassTheirValidators()
    {
        QFETCH(QString, validator);
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        const QString program = QStandardPaths::findExecutable(validator);
        // An absent validator fails the test instead of skipping it.
        QVERIFY2(!program.isEmpty(), qPrintable(validator + QStringLiteral(" is not installed (see the Makefile)")));
        // The file is appended after the fixed arguments.
        const Run check = run(program, arguments << file);
        QVERIFY2(check.status == 0, check.out + check.err);
    }

    void desktopEntryStartsTheLauncherWithTheThemeIcon()
    {
        const QByteArray entry = readAll(desktopEntry());
        // The prefix's launcher, not the staging folder: the entry is read
        // after the files are moved into place.
        QVERIFY(entry.contains("\nExec=" + kPrefix.toUtf8() + "/bin/kestrune\n"));
        QVERIFY(entry.contains("\nIcon=" + kAppId.toUtf8() + "\n"));
        // The metainfo must refer to the desktop entry by its file name.
        QVERIFY(readAll(metainfo()).contains("<launchable type=\"desktop-id\">" + kAppId.toUtf8() + ".desktop<"));
    }

    void autostartEntryStartsTheInstalledLauncher_data()
    {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("command");
        // An installed copy's autostart entry runs its launcher; a copy in place runs its own
        // executable.
        QTest::newRow("installed") << appFolder() + QStringLiteral("/kestrune") << launcher(QStringLiteral("kestrune"));
        QTest::newRow("in place") << kBuild + QStringLiteral("/bin/kestrune") << kBuild + QStringLiteral("/bin/kestrune");
    }
    void autostartEntryStartsTheInstalledLauncher()
    {
        QFETCH(QString, executable);
        QFETCH(QString, command);
        QTemporaryDir autostart;
        QVERIFY(autostart.isValid());
        platform::setExecutablePath(executable);
        platform::setApplicationFolder(QFileInfo(executable).absolutePath());
        platform::setAutostartFolder(autostart.path());
        // The call returns a false value on success, so a true value is a failure.
        QVERIFY(!platform::writeStartupEntry(true));
        const QString entry = autostart.filePath(QStringLiteral("kestrune.desktop"));
        // The command is quoted and followed by the /STARTUP argument.
        QVERIFY(readAll(entry).contains("\nExec=\"" + command.toUtf8() + "\" /STARTUP\n"));
        const Run check = run(QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate")), {entry});
        QVERIFY2(check.status == 0, check.out + check.err);
    }

    void installedCopyKeepsTheUsersFilesInTheirDataFolder()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral("Documents")));
        // HOME and the XDG folders are swapped inside this process, because the goals file and the
        // documents folder are resolved here rather than in a child.
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldData = qgetenv("XDG_DATA_HOME");
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
        // The guard restores the variables even when a QVERIFY returns early. A null old value
        // means the variable was unset, so it is removed rather than set to empty.
        auto restore = qScopeGuard([&] {
            qputenv("HOME", oldHome);
            oldData.isNull() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", oldData);
            oldConfig.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", oldConfig);
        });
        platform::setExecutablePath(appFolder() + QStringLiteral("/kestrune"));
        platform::setApplicationFolder(appFolder());
        QVERIFY(platform::isInstalledCopy());

        // The first goal of an installed copy makes the user's data folder.
        tutor::GoalsFile goals;
        const QString expected = home.filePath(QStringLiteral("data/kestrune/goals.txt"));
        QCOMPARE(goals.path(), expected);
        // No goals file exists yet, so reading gives an empty list.
        QVERIFY(goals.ReadGoals().isEmpty());
        tutor::GoalRecord goal;
        goal.GoalName = QStringLiteral("Learn the majors");
        goal.StartDate = QDate(2026, 12, 1);
        goal.EndDate = QDate(2026, 12, 31);
        QString error;
        QVERIFY2(goals.WriteGoals({goal}, &error), qPrintable(error));
        // A fresh reader on the expected path must read back exactly the written goal.
        QCOMPARE(tutor::GoalsFile(expected).ReadGoals(), QList<tutor::GoalRecord>{goal});

        // The report dialog opens in the user's documents folder.
        QCOMPARE(platform::documentsFolder(), home.filePath(QStringLiteral("Documents")));

        // The tutor reads its card database from the read-only folder.
        tutor::Connection connection(tutor::tutorDatabasePath(), tutor::tutorDatabasePassword());
        QVERIFY2(connection.isOpen(), qPrintable(connection.lastError()));
        // With every option of the card query set, all 78 cards come back.
        QCOMPARE(connection.query(tutor::BuildCardQuery(true, true, true, true, true)).RecordCount(), 78);
    }

    void writableCopyIsInstalledOnlyWithItsLauncher_data()
    {
        QTest::addColumn<bool>("withLauncher");
        QTest::newRow("run in place") << false;
        // Root running an installed copy, or a prefix the user owns.
        QTest::newRow("installed under a writable prefix") << true;
    }
    // Builds a writable tree holding an empty program file and, for one row, a relative launcher
    // link in bin. Only that link makes the copy count as installed, which then moves the goals
    // file to the user data folder, gives a documents folder and reports the link as the launcher
    // path.
    void writableCopyIsInstalledOnlyWithItsLauncher()
    {
        QFETCH(bool, withLauncher);
        QTemporaryDir prefix;
        QVERIFY(prefix.isValid());
        QDir tree(prefix.path());
        QVERIFY(tree.mkpath(QStringLiteral("lib/kestrune")) && tree.mkpath(QStringLiteral("bin")));
        const QString folder = tree.filePath(QStringLiteral("lib/kestrune"));
        QFile program(folder + QStringLiteral("/kestrune"));
        QVERIFY(program.open(QIODevice::WriteOnly));
        program.close();
        if (withLauncher)
            QVERIFY(QFile::link(QStringLiteral("../lib/kestrune/kestrune"), tree.filePath(QStringLiteral("bin/kestrune"))));
        platform::setExecutablePath(program.fileName());
        platform::setApplicationFolder(folder);
        platform::setUserDataHome(prefix.filePath(QStringLiteral("home/data/kestrune")));

        // The folder is writable in both rows, so write permission alone cannot be what decides.
        QVERIFY(QFileInfo(folder).isWritable());
        QCOMPARE(platform::isInstalledCopy(), withLauncher);
        QCOMPARE(tutor::GoalsFile().path(), withLauncher ? prefix.filePath(QStringLiteral("home/data/kestrune/goals.txt"))
                                                         : folder + QStringLiteral("/goals.txt"));
        QCOMPARE(platform::documentsFolder().isEmpty(), !withLauncher);
        QCOMPARE(platform::launcherPath(), withLauncher ? tree.filePath(QStringLiteral("bin/kestrune")) : program.fileName());
    }
};

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    // Exactly one argument equal to the probe flag prints the application folder and exits; any
    // other command line runs the tests.
    if (argc == 2 && qstrcmp(argv[1], kPrintFolderArgument) == 0) {
        std::fputs(qPrintable(platform::applicationFolder() + QLatin1Char('\n')), stdout);
        return 0;
    }
    TestInstall test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_install.moc"
