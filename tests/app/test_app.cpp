// Start-up of the program: one copy per user, the update reminder, the start
// window, and the way out when another copy runs.

#include "app/SingleInstance.h"
#include "app/Startup.h"
#include "platform/ui/AppFrame.h"
#include "platform/ui/Dialogs.h"
#include "platform/core/Seams.h"

#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

using namespace kestrune;

namespace {

// A child copy of this test program that holds the lock until it is killed.
const char* const kHoldArgument = "--hold-lock";

// Runs in a child copy of this program. It points the runtime folder at the parent's folder so
// both copies use the same lock path. It returns 2 if the lock is already taken. Otherwise it
// prints "locked" as a signal the parent waits for, then sleeps until it is killed, so the lock
// stays held with no clean release.
int holdLock(const QString& runtimeDir)
{
    qputenv("XDG_RUNTIME_DIR", runtimeDir.toLocal8Bit());
    app::SingleInstance instance(QStringLiteral("kestrune-test"));
    if (!instance.tryAcquire())
        return 2;
    fputs("locked\n", stdout);
    fflush(stdout);
    for (;;)
        QThread::sleep(1);
}

} // namespace

class TestApp : public QObject {
    Q_OBJECT

private slots:
    // m_runtime is a single temporary folder shared by every test. Each test therefore re-points
    // the runtime folder at it, and replaces the clock, dialogs, quit hook and start-window hook
    // with counting fakes, so startProgram's effects can be observed without real windows.
    void init()
    {
        QVERIFY(m_runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
        platform::resetSeams();
        platform::resetEnding();
        platform::setSettingsFile(m_runtime.filePath(QStringLiteral("settings.ini")));
        platform::setClock(&m_clock);
        m_dialogs.clear();
        platform::setDialogs(&m_dialogs);
        m_quits = 0;
        platform::setQuitHook([this] { ++m_quits; });
        m_startWindows = 0;
        platform::navigation().showStartWindow = [this] { ++m_startWindows; };
    }
    // Deleting the settings file makes every test start as a first run. The reminder tests depend
    // on this, because a date stored by an earlier test would change what startProgram asks.
    void cleanup()
    {
        QFile::remove(m_runtime.filePath(QStringLiteral("settings.ini")));
        platform::navigation().showStartWindow = nullptr;
        platform::setQuitHook(nullptr);
        platform::setDialogs(nullptr);
        platform::resetEnding();
        platform::resetSeams();
    }

    // The lock file is named after the instance name plus ".lock", directly inside
    // XDG_RUNTIME_DIR.
    void lockFileLiesInTheUsersRuntimeFolder()
    {
        QCOMPARE(app::SingleInstance::lockPathFor(QStringLiteral("kestrune")),
                 m_runtime.filePath(QStringLiteral("kestrune.lock")));
    }

    // Without a runtime folder the lock falls back to a kestrune folder under XDG_CACHE_HOME. That
    // folder must not be writable by group or others, or readable by others.
    void withoutARuntimeFolderTheLockIsInAFolderOnlyTheUserCanWrite()
    {
        QTemporaryDir cache;
        QVERIFY(cache.isValid());
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
        const QString path = app::SingleInstance::lockPathFor(QStringLiteral("kestrune-test"));
        QCOMPARE(path, cache.filePath(QStringLiteral("kestrune/kestrune-test.lock")));
        {
            app::SingleInstance instance(QStringLiteral("kestrune-test"));
            QVERIFY(instance.tryAcquire());
            QVERIFY(instance.isHeld());
            const QFileInfo folder(cache.filePath(QStringLiteral("kestrune")));
            QCOMPARE(folder.permissions() & (QFile::WriteGroup | QFile::WriteOther | QFile::ReadOther), QFile::Permissions());
        }
        // A folder others can write is not trusted with the lock: the program
        // runs, without the guard, and says why.
        QVERIFY(QFile::setPermissions(cache.filePath(QStringLiteral("kestrune")),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::WriteOther
                                          | QFile::ExeOther));
        // Once others may write the folder, tryAcquire still reports success so the program can
        // start. isHeld stays false, and problem() names the cause.
        app::SingleInstance exposed(QStringLiteral("kestrune-test"));
        QVERIFY(exposed.tryAcquire());
        QVERIFY(!exposed.isHeld());
        QVERIFY2(exposed.problem().contains(QLatin1String("other users")), qPrintable(exposed.problem()));
        // XDG_RUNTIME_DIR stays unset here, but the next test's init sets it again.
        qunsetenv("XDG_CACHE_HOME");
    }

    // Each row writes a different leftover lock file before acquiring. The rows are an empty file,
    // unreadable bytes, and, per its row name, a record of a copy that no longer runs.
    void aLockFileWithNoLiveOwnerIsTakenOver_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("garbage") << QByteArray("\x01\x02 not a lock \xff");
        QTest::newRow("a dead copy's id") << QByteArray("999999999\nkestrune\nsomehost\n");
    }
    // A lock file whose owner cannot be shown to be alive must not block the start. Acquisition
    // succeeds with no problem reported.
    void aLockFileWithNoLiveOwnerIsTakenOver()
    {
        QFETCH(QByteArray, contents);
        const QString path = app::SingleInstance::lockPathFor(QStringLiteral("kestrune-test"));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(contents);
        }
        app::SingleInstance instance(QStringLiteral("kestrune-test"));
        QVERIFY(instance.tryAcquire());
        QVERIFY(instance.isHeld());
        QVERIFY(instance.problem().isEmpty());
    }

    // A directory sitting at the lock path cannot be used as a lock. The program still starts: the
    // start window shows once, no message appears, and the directory is left untouched. The test
    // removes the directory afterwards so the shared runtime folder stays usable.
    void aFolderInPlaceOfTheLockDoesNotBlockTheStart()
    {
        const QString path = app::SingleInstance::lockPathFor(QStringLiteral("kestrune"));
        QVERIFY(QDir().mkdir(path));
        app::SingleInstance instance(QStringLiteral("kestrune"));
        QVERIFY(app::startProgram(instance));
        QVERIFY(!instance.isHeld());
        QVERIFY(!instance.problem().isEmpty());
        QCOMPARE(m_startWindows, 1);
        QVERIFY(m_dialogs.messages.isEmpty());
        QVERIFY(QFileInfo(path).isDir());
        QVERIFY(QDir().rmdir(path));
    }

    // Two instances in one process still exclude each other. Destroying the first one releases the
    // lock, so the second can then acquire it.
    void secondLockInTheSameRunIsRefusedUntilReleased()
    {
        auto first = std::make_unique<app::SingleInstance>(QStringLiteral("kestrune-test"));
        QVERIFY(first->tryAcquire());
        app::SingleInstance second(QStringLiteral("kestrune-test"));
        QVERIFY(!second.tryAcquire());
        first.reset();
        QVERIFY(second.tryAcquire());
    }

    // The folder is deleted after the instance is built but before tryAcquire runs. tryAcquire
    // then reports success without holding the lock, rather than refusing to start.
    void unwritableLockDoesNotLockTheUserOut()
    {
        // The runtime folder vanished, so no lock file can be made there.
        auto gone = std::make_unique<QTemporaryDir>();
        QVERIFY(gone->isValid());
        qputenv("XDG_RUNTIME_DIR", gone->path().toLocal8Bit());
        app::SingleInstance instance(QStringLiteral("kestrune-test"));
        gone.reset();
        QVERIFY(instance.tryAcquire());
        QVERIFY(!instance.isHeld());
    }

    // The lock holder is a separate process running holdLock. Reading its "locked" line makes sure
    // the lock is held before this copy tries for it.
    void lockHeldByAnotherProcessIsRefusedAndTakenOverWhenItDies()
    {
        QProcess holder;
        holder.start(QCoreApplication::applicationFilePath(),
                     {QString::fromLatin1(kHoldArgument), m_runtime.path()});
        QVERIFY(holder.waitForStarted());
        QVERIFY(holder.waitForReadyRead(10000));
        QCOMPARE(holder.readLine().trimmed(), QByteArray("locked"));

        app::SingleInstance mine(QStringLiteral("kestrune-test"));
        QVERIFY(!mine.tryAcquire());

        // A copy that crashed leaves its lock file behind; it must not lock the
        // user out for good.
        ::kill(static_cast<pid_t>(holder.processId()), SIGKILL);
        // SIGKILL leaves the holder no chance to clean up, so the lock file remains. The next line
        // confirms the file is there before the takeover.
        QVERIFY(holder.waitForFinished(10000));
        QVERIFY(QFile::exists(mine.lockPath()));
        QVERIFY(mine.tryAcquire());
    }

    // Checks the refused second copy: exactly one information message with an OK button, one call
    // to the quit hook, no start window, and no reminder work.
    void secondCopyShowsTheMessageOnceAndEnds()
    {
        app::SingleInstance running(QStringLiteral("kestrune"));
        QVERIFY(running.tryAcquire());

        app::SingleInstance second(QStringLiteral("kestrune"));
        QVERIFY(!app::startProgram(second));
        QCOMPARE(m_dialogs.messages.size(), 1);
        const platform::ShownMessage shown = m_dialogs.messages.first();
        QCOMPARE(shown.text, QStringLiteral("Application is already running"));
        QCOMPARE(shown.caption, QStringLiteral("Kestrune"));
        QCOMPARE(shown.icon, platform::MsgIcon::Information);
        QCOMPARE(shown.buttons, platform::MsgButtons::Ok);
        QCOMPARE(m_quits, 1);
        QCOMPARE(m_startWindows, 0);
        // No reminder ran in the refused copy.
        QVERIFY(!platform::SettingsStore().contains(QStringLiteral("UpdateReminderDate")));
        // The running copy keeps its lock.
        QVERIFY(running.isHeld());
        QVERIFY(QFile::exists(running.lockPath()));
    }

    // On a first run the reminder only stores the fixed clock's date, with no question asked, and
    // the start window then shows once.
    void firstStartRemindsThenShowsTheStartWindow()
    {
        app::SingleInstance instance(QStringLiteral("kestrune"));
        QVERIFY(app::startProgram(instance));
        QVERIFY(instance.isHeld());
        QCOMPARE(m_startWindows, 1);
        QCOMPARE(m_quits, 0);
        // The very first run only stores the date.
        QVERIFY(m_dialogs.messages.isEmpty());
        QCOMPARE(platform::SettingsStore().value(QStringLiteral("UpdateReminderDate")),
                 QStringLiteral("2026-03-20"));
    }

    // A stored date earlier than the fixed clock makes the reminder due. onMessage records the
    // start-window count at the moment the question is asked; a count of 0 proves the question
    // comes first. Answering No opens no link.
    void dueReminderIsAskedBeforeTheStartWindowAppears()
    {
        platform::SettingsStore().setValue(QStringLiteral("UpdateReminderDate"), QStringLiteral("2026-03-05"));
        int startWindowsWhenAsked = -1;
        m_dialogs.onMessage = [&](const platform::ShownMessage&) { startWindowsWhenAsked = m_startWindows; };
        m_dialogs.setNextAnswer(platform::MsgAnswer::No);
        app::SingleInstance instance(QStringLiteral("kestrune"));
        QVERIFY(app::startProgram(instance));
        m_dialogs.onMessage = nullptr;
        QCOMPARE(m_dialogs.messages.size(), 1);
        QCOMPARE(startWindowsWhenAsked, 0);
        QCOMPARE(m_startWindows, 1);
        QVERIFY(m_dialogs.openedUrls.isEmpty());
    }

    // Runs the built program in an isolated home, config and runtime folder, with the offscreen
    // platform. The test is skipped if the program binary is missing.
    void programStartsWithStartupArgumentLikeAPlainStart()
    {
        const QString program = QStringLiteral(KESTRUNE_BIN_DIR "/kestrune");
        if (!QFileInfo::exists(program))
            QSKIP("the program is not built");
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral("run")));
        // The runtime folder is made owner-only, matching the permissions the fallback test
        // requires, so the program's lock can be held there.
        QFile::setPermissions(home.filePath(QStringLiteral("run")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("run")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess first;
        first.setProcessEnvironment(env);
        first.start(program, {QStringLiteral("/STARTUP")});
        QVERIFY(first.waitForStarted());
        // It keeps running with its start window, holding the lock, and the
        // first run stored the reminder date without asking.
        QVERIFY(!first.waitForFinished(1500));
        QVERIFY(QFile::exists(home.filePath(QStringLiteral("run/kestrune.lock"))));
        QSettings settings(home.filePath(QStringLiteral("config/kestrune/kestrune.ini")), QSettings::IniFormat);
        QVERIFY(QDate::fromString(settings.value(QStringLiteral("Settings/UpdateReminderDate")).toString(),
                                  Qt::ISODate).isValid());
        first.kill();
        QVERIFY(first.waitForFinished(10000));
    }

private:
    // Shared by all tests. init and cleanup reset what each test relies on.
    QTemporaryDir m_runtime;
    // Fixes "today" so the reminder's stored and due dates do not depend on the real date.
    platform::FixedClock m_clock{QDate(2026, 3, 20)};
    platform::RecordingDialogs m_dialogs;
    int m_quits = 0;
    int m_startWindows = 0;
};

// With exactly the hold argument and a folder, this copy acts as holdLock's child. It uses
// QCoreApplication only, since the child needs no GUI. Otherwise it runs the tests under
// QApplication.
int main(int argc, char* argv[])
{
    if (argc == 3 && qstrcmp(argv[1], kHoldArgument) == 0) {
        QCoreApplication application(argc, argv);
        return holdLock(QString::fromLocal8Bit(argv[2]));
    }
    QApplication application(argc, argv);
    TestApp test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_app.moc"
