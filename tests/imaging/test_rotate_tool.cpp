// kestrune-rotate IN ANGLE OUT, run as a separate process.

#include "tests/support/ScratchMount.h"

#include <QBuffer>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <sys/stat.h>

namespace {

// Runs the kestrune-rotate program as a child process on a small five-by-three picture and checks
// its exit code, standard error and written file. runTool starts the binary at kTool with the
// given arguments, waits up to a minute and packs the result into a Run. initTestCase must run
// first: it writes card.png into the shared temporary folder m_dir and keeps a copy in m_card for
// pixel comparisons. Each test takes its rows from its _data method. Refusal tests expect exit
// code 2, an error message naming the tool and no output file left behind.
const QString kTool = QStringLiteral(KESTRUNE_BIN_DIR "/kestrune-rotate");

struct Run {
    // Stays -1 when the process did not finish within the wait or did not exit normally. This lets
    // the refusal tests tell a hang or crash apart from the tool's own code 2.
    int exitCode = -1;
    QByteArray errors;
};

Run runTool(const QStringList& args)
{
    QProcess process;
    process.start(kTool, args);
    Run run;
    // The 60000 ms wait bounds a hang, so a tool blocked on a pipe fails the test instead of
    // stalling it. In that case errors stay empty.
    if (!process.waitForFinished(60000))
        return run;
    // A crash counts as -1, never as whatever exitCode() last held.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.errors = process.readAllStandardError();
    return run;
}

} // namespace

class TestRotateTool : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The binary's path comes from KESTRUNE_BIN_DIR at build time, and every test depends on
        // it existing.
        QVERIFY(QFileInfo::exists(kTool));
        QVERIFY(m_dir.isValid());
        // Each pixel gets red 50·x and green 100·y, so all fifteen differ and a misplaced one
        // shows up; e.g. (4, 2) is (200, 200, 20).
        QImage card(5, 3, QImage::Format_ARGB32);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                card.setPixel(x, y, qRgba(x * 50, y * 100, 20, 255));
        QVERIFY(card.save(m_dir.filePath(QStringLiteral("card.png"))));
        m_card = card;
    }

    void turnsAndWrites_data();
    void turnsAndWrites();
    void refusesBadInput_data();
    void refusesBadInput();
    void hugeAnglesGiveTheTrueTurn_data();
    void hugeAnglesGiveTheTrueTurn();
    void refusesWhatIsNotARegularFileWithoutHanging_data();
    void refusesWhatIsNotARegularFileWithoutHanging();
    void refusesDamagedPictures_data();
    void refusesDamagedPictures();
    void aFullDiskLeavesNoPictureAndSaysWhy_data();
    void aFullDiskLeavesNoPictureAndSaysWhy();

private:
    // Created once for the whole run, so files made by one row, such as the pipes, are still there
    // for the next.
    QTemporaryDir m_dir;
    QImage m_card;
};

void TestRotateTool::turnsAndWrites_data()
{
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QSize>("size");
    // Expected sizes match the turned bounding box rounded up. At 45 degrees, 5·cos45 + 3·sin45 ≈
    // 5.66 gives 6 both ways. At -12.5 degrees, 5·0.976 + 3·0.216 ≈ 5.53 gives width 6, and
    // 5·0.216 + 3·0.976 ≈ 4.01 gives height 5.
    QTest::newRow("quarter turn to BMP") << QStringLiteral("90") << QStringLiteral("out.bmp") << QSize(3, 5);
    QTest::newRow("half turn to PNG") << QStringLiteral("180") << QStringLiteral("out.png") << QSize(5, 3);
    QTest::newRow("45 degrees to PNG") << QStringLiteral("45") << QStringLiteral("o45.png") << QSize(6, 6);
    QTest::newRow("negative to JPEG") << QStringLiteral("-12.5") << QStringLiteral("out.jpg") << QSize(6, 5);
}

void TestRotateTool::turnsAndWrites()
{
    QFETCH(QString, angle);
    QFETCH(QString, output);
    QFETCH(QSize, size);
    const QString out = m_dir.filePath(output);
    const Run run = runTool({m_dir.filePath(QStringLiteral("card.png")), angle, out});
    // Standard error becomes the failure message, so the tool's own reason appears in the log.
    QVERIFY2(run.exitCode == 0, run.errors.constData());
    const QImage written(out);
    QCOMPARE(written.size(), size);
    // Every output, PNG included, must come back without alpha, so the empty corners of a turned
    // picture are filled rather than left transparent.
    QVERIFY(!written.hasAlphaChannel());
    // For example, the source's top-right pixel (4, 0) must land at (0, 0) of the 3-by-5 output.
    if (angle == QLatin1String("90")) {
        // Source (x, y) is found at (y, W - 1 - x).
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                QCOMPARE(written.pixel(y, 4 - x), m_card.pixel(x, y));
    }
    // At 45 degrees the top-left corner lies outside the turned card.
    if (angle == QLatin1String("45"))
        QCOMPARE(written.pixel(0, 0), qRgb(0, 0, 0)); // black background
}

void TestRotateTool::refusesBadInput_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QString>("output");
    QTest::newRow("missing input") << QStringLiteral("nothing.png") << QStringLiteral("90") << QStringLiteral("a.png");
    QTest::newRow("not a picture") << QStringLiteral("junk.png") << QStringLiteral("90") << QStringLiteral("b.png");
    QTest::newRow("angle not a number") << QStringLiteral("card.png") << QStringLiteral("ninety") << QStringLiteral("c.png");
    QTest::newRow("angle with junk") << QStringLiteral("card.png") << QStringLiteral("90deg") << QStringLiteral("d.png");
    // The folders no/such do not exist inside the temporary folder, so the write must fail.
    QTest::newRow("unwritable folder") << QStringLiteral("card.png") << QStringLiteral("90") << QStringLiteral("no/such/e.png");
    // An extension with no known image format must be refused before anything is written.
    QTest::newRow("unknown format") << QStringLiteral("card.png") << QStringLiteral("90") << QStringLiteral("f.nope");
}

void TestRotateTool::refusesBadInput()
{
    QFETCH(QString, input);
    QFETCH(QString, angle);
    QFETCH(QString, output);
    // Rewritten for every row, though only the not a picture row reads it.
    QFile junk(m_dir.filePath(QStringLiteral("junk.png")));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();

    const QString out = m_dir.filePath(output);
    const Run run = runTool({m_dir.filePath(input), angle, out});
    QCOMPARE(run.exitCode, 2);
    // Uses startsWith rather than contains: the message must open with the tool's name.
    QVERIFY(run.errors.startsWith("kestrune-rotate: "));
    // A refusal must leave no output file, not even an empty or partial one.
    QVERIFY(!QFileInfo::exists(out));
}

void TestRotateTool::hugeAnglesGiveTheTrueTurn_data()
{
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QString>("sameAs");
    // 10^18 and 10^20 are exact doubles, both 280 more than a whole number of turns.
    QTest::newRow("1e18") << QStringLiteral("1e18") << QStringLiteral("280");
    QTest::newRow("1e20") << QStringLiteral("1e20") << QStringLiteral("280");
    QTest::newRow("-1e18") << QStringLiteral("-1e18") << QStringLiteral("-280");
    // 1e100 as a double is not exactly a power of ten. The expected turn is therefore computed
    // from that same double with fmod rather than written by hand, and 17 significant digits carry
    // it through the text unchanged.
    QTest::newRow("1e100") << QStringLiteral("1e100")
                           << QString::number(std::fmod(1e100, 360.0), 'g', 17);
    // 129690 is 360·360 + 90: exactly 360 whole turns plus a quarter.
    QTest::newRow("360 turns and a quarter") << QStringLiteral("129690") << QStringLiteral("90");
}

void TestRotateTool::hugeAnglesGiveTheTrueTurn()
{
    QFETCH(QString, angle);
    QFETCH(QString, sameAs);
    const QString card = m_dir.filePath(QStringLiteral("card.png"));
    const QString huge = m_dir.filePath(QStringLiteral("huge.png"));
    const QString small = m_dir.filePath(QStringLiteral("small.png"));
    // Both runs write to the same two names for every row, overwriting the previous row's files.
    Run run = runTool({card, angle, huge});
    QVERIFY2(run.exitCode == 0, run.errors.constData());
    run = runTool({card, sameAs, small});
    QVERIFY2(run.exitCode == 0, run.errors.constData());
    const QImage a(huge), b(small);
    QCOMPARE(a.size(), b.size());
    // No turn of a 5-by-3 picture needs more than 6 by 6, since its diagonal is √34 ≈ 5.83.
    QVERIFY(a.size().width() <= 6 && a.size().height() <= 6); // never blown up
    // QImage equality compares pixel data, so the huge angle must give exactly the same picture,
    // not just the same size.
    QCOMPARE(a, b);
}

void TestRotateTool::refusesWhatIsNotARegularFileWithoutHanging_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("said");
    QTest::newRow("input a folder") << "folder" << "o1.png" << "is a folder";
    QTest::newRow("input a pipe") << "pipe" << "o2.png" << "not a regular file";
    QTest::newRow("output a pipe") << "card.png" << "pipe.png" << "not a regular file";
    QTest::newRow("output a folder") << "card.png" << "folder.png" << "folder";
}

void TestRotateTool::refusesWhatIsNotARegularFileWithoutHanging()
{
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(QString, said);
    QDir().mkpath(m_dir.filePath(QStringLiteral("folder")));
    QDir().mkpath(m_dir.filePath(QStringLiteral("folder.png")));
    // Opening a FIFO blocks until its other end is opened, so a tool that opened these before
    // checking their type would wait until the timeout. The exists check lets later rows reuse the
    // pipes made by the first.
    for (const char* name : {"pipe", "pipe.png"}) {
        const QByteArray path = QFile::encodeName(m_dir.filePath(QLatin1String(name)));
        if (!QFileInfo::exists(QString::fromLocal8Bit(path)))
            QVERIFY(::mkfifo(path.constData(), 0600) == 0);
    }
    const QString out = m_dir.filePath(output);
    const QFileInfo before(out);
    const Run run = runTool({m_dir.filePath(input), QStringLiteral("90"), out});
    QCOMPARE(run.exitCode, 2); // -1 would mean it hung and was stopped
    QVERIFY2(run.errors.contains(said.toUtf8()), run.errors.constData());
    // A pipe or folder already at the output path must stay as it was, and no regular file may
    // replace it.
    QCOMPARE(QFileInfo(out).exists(), before.exists());
    QVERIFY(!QFileInfo(out).isFile());
}

void TestRotateTool::refusesDamagedPictures_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<double>("keptPart");
    QTest::newRow("JPEG cut in half") << QByteArray("jpg") << 0.5;
    QTest::newRow("PNG cut in half") << QByteArray("png") << 0.5;
}

void TestRotateTool::refusesDamagedPictures()
{
    QFETCH(QByteArray, format);
    QFETCH(double, keptPart);
    // 120 by 80 patterned pixels give an encoded file big enough that cutting it in half leaves
    // its start but not its end.
    QImage picture(120, 80, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb((x * 7) % 256, (y * 13) % 256, (x * y) % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(picture.save(&buffer, format.constData()));
    const QString in = m_dir.filePath(QStringLiteral("cut.") + QString::fromLatin1(format));
    QFile cut(in);
    QVERIFY(cut.open(QIODevice::WriteOnly));
    // keptPart 0.5 keeps the first half, rounded down: a 1001-byte encoding would keep 500 bytes.
    cut.write(bytes.left(qsizetype(double(bytes.size()) * keptPart)));
    cut.close();
    const QString out = m_dir.filePath(QStringLiteral("from-cut.png"));
    const Run run = runTool({in, QStringLiteral("30"), out});
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.errors.contains("kestrune-rotate: "), run.errors.constData());
    QVERIFY(!QFileInfo::exists(out));
}

void TestRotateTool::aFullDiskLeavesNoPictureAndSaysWhy_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("JPEG") << QStringLiteral("out.jpg");
    QTest::newRow("PNG") << QStringLiteral("out.png");
    QTest::newRow("BMP") << QStringLiteral("out.bmp");
}

void TestRotateTool::aFullDiskLeavesNoPictureAndSaysWhy()
{
    QFETCH(QString, name);
    // The disk has 16 KiB, far less than the output needs: 400·300 pixels at three bytes each is
    // 360000 bytes before compression.
    kestrune::testing::ScratchMount disk(16 * kestrune::testing::kKiB);
    if (!disk.isMounted())
        QSKIP("mounting a small file system needs root");
    // A picture too large for the disk, noisy so it does not compress away.
    QImage big(400, 300, QImage::Format_RGB32);
    // A fixed seed makes every run produce the same noise. The multiply and add wrap in 32 bits.
    quint32 seed = 1;
    for (int y = 0; y < big.height(); ++y)
        for (int x = 0; x < big.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            // Shifting out the low 8 bits leaves 24 bits, one byte each for red, green and blue.
            big.setPixel(x, y, seed >> 8);
        }
    const QString in = m_dir.filePath(QStringLiteral("big.png"));
    QVERIFY(big.save(in));
    const QString out = disk.filePath(name);
    const Run run = runTool({in, QStringLiteral("10"), out});
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.errors.contains("No space left on device"), run.errors.constData());
    QVERIFY(!QFileInfo::exists(out));
    // The disk's folder must be fully empty, hidden entries included, so no temporary or partial
    // file is left behind either.
    QCOMPARE(QDir(disk.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

QTEST_GUILESS_MAIN(TestRotateTool)
#include "test_rotate_tool.moc"
