// The reading table, the result frame and the manual window, driven offscreen
// through the seams: a temporary application folder with small generated card
// pictures, recorded dialogs, seeded or scripted random numbers, skipped waits.

#include "reading_ui/Forms.h"
#include "reading_ui/FrmAuto.h"
#include "reading_ui/FrmMDI.h"
#include "reading_ui/FrmFront.h"
#include "reading_ui/FrmManual.h"
#include "reading_ui/FrmOpen.h"

#include "deck/Deck.h"
#include "imaging/Rotate.h"
#include "platform/ui/AppFrame.h"
#include "platform/core/AppInfo.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Geometry.h"
#include "platform/core/Seams.h"
#include "reading/Records.h"
#include "spreads/Spreads.h"
#include "userdeck/UserDeck.h"
#include "widgets/LinkDetect.h"

#include "tests/support/Controls.h"
#include "tests/support/ReadingChoices.h"

#include <QApplication>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <memory>

using namespace kestrune;
using namespace kestrune::reading_ui;
using kestrune::testing::flushDeletes;
using kestrune::testing::setChoices;

namespace {

// Size in pixels of each generated card picture; a box holding an upright card must come out
// kCardW by kCardH, and a crossing card's box kCardH by kCardW.
constexpr int kCardW = 20;
constexpr int kCardH = 34;

// A card picture that shows which way up it lies: a colour of its own with a
// white block in the top-left corner and a black stripe along the top.
QImage makeCard(int index)
{
    // The fill colour differs by card, with hue (index * 37) % 360 and value 120 + index % 100;
    // card 10 gets hue 10 and value 130, so a box showing the wrong card fails the pixel
    // comparison.
    QImage image(kCardW, kCardH, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((index * 37) % 360, 200, 120 + index % 100));
    QPainter painter(&image);
    // The stripe is painted before the white block, so the top-left 6 by 6 corner stays white and
    // any half or quarter turn moves the corner somewhere else.
    painter.fillRect(0, 0, kCardW, 3, Qt::black);
    painter.fillRect(0, 0, 6, 6, Qt::white);
    return image;
}

// Pixel comparisons are made between images in one format, whatever format the pixmap or reader
// hands back.
QImage rgb32(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// Reads back the picture a label shows; a label with no picture gives a null image.
QImage boxImage(const QLabel* box) { return rgb32(box->pixmap().toImage()); }

QImage fileImage(const QString& path)
{
    // Automatic transformation is turned off so the reader applies no orientation tag and the
    // picture comes back exactly as stored.
    QImageReader reader(path);
    reader.setAutoTransform(false);
    return rgb32(reader.read());
}

// Half turn: output pixel (x, y) takes source pixel (w-1-x, h-1-y), so for a 20 by 34 card out(0,
// 0) is src(19, 33) and the white corner ends bottom-right.
QImage halfTurn(const QImage& src)
{
    QImage out(src.size(), QImage::Format_RGB32);
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            out.setPixel(x, y, src.pixel(src.width() - 1 - x, src.height() - 1 - y));
    return out;
}

// Anticlockwise on screen: the source's top edge becomes the left edge.
QImage quarterTurn(const QImage& src)
{
    // The output swaps width and height: out(x, y) takes src(w-1-y, x), so a 20 by 34 card gives a
    // 34 by 20 image whose top-left pixel is the source's top-right one, and source row 0 becomes
    // column 0.
    QImage out(src.height(), src.width(), QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            out.setPixel(x, y, src.pixel(src.width() - 1 - y, x));
    return out;
}

// The same picture, allowing for the colour noise of an 8-bit round trip.
bool samePixels(const QImage& a, const QImage& b)
{
    // Images of different sizes never match, which also catches a box that was not turned on its
    // side.
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            // Each channel may differ by at most 1, and any larger difference in any pixel fails
            // the whole comparison.
            if (qAbs(qRed(p) - qRed(q)) > 1 || qAbs(qGreen(p) - qGreen(q)) > 1 || qAbs(qBlue(p) - qBlue(q)) > 1)
                return false;
        }
    return true;
}

// Gives an empty string when no result frame exists, so checks on the text fail instead of
// crashing.
QString resultText()
{
    FrmMDI* frame = existingFrmMDI();
    return frame ? frame->rtbDisp1()->toPlainText() : QString();
}

// The closing line is written only when a reading is finished; tests count it to tell a complete
// report from an abandoned or empty one.
const QString kClosing = QStringLiteral("Thank You for using Brellix.");

} // namespace

// The test runner calls initTestCase once, then init, one test slot and cleanup for each test and
// each data row.
class TestReadingTable : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void variantLaysOutTheSpread_data();
    void variantLaysOutTheSpread();
    void bothRestrictionsDrawNothing();
    void reversedCardsAreShownUpsideDown();
    void crossingCardLiesOnItsSideAndIsNeverReversed();
    void missingPictureLeavesItsBoxEmpty();
    void ownPicturesAreFittedAndTurnedLikeBuiltInOnes();
    void manualReadingOnlyEmptiesTheTable();
    void secondLoadDuringTheDrawIsIgnored();
    void tableBuiltElsewhereIsNotTheReadingsTable();
    void closingWhileLayingOutAbandonsTheReading_data();
    void closingWhileLayingOutAbandonsTheReading();

    void frameShowsQuerentAndFollowsResizeRule();
    void frameStartAgainAndExit();
    void frameMadeEarlierShowsTheCurrentQuerent();

    void manualOffersBacksByOptions_data();
    void manualOffersBacksByOptions();
    void manualPicksShowGuidanceAndDeal_data();
    void manualPicksShowGuidanceAndDeal();
    void manualPickNeedsALeftReleaseOnTheBack_data();
    void manualPickNeedsALeftReleaseOnTheBack();
    void manualPicksDuringTheDealAreIgnored();
    void manualBackReturnsToQuerentWindow();
    void manualFrameClosedDuringDealStopsIt();

private:
    // Each card picture lives inside the temporary application folder built in initTestCase.
    QString cardPath(int c) const { return deck::CardPicturePath(m_dir.path(), c); }

    // The temporary folder lives for the whole run and holds the cards and pic subfolders plus the
    // settings file.
    QTemporaryDir m_dir;
    // Dialogs and opened links are recorded here instead of being shown, so tests can count them.
    platform::RecordingDialogs m_dialogs;
    // Recreated for each test with the same seed, so automatic draws repeat from run to run.
    std::unique_ptr<platform::RandomSource> m_random;
    // Each wait the code asks for is recorded here in milliseconds and skipped instead of slept.
    QList<int> m_waits;
    // Counts calls of the quit hook, so Exit can be checked without ending the test process.
    int m_quits = 0;
};

void TestReadingTable::initTestCase()
{
    // Without a valid temporary folder none of the pictures can be written, so the run stops here.
    QVERIFY(m_dir.isValid());
    QDir root(m_dir.path());
    QVERIFY(root.mkpath(QStringLiteral("cards")));
    QVERIFY(root.mkpath(QStringLiteral("pic")));
    // One JPG at quality 95 for every card index; the slight colour loss of JPG is why samePixels
    // allows a difference of 1.
    for (int c = 0; c < deck::kCardCount; ++c)
        QVERIFY(makeCard(c).save(cardPath(c), "JPG", 95));
    // Eight small guide pictures pic/c0.jpg to pic/c7.jpg, each of its own colour, for the forms
    // that load them.
    for (int s = 0; s < 8; ++s) {
        QImage guide(40, 60, QImage::Format_RGB32);
        guide.fill(QColor(10 * s, 100, 200));
        QVERIFY(guide.save(root.filePath(QStringLiteral("pic/c%1.jpg").arg(s)), "JPG"));
    }
    // The card back picture for the manual window's backs.
    QImage back(23, 40, QImage::Format_RGB32);
    back.fill(QColor(30, 30, 140));
    QVERIFY(back.save(root.filePath(QStringLiteral("pic/back.jpg")), "JPG"));
}

void TestReadingTable::init()
{
    // Seams are reset before any is installed, so nothing a previous test set survives.
    platform::resetSeams();
    platform::resetEnding();
    platform::setApplicationFolder(m_dir.path());
    platform::setSettingsFile(m_dir.filePath(QStringLiteral("settings.ini")));
    m_dialogs.clear();
    platform::setDialogs(&m_dialogs);
    // The fixed seed makes the draws of tests that do not script their numbers repeatable.
    m_random = std::make_unique<platform::MersenneRandom>(20240601u);
    platform::setRandom(m_random.get());
    m_waits.clear();
    // Waits are recorded and return at once, so a dealing pause costs no time.
    platform::setWaitHook([this](int ms) { m_waits.append(ms); });
    m_quits = 0;
    platform::setQuitHook([this] { ++m_quits; });
    // Querent details are global, so each test starts with default ones.
    reading::querentDetails() = reading::QuerentDetails();
}

void TestReadingTable::cleanup()
{
    // The pump is cleared first: test pumps capture the finished test's locals by reference, and
    // the closes below may yield to the pump.
    platform::setEventPump(nullptr);
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        if (w->isWindow()) {
            // With delete-on-close set, each closed window is also deleted once deferred deletes
            // are flushed.
            w->setAttribute(Qt::WA_DeleteOnClose);
            w->close();
        }
    }
    // Closing those windows may end the program in their close handling.
    platform::EndApplication();
    // The deferred deletions from the closes and from EndApplication are carried out here, before
    // the checks that no form remains.
    flushDeletes();
    QVERIFY(!existingFrmMDI());
    QVERIFY(!existingFrmAuto());
    QVERIFY(!existingFrmManual());
    platform::setDialogs(nullptr);
    platform::setRandom(nullptr);
    platform::resetSeams();
    platform::resetEnding();
}

// ---- The automatic table ---------------------------------------------------

void TestReadingTable::variantLaysOutTheSpread_data()
{
    // lboo, hboo and rboo are passed to setChoices as they stand; the test body checks lboo as
    // cards 22 to 77 only, hboo as cards 0 to 21 only, and rboo as allowing reversals.
    QTest::addColumn<int>("listPosition");
    QTest::addColumn<bool>("lboo");
    QTest::addColumn<bool>("hboo");
    QTest::addColumn<bool>("rboo");

    QTest::newRow("DONE1 One Card") << 1 << false << false << false;
    QTest::newRow("DONE1 Celtic Cross") << 0 << false << false << false;
    QTest::newRow("DONE2 The Line Spread") << 4 << true << false << false;
    QTest::newRow("DONE3 Seven Card Chakra") << 6 << false << true << false;
    QTest::newRow("DONE4 Wystran Wheel") << 5 << false << false << true;
    QTest::newRow("DONE4 Two Cards") << 2 << false << false << true;
    QTest::newRow("DONE5 Four Seasons") << 7 << true << false << true;
    QTest::newRow("DONE6 Celtic Cross") << 0 << false << true << true;
    QTest::newRow("DONE6 Three Cards") << 3 << false << true << true;
}

void TestReadingTable::variantLaysOutTheSpread()
{
    QFETCH(int, listPosition);
    QFETCH(bool, lboo);
    QFETCH(bool, hboo);
    QFETCH(bool, rboo);
    // The last argument false asks for an automatic reading, where the cards are drawn and laid
    // out by showReadingTable.
    setChoices(listPosition, lboo, hboo, rboo, false);
    // The card count of the chosen spread, read from the options that setChoices filled in.
    const int n = reading::readingOptions().no;

    QVERIFY(showReadingTable());
    FrmAuto* table = existingFrmAuto();
    FrmMDI* frame = existingFrmMDI();
    QVERIFY(table && frame);
    QVERIFY(frame->isVisible());
    // The table sits at the top-left of the frame's area and has a fixed size given in twips.
    QCOMPARE(table->subWindow()->pos(), QPoint(0, 0));
    QCOMPARE(table->size(), QSize(platform::twips(11805), platform::twips(27225)));

    const reading::Reading& r = reading::currentReading();
    QCOMPARE(r.DrawnCards.size(), n);
    // Putting the drawn cards into a set and finding the same count proves no card was drawn
    // twice.
    QCOMPARE(QSet<int>(r.DrawnCards.begin(), r.DrawnCards.end()).size(), n);
    const int base = lboo ? 22 : 0;
    // Traced: lboo gives cards 22 to 77 (56 cards), hboo alone gives 0 to 21 (22 cards), neither
    // gives all 78.
    const int size = lboo ? 56 : hboo ? 22 : 78;
    for (int c : r.DrawnCards)
        QVERIFY2(c >= base && c < base + size, qPrintable(QString::number(c)));
    if (!rboo)
        QVERIFY(r.ReversedCards.isEmpty());
    // Reversed cards are always a subset of the drawn ones.
    for (int c : r.ReversedCards)
        QVERIFY(r.DrawnCards.contains(c));

    for (int i = 0; i < FrmAuto::kBoxCount; ++i) {
        QLabel* box = table->p(i);
        QLabel* label = table->lbl(i);
        QVERIFY(box && label);
        // Boxes past the spread's card count stay hidden together with their number labels.
        if (i >= n) {
            QVERIFY2(box->isHidden() && label->isHidden(), qPrintable(box->objectName()));
            continue;
        }
        QVERIFY(box->isVisible() && box->isEnabled());
        QVERIFY(label->isVisible() && label->isEnabled());
        QCOMPARE(label->text(), QString::number(i + 1));
        // The number label is a child of its box, so its geometry is relative to the box's own
        // corner.
        QCOMPARE(label->parentWidget(), box);
        // A magenta number in heavy type at the box's top-left corner.
        const QPoint offset = spreads::LabelOffset(i);
        QCOMPARE(label->geometry(), platform::twipRect(offset.x(), offset.y(), 615, 495));
        QCOMPARE(label->font().weight(), QFont::Black);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(255, 0, 255));
        const QPoint at = spreads::PositionPlacement(listPosition, i);
        QCOMPARE(box->pos(), platform::twipPoint(at.x(), at.y()));
        // A crossing position turns its card a quarter, so its box is wider than tall.
        const bool crossing = spreads::IsCrossingPosition(listPosition, i);
        // The box takes the size of the picture put into it.
        QCOMPARE(box->size(), crossing ? QSize(kCardH, kCardW) : QSize(kCardW, kCardH));
        const QImage upright = fileImage(cardPath(r.DrawnCards[i]));
        // A crossing card is expected on its side whether or not it is reversed; otherwise a
        // reversed card is half turned.
        const QImage expected = crossing ? quarterTurn(upright)
            : r.IsPositionReversed(i)    ? halfTurn(upright)
                                         : upright;
        QVERIFY2(samePixels(boxImage(box), expected), qPrintable(box->objectName()));
    }

    // The reading is written from its header to its closing line and shown
    // from the first line.
    const QString text = resultText();
    QVERIFY(text.contains(spreads::SpreadAtListPosition(listPosition)->reportHeading));
    QVERIFY(text.contains(kClosing));
    for (int i = 0; i < n; ++i)
        QVERIFY(text.contains(deck::CardHeading(r.DrawnCards[i], r.IsPositionReversed(i))));
    // The cursor at position 0 shows the report was scrolled back to its first line after writing.
    QCOMPARE(frame->rtbDisp1()->textCursor().position(), 0);
    // Once showReadingTable returns, the layout is over.
    QVERIFY(!table->isLayingOut());
}

void TestReadingTable::bothRestrictionsDrawNothing()
{
    // lboo and hboo together leave no card to draw.
    setChoices(3, true, true, false, false);
    QVERIFY(showReadingTable());
    FrmAuto* table = existingFrmAuto();
    QVERIFY(reading::currentReading().DrawnCards.isEmpty());
    for (int i = 0; i < FrmAuto::kBoxCount; ++i)
        QVERIFY(table->p(i)->isHidden());
    const QString text = resultText();
    QVERIFY(text.contains(spreads::SpreadAtListPosition(3)->reportHeading));
    // The heading is still written, but with no cards the report never reaches its closing line.
    QVERIFY(!text.contains(kClosing));
}

void TestReadingTable::reversedCardsAreShownUpsideDown()
{
    // Three Cards from the full deck: cards 0, 39 and 77 (u * 78), then the
    // reversal values: reversed, upright, reversed.
    platform::ScriptedRandom scripted({0.0f, 0.5f, 0.999f, 0.9f, 0.1f, 0.7f});
    platform::setRandom(&scripted);
    setChoices(3, false, false, true, false);
    QVERIFY(showReadingTable());
    const reading::Reading& r = reading::currentReading();
    QCOMPARE(r.DrawnCards, QList<int>({0, 39, 77}));
    QCOMPARE(r.ReversedCards, QList<int>({0, 77}));
    FrmAuto* table = existingFrmAuto();
    // Only the middle card, with reversal value 0.1, is shown upright; the two reversed ones are
    // half turned.
    QVERIFY(samePixels(boxImage(table->p(0)), halfTurn(fileImage(cardPath(0)))));
    QVERIFY(samePixels(boxImage(table->p(1)), fileImage(cardPath(39))));
    QVERIFY(samePixels(boxImage(table->p(2)), halfTurn(fileImage(cardPath(77)))));
    const QString text = resultText();
    // A reversed card's name in the report carries the " - Reversed" suffix, and an upright one
    // does not.
    QVERIFY(text.contains(deck::CardName(77) + QStringLiteral(" - Reversed")));
    QVERIFY(!text.contains(deck::CardName(39) + QStringLiteral(" - Reversed")));
}

void TestReadingTable::crossingCardLiesOnItsSideAndIsNeverReversed()
{
    // Celtic Cross with reversal: every reversal value says "reversed", the
    // crossing card's included.
    std::vector<float> values;
    values.reserve(20);
    for (int i = 0; i < 10; ++i)
        values.push_back(float(i) / 10.0f + 0.01f);
    for (int i = 0; i < 10; ++i)
        values.push_back(0.95f);
    platform::ScriptedRandom scripted(values);
    platform::setRandom(&scripted);
    setChoices(0, false, false, true, false);
    QVERIFY(showReadingTable());
    const reading::Reading& r = reading::currentReading();
    QCOMPARE(r.DrawnCards.size(), 10);
    // Nine, not ten: the crossing card at position 1 is never reversed even though its value asked
    // for it.
    QCOMPARE(r.ReversedCards.size(), 9);
    QVERIFY(!r.ReversedCards.contains(r.DrawnCards[1]));
    FrmAuto* table = existingFrmAuto();
    QLabel* crossing = table->p(1);
    // The crossing box is wider than tall, and every other box is taller than wide.
    QVERIFY(crossing->width() > crossing->height());
    QVERIFY(samePixels(boxImage(crossing), quarterTurn(fileImage(cardPath(r.DrawnCards[1])))));
    for (int i = 0; i < 10; ++i) {
        if (i != 1)
            QVERIFY(table->p(i)->height() > table->p(i)->width());
    }
    // The table's own Img picture stays hidden during an automatic reading.
    QVERIFY(table->Img()->isHidden());
}

void TestReadingTable::ownPicturesAreFittedAndTurnedLikeBuiltInOnes()
{
    // The user's folder holds cards 0 (square, by name) and 39 (narrow, by
    // number); card 77 keeps its built-in picture. Draw 0, 39, 77 with 0 and
    // 77 reversed.
    QTemporaryDir own;
    QVERIFY(own.isValid());
    QImage square(300, 300, QImage::Format_RGB32);
    square.fill(QColor(200, 30, 30));
    // The top third is blue, so a half turn moves the blue band to the bottom and shows in the
    // pixel comparison.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 300; ++x)
            square.setPixel(x, y, qRgb(20, 20, 200)); // top third blue: shows the turn
    QVERIFY(square.save(own.filePath(QStringLiteral("Death.png"))));
    QImage narrow(60, 200, QImage::Format_RGB32);
    narrow.fill(QColor(30, 160, 60));
    QVERIFY(narrow.save(own.filePath(QStringLiteral("r39.bmp"))));
    // Cards with a picture in this folder use it instead of the built-in one.
    userdeck::SetCardPictureFolder(own.path());

    platform::ScriptedRandom scripted({0.0f, 0.5f, 0.999f, 0.9f, 0.1f, 0.7f});
    platform::setRandom(&scripted);
    setChoices(3, false, false, true, false);
    QVERIFY(showReadingTable());
    QCOMPARE(reading::currentReading().DrawnCards, QList<int>({0, 39, 77}));
    FrmAuto* table = existingFrmAuto();
    // The user's picture is fitted into the fixed card box size whatever its own shape, here 300
    // by 300.
    QCOMPARE(table->p(0)->pixmap().size(), userdeck::kCardBoxSize);
    QVERIFY(samePixels(boxImage(table->p(0)), halfTurn(rgb32(userdeck::FitToCardBox(square)))));
    // Card 39 was not reversed, so its fitted picture is shown as it is.
    QVERIFY(samePixels(boxImage(table->p(1)), rgb32(userdeck::FitToCardBox(narrow))));
    QVERIFY(samePixels(boxImage(table->p(2)), halfTurn(fileImage(cardPath(77)))));
    // Puts the picture folder setting back so later tests use the built-in pictures.
    userdeck::SetCardPictureFolder(QString());
}

void TestReadingTable::missingPictureLeavesItsBoxEmpty()
{
    // Three Cards 0, 39, 77, all reversed; card 39's picture is missing. Its
    // box is placed and numbered but shows no picture, and never the turned
    // picture of the card before it.
    const QString missing = cardPath(39);
    // The picture is moved aside for the draw only.
    QVERIFY(QFile::rename(missing, missing + QStringLiteral(".away")));
    // All three reversal values are 0.9, so all three cards are reversed.
    platform::ScriptedRandom scripted({0.0f, 0.5f, 0.999f, 0.9f, 0.9f, 0.9f});
    platform::setRandom(&scripted);
    setChoices(3, false, false, true, false);
    const bool shown = showReadingTable();
    // The picture is put back before any check, since a failed QVERIFY returns at once and would
    // leave it missing for later tests.
    QVERIFY(QFile::rename(missing + QStringLiteral(".away"), missing));
    QVERIFY(shown);
    FrmAuto* table = existingFrmAuto();
    QVERIFY(table->p(1)->isVisible() && table->lbl(1)->isVisible());
    // The empty box shows no picture at all rather than the turned one of card 0 before it.
    QVERIFY(table->p(1)->pixmap().isNull());
    QVERIFY(samePixels(boxImage(table->p(2)), halfTurn(fileImage(cardPath(77)))));
    // The report still covers the card whose picture is missing.
    QVERIFY(resultText().contains(deck::CardHeading(39, true)));
}

void TestReadingTable::manualReadingOnlyEmptiesTheTable()
{
    // The last argument true asks for a manual reading; frmAuto() then builds the table without
    // drawing.
    setChoices(0, false, false, true, true);
    FrmAuto* table = frmAuto();
    QVERIFY(table);
    QVERIFY(reading::currentReading().DrawnCards.isEmpty());
    for (int i = 0; i < FrmAuto::kBoxCount; ++i) {
        // In manual mode every box is hidden, disabled and without a picture until the cards are
        // dealt.
        QVERIFY(table->p(i)->isHidden() && !table->p(i)->isEnabled());
        QVERIFY(table->p(i)->pixmap().isNull());
    }
    const QString text = resultText();
    QVERIFY(text.contains(spreads::SpreadAtListPosition(0)->reportHeading));
    // The report shows only its heading; no closing line is written.
    QVERIFY(!text.contains(kClosing));
}

// A table built off screen (to picture a kept reading) leaves the reading's
// own table in place, while it lives and after it is gone.
void TestReadingTable::tableBuiltElsewhereIsNotTheReadingsTable()
{
    setChoices(3, false, false, false, false);
    QVERIFY(showReadingTable());
    QPointer<FrmAuto> live(existingFrmAuto());
    QVERIFY(live);
    {
        // A table made on the stack, off screen; its destruction at the closing brace must not
        // clear the reading's own table.
        FrmAuto offscreen;
        QCOMPARE(existingFrmAuto(), live.data());
        QCOMPARE(frmAuto(), live.data());
    }
    QCOMPARE(existingFrmAuto(), live.data());
}

void TestReadingTable::secondLoadDuringTheDrawIsIgnored()
{
    setChoices(0, false, false, false, false);
    // Counts yields to the event pump during the draw; the second one asks for the table again.
    int pumps = 0;
    int nestedTables = 0;
    platform::setEventPump([&] {
        // An event handled during the draw asks for the table again.
        if (++pumps == 2) {
            // Asking for the table mid-draw must return the table being laid out, and loading it
            // again must not restart the draw.
            FrmAuto* again = frmAuto();
            if (again)
                again->Form_Load();
            nestedTables += again == existingFrmAuto() ? 1 : 0;
            // A nested showReadingTable during the draw must be ignored.
            showReadingTable();
        }
    });
    QVERIFY(showReadingTable());
    // The draw of this ten-card spread yields at least ten times, so the second yield falls inside
    // it.
    QVERIFY(pumps >= 10);
    QCOMPARE(nestedTables, 1);
    const reading::Reading& r = reading::currentReading();
    QCOMPARE(r.DrawnCards.size(), 10);
    // One sub-window only: the nested requests made no second table.
    QCOMPARE(existingFrmMDI()->mdiArea()->subWindowList().size(), 1);
    // One heading and one closing line: the nested requests wrote no second report.
    QCOMPARE(resultText().count(kClosing), 1);
    QCOMPARE(resultText().count(spreads::SpreadAtListPosition(0)->reportHeading), 1);
}

void TestReadingTable::closingWhileLayingOutAbandonsTheReading_data()
{
    QTest::addColumn<int>("closeAtPump");
    QTest::addColumn<bool>("endProgram");
    // The rotating column tells whether a card turn is in progress at that yield.
    QTest::addColumn<bool>("rotating");
    // The first yields belong to the draw, later ones to the turns.
    QTest::newRow("Start Again during the draw") << 3 << false << false;
    QTest::newRow("Start Again during a rotation") << 25 << false << true;
    QTest::newRow("Exit during the draw") << 1 << true << false;
    QTest::newRow("Exit during a rotation") << 40 << true << true;
}

void TestReadingTable::closingWhileLayingOutAbandonsTheReading()
{
    QFETCH(int, closeAtPump);
    QFETCH(bool, endProgram);
    QFETCH(bool, rotating);
    setChoices(0, false, false, true, false);
    // The frame is made first, so the pump can reach it and its buttons.
    frmMDI();
    int pumps = 0;
    platform::setEventPump([&] {
        // Only the chosen yield closes; the others just count.
        if (++pumps != closeAtPump)
            return;
        FrmMDI* frame = existingFrmMDI();
        // The close must fall in the middle of the layout, or the row tests nothing.
        QVERIFY(frame && frame->table() && frame->table()->isLayingOut());
        // Confirms whether the chosen yield landed in a card turn or in the draw.
        QCOMPARE(imaging::RotationInProgress(), rotating);
        if (endProgram)
            frame->cmdExit_Click();
        else
            frame->cmdRestart_Click();
        // Worst case: the windows are deleted at once, under the layout's feet.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
    // An abandoned layout makes showReadingTable report failure.
    QVERIFY(!showReadingTable());
    QVERIFY(pumps >= closeAtPump);
    flushDeletes();
    QVERIFY(!existingFrmMDI());
    QVERIFY(!existingFrmAuto());
    // Only Exit calls the quit hook; Start Again does not.
    QCOMPARE(m_quits, endProgram ? 1 : 0);
    if (!endProgram)
        QVERIFY(existingFrmOpen());
}

// ---- The result frame ------------------------------------------------------

void TestReadingTable::frameShowsQuerentAndFollowsResizeRule()
{
    reading::QuerentDetails& q = reading::querentDetails();
    // Details are set before frmMDI() builds the frame, which copies them into its text boxes.
    q.strName = QStringLiteral("Ada");
    q.strDOB = QStringLiteral("January 1, 1980");
    q.strCountry = QStringLiteral("Wales");
    q.strQ = QStringLiteral("Will it rain?");
    FrmMDI* frame = frmMDI();
    // The frame is built hidden; it is shown only when a reading is shown.
    QVERIFY(!frame->isVisible());
    QCOMPARE(frame->windowTitle(), QStringLiteral("Kestrune v1.55"));
    QCOMPARE(frame->txtName()->text(), QStringLiteral("Ada"));
    QCOMPARE(frame->txtDOB()->text(), QStringLiteral("January 1, 1980"));
    QCOMPARE(frame->txtCountry()->text(), QStringLiteral("Wales"));
    QCOMPARE(frame->txtQ()->text(), QStringLiteral("Will it rain?"));

    // It opens maximized, so that the whole height of the reading text shows.
    QVERIFY(frame->windowState() & Qt::WindowMaximized);
    frame->show();
    for (int width : {900, 400, 100}) {
        frame->resize(width, 600);
        // A zero wait lets the resize events run so the buttons are moved before they are
        // measured.
        QTest::qWait(0);
        // The frame's outer width in twips is the base for placing both buttons from the right
        // edge.
        const int outer = platform::pixelsToTwips(frame->frameGeometry().width());
        // Start Again sits 1245 + 300 twips from the right edge, and Exit another 1245 + 100 to
        // its left.
        QCOMPARE(frame->cmdRestart()->x(), platform::twips(outer - 1245 - 300));
        QCOMPARE(frame->cmdExit()->x(), platform::twips(outer - 1245 - 300 - 1245 - 100));
        // The reading text keeps its width and follows its panel's height.
        QCOMPARE(frame->rtbDisp1()->width(), platform::twips(3645));
        QCOMPARE(frame->rtbDisp1()->height(), frame->rtbDisp1()->parentWidget()->height());
        QCOMPARE(frame->cmdExit()->y(), platform::twips(180));
    }
    // Narrower than the two buttons: they move off to the left.
    QVERIFY(frame->cmdExit()->x() < 0);

    QStringList menus;
    // Menu actions are found by object name and compared by their captions, shortcut markers
    // included.
    for (const char* name : {"mnuStart", "mnuExit", "mnuOnline", "mnuVisit", "mnuUpdate", "mnuAbout"}) {
        menus << testing::child<QAction>(frame, name)->text();
    }
    QCOMPARE(menus, QStringList({QStringLiteral("&Start Again"), QStringLiteral("E&xit"),
                                 QStringLiteral("&Online Help"), QStringLiteral("&Visit Us Online"),
                                 QStringLiteral("Check for Software &Update"), QStringLiteral("&About Software")}));
    // Online Help opens its link through the recorded dialogs, where it is counted instead of
    // opened.
    testing::child<QAction>(frame, "mnuOnline")->trigger();
    QCOMPARE(m_dialogs.openedUrls.size(), 1);
}

void TestReadingTable::frameStartAgainAndExit()
{
    // Two readings one after the other show the second querent's details and
    // start from an emptied reading text.
    for (const QString& name : {QStringLiteral("First"), QStringLiteral("Second")}) {
        reading::querentDetails().strName = name;
        // The frame is made first, so this also covers a frame made before the reading starts.
        frmMDI();
        setChoices(1, false, false, false, false);
        QVERIFY(showReadingTable());
        FrmMDI* frame = existingFrmMDI();
        QCOMPARE(frame->txtName()->text(), name);
        QCOMPARE(resultText().count(kClosing), 1);
        // The forum address in the header and in the closing line are links.
        QCOMPARE(widgets::UrlDetectBox(), frame->rtbDisp1());
        QStringList links;
        for (const widgets::LinkRange& l : widgets::MarkedLinks())
            links << resultText().mid(l.start, l.length);
        // Exactly two links are marked, both the forum address.
        QCOMPARE(links, QStringList(2, appinfo::forumAddress()));
        // Start Again deletes the frame, turns link detection off and shows FrmOpen without
        // quitting.
        testing::child<QAction>(frame, "mnuStart")->trigger();
        flushDeletes();
        QVERIFY(!widgets::IsUrlDetectOn());
        QVERIFY(!existingFrmMDI());
        QVERIFY(existingFrmOpen() && existingFrmOpen()->isVisible());
        QCOMPARE(m_quits, 0);
    }
    // A fresh frame for the exit check, after both Start Again rounds.
    frmMDI()->show();
    existingFrmMDI()->cmdExit()->click();
    flushDeletes();
    QVERIFY(!existingFrmMDI());
    QCOMPARE(m_quits, 1);
    // Exit calls the quit hook once and marks the program as ending.
    QVERIFY(platform::isEnding());
}

void TestReadingTable::frameMadeEarlierShowsTheCurrentQuerent()
{
    // "&Next", back to the querent window, new details, "&Next" again: the
    // frame made the first time is reused and must show the new querent.
    reading::querentDetails().strName = QStringLiteral("Before");
    frmMDI();
    reading::querentDetails().strName = QStringLiteral("After");
    // Asking for an existing frame does not refresh it, so it still shows the earlier name.
    QCOMPARE(frmMDI()->txtName()->text(), QStringLiteral("Before"));
    setChoices(2, false, false, false, false);
    QVERIFY(showReadingTable());
    // Showing the reading brings the frame up to date with the current querent.
    QCOMPARE(existingFrmMDI()->txtName()->text(), QStringLiteral("After"));
}

// ---- Manual picking --------------------------------------------------------

void TestReadingTable::manualOffersBacksByOptions_data()
{
    QTest::addColumn<bool>("lboo");
    QTest::addColumn<bool>("hboo");
    QTest::addColumn<int>("offered");
    QTest::newRow("whole deck") << false << false << 78;
    QTest::newRow("major arcana") << false << true << 22;
    QTest::newRow("minor arcana") << true << false << 56;
}

void TestReadingTable::manualOffersBacksByOptions()
{
    QFETCH(bool, lboo);
    QFETCH(bool, hboo);
    QFETCH(int, offered);
    // The last argument true makes this a manual reading.
    setChoices(0, lboo, hboo, false, true);
    FrmManual* manual = frmManual();
    manual->show();
    int shown = 0;
    for (int i = 0; i < FrmManual::kBackCount; ++i) {
        QLabel* back = manual->p(i);
        // Backs up to the number offered are shown and enabled; the rest are hidden and disabled.
        QCOMPARE(back->isVisible(), i < offered);
        QCOMPARE(back->isEnabled(), i < offered);
        shown += back->isVisible() ? 1 : 0;
        // Backs stand in rows of 13, 375 twips apart across and 630 down from (90, 180) twips;
        // back 14 sits at column 1 of row 1, at (465, 810).
        QCOMPARE(back->pos(), platform::twipPoint(90 + 375 * (i % 13), 180 + 630 * (i / 13)));
    }
    QCOMPARE(shown, offered);
    QVERIFY(reading::readingOptions().ManualMode);
    // The manual window shows its own picture and keeps its message picture hidden.
    QVERIFY(!manual->picManual()->pixmap().isNull());
    QVERIFY(manual->picMessage()->isHidden());
}

void TestReadingTable::manualPicksShowGuidanceAndDeal_data()
{
    QTest::addColumn<int>("listPosition");
    QTest::addColumn<bool>("lboo");
    QTest::addColumn<bool>("hboo");
    QTest::addColumn<bool>("rboo");
    QTest::newRow("One Card, whole deck") << 1 << false << false << false;
    QTest::newRow("Celtic Cross, major, reversal") << 0 << false << true << true;
    QTest::newRow("Chakra, minor") << 6 << true << false << false;
    QTest::newRow("Four Seasons, reversal") << 7 << false << false << true;
}

void TestReadingTable::manualPicksShowGuidanceAndDeal()
{
    QFETCH(int, listPosition);
    QFETCH(bool, lboo);
    QFETCH(bool, hboo);
    QFETCH(bool, rboo);
    setChoices(listPosition, lboo, hboo, rboo, true);
    const spreads::Spread* spread = spreads::SpreadAtListPosition(listPosition);
    const int n = spread->cardCount;
    FrmManual* manual = frmManual();
    manual->show();
    QPointer<FrmManual> guard(manual);

    auto guidance = [&](int pos) {
        // Line breaks are compared as "\n", the form in which the text box gives back its plain
        // text.
        return spreads::PositionGuidance(*spread, pos).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    };
    // Guidance for the first position shows before any pick.
    QCOMPARE(manual->txtDisp()->toPlainText(), guidance(0));
    // All but the last pick leave the window in place and move the guidance on one position.
    for (int pick = 0; pick < n - 1; ++pick) {
        QTest::mouseClick(manual->p(pick), Qt::LeftButton);
        QVERIFY(manual->p(pick)->isHidden());
        QCOMPARE(manual->pickCount(), pick + 1);
        QCOMPARE(manual->txtDisp()->toPlainText(), guidance(pick + 1));
        // A picked back cannot be picked again.
        manual->p_Click(pick);
        QCOMPARE(manual->pickCount(), pick + 1);
    }
    // No pause happens before the spread is complete.
    QVERIFY(m_waits.isEmpty());
    // Back n + 2 has not been picked, since only backs 0 to n-2 were; this last pick completes the
    // spread and starts the deal.
    QTest::mouseClick(manual->p(n + 2), Qt::LeftButton);
    flushDeletes();

    QVERIFY(!guard);
    // The deal pauses once, for 3000 ms, and the manual window is deleted.
    QCOMPARE(m_waits, QList<int>({3000}));
    const reading::Reading& r = reading::currentReading();
    QCOMPARE(r.DrawnCards.size(), n);
    QCOMPARE(QSet<int>(r.DrawnCards.begin(), r.DrawnCards.end()).size(), n);
    for (int c : r.DrawnCards)
        QVERIFY(lboo ? c >= 22 : hboo ? c < 22 : deck::IsCardIndex(c));
    if (!rboo)
        QVERIFY(r.ReversedCards.isEmpty());

    FrmMDI* frame = existingFrmMDI();
    FrmAuto* table = existingFrmAuto();
    QVERIFY(frame && table && frame->isVisible());
    for (int i = 0; i < FrmAuto::kBoxCount; ++i) {
        QLabel* box = table->p(i);
        QCOMPARE(box->isVisible(), i < n);
        QCOMPARE(table->lbl(i)->isVisible(), i < n);
        if (i >= n)
            continue;
        const QPoint at = spreads::PositionPlacement(listPosition, i);
        QCOMPARE(box->pos(), platform::twipPoint(at.x(), at.y()));
        const QImage upright = fileImage(cardPath(r.DrawnCards[i]));
        // The dealt table is laid out as in an automatic reading, crossing cards on their side and
        // reversed ones half turned.
        const QImage expected = spreads::IsCrossingPosition(listPosition, i) ? quarterTurn(upright)
            : r.IsPositionReversed(i)                                        ? halfTurn(upright)
                                                                             : upright;
        QVERIFY2(samePixels(boxImage(box), expected), qPrintable(box->objectName()));
    }
    const QString text = resultText();
    QCOMPARE(text.count(spread->reportHeading), 1);
    QCOMPARE(text.count(kClosing), 1);
    for (int i = 0; i < n; ++i)
        QVERIFY(text.contains(deck::CardHeading(r.DrawnCards[i], r.IsPositionReversed(i))));
    // The report is shown from its first line.
    QCOMPARE(frame->rtbDisp1()->textCursor().position(), 0);
}

// A pick is a press and a release of the left button on the back; the user
// backs out of a pick by moving off the back before letting go.
void TestReadingTable::manualPickNeedsALeftReleaseOnTheBack_data()
{
    QTest::addColumn<int>("button");
    // The release point is given as a fraction of the back's size, so it holds for any back size.
    QTest::addColumn<QPointF>("release"); // as a fraction of the back's size
    QTest::addColumn<bool>("picked");
    QTest::newRow("left, middle") << int(Qt::LeftButton) << QPointF(0.5, 0.5) << true;
    // With a 25-pixel-wide back, 0.99 gives x 24, the last pixel, while 1.0 gives x 25, just
    // outside.
    QTest::newRow("left, last pixel") << int(Qt::LeftButton) << QPointF(0.99, 0.99) << true;
    QTest::newRow("left, just right of it") << int(Qt::LeftButton) << QPointF(1.0, 0.5) << false;
    QTest::newRow("left, below it") << int(Qt::LeftButton) << QPointF(0.5, 1.5) << false;
    QTest::newRow("left, above it") << int(Qt::LeftButton) << QPointF(0.5, -0.2) << false;
    QTest::newRow("right, middle") << int(Qt::RightButton) << QPointF(0.5, 0.5) << false;
}

void TestReadingTable::manualPickNeedsALeftReleaseOnTheBack()
{
    QFETCH(int, button);
    QFETCH(QPointF, release);
    QFETCH(bool, picked);
    setChoices(3, false, false, false, true);
    FrmManual* manual = frmManual();
    manual->show();
    QLabel* back = manual->p(5);
    const auto mouseButton = static_cast<Qt::MouseButton>(button);
    // Truncation to int turns -0.2 of the height into a small negative y, above the back.
    const QPoint at(int(release.x() * back->width()), int(release.y() * back->height()));
    // Every pick starts with a press at the centre of back 5; only the release point and the
    // button vary.
    QTest::mousePress(back, mouseButton, {}, back->rect().center());
    QTest::mouseRelease(back, mouseButton, {}, at);
    QCOMPARE(manual->pickCount(), picked ? 1 : 0);
    QCOMPARE(back->isHidden(), picked);
}

void TestReadingTable::manualPicksDuringTheDealAreIgnored()
{
    // Spread 2 takes two picks, and the deal starts after the second.
    setChoices(2, false, false, true, true);
    FrmManual* manual = frmManual();
    manual->show();
    QPointer<FrmManual> guard(manual);
    int pumps = 0;
    platform::setEventPump([&] {
        ++pumps;
        // Clicks on the remaining backs, "Back" and the menu while dealing.
        if (guard && guard->isDealing()) {
            guard->p_Click(10 + pumps % 50);
            guard->cmdBack_Click();
            // The table's own close box cannot take it away mid-deal.
            if (FrmAuto* table = existingFrmAuto())
                table->subWindow()->close();
        }
    });
    // The two picks complete the spread; the second starts the deal, during which the pump runs.
    manual->p_Click(0);
    manual->p_Click(1);
    flushDeletes();
    QVERIFY(pumps > 0);
    QVERIFY(!guard);
    // One wait only: the picks made during the deal started no second deal.
    QCOMPARE(m_waits.size(), 1);
    QCOMPARE(reading::currentReading().DrawnCards.size(), 2);
    // Back pressed during the deal did not open the querent window.
    QVERIFY(!existingFrmFront());
    QVERIFY(existingFrmMDI() && existingFrmMDI()->isVisible());
    // The table survived its close box during the deal, with both cards shown.
    QVERIFY(existingFrmAuto() && existingFrmAuto()->p(1)->isVisible());
    QCOMPARE(resultText().count(kClosing), 1);
}

void TestReadingTable::manualBackReturnsToQuerentWindow()
{
    setChoices(0, false, false, false, true);
    FrmManual* manual = frmManual();
    manual->show();
    // Two picks of a ten-card spread, so the deal has not started when Back is pressed.
    manual->p_Click(5);
    manual->p_Click(6);
    testing::child<QPushButton>(manual, "cmdBack")->click();
    flushDeletes();
    QVERIFY(!existingFrmManual());
    QVERIFY(existingFrmFront() && existingFrmFront()->isVisible());
    // No table was made, since no deal took place.
    QVERIFY(!existingFrmAuto());
    QCOMPARE(m_quits, 0);
}

void TestReadingTable::manualFrameClosedDuringDealStopsIt()
{
    setChoices(0, false, false, true, true);
    FrmManual* manual = frmManual();
    manual->show();
    QPointer<FrmManual> guard(manual);
    // Nine picks of the ten-card Celtic Cross, made before the pump is set, so the pump runs only
    // in the deal that the tenth pick starts.
    for (int i = 0; i < 9; ++i)
        manual->p_Click(i);
    int pumps = 0;
    platform::setEventPump([&] {
        // Once the table is up, the user restarts the reading from the frame.
        if (++pumps > 0 && existingFrmAuto() && existingFrmMDI() && existingFrmMDI()->isVisible()
            && reading::currentReading().DrawnCards.size() == 3) {
            existingFrmMDI()->cmdRestart_Click();
            // The deletions are forced at once, while the deal is still running.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    });
    // The tenth pick starts the deal that the pump interrupts.
    manual->p_Click(9);
    flushDeletes();
    QVERIFY(!guard);
    QVERIFY(!existingFrmMDI());
    QVERIFY(!existingFrmAuto());
    // The restart leaves the FrmOpen window showing and quits nothing.
    QVERIFY(existingFrmOpen() && existingFrmOpen()->isVisible());
    QCOMPARE(m_quits, 0);
}

// Builds the application object, runs every slot of the test class and returns the number of
// failures.
QTEST_MAIN(TestReadingTable)
#include "test_reading_table.moc"
