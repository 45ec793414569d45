/*
 * Builds the plain-text test report: a title underlined with dashes, then one line per asked card
 * with its number, name, reversed mark and outcome, then a rule of underscores and a summary, all
 * joined by CR LF. composeTestReport gets names from a callback, and buildTestReport supplies them
 * by filtering its own tblCards recordset by ID. saveTestReport appends a final CR LF and writes
 * the text in the local 8-bit encoding.
 */
#include "tutor/TestReport.h"

#include "platform/core/AppInfo.h"
#include "platform/core/SaveFile.h"


namespace kestrune::tutor {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

// The number is padded to two digits, and the name is padded so outcomes start in one column. The
// Fool (8 characters) gets 28 spaces; after " (Reversed)" (11 characters) it gets 17; both end at
// 36. Longer names get no padding.
QString reportLine(int number, const QString& name, bool reversed, const QString& outcome)
{
    QString line = QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
    line += QStringLiteral(".      ");
    line += name;
    qsizetype padding;
    if (reversed) {
        line += QStringLiteral(" (Reversed)");
        padding = 25 - name.size();
    } else {
        padding = 36 - name.size();
    }
    if (padding > 0)
        line += QString(padding, QLatin1Char(' '));
    line += outcome;
    return line;
}

// Any non-zero result is Correct in a description test; a keyword test shows, for example, 2 Out
// Of 3 Correct.
QString outcomeText(TestType type, int result, int required)
{
    if (type == TestType::Description)
        return result != 0 ? QStringLiteral("Correct") : QStringLiteral("Wrong");
    return QString::number(result) + QStringLiteral(" Out Of ") + QString::number(required)
        + QStringLiteral(" Correct");
}

QString summaryText(const TestOutcome& outcome)
{
    if (outcome.type == TestType::Description)
        return QString::number(outcome.totalCorrect) + QStringLiteral(" out of ")
            + QString::number(outcome.cardCount) + QStringLiteral(" questions correct");
    // Keyword tests count choices: 4 cards needing 3 each, with 7 right, give 7/12 choice(s) from
    // 4 questions were correct.
    return QString::number(outcome.totalCorrect) + QStringLiteral("/")
        + QString::number(outcome.cardCount * outcome.required) + QStringLiteral(" choice(s) from ")
        + QString::number(outcome.cardCount) + QStringLiteral(" questions were correct");
}

TestReport composeTestReport(const TestOutcome& outcome, const std::function<QString(int)>& nameOf)
{
    TestReport report;
    const QString title = QStringLiteral("Test Report For ") + appinfo::title();
    QString text = title + kCrLf + QString(title.size(), QLatin1Char('-')) + kCrLf + kCrLf;
    const qsizetype answered = outcome.askedCards.size();
    for (qsizetype k = 0; k < answered; ++k) {
        const int id = outcome.askedCards.at(k);
        // A missing result counts as 0, and a missing flag as not reversed.
        const int result = k < outcome.results.size() ? outcome.results.at(k) : 0;
        const bool reversed = k < outcome.reversedFlags.size() && outcome.reversedFlags.at(k);
        // Without a callback, every name is blank.
        text += reportLine(int(k + 1), nameOf ? nameOf(id) : QString(), reversed,
                           outcomeText(outcome.type, result, outcome.required));
        text += kCrLf;
    }
    text += QString(64, QLatin1Char('_')) + kCrLf;
    report.summary = summaryText(outcome);
    // The summary is also kept on its own, and the text ends with it without a line break.
    text += report.summary;
    report.text = text;
    return report;
}

TestReport buildTestReport(const TestOutcome& outcome, const std::shared_ptr<Connection>& connection)
{
    Recordset cards;
    OpenRecordset(cards, connection, QStringLiteral("SELECT * FROM tblCards"));
    return composeTestReport(outcome, [&cards](int id) {
        // The filter is cleared after each lookup; an ID not in the table leaves no rows, so the
        // name is empty.
        cards.setFilter(QStringLiteral("ID=") + QString::number(id));
        QString name = cards.RecordCount() > 0 ? cards.text(QStringLiteral("Name")) : QString();
        cards.setFilter(QString());
        return name;
    });
}

bool saveTestReport(const QString& path, const QString& text, QString* error)
{
    // A folder, a device or a pipe under the chosen name is refused, never
    // replaced; a failed write leaves the old report whole.
    return platform::saveFile(path, (text + kCrLf).toLocal8Bit(), error);
}

} // namespace kestrune::tutor
