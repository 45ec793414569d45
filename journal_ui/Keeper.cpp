/*
 * Owns the program's single journal and stores each reading the result frame shows. programJournal
 * opens the journal on first use and returns the same object while it stays open. keepShownReading
 * builds the entry through shownEntry, adds it and records the resulting id on the frame. A
 * failure is announced once, until closeProgramJournal clears the flag.
 */
#include "journal_ui/Keeper.h"

#include "platform/ui/Dialogs.h"
#include "platform/core/Seams.h"
#include "reading/Records.h"
#include "reading_ui/FrmMDI.h"

#include <QCoreApplication>
#include <QTextEdit>

#include <memory>

namespace kestrune::journal_ui {

namespace {

std::unique_ptr<journal::Journal> g_journal;
// Set by the first failure message so later failures stay silent.
bool g_toldNotKept = false;

void tellNotKept(QWidget* parent, const QString& reason)
{
    if (g_toldNotKept)
        return;
    g_toldNotKept = true;
    platform::showMessage(parent,
                          QStringLiteral("This reading could not be kept in the journal: %1.\n\n"
                                         "Your readings are shown as usual. This message is not repeated until "
                                         "the program starts again.")
                              .arg(reason),
                          platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
}

} // namespace

journal::Journal* programJournal(QWidget* parent, QString* error)
{
    // A journal that exists but is no longer open is opened again, not reused.
    if (g_journal && g_journal->isOpen())
        return g_journal.get();
    // The open is tried on a new object and moved into g_journal only on success, so a failed
    // attempt leaves the global as it was.
    auto opened = std::make_unique<journal::Journal>();
    if (!opened->open(journal::Journal::defaultPath())) {
        if (error)
            *error = opened->error();
        return nullptr;
    }
    if (!opened->notice().isEmpty())
        platform::showMessage(parent, opened->notice(), platform::MsgButtons::Ok, platform::MsgIcon::Information);
    g_journal = std::move(opened);
    // Closed while Qt is still there: the SQL driver's own state goes away
    // with the application, before static objects like this one are destroyed.
    static const bool closesWithTheApplication = [] {
        qAddPostRoutine([] { g_journal.reset(); });
        return true;
    }();
    Q_UNUSED(closesWithTheApplication);
    return g_journal.get();
}

void closeProgramJournal()
{
    g_journal.reset();
    g_toldNotKept = false;
}

journal::JournalEntry shownEntry(reading_ui::FrmMDI* frame)
{
    // The clock's time replaces whatever entryFor set. The text and HTML come from the result box
    // only when the frame has one.
    journal::JournalEntry e = journal::entryFor(reading::querentDetails(), reading::currentReading());
    e.when = platform::clock().now();
    if (frame && frame->rtbDisp1()) {
        e.text = frame->rtbDisp1()->toPlainText();
        e.html = frame->rtbDisp1()->toHtml();
    }
    return e;
}

qint64 keepShownReading(reading_ui::FrmMDI* frame)
{
    if (!frame)
        return 0;
    const journal::JournalEntry e = shownEntry(frame);
    QString reason;
    journal::Journal* j = programJournal(frame, &reason);
    qint64 id = 0;
    if (j) {
        id = j->add(e);
        if (id == 0)
            reason = j->error();
    }
    // Set even when the id is 0, so the frame drops the id of an earlier kept reading and
    // frameEntry falls back to the clock's time.
    frame->setProperty("journalEntryId", id);
    if (id == 0)
        tellNotKept(frame, reason.isEmpty() ? QStringLiteral("unknown reason") : reason);
    return id;
}

} // namespace kestrune::journal_ui
