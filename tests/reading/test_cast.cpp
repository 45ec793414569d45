/*
 * Runs the reading command-line tool as a separate process and checks its exit code, standard
 * output and standard error. Expected output is built in-process by the same composer functions
 * writing into a RecordingSink, so a reading with given cards must match it exactly, with plain
 * newline line ends. A random draw cannot be compared as text, so headings picks the card names
 * back out of the output, and their count, range, distinctness and reversal are checked. Bad
 * arguments must give exit code 2, empty standard output and a message naming the problem. An
 * output that cannot be written must give a non-zero exit and a fixed message prefix.
 */
#include "reading/Composer.h"
#include "reading/RecordingSink.h"

#include "deck/Deck.h"
#include "spreads/Spreads.h"

#include "tests/support/ScratchMount.h"
#include "tests/support/ToolRun.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <unistd.h>

using namespace kestrune;

namespace {

using Run = testing::ToolRun;

// The result carries exitCode, out and err, as used by the tests below.
Run cast(const QStringList& arguments) { return testing::runTool(QStringLiteral("kestrune-cast"), arguments); }

// Builds what the tool should print: the spread's header, then the body with the count taken from
// the card list. textWithNewlines is the form compared, and the first test confirms the tool
// prints no carriage return.
QString expectedText(const QString& spread, const QList<deck::CardIndex>& cards,
                     const QList<deck::CardIndex>& reversed)
{
    reading::RecordingSink sink;
    reading::WriteReadingHeader(sink, spread);
    reading::WriteReading(sink, spread, int(cards.size()), cards, reversed);
    return sink.textWithNewlines();
}

// The card headings of a printed reading, in position order.
QStringList headings(const QString& text)
{
    QStringList found;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        QString name = line;
        name.remove(QStringLiteral(" - Reversed"));
        // A line counts when, with every " - Reversed" removed, it equals a full card name; the
        // original line, suffix included, is kept so callers can see reversal. Position and
        // meaning lines match no name and are skipped.
        for (int c = 0; c < deck::kCardCount; ++c)
            if (name == deck::CardName(c))
                found.append(line);
    }
    return found;
}

} // namespace

class TestCast : public QObject {
    Q_OBJECT

private slots:
    // Card 6 on One Card must match the composer text exactly, write nothing to standard error and
    // end with the closing line.
    void givenCardsPrintTheBox()
    {
        const Run run = cast({QStringLiteral("--spread"), QStringLiteral("One Card"), QStringLiteral("--cards"),
                              QStringLiteral("6")});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.err.isEmpty());
        QCOMPARE(run.out, expectedText(QStringLiteral("One Card"), {6}, {}));
        QVERIFY(run.out.endsWith(QStringLiteral("The best online discussion forum for every esoteric.\n")));
        QVERIFY(!run.out.contains(QLatin1Char('\r')));
    }

    // The reversed list comes in a different order from the cards; reversal is matched by card,
    // and headings come out in position order: 0 as Death reversed, 5 as Temperance, 77 as Two of
    // Pentacles reversed.
    void reversedCardsInPositionOrder()
    {
        const Run run = cast({QStringLiteral("--spread"), QStringLiteral("Three Cards"), QStringLiteral("--cards"),
                              QStringLiteral("0,5,77"), QStringLiteral("--reversed"), QStringLiteral("77,0")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, expectedText(QStringLiteral("Three Cards"), {0, 5, 77}, {0, 77}));
        QCOMPARE(headings(run.out), (QStringList{QStringLiteral("Death - Reversed"), QStringLiteral("Temperance"),
                                                  QStringLiteral("Two of Pentacles - Reversed")}));
    }

    // A draw follows the options: the right number of distinct cards of the set,
    // and no reversed card when they are not allowed.
    void drawsLikeAnAutomaticReading_data()
    {
        // Each row gives the card count, the lowest and highest allowed index and whether reversal
        // may appear: by default one card from 0 to 77, --major limits to 0..21, --minor to
        // 22..77, and --no-reverse forbids reversal.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<bool>("reverse");
        QTest::newRow("default") << QStringList{} << 1 << 0 << 77 << true;
        QTest::newRow("celtic major upright")
            << QStringList{"--spread", "Celtic Cross", "--major", "--no-reverse"} << 10 << 0 << 21 << false;
        QTest::newRow("seasons minor") << QStringList{"--spread", "Four Seasons Spread(Quorvane/Hovelt)", "--minor"}
                                       << 8 << 22 << 77 << true;
    }

    // The draw is random, so only its properties are checked: each index is in range, reversal
    // appears only when allowed, and the set of names is as large as the count, which rules out
    // repeats.
    void drawsLikeAnAutomaticReading()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, count);
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(bool, reverse);
        const Run run = cast(arguments);
        QCOMPARE(run.exitCode, 0);
        const QStringList found = headings(run.out);
        QCOMPARE(found.size(), count);
        QSet<QString> names;
        // h is a copy, so removing the suffix leaves found unchanged.
        for (QString h : found) {
            QVERIFY(reverse || !h.endsWith(QStringLiteral(" - Reversed")));
            h.remove(QStringLiteral(" - Reversed"));
            names.insert(h);
            // index stays -1 when no name matches, which then fails the range check, since every
            // row's low is at least 0.
            int index = -1;
            for (int c = 0; c < deck::kCardCount; ++c)
                if (deck::CardName(c) == h)
                    index = c;
            QVERIFY2(index >= low && index <= high, qPrintable(h));
        }
        QCOMPARE(names.size(), count);
    }

    void html()
    {
        // HTML output for card 21 reversed must be a whole document with the bold heading, centred
        // paragraphs and underlined rules.
        const Run run = cast({QStringLiteral("--cards"), QStringLiteral("21"), QStringLiteral("--reversed"),
                              QStringLiteral("21"), QStringLiteral("--format"), QStringLiteral("html")});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.startsWith(QStringLiteral("<!DOCTYPE html>")));
        QVERIFY(run.out.contains(QStringLiteral("<b>Wheel Fortune - Reversed</b>")));
        QVERIFY(run.out.contains(QStringLiteral("text-align: center")));
        QVERIFY(run.out.contains(QStringLiteral("<u>")));
    }

    // Each row names a fragment that standard error must contain. Spread lookup is exact, so a
    // name in the wrong case is unknown and the message lists the known spreads. Cards outside
    // 0..77, an empty entry after a comma, a repeat, and a count unlike the spread's (10 for
    // Celtic Cross, 1 by default) are refused. So are a card of the wrong arcana and reversed
    // cards that are not drawn, given without --cards, or combined with --no-reverse.
    void badInput_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown spread") << QStringList{"--spread", "one card"} << "Seven Card Chakra Layout";
        QTest::newRow("major and minor") << QStringList{"--major", "--minor"} << "--major";
        QTest::newRow("card above 77") << QStringList{"--cards", "78"} << "78";
        QTest::newRow("negative card") << QStringList{"--cards", "-1"} << "-1";
        QTest::newRow("not a number") << QStringList{"--cards", "x"} << "x";
        QTest::newRow("empty entry") << QStringList{"--spread", "Two Cards", "--cards", "1,"} << "--cards";
        QTest::newRow("repeated card") << QStringList{"--spread", "Two Cards", "--cards", "4,4"} << "twice";
        QTest::newRow("too few cards") << QStringList{"--spread", "Celtic Cross", "--cards", "1,2,3"} << "10";
        QTest::newRow("too many cards") << QStringList{"--cards", "1,2"} << "1 card";
        QTest::newRow("minor card with --major") << QStringList{"--major", "--cards", "22"} << "major arcana";
        QTest::newRow("major card with --minor") << QStringList{"--minor", "--cards", "21"} << "minor arcana";
        QTest::newRow("reversed not among cards") << QStringList{"--cards", "5", "--reversed", "6"} << "6";
        QTest::newRow("reversed without cards") << QStringList{"--reversed", "6"} << "--cards";
        QTest::newRow("reversed with no-reverse")
            << QStringList{"--cards", "5", "--reversed", "5", "--no-reverse"} << "--no-reverse";
        QTest::newRow("unknown option") << QStringList{"--shuffle"} << "shuffle";
        QTest::newRow("bad format") << QStringList{"--format", "pdf"} << "pdf";
        QTest::newRow("stray argument") << QStringList{"Celtic Cross"} << "Celtic Cross";
        QTest::newRow("option twice") << QStringList{"--cards", "1", "--cards", "2"} << "more than once";
    }

    void badInput()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Run run = cast(arguments);
        // Exit code 2 with nothing on standard output marks a refused argument list, unlike the
        // failed writes below.
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
    }

    // Both a reading and the help text are sent to an output that fails in two ways: a file on a
    // full disk and a closed standard output.
    void anOutputThatCannotBeWrittenIsAFailure_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("output");
        const QStringList reading{QStringLiteral("--spread"), QStringLiteral("Celtic Cross")};
        const QStringList help{QStringLiteral("--help")};
        QTest::newRow("reading, full disk") << reading << "full";
        QTest::newRow("help, full disk") << help << "full";
        QTest::newRow("reading, closed output") << reading << "closed";
        QTest::newRow("help, closed output") << help << "closed";
    }
    void anOutputThatCannotBeWrittenIsAFailure()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, output);
        QProcess process;
        // The scratch mount is made for every row but only the full rows need it; the closed rows
        // still run where mounting is not allowed.
        kestrune::testing::ScratchMount disk(4096);
        if (output == QLatin1String("full")) {
            if (!disk.isMounted())
                QSKIP("mounting a small file system needs root");
            QFile filler(disk.filePath(QStringLiteral("filler")));
            // Unbuffered 512-byte writes, repeated until one returns less than 512, fill the file
            // system; with buffering a short write could go unseen until close.
            QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            while (filler.write(QByteArray(512, 'f')) == 512) {
            }
            filler.close();
            process.setStandardOutputFile(disk.filePath(QStringLiteral("out.txt")));
        } else {
            // The modifier runs in the child before the tool starts, so the tool begins with
            // nothing open on STDOUT_FILENO.
            process.setChildProcessModifier([] { ::close(STDOUT_FILENO); });
        }
        process.start(QStringLiteral(KESTRUNE_BIN_DIR "/kestrune-cast"), arguments);
        QVERIFY(process.waitForFinished(30000));
        // A normal exit with a non-zero code means the tool noticed the failed write and ended by
        // itself; only the start of the message is fixed, and the reason after the colon may vary.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QVERIFY(process.exitCode() != 0);
        const QString err = QString::fromUtf8(process.readAllStandardError());
        QVERIFY2(err.startsWith(QLatin1String("kestrune-cast: cannot write to standard output: ")), qPrintable(err));
    }

    void unknownSpreadListsAllEight()
    {
        // Every name from AllSpreads must appear, so the check follows the list rather than a
        // fixed count.
        const Run run = cast({QStringLiteral("--spread"), QStringLiteral("Nine Cards")});
        QCOMPARE(run.exitCode, 2);
        for (const spreads::Spread& s : spreads::AllSpreads())
            QVERIFY2(run.err.contains(s.name), qPrintable(s.name));
    }
};

// GUI-less main, since the tool runs as a separate process.
QTEST_GUILESS_MAIN(TestCast)
#include "test_cast.moc"
