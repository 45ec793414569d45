#pragma once

// The journal window: the kept readings newest first (date, querent, spread,
// question), narrowed by a search box (querent, question, card name, note
// text), a spread and a date range; beside the list the chosen reading's notes,
// saved as they are typed, and how often each card came up among the readings
// listed (a table, most frequent first, and a bar chart of the leaders).
// Readings are reopened on the table, exported, printed or deleted from here.

#include "journal/Journal.h"

#include <QAbstractTableModel>
#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QTableWidget;
class QTimer;

class QChartView;

namespace kestrune::journal_ui {

// The list's rows: one per summary.
class ReadingListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;
    void setReadings(QList<journal::JournalSummary> readings);
    const journal::JournalSummary* at(int row) const;
    int rowOf(qint64 id) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<journal::JournalSummary> m_rows;
};

class JournalWindow : public QWidget {
    Q_OBJECT

public:
    // Shows the program's journal; when it cannot be opened the user is told
    // why and the window stays empty.
    explicit JournalWindow(QWidget* parent = nullptr);
    ~JournalWindow() override;

    // Reads the list and the counts again with the current filter.
    void refresh();
    journal::JournalFilter filter() const;
    ReadingListModel* model() const { return m_model; }
    QTableView* list() const { return m_list; }
    QPlainTextEdit* notes() const { return m_notes; }
    QTableWidget* cardCounts() const { return m_counts; }
    // The selected reading's id, 0 when none.
    qint64 selectedId() const;
    void selectId(qint64 id);

    // The commands of the buttons.
    void openSelected();
    void deleteSelected();
    void exportSelectedPdf();
    void exportSelectedHtml();
    void printSelected();
    // Saves notes still waiting for the typing pause.
    void saveNotesNow();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void selectionChanged();
    void updateCounts();
    std::optional<journal::JournalEntry> selectedEntry();
    void withSelected(const std::function<void(const journal::JournalEntry&)>& command);

    journal::Journal* m_journal = nullptr;
    ReadingListModel* m_model = nullptr;
    QLineEdit* m_search = nullptr;
    QComboBox* m_spread = nullptr;
    QCheckBox* m_fromOn = nullptr;
    QCheckBox* m_toOn = nullptr;
    QDateEdit* m_from = nullptr;
    QDateEdit* m_to = nullptr;
    QTableView* m_list = nullptr;
    QLabel* m_shown = nullptr;
    QPlainTextEdit* m_notes = nullptr;
    QLabel* m_notesState = nullptr;
    QTableWidget* m_counts = nullptr;
    QChartView* m_chart = nullptr;
    QList<QPushButton*> m_entryButtons;
    QTimer* m_searchTimer = nullptr;
    QTimer* m_notesTimer = nullptr;
    qint64 m_notesId = 0;  // the reading the notes box shows
    bool m_notesDirty = false;
    bool m_loadingNotes = false;
    bool m_toldNotesFailed = false;
    bool m_busy = false; // a command on the selected reading is running
};

// The one journal window, created and raised on demand.
JournalWindow* showJournalWindow();
JournalWindow* existingJournalWindow();

} // namespace kestrune::journal_ui
