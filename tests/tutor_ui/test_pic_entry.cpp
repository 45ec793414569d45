// frmPicEntry, the picture authoring window, on a copy of the shipped card
// database: Next and Prev at both ends, choosing a picture (stored and shown,
// cancelled, unreadable), the keyword fill on an empty keyword table and on
// the shipped one, and the backup before the first write.

#include "platform/ui/Dialogs.h"
#include "platform/core/Seams.h"
#include "tutor/PictureEntry.h"
#include "tutor/Recordset.h"
#include "tutor/ui/FrmPicEntry.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace kestrune;
using namespace kestrune::tutor;
using kestrune::tutor_ui::FrmPicEntry;

namespace {

// Drives frmPicEntry against a fresh, writable copy of the shipped card database made for each
// test. It clicks buttons by object name and checks what the window shows against what is read
// back from the file. init copies the database and installs RecordingDialogs, so file dialogs
// return queued names without any user. cleanup removes the window first and then the shared
// TutorConnection and CardRecords, which both the window and the tests read. The helpers below
// open their own Connection on each call, so every check sees what is on disk rather than the
// window's recordset.
const QString kShipped = QStringLiteral(KESTRUNE_BIN_DIR "/learn.dll");

// Gives an empty array when the file cannot be opened, so a missing file compares equal only to
// empty bytes.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opens a separate connection with the tutor password and reports the query's RecordCount as its
// row count.
int count(const QString& db, const QString& sql)
{
    auto connection = std::make_shared<Connection>(db, tutorDatabasePassword());
    return connection->query(sql).RecordCount();
}

// Reads the Name column of one card from a fresh connection, so Label1 is compared with the stored
// name rather than a fixed text.
QString nameOf(const QString& db, int id)
{
    auto connection = std::make_shared<Connection>(db, tutorDatabasePassword());
    Recordset rs = connection->query(QStringLiteral("SELECT * FROM tblCards WHERE ID=%1").arg(id));
    return rs.text(QStringLiteral("Name"));
}

// Returns the stored PictureData bytes of one card, used to check that a chosen file is written
// byte for byte.
QByteArray pictureOf(const QString& db, int id)
{
    auto connection = std::make_shared<Connection>(db, tutorDatabasePassword());
    Recordset rs = connection->query(QStringLiteral("SELECT * FROM tblCards WHERE ID=%1").arg(id));
    return rs.bytes(QStringLiteral("PictureData"));
}

} // namespace

class TestPicEntry : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowAsDesigned();
    void nextAndPrevStopAtBothEnds();
    void selectPictureStoresAndShowsIt();
    void cancelAndUnreadableChangeNothing();
    void keywordFill_data();
    void keywordFill();
    void missingDatabaseSkipsEveryStep();

private:
    // Label1 shows the current card's name and Picture1 its picture; both are looked up by object
    // name on every call.
    QLabel* label() { return m_window->findChild<QLabel*>(QStringLiteral("Label1")); }
    QLabel* picture() { return m_window->findChild<QLabel*>(QStringLiteral("Picture1")); }
    // QVERIFY returns from this helper only: a missing button records the failure and skips the
    // click, while the calling test keeps running.
    void click(const char* name)
    {
        auto* button = m_window->findChild<QPushButton*>(QString::fromLatin1(name));
        QVERIFY(button);
        button->click();
    }

    // Held by pointer so cleanup can remove the folder, and the database copy in it, after the
    // window is gone.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_db;
    // Installed as the dialog provider; it records captions, filters and folders, and hands out
    // queued file names to the next file dialog.
    platform::RecordingDialogs m_dialogs;
    std::unique_ptr<FrmPicEntry> m_window;
};

void TestPicEntry::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_db = m_dir->filePath(QStringLiteral("learn.dll"));
    // The copy may keep the shipped file's permissions, so owner read and write is set to let the
    // window store pictures and make its backup.
    QVERIFY(QFile::copy(kShipped, m_db));
    QFile::setPermissions(m_db, QFile::ReadOwner | QFile::WriteOwner);
    m_dialogs.clear();
    platform::setDialogs(&m_dialogs);
    // Made last, after the dialogs are installed, so every dialog the window opens goes to the
    // recorder.
    m_window = std::make_unique<FrmPicEntry>(m_db);
}

void TestPicEntry::cleanup()
{
    // The window goes first, then the shared connection and card recordset, so nothing still
    // refers to the database when the temporary folder is deleted.
    m_window.reset();
    TutorConnection().reset();
    CardRecords() = Recordset();
    platform::setDialogs(nullptr);
    platform::resetSeams();
    m_dir.reset();
}

void TestPicEntry::windowAsDesigned()
{
    QCOMPARE(m_window->objectName(), QStringLiteral("frmPicEntry"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Kestrune v1.55"));
    // Object name and expected caption of each button; Command3 is Prev and Command2 is Next.
    const QList<QPair<const char*, const char*>> buttons = {
        {"cmdSetPicture", "SelectPicture"}, {"Command3", "Prev"}, {"Command2", "Next"},
        {"Command4", "Command4"},           {"Command1", "Command1"},
    };
    for (const auto& [name, caption] : buttons) {
        auto* button = m_window->findChild<QPushButton*>(QString::fromLatin1(name));
        QVERIFY2(button, name);
        QCOMPARE(button->text(), QString::fromLatin1(caption));
    }
    // Loaded on the first card, but nothing shown until Next or Prev.
    QCOMPARE(CardRecords().RecordCount(), 78);
    QCOMPARE(CardRecords().field(QStringLiteral("ID")).toInt(), 1);
    QCOMPARE(label()->text(), QString());
    QVERIFY(picture()->pixmap().isNull());
}

void TestPicEntry::nextAndPrevStopAtBothEnds()
{
    click("Command2"); // from the first row to the second
    QCOMPARE(label()->text(), nameOf(m_db, 2));
    QVERIFY(!picture()->pixmap().isNull());
    click("Command3");
    QCOMPARE(label()->text(), nameOf(m_db, 1));
    click("Command3"); // before the first row: nothing new is shown
    QVERIFY(CardRecords().BOF());
    QCOMPARE(label()->text(), nameOf(m_db, 1));
    click("Command3"); // stays before the first row
    QVERIFY(CardRecords().BOF());
    // Next from before the first row lands on the first row again, not the second.
    click("Command2");
    QCOMPARE(label()->text(), nameOf(m_db, 1));

    // Starting on row 1, 77 more Next clicks reach row 78.
    for (int i = 1; i < 78; ++i)
        click("Command2");
    QCOMPARE(label()->text(), nameOf(m_db, 78));
    click("Command2"); // past the last row
    QVERIFY(CardRecords().EOF_());
    QCOMPARE(label()->text(), nameOf(m_db, 78));
    click("Command2");
    QVERIFY(CardRecords().EOF_());
    // Prev from past the end lands back on the last row.
    click("Command3");
    QCOMPARE(label()->text(), nameOf(m_db, 78));
    QVERIFY(!QFile::exists(DatabaseBackupPath(m_db))); // nothing was written
}

void TestPicEntry::selectPictureStoresAndShowsIt()
{
    // Snapshot of the database before any write; the backup must equal it byte for byte.
    const QByteArray original = readAll(m_db);
    // A 90 by 160 image in one colour saved as BMP; its centre pixel at 45,80 is checked once it
    // is shown.
    QImage image(90, 160, QImage::Format_RGB32);
    image.fill(QColor(250, 10, 200));
    const QString file = m_dir->filePath(QStringLiteral("mine.bmp"));
    QVERIFY(image.save(file, "BMP"));

    click("Command2");
    click("Command2"); // card 3 shown
    m_dialogs.setNextFileNames({file, m_dir->filePath(QStringLiteral("second.jpg"))});
    click("cmdSetPicture");
    // The dialog is offered one filter that covers every accepted picture extension.
    QCOMPARE(m_dialogs.fileDialogFilters,
             QStringList{QStringLiteral("All Picture files (*.bmp *.jpg *.jpe *.jpeg *.gif)")});
    QCOMPARE(picture()->pixmap().toImage().pixelColor(45, 80), QColor(250, 10, 200));
    // The stored bytes equal the file's bytes, so the picture is kept as read from disk rather
    // than re-encoded.
    QCOMPARE(pictureOf(m_db, 3), readAll(file));
    // Card 2 is untouched: its picture still matches the one in learn.dll.bak.
    QCOMPARE(pictureOf(m_db, 2), pictureOf(m_dir->filePath(QStringLiteral("learn.dll.bak")), 2));
    // The backup is a copy of the database as it was before the first write.
    QCOMPARE(readAll(DatabaseBackupPath(m_db)), original);

    // Later writes keep the first backup.
    click("Command2");
    m_dialogs.setNextFileName(file);
    click("cmdSetPicture");
    QCOMPARE(pictureOf(m_db, 4), readAll(file));
    QCOMPARE(readAll(DatabaseBackupPath(m_db)), original);
}

void TestPicEntry::cancelAndUnreadableChangeNothing()
{
    const QByteArray original = readAll(m_db);
    const QString broken = m_dir->filePath(QStringLiteral("broken.jpg"));
    QFile out(broken);
    // Text bytes under a .jpg name, which is not a readable picture.
    QVERIFY(out.open(QIODevice::WriteOnly) && out.write("no picture here") > 0);
    out.close();

    click("Command2");
    const QImage shown = picture()->pixmap().toImage();
    click("cmdSetPicture"); // cancelled: the dialog gives no name
    m_dialogs.setNextFileName(broken);
    click("cmdSetPicture");
    m_dialogs.setNextFileName(m_dir->filePath(QStringLiteral("does-not-exist.jpg")));
    click("cmdSetPicture");
    // All three attempts opened the file dialog; only what it returned differs.
    QCOMPARE(m_dialogs.fileDialogCaptions.size(), 3);
    QCOMPARE(picture()->pixmap().toImage(), shown);
    QCOMPARE(readAll(m_db), original);
    // Nothing was written, so no backup was made.
    QVERIFY(!QFile::exists(DatabaseBackupPath(m_db)));

    // A picture chosen while no card is shown is shown but stored nowhere.
    click("Command3");
    click("Command3"); // before the first row
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::green);
    const QString file = m_dir->filePath(QStringLiteral("green.png"));
    QVERIFY(image.save(file));
    m_dialogs.setNextFileName(file);
    click("cmdSetPicture");
    QCOMPARE(picture()->pixmap().toImage().pixelColor(5, 5), QColor(Qt::green));
    QCOMPARE(readAll(m_db), original);
}

// Both rows expect 546 keyword rows afterwards: seven for each of the 78 cards when starting from
// empty, or the shipped rows left as they are.
void TestPicEntry::keywordFill_data()
{
    QTest::addColumn<bool>("emptyTable");
    QTest::addColumn<int>("rowsAfter");
    QTest::newRow("empty keyword table") << true << 546;
    QTest::newRow("shipped keywords (every Id taken)") << false << 546;
}

void TestPicEntry::keywordFill()
{
    QFETCH(bool, emptyTable);
    QFETCH(int, rowsAfter);
    // Emptied through the window's shared connection before Command4 runs.
    if (emptyTable)
        QVERIFY(TutorConnection()->execute(QStringLiteral("DELETE FROM tblKeywords")));
    // Reads keyword Id 1 through a new connection, so before and after compare what is on disk.
    const auto shippedFirst = [&] {
        auto connection = std::make_shared<Connection>(m_db, tutorDatabasePassword());
        return connection->query(QStringLiteral("SELECT * FROM tblKeywords WHERE Id=1")).text(QStringLiteral("Keyword"));
    };
    const QString firstBefore = shippedFirst();

    // Command4 fills the keywords and leaves CardRecords filtered to the last card, ID 78.
    click("Command4");
    QCOMPARE(count(m_db, QStringLiteral("SELECT * FROM tblKeywords")), rowsAfter);
    QCOMPARE(CardRecords().filter(), QStringLiteral("ID=78"));
    QCOMPARE(CardRecords().RecordCount(), 1);
    QCOMPARE(CardRecords().field(QStringLiteral("ID")).toInt(), 78);

    auto connection = std::make_shared<Connection>(m_db, tutorDatabasePassword());
    if (emptyTable) {
        // From empty, card 1 gets Ids 1 to 7, each named after the card and numbered 1 to 7; card
        // 78's seventh keyword gets Id 546, which is 78 times 7.
        Recordset first = connection->query(QStringLiteral("SELECT * FROM tblKeywords WHERE CardID=1 ORDER BY Id"));
        QCOMPARE(first.RecordCount(), 7);
        first.MoveFirst();
        QCOMPARE(first.field(QStringLiteral("Id")).toInt(), 1);
        QCOMPARE(first.text(QStringLiteral("cardName")), nameOf(m_db, 1));
        QCOMPARE(first.text(QStringLiteral("Keyword")), nameOf(m_db, 1) + QStringLiteral(" 1"));
        Recordset last = connection->query(QStringLiteral("SELECT * FROM tblKeywords WHERE Id=546"));
        QCOMPARE(last.field(QStringLiteral("CardID")).toInt(), 78);
        QCOMPARE(last.text(QStringLiteral("Keyword")), nameOf(m_db, 78) + QStringLiteral(" 7"));
    } else {
        // Every row's Id exists already: none is added and none is changed.
        QCOMPARE(shippedFirst(), firstBefore);
        // Keeps the comparison from passing on two empty texts.
        QVERIFY(!firstBefore.isEmpty());
    }
}

void TestPicEntry::missingDatabaseSkipsEveryStep()
{
    // The window opened on the real copy is dropped, so only the window on a missing path is
    // driven.
    m_window.reset();
    const QString missing = m_dir->filePath(QStringLiteral("nothing.dll"));
    FrmPicEntry window(missing);
    // Every button is clicked on a window whose database does not exist; none may create the file.
    for (const char* name : {"Command2", "Command3", "Command4", "Command1"})
        window.findChild<QPushButton*>(QString::fromLatin1(name))->click();
    // Even with a file name ready for the picture dialog, nothing may create the missing database
    // or a backup of it.
    m_dialogs.setNextFileName(m_db);
    window.findChild<QPushButton*>(QStringLiteral("cmdSetPicture"))->click();
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QString());
    QVERIFY(!QFile::exists(missing));
    QVERIFY(!QFile::exists(DatabaseBackupPath(missing)));
}

QTEST_MAIN(TestPicEntry)
#include "test_pic_entry.moc"
