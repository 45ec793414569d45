#pragma once

// Attaches the journal to the reading windows: every reading the result frame
// shows is kept, the result frame gets a "&Journal" menu (open the journal,
// export or print the reading shown) and the querent window's File menu an
// entry that opens the journal.

class QMenu;
class QWidget;

namespace kestrune::reading_ui {
class FrmMDI;
}

namespace kestrune::journal_ui {

void installJournal();

// The parts installJournal() wires, for tests that build the windows by hand.
void addResultMenu(reading_ui::FrmMDI* frame);
void addQuerentMenuEntries(QMenu* file);

} // namespace kestrune::journal_ui
