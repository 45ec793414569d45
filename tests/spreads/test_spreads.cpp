/*
 * Pins down the fixed spread catalogue: for each of the eight spreads, its list position, name,
 * card count, report heading, position style, per-position titles, texts and guidance strings, and
 * where each card sits on the table. Lookups are checked by exact name, by list position, by card
 * count plus name when drawing, and case-insensitively by menu list text. One test sets the
 * application folder through the platform seams to check picture paths, so cleanup resets the
 * seams after every test function. The rows compare literal strings, so any change to catalogue
 * wording, spacing included, shows up here.
 */
#include "spreads/Spreads.h"

#include "platform/core/Seams.h"

#include <QSet>
#include <QTest>

using namespace kestrune::spreads;

class TestSpreads : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test function and undoes the application folder set in catalogueRows, so
    // later tests see default seams.
    void cleanup() { kestrune::platform::resetSeams(); }

    void catalogueRows_data()
    {
        QTest::addColumn<int>("listPosition");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("cards");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<bool>("block");
        // The block column records whether a spread's position style is Block; the chakra and
        // seasons rows show that headings do not always repeat the list name.
        QTest::newRow("celtic") << 0 << "Celtic Cross" << 10 << "Spread Type - Celtic Cross Spread" << true;
        QTest::newRow("one") << 1 << "One Card" << 1 << "Spread Type - One Card" << false;
        QTest::newRow("two") << 2 << "Two Cards" << 2 << "Spread Type - Two Cards" << false;
        QTest::newRow("three") << 3 << "Three Cards" << 3 << "Spread Type - Three Cards" << true;
        QTest::newRow("line") << 4 << "The Line Spread" << 5 << "Spread Type - The Line Spread" << false;
        QTest::newRow("wheel") << 5 << "Wystran Wheel Spread(Tasmerin)" << 5
                               << "Spread Type - Wystran Wheel Spread(Tasmerin)" << true;
        QTest::newRow("chakra") << 6 << "Seven Card Chakra Layout" << 7 << "Spread Type - Seven Card Chakra Spread"
                                << true;
        QTest::newRow("seasons") << 7 << "Four Seasons Spread(Quorvane/Hovelt)" << 8
                                 << "Spread Type - Four Seasons Spread" << true;
    }

    void catalogueRows()
    {
        QFETCH(int, listPosition);
        QFETCH(QString, name);
        QFETCH(int, cards);
        QFETCH(QString, heading);
        QFETCH(bool, block);

        // The same entry must be reached by name, by list position and by index into AllSpreads,
        // which ties list position to array index.
        const Spread* byName = FindSpread(name);
        QVERIFY(byName);
        QCOMPARE(byName, SpreadAtListPosition(listPosition));
        QCOMPARE(byName, &AllSpreads()[listPosition]);
        QCOMPARE(byName->listPosition, listPosition);
        QCOMPARE(byName->cardCount, cards);
        QCOMPARE(byName->reportHeading, heading);
        QCOMPARE(byName->style == PositionStyle::Block, block);
        QCOMPARE(byName->titles.size(), cards);
        QCOMPARE(byName->texts.size(), cards);
        // Every position from 0 to cardCount - 1 needs a non-empty title and text and a placement.
        for (int p = 0; p < cards; ++p) {
            QVERIFY(!byName->PositionTitle(p).isEmpty());
            QVERIFY(!byName->PositionText(p).isEmpty());
            QVERIFY(FindPlacement(listPosition, p).has_value());
        }
        // One past the last position, and -1, give empty strings and no placement rather than
        // failing.
        QVERIFY(byName->PositionTitle(cards).isEmpty());
        QVERIFY(byName->PositionText(-1).isEmpty());
        QVERIFY(PositionGuidance(*byName, cards).isEmpty());
        QVERIFY(!FindPlacement(listPosition, cards).has_value());
        QVERIFY(byName->description.size() > 100);

        // With the folder set to /opt/k, list position 3 would give /opt/k/pic/c3.jpg.
        kestrune::platform::setApplicationFolder(QStringLiteral("/opt/k"));
        QCOMPARE(byName->PreviewPicturePath(), QStringLiteral("/opt/k/pic/c%1.jpg").arg(listPosition));
    }

    // The count picks the spread; only the five-card spreads need the name.
    void spreadForDraw_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("listPosition");
        // With ten cards the name is ignored, so even "One Card" yields the Celtic Cross at
        // position 0.
        QTest::newRow("ten, any name") << 10 << "One Card" << 0;
        QTest::newRow("one") << 1 << "One Card" << 1;
        QTest::newRow("two, reset name") << 2 << "-1" << 2;
        QTest::newRow("three") << 3 << "Three Cards" << 3;
        QTest::newRow("line") << 5 << "The Line Spread" << 4;
        QTest::newRow("wheel") << 5 << "Wystran Wheel Spread(Tasmerin)" << 5;
        // For five cards the name must match exactly and case-sensitively; a mismatching or
        // foreign name gives no spread.
        QTest::newRow("five, name in other case") << 5 << "the line spread" << -1;
        QTest::newRow("five, other spread's name") << 5 << "Celtic Cross" << -1;
        QTest::newRow("seven") << 7 << "Seven Card Chakra Layout" << 6;
        // An empty name is accepted when the count alone is unambiguous.
        QTest::newRow("eight") << 8 << QString() << 7;
        // No spread has four cards, so no name can produce one.
        QTest::newRow("no spread of four") << 4 << "Celtic Cross" << -1;
        QTest::newRow("reset record") << -1 << "-1" << -1;
    }

    void spreadForDraw()
    {
        QFETCH(int, count);
        QFETCH(QString, name);
        QFETCH(int, listPosition);
        const Spread* spread = SpreadForDraw(count, name);
        // A missing spread maps to -1, so one column covers both outcomes.
        QCOMPARE(spread ? spread->listPosition : -1, listPosition);
        // When a spread is found, its card count must equal the requested count.
        if (spread)
            QCOMPARE(spread->cardCount, count);
    }

    void findIsExactAndCaseSensitive()
    {
        QVERIFY(FindSpread(QStringLiteral("One Card")));
        // Lower case, a leading space, the reset marker "-1" and an empty name all miss, so no
        // trimming or case folding takes place.
        QVERIFY(!FindSpread(QStringLiteral("one card")));
        QVERIFY(!FindSpread(QStringLiteral(" One Card")));
        QVERIFY(!FindSpread(QStringLiteral("Seven card chakra layout")));
        QVERIFY(!FindSpread(QStringLiteral("-1")));
        QVERIFY(!FindSpread(QString()));
        // List positions run from 0 to 7; 8 and -1 give null.
        QVERIFY(!SpreadAtListPosition(8));
        QVERIFY(!SpreadAtListPosition(-1));
    }

    void guidance_data()
    {
        QTest::addColumn<QString>("spread");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("guidance");
        // The expected strings are literal catalogue text, so doubled spaces and wording are
        // compared as stored; the single-line form here is "Card N:" followed directly by the
        // text.
        QTest::newRow("one card, two spaces") << "One Card" << 0
            << "Card 1:  This represents the most important factor that affects the issue in hand.";
        QTest::newRow("two cards share their text")
            << "Two Cards" << 1
            << "Card 2: This card signifies what can happen if you carry out the solution that this card represents.";
        // Block-style spreads give "Card N - Title", a "\r\n" break, then the text; the inline
        // Line spread puts its text straight after "Card N - ".
        QTest::newRow("three cards, block") << "Three Cards" << 2
            << "Card 3 - Future\r\nThis card represents the future outcome of the present circumstances or events "
               "that may lead to the outcome.";
        QTest::newRow("line, inline") << "The Line Spread" << 2 << "Card 3 - This card represents the present.";
        QTest::newRow("wheel") << "Wystran Wheel Spread(Tasmerin)" << 4
            << "Card 5 - Synthesis\r\nThis represents the synthesis of the whole situation and the meaning of all "
               "the influences.";
        QTest::newRow("chakra throat, two spaces") << "Seven Card Chakra Layout" << 4
            << "Card 5 - The Throat\r\nThis relates to the querent's thirst to know 'who he is', 'what does he want' "
               "and 'who would he like to be'.  This shows how you can connect to your ideas and communicate.";
        QTest::newRow("chakra crown, odd spelling") << "Seven Card Chakra Layout" << 6
            << "Card 7 - The Crown\r\nThis represents the querent's connection to a higher begin whom he reveres, "
               "final goals and aspirations.";
        // Four Seasons guidance has no title, only "Card N" and a break before the text.
        QTest::newRow("seasons Card5") << "Four Seasons Spread(Quorvane/Hovelt)" << 3
            << "Card 4\r\nThis card alters the next card (Card5)";
        QTest::newRow("seasons last") << "Four Seasons Spread(Quorvane/Hovelt)" << 7
            << "Card 8\r\nThis card alters Card 1.";
        // Celtic Cross puts a colon and the title after the number, then breaks before the text.
        QTest::newRow("celtic crossing") << "Celtic Cross" << 1
            << "Card 2: The Crossing\r\nThis represents the current problems, challenges and negative influences "
               "that the querent has to face.";
        QTest::newRow("celtic ten") << "Celtic Cross" << 9
            << "Card 10: The Outcome\r\nThis represents the final outcome of the situation.";
    }

    void guidance()
    {
        QFETCH(QString, spread);
        QFETCH(int, position);
        QFETCH(QString, guidance);
        const Spread* s = FindSpread(spread);
        QVERIFY(s);
        QCOMPARE(PositionGuidance(*s, position), guidance);
    }

    void descriptionsKeepTheirSpacing()
    {
        QVERIFY(FindSpread(QStringLiteral("Seven Card Chakra Layout"))
                    ->description.contains(QStringLiteral("from bottom to top.  This spread")));
        QCOMPARE(FindSpread(QStringLiteral("Wystran Wheel Spread(Tasmerin)"))->description,
                 QStringLiteral("This layout is based on the Wystran Wheel. He did not invent this spread but this "
                                "is based on his tarot wheel."));
        QSet<QString> seen;
        for (const Spread& s : AllSpreads())
            seen.insert(s.description);
        // Inserting every description into a set and comparing its size with kSpreadCount shows
        // that no two spreads share a description.
        QCOMPARE(seen.size(), kSpreadCount);
    }

    void menuOrderAndListLookup()
    {
        const QList<MenuEntry> menu = SpreadMenu();
        QCOMPARE(menu.size(), 8);
        // Menu object names are compared exactly as they stand.
        const QStringList objects = {"mnuCeltic", "mnuOne", "mnuTwo", "mnyThree",
                                     "mnuWystran", "mnuLine", "mnuSeven", "mnuFour"};
        const QStringList captions = {"&Celtic Cross", "&One Card", "&Two Cards", "T&hree Cards",
                                      "&Wystran Wheel Spread(Tasmerin)", "The &Line Spread",
                                      "&Seven card chakra layout", "F&our Seasons Spread(Quorvane/Hovelt)"};
        // The menu lists the wheel before the line spread, the reverse of list order, so menu
        // entries 4 and 5 select list positions 5 and 4.
        const QList<int> selects = {0, 1, 2, 3, 5, 4, 6, 7};
        for (int i = 0; i < menu.size(); ++i) {
            QCOMPARE(menu[i].objectName, objects[i]);
            QCOMPARE(menu[i].caption, captions[i]);
            QCOMPARE(ListPositionIgnoringCase(menu[i].listText), selects[i]);
        }
        // This menu text differs in case from the catalogue name "Seven Card Chakra Layout", so it
        // is found only because the lookup ignores case.
        QCOMPARE(menu[6].listText, QStringLiteral("Seven card chakra layout"));
        QCOMPARE(ListPositionIgnoringCase(QStringLiteral("CELTIC CROSS")), 0);
        // Case is ignored but the whole text must match, so a prefix gives -1.
        QCOMPARE(ListPositionIgnoringCase(QStringLiteral("Celtic")), -1);
    }

    void layout()
    {
        // Telling rows: the crossing card over the centre, the chakra column
        // from the bottom up with its uneven step, the line from right to left.
        QCOMPARE(PositionPlacement(0, 0), QPoint(3200, 3700));
        // The crossing card sits 900 to the left of and 500 below the centre card at (3200, 3700).
        QCOMPARE(PositionPlacement(0, 1), QPoint(2300, 4200));
        QCOMPARE(PositionPlacement(0, 6), QPoint(8500, 11300));
        QCOMPARE(PositionPlacement(0, 9), QPoint(8500, 0));
        QCOMPARE(PositionPlacement(1, 0), QPoint(5000, 2500));
        // The line spread runs right to left, from x 8900 at the first position to x 100 at the
        // fifth.
        QCOMPARE(PositionPlacement(4, 0), QPoint(8900, 2500));
        QCOMPARE(PositionPlacement(4, 4), QPoint(100, 2500));
        QCOMPARE(PositionPlacement(5, 2), QPoint(5000, 7600));
        // The chakra column climbs from y 22600 at the first card to 0 at the seventh.
        QCOMPARE(PositionPlacement(6, 0), QPoint(4500, 22600));
        // The step between the fifth and sixth chakra cards is checked on its own, since the
        // column's steps are not all equal.
        QCOMPARE(PositionPlacement(6, 4).y() - PositionPlacement(6, 5).y(), 3700);
        QCOMPARE(PositionPlacement(6, 6), QPoint(4500, 0));
        QCOMPARE(PositionPlacement(7, 6), QPoint(4500, 15200));
        QCOMPARE(PositionPlacement(7, 7), QPoint(6700, 11400));
        // An unknown list position yields the origin rather than failing.
        QCOMPARE(PositionPlacement(8, 0), QPoint(0, 0));
        // One Card has only position 0, so its position 1 has no placement.
        QVERIFY(!FindPlacement(1, 1));

        // Every box lies inside the table.
        for (const Spread& s : AllSpreads())
            for (int p = 0; p < s.cardCount; ++p) {
                // Each placement point must lie within kTableSize on both axes.
                const QPoint at = PositionPlacement(s.listPosition, p);
                QVERIFY(at.x() >= 0 && at.x() < kTableSize.width());
                QVERIFY(at.y() >= 0 && at.y() < kTableSize.height());
            }

        for (int l = 0; l < 8; ++l)
            for (int p = 0; p < 10; ++p)
                QCOMPARE(IsCrossingPosition(l, p), l == 0 && p == 1);
        // Position 6 shifts its label 120 to the right, while positions 0 and 9 get no shift.
        QCOMPARE(LabelOffset(6), QPoint(120, 0));
        QCOMPARE(LabelOffset(0), QPoint(0, 0));
        QCOMPARE(LabelOffset(9), QPoint(0, 0));
    }
};

// No widgets are created here, so a GUI-less main is enough.
QTEST_GUILESS_MAIN(TestSpreads)
#include "test_spreads.moc"
