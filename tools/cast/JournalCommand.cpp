/*
 * Answers kestrune-cast's journal options. It opens the journal given by path, or the default one,
 * only if it already exists. It then prints one entry or the list of all entries, as text or HTML.
 * Open failures return exit code 2, and an unknown ID returns 1.
 */
#include "tools/cast/JournalCommand.h"

#include "journal/Format.h"
#include "journal/Journal.h"

namespace kestrune::cast {

CommandOutput RunJournalCommand(const CastRequest& request)
{
    CommandOutput result;
    const QString path = request.journalPath.value_or(journal::Journal::defaultPath());
    journal::Journal j;
    if (!j.open(path, journal::Journal::OpenMode::ExistingOnly)) {
        result.exitCode = 2;
        result.err = QStringLiteral("cannot read the journal %1: %2").arg(path, j.error());
        return result;
    }
    const bool html = request.format == OutputFormat::Html;
    // An ID takes precedence: only that entry is printed, and listJournal is never consulted.
    if (request.showId) {
        const auto e = j.entry(*request.showId);
        if (!e) {
            result.exitCode = 1;
            result.err = j.error();
            return result;
        }
        result.out = html ? journal::entryHtmlPage(*e) : journal::entryText(*e);
        return result;
    }
    const QList<journal::JournalSummary> readings = j.list();
    result.out = html ? journal::listHtml(readings) : journal::listText(readings);
    return result;
}

} // namespace kestrune::cast
