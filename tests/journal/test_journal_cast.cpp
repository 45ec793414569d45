// kestrune-cast reading the journal: the list, one reading in text and HTML,
// and the refusals (no journal, a damaged one left in place, unknown id,
// journal options mixed with casting options).

#include "journal/Journal.h"

#include "deck/Deck.h"
#include "tests/support/ToolRun.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace kestrune;

namespace {

using Run = testing::ToolRun;

// The environment handed to runTool starts empty here, and XDG_DATA_HOME is added to it only when
// dataHome is non-empty, which is the one way a test points the default journal at a folder of its
// own.
Run cast(const QStringList& arguments, const QString& dataHome = QString())
{
    QProcessEnvironment environment;
    if (!dataHome.isEmpty())
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    return testing::runTool(QStringLiteral("kestrune-cast"), arguments, environment);
}

// The question holds a newline and the text a CRLF pair, so the list can be checked for the
// newline shown as a space and the text output for the CRLF shown as a plain newline. Card 19 is
// stored reversed and card 6 upright.
journal::JournalEntry entry(const QString& querent, const QDateTime& when)
{
    journal::JournalEntry e;
    e.when = when;
    e.querent = querent;
    e.question = QStringLiteral("Which way?\nLeft or right");
    e.spread = QStringLiteral("Two Cards");
    e.reversalAllowed = true;
    e.cards = {{19, true}, {6, false}};
    e.text = QStringLiteral("First line\r\nSecond line");
    return e;
}

} // namespace

class TestJournalCast : public QObject {
    Q_OBJECT

private slots:
    // Both entries are written once and every test below reads the same file. The ids that add
    // returns are kept in m_first and m_second, and only the first entry gets notes.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        journal::Journal j;
        QVERIFY(j.open(path()));
        m_first = j.add(entry(QStringLiteral("Ann"), QDateTime(QDate(2026, 1, 2), QTime(10, 0))));
        m_second = j.add(entry(QStringLiteral("Bo <b>"), QDateTime(QDate(2026, 2, 3), QTime(11, 30))));
        QVERIFY(j.setNotes(m_first, QStringLiteral("came true")));
    }

    void listsNewestFirst()
    {
        // Each line is id, date as yyyy-MM-dd HH:mm, querent, spread and question, split by tabs.
        // The February reading comes before the January one, the querent's angle brackets are
        // printed unescaped, and the question's newline becomes a space.
        const Run run = cast({QStringLiteral("--journal"), path()});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QStringLiteral("%1\t2026-02-03 11:30\tBo <b>\tTwo Cards\tWhich way? Left or right\n"
                                         "%2\t2026-01-02 10:00\tAnn\tTwo Cards\tWhich way? Left or right\n")
                              .arg(m_second)
                              .arg(m_first));
    }

    void theDefaultJournalIsTheUsersOne()
    {
        // $XDG_DATA_HOME/kestrune/journal.sqlite
        QTemporaryDir home;
        // The test journal is copied to XDG_DATA_HOME/kestrune/journal.sqlite, so --list with no
        // --journal has to find it there. The two output lines are its two entries.
        QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("kestrune"))));
        QVERIFY(QFile::copy(path(), home.filePath(QStringLiteral("kestrune/journal.sqlite"))));
        const Run run = cast({QStringLiteral("--list")}, home.path());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out.count(QLatin1Char('\n')), 2);
    }

    void showsOneReading()
    {
        // Text form of the first entry: cards are numbered from 1 and a reversed one is marked,
        // and the stored CRLF text is followed by a blank line, then Notes.
        const Run text =
            cast({QStringLiteral("--journal"), path(), QStringLiteral("--show"), QString::number(m_first)});
        QCOMPARE(text.exitCode, 0);
        QVERIFY2(text.out.contains(QStringLiteral("Name: Ann\n")), qPrintable(text.out));
        QVERIFY(text.out.contains(QStringLiteral("Cards: 1. ") + deck::CardName(19) + QStringLiteral(" (reversed), 2. ")
                                  + deck::CardName(6) + QLatin1Char('\n')));
        QVERIFY(text.out.contains(QStringLiteral("\nFirst line\nSecond line\n\nNotes:\ncame true\n")));

        // The second entry in HTML, where its querent "Bo <b>" must come out escaped.
        const Run html = cast({QStringLiteral("--journal"), path(), QStringLiteral("--show"),
                               QString::number(m_second), QStringLiteral("--format"), QStringLiteral("html")});
        QCOMPARE(html.exitCode, 0);
        QVERIFY(html.out.startsWith(QStringLiteral("<!DOCTYPE html>")));
        QVERIFY(html.out.contains(QStringLiteral("Bo &lt;b&gt;")));
    }

    // Each row gives the arguments, the expected exit code, and text that stderr must hold,
    // matched without regard to case. Usage and open errors give 2, and an id with no reading
    // gives 1. The "list and show" row names no journal at all.
    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        const QString missing = m_dir.filePath(QStringLiteral("none.sqlite"));
        QTest::newRow("no journal there") << QStringList{"--journal", missing} << 2 << "no journal";
        QTest::newRow("unknown id") << QStringList{"--journal", path(), "--show", "999"} << 1 << "no reading 999";
        QTest::newRow("id not a number") << QStringList{"--journal", path(), "--show", "x"} << 2 << "\"x\"";
        QTest::newRow("list and show") << QStringList{"--list", "--show", "1"} << 2 << "--list and --show";
        QTest::newRow("with a casting option") << QStringList{"--journal", path(), "--spread", "One Card"} << 2
                                               << "--spread";
    }
    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        // No data home is given, so only the --journal path in the row can lead to a journal.
        const Run run = cast(arguments);
        QCOMPARE(run.exitCode, exitCode);
        // A refusal writes nothing to stdout.
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.contains(message, Qt::CaseInsensitive), qPrintable(run.err));
    }

    void aDamagedJournalIsReportedAndLeftInPlace()
    {
        // 3000 bytes of 'z' are not a journal the tool can open.
        const QString damaged = m_dir.filePath(QStringLiteral("damaged.sqlite"));
        QFile f(damaged);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(3000, 'z'));
        f.close();
        const Run run = cast({QStringLiteral("--journal"), damaged});
        QCOMPARE(run.exitCode, 2);
        QVERIFY(!run.err.isEmpty());
        // Only the damaged file itself matches the pattern, so the tool created no companion file
        // next to it and set nothing aside. Its bytes are then checked to be unchanged.
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("damaged.sqlite*")}), QStringList{"damaged.sqlite"});
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray(3000, 'z'));
    }

private:
    // The one shared journal, inside the temporary folder that lasts for the whole run.
    QString path() const { return m_dir.filePath(QStringLiteral("journal.sqlite")); }
    QTemporaryDir m_dir;
    // Zero until initTestCase stores the ids that add returns.
    qint64 m_first = 0;
    qint64 m_second = 0;
};

QTEST_GUILESS_MAIN(TestJournalCast)
#include "test_journal_cast.moc"
