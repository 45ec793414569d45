/*
 * Renders journal readings as plain text and as standalone HTML pages, and lists of reading
 * summaries as tab-separated text or an HTML table. An entry page is built from the heading table,
 * a caller-supplied picture fragment, the reading body and the notes. page() then wraps it with a
 * fixed style sheet and the suggested file name as title. User-entered fields are HTML-escaped as
 * they are inserted, while the stored reading HTML and the picture fragment go in unchanged.
 */
#include "journal/Format.h"

#include "deck/Deck.h"

#include <QRegularExpression>

namespace kestrune::journal {

namespace {

const QString kPageStyle = QStringLiteral(
    "body { font-family: Verdana, sans-serif; max-width: 52em; margin: 2em auto; }\n"
    "table.details td { padding-right: 12px; vertical-align: top; }\n");

// Passing title and style to one arg call fills %1 and %2 in a single pass, so a %2 typed in a
// title is not replaced by the style sheet. body is inserted as given.
QString page(const QString& title, const QString& body)
{
    return QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n"
                          "<style>\n%2</style>\n</head>\n<body>\n")
               .arg(title.toHtmlEscaped(), kPageStyle)
        + body + QStringLiteral("\n</body>\n</html>\n");
}

// Collapses every whitespace run, newlines and tabs included, into one space and trims the ends,
// so a field cannot break a line or a tab-separated row.
QString oneLine(const QString& text) { return text.simplified(); }

} // namespace

QString timeText(const QDateTime& when) { return when.toString(QStringLiteral("yyyy-MM-dd HH:mm")); }

QString deckText(const JournalEntry& e)
{
    // Any part other than Major or Minor is reported as the whole deck.
    QString text = e.deckPart == DeckPart::Major ? QStringLiteral("major arcana")
        : e.deckPart == DeckPart::Minor          ? QStringLiteral("minor arcana")
                                                 : QStringLiteral("whole deck");
    if (e.reversalAllowed)
        text += QStringLiteral(", reversals allowed");
    return text;
}

QString cardsText(const JournalEntry& e)
{
    QStringList cards;
    for (int i = 0; i < e.cards.size(); ++i) {
        const JournalCard& c = e.cards[i];
        // Indices that deck::IsCardIndex rejects show as "?", so a damaged card list still
        // renders. Cards are numbered from 1 in stored order, as in "2. ? (reversed)".
        QString name = deck::IsCardIndex(c.card) ? deck::CardName(c.card) : QStringLiteral("?");
        if (c.reversed)
            name += QStringLiteral(" (reversed)");
        cards << QStringLiteral("%1. %2").arg(i + 1).arg(name);
    }
    return cards.join(QStringLiteral(", "));
}

QString headingHtml(const JournalEntry& e)
{
    auto row = [](const QString& label, const QString& value) {
        return QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>\n")
            .arg(label.toHtmlEscaped(), value.toHtmlEscaped());
    };
    // The spread is escaped here and each row escapes both of its cells; the timeText value goes
    // in unescaped.
    return QStringLiteral("<h2>%1 &mdash; %2</h2>\n<table class=\"details\">\n")
               .arg(e.spread.toHtmlEscaped(), timeText(e.when))
        + row(QStringLiteral("Name"), e.querent) + row(QStringLiteral("Date of Birth"), e.dateOfBirth)
        + row(QStringLiteral("Country"), e.country) + row(QStringLiteral("Question"), e.question)
        + row(QStringLiteral("Deck"), deckText(e)) + row(QStringLiteral("Cards"), cardsText(e))
        + QStringLiteral("</table>\n");
}

QString plainAsHtml(const QString& text)
{
    // Escaping comes first so the <br> tags added below stay markup. CRLF is folded before the
    // breaks are added, so no carriage return is left in front of a <br>.
    QString html = text.toHtmlEscaped();
    html.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    html.replace(QLatin1Char('\n'), QStringLiteral("<br>\n"));
    return QStringLiteral("<p>") + html + QStringLiteral("</p>");
}

QString readingBodyHtml(const JournalEntry& e)
{
    // Plain text is used only when no HTML was stored.
    if (e.html.isEmpty())
        return plainAsHtml(e.text);
    // The greedy capture runs from the first opening body tag to the last closing one; the static
    // pattern is compiled once.
    static const QRegularExpression body(QStringLiteral("<body[^>]*>(.*)</body>"),
                                         QRegularExpression::DotMatchesEverythingOption
                                             | QRegularExpression::CaseInsensitiveOption);
    const auto match = body.match(e.html);
    // Without a body element, the stored HTML is used whole.
    return match.hasMatch() ? match.captured(1) : e.html;
}

QString notesHtml(const JournalEntry& e)
{
    // Notes of only whitespace produce nothing, not even the heading.
    if (e.notes.trimmed().isEmpty())
        return {};
    return QStringLiteral("<h3>Notes</h3>\n") + plainAsHtml(e.notes);
}

QString entryHtmlPage(const JournalEntry& e, const QString& pictureHtml)
{
    return page(suggestedFileName(e), headingHtml(e) + pictureHtml + QStringLiteral("<div class=\"reading\">\n")
                                          + readingBodyHtml(e) + QStringLiteral("\n</div>\n") + notesHtml(e));
}

QString entryText(const JournalEntry& e)
{
    QString text;
    auto line = [&](const QString& label, const QString& value) {
        text += label + QStringLiteral(": ") + value + QLatin1Char('\n');
    };
    line(QStringLiteral("Reading"), QString::number(e.id));
    line(QStringLiteral("Time"), timeText(e.when));
    line(QStringLiteral("Name"), e.querent);
    line(QStringLiteral("Date of Birth"), e.dateOfBirth);
    line(QStringLiteral("Country"), e.country);
    // Only the question is collapsed to one line; the other labelled values are written as stored.
    line(QStringLiteral("Question"), oneLine(e.question));
    line(QStringLiteral("Spread"), e.spread);
    line(QStringLiteral("Deck"), deckText(e));
    line(QStringLiteral("Cards"), cardsText(e));
    // The reading text follows a blank line with CRLF folded to LF, and a final newline is added
    // if missing. Notes are appended as stored.
    text += QLatin1Char('\n') + QString(e.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (!text.endsWith(QLatin1Char('\n')))
        text += QLatin1Char('\n');
    if (!e.notes.trimmed().isEmpty()) {
        text += QStringLiteral("\nNotes:\n") + e.notes;
        if (!e.notes.endsWith(QLatin1Char('\n')))
            text += QLatin1Char('\n');
    }
    return text;
}

QString listText(const QList<JournalSummary>& readings)
{
    QString text;
    // One line per reading with tab-separated fields. Querent and question are collapsed so
    // embedded tabs or newlines cannot split a row, while spread is written as stored.
    for (const JournalSummary& s : readings)
        text += QStringLiteral("%1\t%2\t%3\t%4\t%5\n")
                    .arg(s.id)
                    .arg(timeText(s.when), oneLine(s.querent), s.spread, oneLine(s.question));
    return text;
}

QString listHtml(const QList<JournalSummary>& readings)
{
    QString rows = QStringLiteral("<table>\n<tr><th>Id</th><th>Time</th><th>Querent</th><th>Spread</th>"
                                  "<th>Question</th></tr>\n");
    for (const JournalSummary& s : readings)
        rows += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td></tr>\n")
                    .arg(s.id)
                    .arg(timeText(s.when), s.querent.toHtmlEscaped(), s.spread.toHtmlEscaped(),
                         s.question.toHtmlEscaped());
    return page(QStringLiteral("Kestrune journal"), rows + QStringLiteral("</table>"));
}

QString suggestedFileName(const JournalEntry& e)
{
    QString name = QStringLiteral("Reading ") + e.when.toString(QStringLiteral("yyyy-MM-dd HHmm"));
    QString querent = e.querent.simplified();
    // Only characters that are safe in a file name on any system.
    static const QRegularExpression unsafe(QStringLiteral("[\\\\/:*?\"<>|]"));
    querent.remove(unsafe);
    // The querent is cut to its first 40 characters and left out when nothing remains after
    // removal. A querent made only of slashes, for example, gives just "Reading " plus the time.
    if (!querent.isEmpty())
        name += QLatin1Char(' ') + querent.left(40);
    return name;
}

} // namespace kestrune::journal
