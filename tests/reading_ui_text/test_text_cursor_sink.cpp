/*
 * Checks that a TextCursorSink writing into a QTextDocument or QTextEdit gives the same text,
 * paragraphs, bold and underline runs, centring and rule lines as a RecordingSink fed by the same
 * composer calls. Each reading case is composed twice, once into each sink. Both results are then
 * reduced to comparable forms: plain text, block counts and one style flag per character. Two more
 * tests drive the sink by hand on a QTextEdit to pin where it inserts and which parts of the
 * existing character format it keeps.
 */
#include "reading_ui/TextCursorSink.h"

#include "reading/Composer.h"
#include "reading/RecordingSink.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTest>

using namespace kestrune;
using namespace kestrune::reading;
using reading_ui::TextCursorSink;

namespace {

// One reading to compose: the spread name and card count passed to the composer, the drawn card
// indices, and the subset of them that lie reversed.
struct Case {
    QString spread;
    int count;
    QList<CardIndex> drawn;
    QList<CardIndex> reversed;
};

// Runs the header and then the body through whichever sink is given, so both sinks under test
// receive an identical call sequence.
void compose(RichTextSink& sink, const Case& c)
{
    WriteReadingHeader(sink, c.spread);
    WriteReading(sink, c.spread, c.count, c.drawn, c.reversed);
}

// Per character of the text with single "\n" breaks: 1 bold, 2 underlined.
QList<int> recordedFlags(const RecordingSink& sink)
{
    QList<int> flags;
    const QString& text = sink.text();
    for (int i = 0; i < text.size(); ++i) {
        // The '\r' of a "\r\n" pair is skipped so each paragraph break counts as one character,
        // matching the single separator between document blocks; a lone '\r' is still counted.
        if (text[i] == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
            continue;
        // Bit 1 marks bold and bit 2 underline, so a value of 3 means both.
        flags.append((sink.isBold(i) ? 1 : 0) | (sink.isUnderlined(i) ? 2 : 0));
    }
    return flags;
}

QList<int> documentFlags(const QTextDocument& doc)
{
    QList<int> flags;
    // Walks every fragment of every block and gives each character its fragment's flag; bold means
    // a weight of at least QFont::Bold.
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const int flag = (f.charFormat().fontWeight() >= QFont::Bold ? 1 : 0)
                | (f.charFormat().fontUnderline() ? 2 : 0);
            for (int i = 0; i < f.length(); ++i)
                flags.append(flag);
        }
        // The separator between blocks has no fragment of its own, so -1 is appended to keep
        // positions aligned with the recording's one-character breaks; none follows the last
        // block.
        if (block.next().isValid())
            flags.append(-1); // the break
    }
    return flags;
}

} // namespace

// Registers Case with the meta-type system so it can serve as a QTest data column and be read back
// with QFETCH.
Q_DECLARE_METATYPE(Case)

class TestTextCursorSink : public QObject {
    Q_OBJECT

private slots:
    // The box holds what the composer wrote, with the same bold, underline
    // and centring as the recording.
    void matchesTheRecording_data()
    {
        QTest::addColumn<Case>("reading");
        QTest::newRow("one card") << Case{QStringLiteral("One Card"), 1, {6}, {}};
        QTest::newRow("celtic reversed")
            << Case{QStringLiteral("Celtic Cross"), 10, {0, 11, 20, 26, 27, 5, 6, 7, 8, 77}, {0, 26, 77}};
        QTest::newRow("wheel") << Case{QStringLiteral("Wystran Wheel Spread(Tasmerin)"), 5, {1, 2, 3, 4, 5}, {3}};
        // A spread name and count with no catalogue entry, and no cards, must still produce
        // identical output from both sinks.
        QTest::newRow("unknown spread") << Case{QStringLiteral("-1"), -1, {}, {}};
    }

    void matchesTheRecording()
    {
        QFETCH(Case, reading);
        RecordingSink recording;
        compose(recording, reading);

        QTextDocument doc;
        TextCursorSink sink(&doc);
        compose(sink, reading);

        // The document's plain text uses "\n" between blocks, while composedText is compared with
        // the recording's own text, break characters included.
        QCOMPARE(doc.toPlainText(), recording.textWithNewlines());
        QCOMPARE(TextCursorSink::composedText(doc), recording.text());
        QCOMPARE(doc.blockCount(), recording.paragraphs().size());

        const QList<int> expected = recordedFlags(recording);
        const QList<int> actual = documentFlags(doc);
        QCOMPARE(actual.size(), expected.size());
        for (int i = 0; i < actual.size(); ++i) {
            // Break positions hold the -1 placeholder, which carries no format, so only their
            // count is checked, not their style.
            if (actual[i] >= 0)
                QVERIFY2(actual[i] == expected[i], qPrintable(QStringLiteral("at %1").arg(i)));
        }

        const QList<RecordingSink::Alignment> align = recording.paragraphAlignments();
        int b = 0;
        // Blocks and recorded paragraphs are indexed together; the block count check above keeps
        // align[b] in range.
        for (QTextBlock block = doc.begin(); block.isValid(); block = block.next(), ++b) {
            const bool centred = block.blockFormat().alignment() & Qt::AlignHCenter;
            QVERIFY2(centred == (align[b] == RecordingSink::Alignment::Centre), qPrintable(block.text()));
            // Rule lines, and only they, draw a ruler across the box.
            const bool ruler = block.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
            QCOMPARE(ruler, block.text() == ruleLine());
        }
    }

    // On a box, the body continues at its insertion point and leaves it behind
    // the inserted text; toEnd() moves it to the end first.
    void writesAtTheBoxInsertionPoint()
    {
        QTextEdit edit;
        edit.setPlainText(QStringLiteral("head tail"));
        QTextCursor caret = edit.textCursor();
        caret.setPosition(5);
        edit.setTextCursor(caret);

        // The sink is built after the caret was placed at 5, just behind "head ".
        TextCursorSink sink(&edit);
        sink.boldOn();
        sink.insert(QStringLiteral("mid\r\n"));
        sink.boldOff();
        QCOMPARE(edit.toPlainText(), QStringLiteral("head mid\ntail"));
        // 5, plus the three letters of "mid", plus one break character gives 9.
        QCOMPARE(edit.textCursor().position(), 9);

        // A caret moved by someone else between calls is respected.
        caret = edit.textCursor();
        caret.setPosition(0);
        edit.setTextCursor(caret);
        sink.insert(QStringLiteral(">"));
        QCOMPARE(edit.toPlainText(), QStringLiteral(">head mid\ntail"));

        sink.toEnd();
        sink.insert(QStringLiteral("!"));
        QCOMPARE(edit.toPlainText(), QStringLiteral(">head mid\ntail!"));
        QTextCursor probe(edit.document());
        // After ">" was inserted at 0, position 8 reads the character before it, which lies inside
        // "mid" and was written while bold was on.
        probe.setPosition(8); // behind "mid"
        QVERIFY(probe.charFormat().fontWeight() >= QFont::Bold);
        probe.movePosition(QTextCursor::End); // behind "!"
        // The "!" was inserted after boldOff, so its weight stays below bold.
        QVERIFY(probe.charFormat().fontWeight() < QFont::Bold);
    }

    // The box's own font stays; only weight and underline change.
    void keepsTheBoxFont()
    {
        QTextEdit edit;
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(9.75);
        edit.document()->setDefaultFont(font);
        QTextCharFormat format;
        format.setForeground(Qt::blue);
        // A blue foreground on the caret's format lets the test see whether the sink keeps or
        // replaces the existing character format.
        edit.setCurrentCharFormat(format);
        TextCursorSink sink(&edit);
        sink.underlineOn();
        sink.insert(QStringLiteral("x"));
        QTextCursor probe(edit.document());
        probe.setPosition(1);
        QVERIFY(probe.charFormat().fontUnderline());
        // Underline was added while the blue colour survived, so the sink merges its change into
        // the current format.
        QCOMPARE(probe.charFormat().foreground().color(), QColor(Qt::blue));
    }
};

// QTEST_MAIN is used because these tests create QTextEdit widgets, which need a QApplication.
QTEST_MAIN(TestTextCursorSink)
#include "test_text_cursor_sink.moc"
