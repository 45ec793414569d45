// The user's own card pictures without windows: which card a file name stands
// for, what a folder with good, bad and stray files yields, fitting pictures
// of any shape into the card box, the remembered folder and the table's one
// picture lookup with its fall-back to the built-in pictures.

#include "platform/core/Seams.h"
#include "userdeck/CardFileNames.h"
#include "userdeck/UserDeck.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace kestrune;
using namespace kestrune::userdeck;

namespace {

bool writePicture(const QString& path, QSize size, QColor colour, const char* format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path, format);
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool near(QColor a, QColor b)
{
    return qAbs(a.red() - b.red()) < 12 && qAbs(a.green() - b.green()) < 12 && qAbs(a.blue() - b.blue()) < 12;
}

// The rectangle of pixels that are not (near) white.
QRect contentOf(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!near(image.pixelColor(x, y), Qt::white))
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

class TestUserDeck : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void matchesFileNames_data();
    void matchesFileNames();
    void scanSortsAPartialFolder();
    void fittingKeepsAspectRatio_data();
    void fittingKeepsAspectRatio();
    void chosenFolderSurvivesARestart();
    void lookupUsesTheFolderAndFallsBack();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestUserDeck::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    platform::setApplicationFolder(m_dir->path());
    platform::setSettingsFile(m_dir->filePath(QStringLiteral("settings.ini")));
    ResetMissingFolderNote();
}

void TestUserDeck::cleanup()
{
    platform::resetSeams();
    m_dir.reset();
}

void TestUserDeck::matchesFileNames_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("card");
    auto row = [](const char* file, int card) { QTest::newRow(file) << QString::fromUtf8(file) << card; };
    // The program's own names.
    row("r0.jpg", 0);
    row("R77.JPG", 77);
    row("r12.png", 12);
    row("r78.jpg", -1);
    // Card names in common spellings (6 The Fool, 21 Wheel Fortune, 53 Ten of Cups).
    row("the-fool.jpg", 6);
    row("The Fool.png", 6);
    row("THE_FOOL.GIF", 6);
    row("fool.bmp", 6);
    row("10 of cups.jpeg", 53);
    row("ten-of-cups.jpg", 53);
    row("10cups.jpg", -1);
    row("wheel of fortune.jpg", 21);
    row("Wheel Fortune.jpe", 21);
    row("the.hanged.man.jpg", 11);
    row("ace_of_wands.png", 60);
    row("1 of wands.png", 60);
    row("Queen of Coins.jpg", 74);
    row("two-of-pentacles.jpg", 77);
    row("judgment.jpg", 2);
    row("Knight of Rods.webp", 68);
    // A leading number before a major arcana card is its place in the arcana.
    row("13-death.jpg", 0);
    row("00 The Fool.jpg", 6);
    row("2 cups.jpg", 22);
    // Not a card, or not a picture.
    row("cups.jpg", -1);
    row("the fool.txt", -1);
    row("the fool", -1);
    row("Page of Hearts.jpg", -1);
    row("back.jpg", -1);
}

void TestUserDeck::matchesFileNames()
{
    QFETCH(QString, file);
    QFETCH(int, card);
    QCOMPARE(MatchCardFileName(file), card);
}

void TestUserDeck::scanSortsAPartialFolder()
{
    QDir dir(m_dir->path());
    QVERIFY(dir.mkdir(QStringLiteral("deck")));
    const QString deckFolder = dir.filePath(QStringLiteral("deck"));
    auto at = [&](const char* name) { return deckFolder + QLatin1Char('/') + QString::fromLatin1(name); };
    QVERIFY(writePicture(at("the-fool.jpg"), {200, 340}, Qt::blue, "JPG"));
    QVERIFY(writePicture(at("10 of cups.png"), {60, 60}, Qt::green, "PNG"));
    QVERIFY(writePicture(at("r3.bmp"), {130, 225}, Qt::red, "BMP"));
    QVERIFY(writeBytes(at("Death.jpg"), "not a picture at all"));              // unreadable
    QVERIFY(writeBytes(at("The Sun.jpg"), QByteArray("\xff\xd8\xff\xe0", 4)));  // cut-off JPEG
    QVERIFY(writePicture(at("r6.gif"), {40, 70}, Qt::yellow, "PNG"));           // a second Fool
    QVERIFY(writePicture(at("holiday.png"), {10, 10}, Qt::black, "PNG"));       // no card
    QVERIFY(writeBytes(at("notes.txt"), "hello"));                              // not a picture

    const FolderScan scan = ScanCardFolder(deckFolder);
    QVERIFY(scan.exists);
    QCOMPARE(scan.found.keys(), (QList<deck::CardIndex>{3, 6, 53}));
    QCOMPARE(scan.unreadable.keys(), (QList<deck::CardIndex>{0, 18}));
    QCOMPARE(scan.unreadable.value(0), QStringLiteral("Death.jpg"));
    QCOMPARE(scan.missing.size(), 78 - 3 - 2);
    QVERIFY(!scan.missing.contains(6));
    QCOMPARE(scan.unmatched, QStringList{QStringLiteral("holiday.png")});
    QCOMPARE(scan.duplicates, QStringList{QStringLiteral("the-fool.jpg")});
    QCOMPARE(QFileInfo(scan.found.value(6)).fileName(), QStringLiteral("r6.gif"));

    const FolderScan gone = ScanCardFolder(dir.filePath(QStringLiteral("no-such-folder")));
    QVERIFY(!gone.exists);
    QVERIFY(gone.found.isEmpty());
    QCOMPARE(gone.missing.size(), 78);
}

void TestUserDeck::fittingKeepsAspectRatio_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QRect>("content"); // where the picture lands in the 130 x 225 box
    QTest::newRow("same size") << QSize(130, 225) << QRect(0, 0, 130, 225);
    QTest::newRow("twice as large") << QSize(260, 450) << QRect(0, 0, 130, 225);
    QTest::newRow("wide") << QSize(300, 100) << QRect(0, 91, 130, 43);
    QTest::newRow("tall") << QSize(50, 450) << QRect(53, 0, 25, 225);
    QTest::newRow("small square") << QSize(20, 20) << QRect(0, 48, 130, 130);
}

void TestUserDeck::fittingKeepsAspectRatio()
{
    QFETCH(QSize, picture);
    QFETCH(QRect, content);
    QImage source(picture, QImage::Format_RGB32);
    source.fill(Qt::red);
    const QImage fitted = FitToCardBox(source);
    QCOMPARE(fitted.size(), kCardBoxSize);
    const QRect got = contentOf(fitted);
    // Smooth scaling may blur one pixel row or column at an edge.
    QVERIFY2(qAbs(got.left() - content.left()) <= 1 && qAbs(got.top() - content.top()) <= 1
                 && qAbs(got.width() - content.width()) <= 2 && qAbs(got.height() - content.height()) <= 2,
             qPrintable(QStringLiteral("content at %1,%2 %3x%4")
                            .arg(got.left()).arg(got.top()).arg(got.width()).arg(got.height())));
    QVERIFY(near(fitted.pixelColor(65, 112), Qt::red));
    QVERIFY(FitToCardBox(QImage()).isNull());
}

void TestUserDeck::chosenFolderSurvivesARestart()
{
    QCOMPARE(CardPictureFolder(), QString());
    SetCardPictureFolder(QStringLiteral("/home/someone/My Deck"));
    // A new program run reads the settings file afresh.
    QSettings file(m_dir->filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("Settings/CardPictureFolder")).toString(),
             QStringLiteral("/home/someone/My Deck"));
    QCOMPARE(CardPictureFolder(), QStringLiteral("/home/someone/My Deck"));
    SetCardPictureFolder(QString());
    QCOMPARE(CardPictureFolder(), QString());
    QVERIFY(!QSettings(m_dir->filePath(QStringLiteral("settings.ini")), QSettings::IniFormat)
                 .contains(QStringLiteral("Settings/CardPictureFolder")));
}

void TestUserDeck::lookupUsesTheFolderAndFallsBack()
{
    QDir app(m_dir->path());
    QVERIFY(app.mkdir(QStringLiteral("cards")));
    QVERIFY(app.mkdir(QStringLiteral("mine")));
    for (int c : {4, 6})
        QVERIFY(writePicture(deck::CardPicturePath(c), kCardBoxSize, Qt::gray, "JPG"));
    const QString mine = app.filePath(QStringLiteral("mine"));
    QVERIFY(writePicture(mine + QStringLiteral("/The Fool.png"), {300, 300}, Qt::blue, "PNG"));

    // Built-in pictures while no folder is chosen.
    QVERIFY(near(CardPicture(6).pixelColor(65, 112), Qt::gray));

    SetCardPictureFolder(mine);
    const QImage fool = CardPicture(6);
    QCOMPARE(fool.size(), kCardBoxSize);
    QVERIFY(near(fool.pixelColor(65, 112), Qt::blue));
    QVERIFY(near(fool.pixelColor(65, 10), Qt::white)); // square picture: bands above and below
    QVERIFY(near(CardPicture(4).pixelColor(65, 112), Qt::gray)); // missing from the folder
    QVERIFY(CardPicture(5).isNull());                            // in neither place
    // A photograph many times the box is fitted the same way.
    QVERIFY(writePicture(mine + QStringLiteral("/the-chariot.jpg"), {1200, 1000}, Qt::red, "JPG"));
    const QImage chariot = CardPicture(7);
    QCOMPARE(chariot.size(), kCardBoxSize);
    const QRect content = contentOf(chariot);
    QVERIFY2(qAbs(content.width() - 130) <= 1 && qAbs(content.height() - 108) <= 2 && qAbs(content.top() - 58) <= 2,
             qPrintable(QStringLiteral("%1x%2 at %3").arg(content.width()).arg(content.height()).arg(content.top())));
    QVERIFY(!TakeMissingFolderNote());

    // The folder goes away: built-in pictures, and one note for the whole run.
    QVERIFY(QDir(mine).removeRecursively());
    QVERIFY(near(CardPicture(6).pixelColor(65, 112), Qt::gray));
    QCOMPARE(MissingCardPictureFolder(), mine);
    QVERIFY(TakeMissingFolderNote());
    QVERIFY(near(CardPicture(6).pixelColor(65, 112), Qt::gray));
    QVERIFY(!TakeMissingFolderNote());
}

QTEST_MAIN(TestUserDeck)
#include "test_userdeck.moc"
