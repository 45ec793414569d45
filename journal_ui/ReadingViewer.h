#pragma once

// A kept reading reopened: a window laid out like the result frame (the
// querent panel "picTop" with its four fields along the top, the reading table
// in the middle, the reading text on the right), all read-only. The table
// shows the kept cards with their turns, laid out at once: nothing is drawn
// again and nothing waits. Along the bottom: export, print and close.

#include "journal/Journal.h"

#include <QMainWindow>

class QLineEdit;
class QTextEdit;

namespace kestrune::reading_ui {
class FrmAuto;
}

namespace kestrune::journal_ui {

class ReadingViewer : public QMainWindow {
    Q_OBJECT

public:
    explicit ReadingViewer(const journal::JournalEntry& entry, QWidget* parent = nullptr);

    const journal::JournalEntry& entry() const { return m_entry; }
    reading_ui::FrmAuto* table() const { return m_table; }
    QTextEdit* readingText() const { return m_text; }
    // The cards as they lie on the table, for export and print.
    QImage tablePicture() const;

private:
    journal::JournalEntry m_entry;
    reading_ui::FrmAuto* m_table = nullptr;
    QTextEdit* m_text = nullptr;
};

// Opens a window for the entry and shows it.
ReadingViewer* openReading(const journal::JournalEntry& entry, QWidget* parent = nullptr);

} // namespace kestrune::journal_ui
