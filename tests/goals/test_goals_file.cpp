/*
 * Tests the goals file layer of kestrune::tutor without any window. It covers GoalsFile reading
 * and writing one comma-separated line per goal, parseGoalLine on single lines, goalTextStorable,
 * expectedPercentText and goalProgress. Every test works on goals.txt and goals.txt.bak in one
 * QTemporaryDir, and init resets the seams and deletes both files so the tests do not depend on
 * their order. Failures are produced through seams and the file system: a save fault hook that
 * makes a write fail with a given reason, a folder placed where the file should be, and a
 * read-only mount used as the application folder.
 */
#include "platform/core/SaveFile.h"
#include "platform/core/Seams.h"
#include "tests/support/ScratchMount.h"
#include "tutor/Goals.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace kestrune::tutor;

namespace {

// Follows GoalRecord's field order and narrows the percent to the qint16 the record stores.
GoalRecord goal(const QString& name, QDate start, QDate end, const QString& desc, bool achieved, int percent)
{
    return GoalRecord{name, start, end, desc, achieved, static_cast<qint16>(percent)};
}

// A line of the file written with ' for its double quotes, easier to read here.
QString fileLine(const char* text) { return QString::fromUtf8(text).replace(QLatin1Char('\''), QLatin1Char('"')); }

// Returns an empty array for a missing file as well as for an empty one.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class TestGoalsFile : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // The goals file and its backup, path() plus .bak, both live in m_dir, which is removed only
    // when the test object is destroyed.
    QString path() const { return m_dir.filePath(QStringLiteral("goals.txt")); }

private slots:
    void init()
    {
        // Resetting here also covers a test that failed before reaching its own resetSeams call.
        kestrune::platform::resetSeams();
        QFile::remove(path());
        QFile::remove(path() + QStringLiteral(".bak"));
    }

    void writesTheExampleLineExactly()
    {
        const GoalRecord suits = goal(QStringLiteral("Learn the suits"), QDate(2008, 5, 1), QDate(2008, 5, 8),
                                      QStringLiteral("One suit a week"), false, 40);
        GoalsFile file(path());
        // The format, traced: text fields in double quotes, dates as #yyyy-MM-dd#, the flag as
        // #FALSE# or #TRUE#, the percent as a bare number, fields joined by commas, and CR LF
        // after each line.
        QVERIFY(file.WriteGoals({suits}));
        QCOMPARE(readAll(path()),
                 QByteArray("\"Learn the suits\",#2008-05-01#,#2008-05-08#,\"One suit a week\",#FALSE#,40\r\n"));
        QCOMPARE(file.ReadGoals(), QList<GoalRecord>{suits});
        QCOMPARE(file.damagedLines(), 0);
    }

    void severalGoalsRoundTripInOrder()
    {
        // The rows cover the pickers' extreme dates, an empty description, spaces inside quotes
        // that must survive, commas and # inside quotes, and non-ASCII text.
        const QList<GoalRecord> goals = {
            goal(QStringLiteral("Majors, then minors"), QDate(1980, 1, 1), QDate(2099, 12, 31), QString(), true, 100),
            goal(QStringLiteral("  spaced  "), QDate(2024, 2, 28), QDate(2024, 2, 29), QStringLiteral("a, b, #c#"), false, 0),
            goal(QStringLiteral("Étoile – ☆"), QDate(2010, 10, 10), QDate(2011, 1, 1), QStringLiteral("Tour"), false, 7),
        };
        GoalsFile file(path());
        QVERIFY(file.WriteGoals(goals));
        // A second GoalsFile reads the goals back, so the result comes from the disk and not from
        // state kept by the writer.
        QCOMPARE(GoalsFile(path()).ReadGoals(), goals);
    }

    // Lines as an earlier version or a hand edit may leave them.
    void readsTheLinesOfTheFormat_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("percent");
        // repaired is set when a line is kept but something in it had to be corrected.
        QTest::addColumn<bool>("repaired");

        QTest::newRow("the example") << fileLine("'Learn the suits',#2008-05-01#,#2008-05-08#,'One suit a week',#FALSE#,40") << true << QStringLiteral("Learn the suits") << 40 << false;
        // Spaces outside the quotes are dropped, unlike the spaces inside a quoted name in
        // severalGoalsRoundTripInOrder.
        QTest::newRow("spaces around fields") << fileLine(" 'A' , #2008-05-01# ,#2008-05-08#, '' , #TRUE# , 5 ") << true << QStringLiteral("A") << 5 << false;
        QTest::newRow("a name with a comma") << fileLine("'A, B',#2008-05-01#,#2008-05-08#,'',#FALSE#,0") << true << QStringLiteral("A, B") << 0 << false;
        // 150 is clamped to 100, and the line counts as repaired.
        QTest::newRow("percent above 100 is brought into range") << fileLine("'A',#2008-05-01#,#2008-05-08#,'',#FALSE#,150") << true << QStringLiteral("A") << 100 << true;
        // Only the percentage unreadable: the goal keeps the rest at 0 percent.
        QTest::newRow("no percentage") << fileLine("'A',#2008-05-01#,#2008-05-08#,'',#FALSE#") << true << QStringLiteral("A") << 0 << true;
        QTest::newRow("percentage not a number") << fileLine("'A',#2008-05-01#,#2008-05-08#,'',#FALSE#,forty") << true << QStringLiteral("A") << 0 << true;
        // An extra field after the percentage costs the percentage, not the goal.
        QTest::newRow("more after the percentage") << fileLine("'A',#2008-05-01#,#2008-05-08#,'',#FALSE#,40,'B'") << true << QStringLiteral("A") << 0 << true;
        // A bad date, flag or quote makes the whole line unreadable. For such rows the other
        // columns are not checked.
        QTest::newRow("an impossible date") << fileLine("'A',#2008-02-30#,#2008-05-08#,'',#FALSE#,0") << false << QString() << 0 << false;
        QTest::newRow("not a boolean") << fileLine("'A',#2008-05-01#,#2008-05-08#,'',#MAYBE#,0") << false << QString() << 0 << false;
        QTest::newRow("an unclosed text") << fileLine("'A,#2008-05-01#,#2008-05-08#,'',#FALSE#,0") << false << QString() << 0 << false;
    }
    void readsTheLinesOfTheFormat()
    {
        QFETCH(QString, line);
        QFETCH(bool, readable);
        bool wasRepaired = false;
        const std::optional<GoalRecord> g = parseGoalLine(line, &wasRepaired);
        QCOMPARE(g.has_value(), readable);
        // The name, percent and repaired columns are read only for readable rows, because for the
        // others the parser returns no record.
        if (readable) {
            QFETCH(QString, name);
            QFETCH(int, percent);
            QTEST(wasRepaired, "repaired");
            QCOMPARE(g->GoalName, name);
            QCOMPARE(int(g->AchievedPercent), percent);
            // Every readable row uses the same two dates, so they are checked against constants
            // and not against columns.
            QCOMPARE(g->StartDate, QDate(2008, 5, 1));
            QCOMPARE(g->EndDate, QDate(2008, 5, 8));
        }
    }

    void aDamagedLineCostsOnlyThatLineAndIsKeptInTheBackup()
    {
        // The middle line stops inside its first date, so it cannot be parsed at all.
        const QByteArray original =
            "\"First\",#2008-05-01#,#2008-05-08#,\"\",#FALSE#,10\r\n"
            "\"Broken\",#2008-05-01\r\n"
            "\"Third\",#2009-01-01#,#2009-02-01#,\"d\",#TRUE#,90\r\n";
        writeAll(path(), original);

        GoalsFile file(path());
        QList<GoalRecord> goals = file.ReadGoals();
        QCOMPARE(file.damagedLines(), 1);
        QCOMPARE(goals.size(), 2);
        QCOMPARE(goals[0].GoalName, QStringLiteral("First"));
        QCOMPARE(goals[1].GoalName, QStringLiteral("Third"));
        QVERIFY(!QFile::exists(file.backupPath())); // reading alone changes nothing
        // keepBackup copies the file byte for byte, damaged line included.
        QVERIFY(file.keepBackup());
        QCOMPARE(readAll(file.backupPath()), original);
        // The backup is spoilt on purpose, to show that reading does not use it and that the next
        // write puts the original bytes back.
        writeAll(file.backupPath(), "replaced below");
        QVERIFY(file.ReadGoals().size() == 2);

        goals[0].AchievedPercent = 20;
        // The last read found a damaged line, so this write leaves the original bytes in the
        // backup again, replacing the text written above. The lost line survives only there.
        QVERIFY(file.WriteGoals(goals));
        QCOMPARE(readAll(file.backupPath()), original);
        QCOMPARE(file.ReadGoals(), goals);

        // Once rewritten, the file is sound and the backup is not replaced again.
        writeAll(file.backupPath(), "kept");
        QVERIFY(file.WriteGoals(goals));
        QCOMPARE(readAll(file.backupPath()), QByteArray("kept"));
    }

    void noFileMeansNoGoalsAndAnEmptyListEmptiesTheFile()
    {
        GoalsFile file(path());
        QVERIFY(!file.exists());
        QVERIFY(file.ReadGoals().isEmpty());

        QVERIFY(file.WriteGoals({goal(QStringLiteral("Only"), QDate(2008, 5, 1), QDate(2008, 5, 8), QString(), false, 0)}));
        QCOMPARE(file.ReadGoals().size(), 1);
        // Deleting the last goal must not leave it in the file to come back.
        QVERIFY(file.WriteGoals({}));
        QVERIFY(file.ReadGoals().isEmpty());
    }

    void eachLineIsDecodedOnItsOwnAndWrittenAsUtf8()
    {
        // One line from an older single-byte editor among UTF-8 lines.
        writeAll(path(), "\"Caf\xe9\",#2008-05-01#,#2008-05-08#,\"\",#FALSE#,0\r\n"
                         "\"\xc3\x9c\x62ung \xe2\x80\x93 Tarot\",#2008-05-01#,#2008-05-08#,\"\xe2\x99\xa5\",#FALSE#,0\r\n");
        GoalsFile file(path());
        const QList<GoalRecord> goals = file.ReadGoals();
        QCOMPARE(goals.size(), 2);
        QCOMPARE(goals[0].GoalName, QStringLiteral("Café"));
        QCOMPARE(goals[1].GoalName, QStringLiteral("Übung – Tarot"));
        QCOMPARE(goals[1].GoalDesc, QStringLiteral("♥"));
        QCOMPARE(file.damagedLines(), 0);
        QVERIFY(file.WriteGoals(goals));
        QVERIFY(readAll(path()).startsWith("\"Caf\xc3\xa9\","));
        QCOMPARE(GoalsFile(path()).ReadGoals(), goals);
    }

    void aFailedWriteKeepsTheOldFileAndSaysWhy()
    {
        const QList<GoalRecord> old{goal(QStringLiteral("Old"), QDate(2008, 5, 1), QDate(2008, 5, 8), QString(), false, 0)};
        QVERIFY(GoalsFile(path()).WriteGoals(old));
        const QByteArray before = readAll(path());
        // The hook receives the target path and a byte count and returns a reason; returning one
        // makes the save fail with that text.
        kestrune::platform::setSaveFaultHook([](const QString&, qint64) { return QStringLiteral("No space left on device"); });
        QString error;
        QVERIFY(!GoalsFile(path()).WriteGoals({}, &error));
        // Cleared straight after the write, so only that one save sees the fault.
        kestrune::platform::resetSeams();
        QCOMPARE(error, QStringLiteral("No space left on device"));
        // The failed write left the earlier bytes untouched: no empty or partial file replaced
        // them.
        QCOMPARE(readAll(path()), before);
    }

    void aFileThatCannotBeReadIsNotSavedOver()
    {
        // A folder in place of the file makes reading fail with a reason, instead of being treated
        // as a missing file.
        QVERIFY(QDir().mkdir(path()));
        GoalsFile file(path());
        QVERIFY(file.ReadGoals().isEmpty());
        QCOMPARE(file.readError(), QStringLiteral("It is a folder, not a file"));
        QString error;
        QVERIFY(!file.WriteGoals({goal(QStringLiteral("New"), QDate(2008, 5, 1), QDate(2008, 5, 8), QString(), false, 0)}, &error));
        QVERIFY(!error.isEmpty());
        // The refused write leaves the folder where it was. rmdir then clears it, because init's
        // QFile::remove does not delete folders.
        QVERIFY(QFileInfo(path()).isDir());
        QVERIFY(QDir().rmdir(path()));
    }

    void theDefaultFileIsInTheUsersDataFolderWhenTheProgramsCannotBeWritten()
    {
        // A 64 KiB file system, made read-only below, becomes the application folder, so goals
        // cannot be written next to the program.
        kestrune::testing::ScratchMount installed(64 * kestrune::testing::kKiB);
        if (!installed.isMounted())
            QSKIP("mounting a small file system needs root");
        QVERIFY(installed.makeReadOnly());
        kestrune::platform::setApplicationFolder(installed.path());
        const QString data = m_dir.filePath(QStringLiteral("share/kestrune"));
        kestrune::platform::setUserDataHome(data);
        // Built without a path, GoalsFile chooses goals.txt in the user data folder, because the
        // application folder is read-only.
        GoalsFile file;
        QCOMPARE(file.path(), data + QStringLiteral("/goals.txt"));
        // The first save makes the missing folder.
        QString error;
        QVERIFY2(file.WriteGoals({goal(QStringLiteral("G"), QDate(2008, 5, 1), QDate(2008, 5, 8), QString(), false, 0)}, &error),
                 qPrintable(error));
        QCOMPARE(GoalsFile(data + QStringLiteral("/goals.txt")).ReadGoals().size(), 1);
        // The seams are reset and the created share folder is removed, so later tests see neither.
        kestrune::platform::resetSeams();
        QDir(m_dir.filePath(QStringLiteral("share"))).removeRecursively();
    }

    void refusesTextTheFileCannotCarry_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("storable");
        QTest::newRow("plain") << QStringLiteral("Learn the suits") << true;
        QTest::newRow("commas and hashes") << QStringLiteral("a, #b#") << true;
        QTest::newRow("empty") << QString() << true;
        // The file delimits text with double quotes and ends each line with CR LF. A quote or
        // either line-break character in a name or description could therefore not be read back as
        // one field.
        QTest::newRow("a double quote") << QStringLiteral("the \"Fool\"") << false;
        QTest::newRow("a line feed") << QStringLiteral("one\ntwo") << false;
        QTest::newRow("a carriage return") << QStringLiteral("one\rtwo") << false;
    }
    void refusesTextTheFileCannotCarry()
    {
        QFETCH(QString, text);
        QFETCH(bool, storable);
        QCOMPARE(goalTextStorable(text), storable);
    }

    void expectedPercentIsWrittenInItsShortestForm_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("elapsed");
        QTest::addColumn<QString>("expected");
        // Traced: 3 / 7 × 100 = 42.857…, rounded to two places as 42.86. Then 1 / 2 gives 50 with
        // no decimals and 1 / 200 gives 0.5, so trailing zeros are dropped.
        QTest::newRow("3 of 7 days") << 7 << 3 << QStringLiteral("42.86");
        QTest::newRow("half way") << 2 << 1 << QStringLiteral("50");
        QTest::newRow("1 of 200 days") << 200 << 1 << QStringLiteral("0.5");
        QTest::newRow("first day") << 7 << 0 << QStringLiteral("0");
        QTest::newRow("a third") << 3 << 1 << QStringLiteral("33.33");
        // 10 of 7 days is 142.857…, written as 142.86 and not limited to 100.
        QTest::newRow("past the end is not capped") << 7 << 10 << QStringLiteral("142.86");
        // 43829 days is the span from 1 Jan 1980 to 31 Dec 2099, the first and last dates the
        // pickers allow. 120 years with 30 leap days make 43830 dates.
        QTest::newRow("the pickers' longest span") << 43829 << 43829 << QStringLiteral("100");
    }
    void expectedPercentIsWrittenInItsShortestForm()
    {
        QFETCH(int, total);
        QFETCH(int, elapsed);
        QFETCH(QString, expected);
        QCOMPARE(expectedPercentText(total, elapsed), expected);
    }

    void progressLine_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<bool>("showRemaining");
        QTest::addColumn<QString>("info");
        QTest::addColumn<int>("remaining"); // INT_MIN: none shown

        // today must match the date passed to goalProgress in progressLine, because the rows built
        // from it describe goals relative to that day.
        const QDate today(2008, 5, 4);
        // 1 to 8 May is 7 days, and 3 have passed on 4 May. That gives 42.86% expected and 4 days
        // left, with the given 40 shown as it is.
        QTest::newRow("three days into a 7-day goal") << QDate(2008, 5, 1) << QDate(2008, 5, 8) << true
            << QStringLiteral("You should have achieved 42.86%. You have actually achieved 40%") << 4;
        QTest::newRow("starting tomorrow") << today.addDays(1) << today.addDays(8) << true
            << QStringLiteral("Your goal starting date has been set for the future") << INT_MIN;
        // 24 April to 1 May is 7 days, and 10 have passed. That gives 142.86% and -3 remaining
        // days.
        QTest::newRow("ended three days ago") << QDate(2008, 4, 24) << QDate(2008, 5, 1) << true
            << QStringLiteral("You should have achieved 142.86%. You have actually achieved 40%") << -3;
        QTest::newRow("remaining days only while the percentage is enabled") << QDate(2008, 5, 1) << QDate(2008, 5, 8) << false
            << QStringLiteral("You should have achieved 42.86%. You have actually achieved 40%") << INT_MIN;
        // Equal dates give no span, so no percentage can be formed and info is empty.
        QTest::newRow("no length: no line") << QDate(2008, 5, 1) << QDate(2008, 5, 1) << true << QString() << INT_MIN;
    }
    void progressLine()
    {
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(bool, showRemaining);
        QFETCH(QString, info);
        QFETCH(int, remaining);
        // The achieved percent is passed as the text "40" and appears unchanged in the line.
        const GoalProgress p = goalProgress(start, end, QDate(2008, 5, 4), QStringLiteral("40"), showRemaining);
        QCOMPARE(p.info, info);
        // value_or maps an absent count to the INT_MIN used in the rows.
        QCOMPARE(p.daysRemaining.value_or(INT_MIN), remaining);
    }
};

// Nothing here needs widgets, so no QApplication is created.
QTEST_GUILESS_MAIN(TestGoalsFile)
#include "test_goals_file.moc"
