// The tutor's study, test and report logic on a small card database.

#include "TutorFixture.h"

#include "platform/core/Seams.h"
#include "tests/support/ScratchMount.h"
#include "tutor/Recordset.h"
#include "tutor/Study.h"
#include "tutor/TestReport.h"
#include "tutor/TestSession.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace kestrune;
using namespace kestrune::tutor;
namespace fx = kestrune::testfixture;

namespace {

// Always the same number: makes every choice predictable.
class ConstantRandom : public platform::RandomSource {
public:
    // uniform() returns this value on every call, so each draw in a session gives the same number.
    explicit ConstantRandom(float value) : m_value(value) {}
    float uniform() override { return m_value; }
    // Does nothing, so nothing a session does to the source can move it off its fixed value.
    void reseed() override {}

private:
    float m_value;
};

// Adds no line break after the last line: the composed report ends without one.
QString crlf(const QStringList& lines) { return lines.join(QStringLiteral("\r\n")); }

} // namespace

// All tests share one fixture database, written once in initTestCase; each test reopens the
// connection and recordset it needs.
class TestTutorTest : public QObject {
    Q_OBJECT

private:
    // Holds the fixture database file "learn.dll" and the report files that the save tests write.
    QTemporaryDir m_dir;
    std::shared_ptr<Connection> m_connection;
    Recordset m_cards;

    // Picks the major arcana and/or the Cups with the remaining three group flags off; any earlier
    // connection and recordset are replaced.
    void openCards(bool major, bool cups)
    {
        OpenDatabase(m_connection, m_dir.filePath(QStringLiteral("learn.dll")));
        OpenRecordset(m_cards, m_connection, BuildCardQuery(major, cups, false, false, false));
    }

    // Answers every question of a running test with `answer(question)` and
    // returns the questions in the order they were shown.
    template <typename F>
    QList<Question> runTest(TestSession& session, F answer)
    {
        // Questions are copied as they are shown, because the session's current question changes
        // on the next askNext.
        QList<Question> shown;
        // The first askNext takes no answer; each later call passes the answer to the question
        // just shown and says whether another question follows.
        TestSession::Step step = session.askNext();
        while (step == TestSession::Step::Question) {
            shown.append(session.question());
            // A cap well above the 22-card deck, so a session that never completes fails the test
            // instead of looping forever.
            if (shown.size() > 200)
                break;
            step = session.askNext(answer(session.question()));
        }
        return shown;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(fx::writeTutorDatabase(m_dir.filePath(QStringLiteral("learn.dll"))));
    }
    // Clears the random seam, because several tests point it at a random source that is a local
    // variable of the finished test.
    void cleanup() { platform::setRandom(nullptr); }

    // ---- Report layout ----------------------------------------------------

    void reportLine_keepsTheOutcomeColumn_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("reversed");
        QTest::addColumn<QString>("expected");
        // The name fills 36 columns after "01." and six spaces, so the outcome word starts in the
        // same column on every line.
        QTest::newRow("upright name padded to 36")
            << 1 << QStringLiteral("The Fool") << false
            << QStringLiteral("01.      The Fool                            Correct");
        // " (Reversed)" takes 11 of the 36 columns, so a reversed name is padded only to 25.
        QTest::newRow("reversed name padded to 25 after the mark")
            << 9 << QStringLiteral("The Fool") << true
            << QStringLiteral("09.      The Fool (Reversed)                 Correct");
        QTest::newRow("25-character reversed name gets no spaces")
            << 12 << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY") << true
            << QStringLiteral("12.      ABCDEFGHIJKLMNOPQRSTUVWXY (Reversed)Correct");
        // A name longer than its field is written whole and pushes the outcome to the right; the
        // padding count never goes below zero.
        QTest::newRow("longer reversed name is never padded negatively")
            << 3 << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ12") << true
            << QStringLiteral("03.      ABCDEFGHIJKLMNOPQRSTUVWXYZ12 (Reversed)Correct");
        // The number is zero-padded to two digits only, so a three-digit number moves the rest of
        // the line one column to the right.
        QTest::newRow("three-digit question number")
            << 100 << QStringLiteral("Death") << false
            << QStringLiteral("100.      Death                               Correct");
    }
    void reportLine_keepsTheOutcomeColumn()
    {
        QFETCH(int, number);
        QFETCH(QString, name);
        QFETCH(bool, reversed);
        QFETCH(QString, expected);
        QCOMPARE(reportLine(number, name, reversed, QStringLiteral("Correct")), expected);
    }

    // For a description test, each result of 1 or 0 becomes Correct or Wrong. Names come from the
    // callback in askedCards order, and reversedFlags adds the mark. Below the lines come a rule
    // of 64 underscores and the summary.
    void composeTestReport_writesTheWholeLayout()
    {
        TestOutcome description;
        description.type = TestType::Description;
        description.cardCount = 3;
        description.askedCards = {3, 1, 2};
        description.results = {1, 0, 1};
        description.reversedFlags = {false, true, false};
        description.totalCorrect = 2;
        const auto names = [](int id) { return fx::nameOf(id); };
        const TestReport report = composeTestReport(description, names);
        const QString rule(64, QLatin1Char('_'));
        QCOMPARE(report.text, crlf({
            QStringLiteral("Test Report For Kestrune"),
            QStringLiteral("------------------------"),
            QString(),
            QStringLiteral("01.      The High Priestess                  Correct"),
            QStringLiteral("02.      The Fool (Reversed)                 Wrong"),
            QStringLiteral("03.      The Magician                        Correct"),
            rule,
            QStringLiteral("2 out of 3 questions correct"),
        }));
        // The summary is returned on its own as well as being the last line of the text.
        QCOMPARE(report.summary, QStringLiteral("2 out of 3 questions correct"));

        // For a keyword test, each result is the number of right ticks out of the required count,
        // and the summary counts choices: 2 right out of 3 required for each of 2 cards gives
        // "2/6".
        TestOutcome keywords;
        keywords.type = TestType::Keywords;
        keywords.required = 3;
        keywords.cardCount = 2;
        keywords.askedCards = {2, 1};
        keywords.results = {2, 0};
        keywords.reversedFlags = {false, false};
        keywords.totalCorrect = 2;
        QCOMPARE(composeTestReport(keywords, names).text, crlf({
            QStringLiteral("Test Report For Kestrune"),
            QStringLiteral("------------------------"),
            QString(),
            QStringLiteral("01.      The Magician                        2 Out Of 3 Correct"),
            QStringLiteral("02.      The Fool                            0 Out Of 3 Correct"),
            rule,
            QStringLiteral("2/6 choice(s) from 2 questions were correct"),
        }));
    }

    void summaryText_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("required");
        QTest::addColumn<int>("cards");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("expected");
        // Description summaries count questions: 19 of 22.
        QTest::newRow("description") << 0 << 3 << 22 << 19 << QStringLiteral("19 out of 22 questions correct");
        // Keyword summaries multiply the required ticks by the card count: 3 ticks × 14 cards = 42
        // choices, and 7 × 22 = 154.
        QTest::newRow("beginner keywords") << 1 << 3 << 14 << 30
                                           << QStringLiteral("30/42 choice(s) from 14 questions were correct");
        QTest::newRow("advanced keywords") << 1 << 7 << 22 << 0
                                           << QStringLiteral("0/154 choice(s) from 22 questions were correct");
    }
    void summaryText()
    {
        QFETCH(int, type);
        QFETCH(int, required);
        QFETCH(int, cards);
        QFETCH(int, total);
        QFETCH(QString, expected);
        TestOutcome outcome;
        outcome.type = TestType(type);
        outcome.required = required;
        outcome.cardCount = cards;
        outcome.totalCorrect = total;
        QCOMPARE(tutor::summaryText(outcome), expected);
    }

    // The old file is longer than the new report, so any leftover 'x' would mean it was not
    // truncated. The save adds a closing CRLF to text that lacks one.
    void saveTestReport_replacesTheFileAndEndsWithCrLf()
    {
        const QString path = m_dir.filePath(QStringLiteral("report.txt"));
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(QByteArray(500, 'x'));
        }
        QVERIFY(saveTestReport(path, QStringLiteral("line 1\r\nline 2")));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("line 1\r\nline 2\r\n"));
    }

    // A folder that does not exist makes the save fail with an error text and no file created.
    void saveTestReport_reportsAFailure()
    {
        const QString path = m_dir.filePath(QStringLiteral("no such folder/report.txt"));
        QString error;
        QVERIFY(!saveTestReport(path, QStringLiteral("text"), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(path));
    }

    // The 100 KiB report cannot fit on the 32 KiB file system. The save must fail with a message
    // about space and leave the earlier report whole, so the old content must not be destroyed
    // before the new content is known to be written.
    void saveTestReport_onAFullDiskKeepsTheOldReport()
    {
        testing::ScratchMount disk(32 * testing::kKiB);
        // Mounting needs root; without it the test is skipped rather than failed.
        if (!disk.isMounted())
            QSKIP("mounting a small file system needs root");
        const QString path = disk.filePath(QStringLiteral("report.txt"));
        QVERIFY(saveTestReport(path, QStringLiteral("the old report")));
        QString error;
        QVERIFY(!saveTestReport(path, QString(100 * testing::kKiB, QLatin1Char('r')), &error));
        QVERIFY2(error.contains(QLatin1String("space"), Qt::CaseInsensitive), qPrintable(error));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("the old report\r\n"));
    }

    void saveTestReport_neverReplacesWhatIsNotARegularFile_data()
    {
        QTest::addColumn<bool>("fifo");
        QTest::newRow("a pipe") << true;
        QTest::newRow("a folder") << false;
    }
    // Both rows use one path, so leftovers from the other row are removed first. After the failed
    // save the pipe or folder must still be there and still not be a regular file.
    void saveTestReport_neverReplacesWhatIsNotARegularFile()
    {
        QFETCH(bool, fifo);
        const QString path = m_dir.filePath(QStringLiteral("not a file"));
        QFile::remove(path);
        QDir().rmdir(path);
        // A reader-less FIFO could block a plain open for writing, so this row also shows that the
        // save does not wait on one.
        QVERIFY(fifo ? ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 : QDir().mkdir(path));
        QString error;
        QVERIFY(!saveTestReport(path, QStringLiteral("text"), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(QFileInfo::exists(path) && !QFileInfo(path).isFile());
        QVERIFY(QFile::remove(path) || QDir().rmdir(path));
    }

    // ---- The card of each question ------------------------------------------

    void everyCardIsAskedExactlyOnce_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("major");
        // Each seed runs a 22-card advanced description test and a 14-card beginner keyword test.
        for (quint32 seed : {1u, 7u, 2024u}) {
            QTest::addRow("description, major arcana, seed %u", seed) << seed << 0 << 2 << true;
            QTest::addRow("keywords, cups, seed %u", seed) << seed << 1 << 0 << false;
        }
    }
    // With a seeded generator the order changes from seed to seed, but the set of asked cards must
    // always be the whole deck with no repeats.
    void everyCardIsAskedExactlyOnce()
    {
        QFETCH(quint32, seed);
        QFETCH(int, type);
        QFETCH(int, level);
        QFETCH(bool, major);
        platform::MersenneRandom random(seed);
        platform::setRandom(&random);
        openCards(major, !major);
        const int n = major ? 22 : 14;

        TestSession session;
        session.start(m_cards, m_connection, {TestType(type), TestLevel(level), true});
        QCOMPARE(session.cardCount(), n);
        QStringList counters;
        // An empty Answer skips each question; the counter is read while its question is shown, so
        // it reads "1 of n" first and "n of n" last.
        const QList<Question> shown = runTest(session, [&](const Question&) {
            counters.append(session.counterText());
            return Answer();
        });
        QVERIFY(session.isComplete());
        QCOMPARE(shown.size(), n);
        QCOMPARE(counters.first(), QStringLiteral("1 of %1").arg(n));
        QCOMPARE(counters.last(), QStringLiteral("%1 of %1").arg(n));
        QSet<int> asked;
        for (const Question& q : shown)
            asked.insert(q.cardId);
        QCOMPARE(int(asked.size()), n);
        QCOMPARE(session.outcome().askedCards.size(), n);
    }

    // ---- Description questions ----------------------------------------------

    void descriptionQuestion_levels_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("correctIndex");
        QTest::addColumn<bool>("reversed");
        // nearest(value * 10) odd shows the card reversed.
        QTest::newRow("beginner, low draw") << 0 << 0.0f << 2 << false;
        // 0.34 × 10 rounds to 3, which is odd, so the card is shown reversed.
        QTest::newRow("beginner, middle draw") << 0 << 0.34f << 3 << true;
        // 0.25 × 10 = 2.5 rounds to the even 2, so the card stays upright.
        QTest::newRow("beginner, a half goes to the even neighbour") << 0 << 0.25f << 2 << false;
        QTest::newRow("beginner, high draw") << 0 << 0.7f << 4 << true;
        QTest::newRow("intermediate") << 1 << 0.5f << 3 << true;
        QTest::newRow("advanced, low draw") << 2 << 0.1f << 0 << true;
        QTest::newRow("advanced, high draw") << 2 << 0.95f << 6 << false;
    }
    // A constant draw fixes which slot holds the right answer and the orientation. Only the slots
    // from lo to hi of the level's shape are filled, every filled slot uses the shown orientation,
    // only the correct slot holds the asked card's own meaning, and no text appears twice.
    void descriptionQuestion_levels()
    {
        QFETCH(int, level);
        QFETCH(float, value);
        QFETCH(int, correctIndex);
        QFETCH(bool, reversed);
        ConstantRandom random(value);
        platform::setRandom(&random);
        openCards(false, true);

        TestSession session;
        session.start(m_cards, m_connection, {TestType::Description, TestLevel(level), true});
        QCOMPARE(session.askNext(), TestSession::Step::Question);
        const Question& q = session.question();
        const LevelShape shape = shapeOf(TestLevel(level));
        QCOMPARE(q.lo, shape.lo);
        QCOMPARE(q.hi, shape.hi);
        QCOMPARE(q.correctIndex, correctIndex);
        QCOMPARE(q.reversed, reversed);
        QCOMPARE(q.name, fx::nameOf(q.cardId));
        QVERIFY(!q.picture.isEmpty());

        const QString right = reversed ? fx::reversedOf(q.cardId) : fx::uprightOf(q.cardId);
        const QString orientation = reversed ? QStringLiteral("reversed meaning of ")
                                             : QStringLiteral("upright meaning of ");
        QSet<QString> seen;
        for (int i = 0; i < kAnswerButtons; ++i) {
            const QString& answer = q.answers[std::size_t(i)];
            if (i < q.lo || i > q.hi) {
                QVERIFY(answer.isEmpty());
                continue;
            }
            QVERIFY2(answer.startsWith(orientation), qPrintable(answer));
            QCOMPARE(answer == right, i == q.correctIndex);
            seen.insert(answer);
        }
        QCOMPARE(int(seen.size()), q.hi - q.lo + 1);
        // Building a question must leave the card recordset with no filter.
        QCOMPARE(m_cards.filter(), QString());
    }

    // The recordset is opened with a raw query, so the session works on whatever cards it is
    // given.
    void descriptionQuestion_endsWhenTheSetHasTooFewCards()
    {
        // Three cards cannot fill the six wrong answers of an advanced question.
        platform::MersenneRandom random(9);
        platform::setRandom(&random);
        OpenDatabase(m_connection, m_dir.filePath(QStringLiteral("learn.dll")));
        OpenRecordset(m_cards, m_connection, QStringLiteral("SELECT * FROM tblCards WHERE ID<=3 ORDER BY ID"));
        TestSession session;
        // Reversal is off here, so the right answer is always the upright meaning checked below.
        session.start(m_cards, m_connection, {TestType::Description, TestLevel::Advanced, false});
        const QList<Question> shown = runTest(session, [](const Question&) { return Answer(); });
        QCOMPARE(shown.size(), 3);
        for (const Question& q : shown) {
            const int filled = int(std::count_if(q.answers.begin(), q.answers.end(),
                                                 [](const QString& a) { return !a.isEmpty(); }));
            // The asked card and the other two in the set give only three answers, where the level
            // shows seven.
            QCOMPARE(filled, 3);
            QCOMPARE(q.answers[std::size_t(q.correctIndex)], fx::uprightOf(q.cardId));
        }
    }

    // A draw of 0.1 gives 1, which is odd and would reverse every card, so this proves that the
    // start option alone decides reversal.
    void descriptionQuestion_neverReversedWithoutTheOption()
    {
        ConstantRandom random(0.1f);
        platform::setRandom(&random);
        openCards(false, true);
        TestSession session;
        session.start(m_cards, m_connection, {TestType::Description, TestLevel::Beginner, false});
        const QList<Question> shown = runTest(session, [](const Question&) { return Answer(); });
        QCOMPARE(shown.size(), 14);
        for (const Question& q : shown)
            QVERIFY(!q.reversed);
        QVERIFY(!session.outcome().reversedFlags.contains(true));
    }

    // Every third question is answered with the slot after the correct one, wrapping at
    // kAnswerButtons. The results must be 1 and 0 in question order, and the total is the number
    // of 1s.
    void descriptionTest_scoresTheChosenOption()
    {
        platform::MersenneRandom random(5);
        platform::setRandom(&random);
        openCards(false, true);
        TestSession session;
        session.start(m_cards, m_connection, {TestType::Description, TestLevel::Advanced, true});
        QList<int> expected;
        runTest(session, [&](const Question& q) {
            const bool right = q.number % 3 != 0;
            expected.append(right ? 1 : 0);
            Answer a;
            a.selectedOption = right ? q.correctIndex : (q.correctIndex + 1) % kAnswerButtons;
            return a;
        });
        QCOMPARE(session.outcome().results, expected);
        QCOMPARE(session.outcome().totalCorrect, int(expected.count(1)));
    }

    // ---- Keyword questions --------------------------------------------------

    void keywordQuestion_placesTheCardsKeywords_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<quint32>("seed");
        QTest::newRow("beginner") << 0 << 3u;
        QTest::newRow("intermediate") << 1 << 4u;
        QTest::newRow("advanced") << 2 << 5u;
    }
    // Checks the shape of each keyword question against its level, then ticks a known mix of right
    // and wrong boxes and expects the result to count only the right ones.
    void keywordQuestion_placesTheCardsKeywords()
    {
        QFETCH(int, level);
        QFETCH(quint32, seed);
        platform::MersenneRandom random(seed);
        platform::setRandom(&random);
        openCards(false, true);
        TestSession session;
        session.start(m_cards, m_connection, {TestType::Keywords, TestLevel(level), true});
        const LevelShape shape = shapeOf(TestLevel(level));
        QList<int> expected;
        runTest(session, [&](const Question& q) {
            // QCOMPARE and QVERIFY return from the function they are in, which cannot be done from
            // the outer lambda that must return an Answer. This void lambda gives them something
            // to return from; a failure is still recorded.
            [&] {
                QCOMPARE(q.maxBox, shape.maxBox);
                QCOMPARE(q.required, shape.required);
                // Keyword questions are never reversed, even with the option on.
                QVERIFY(!q.reversed);
                QCOMPARE(int(QSet<int>(q.correctPositions.begin(), q.correctPositions.end()).size()),
                         q.required);
                QSet<QString> captions;
                for (int i = 0; i <= q.maxBox; ++i) {
                    const QString& keyword = q.keywords[std::size_t(i)];
                    QVERIFY(!keyword.isEmpty());
                    captions.insert(keyword);
                    // A box holds one of the asked card's keywords exactly when its index is among
                    // correctPositions.
                    QCOMPARE(fx::ownerOfKeyword(keyword) == q.cardId, q.correctPositions.contains(i));
                }
                QCOMPARE(int(captions.size()), q.maxBox + 1);
                for (int i = q.maxBox + 1; i < kKeywordBoxes; ++i)
                    QVERIFY(q.keywords[std::size_t(i)].isEmpty());
            }();
            // Tick some right and some wrong boxes: the result counts the right ones.
            const int right = q.number % (q.required + 1);
            Answer a;
            // Ticks at most the required count. For example, with 3 required, question 5 wants 5 %
            // 4 = 1 right box, so it ticks the first right box and the first two wrong boxes it
            // meets.
            for (int i = 0; i <= q.maxBox && a.tickedBoxes.size() < q.required; ++i) {
                const bool isRight = q.correctPositions.contains(i);
                const int rightTicked = int(std::count_if(a.tickedBoxes.begin(), a.tickedBoxes.end(),
                    [&](int b) { return q.correctPositions.contains(b); }));
                const int wrongTicked = int(a.tickedBoxes.size()) - rightTicked;
                if ((isRight && rightTicked < right) || (!isRight && wrongTicked < q.required - right))
                    a.tickedBoxes.append(i);
            }
            expected.append(right);
            return a;
        });
        QVERIFY(session.isComplete());
        QCOMPARE(session.outcome().results, expected);
        QCOMPARE(session.outcome().totalCorrect, std::accumulate(expected.begin(), expected.end(), 0));
    }

    // The one-card recordset makes the first answer also the last step.
    void keywordQuestion_endsWhenTheCardHasTooFewKeywords()
    {
        // Card 5 has three keywords; an advanced question wants seven.
        platform::MersenneRandom random(11);
        platform::setRandom(&random);
        OpenDatabase(m_connection, m_dir.filePath(QStringLiteral("learn.dll")));
        OpenRecordset(m_cards, m_connection, QStringLiteral("SELECT * FROM tblCards WHERE ID=5"));
        TestSession session;
        session.start(m_cards, m_connection, {TestType::Keywords, TestLevel::Advanced, false});
        QCOMPARE(session.askNext(), TestSession::Step::Question);
        const Question& q = session.question();
        // With only three keywords, only three boxes can be right, and all three keywords appear;
        // ticking exactly those scores 3.
        QCOMPARE(q.correctPositions.size(), 3);
        QStringList own;
        for (int p : q.correctPositions)
            own.append(q.keywords[std::size_t(p)]);
        own.sort();
        QCOMPARE(own, QStringList({QStringLiteral("k5.1"), QStringLiteral("k5.2"), QStringLiteral("k5.3")}));
        Answer a;
        a.tickedBoxes = q.correctPositions;
        QCOMPARE(session.askNext(a), TestSession::Step::Complete);
        QCOMPARE(session.outcome().results, QList<int>{3});
    }

    // A database written with no keywords (card 5's min(3, 0) also gives none) still asks all 14
    // cards. Each question has no right box and an empty first box, and the total stays 0.
    void keywordQuestion_endsWithoutAnyKeywords()
    {
        QTemporaryDir dir;
        QVERIFY(fx::writeTutorDatabase(dir.filePath(QStringLiteral("learn.dll")), 0));
        platform::MersenneRandom random(2);
        platform::setRandom(&random);
        std::shared_ptr<Connection> connection;
        OpenDatabase(connection, dir.filePath(QStringLiteral("learn.dll")));
        Recordset cards;
        OpenRecordset(cards, connection, BuildCardQuery(false, true, false, false, false));
        TestSession session;
        session.start(cards, connection, {TestType::Keywords, TestLevel::Advanced, false});
        const QList<Question> shown = runTest(session, [](const Question&) { return Answer(); });
        QCOMPARE(shown.size(), 14);
        for (const Question& q : shown) {
            QVERIFY(q.correctPositions.isEmpty());
            QVERIFY(q.keywords[0].isEmpty());
        }
        QCOMPARE(session.outcome().totalCorrect, 0);
    }

    // ---- Study ----------------------------------------------------------------

    void studyKeywords_data()
    {
        QTest::addColumn<int>("card");
        QTest::addColumn<QString>("expected");
        QTest::newRow("seven keywords") << 1 << QStringLiteral("k1.1, k1.2, k1.3, k1.4, k1.5, k1.6, k1.7, ");
        // Every keyword is followed by ", ", the last one included.
        QTest::newRow("three keywords, the last one followed by a comma too")
            << 5 << QStringLiteral("k5.1, k5.2, k5.3, ");
        // A card ID with no keywords gives an empty string.
        QTest::newRow("no such card") << 99 << QString();
    }
    void studyKeywords()
    {
        QFETCH(int, card);
        QFETCH(QString, expected);
        OpenDatabase(m_connection, m_dir.filePath(QStringLiteral("learn.dll")));
        QCOMPARE(tutor::studyKeywords(m_connection, card), expected);
    }

    // Positions count from 1. previous at the first card and next at the last both return false
    // and leave the position alone. readStudyCard reads the recordset row that the navigator has
    // moved to, so The World, ID 22, is current after 21 steps.
    void studyNavigator_stopsAtBothEnds()
    {
        openCards(true, false);
        StudyNavigator study(m_cards);
        study.restart();
        QCOMPARE(study.position(), 1);
        QVERIFY(!study.previous());
        QCOMPARE(study.position(), 1);
        for (int k = 2; k <= 22; ++k)
            QVERIFY(study.next());
        QCOMPARE(study.position(), 22);
        QCOMPARE(readStudyCard(m_cards, m_connection).name, QStringLiteral("The World"));
        QVERIFY(!study.next());
        QCOMPARE(study.position(), 22);
        QCOMPARE(readStudyCard(m_cards, m_connection).id, 22);
        QVERIFY(study.previous());
        QCOMPARE(readStudyCard(m_cards, m_connection).id, 21);
    }
};

// Only file, database and report logic is tested, so no GUI application is created.
QTEST_GUILESS_MAIN(TestTutorTest)
#include "test_tutor_test.moc"
