// The tutor window's settings tab, its start-up entry and the tray icon, with
// the settings store, the autostart folder and the tray replaced by stand-ins.

#include "platform/ui/AppFrame.h"
#include "platform/ui/Dialogs.h"
#include "platform/core/SaveFile.h"
#include "platform/core/Seams.h"
#include "platform/ui/Autostart.h"
#include "platform/ui/Tray.h"
#include "tutor/ui/FrmMain.h"
#include "tutor/ui/TutorWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace kestrune;

// Each test works in one temporary folder that holds the settings file, the autostart folder, the
// executable path and the icon. init points the platform seams at them and clears whatever the
// previous test left. cleanup deletes the window and resets the seams.
class TestStartupTray : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Collects each message the window shows, with its text, icon and buttons, so tests read them
    // back instead of a dialog appearing.
    platform::RecordingDialogs m_dialogs;
    // The tests set whether a notification area exists and whether it takes the icon. They then
    // read back whether an icon is shown, how often showing was tried, the tooltip, icon and menu,
    // and can send a double click.
    platform::StandInTray m_tray;
    // Installed by init, so the date the window sees does not change between runs.
    platform::FixedClock m_clock{QDate(2008, 5, 4)};
    // The window opened by openWindow. cleanup deletes it, and it is set to null when the window
    // has already deleted itself.
    tutor_ui::FrmMain* m_window = nullptr;
    // Counts calls to the quit hook that init installs.
    int m_quits = 0;

    QString iniPath() const { return m_dir.filePath(QStringLiteral("settings.ini")); }
    QString autostart() const { return m_dir.filePath(QStringLiteral("autostart")); }
    // Nothing creates this file. The path only feeds the entry's Exec line and file name.
    QString exePath() const { return m_dir.filePath(QStringLiteral("kestrune")); }
    // The entry's file name follows the executable's name, as theEntryIsNamedAfterTheExecutable
    // checks.
    QString entryPath() const { return autostart() + QStringLiteral("/kestrune.desktop"); }

    QString stored(const char* key)
    {
        // A missing key reads as an empty string, because an invalid QVariant converts to an empty
        // text.
        QSettings ini(iniPath(), QSettings::IniFormat);
        return ini.value(QStringLiteral("Settings/") + QLatin1String(key)).toString();
    }
    void store(const char* key, const char* value)
    {
        QSettings ini(iniPath(), QSettings::IniFormat);
        // Values are stored as text, so a test can store things that are not numbers. The
        // QSettings object is destroyed on return, which writes the file before the window reads
        // it.
        ini.setValue(QStringLiteral("Settings/") + QLatin1String(key), QLatin1String(value));
    }
    template <typename T>
    T* control(const char* name)
    {
        T* c = m_window->findChild<T*>(QLatin1String(name));
        // qFatal ends the whole run, because every caller uses the result at once.
        if (!c)
            qFatal("no control %s", name);
        return c;
    }
    bool ticked(const char* name) { return control<QAbstractButton>(name)->isChecked(); }
    // Opens the window the way the start window does.
    void openWindow(const QStringList& arguments = {QStringLiteral("kestrune")})
    {
        // The first item of the list stands for the program name. A second item /STARTUP is the
        // argument the start-up entry's Exec line passes.
        tutor_ui::showFrmMain(arguments);
        m_window = qobject_cast<tutor_ui::FrmMain*>(tutor_ui::existingFrmMain());
        QVERIFY(m_window);
        // Opening the window must not have started ending the program.
        QVERIFY(!platform::isEnding());
    }
    // Writes an entry file directly, as it would be made for exe, without going through
    // writeStartupEntry. This lets a test set up an entry that points elsewhere.
    void presentEntryFor(const QString& exe)
    {
        QDir().mkpath(autostart());
        QFile f(entryPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(platform::startupEntryText(exe));
    }
    QByteArray entryText()
    {
        QFile f(entryPath());
        // Gives an empty array when there is no entry file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // An empty file with the database's name is put in the application folder before any
        // window opens.
        QFile db(m_dir.filePath(QStringLiteral("learn.dll")));
        QVERIFY(db.open(QIODevice::WriteOnly));
        // The program's icon, which the window and its tray icon show.
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("icons")));
        QImage icon(16, 16, QImage::Format_ARGB32);
        icon.fill(Qt::darkMagenta);
        // The same image ends up as the window icon and the tray icon compared in
        // theTrayIconBringsTheWindowBack.
        QVERIFY(icon.save(m_dir.filePath(QStringLiteral("icons/kestrune-16.png"))));
    }
    void init()
    {
        // Resets first, so no seam set by a previous test survives, then points every seam at this
        // test's folder.
        platform::resetSeams();
        platform::setApplicationFolder(m_dir.path());
        platform::setExecutablePath(exePath());
        platform::setSettingsFile(iniPath());
        platform::setAutostartFolder(autostart());
        platform::setClock(&m_clock);
        platform::setDialogs(&m_dialogs);
        m_dialogs.clear();
        // Each test starts with a notification area that takes the icon and shows none. Single
        // tests change this.
        m_tray.setAvailable(true);
        m_tray.setRefusesIcon(false);
        m_tray.removeIcon();
        platform::setTray(&m_tray);
        m_quits = 0;
        // Quitting only counts, so exitFromTheTray can see that the program asked to end without
        // the test run ending.
        platform::setQuitHook([this] { ++m_quits; });
        // The autostart path may be left as a folder or as a plain file blocking it, so both
        // removals run.
        QFile::remove(iniPath());
        QDir(autostart()).removeRecursively();
        QFile::remove(autostart());
    }
    void cleanup()
    {
        // Deleting null is harmless, which covers tests where no window was opened or the window
        // deleted itself.
        delete m_window;
        m_window = nullptr;
        platform::setDialogs(nullptr);
        platform::setTray(nullptr);
        // Clears the ending flag that exitFromTheTray sets, so the next openWindow can check it
        // again.
        platform::resetEnding();
        platform::resetSeams();
    }

    // ---- the start-up entry itself ----

    void theEntryIsNamedAfterTheExecutable()
    {
        platform::setExecutablePath(QStringLiteral("/opt/Apps/tutor"));
        // The entry takes the executable's file name plus .desktop, inside the autostart folder.
        QCOMPARE(platform::startupEntryPath(), autostart() + QStringLiteral("/tutor.desktop"));
        QVERIFY(!platform::IsStartupEntryPresent());
        // writeStartupEntry returns false on success. Removing an entry that was never written
        // succeeds.
        QVERIFY(!platform::writeStartupEntry(false));
        QVERIFY(!QFileInfo::exists(autostart())); // removing makes no folder
        QVERIFY(!platform::writeStartupEntry(true));
        QVERIFY(platform::IsStartupEntryPresent());
        QFile f(platform::startupEntryPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        // The text must start with the [Desktop Entry] group and include Type=Application.
        QVERIFY(text.startsWith("[Desktop Entry]\n"));
        QVERIFY(text.contains("\nType=Application\n"));
        // The Exec line quotes the path and adds the /STARTUP argument.
        QVERIFY(text.contains("\nExec=\"/opt/Apps/tutor\" /STARTUP\n"));

        QVERIFY(!platform::writeStartupEntry(false));
        QVERIFY(!platform::IsStartupEntryPresent());
        QVERIFY(!platform::writeStartupEntry(false)); // removing a missing entry is no error
    }

    // The Exec value as the file holds it: the path quoted, with the
    // characters the format reserves escaped, so the path reads back unchanged.
    void theCommandQuotesThePath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("exec");
        // Each row gives a path and the exact Exec value expected for it.
        QTest::newRow("plain") << "/usr/bin/kestrune" << "\"/usr/bin/kestrune\" /STARTUP";
        QTest::newRow("spaces") << "/home/a b/kestrune" << "\"/home/a b/kestrune\" /STARTUP";
        // In the file, each $, backtick and double quote inside the quotes gets two backslashes.
        // The C++ literals here double every backslash again, so four written characters stand for
        // two.
        QTest::newRow("dollar and backtick") << "/x/$HOME`id`/k" << "\"/x/\\\\$HOME\\\\`id\\\\`/k\" /STARTUP";
        QTest::newRow("double quote") << "/x/\"q\"/k" << "\"/x/\\\\\"q\\\\\"/k\" /STARTUP";
        // A single backslash in the path becomes four backslashes in the Exec value, written as
        // eight in the literal.
        QTest::newRow("backslash") << "/x/a\\b/k" << "\"/x/a\\\\\\\\b/k\" /STARTUP";
        // % becomes %%, so it is not read as a field code.
        QTest::newRow("percent is not a field code") << "/x/100%/k" << "\"/x/100%%/k\" /STARTUP";
    }
    void theCommandQuotesThePath()
    {
        QFETCH(QString, path);
        QFETCH(QString, exec);
        QCOMPARE(platform::startupCommand(path), exec);
    }

    void failuresAreShownWithTheirCodeAndDescription()
    {
        // The autostart folder cannot be made: a file is in its way.
        QFile blocker(autostart());
        // A plain file at the autostart folder's path stops the folder from being made.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        platform::SetStartupEntry(true);
        QCOMPARE(m_dialogs.messages.size(), 1);
        const platform::ShownMessage opening = m_dialogs.messages.takeFirst();
        // The text is Error, a nonzero code, "opening key", a CRLF line break and a non-empty
        // description.
        QVERIFY2(QRegularExpression(QStringLiteral("^Error [1-9][0-9]* opening key\r\n.+$")).match(opening.text).hasMatch(),
                 qPrintable(opening.text));
        // A plain message with no icon and only an OK button.
        QCOMPARE(opening.icon, platform::MsgIcon::None);
        QCOMPARE(opening.buttons, platform::MsgButtons::Ok);
        QFile::remove(autostart());

        // The entry cannot be written: a folder holds its name.
        QVERIFY(QDir().mkpath(entryPath()));
        platform::SetStartupEntry(true);
        QCOMPARE(m_dialogs.messages.size(), 1);
        // Here the code may be 0, unlike the first case, which needs a nonzero code.
        QVERIFY2(QRegularExpression(QStringLiteral("^Error [0-9]+ setting key\r\n")).match(m_dialogs.texts().first()).hasMatch(),
                 qPrintable(m_dialogs.texts().first()));
    }

    // ---- the settings tab ----

    void aFirstStartChoosesEveryCardAndNoTray()
    {
        openWindow();
        // With no stored settings, both arcana boxes and all four suit boxes start ticked.
        for (const char* box : {"chkMajor", "chkMinor", "chkGroup_0", "chkGroup_1", "chkGroup_2", "chkGroup_3"})
            QVERIFY2(ticked(box), box);
        // The defaults are test type 1, difficulty 0 and the option not to run at start-up.
        QVERIFY(ticked("optTestType_1"));
        QVERIFY(ticked("optDifficulty_0"));
        QVERIFY(ticked("optDontRun"));
        QVERIFY(!ticked("chkSysTray"));
        // With no start-up entry, the tray box is unticked and disabled.
        QVERIFY(!control<QCheckBox>("chkSysTray")->isEnabled());
        QVERIFY(!platform::IsStartupEntryPresent());
        QVERIFY(m_dialogs.messages.isEmpty());
    }

    void storedChoicesAreLoadedAndTheirRulesApplied()
    {
        // Suit keys map to boxes as the tests in this section pair them: Cups to chkGroup_0, Wands
        // to chkGroup_1, Pentacles to chkGroup_2 and Swords to chkGroup_3.
        store("MajorArcana", "0");
        store("MinorArcana", "0");
        store("Wands", "0");
        store("TestType", "0");
        store("Difficulty", "2");
        store("Swords", "not a number"); // leaves the box as it is
        openWindow();
        QVERIFY(!ticked("chkMajor"));
        QVERIFY(!ticked("chkMinor"));
        // Cups was not stored, so its box keeps its first-start tick.
        QVERIFY(ticked("chkGroup_0"));
        QVERIFY(!ticked("chkGroup_1"));
        // Swords held text that is not a number, so chkGroup_3 keeps its tick.
        QVERIFY(ticked("chkGroup_3"));
        QVERIFY(ticked("optTestType_0"));
        QVERIFY(ticked("optDifficulty_2"));
        // With the minor arcana unticked, the suits cannot be chosen.
        QVERIFY(!control<QCheckBox>("chkGroup_0")->isEnabled());
    }

    void oneSuitStaysTickedWhenNoneIsStored()
    {
        for (const char* suit : {"Cups", "Wands", "Pentacles", "Swords"})
            store(suit, "0");
        // Every suit is stored as 0, yet the window keeps Swords ticked so that at least one suit
        // is chosen.
        openWindow();
        QVERIFY(!ticked("chkGroup_0"));
        QVERIFY(!ticked("chkGroup_1"));
        QVERIFY(!ticked("chkGroup_2"));
        QVERIFY(ticked("chkGroup_3"));
    }

    void savingWritesTheNineKeys()
    {
        openWindow();
        control<QRadioButton>("optDifficulty_1")->click();
        control<QRadioButton>("optTestType_0")->click();
        control<QCheckBox>("chkGroup_2")->click();
        // The values are written only when the save button is pressed.
        control<QPushButton>("cmdSaveSettings")->click();
        // Nine keys: the six boxes (MajorArcana, MinorArcana and the four suits), TestType,
        // Difficulty and RunAtSysTray. Boxes are stored as 0 or 1, and the tray box as False or
        // True.
        QCOMPARE(stored("Difficulty"), QStringLiteral("1"));
        QCOMPARE(stored("TestType"), QStringLiteral("0"));
        QCOMPARE(stored("Pentacles"), QStringLiteral("0"));
        // Boxes the test did not touch are saved with their first-start ticks, as 1.
        QCOMPARE(stored("MajorArcana"), QStringLiteral("1"));
        QCOMPARE(stored("Cups"), QStringLiteral("1"));
        QCOMPARE(stored("RunAtSysTray"), QStringLiteral("False"));
        QVERIFY(m_dialogs.messages.isEmpty());
    }

    void theStartupOptionsFollowTheEntry()
    {
        openWindow();
        // Choosing to run at start-up writes the entry at once, without a save.
        control<QRadioButton>("optRun")->click();
        QVERIFY(platform::IsStartupEntryPresent());
        // The entry's Exec line points at this test's executable path.
        QVERIFY(entryText().contains("Exec=\"" + exePath().toUtf8() + "\" /STARTUP\n"));
        auto* tray = control<QCheckBox>("chkSysTray");
        // The tray box is enabled only once an entry exists.
        QVERIFY(tray->isEnabled());
        tray->click();
        QCOMPARE(stored("RunAtSysTray"), QStringLiteral("True")); // written at once

        // Choosing not to run removes the entry, then clears and disables the tray box and stores
        // False at once.
        control<QRadioButton>("optDontRun")->click();
        QVERIFY(!platform::IsStartupEntryPresent());
        QVERIFY(!tray->isChecked());
        QVERIFY(!tray->isEnabled());
        QCOMPARE(stored("RunAtSysTray"), QStringLiteral("False"));
    }

    void anEntryThatCannotBeWrittenIsNotShownAsChosen_data()
    {
        QTest::addColumn<QString>("obstacle");
        // Two ways writing the entry can fail: a folder in its place, or a save error for any
        // file.
        QTest::newRow("a folder holds its name") << "folder";
        QTest::newRow("the disk is full") << "full";
    }
    void anEntryThatCannotBeWrittenIsNotShownAsChosen()
    {
        QFETCH(QString, obstacle);
        openWindow();
        if (obstacle == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(entryPath()));
        else
            platform::setSaveFaultHook([](const QString&, qint64) { return QStringLiteral("No space left on device"); });
        // Drops any message shown while the window opened, so only the click's message is counted.
        m_dialogs.clear();
        control<QRadioButton>("optRun")->click();
        QCOMPARE(m_dialogs.messages.size(), 1);
        // A failed write is reported as a " setting key" message.
        QVERIFY(m_dialogs.messages.first().text.contains(QLatin1String(" setting key\r\n")));
        // The option falls back to not running, and the tray box stays disabled, because no entry
        // exists.
        QVERIFY(!ticked("optRun"));
        QVERIFY(ticked("optDontRun"));
        QVERIFY(!control<QCheckBox>("chkSysTray")->isEnabled());
        QVERIFY(!platform::IsStartupEntryPresent());
    }

    void anOldEntryThatCannotBeRewrittenStillShowsAsChosen()
    {
        // An entry that points at another executable path.
        presentEntryFor(QStringLiteral("/old/place/kestrune"));
        platform::setSaveFaultHook([](const QString&, qint64) { return QStringLiteral("No space left on device"); });
        // Opening tries to rewrite the entry for this executable (see
        // aPresentEntryIsRewrittenForThisExecutable), the save fails, and one message is shown.
        openWindow();
        QCOMPARE(m_dialogs.messages.size(), 1);
        // The old entry still runs at log-on, so that is what the options say.
        QVERIFY(ticked("optRun"));
        QVERIFY(control<QCheckBox>("chkSysTray")->isEnabled());
        // The old entry is left unchanged.
        QCOMPARE(entryText(), platform::startupEntryText(QStringLiteral("/old/place/kestrune")));
    }

    void aPresentEntryIsRewrittenForThisExecutable()
    {
        presentEntryFor(QStringLiteral("/old/place/kestrune"));
        store("RunAtSysTray", "True");
        // An entry present at opening ticks optRun, and the stored True ticks the tray box.
        openWindow();
        QVERIFY(ticked("optRun"));
        QVERIFY(ticked("chkSysTray"));
        // The entry now names this test's executable instead of the old path.
        QCOMPARE(entryText(), platform::startupEntryText(exePath()));
    }

    void anEntrySwitchedOffByTheDesktopDoesNotCount_data()
    {
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<bool>("present");
        QTest::newRow("as written") << QByteArray() << true;
        QTest::newRow("Hidden=true") << QByteArray("Hidden=true\n") << false;
        QTest::newRow("GNOME switch off") << QByteArray("X-GNOME-Autostart-enabled=false\n") << false;
        // Hidden=true in a group other than [Desktop Entry] leaves the entry counted as present.
        QTest::newRow("Hidden=true in another group") << QByteArray("[Desktop Action x]\nHidden=true\n") << true;
    }
    void anEntrySwitchedOffByTheDesktopDoesNotCount()
    {
        QFETCH(QByteArray, extra);
        QFETCH(bool, present);
        QByteArray text = platform::startupEntryText(exePath());
        // The generated text's own enabled line is removed, so each row's added line alone
        // decides.
        text.replace("X-GNOME-Autostart-enabled=true\n", QByteArray());
        QDir().mkpath(autostart());
        QFile f(entryPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text + extra);
        f.close();
        QCOMPARE(platform::IsStartupEntryPresent(), present);
    }

    void withoutTheEntryTheTrayBoxIsClearedWhateverTheStoreSays()
    {
        store("RunAtSysTray", "True");
        // A /STARTUP start with the stored box ticked but no entry: the box is cleared and the
        // window is shown, not put in the tray.
        openWindow({QStringLiteral("kestrune"), QStringLiteral("/STARTUP")});
        QVERIFY(!ticked("chkSysTray"));
        QVERIFY(!control<QCheckBox>("chkSysTray")->isEnabled());
        QVERIFY(m_window->isVisible());
        QVERIFY(!m_tray.isIconShown());
    }

    // ---- the tray ----

    void onlyAStartupStartWithTheBoxTickedGoesToTheTray_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("runAtSysTray");
        QTest::addColumn<bool>("inTray");
        QTest::newRow("/STARTUP, box ticked") << "/STARTUP" << "True" << true;
        // The argument is matched case-sensitively.
        QTest::newRow("/startup does not count") << "/startup" << "True" << false;
        QTest::newRow("/STARTUP, box unticked") << "/STARTUP" << "False" << false;
        QTest::newRow("no argument") << "" << "True" << false;
    }
    void onlyAStartupStartWithTheBoxTickedGoesToTheTray()
    {
        QFETCH(QString, argument);
        QFETCH(QString, runAtSysTray);
        QFETCH(bool, inTray);
        // An entry for this executable, so the stored tray choice is kept.
        presentEntryFor(exePath());
        store("RunAtSysTray", runAtSysTray.toUtf8().constData());
        QStringList arguments{QStringLiteral("kestrune")};
        if (!argument.isEmpty())
            arguments << argument;
        openWindow(arguments);
        QCOMPARE(m_tray.isIconShown(), inTray);
        // The window is visible exactly when no tray icon is shown.
        QCOMPARE(m_window->isVisible(), !inTray);
    }

    void theTrayIconBringsTheWindowBack()
    {
        presentEntryFor(exePath());
        store("RunAtSysTray", "True");
        openWindow({QStringLiteral("kestrune"), QStringLiteral("/STARTUP")});
        QVERIFY(m_tray.isIconShown());
        QVERIFY(!m_window->isVisible());
        // The tray icon's tooltip is the text Recent.
        QCOMPARE(m_tray.toolTip(), QStringLiteral("Recent"));
        QVERIFY(!m_window->windowIcon().isNull());
        // Equal cache keys show the tray shows the same icon as the window.
        QCOMPARE(m_tray.icon().cacheKey(), m_window->windowIcon().cacheKey());

        QMenu* menu = m_tray.menu();
        QVERIFY(menu);
        // The menu has two actions: Show first and Exit second.
        QCOMPARE(menu->actions().size(), 2);
        QAction* show = menu->actions().at(0);
        QCOMPARE(show->text(), QStringLiteral("Show"));
        QCOMPARE(menu->actions().at(1)->text(), QStringLiteral("Exit"));
        // Show is the default action and is drawn in bold.
        QCOMPARE(menu->defaultAction(), show);
        QVERIFY(show->font().bold());

        // A double click shows the window again, not minimized, and removes the tray icon.
        m_tray.doubleClick();
        QVERIFY(m_window->isVisible());
        QVERIFY(!(m_window->windowState() & Qt::WindowMinimized));
        QVERIFY(!m_tray.isIconShown());

        // A double click with no icon shown does nothing.
        m_window->hide();
        // No icon is shown after the double click above, so this one leaves the hidden window
        // hidden.
        m_tray.doubleClick();
        QVERIFY(!m_window->isVisible());
    }

    void showInTheMenuLeavesTheTray()
    {
        presentEntryFor(exePath());
        store("RunAtSysTray", "True");
        openWindow({QStringLiteral("kestrune"), QStringLiteral("/STARTUP")});
        // Triggering Show in the menu does the same as a double click: the window appears and the
        // icon goes.
        m_tray.menu()->actions().at(0)->trigger();
        QVERIFY(m_window->isVisible());
        QVERIFY(!m_tray.isIconShown());
    }

    void exitFromTheTrayEndsTheProgramAndRemovesTheIcon()
    {
        presentEntryFor(exePath());
        store("RunAtSysTray", "True");
        openWindow({QStringLiteral("kestrune"), QStringLiteral("/STARTUP")});
        // QPointer becomes null if the window deletes itself, so the test can tell this apart from
        // a window that is only hidden.
        QPointer<tutor_ui::FrmMain> window = m_window;
        // Triggering Exit removes the icon, calls the quit hook once and marks the program as
        // ending.
        m_tray.menu()->actions().at(1)->trigger();
        QVERIFY(!m_tray.isIconShown());
        QCOMPARE(m_quits, 1);
        QVERIFY(platform::isEnding());
        // The window closed itself (it deletes itself once closed).
        QTRY_VERIFY(window.isNull() || !window->isVisible());
        // The window deleted itself, so cleanup must not delete it again.
        if (window.isNull())
            m_window = nullptr;
    }

    void withNoNotificationAreaAStartupStartIsMinimized_data()
    {
        QTest::addColumn<bool>("available");
        QTest::newRow("no notification area") << false;
        // A notification area exists but refuses the icon, which setRefusesIcon(available) sets up
        // below.
        QTest::newRow("a notification area that does not take the icon") << true;
    }
    void withNoNotificationAreaAStartupStartIsMinimized()
    {
        QFETCH(bool, available);
        m_tray.setAvailable(available);
        m_tray.setRefusesIcon(available);
        presentEntryFor(exePath());
        store("RunAtSysTray", "True");
        // The number of show attempts so far, so only the ones made while opening are counted.
        const int shownBefore = m_tray.timesShown();
        openWindow({QStringLiteral("kestrune"), QStringLiteral("/STARTUP")});
        QVERIFY(!m_tray.isIconShown());
        // Showing the icon is tried once when an area exists, and not at all when none exists.
        QCOMPARE(m_tray.timesShown(), shownBefore + (available ? 1 : 0));
        QVERIFY(m_window->isVisible());
        // With no tray icon, a /STARTUP start shows the window minimized, and the window does not
        // count itself as in the tray.
        QVERIFY(m_window->windowState() & Qt::WindowMinimized);
        QVERIFY(!m_window->inTray());
    }
};

// QTEST_MAIN creates a full application object, which the window, its controls and the tray menu
// need.
QTEST_MAIN(TestStartupTray)
#include "test_startup_tray.moc"
