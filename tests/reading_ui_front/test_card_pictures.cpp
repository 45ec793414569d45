// The querent window's "Card Pictures…" entry and its dialog: what a chosen
// folder holds before it is taken, taking it for the table and for the tutor,
// going back to the built-in pictures, restoring the tutor's pictures, and the
// single note when the chosen folder has gone.

#include "platform/ui/Dialogs.h"
#include "platform/core/Seams.h"
#include "reading_ui/CardPicturesDialog.h"
#include "reading_ui/FrmFront.h"
#include "tests/support/Controls.h"
#include "tests/tutor_test/TutorFixture.h"
#include "tutor/PictureEntry.h"
#include "tutor/Recordset.h"
#include "userdeck/UserDeck.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace kestrune;
using namespace kestrune::reading_ui;

namespace {

// Gives an empty array when the file cannot be opened, so a missing file compares unequal to any
// non-empty content.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A flat single-colour picture; QImage::save picks the format from the suffix, and the result
// reports whether the write worked.
bool writePicture(const QString& path, QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path);
}

using testing::child;

} // namespace

class TestCardPictures : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fileMenuHasTheEntry();
    void dialogShowsWhatAFolderHolds();
    void takingAndLeavingAFolder();
    void tutorCopyAndRestore();
    void vanishedFolderIsNotedOnce();

private:
    // The folder name holds a space, and takingAndLeavingAFolder looks for the name in the in-use
    // label.
    QString deckFolder() const { return m_dir->filePath(QStringLiteral("my deck")); }

    // Made fresh in init and dropped in cleanup, so every test starts from its own empty folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Records messages, file choices and opened links instead of showing anything.
    platform::RecordingDialogs m_dialogs;
};

// The application folder and the settings file, which the dialog and the deck module both use,
// point into the temporary folder.
void TestCardPictures::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    platform::resetSeams();
    platform::setApplicationFolder(m_dir->path());
    platform::setSettingsFile(m_dir->filePath(QStringLiteral("settings.ini")));
    m_dialogs.clear();
    platform::setDialogs(&m_dialogs);
    // Clears the once-only note about a missing folder, so each test can see it again.
    userdeck::ResetMissingFolderNote();

    // Three cards by name and number in three sizes, one file that is no
    // picture and one picture that names no card.
    QVERIFY(QDir().mkpath(deckFolder()));
    QVERIFY(writePicture(deckFolder() + QStringLiteral("/the-fool.jpg"), {260, 450}, Qt::blue));
    QVERIFY(writePicture(deckFolder() + QStringLiteral("/10 of cups.png"), {400, 300}, Qt::green));
    QVERIFY(writePicture(deckFolder() + QStringLiteral("/r3.bmp"), {130, 225}, Qt::red));
    // Named after a card but holding text, so it is found yet cannot be decoded and appears under
    // "Could not be read".
    QFile broken(deckFolder() + QStringLiteral("/Death.jpg"));
    QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write("no picture") > 0);
    broken.close();
    QVERIFY(writePicture(deckFolder() + QStringLiteral("/cat.png"), {10, 10}, Qt::black));
}

// The tutor connection is dropped before the temporary folder, which may hold its database, is
// removed.
void TestCardPictures::cleanup()
{
    tutor::TutorConnection().reset();
    platform::setDialogs(nullptr);
    platform::resetSeams();
    m_dir.reset();
}

// Separators are skipped, so only the named entries and their order are compared; the pictures
// entry comes last.
void TestCardPictures::fileMenuHasTheEntry()
{
    auto* window = new FrmFront;
    QMenu* file = child<QMenu>(window, "mnuFile");
    QVERIFY(file);
    QStringList names;
    for (QAction* a : file->actions()) {
        if (!a->isSeparator())
            names << a->objectName();
    }
    QCOMPARE(names, (QStringList{QStringLiteral("mnuReset"), QStringLiteral("mnuNext"), QStringLiteral("mnuBack"),
                                 QStringLiteral("mnuExit"), QStringLiteral("mnuCardPictures")}));
    QCOMPARE(child<QAction>(window, "mnuCardPictures")->text(), QStringLiteral("Card &Pictures…"));
    delete window;
}

void TestCardPictures::dialogShowsWhatAFolderHolds()
{
    CardPicturesDialog dialog;
    // Nothing has been scanned yet, so there is nothing to take.
    QVERIFY(!child<QPushButton>(&dialog, "cmdAccept")->isEnabled());
    QCOMPARE(child<QLabel>(&dialog, "lblInUse")->text(), QStringLiteral("In use now: the built-in pictures."));

    // The recorder hands this folder to the next folder chooser.
    m_dialogs.setNextFileName(deckFolder());
    dialog.cmdChoose_Click();
    QCOMPARE(child<QLabel>(&dialog, "lblSummary")->text(), QStringLiteral("3 of 78 cards found."));
    const QString report = child<QPlainTextEdit>(&dialog, "txtReport")->toPlainText();
    // 74 = 78 cards − 3 found − Death, which is listed as unreadable rather than missing.
    QVERIFY(report.startsWith(QStringLiteral("Missing (74 cards, keep the built-in picture): The Hermit, Judgement, Strength, ")));
    QVERIFY(!report.contains(QStringLiteral("The Fool,")));
    QVERIFY(report.contains(QStringLiteral("Could not be read (these keep the built-in picture): Death.jpg (Death).")));
    QVERIFY(report.contains(QStringLiteral("Not named after a card (not used): cat.png.")));
    QVERIFY(child<QPushButton>(&dialog, "cmdAccept")->isEnabled());

    // A folder without a single card picture cannot be taken; a cancelled
    // chooser keeps what was shown.
    const QString empty = m_dir->filePath(QStringLiteral("empty"));
    QVERIFY(QDir().mkpath(empty));
    // setFolder scans without opening the chooser.
    dialog.setFolder(empty);
    QCOMPARE(child<QLabel>(&dialog, "lblSummary")->text(), QStringLiteral("0 of 78 cards found."));
    QVERIFY(!child<QPushButton>(&dialog, "cmdAccept")->isEnabled());
    dialog.cmdChoose_Click();
    // The cancelled chooser leaves the empty folder as the scanned one.
    QCOMPARE(dialog.scan().folder, empty);
}

// Accepting with the tutor box unchecked shows no message and stores the folder in cleaned form.
void TestCardPictures::takingAndLeavingAFolder()
{
    {
        CardPicturesDialog dialog;
        dialog.setFolder(deckFolder());
        dialog.cmdAccept_Click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(m_dialogs.messages.isEmpty());
    }
    QCOMPARE(userdeck::CardPictureFolder(), QDir::cleanPath(deckFolder()));
    // The picture is fitted to the card box size whatever its own size, 260 by 450 for the blue
    // file.
    QCOMPARE(userdeck::CardPicture(6).size(), userdeck::kCardBoxSize);
    // The middle pixel must be the blue of the-fool.jpg: strong blue, little red.
    const QColor fool = userdeck::CardPicture(6).pixelColor(65, 112);
    QVERIFY(fool.blue() > 200 && fool.red() < 40);

    // Opened again it shows the folder in use; "Built-in pictures" returns to them.
    CardPicturesDialog again;
    // A new dialog rescans the stored folder and finds the same three cards.
    QCOMPARE(again.scan().found.size(), 3);
    QVERIFY(child<QLabel>(&again, "lblInUse")->text().contains(QStringLiteral("my deck")));
    child<QPushButton>(&again, "cmdBuiltIn")->click();
    QCOMPARE(userdeck::CardPictureFolder(), QString());
}

// Copying into the tutor first writes a backup that is byte for byte the database as it was, and
// Restore puts exactly those bytes back.
void TestCardPictures::tutorCopyAndRestore()
{
    const QString db = tutor::tutorDatabasePath();
    QVERIFY(testfixture::writeTutorDatabase(db));
    const QByteArray original = readAll(db);
    {
        CardPicturesDialog dialog;
        // No backup exists yet, so there is nothing to restore.
        QVERIFY(!child<QPushButton>(&dialog, "cmdRestore")->isEnabled());
        dialog.setFolder(deckFolder());
        child<QCheckBox>(&dialog, "chkTutor")->setChecked(true);
        dialog.cmdAccept_Click();
        QCOMPARE(m_dialogs.texts(), QStringList{QStringLiteral("3 of the tutor's cards now show your pictures.")});
    }
    QCOMPARE(readAll(tutor::PictureCopyBackupPath(db)), original);
    // The Fool (ID 1) now holds the user's picture fitted to the card box.
    auto connection = std::make_shared<tutor::Connection>(db, tutor::tutorDatabasePassword());
    const QImage fool = QImage::fromData(
        connection->query(QStringLiteral("SELECT * FROM tblCards WHERE ID=1")).bytes(QStringLiteral("PictureData")));
    connection.reset();
    QCOMPARE(fool.size(), userdeck::kCardBoxSize);
    const QColor middle = fool.pixelColor(65, 112);
    QVERIFY(middle.blue() > 200 && middle.red() < 40);

    m_dialogs.clear();
    CardPicturesDialog restore;
    QVERIFY(child<QPushButton>(&restore, "cmdRestore")->isEnabled());
    child<QPushButton>(&restore, "cmdRestore")->click();
    QCOMPARE(m_dialogs.texts(), QStringList{QStringLiteral("The tutor shows its own pictures again.")});
    QCOMPARE(readAll(db), original);
    QVERIFY(!child<QPushButton>(&restore, "cmdRestore")->isEnabled());
}

// The folder is stored but never created, and three querent windows are opened in turn; only one
// note may appear, and the stored folder stays.
void TestCardPictures::vanishedFolderIsNotedOnce()
{
    const QString gone = m_dir->filePath(QStringLiteral("gone"));
    userdeck::SetCardPictureFolder(gone);
    for (int i = 0; i < 3; ++i) {
        auto* window = new FrmFront;
        window->show();
        // Lets anything the window schedules on showing run before it is deleted.
        QCoreApplication::processEvents();
        userdeck::CardPicture(6); // the table falls back quietly
        delete window;
    }
    QCOMPARE(m_dialogs.messages.size(), 1);
    QVERIFY(m_dialogs.messages.first().text.contains(gone));
    QCOMPARE(userdeck::CardPictureFolder(), gone); // kept for when it is back
}

// A full application object is needed because these tests build widgets.
QTEST_MAIN(TestCardPictures)
#include "test_card_pictures.moc"
