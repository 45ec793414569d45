/*
 * Runs the kestrune-tutordb program as a separate process and checks the exit code and output of
 * its --check and --build modes. runTool starts the binary from the build's bin folder, waits up
 * to a minute, and returns the exit code and both output streams as one Run. The databases checked
 * are the built learn.dll, a copy of it changed by one SQL statement through
 * platform::db::Database, or files damaged, truncated, replaced or made from scratch in the test's
 * temporary folder. The last test opens the built file through the tutor's Recordset layer to
 * check the content the tutor reads.
 */
#include "platform/db/Database.h"
#include "tutor/Recordset.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>

#include <sys/stat.h>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using namespace kestrune;
using namespace kestrune::tutor;

namespace {

// The folder comes from the KESTRUNE_BIN_DIR macro, so it is fixed when this test is compiled.
// Both the tool and the built database are looked up there, so the tests need a finished build.
const QString kBinDir = QStringLiteral(KESTRUNE_BIN_DIR);
// The tests here write only to copies of this file and never change it in place.
const QString kBuiltDatabase = kBinDir + QStringLiteral("/learn.dll");

// The outcome of one tool run. If the process did not end normally within the wait, exitCode keeps
// -1 and both texts stay empty, so every exit-code comparison below fails.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

Run runTool(const QStringList& arguments)
{
    QProcess process;
    // The program and its arguments are passed without a shell, so a path with spaces stays one
    // argument.
    process.start(kBinDir + QStringLiteral("/kestrune-tutordb"), arguments);
    Run run;
    // waitForFinished returns false on timeout or when the program could not start, and a crash
    // gives CrashExit. In these cases the default Run is returned. When process goes out of scope,
    // its destructor kills a process that is still running.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    // Both streams are read only after the process has ended, so everything it wrote is already
    // buffered.
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Encodes a 30×50 picture of one colour as JPEG bytes in memory. Giving each card a different
// colour makes their byte arrays differ, so a byte comparison shows which file ended up in which
// row.
QByteArray jpegOf(QRgb colour)
{
    QImage image(30, 50, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

// True only when the file opened and every byte was written. For QFile, WriteOnly truncates an
// existing file, so old content never lingers.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// One temporary folder is shared by all tests and data rows. Files in it outlive a single test, so
// tests that reuse a fixed name remove the file or check for it first.
class TestTutorDbTool : public QObject {
    Q_OBJECT

private:
    // It is removed, with everything in it, when the test object is destroyed at the end of the
    // run.
    QTemporaryDir m_dir;

    // A copy of the built database changed by one SQL text (run with the password).
    QString alteredCopy(const QString& sql)
    {
        QString path = m_dir.filePath(QStringLiteral("altered.dll"));
        // QFile::copy does not overwrite, so the copy made by the previous call has to go first.
        QFile::remove(path);
        if (!QFile::copy(kBuiltDatabase, path))
            return QString();
        // A copy keeps the source file's permissions, so it is made owner-writable before the SQL
        // change is saved.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        platform::db::Database db;
        // The copy is opened with the tool's own password. An empty return means the copy, the
        // open or the SQL failed, and callers check for this.
        if (!db.open(path, tutorDatabasePassword().toUtf8(), platform::db::Database::Mode::ReadWrite) || !db.exec(sql))
            return QString();
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // If initTestCase fails, QtTest skips every later test, and each of them needs this folder
        // and file.
        QVERIFY2(QFile::exists(kBuiltDatabase), "the build writes learn.dll into the program folder");
    }

    void builtDatabasePassesTheCheck()
    {
        // When the check passes, the tool exits with 0, prints counts per group and the number of
        // decodable pictures, and ends its standard output with OK.
        const Run run = runTool({QStringLiteral("--check"), kBuiltDatabase});
        QCOMPARE(run.exitCode, 0);
        // QVERIFY2 prints the whole output when the expected line is missing.
        QVERIFY2(run.out.contains(QStringLiteral("78 cards: 22 in group 0, 14 in group 1, 14 in group 2, "
                                                 "14 in group 3, 14 in group 4")), qPrintable(run.out));
        QVERIFY(run.out.contains(QStringLiteral("78 decodable pictures")));
        QVERIFY(run.out.trimmed().endsWith(QStringLiteral("OK")));
    }

    // Every way a database can fall short makes the check fail with a message.
    void checkFailsOnUnsoundFiles_data()
    {
        // how picks the way the file is spoiled: one of the four words damage, truncate, password
        // and missing, or else an SQL text that alteredCopy applies. message is a part of the
        // expected error text.
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("message");
        QTest::newRow("damaged pages") << QStringLiteral("damage") << QStringLiteral("damaged");
        // Cutting the file in half is reported with the same word as overwritten pages.
        QTest::newRow("truncated") << QStringLiteral("truncate") << QStringLiteral("damaged");
        QTest::newRow("wrong password") << QStringLiteral("password") << QStringLiteral("wrong password or damaged file");
        QTest::newRow("missing file") << QStringLiteral("missing") << QStringLiteral("no such file");
        // The message shows that card 40 is in group 2, which then holds 13 cards instead of 14.
        QTest::newRow("a card missing") << QStringLiteral("DELETE FROM tblCards WHERE ID=40")
                                        << QStringLiteral("group 2 holds 13 cards");
        // Drops the keyword with the lowest Id among card 5's keywords. That leaves six of the
        // seven keyword rows each card has in the built file (see shippedContentServesTheTutor).
        QTest::newRow("too few keywords") << QStringLiteral("DELETE FROM tblKeywords WHERE Id=(SELECT MIN(Id) FROM tblKeywords WHERE CardID=5)")
                                          << QStringLiteral("6 different keywords");
        // Sets card 9's first two keywords, by Id, to the same word, so one card lists a keyword
        // twice.
        QTest::newRow("a keyword twice")
            << QStringLiteral("UPDATE tblKeywords SET Keyword='x' WHERE CardID=9 AND Id IN (SELECT Id FROM tblKeywords WHERE CardID=9 ORDER BY Id LIMIT 2)")
            << QStringLiteral("appears twice");
        // Replaces card 3's picture with a few bytes the tool's check cannot decode.
        QTest::newRow("undecodable picture") << QStringLiteral("UPDATE tblCards SET PictureData=x'FFD8FFE000' WHERE ID=3")
                                             << QStringLiteral("cannot be decoded");
        QTest::newRow("no picture") << QStringLiteral("UPDATE tblCards SET PictureData=NULL WHERE ID=70")
                                    << QStringLiteral("no picture");
        // The new name is 26 characters long, one more than the allowed 1 to 25.
        QTest::newRow("name too long") << QStringLiteral("UPDATE tblCards SET Name='Twenty-six characters long' WHERE ID=2")
                                       << QStringLiteral("1 to 25 characters");
        // Copies card 1's normal meaning into card 2's reversed meaning, so the same meaning
        // appears twice.
        QTest::newRow("repeated meaning")
            << QStringLiteral("UPDATE tblCards SET ReversedMeaning=(SELECT normalmeaning FROM tblCards WHERE ID=1) WHERE ID=2")
            << QStringLiteral("repeats another meaning");
    }
    void checkFailsOnUnsoundFiles()
    {
        QFETCH(QString, how);
        QFETCH(QString, message);
        QString path = m_dir.filePath(QStringLiteral("copy.dll"));
        // All rows share this path, so the previous row's file is removed first.
        QFile::remove(path);
        if (how == u"damage" || how == u"truncate") {
            QVERIFY(QFile::copy(kBuiltDatabase, path));
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            if (how == u"truncate") {
                // Cuts the file to half its length.
                QVERIFY(file.resize(file.size() / 2));
            } else {
                // Overwrites 4096 bytes from the middle with a fixed filler byte. The size stays
                // the same, and only the content is damaged.
                file.seek(file.size() / 2);
                QVERIFY(file.write(QByteArray(4096, '\x17')) == 4096);
            }
        } else if (how == u"password") {
            platform::db::Database db;
            // Creates a new file with a password other than the tool's, so the tool fails when
            // opening the file, not when reading the content.
            QVERIFY(db.open(path, QByteArrayLiteral("SomeOtherPassword1"), platform::db::Database::Mode::Create));
            QVERIFY(db.exec(QStringLiteral("CREATE TABLE tblCards (ID INTEGER PRIMARY KEY, Name TEXT)")));
        } else if (how == u"missing") {
            // Nothing is ever created under this name.
            path = m_dir.filePath(QStringLiteral("nothing-here.dll"));
        } else {
            path = alteredCopy(how);
            QVERIFY(!path.isEmpty());
        }
        const Run run = runTool({QStringLiteral("--check"), path});
        // Every row must fail with exit code 1. Standard error must carry both the specific reason
        // and the general phrase checked below.
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QVERIFY(run.err.contains(QStringLiteral("fails the check")));
    }

    void checkRefusesWhatIsNotARegularFileWithoutHanging_data()
    {
        // fifo selects a named pipe, otherwise a folder, at a path the tool is told to check.
        QTest::addColumn<bool>("fifo");
        QTest::addColumn<QString>("message");
        QTest::newRow("a pipe") << true << QStringLiteral("is not a regular file");
        QTest::newRow("a folder") << false << QStringLiteral("is a folder");
    }
    void checkRefusesWhatIsNotARegularFileWithoutHanging()
    {
        QFETCH(bool, fifo);
        QFETCH(QString, message);
        const QString path = m_dir.filePath(fifo ? QStringLiteral("pipe.dll") : QStringLiteral("folder.dll"));
        // Made only when absent, because the path stays from one data row to the next. mkfifo
        // comes from POSIX sys/stat.h.
        if (!QFileInfo::exists(path))
            QVERIFY(fifo ? ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 : QDir().mkdir(path));
        // Opening a pipe for reading blocks until a writer appears, so a tool that opened it
        // without looking would wait until runTool's one-minute limit.
        const Run run = runTool({QStringLiteral("--check"), path});
        QCOMPARE(run.exitCode, 1); // -1: it hung and was stopped
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
    }

    void repeatedOptionsAreRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // Each row gives one option twice. --build also gets its --data and --pictures folders.
        QTest::newRow("--check twice") << QStringList{"--check", kBuiltDatabase, "--check", kBuiltDatabase};
        QTest::newRow("--build twice") << QStringList{"--build", "a.dll", "--build", "b.dll", "--data", "d",
                                                      "--pictures", "p"};
    }
    void repeatedOptionsAreRefused()
    {
        QFETCH(QStringList, arguments);
        const Run run = runTool(arguments);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QStringLiteral("is given more than once")), qPrintable(run.err));
        // An empty standard output shows the refusal comes before any report is printed.
        QVERIFY(run.out.isEmpty());
    }

    void buildTakesContentAndDeckPictures()
    {
        const QString data = m_dir.filePath(QStringLiteral("content"));
        const QString pictures = m_dir.filePath(QStringLiteral("cards"));
        QVERIFY(QDir().mkpath(data) && QDir().mkpath(pictures));
        // The header row comes first, then one tab-separated row per card. Both cards are in group
        // 0.
        QVERIFY(writeFile(data + QStringLiteral("/cards.tsv"),
                          "ID\tName\tGroup\tnormalmeaning\tReversedMeaning\n"
                          "1\tThe Fool\t0\tup one\tdown one\n"
                          "2\tWheel of Fortune\t0\tup two\tdown two\n"));
        // Keywords are listed out of card order: card 1's second keyword comes last. The rows
        // checked below show the build numbers them 1 to 4 by card, keeps file order within a
        // card, and adds each card's name as cardName.
        QVERIFY(writeFile(data + QStringLiteral("/keywords.tsv"),
                          "CardID\tKeyword\n1\tleap\n2\tturn\n2\tcycle\n1\tstart\n"));
        // The deck's picture files: The Fool is r6.jpg, its "Wheel Fortune" r21.jpg.
        const QByteArray fool = jpegOf(qRgb(200, 30, 30));
        // Different colours give different bytes, so the exact byte comparisons below show each
        // card got its own file unchanged.
        const QByteArray wheel = jpegOf(qRgb(30, 30, 200));
        QVERIFY(writeFile(pictures + QStringLiteral("/r6.jpg"), fool));
        QVERIFY(writeFile(pictures + QStringLiteral("/r21.jpg"), wheel));

        const QString out = m_dir.filePath(QStringLiteral("small.dll"));
        const Run run = runTool({QStringLiteral("--build"), out, QStringLiteral("--data"), data,
                                 QStringLiteral("--pictures"), pictures});
        // On failure, standard error is printed to explain why.
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));

        std::shared_ptr<Connection> connection;
        // OpenDatabase fills connection in place. The same connection serves the keyword recordset
        // and, after reopening, the check after the failed build.
        OpenDatabase(connection, out);
        Recordset cards;
        OpenRecordset(cards, connection, QStringLiteral("SELECT * FROM tblCards"));
        QCOMPARE(cards.RecordCount(), 2);
        // setFilter narrows the open recordset to the matching row, and text and bytes then read
        // that row's fields.
        cards.setFilter(QStringLiteral("ID=2"));
        QCOMPARE(cards.text(QStringLiteral("Name")), QStringLiteral("Wheel of Fortune"));
        QCOMPARE(cards.bytes(QStringLiteral("PictureData")), wheel);
        cards.setFilter(QStringLiteral("ID=1"));
        QCOMPARE(cards.bytes(QStringLiteral("PictureData")), fool);
        QCOMPARE(cards.text(QStringLiteral("ReversedMeaning")), QStringLiteral("down one"));

        Recordset keywords;
        OpenRecordset(keywords, connection, QStringLiteral("SELECT * FROM tblKeywords"));
        QStringList rows;
        for (keywords.MoveFirst(); !keywords.EOF_(); keywords.MoveNext())
            rows << QStringLiteral("%1 %2 %3 %4").arg(keywords.text(QStringLiteral("Id")), keywords.text(QStringLiteral("CardID")),
                                                      keywords.text(QStringLiteral("cardName")), keywords.text(QStringLiteral("Keyword")));
        QCOMPARE(rows, (QStringList{QStringLiteral("1 1 The Fool leap"), QStringLiteral("2 1 The Fool start"),
                                    QStringLiteral("3 2 Wheel of Fortune turn"), QStringLiteral("4 2 Wheel of Fortune cycle")}));

        // Sound as a file, but far from a whole deck.
        const Run check = runTool({QStringLiteral("--check"), out});
        // The file is sound, but the check counts the cards against the full deck and fails.
        QCOMPARE(check.exitCode, 1);
        QVERIFY(check.err.contains(QStringLiteral("2 cards; expected 78")));

        // A missing picture stops the build and keeps the previous file.
        QVERIFY(QFile::remove(pictures + QStringLiteral("/r21.jpg")));
        // The same build, now with r21.jpg missing.
        const Run broken = runTool({QStringLiteral("--build"), out, QStringLiteral("--data"), data,
                                    QStringLiteral("--pictures"), pictures});
        QCOMPARE(broken.exitCode, 1);
        // The error names the card whose picture is missing.
        QVERIFY2(broken.err.contains(QStringLiteral("Wheel of Fortune")), qPrintable(broken.err));
        // Reopening the file still gives 2 rows, so the failed build left the earlier small.dll as
        // it was.
        OpenDatabase(connection, out);
        OpenRecordset(cards, connection, QStringLiteral("SELECT * FROM tblCards"));
        QCOMPARE(cards.RecordCount(), 2);
        // No file named after the output plus .part remains after the failed build.
        QVERIFY(!QFile::exists(out + QStringLiteral(".part")));
    }

    void buildRejectsMalformedContent_data()
    {
        QTest::addColumn<QByteArray>("cards");
        QTest::addColumn<QByteArray>("keywords");
        QTest::addColumn<QString>("message");
        // The five columns every valid cards.tsv must start with.
        const QByteArray header = "ID\tName\tGroup\tnormalmeaning\tReversedMeaning\n";
        QTest::newRow("missing field") << header + "1\tThe Fool\t0\tup\n" << QByteArray("CardID\tKeyword\n")
                                       << QStringLiteral("cards.tsv:2: 4 fields, expected 5");
        QTest::newRow("ID twice") << header + "1\tThe Fool\t0\tu\td\n1\tThe Sun\t0\tu2\td2\n"
                                  << QByteArray("CardID\tKeyword\n") << QStringLiteral("ID 1 appears twice");
        // A header with only two of the five columns is refused as a whole.
        QTest::newRow("wrong header") << QByteArray("ID\tName\n1\tThe Fool\n") << QByteArray("CardID\tKeyword\n")
                                      << QStringLiteral("the header must be");
        // A keyword for card 7, when only card 1 exists.
        QTest::newRow("keyword of no card") << header + "1\tThe Fool\t0\tu\td\n" << QByteArray("CardID\tKeyword\n7\tlost\n")
                                            << QStringLiteral("keywords.tsv:2: \"7\" names no card");
        // The row itself is well formed, but the name is not one of the deck's cards.
        QTest::newRow("name of no deck card") << header + "1\tThe Jester\t0\tu\td\n" << QByteArray("CardID\tKeyword\n")
                                              << QStringLiteral("\"The Jester\" matches no card of the deck");
    }
    void buildRejectsMalformedContent()
    {
        QFETCH(QByteArray, cards);
        QFETCH(QByteArray, keywords);
        QFETCH(QString, message);
        // A temporary folder for each row, removed when the row ends.
        QTemporaryDir data;
        QVERIFY(writeFile(data.filePath(QStringLiteral("cards.tsv")), cards));
        QVERIFY(writeFile(data.filePath(QStringLiteral("keywords.tsv")), keywords));
        const QString out = data.filePath(QStringLiteral("out.dll"));
        // The data folder also serves as the pictures folder and holds no pictures. The message
        // check shows which content error stopped the build.
        const Run run = runTool({QStringLiteral("--build"), out, QStringLiteral("--data"), data.path(),
                                 QStringLiteral("--pictures"), data.path()});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        // A failed build leaves no output file behind.
        QVERIFY(!QFile::exists(out));
    }

    // The shipped content read the way the tutor reads it.
    void shippedContentServesTheTutor()
    {
        std::shared_ptr<Connection> connection;
        // The built file, opened through the same helpers the tutor uses.
        OpenDatabase(connection, kBuiltDatabase);
        QVERIFY(connection->isOpen());
        Recordset major;
        // With only its first flag set, the query gives the 22 cards of group 0, from The Fool to
        // The World.
        OpenRecordset(major, connection, BuildCardQuery(true, false, false, false, false));
        QCOMPARE(major.RecordCount(), 22);
        QCOMPARE(major.text(QStringLiteral("Name")), QStringLiteral("The Fool"));
        // From the first row, Move(10) reaches the eleventh card.
        major.Move(10);
        QCOMPARE(major.text(QStringLiteral("Name")), QStringLiteral("Wheel of Fortune"));
        major.MoveLast();
        QCOMPARE(major.text(QStringLiteral("Name")), QStringLiteral("The World"));

        Recordset swords;
        // With only its last flag set, the query gives 14 cards, from Ace to King of Swords.
        OpenRecordset(swords, connection, BuildCardQuery(false, false, false, false, true));
        QCOMPARE(swords.RecordCount(), 14);
        QCOMPARE(swords.text(QStringLiteral("Name")), QStringLiteral("Ace of Swords"));
        swords.MoveLast();
        QCOMPARE(swords.text(QStringLiteral("Name")), QStringLiteral("King of Swords"));

        // No keyword belongs to two cards, so a keyword test's wrong choices are
        // never keywords of the asked card.
        QHash<QString, int> owner;
        Recordset all;
        OpenRecordset(all, connection, QStringLiteral("SELECT * FROM tblCards"));
        for (all.MoveFirst(); !all.EOF_(); all.MoveNext()) {
            const int id = all.field(QStringLiteral("ID")).toInt();
            // The same 25-character limit that the check applies to names.
            QVERIFY(all.text(QStringLiteral("Name")).size() <= 25);
            Recordset own;
            OpenRecordset(own, connection, QStringLiteral("SELECT DISTINCT * FROM tblKeywords WHERE CardID=") + QString::number(id));
            // Each card has seven keyword rows in the built file.
            QCOMPARE(own.RecordCount(), 7);
            for (own.MoveFirst(); !own.EOF_(); own.MoveNext()) {
                // Lower-casing makes words that differ only in case count as the same word.
                const QString word = own.text(QStringLiteral("Keyword")).toLower();
                // A word already owned by a different card fails the test, and the message names
                // the word.
                QVERIFY2(!owner.contains(word) || owner.value(word) == id, qPrintable(word));
                owner.insert(word, id);
            }
        }
        // The size is 78 × 7 only if no lower-cased word repeats anywhere. A repeat within one
        // card passes the check above but still makes the map smaller.
        QCOMPARE(owner.size(), 78 * 7);
    }
};

// Creates a QCoreApplication, not a GUI one, and runs each private slot above as a test.
QTEST_GUILESS_MAIN(TestTutorDbTool)
#include "test_tutordb_tool.moc"
