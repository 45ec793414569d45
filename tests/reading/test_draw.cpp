/*
 * Checks the card draw and reversal rules of the reading module by installing random sources and
 * hooks through the platform seams, then inspecting what the draw functions return or store. Each
 * test picks its own source: a ScriptedRandom that hands out fixed values and reports how many
 * were used, a seeded MersenneRandom for statistical runs, or the CountingRandom below, which also
 * counts reseeds. cleanup resets every seam after each test function, so a source installed by one
 * test never reaches the next. Data-driven tests pair a _data function that builds rows with a
 * body that fetches one row at a time.
 */
#include "reading/Draw.h"
#include "reading/ManualDeal.h"

#include "platform/core/Seams.h"

#include <QSet>
#include <QTest>

using namespace kestrune;
using namespace kestrune::reading;

namespace {

// A seeded source that counts how often the draw asks for a fresh sequence.
class CountingRandom : public platform::RandomSource {
public:
    // Delegates to a seeded MersenneRandom, so the values stay reproducible while the counters
    // record how the draw used the source.
    explicit CountingRandom(quint32 seed) : m_source(seed) {}
    // Counts every value handed out before forwarding to the wrapped source.
    float uniform() override
    {
        ++draws;
        return m_source.uniform();
    }
    // Only counts: the wrapped sequence is not restarted, so tests can count reseeds without
    // losing reproducible values.
    void reseed() override { ++reseeds; }
    int draws = 0;
    int reseeds = 0;

private:
    platform::MersenneRandom m_source;
};

// Only the options are filled in; the card lists keep whatever a default Reading holds.
Reading readingOf(int count, const QString& name, bool lboo = false, bool hboo = false, bool rboo = false)
{
    Reading r;
    r.Options.no = count;
    r.Options.card = name;
    r.Options.lboo = lboo;
    r.Options.hboo = hboo;
    r.Options.rboo = rboo;
    return r;
}

// True when no card repeats, found by comparing the size of a set built from the list with the
// list's size; {1, 2, 2} gives 2 against 3 and fails, and an empty list passes.
bool distinct(const QList<CardIndex>& cards) { return QSet<CardIndex>(cards.begin(), cards.end()).size() == cards.size(); }

} // namespace

// Lets QTest carry CardSet values in data columns and QFETCH them.
Q_DECLARE_METATYPE(kestrune::reading::CardSet)

class TestDraw : public QObject {
    Q_OBJECT

private slots:
    // Runs after every test function, so a source or hook installed by one test is gone before the
    // next.
    void cleanup() { platform::resetSeams(); }

    // The three sets are contiguous ranges: the full deck 0..77, the major arcana 0..21 and the
    // minor arcana 22..77, so base + size ends at 78 for both the full and the minor set.
    void cardSets()
    {
        QCOMPARE(CardSetBase(CardSet::FullDeck), 0);
        QCOMPARE(CardSetSize(CardSet::FullDeck), 78);
        QCOMPARE(CardSetBase(CardSet::MajorArcana), 0);
        QCOMPARE(CardSetSize(CardSet::MajorArcana), 22);
        QCOMPARE(CardSetBase(CardSet::MinorArcana), 22);
        QCOMPARE(CardSetSize(CardSet::MinorArcana), 56);
        QCOMPARE(CardSetFor(false, false), CardSet::FullDeck);
        QCOMPARE(CardSetFor(true, false), CardSet::MinorArcana);
        QCOMPARE(CardSetFor(false, true), CardSet::MajorArcana);
        // Both restrictions together name no set, so the result is empty.
        QVERIFY(!CardSetFor(true, true));
    }

    // c = base + floor(size * u) at the ends of [0, 1) and in between.
    void drawCardFormula_data()
    {
        QTest::addColumn<CardSet>("set");
        QTest::addColumn<float>("u");
        QTest::addColumn<int>("card");
        const float top = 0.99999994f; // the largest float below 1
        QTest::newRow("full 0") << CardSet::FullDeck << 0.0f << 0;
        // 78 * 0.99999994 stays just below 78, so the floor is 77, the last card; because u is
        // below 1 the index never passes the end of the set.
        QTest::newRow("full top") << CardSet::FullDeck << top << 77;
        // 0 + floor(78 * 0.5) = 39.
        QTest::newRow("full half") << CardSet::FullDeck << 0.5f << 39;
        QTest::newRow("major 0") << CardSet::MajorArcana << 0.0f << 0;
        QTest::newRow("major top") << CardSet::MajorArcana << top << 21;
        QTest::newRow("minor 0") << CardSet::MinorArcana << 0.0f << 22;
        QTest::newRow("minor top") << CardSet::MinorArcana << top << 77;
        // 22 + floor(56 * 0.25) = 22 + 14 = 36.
        QTest::newRow("minor quarter") << CardSet::MinorArcana << 0.25f << 36;
    }

    void drawCardFormula()
    {
        QFETCH(CardSet, set);
        QFETCH(float, u);
        QFETCH(int, card);
        // One scripted value for one draw: with no card taken the first value must be accepted, so
        // exactly one value may be used.
        platform::ScriptedRandom source({u});
        platform::setRandom(&source);
        QCOMPARE(DrawCard(set, {}), card);
        QCOMPARE(source.used(), std::size_t(1));
    }

    // A card already drawn is drawn again, and events are let through before
    // every attempt.
    void drawCardRetriesTakenCards()
    {
        // Traced with FullDeck and cards 0 and 5 taken: 0.0 gives floor(78 * 0) = 0, taken; 0.01
        // gives floor(0.78) = 0, taken again; 0.5 gives 39, free, so three values are used and 39
        // is returned.
        platform::ScriptedRandom source({0.0f, 0.01f, 0.5f});
        platform::setRandom(&source);
        int pumps = 0;
        // The pump count must equal the number of attempts, three here, so the pump runs before
        // every attempt including the first.
        platform::setEventPump([&] { ++pumps; });
        QCOMPARE(DrawCard(CardSet::FullDeck, {0, 5}), 39);
        QCOMPARE(source.used(), std::size_t(3));
        QCOMPARE(pumps, 3);
    }

    // With every card of a set taken, the draw has to give up and report -1.
    void drawCardFromAnExhaustedSetGivesNone()
    {
        QList<CardIndex> all;
        for (CardIndex c = 0; c < 22; ++c)
            all.append(c);
        platform::ScriptedRandom source({0.0f});
        platform::setRandom(&source);
        QCOMPARE(DrawCard(CardSet::MajorArcana, all), -1);
        // Cards outside the set do not count against it.
        QCOMPARE(DrawCard(CardSet::MinorArcana, all), 22);
    }

    // Over many draws every card of the set occurs and nothing outside it.
    void drawCardCoversItsSet_data()
    {
        QTest::addColumn<CardSet>("set");
        QTest::newRow("full deck") << CardSet::FullDeck;
        QTest::newRow("major arcana") << CardSet::MajorArcana;
        QTest::newRow("minor arcana") << CardSet::MinorArcana;
    }

    void drawCardCoversItsSet()
    {
        QFETCH(CardSet, set);
        platform::MersenneRandom source(20261210);
        platform::setRandom(&source);
        QSet<CardIndex> seen;
        for (int i = 0; i < 5000; ++i) {
            const CardIndex c = DrawCard(set, {});
            // Any card outside base..base + size - 1 fails at once.
            QVERIFY(InCardSet(set, c));
            seen.insert(c);
        }
        // 5000 draws against at most 78 cards is about 64 per card, so with this fixed seed every
        // card turns up; fewer distinct cards than the set size would mean some card is never
        // drawn.
        QCOMPARE(seen.size(), CardSetSize(set));
    }

    // A row draws its count only when both the count and the name match, the name exactly and case
    // included; 0 means nothing is drawn.
    void drawSpread_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("lboo");
        QTest::addColumn<bool>("hboo");
        QTest::addColumn<int>("drawn");
        QTest::newRow("celtic major") << 10 << "Celtic Cross" << false << true << 10;
        QTest::newRow("celtic minor") << 10 << "Celtic Cross" << true << false << 10;
        QTest::newRow("seasons major") << 8 << "Four Seasons Spread(Quorvane/Hovelt)" << false << true << 8;
        QTest::newRow("chakra") << 7 << "Seven Card Chakra Layout" << false << false << 7;
        QTest::newRow("three") << 3 << "Three Cards" << false << false << 3;
        QTest::newRow("two") << 2 << "Two Cards" << false << false << 2;
        QTest::newRow("one") << 1 << "One Card" << false << false << 1;
        QTest::newRow("line") << 5 << "The Line Spread" << false << false << 5;
        QTest::newRow("wheel") << 5 << "Wystran Wheel Spread(Tasmerin)" << false << false << 5;
        // Same count as The Line Spread but in lower case, and nothing is expected, so the name
        // comparison is case-sensitive.
        QTest::newRow("five, other name") << 5 << "the line spread" << false << false << 0;
        // A known name with a count it does not have also draws nothing.
        QTest::newRow("no such count") << 4 << "Celtic Cross" << false << false << 0;
        // The "-1" name with count -1, as the spread window stores on reset, draws nothing.
        QTest::newRow("reset record") << -1 << "-1" << false << false << 0;
        // With both restrictions there is no set to draw from.
        QTest::newRow("both restrictions") << 10 << "Celtic Cross" << true << true << 0;
    }

    void drawSpread()
    {
        QFETCH(int, count);
        QFETCH(QString, name);
        QFETCH(bool, lboo);
        QFETCH(bool, hboo);
        QFETCH(int, drawn);
        CountingRandom source(7);
        platform::setRandom(&source);
        // set is empty in the both-restrictions row; *set is only reached inside the card loop,
        // which has no cards to visit there.
        const auto set = CardSetFor(lboo, hboo);
        // 300 readings per row give repeated chances for a duplicate or out-of-set card to show
        // up, for example ten cards taken from only 22 major ones.
        for (int round = 0; round < 300; ++round) {
            Reading r = readingOf(count, name, lboo, hboo);
            r.DrawnCards = {1, 2, 3}; // left over from nothing: the draw starts afresh
            DrawSpread(r);
            // The list started as {1, 2, 3}, so an exact count shows it was replaced rather than
            // appended to.
            QCOMPARE(r.DrawnCards.size(), drawn);
            QVERIFY(distinct(r.DrawnCards));
            for (CardIndex c : r.DrawnCards)
                QVERIFY(InCardSet(*set, c));
            // Drawing never decides reversals; DecideAllReversals does that separately.
            QVERIFY(r.ReversedCards.isEmpty());
        }
        // Checked only for rows with a set; one reseed per reading gives exactly 300.
        if (set)
            QCOMPARE(source.reseeds, 300); // once per reading
    }

    // Reversal: u <= 0.5 is upright (0.5 rounds to the even 0), above is reversed.
    void decideReversal_data()
    {
        QTest::addColumn<float>("u");
        QTest::addColumn<bool>("reversed");
        QTest::newRow("0") << 0.0f << false;
        QTest::newRow("0.49") << 0.49f << false;
        QTest::newRow("exact half") << 0.5f << false;
        // 0.50000006 is the next float above 0.5 and the first value that reverses.
        QTest::newRow("just above half") << 0.50000006f << true;
        QTest::newRow("top") << 0.99999994f << true;
    }

    void decideReversal()
    {
        QFETCH(float, u);
        QFETCH(bool, reversed);
        platform::ScriptedRandom source({u});
        platform::setRandom(&source);
        // Position 0 of a three-card reading, where the crossing exception does not apply.
        const Reading r = readingOf(3, QStringLiteral("Three Cards"));
        QCOMPARE(DecideReversal(r, 0), reversed);
        QCOMPARE(source.used(), std::size_t(1));
    }

    // The crossing card draws its value and ignores it; the values of the
    // other positions stay aligned with their positions.
    void crossingCardIsNeverReversed()
    {
        // Ten values for ten positions, traced: 0.9 at position 0 reverses card 10; 0.9 at
        // position 1 belongs to the crossing card and is ignored; 0.9 at position 3 reverses 13;
        // 0.9 at position 9 reverses 19; every 0.1 stays upright, giving {10, 13, 19}.
        platform::ScriptedRandom source({0.9f, 0.9f, 0.1f, 0.9f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.9f});
        platform::setRandom(&source);
        Reading r = readingOf(10, QStringLiteral("Celtic Cross"), false, false, true);
        r.DrawnCards = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
        // A stale entry that must not survive; the expected list has no 42.
        r.ReversedCards = {42};
        DecideAllReversals(r);
        // Ten values used means the crossing position also took one; skipping it would shift every
        // later value back by one position.
        QCOMPARE(source.used(), std::size_t(10));
        QCOMPARE(r.ReversedCards, (QList<CardIndex>{10, 13, 19}));
        // Position 0 holds card 10, which is reversed; position 1 is the crossing card.
        QVERIFY(r.IsPositionReversed(0));
        QVERIFY(!r.IsPositionReversed(1));
    }

    // A One Card reading reseeds in DrawSpread and again in DecideAllReversals, giving 2; a
    // three-card reading reseeds only once across both steps.
    void oneCardReseedsBeforeItsReversal()
    {
        CountingRandom source(3);
        platform::setRandom(&source);
        Reading one = readingOf(1, QStringLiteral("One Card"), false, false, true);
        DrawSpread(one);
        DecideAllReversals(one);
        QCOMPARE(source.reseeds, 2);

        // Zeroed so the second count covers only the three-card reading.
        source.reseeds = 0;
        Reading three = readingOf(3, QStringLiteral("Three Cards"), false, false, true);
        DrawSpread(three);
        DecideAllReversals(three);
        QCOMPARE(source.reseeds, 1);
    }

    // About half the cards lie reversed, the list in position order, never
    // the crossing card.
    void reversalOverManyReadings()
    {
        // 2000 readings of nine decisions each give 18000 results; the share's standard deviation
        // is about sqrt(0.25 / 18000) ≈ 0.0037, so the 0.47..0.53 window spans about eight
        // deviations on each side.
        platform::MersenneRandom source(99);
        platform::setRandom(&source);
        qsizetype reversed = 0;
        qsizetype cards = 0;
        for (int round = 0; round < 2000; ++round) {
            Reading r = readingOf(10, QStringLiteral("Celtic Cross"), false, false, true);
            DrawSpread(r);
            DecideAllReversals(r);
            // Position 1 is the crossing card and must never be listed.
            QVERIFY(!r.ReversedCards.contains(r.DrawnCards[1]));
            qsizetype lastPosition = -1;
            for (CardIndex c : r.ReversedCards) {
                // Cards in a reading are distinct, so indexOf finds the card's one position.
                const qsizetype position = r.DrawnCards.indexOf(c);
                // Strictly rising positions mean the list is kept in position order.
                QVERIFY(position > lastPosition);
                lastPosition = position;
            }
            reversed += r.ReversedCards.size();
            // Nine, not ten, because the crossing card is never a candidate.
            cards += 9;
        }
        const double share = double(reversed) / double(cards);
        QVERIFY2(share > 0.47 && share < 0.53, qPrintable(QString::number(share)));
    }

    // Each of the six allowed flag combinations maps to its own numbered variant, with the set its
    // restriction selects and reversal decided exactly when rboo is set; both restrictions give no
    // variant, with or without rboo.
    void drawVariants_data()
    {
        QTest::addColumn<bool>("lboo");
        QTest::addColumn<bool>("hboo");
        QTest::addColumn<bool>("rboo");
        QTest::addColumn<int>("variant");
        QTest::addColumn<CardSet>("set");
        QTest::newRow("DONE1") << false << false << false << 1 << CardSet::FullDeck;
        QTest::newRow("DONE2") << true << false << false << 2 << CardSet::MinorArcana;
        QTest::newRow("DONE3") << false << true << false << 3 << CardSet::MajorArcana;
        QTest::newRow("DONE4") << false << false << true << 4 << CardSet::FullDeck;
        QTest::newRow("DONE5") << true << false << true << 5 << CardSet::MinorArcana;
        QTest::newRow("DONE6") << false << true << true << 6 << CardSet::MajorArcana;
        QTest::newRow("none") << true << true << false << 0 << CardSet::FullDeck;
        QTest::newRow("none, reversed") << true << true << true << 0 << CardSet::FullDeck;
    }

    void drawVariants()
    {
        QFETCH(bool, lboo);
        QFETCH(bool, hboo);
        QFETCH(bool, rboo);
        QFETCH(int, variant);
        QFETCH(CardSet, set);
        // number, set and decidesReversal are compared only when a variant was chosen.
        const auto chosen = SelectDrawVariant(lboo, hboo, rboo);
        if (variant == 0) {
            QVERIFY(!chosen);
            return;
        }
        QVERIFY(chosen);
        QCOMPARE(chosen->number, variant);
        QCOMPARE(chosen->set, set);
        QCOMPARE(chosen->decidesReversal, rboo);
    }

    // Reversed when the nearest integer to 10 * u is odd, halves to even.
    void manualReversalRule_data()
    {
        QTest::addColumn<float>("u");
        QTest::addColumn<bool>("reversed");
        QTest::newRow("0 -> 0") << 0.0f << false;
        QTest::newRow("0.125 -> 1") << 0.125f << true;
        QTest::newRow("0.25 -> 2 (half to even)") << 0.25f << false;
        QTest::newRow("0.5 -> 5") << 0.5f << true;
        QTest::newRow("0.75 -> 8 (half to even)") << 0.75f << false;
        QTest::newRow("0.875 -> 9") << 0.875f << true;
        QTest::newRow("0.96875 -> 10") << 0.96875f << false;
    }

    void manualReversalRule()
    {
        QFETCH(float, u);
        QFETCH(bool, reversed);
        QCOMPARE(IsManualReversal(u), reversed);
    }

    // 100000 evenly spaced u from 0 to 0.99999: 10 * u runs over [0, 10), and each odd k in 1, 3,
    // 5, 7, 9 owns an interval 0.1 wide in u, so odd results cover half the range; 0 and 10 get
    // only half intervals, [0, 0.05) and [0.95, 1), and both are even.
    void manualReversalIsFair()
    {
        int odd = 0;
        const int steps = 100000;
        for (int i = 0; i < steps; ++i)
            odd += IsManualReversal(float(i) / steps) ? 1 : 0;
        // The tolerance is steps / 1000 = 100 out of 100000.
        QVERIFY(qAbs(odd - steps / 2) < steps / 1000);
    }

    // backs is the size of the set the restriction selects: 78, 22 or 56.
    void manualDeal_data()
    {
        QTest::addColumn<bool>("lboo");
        QTest::addColumn<bool>("hboo");
        QTest::addColumn<bool>("rboo");
        QTest::addColumn<int>("backs");
        QTest::newRow("full, upright") << false << false << false << 78;
        QTest::newRow("major, reversed") << false << true << true << 22;
        QTest::newRow("minor, reversed") << true << false << true << 56;
    }

    void manualDeal()
    {
        QFETCH(bool, lboo);
        QFETCH(bool, hboo);
        QFETCH(bool, rboo);
        QFETCH(int, backs);
        CountingRandom source(11);
        platform::setRandom(&source);
        // Every row has at most one restriction, so a set always exists here.
        const CardSet set = *CardSetFor(lboo, hboo);
        qsizetype reversedCount = 0;
        for (int round = 0; round < 200; ++round) {
            Reading r = readingOf(10, QStringLiteral("Celtic Cross"), lboo, hboo, rboo);
            QCOMPARE(OfferedBackCount(r.Options), backs);
            // Zeroed per reading, so the check below counts one reading's reseeds.
            source.reseeds = 0;
            QList<CardIndex> expectReversed;
            for (int i = 0; i < 10; ++i) {
                // Each call deals one position and appends its card, so after position i the list
                // holds i + 1 cards.
                const DealtCard dealt = DealPosition(r, i);
                QCOMPARE(r.DrawnCards.size(), i + 1);
                QCOMPARE(r.DrawnCards[i], dealt.card);
                QVERIFY(InCardSet(set, dealt.card));
                // Reversed cards collected in deal order must match ReversedCards exactly, order
                // included.
                if (dealt.reversed)
                    expectReversed.append(dealt.card);
            }
            QCOMPARE(source.reseeds, 10); // every position reseeds
            QVERIFY(distinct(r.DrawnCards));
            QCOMPARE(r.ReversedCards, expectReversed);
            reversedCount += r.ReversedCards.size();
        }
        // 200 readings of ten positions deal 2000 cards; with reversal about 1000 should lie
        // reversed and 800..1200 allows for chance, while without it none may.
        if (rboo)
            QVERIFY(reversedCount > 800 && reversedCount < 1200);
        else
            QCOMPARE(reversedCount, qsizetype(0));
    }
};

// Builds a main that runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestDraw)
#include "test_draw.moc"
