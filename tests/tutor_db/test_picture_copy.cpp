// Storing a deck of pictures into the tutor database and putting the backup
// back, and the lock that keeps two running copies from rewriting one database
// at the same time (checked against a real second process: the picture
// authoring window of kestrune-tutordb).

#include "platform/core/SaveFile.h"
#include "platform/core/Seams.h"
#include "tests/tutor_test/TutorFixture.h"
#include "tutor/DatabaseLock.h"
#include "tutor/PictureEntry.h"
#include "tutor/Recordset.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace kestrune;
using namespace kestrune::tutor;

namespace {

// The picture authoring tool in the build's bin folder; anotherRunningCopyIsRefused starts it with
// --edit on the test database as a real second process.
const QString kTool = QStringLiteral(KESTRUNE_BIN_DIR "/kestrune-tutordb");

// Gives an empty array when the file cannot be opened, so a missing file reads the same as an
// empty one; the tests use it to show the database bytes did or did not change.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when the file opens and every byte is written; an empty array writes nothing and still
// succeeds, which is how init makes the zero-length broken.jpg.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Encodes a solid-colour image, so two colours give two different byte arrays and a stored picture
// can be matched to the file it came from.
QByteArray jpegOf(QColor colour, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

// The stored picture bytes of every card, by ID.
QMap<int, QByteArray> storedPictures(const QString& path)
{
    // Opens its own connection on each call, so it reads what the file holds rather than a set
    // another connection keeps.
    auto connection = std::make_shared<Connection>(path, tutorDatabasePassword());
    Recordset cards = connection->query(QStringLiteral("SELECT * FROM tblCards"));
    QMap<int, QByteArray> pictures;
    for (cards.MoveFirst(); !cards.EOF_(); cards.MoveNext())
        pictures.insert(cards.field(QStringLiteral("ID")).toInt(), cards.bytes(QStringLiteral("PictureData")));
    return pictures;
}

} // namespace

// Each test gets a new temporary folder holding a fixture database and three picture files, and
// cleanup resets the seams so that a seam set by one test, such as the save fault hook, does not
// reach the next.
class TestPictureCopy : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void copyStoresNamedCardsAfterABackup();
    void restorePutsTheBackupBack();
    void failedBackupWritesNothing();
    void locksAreSharedWithinOneProcess();
    void anotherRunningCopyIsRefused();

private:
    // Held by pointer so that cleanup can delete the folder and init can make a new one for every
    // test.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_db;
    // m_fool and m_cups are valid JPEGs of the same size in different colours; m_broken is a
    // zero-length file.
    QString m_fool;
    QString m_cups;
    QString m_broken;
};

void TestPictureCopy::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_db = m_dir->filePath(QStringLiteral("learn.dll"));
    QVERIFY(testfixture::writeTutorDatabase(m_db));
    m_fool = m_dir->filePath(QStringLiteral("fool.jpg"));
    m_cups = m_dir->filePath(QStringLiteral("cups.jpg"));
    m_broken = m_dir->filePath(QStringLiteral("broken.jpg"));
    QVERIFY(writeBytes(m_fool, jpegOf(Qt::blue, {130, 225})));
    QVERIFY(writeBytes(m_cups, jpegOf(Qt::green, {130, 225})));
    QVERIFY(writeBytes(m_broken, QByteArray()));
}

void TestPictureCopy::cleanup()
{
    // Resetting the seams before deleting the folder means a save fault hook cannot affect later
    // tests.
    platform::resetSeams();
    m_dir.reset();
}

void TestPictureCopy::copyStoresNamedCardsAfterABackup()
{
    const QByteArray original = readAll(m_db);
    const QMap<int, QByteArray> before = storedPictures(m_db);
    // An empty path means the card is not asked for; Death gets a path to a file that does not
    // exist.
    auto fileFor = [this](const QString& name) {
        if (name == QLatin1String("The Fool"))
            return m_fool;
        if (name == QLatin1String("Ace of Cups"))
            return m_cups;
        if (name == QLatin1String("Death"))
            return m_dir->filePath(QStringLiteral("gone.jpg")); // cannot be read
        return QString();
    };
    // The expected result is 2 stored (The Fool and Ace of Cups) and notStored listing only Death,
    // because the cards given an empty path are counted in neither.
    const PictureCopyResult result = CopyPicturesIntoDatabase(m_db, fileFor);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.stored, 2);
    QCOMPARE(result.notStored, QStringList{QStringLiteral("Death")});
    QCOMPARE(readAll(PictureCopyBackupPath(m_db)), original);
    QVERIFY(!QFile::exists(DatabaseBackupPath(m_db))); // the authoring window's backup is its own

    const QMap<int, QByteArray> after = storedPictures(m_db);
    // The test expects The Fool at ID 1 and Ace of Cups at ID 23; every other card must keep the
    // bytes it had before the copy.
    QCOMPARE(after.value(1), readAll(m_fool));
    QCOMPARE(after.value(23), readAll(m_cups));
    for (int id : after.keys()) {
        if (id != 1 && id != 23)
            QCOMPARE(after.value(id), before.value(id));
    }

    // A second copy keeps the first backup: it holds the pictures the
    // database came with.
    const PictureCopyResult again =
        CopyPicturesIntoDatabase(m_db, [this](const QString& name) { return name == QLatin1String("Death") ? m_cups : QString(); });
    // Death now maps to cups.jpg, so 1 is stored, yet the backup still matches the untouched
    // database.
    QVERIFY(again.ok);
    QCOMPARE(again.stored, 1);
    QCOMPARE(readAll(PictureCopyBackupPath(m_db)), original);
}

void TestPictureCopy::restorePutsTheBackupBack()
{
    const QByteArray original = readAll(m_db);
    QString error;
    // A restore with no backup fails, reports an error and leaves the database bytes as they were.
    QVERIFY(!RestoreDatabaseBackup(m_db, &error)); // nothing to restore yet
    QVERIFY(!error.isEmpty());
    QCOMPARE(readAll(m_db), original);

    // Every card maps to fool.jpg, so the file must differ afterwards and the restore has
    // something to undo.
    QVERIFY(CopyPicturesIntoDatabase(m_db, [this](const QString&) { return m_fool; }).ok);
    QVERIFY(readAll(m_db) != original);
    QVERIFY2(RestoreDatabaseBackup(m_db, &error), qPrintable(error));
    QCOMPARE(readAll(m_db), original);
    // A successful restore removes the backup, so a second restore would fail as the first one
    // here did.
    QVERIFY(!QFile::exists(PictureCopyBackupPath(m_db)));
    // testfixture::pngOf(1) is card 1's picture as the fixture wrote it, which shows the restored
    // file is the original.
    QCOMPARE(storedPictures(m_db).value(1), testfixture::pngOf(1));
}

void TestPictureCopy::failedBackupWritesNothing()
{
    // A database path that does not exist fails before any backup is made, with "cannot be found"
    // in the error.
    const PictureCopyResult missing = CopyPicturesIntoDatabase(m_dir->filePath(QStringLiteral("none.dll")),
                                                               [this](const QString&) { return m_fool; });
    QVERIFY(!missing.ok);
    QVERIFY(missing.error.contains(QStringLiteral("cannot be found")));

    const QByteArray original = readAll(m_db);
    // Every save now fails with this text: the copy must report it, leave the database unchanged
    // and leave no backup file behind.
    platform::setSaveFaultHook([](const QString&, qint64) { return QStringLiteral("No space left on device"); });
    const PictureCopyResult result = CopyPicturesIntoDatabase(m_db, [this](const QString&) { return m_fool; });
    QVERIFY(!result.ok);
    QVERIFY(result.error.contains(QStringLiteral("No space left on device")));
    QCOMPARE(readAll(m_db), original);
    QVERIFY(!QFile::exists(PictureCopyBackupPath(m_db)));
}

void TestPictureCopy::locksAreSharedWithinOneProcess()
{
    // The tutor's own open connection does not keep this copy from storing pictures.
    OpenDatabase(TutorConnection(), m_db);
    {
        // Within one process an exclusive and a shared lock on the same file are both held, and
        // heldElsewhere stays false.
        const DatabaseLock writer(m_db, DatabaseLock::Kind::Exclusive);
        QVERIFY(writer.isHeld());
        const DatabaseLock reader(m_db, DatabaseLock::Kind::Shared);
        QVERIFY(reader.isHeld());
        QVERIFY(!DatabaseLock::heldElsewhere(m_db));
    }
    // The copy still succeeds while the tutor's own connection from OpenDatabase stays open.
    QVERIFY(CopyPicturesIntoDatabase(m_db, [this](const QString&) { return m_fool; }).ok);
    TutorConnection().reset();
    // Both paths name the same file, one with an extra "/./", and must give one lock path; a
    // different file must give a different one.
    QCOMPARE(DatabaseLock::lockPathFor(m_db), DatabaseLock::lockPathFor(m_dir->path() + QStringLiteral("/./learn.dll")));
    QVERIFY(DatabaseLock::lockPathFor(m_db) != DatabaseLock::lockPathFor(m_cups));
}

void TestPictureCopy::anotherRunningCopyIsRefused()
{
    // This process reads the database: the authoring window refuses it.
    {
        // The open tutor connection makes the tool end with exit code 1 and the message "another
        // running copy" on standard error.
        OpenDatabase(TutorConnection(), m_db);
        QProcess tool;
        tool.start(kTool, {QStringLiteral("--edit"), m_db});
        QVERIFY(tool.waitForFinished(30000));
        QCOMPARE(tool.exitCode(), 1);
        QVERIFY(QString::fromUtf8(tool.readAllStandardError()).contains(QStringLiteral("another running copy")));
        // Releasing the connection lets the window started next take the database.
        TutorConnection().reset();
    }

    // The window has it: this process may neither store nor restore, until it ends.
    QProcess window;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the window start without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    window.setProcessEnvironment(env);
    window.start(kTool, {QStringLiteral("--edit"), m_db});
    QVERIFY(window.waitForStarted());
    QDeadlineTimer deadline(30000);
    bool held = false;
    // Polls every 50 ms until the lock shows as held elsewhere, the window exits or 30 s pass; if
    // the window ends first, held stays false and the test fails.
    while (!deadline.hasExpired() && window.state() == QProcess::Running) {
        if (DatabaseLock::heldElsewhere(m_db)) {
            held = true;
            break;
        }
        QTest::qWait(50);
    }
    QVERIFY2(held, "the authoring window never took the database");
    const QByteArray before = readAll(m_db);
    const PictureCopyResult refused = CopyPicturesIntoDatabase(m_db, [this](const QString&) { return m_fool; });
    QVERIFY(!refused.ok);
    QVERIFY(refused.error.contains(QStringLiteral("another running copy")));
    QString error;
    // A backup is written by hand, so the restore has a file to restore and its refusal can only
    // come from the lock.
    QVERIFY(writeBytes(PictureCopyBackupPath(m_db), before));
    QVERIFY(!RestoreDatabaseBackup(m_db, &error));
    QCOMPARE(readAll(m_db), before);

    // Once the killed window has ended, its lock is no longer seen elsewhere and the copy succeeds
    // again.
    window.kill();
    QVERIFY(window.waitForFinished(10000));
    QVERIFY(!DatabaseLock::heldElsewhere(m_db));
    QVERIFY(CopyPicturesIntoDatabase(m_db, [this](const QString&) { return m_fool; }).ok);
}

QTEST_MAIN(TestPictureCopy)
#include "test_picture_copy.moc"
