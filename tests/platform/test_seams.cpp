/*
 * Checks the platform seams that tests can swap: ending the program, the random source, the
 * settings store, the autostart folder and the update reminder. Each test resets the seams, points
 * settings at an ini file in a temporary folder and installs a RecordingDialogs object, so
 * messages and opened links are recorded instead of shown. Cleanup deletes the ini file and
 * removes the dialogs again. The reminder tests also install a FixedClock, so the day the stored
 * date is compared with is known.
 */
#include "platform/ui/AppFrame.h"
#include "platform/ui/Dialogs.h"
#include "platform/core/Seams.h"

#include <QCloseEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace kestrune::platform;

namespace {

// A window whose close runs EndApplication, as every way out of the program
// does: ending the program closes it, and its close asks to end again.
class EndingWindow : public QWidget {
public:
    int closes = 0;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++closes;
        event->accept();
        // This call comes back into EndApplication while an earlier call is still running.
        EndApplication();
    }
};

} // namespace

class TestSeams : public QObject {
    Q_OBJECT

private slots:
    // Seams are reset first so a clock or hook left by an earlier test cannot leak in; the
    // settings file lives in the temporary folder, so no test touches the user's real settings.
    void init()
    {
        resetSeams();
        QVERIFY(m_dir.isValid());
        setSettingsFile(m_dir.filePath(QStringLiteral("settings.ini")));
        setDialogs(&m_dialogs);
        m_dialogs.clear();
    }
    void cleanup()
    {
        // Removing the ini file lets the next test start with no stored values; the first-run
        // reminder row depends on finding no date.
        QFile::remove(m_dir.filePath(QStringLiteral("settings.ini")));
        setDialogs(nullptr);
        resetSeams();
    }

    // Closing the windows from inside EndApplication calls it again; the
    // program still ends once: every window closes once, the event loop is
    // left once.
    void endApplicationRunsOnce()
    {
        int quits = 0;
        // The ending state is cleared here before and after the test; the quit hook counts what
        // would otherwise leave the event loop.
        resetEnding();
        setQuitHook([&quits] { ++quits; });
        EndingWindow first;
        EndingWindow second;
        first.show();
        second.show();

        // Closing one window is enough: the counts show the second window closed once too, and
        // quit ran once despite the nested calls.
        first.close();
        QVERIFY(isEnding());
        QCOMPARE(first.closes, 1);
        QCOMPARE(second.closes, 1);
        QCOMPARE(quits, 1);

        // Once ending has started, a further call adds no quit.
        EndApplication();
        QCOMPARE(quits, 1);
        setQuitHook({});
        resetEnding();
    }

    void randomStaysInUnitInterval()
    {
        // The fixed seed makes the 200000 draws the same on every run; lo and hi start at opposite
        // ends so the first draw sets both.
        MersenneRandom source(12345);
        float lo = 1, hi = 0;
        for (int i = 0; i < 200000; ++i) {
            const float u = source.uniform();
            QVERIFY(u >= 0.0f && u < 1.0f);
            lo = std::min(lo, u);
            hi = std::max(hi, u);
        }
        // Coming within 0.001 of both ends catches a source whose range is scaled or cut short
        // while still inside [0, 1).
        QVERIFY(lo < 0.001f);
        QVERIFY(hi > 0.999f);
    }

    void reseededSourcesDiffer()
    {
        // Two default-constructed sources made 50 microseconds apart must differ within their
        // first eight draws; the loop stops at the first difference.
        MersenneRandom a;
        QThread::usleep(50);
        MersenneRandom b;
        bool differs = false;
        for (int i = 0; i < 8 && !differs; ++i)
            differs = a.uniform() != b.uniform();
        QVERIFY(differs);
    }

    void settingsStoreKeepsSectionedStrings()
    {
        {
            // The inner braces end the store's life before the file is read back through a raw
            // QSettings.
            SettingsStore store;
            QCOMPARE(store.value(QStringLiteral("Missing"), QStringLiteral("dflt")), QStringLiteral("dflt"));
            store.setValue(QStringLiteral("Level"), QStringLiteral("2"));
        }
        QSettings raw(m_dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
        // A key written as Level is found under Settings/Level, so the store keeps its keys in a
        // Settings section; a missing key returns the default passed in.
        QCOMPARE(raw.value(QStringLiteral("Settings/Level")).toString(), QStringLiteral("2"));
    }

    void autostartFolderFollowsXdgConfigHome()
    {
        // An absolute XDG_CONFIG_HOME is used with /autostart appended; a relative one is ignored,
        // and the path then ends in .config/autostart.
        qputenv("XDG_CONFIG_HOME", m_dir.path().toUtf8());
        QCOMPARE(autostartFolder(), m_dir.path() + QStringLiteral("/autostart"));
        qputenv("XDG_CONFIG_HOME", "relative/not/allowed");
        QVERIFY(autostartFolder().endsWith(QStringLiteral("/.config/autostart")));
        qunsetenv("XDG_CONFIG_HOME");
    }

    // Against the fixed day, a stored date 14 days away in either direction is kept without a
    // question, while 15 days away in either direction asks and restarts the date at today. No
    // stored date, or one that does not parse, is set to today without asking.
    void updateReminder_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("storedAfter");
        QTest::newRow("first run stores today, asks nothing") << QString() << 0 << "2026-12-10";
        QTest::newRow("14 days ago asks nothing") << "2026-11-26" << 0 << "2026-11-26";
        QTest::newRow("15 days ago asks and restarts") << "2026-11-25" << 1 << "2026-12-10";
        QTest::newRow("14 days ahead asks nothing") << "2026-12-24" << 0 << "2026-12-24";
        QTest::newRow("15 days ahead asks (clock set back)") << "2026-12-25" << 1 << "2026-12-10";
        QTest::newRow("unreadable date counts as none") << "garbage" << 0 << "2026-12-10";
    }

    void updateReminder()
    {
        QFETCH(QString, stored);
        QFETCH(int, questions);
        QFETCH(QString, storedAfter);
        FixedClock today(QDate(2026, 12, 10));
        setClock(&today);
        // Only a null string skips the write, which leaves no date stored for the first-run row.
        if (!stored.isNull())
            SettingsStore().setValue(QStringLiteral("UpdateReminderDate"), stored);
        // Answering No means no link may be opened, which the check below confirms.
        m_dialogs.setNextAnswer(MsgAnswer::No);
        RemindUpdate();
        QCOMPARE(m_dialogs.messages.size(), questions);
        if (questions) {
            QCOMPARE(m_dialogs.messages[0].text,
                     QStringLiteral("There maybe an update to this software available\rDo you want to check for an update?"));
            QCOMPARE(m_dialogs.messages[0].buttons, MsgButtons::YesNo);
            QCOMPARE(m_dialogs.messages[0].caption, QStringLiteral("Kestrune"));
            QVERIFY(m_dialogs.openedUrls.isEmpty());
        }
        QCOMPARE(SettingsStore().value(QStringLiteral("UpdateReminderDate")), storedAfter);
        // A second check on the same day never asks again.
        RemindUpdate();
        QCOMPARE(m_dialogs.messages.size(), questions);
    }

    // With a stored date far in the past and the answer Yes, exactly one link is opened.
    void updateReminderYesOpensDownloadPage()
    {
        FixedClock today(QDate(2026, 12, 10));
        setClock(&today);
        SettingsStore().setValue(QStringLiteral("UpdateReminderDate"), QStringLiteral("2026-01-01"));
        m_dialogs.setNextAnswer(MsgAnswer::Yes);
        RemindUpdate();
        QCOMPARE(m_dialogs.openedUrls.size(), 1);
    }

private:
    QTemporaryDir m_dir;
    RecordingDialogs m_dialogs;
};

// QTEST_MAIN creates a full application, needed because EndingWindow is a widget that is shown.
QTEST_MAIN(TestSeams)
#include "test_seams.moc"
