/*
 * Shows the kept readings and works on the chosen one. The window reads summaries from
 * programJournal's journal using a filter built from the search box, the spread combo and the
 * optional date bounds, and puts them in ReadingListModel. It keeps the selection by id across
 * reloads and counts the cards under the same filter into a table and a chart. Notes are loaded
 * when a reading is selected and written after a typing pause. Reloading, changing the selection,
 * running a command and closing each call saveNotesNow first, so pending text is stored under the
 * id it was typed for. showJournalWindow reuses one window through g_window.
 */
#include "journal_ui/JournalWindow.h"

#include "journal_ui/Export.h"
#include "journal_ui/Keeper.h"
#include "journal_ui/ReadingViewer.h"

#include "deck/Deck.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Icons.h"
#include "platform/core/Seams.h"
#include "reading_ui/FormKit.h"
#include "reading_ui/Replay.h"
#include "spreads/Spreads.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QBoxLayout>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QValueAxis>

namespace kestrune::journal_ui {

namespace {

// Being a QPointer, this becomes null by itself when the window, which is deleted on close, is
// destroyed.
QPointer<JournalWindow> g_window;

// Notes are written once the typing pauses this long.
constexpr int kNotesPauseMs = 700;
// Each keystroke restarts a single-shot timer, so the list reloads only after typing has paused
// for 250 ms.
constexpr int kSearchPauseMs = 250;
// The chart shows the cards that came up most often.
constexpr int kChartCards = 10;

} // namespace

// ---- ReadingListModel -------------------------------------------------------

void ReadingListModel::setReadings(QList<journal::JournalSummary> readings)
{
    // The whole list is replaced, which drops the view's selection. refresh selects the remembered
    // id again afterwards.
    beginResetModel();
    m_rows = std::move(readings);
    endResetModel();
}

const journal::JournalSummary* ReadingListModel::at(int row) const
{
    // A row outside the list gives null, so callers holding a stale row never read past the end.
    return row >= 0 && row < m_rows.size() ? &m_rows[row] : nullptr;
}

int ReadingListModel::rowOf(qint64 id) const
{
    // A linear scan that returns -1 when the id is not listed. refresh uses it to tell whether the
    // earlier selection survived the new filter.
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].id == id)
            return i;
    return -1;
}

int ReadingListModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: only the invisible root has rows, and no row has children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ReadingListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 4; }

QVariant ReadingListModel::data(const QModelIndex& index, int role) const
{
    // Only the display and tooltip roles answer. In the question column the display collapses line
    // breaks and runs of spaces with simplified(), and the tooltip keeps the question as typed.
    const journal::JournalSummary* s = at(index.row());
    if (!s || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    switch (index.column()) {
    case 0: return QLocale().toString(s->when, QLocale::ShortFormat);
    case 1: return s->querent;
    case 2: return s->spread;
    case 3: return role == Qt::DisplayRole ? s->question.simplified() : s->question;
    default: return {};
    }
}

QVariant ReadingListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case 0: return QStringLiteral("Date");
    case 1: return QStringLiteral("Querent");
    case 2: return QStringLiteral("Spread");
    case 3: return QStringLiteral("Question");
    default: return {};
    }
}

// ---- JournalWindow ----------------------------------------------------------

JournalWindow::JournalWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmJournal"));
    // Closing destroys the window. g_window then becomes null and the next showJournalWindow
    // builds a fresh window.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Kestrune Journal"));
    setWindowIcon(platform::programIcon());

    auto* outer = new QVBoxLayout(this);

    auto* filters = new QHBoxLayout;
    filters->addWidget(new QLabel(QStringLiteral("&Search:"), this));
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("txtSearch"));
    m_search->setPlaceholderText(QStringLiteral("Querent, question, card or note"));
    m_search->setClearButtonEnabled(true);
    // Item 0 of the filter row is the label just added, so its &S mnemonic moves focus to the
    // search box.
    qobject_cast<QLabel*>(filters->itemAt(0)->widget())->setBuddy(m_search);
    filters->addWidget(m_search, 2);
    filters->addWidget(new QLabel(QStringLiteral("Spread:"), this));
    m_spread = new QComboBox(this);
    m_spread->setObjectName(QStringLiteral("cmbSpread"));
    // The "All spreads" item carries an empty string as its data. Every other item carries the
    // spread's name, which filter() reads through currentData().
    m_spread->addItem(QStringLiteral("All spreads"), QString());
    for (const spreads::Spread& s : spreads::AllSpreads())
        m_spread->addItem(s.name, s.name);
    filters->addWidget(m_spread, 1);
    // Checking a box enables its date edit and reloads. A date change reloads only while its box
    // is checked, because an unchecked bound is left out of the filter.
    auto dateFilter = [&](const char* checkName, const char* editName, const QString& caption, QCheckBox*& check,
                          QDateEdit*& edit, const QDate& initial) {
        check = new QCheckBox(caption, this);
        check->setObjectName(QString::fromLatin1(checkName));
        edit = new QDateEdit(initial, this);
        edit->setObjectName(QString::fromLatin1(editName));
        edit->setCalendarPopup(true);
        edit->setEnabled(false);
        connect(check, &QCheckBox::toggled, edit, &QWidget::setEnabled);
        connect(check, &QCheckBox::toggled, this, &JournalWindow::refresh);
        connect(edit, &QDateEdit::dateChanged, this, [this, check] {
            if (check->isChecked())
                refresh();
        });
        filters->addWidget(check);
        filters->addWidget(edit);
    };
    // From starts one month before today and To starts at today. Both stay out of the filter until
    // checked.
    const QDate today = platform::clock().today();
    dateFilter("chkFrom", "dtFrom", QStringLiteral("&From"), m_fromOn, m_from, today.addMonths(-1));
    dateFilter("chkTo", "dtTo", QStringLiteral("&To"), m_toOn, m_to, today);
    outer->addLayout(filters);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    auto* left = new QWidget(splitter);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    m_model = new ReadingListModel(this);
    m_list = new QTableView(left);
    m_list->setObjectName(QStringLiteral("lstReadings"));
    m_list->setModel(m_model);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setAlternatingRowColors(true);
    m_list->setWordWrap(false);
    m_list->verticalHeader()->hide();
    // Rows of one height: no measuring of 10,000 rows when the list is shown.
    m_list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_list->horizontalHeader()->setStretchLastSection(true);
    // Column 0 is sized from a sample date-time in the locale's short format, with two-digit day,
    // month, hour and minute, plus 24 pixels of margin.
    m_list->setColumnWidth(0, m_list->fontMetrics().horizontalAdvance(
                                  QLocale().toString(QDateTime(QDate(2026, 12, 28), QTime(23, 58)),
                                                     QLocale::ShortFormat))
                                  + 24);
    m_list->setColumnWidth(1, 130);
    m_list->setColumnWidth(2, 170);
    leftLayout->addWidget(m_list, 1);
    m_shown = new QLabel(left);
    m_shown->setObjectName(QStringLiteral("lblShown"));
    leftLayout->addWidget(m_shown);

    auto* tabs = new QTabWidget(splitter);
    auto* notesPage = new QWidget(tabs);
    auto* notesLayout = new QVBoxLayout(notesPage);
    m_notes = new QPlainTextEdit(notesPage);
    m_notes->setObjectName(QStringLiteral("txtNotes"));
    m_notes->setPlaceholderText(QStringLiteral("Your notes on this reading"));
    // Stays disabled until a reading that the journal can supply is selected; see
    // selectionChanged.
    m_notes->setEnabled(false);
    notesLayout->addWidget(m_notes, 1);
    m_notesState = new QLabel(notesPage);
    m_notesState->setObjectName(QStringLiteral("lblNotesState"));
    notesLayout->addWidget(m_notesState);
    tabs->addTab(notesPage, QStringLiteral("&Notes"));

    auto* countsPage = new QWidget(tabs);
    auto* countsLayout = new QVBoxLayout(countsPage);
    // Starts with no rows; updateCounts sets the row count each time.
    m_counts = new QTableWidget(0, 2, countsPage);
    m_counts->setObjectName(QStringLiteral("tblCardCounts"));
    m_counts->setHorizontalHeaderLabels({QStringLiteral("Card"), QStringLiteral("Times")});
    m_counts->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_counts->verticalHeader()->hide();
    m_counts->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    countsLayout->addWidget(m_counts, 1);
    m_chart = new QChartView(countsPage);
    m_chart->setObjectName(QStringLiteral("chtCardCounts"));
    m_chart->setRenderHint(QPainter::Antialiasing);
    m_chart->setMinimumHeight(260);
    countsLayout->addWidget(m_chart, 1);
    tabs->addTab(countsPage, QStringLiteral("&Cards"));
    // The list takes three parts of the extra width and the tabs two.
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    outer->addWidget(splitter, 1);

    auto* buttons = new QHBoxLayout;
    // Buttons marked perEntry are collected so selectionChanged can enable them only while a
    // reading is selected. Close is not one of them.
    auto button = [&](const char* name, const QString& caption, void (JournalWindow::*slot)(), bool perEntry) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
        if (perEntry)
            m_entryButtons.append(b);
        return b;
    };
    button("cmdOpen", QStringLiteral("&Open"), &JournalWindow::openSelected, true);
    button("cmdExportPdf", QStringLiteral("Export &PDF..."), &JournalWindow::exportSelectedPdf, true);
    button("cmdExportHtml", QStringLiteral("Export &HTML..."), &JournalWindow::exportSelectedHtml, true);
    button("cmdPrint", QStringLiteral("P&rint..."), &JournalWindow::printSelected, true);
    button("cmdDelete", QStringLiteral("&Delete..."), &JournalWindow::deleteSelected, true);
    buttons->addStretch(1);
    auto* close = new QPushButton(QStringLiteral("C&lose"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(close);
    outer->addLayout(buttons);

    m_searchTimer = new QTimer(this);
    m_searchTimer->setSingleShot(true);
    m_searchTimer->setInterval(kSearchPauseMs);
    connect(m_searchTimer, &QTimer::timeout, this, &JournalWindow::refresh);
    // qOverload picks the argument-less start(), so each change restarts the pause.
    connect(m_search, &QLineEdit::textChanged, m_searchTimer, qOverload<>(&QTimer::start));
    // A spread change reloads at once, without the search pause.
    connect(m_spread, &QComboBox::currentIndexChanged, this, &JournalWindow::refresh);

    m_notesTimer = new QTimer(this);
    m_notesTimer->setSingleShot(true);
    m_notesTimer->setInterval(kNotesPauseMs);
    connect(m_notesTimer, &QTimer::timeout, this, &JournalWindow::saveNotesNow);
    // setPlainText in selectionChanged also emits textChanged. m_loadingNotes stops that load from
    // counting as an edit, and an m_notesId of 0 means no reading is shown, so there is nothing to
    // mark as unsaved.
    connect(m_notes, &QPlainTextEdit::textChanged, this, [this] {
        if (m_loadingNotes || m_notesId == 0)
            return;
        m_notesDirty = true;
        m_notesState->setText(QStringLiteral("Not saved yet"));
        m_notesTimer->start();
    });
    connect(m_list, &QAbstractItemView::doubleClicked, this, &JournalWindow::openSelected);
    // Connected after setModel, because the view's selection model belongs to the model it was
    // given.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &JournalWindow::selectionChanged);

    resize(1000, 640);

    QString reason;
    // If opening fails, m_journal stays null. refresh then lists nothing, and every command stops
    // at selectedEntry.
    m_journal = programJournal(this, &reason);
    if (!m_journal)
        platform::showMessage(this, QStringLiteral("The journal cannot be opened: %1.").arg(reason),
                              platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
    // The first fill. With nothing selected, selectionChanged disables the per-reading buttons and
    // the notes box.
    refresh();
}

JournalWindow::~JournalWindow()
{
    // Cleared only if the global still points at this window.
    if (g_window == this)
        g_window = nullptr;
}

journal::JournalFilter JournalWindow::filter() const
{
    journal::JournalFilter f;
    f.text = m_search->text();
    f.spread = m_spread->currentData().toString();
    if (m_fromOn->isChecked())
        f.from = m_from->date();
    if (m_toOn->isChecked())
        f.to = m_to->date();
    return f;
}

void JournalWindow::refresh()
{
    // Pending notes are written first, because the reload resets the model and selectionChanged
    // would reload the notes box. The selected id is read next, before the reset clears the
    // selection.
    saveNotesNow();
    const qint64 selected = selectedId();
    // The reload covers any search still waiting, so the pending timer would only repeat it.
    m_searchTimer->stop();
    m_model->setReadings(m_journal ? m_journal->list(filter()) : QList<journal::JournalSummary>());
    const int shown = m_model->rowCount();
    // For example, 1 gives "1 reading" and 0 gives "0 readings".
    m_shown->setText(shown == 1 ? QStringLiteral("1 reading") : QStringLiteral("%1 readings").arg(shown));
    // If the previous reading is still listed, selecting it again runs selectionChanged through
    // the signal. Otherwise it is called directly, so the buttons and notes box follow the now
    // empty selection.
    if (selected != 0 && m_model->rowOf(selected) >= 0)
        selectId(selected);
    else
        selectionChanged();
    updateCounts();
}

void JournalWindow::updateCounts()
{
    // The first count is taken as the largest and the first kChartCards as the leaders, so the
    // code relies on the journal returning counts most frequent first.
    const QList<journal::CardCount> counts = m_journal ? m_journal->cardCounts(filter()) : QList<journal::CardCount>();
    m_counts->setRowCount(int(counts.size()));
    for (int i = 0; i < counts.size(); ++i) {
        m_counts->setItem(i, 0, new QTableWidgetItem(deck::CardName(counts[i].card)));
        auto* n = new QTableWidgetItem(QString::number(counts[i].count));
        n->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_counts->setItem(i, 1, n);
    }

    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setTitle(QStringLiteral("Cards that came up most often"));
    if (!counts.isEmpty()) {
        // Bars across, the names readable beside them; the most frequent on top.
        auto* set = new QBarSet(QStringLiteral("Times"));
        QStringList names;
        // For example, 25 counts give 10 bars and 4 counts give 4.
        const int shown = int(qMin<qsizetype>(counts.size(), kChartCards));
        // Filled backwards because the horizontal series draws its first category at the bottom.
        // With 3 counts, the order appended is 2, 1, 0, so count 0 ends up drawn last, at the top.
        for (int i = shown - 1; i >= 0; --i) {
            *set << counts[i].count;
            names << deck::CardName(counts[i].card);
        }
        auto* series = new QHorizontalBarSeries;
        series->append(set);
        chart->addSeries(series);
        auto* axisY = new QBarCategoryAxis;
        axisY->append(names);
        axisY->setTruncateLabels(false);
        chart->addAxis(axisY, Qt::AlignLeft);
        series->attachAxis(axisY);
        auto* axisX = new QValueAxis;
        // The axis runs from 0 to the top count with min(most, 5) + 1 ticks. For example, most = 3
        // gives ticks at 0, 1, 2 and 3, and most = 40 gives ticks at 0, 8, 16, 24, 32 and 40, so
        // the %d labels are whole numbers.
        const int most = counts.first().count;
        axisX->setRange(0, most);
        axisX->setLabelFormat(QStringLiteral("%d"));
        axisX->setTickCount(qMin(most, 5) + 1);
        chart->addAxis(axisX, Qt::AlignBottom);
        series->attachAxis(axisX);
    }
    // QChartView::setChart releases the previous chart without deleting it. The new chart is
    // installed first, so the view never holds a deleted chart, and then the old one is deleted.
    QChart* old = m_chart->chart();
    m_chart->setChart(chart);
    delete old;
}

qint64 JournalWindow::selectedId() const
{
    // Single selection, so the first selected row is the only one.
    const QModelIndexList rows = m_list->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return 0;
    const journal::JournalSummary* s = m_model->at(rows.first().row());
    // Gives 0 when nothing is selected or the row no longer has a summary.
    return s ? s->id : 0;
}

void JournalWindow::selectId(qint64 id)
{
    const int row = m_model->rowOf(id);
    if (row < 0)
        return;
    m_list->selectRow(row);
    m_list->scrollTo(m_model->index(row, 0));
}

void JournalWindow::selectionChanged()
{
    // Saves the notes of the reading being left before m_notesId moves to the new one.
    saveNotesNow();
    const qint64 id = selectedId();
    for (QPushButton* b : m_entryButtons)
        b->setEnabled(id != 0);
    // m_notesId goes to 0 before loading, so if no entry is found, no earlier id remains attached
    // to the box.
    m_loadingNotes = true;
    m_notesId = 0;
    // Reads the full entry so the box gets its stored notes. When there is no selection, no
    // journal or no entry with that id, the box is cleared and disabled.
    if (const auto e = id != 0 && m_journal ? m_journal->entry(id) : std::nullopt) {
        m_notes->setPlainText(e->notes);
        m_notes->setEnabled(true);
        m_notesId = id;
    } else {
        m_notes->clear();
        m_notes->setEnabled(false);
    }
    // Cleared so a "Saved" from the previous reading does not remain.
    m_notesState->clear();
    m_loadingNotes = false;
}

void JournalWindow::saveNotesNow()
{
    // A direct save makes the pending pause unnecessary.
    m_notesTimer->stop();
    if (!m_notesDirty || m_notesId == 0 || !m_journal)
        return;
    // The flag is cleared before writing, so a failed write is not retried on every later call.
    // The text stays in the box, and the next keystroke marks it unsaved again.
    m_notesDirty = false;
    if (m_journal->setNotes(m_notesId, m_notes->toPlainText())) {
        m_notesState->setText(QStringLiteral("Saved"));
        return;
    }
    m_notesState->setText(QStringLiteral("Not saved: ") + m_journal->error());
    // The state label shows every failure, but the message box appears only once for each window.
    if (!m_toldNotesFailed) {
        m_toldNotesFailed = true;
        platform::showMessage(this,
                              QStringLiteral("Your notes could not be saved in the journal: %1.")
                                  .arg(m_journal->error()),
                              platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
    }
}

std::optional<journal::JournalEntry> JournalWindow::selectedEntry()
{
    // Saving first means the entry read back carries the latest notes, so exports and prints
    // include them.
    saveNotesNow();
    const qint64 id = selectedId();
    if (id == 0 || !m_journal)
        return std::nullopt;
    return m_journal->entry(id);
}

void JournalWindow::withSelected(const std::function<void(const journal::JournalEntry&)>& command)
{
    // Laying a table out turns pictures while handling events: a second
    // command clicked meanwhile waits for the first instead of running inside it.
    if (m_busy)
        return;
    const auto e = selectedEntry();
    if (!e)
        return;
    // The command can process events in which this window is closed and, since it deletes itself
    // on close, destroyed. The guard tells whether m_busy may still be written.
    QPointer<JournalWindow> self(this);
    m_busy = true;
    command(*e);
    if (self)
        m_busy = false;
}

void JournalWindow::openSelected()
{
    // Opened without a parent, so the viewer is independent of this window.
    withSelected([](const journal::JournalEntry& e) { openReading(e); });
}

void JournalWindow::exportSelectedPdf()
{
    withSelected([this](const journal::JournalEntry& e) {
        // The picture is made from the entry's stored reading, because this window has no table of
        // its own.
        exportPdf(this, e, reading_ui::TablePictureFor(e.toReading()));
    });
}

void JournalWindow::exportSelectedHtml()
{
    withSelected([this](const journal::JournalEntry& e) {
        exportHtml(this, e, reading_ui::TablePictureFor(e.toReading()));
    });
}

void JournalWindow::printSelected()
{
    withSelected([this](const journal::JournalEntry& e) {
        printReading(this, e, reading_ui::TablePictureFor(e.toReading()));
    });
}

void JournalWindow::deleteSelected()
{
    // Checks m_busy itself because deletion does not go through withSelected.
    if (m_busy)
        return;
    const auto e = selectedEntry();
    if (!e)
        return;
    // A blank querent, for example only spaces, leaves the " for ..." part out of the question.
    const QString who = e->querent.trimmed().isEmpty() ? QString() : QStringLiteral(" for ") + e->querent.trimmed();
    const platform::MsgAnswer answer = platform::showMessage(
        this,
        QStringLiteral("Delete the %1 reading of %2%3 from the journal, with its notes?\n\nThis cannot be undone.")
            .arg(e->spread, QLocale().toString(e->when, QLocale::ShortFormat), who),
        platform::MsgButtons::YesNo, platform::MsgIcon::Question);
    if (answer != platform::MsgAnswer::Yes)
        return;
    // When removal fails, the list and notes are left as they were.
    if (!m_journal->remove(e->id)) {
        platform::showMessage(this, QStringLiteral("The reading could not be deleted: %1.").arg(m_journal->error()),
                              platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
        return;
    }
    // Cleared before refresh because refresh's saveNotesNow would otherwise write pending notes to
    // the deleted id.
    m_notesId = 0;
    m_notesDirty = false;
    refresh();
}

void JournalWindow::closeEvent(QCloseEvent* event)
{
    saveNotesNow();
    QWidget::closeEvent(event);
}

JournalWindow* showJournalWindow()
{
    // Only a new window is centred. An existing one keeps its place and is reloaded, so readings
    // kept since it was opened are listed.
    if (!g_window) {
        g_window = new JournalWindow;
        // Like every other window of the program, it first opens in the
        // middle of the screen.
        reading_ui::centreOnScreen(g_window);
    } else {
        g_window->refresh();
    }
    g_window->show();
    g_window->raise();
    g_window->activateWindow();
    return g_window;
}

// Never creates a window; gives null when none is open.
JournalWindow* existingJournalWindow() { return g_window; }

} // namespace kestrune::journal_ui
