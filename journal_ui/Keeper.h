#pragma once

// Keeps every reading the result frame shows in the program's journal. The
// journal is opened on first use; when it cannot be opened or written the
// reading is still shown and the user is told once per run why it was not
// kept (a later reading tries again, silently).

#include "journal/Journal.h"

namespace kestrune::reading_ui {
class FrmMDI;
}

namespace kestrune::journal_ui {

// The journal at Journal::defaultPath(), opened (or created) on first use;
// null with the reason in `error` when that fails. A damaged file found while
// opening is set aside and the user told.
journal::Journal* programJournal(QWidget* parent = nullptr, QString* error = nullptr);
// Closes it and forgets what the user was told (the next use opens it again).
void closeProgramJournal();

// What the frame shows, as a journal entry: the querent details and the
// reading's records, the reading text as the box holds it, the clock's time.
journal::JournalEntry shownEntry(reading_ui::FrmMDI* frame);

// Stores the frame's reading; returns its id (0 when it was not kept). The
// frame remembers the id as its "journalEntryId" property.
qint64 keepShownReading(reading_ui::FrmMDI* frame);

} // namespace kestrune::journal_ui
