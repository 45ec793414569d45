// The one save path: a complete file or the old one, never a part; things
// that are not regular files are never replaced.

#include "platform/core/SaveFile.h"
#include "platform/core/Seams.h"
#include "tests/support/ScratchMount.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <sys/stat.h>

using namespace kestrune;

namespace {

// Returns the file's bytes, or a marker text when it cannot be opened, so a missing target never
// compares equal to an expected empty or short content.
QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Writes the starting file directly rather than through saveFile, so the old content does not
// depend on the code under test; a failing QVERIFY here returns only from this helper, and the
// test records the failure and goes on.
void put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Only the named files, nothing left behind by a failed save.
QStringList entries(const QString& folder)
{
    // Hidden and System are included so that a dot-named or special leftover, such as a fifo, is
    // listed as well; sorting by name lets the result be compared with a literal list.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

} // namespace

// One temporary folder serves every test function of the class, and init empties it before each
// one.
class TestSaveFile : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path(const char* name) const { return m_dir.filePath(QLatin1String(name)); }

private slots:
    // Runs before each test. The seams are reset so that a hook installed by an earlier test
    // cannot reach this one, then every entry is removed; removeRecursively handles the folder
    // left by the folder row, which QFile::remove does not delete.
    void init()
    {
        QVERIFY(m_dir.isValid());
        platform::resetSeams();
        for (const QString& name : entries(m_dir.path()))
            QVERIFY(QFile::remove(m_dir.filePath(name)) || QDir(m_dir.filePath(name)).removeRecursively());
    }
    void cleanup() { platform::resetSeams(); }

    // A large new file, a shorter replacement that must not keep the old tail, and an empty
    // payload, with no extra file left at the end.
    void writesNewAndReplacesOldFilesWhole()
    {
        const QByteArray big(300 * testing::kKiB, 'x'); // several chunks
        QString error;
        QVERIFY(platform::saveFile(path("a.txt"), big, &error));
        QCOMPARE(contents(path("a.txt")), big);
        QVERIFY(platform::saveFile(path("a.txt"), "short", &error));
        QCOMPARE(contents(path("a.txt")), QByteArray("short"));
        QVERIFY(platform::saveFile(path("a.txt"), QByteArray(), &error));
        // A missing file would also report size zero; the listing on the next line confirms the
        // file still exists.
        QCOMPARE(QFileInfo(path("a.txt")).size(), 0);
        QCOMPARE(entries(m_dir.path()), QStringList{"a.txt"});
    }

    // A 64 KiB file system holds the 20 KiB old file but not the 200 KiB new one, so a real
    // out-of-space error is hit; the message and the code must both name it, and the old bytes and
    // the lone entry must remain.
    void aRealFullDiskKeepsTheOldFile()
    {
        testing::ScratchMount disk(64 * testing::kKiB);
        if (!disk.isMounted())
            QSKIP("mounting a small file system needs root");
        const QString target = disk.filePath(QStringLiteral("goals.txt"));
        const QByteArray old(20 * testing::kKiB, 'o');
        QVERIFY(platform::saveFile(target, old));
        QString error;
        // code starts at zero, so a save that never sets it fails the comparison below.
        int code = 0;
        QVERIFY(!platform::saveFile(target, QByteArray(200 * testing::kKiB, 'n'), &error, &code));
        QCOMPARE(contents(target), old);
        QCOMPARE(entries(disk.path()), QStringList{"goals.txt"});
        QVERIFY2(error.contains(QLatin1String("space"), Qt::CaseInsensitive), qPrintable(error));
        QCOMPARE(code, ENOSPC);
        // The space the failed attempt took is given back: a small save fits again.
        QVERIFY(platform::saveFile(target, "fits"));
        QCOMPARE(contents(target), QByteArray("fits"));
    }

    void aReadOnlyFolderKeepsTheOldFile()
    {
        testing::ScratchMount disk(64 * testing::kKiB);
        if (!disk.isMounted())
            QSKIP("mounting a small file system needs root");
        const QString target = disk.filePath(QStringLiteral("report.txt"));
        QVERIFY(platform::saveFile(target, "old"));
        QVERIFY(disk.makeReadOnly());
        QString error;
        QVERIFY(!platform::saveFile(target, "new", &error));
        // Only a non-empty message is required here, not a particular text or code.
        QVERIFY(!error.isEmpty());
        QCOMPARE(contents(target), QByteArray("old"));
    }

    // Each row gives the byte count at which the hook starts refusing; all lie below the 256 KiB
    // payload, covering a refusal before any byte, at the first chunk boundary and close to the
    // end.
    void aWriteFailingPartWayKeepsTheOldFile_data()
    {
        QTest::addColumn<qint64>("failAfter");
        QTest::newRow("before the first byte") << qint64(0);
        QTest::newRow("after the first chunk") << qint64(64 * testing::kKiB);
        QTest::newRow("near the end") << qint64(192 * testing::kKiB);
    }
    void aWriteFailingPartWayKeepsTheOldFile()
    {
        QFETCH(qint64, failAfter);
        put(path("a.txt"), "the old goals");
        QList<qint64> asked;
        // The hook gets the path and the bytes written so far; an empty answer lets the save go
        // on, any other text makes it fail with that text as its error. asked records every offset
        // seen.
        platform::setSaveFaultHook([&](const QString& p, qint64 written) {
            asked << written;
            return p == path("a.txt") && written >= failAfter ? QStringLiteral("No space left on device") : QString();
        });
        QString error;
        int code = 0;
        QVERIFY(!platform::saveFile(path("a.txt"), QByteArray(256 * testing::kKiB, 'n'), &error, &code));
        QCOMPARE(error, QStringLiteral("No space left on device"));
        QVERIFY(code != 0);
        // The last offset the hook saw is exactly failAfter, so the save asks at that offset and
        // asks no later one after the refusal; with failAfter 0 the very first call already
        // refuses.
        QCOMPARE(asked.last(), failAfter);
        QCOMPARE(contents(path("a.txt")), QByteArray("the old goals"));
        QCOMPARE(entries(m_dir.path()), QStringList{"a.txt"});

        // resetSeams() takes the fault away again.
        platform::resetSeams();
        QVERIFY(platform::saveFile(path("a.txt"), "new"));
        QCOMPARE(contents(path("a.txt")), QByteArray("new"));
    }

    void whatIsNotARegularFileIsNeverReplaced_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        // Both fifo rows expect the same reason, so a link is judged by what it points to, not
        // reported as a link.
        QTest::newRow("folder") << "folder" << "It is a folder, not a file";
        QTest::newRow("fifo") << "fifo" << "It is not a regular file";
        QTest::newRow("link to a fifo") << "link" << "It is not a regular file";
    }
    void whatIsNotARegularFileIsNeverReplaced()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QString target = path("target");
        // A fifo is made in every row: the fifo row renames it to the target, the link row points
        // a symlink at it, and the folder row leaves it beside the target.
        QVERIFY(::mkfifo(QFile::encodeName(path("fifo")).constData(), 0600) == 0);
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(target));
        else if (kind == QLatin1String("fifo"))
            QVERIFY(QFile::rename(path("fifo"), target));
        else
            QVERIFY(QFile::link(path("fifo"), target));
        const QFileInfo before(target);

        QString error;
        QVERIFY(!platform::saveFile(target, "bytes", &error));
        QCOMPARE(error, reason);
        // A fresh QFileInfo is built because QFileInfo caches what it read; isFile follows the
        // link, so it stays false in all three rows unless a regular file was put in place.
        const QFileInfo after(target);
        QCOMPARE(after.isDir(), before.isDir());
        QCOMPARE(after.isSymLink(), before.isSymLink());
        QVERIFY(!after.isFile());
    }

    void aMissingFolderIsAFailureWithItsReason()
    {
        QString error;
        // The folder chain does not exist; the save must fail with a reason and must not create
        // even the first missing folder.
        QVERIFY(!platform::saveFile(path("no/such/folder.txt"), "x", &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFileInfo::exists(path("no")));
    }
};

// Builds main around a QCoreApplication, as nothing here needs a GUI.
QTEST_GUILESS_MAIN(TestSaveFile)
#include "test_save_file.moc"
