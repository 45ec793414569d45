// The journal file: readings stored and read back, search, filters and card
// counts, notes, deletion, and the file's troubles (no place to write, a
// damaged file, an older or newer schema).

#include "journal/Format.h"
#include "journal/Journal.h"

#include "deck/Deck.h"
#include "platform/core/Seams.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using namespace kestrune;
using journal::DeckPart;
using journal::Journal;
using journal::JournalEntry;

namespace {

// Exercises journal::Journal against an SQLite file at data/journal.sqlite inside a fresh
// temporary folder for each test. Entries come from makeEntry with most fields filled and are
// written with add. Usually a second Journal reads them back, so comparisons see what reached
// disk, and compareEntries checks each field separately. Some tests forge files through
// QSqlDatabase under their own connection names to pose as an older or newer schema. One installs
// a fixed clock through platform::setClock so the damaged file's set-aside name is predictable.
// The last test checks the plain text and HTML renderings.
JournalEntry makeEntry(const QString& querent, const QString& spread, const QDateTime& when,
                       QList<journal::JournalCard> cards, DeckPart part = DeckPart::Whole, bool reversals = true)
{
    JournalEntry e;
    e.when = when;
    e.querent = querent;
    e.dateOfBirth = QStringLiteral("March 3, 1980");
    e.country = QStringLiteral("Norway");
    e.question = QStringLiteral("What about %1?").arg(querent);
    e.spread = spread;
    e.deckPart = part;
    e.reversalAllowed = reversals;
    e.cards = std::move(cards);
    // The \r\n line break lets textAndHtmlOutput check that the plain-text rendering drops
    // carriage returns.
    e.text = QStringLiteral("The reading of %1\r\nsecond line").arg(querent);
    e.html = QStringLiteral("<html><body><p><b>%1</b></p></body></html>").arg(querent);
    return e;
}

// Every reading falls in the same year; only month, day and hour vary, with noon as the default.
QDateTime at(int month, int day, int hour = 12) { return QDateTime(QDate(2026, month, day), QTime(hour, 0)); }

// Every field the journal keeps, compared one by one so a failure names it.
void compareEntries(const JournalEntry& got, const JournalEntry& want)
{
    QCOMPARE(got.when, want.when);
    QCOMPARE(got.querent, want.querent);
    QCOMPARE(got.dateOfBirth, want.dateOfBirth);
    QCOMPARE(got.country, want.country);
    QCOMPARE(got.question, want.question);
    QCOMPARE(got.spread, want.spread);
    QCOMPARE(got.deckPart, want.deckPart);
    QCOMPARE(got.reversalAllowed, want.reversalAllowed);
    QCOMPARE(got.cards, want.cards);
    QCOMPARE(got.text, want.text);
    QCOMPARE(got.html, want.html);
    QCOMPARE(got.notes, want.notes);
}

// Keeps only the ids, in list order, so a test can compare which readings remain.
QList<qint64> ids(const QList<journal::JournalSummary>& list)
{
    QList<qint64> result;
    for (const auto& s : list)
        result << s.id;
    return result;
}

} // namespace

class TestJournal : public QObject {
    Q_OBJECT

private slots:
    void init();

    void entryIsReadBackFieldForField_data();
    void entryIsReadBackFieldForField();
    void searchAndFilters_data();
    void searchAndFilters();
    void cardCountsFollowTheFilter();
    void notesPersistAndDeleteRemovesTheReading();
    void unwritablePlaceIsReportedNotThrown();
    void damagedFileIsSetAsideAndANewOneStarted();
    void versionOneFileIsMigrated();
    void newerFileIsLeftAlone();
    void textAndHtmlOutput();

private:
    // The data subfolder does not exist beforehand, so open must create it;
    // unwritablePlaceIsReportedNotThrown blocks it with a file.
    QString path() const { return m_dir->filePath(QStringLiteral("data/journal.sqlite")); }
    std::unique_ptr<QTemporaryDir> m_dir;
    // Ids of the search fixture, by querent.
    QHash<QString, qint64> m_ids;
};

void TestJournal::init()
{
    // Assigning a new folder destroys the previous QTemporaryDir, which deletes it with its
    // contents, so every test starts with no journal file.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestJournal::entryIsReadBackFieldForField_data()
{
    QTest::addColumn<QString>("spread");
    QTest::addColumn<QList<journal::JournalCard>>("cards");
    QTest::addColumn<int>("part");
    QTest::addColumn<bool>("reversals");

    using C = journal::JournalCard;
    // Each card is a pair of deck index and reversed flag. The deck part travels as an int and is
    // turned back with DeckPart(part).
    QTest::newRow("One Card upright") << QStringLiteral("One Card") << QList<C>{{16, false}} << int(DeckPart::Whole)
                                      << false;
    QTest::newRow("One Card reversed") << QStringLiteral("One Card") << QList<C>{{0, true}} << int(DeckPart::Major)
                                       << true;
    QTest::newRow("Three Cards mixed, minor")
        << QStringLiteral("Three Cards") << QList<C>{{22, true}, {40, false}, {77, true}} << int(DeckPart::Minor)
        << true;
    QList<C> cross;
    // Gives cards 0, 7, …, 63, with positions 0, 3, 6 and 9 reversed.
    for (int i = 0; i < 10; ++i)
        cross << C{i * 7, i % 3 == 0 && i != 1};
    QTest::newRow("Celtic Cross") << QStringLiteral("Celtic Cross") << cross << int(DeckPart::Whole) << true;
}

void TestJournal::entryIsReadBackFieldForField()
{
    QFETCH(QString, spread);
    QFETCH(QList<journal::JournalCard>, cards);
    QFETCH(int, part);
    QFETCH(bool, reversals);

    // The querent mixes a non-ASCII letter, both quote marks and the SQL LIKE wildcards % and _,
    // which must all be stored as plain text.
    JournalEntry e = makeEntry(QStringLiteral("Ånne \"O'Neil\" 100%_"), spread, at(3, 4, 14), cards,
                               DeckPart(part), reversals);
    // A newline and text shaped like SQL must round-trip unchanged.
    e.question = QStringLiteral("Line one\nline two; DROP TABLE readings; --");
    e.notes = QStringLiteral("kept");
    qint64 id = 0;
    {
        // The enclosing block closes this Journal before the second one opens the same file.
        Journal j;
        QVERIFY2(j.open(path()), qPrintable(j.error()));
        QVERIFY(j.notice().isEmpty());
        id = j.add(e);
        QVERIFY2(id > 0, qPrintable(j.error()));
    }
    // Read back through a new connection: what is on disk, not what is cached.
    Journal j;
    QVERIFY(j.open(path()));
    const auto got = j.entry(id);
    QVERIFY(got);
    QCOMPARE(got->id, id);
    compareEntries(*got, e);

    // The records rebuilt from it are what the table lays out.
    const reading::Reading r = got->toReading();
    // Options.card carries the spread name, and each position's reversed flag must match the
    // stored card.
    QCOMPARE(r.Options.card, spread);
    QCOMPARE(r.DrawnCards.size(), cards.size());
    for (int i = 0; i < cards.size(); ++i) {
        QCOMPARE(r.DrawnCards[i], cards[i].card);
        QCOMPARE(r.IsPositionReversed(i), cards[i].reversed);
    }
    // The two flags follow the stored deck part: hboo is set only for Major, lboo only for Minor,
    // and neither for Whole.
    QCOMPARE(r.Options.hboo, DeckPart(part) == DeckPart::Major);
    QCOMPARE(r.Options.lboo, DeckPart(part) == DeckPart::Minor);
}

void TestJournal::searchAndFilters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("spread");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QStringList>("expected"); // querents, newest first

    const QDate none;
    // Expected lists give each querent's first word, since the loop in searchAndFilters cuts names
    // at the first space; Dora 100% shows as Dora.
    QTest::newRow("everything, newest first") << QString() << QString() << none << none
                                              << QStringList{"Dora", "Carl", "Bea", "Ada"};
    // Mixed-case input still finds Bea, so matching ignores case.
    QTest::newRow("querent, any case") << QStringLiteral("bEa") << QString() << none << none << QStringList{"Bea"};
    QTest::newRow("question") << QStringLiteral("about carl") << QString() << none << none << QStringList{"Carl"};
    // Card names are searched too: only Carl's and Ada's readings hold card 19, whatever its
    // orientation.
    QTest::newRow("card name") << QStringLiteral("tower") << QString() << none << none
                               << QStringList{"Carl", "Ada"};
    // Matches the notes set on Bea's entry, which are written in different case.
    QTest::newRow("note text") << QStringLiteral("moving house") << QString() << none << none
                               << QStringList{"Bea"};
    // Only Dora's name holds a literal %, so % must match itself rather than act as a LIKE
    // wildcard matching all four.
    QTest::newRow("wildcards are plain text") << QStringLiteral("%") << QString() << none << none
                                              << QStringList{"Dora"};
    QTest::newRow("spread") << QString() << QStringLiteral("Three Cards") << none << none
                            << QStringList{"Carl", "Ada"};
    // Bea's reading is at midnight on the first day and Carl's at 23:00 on the last, so both
    // bounds must cover whole days.
    QTest::newRow("date range, both ends inclusive") << QString() << QString() << QDate(2026, 2, 1)
                                                     << QDate(2026, 3, 1) << QStringList{"Carl", "Bea"};
    // Dora's reading is the only one after the start day.
    QTest::newRow("from only") << QString() << QString() << QDate(2026, 3, 2) << none << QStringList{"Dora"};
    // Text, spread and start date must all hold: Ada has the card and the spread but is too early.
    QTest::newRow("combined") << QStringLiteral("tower") << QStringLiteral("Three Cards") << QDate(2026, 2, 1)
                              << none << QStringList{"Carl"};
    QTest::newRow("nothing matches") << QStringLiteral("zebra") << QString() << none << none << QStringList{};
}

void TestJournal::searchAndFilters()
{
    QFETCH(QString, text);
    QFETCH(QString, spread);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QStringList, expected);

    const int tower = 19; // "The Tower"
    Journal j;
    QVERIFY(j.open(path()));
    // Stored out of time order: the list sorts by the reading's time.
    QList<JournalEntry> fixture{
        makeEntry(QStringLiteral("Carl"), QStringLiteral("Three Cards"), at(3, 1, 23),
                  {{tower, true}, {1, false}, {2, false}}),
        makeEntry(QStringLiteral("Ada"), QStringLiteral("Three Cards"), at(1, 10),
                  {{3, false}, {tower, false}, {4, false}}),
        makeEntry(QStringLiteral("Dora 100%"), QStringLiteral("One Card"), at(3, 20), {{5, false}}),
        makeEntry(QStringLiteral("Bea"), QStringLiteral("Two Cards"), at(2, 1, 0), {{6, false}, {7, true}}),
    };
    // Index 3 is Bea, and her notes must be searchable like the other text.
    fixture[3].notes = QStringLiteral("About Moving House next spring");
    for (const JournalEntry& e : fixture)
        QVERIFY2(j.add(e) > 0, qPrintable(j.error()));

    // The fields are text, spread, from and to, in that order. An empty string or a null date
    // leaves that filter off.
    journal::JournalFilter f{text, spread, from, to};
    QStringList got;
    for (const auto& s : j.list(f))
        got << s.querent.section(QLatin1Char(' '), 0, 0);
    QCOMPARE(got, expected);
}

void TestJournal::cardCountsFollowTheFilter()
{
    Journal j;
    QVERIFY(j.open(path()));
    QVERIFY(j.add(makeEntry(QStringLiteral("A"), QStringLiteral("Three Cards"), at(1, 1),
                            {{9, false}, {3, true}, {5, false}}))
            > 0);
    QVERIFY(j.add(makeEntry(QStringLiteral("B"), QStringLiteral("Two Cards"), at(1, 2), {{5, true}, {3, false}})) > 0);
    QVERIFY(j.add(makeEntry(QStringLiteral("C"), QStringLiteral("One Card"), at(1, 3), {{5, false}})) > 0);

    // Flattens each count to a (card, count) pair so QCOMPARE can show the whole list.
    auto counts = [](const QList<journal::CardCount>& list) {
        QList<QPair<int, int>> result;
        for (const auto& c : list)
            result.append({c.card, c.count});
        return result;
    };
    // Most often first; ties in deck order; reversed or not, a card counts.
    QCOMPARE(counts(j.cardCounts()), (QList<QPair<int, int>>{{5, 3}, {3, 2}, {9, 1}}));
    // Only B's reading passes, so cards 3 and 5 each count once and tie, leaving deck order to put
    // 3 first.
    QCOMPARE(counts(j.cardCounts({QString(), QStringLiteral("Two Cards"), {}, {}})),
             (QList<QPair<int, int>>{{3, 1}, {5, 1}}));
    // Distinct spread names in alphabetical order, not insertion order.
    QCOMPARE(j.spreads(), (QStringList{"One Card", "Three Cards", "Two Cards"}));
}

void TestJournal::notesPersistAndDeleteRemovesTheReading()
{
    qint64 kept = 0, gone = 0;
    {
        Journal j;
        QVERIFY(j.open(path()));
        kept = j.add(makeEntry(QStringLiteral("A"), QStringLiteral("One Card"), at(1, 1), {{1, false}}));
        gone = j.add(makeEntry(QStringLiteral("B"), QStringLiteral("One Card"), at(1, 2), {{2, false}}));
        QVERIFY(j.setNotes(kept, QStringLiteral("first\nsecond line")));
        // A second call replaces the note rather than appending to it.
        QVERIFY(j.setNotes(kept, QStringLiteral("changed\nsecond line")));
        // No reading has id 999, so setNotes returns false.
        QVERIFY(!j.setNotes(999, QStringLiteral("no such reading")));
        QVERIFY(j.remove(gone));
    }
    Journal j;
    QVERIFY(j.open(path()));
    // Read through a new connection, the note holds the second value with its newline.
    QCOMPARE(j.entry(kept)->notes, QStringLiteral("changed\nsecond line"));
    QVERIFY(!j.entry(gone));
    QCOMPARE(ids(j.list()), QList<qint64>{kept});
    // Its cards went with it.
    QCOMPARE(j.cardCounts().size(), 1);
    QCOMPARE(j.cardCounts().first().card, 1);
}

void TestJournal::unwritablePlaceIsReportedNotThrown()
{
    // A regular file where the journal's folder should be: nothing can be
    // created there, whoever runs the test.
    QFile blocker(m_dir->filePath(QStringLiteral("data")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    Journal j;
    // open fails and says why through error(); nothing is thrown.
    QVERIFY(!j.open(path()));
    QVERIFY2(j.error().contains(QStringLiteral("cannot be created")), qPrintable(j.error()));
    QVERIFY(!j.isOpen());
    // Later calls on the unopened journal return 0 or an empty list and still set an error.
    QCOMPARE(j.add(makeEntry(QStringLiteral("A"), QStringLiteral("One Card"), at(1, 1), {{1, false}})), 0);
    QVERIFY(!j.error().isEmpty());
    QVERIFY(j.list().isEmpty());
}

void TestJournal::damagedFileIsSetAsideAndANewOneStarted()
{
    // A fixed clock makes the set-aside file's suffix known in advance; it is uninstalled again at
    // the end of the test.
    platform::FixedClock clock(QDateTime(QDate(2026, 5, 6), QTime(7, 8, 9)));
    platform::setClock(&clock);
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("data"))));
    // About 10 KB of text, clearly not an SQLite file.
    const QByteArray garbage = QByteArray("this is not a database, it is a note the user kept ").repeated(200);
    {
        QFile f(path());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(garbage);
    }

    // The tool only reads: it reports and leaves the file.
    {
        Journal j;
        // ExistingOnly neither sets the file aside nor starts a new one; it only reports.
        QVERIFY(!j.open(path(), Journal::OpenMode::ExistingOnly));
        QVERIFY(!j.error().isEmpty());
        QVERIFY(!QFileInfo::exists(path() + QStringLiteral(".damaged-20260506-070809")));
    }

    Journal j;
    QVERIFY2(j.open(path()), qPrintable(j.error()));
    // The suffix is the clock's time as year, month and day, then a dash, then hours, minutes and
    // seconds.
    const QString aside = path() + QStringLiteral(".damaged-20260506-070809");
    QVERIFY2(j.notice().contains(aside), qPrintable(j.notice()));
    QFile kept(aside);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // The set-aside copy holds the original bytes unchanged.
    QCOMPARE(kept.readAll(), garbage);
    // The fresh file accepts entries at once.
    QVERIFY(j.add(makeEntry(QStringLiteral("A"), QStringLiteral("One Card"), at(1, 1), {{1, false}})) > 0);
    QCOMPARE(j.list().size(), 1);
    platform::setClock(nullptr);
}

void TestJournal::versionOneFileIsMigrated()
{
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("data"))));
    {
        // A journal as the first version wrote it: no notes, no formatted text.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v1"));
        db.setDatabaseName(path());
        QVERIFY(db.open());
        QSqlQuery q(db);
        for (const char* sql : {
                 "CREATE TABLE schema_version (version INTEGER NOT NULL)",
                 "INSERT INTO schema_version VALUES (1)",
                 "CREATE TABLE readings (id INTEGER PRIMARY KEY AUTOINCREMENT, created TEXT NOT NULL,"
                 " querent TEXT NOT NULL, birth TEXT NOT NULL, country TEXT NOT NULL, question TEXT NOT NULL,"
                 " spread TEXT NOT NULL, deck_part TEXT NOT NULL, reversal_allowed INTEGER NOT NULL,"
                 " reading_text TEXT NOT NULL)",
                 "CREATE TABLE cards (reading_id INTEGER NOT NULL REFERENCES readings(id) ON DELETE CASCADE,"
                 " position INTEGER NOT NULL, card INTEGER NOT NULL, reversed INTEGER NOT NULL,"
                 " PRIMARY KEY (reading_id, position))",
                 "INSERT INTO readings VALUES (7, '2025-12-24T18:30:00', 'Old', 'May 1, 1970', 'Spain', 'Q?',"
                 " 'Two Cards', 'major', 1, 'old text')",
                 "INSERT INTO cards VALUES (7, 0, 13, 1)",
                 "INSERT INTO cards VALUES (7, 1, 2, 0)",
             })
            QVERIFY2(q.exec(QString::fromLatin1(sql)), sql);
        db.close();
    }
    // Called after the block has ended, so no QSqlDatabase handle to v1 is still alive when it is
    // removed.
    QSqlDatabase::removeDatabase(QStringLiteral("v1"));

    Journal j;
    QVERIFY2(j.open(path()), qPrintable(j.error()));
    // Opening upgrades the file to the current schema version.
    QCOMPARE(j.schemaVersion(), Journal::kSchemaVersion);
    const auto e = j.entry(7);
    QVERIFY(e);
    QCOMPARE(e->querent, QStringLiteral("Old"));
    // The stored ISO text must come back as the same date and time.
    QCOMPARE(e->when, QDateTime(QDate(2025, 12, 24), QTime(18, 30)));
    QCOMPARE(e->deckPart, DeckPart::Major);
    QCOMPARE(e->cards, (QList<journal::JournalCard>{{13, true}, {2, false}}));
    QCOMPARE(e->text, QStringLiteral("old text"));
    // Notes and formatted text did not exist in version one, so they come back empty.
    QVERIFY(e->notes.isEmpty() && e->html.isEmpty());
    QVERIFY(j.setNotes(7, QStringLiteral("added later")));
    // Notes written after migration are searchable.
    QCOMPARE(j.list({QStringLiteral("later"), {}, {}, {}}).size(), 1);
}

void TestJournal::newerFileIsLeftAlone()
{
    {
        Journal j;
        QVERIFY(j.open(path()));
        QVERIFY(j.add(makeEntry(QStringLiteral("A"), QStringLiteral("One Card"), at(1, 1), {{1, false}})) > 0);
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
        db.setDatabaseName(path());
        QVERIFY(db.open());
        QSqlQuery q(db);
        // Sets a version above any this build knows.
        QVERIFY(q.exec(QStringLiteral("UPDATE schema_version SET version = 99")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("newer"));

    Journal j;
    // A newer file is refused with a reason. Unlike a damaged one, it is neither set aside nor
    // replaced.
    QVERIFY(!j.open(path()));
    QVERIFY2(j.error().contains(QStringLiteral("newer version")), qPrintable(j.error()));
    QVERIFY(j.notice().isEmpty());
    QCOMPARE(QDir(m_dir->filePath(QStringLiteral("data"))).entryList({QStringLiteral("*damaged*")}).size(), 0);
}

void TestJournal::textAndHtmlOutput()
{
    JournalEntry e = makeEntry(QStringLiteral("<Ann & Bo>"), QStringLiteral("Two Cards"), at(3, 4, 14),
                               {{16, true}, {0, false}}, DeckPart::Major, true);
    e.id = 12;
    // With no stored HTML, the page built from this entry must still carry the escaped name and
    // notes.
    e.html.clear();
    e.notes = QStringLiteral("a <note>");
    const QString text = journal::entryText(e);
    // Plain text keeps <, & and > as they are, and the time shows as year-month-day hours:minutes.
    QVERIFY(text.startsWith(QStringLiteral("Reading: 12\nTime: 2026-03-04 14:00\nName: <Ann & Bo>\n")));
    QVERIFY(text.contains(QStringLiteral("Deck: major arcana, reversals allowed\n")));
    // Positions are numbered from 1, and a reversed card is marked after its name.
    QVERIFY(text.contains(QStringLiteral("Cards: 1. ") + deck::CardName(16) + QStringLiteral(" (reversed), 2. ")
                          + deck::CardName(0) + QLatin1Char('\n')));
    // The \r\n from makeEntry becomes \n, and the notes follow under their own heading after a
    // blank line.
    QVERIFY(text.contains(QStringLiteral("\n\nThe reading of <Ann & Bo>\nsecond line\n\nNotes:\na <note>\n")));
    QVERIFY(!text.contains(QLatin1Char('\r')));

    const QString html = journal::entryHtmlPage(e);
    // In the HTML page every <, & and > of the name and notes is escaped.
    QVERIFY(html.contains(QStringLiteral("&lt;Ann &amp; Bo&gt;")));
    QVERIFY(html.contains(QStringLiteral("a &lt;note&gt;")));
    QVERIFY(!html.contains(QStringLiteral("<Ann")));
}

QTEST_GUILESS_MAIN(TestJournal)
#include "test_journal.moc"
