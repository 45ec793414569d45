/*
 * Drives the goals tab over controls built by the window. The goals are held in m_goals, read from
 * and written to the goals file as a whole, and shown in ListView1 as either the current or the
 * achieved ones. Each row carries its goal's index in m_goals in a key that goalIndex reads back,
 * and m_shown holds the index of the goal in the fields, which a save updates. Every change writes
 * the whole list and puts m_goals back if the write fails; otherwise the list is rebuilt, so the
 * row keys match the new indices. m_filling mutes the list's current-item handler while the code
 * itself changes the selection.
 */
#include "tutor/ui/GoalsController.h"

#include "platform/ui/Dialogs.h"
#include "platform/core/Seams.h"
#include "widgets/DatePicker.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTextEdit>
#include <QTreeWidget>

namespace kestrune::tutor_ui {

using tutor::GoalRecord;

namespace {

const QString kKeyPrefix = QStringLiteral("_");

void showError(QWidget* window, const QString& text)
{
    platform::showMessage(window, text, platform::MsgButtons::Ok, platform::MsgIcon::Critical);
}

void showWarning(QWidget* window, const QString& text)
{
    platform::showMessage(window, text, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
}

} // namespace

GoalsController::GoalsController(const GoalsControls& controls, QWidget* window)
    : QObject(window), m_c(controls), m_window(window)
{
    // A click anywhere on a row, its tick box included, makes that goal the
    // selected one as well as the one shown, so a save updates that goal.
    connect(m_c.ListView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        // selectQuietly makes the row current with m_filling set, so the currentItemChanged
        // handler below does not show the goal before ShowGoal does.
        if (item && m_c.ListView1->currentItem() != item)
            selectQuietly(item);
        ShowGoal(item);
    });
    // Moving through the list with the keyboard shows the goal as a click does.
    connect(m_c.ListView1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // Skipped while the list is being filled or selected by the code, which then shows the
        // goal itself; a null item, as when the list is cleared, shows nothing.
        if (!m_filling && item)
            ShowGoal(item);
    });
    // Button 0 shows the current goals and button 1 the achieved ones.
    for (int i = 0; i < 2; ++i)
        connect(m_c.optGoals[std::size_t(i)], &QPushButton::clicked, this, [this, i] { optGoals_Click(i); });
    // A date change only refreshes the day count; the progress labels change only when a goal is
    // shown or the view is redrawn.
    connect(m_c.mydtpStartingDate, &widgets::UserControl1::DateChanged, this, &GoalsController::dates_DateChanged);
    connect(m_c.mydtpEndingDate, &widgets::UserControl1::DateChanged, this, &GoalsController::dates_DateChanged);
    connect(m_c.cmdNewGoal, &QPushButton::clicked, this, &GoalsController::cmdNewGoal_Click);
    connect(m_c.cmdSaveGoals, &QPushButton::clicked, this, &GoalsController::cmdSaveGoals_Click);
    connect(m_c.cmdMarkAchived, &QPushButton::clicked, this, &GoalsController::cmdMarkAchived_Click);
    connect(m_c.cmdDeleteGoals, &QPushButton::clicked, this, &GoalsController::cmdDeleteGoals_Click);
}

void GoalsController::load()
{
    // Without a goals file nothing is read and the tab stays as the window built it.
    if (!QFileInfo::exists(m_file.path()))
        return;
    ReadGoals();
    tellAboutTheRead();
    // Checked again after the read and its message: when the file is not there now, neither view
    // is filled.
    if (!m_file.exists())
        return;
    m_c.optGoals[0]->setChecked(true);
    optGoals_Click(0);
    if (m_c.ListView1->topLevelItemCount() >= 2) {
        QTreeWidgetItem* first = m_c.ListView1->topLevelItem(0);
        m_c.ListView1->setCurrentItem(first);
        ShowGoal(first);
    }
}

void GoalsController::ReadGoals() { m_goals = m_file.ReadGoals(); }

// Only one message is given, and a read error takes precedence over damaged lines. For example,
// one damaged line gives "1 line of <path> could not be read as it was...".
void GoalsController::tellAboutTheRead()
{
    const QString path = QDir::toNativeSeparators(m_file.path());
    if (!m_file.readError().isEmpty()) {
        showWarning(m_window, QStringLiteral("Could not read your goals from ") + path + QStringLiteral(": ")
                                  + m_file.readError()
                                  + QStringLiteral(".\r\nIt will not be saved over until it can be read."));
        return;
    }
    const int damaged = m_file.damagedLines();
    if (damaged == 0)
        return;
    QString text = QString::number(damaged)
                 + (damaged == 1 ? QStringLiteral(" line of ") : QStringLiteral(" lines of ")) + path
                 + (damaged == 1 ? QStringLiteral(" could not be read as it was and has been set aside or corrected.")
                                 : QStringLiteral(" could not be read as they were and have been set aside or corrected."));
    // Kept now, so the message can say where the original is.
    QString error;
    // On failure keepBackup fills error, which completes the sentence "Your goals will not be
    // saved until ...".
    if (m_file.keepBackup(&error))
        text += QStringLiteral("\r\nThe file as it was is kept in ") + QDir::toNativeSeparators(m_file.backupPath())
              + QLatin1Char('.');
    else
        text += QStringLiteral("\r\nYour goals will not be saved until ") + error;
    showWarning(m_window, text);
}

bool GoalsController::WriteGoals()
{
    // Also with no goal left: the file must not keep a deleted last goal.
    QString error;
    if (m_file.WriteGoals(m_goals, &error))
        return true;
    // The message names the file with the platform's separators and adds the error text from the
    // file object.
    showError(m_window, QStringLiteral("Could not save your goals to ") + QDir::toNativeSeparators(m_file.path())
                            + QStringLiteral(": ") + error);
    return false;
}

void GoalsController::selectQuietly(QTreeWidgetItem* item)
{
    // QScopedValueRollback restores the earlier value of m_filling on return, so a call made
    // during a fill leaves the flag set.
    const QScopedValueRollback filling(m_filling, true);
    m_c.ListView1->setCurrentItem(item);
}

void GoalsController::fillGoalList(bool AchivedGoals)
{
    const QScopedValueRollback filling(m_filling, true);
    m_c.ListView1->clear();
    // The rows are new and no goal is shown until ShowGoal runs, so the old index must not
    // survive.
    m_shown = -1;
    for (int i = 0; i < m_goals.size(); ++i) {
        const GoalRecord& goal = m_goals.at(i);
        // Goals of the other view are skipped but keep their indices, so keys can have gaps; for
        // example, current goals 0 and 2 sit around an achieved goal 1.
        if (goal.Achieved != AchivedGoals)
            continue;
        auto* item = new QTreeWidgetItem(m_c.ListView1);
        // The key is the prefix and the index, so the goal at index 4 gets "_4"; column 1 shows
        // the bare index.
        item->setData(0, Qt::UserRole, kKeyPrefix + QString::number(i));
        item->setText(0, goal.GoalName);
        item->setText(1, QString::number(i));
        // Tick boxes only in the current view, where they select goals to
        // delete or to mark as achieved.
        if (AchivedGoals) {
            item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        } else {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(0, Qt::Unchecked);
        }
    }
}

void GoalsController::DisplayGoals(bool AchivedGoals)
{
    fillGoalList(AchivedGoals);
    // The button in front is always the view the user can switch to.
    m_c.optGoals[AchivedGoals ? 1 : 0]->setChecked(true);
    m_c.optGoals[AchivedGoals ? 0 : 1]->raise();

    // An empty view disables saving and the date lists; the name, description and percentage
    // fields keep their enabled state.
    const bool any = m_c.ListView1->topLevelItemCount() > 0;
    m_c.cmdSaveGoals->setEnabled(any);
    m_c.mydtpStartingDate->setListsEnabled(any);
    m_c.mydtpEndingDate->setListsEnabled(any);
    if (any) {
        selectQuietly(m_c.ListView1->topLevelItem(0));
        ShowGoal(m_c.ListView1->topLevelItem(0));
    }
    // This runs even with no rows, on whatever dates and percentage the fields still hold.
    ShowGoalProgress();
}

// Turns a row key back into an index: "_12" gives 12, while a null item or a key without a number
// gives -1.
int GoalsController::goalIndex(const QTreeWidgetItem* item)
{
    if (!item)
        return -1;
    const QString key = item->data(0, Qt::UserRole).toString();
    bool ok = false;
    const int index = key.mid(kKeyPrefix.size()).toInt(&ok);
    return ok ? index : -1;
}

void GoalsController::ShowGoal(QTreeWidgetItem* item)
{
    const int i = goalIndex(item);
    // A row whose index lies outside m_goals leaves the fields and m_shown as they were.
    if (i < 0 || i >= m_goals.size())
        return;
    m_shown = i;
    const GoalRecord& goal = m_goals.at(i);
    m_c.txtGoalName->setText(goal.GoalName);
    m_c.txtGoalDesc->setPlainText(goal.GoalDesc);
    m_c.mydtpStartingDate->setValue(goal.StartDate);
    m_c.mydtpEndingDate->setValue(goal.EndDate);
    // AchievedPercent is used directly as the combo's row index.
    m_c.Combo3->setCurrentIndex(goal.AchievedPercent);
    showDayCount();
    // Runs after the dates and the combo are set, because it reads its inputs back from those
    // controls.
    ShowGoalProgress();
    m_c.txtGoalName->setEnabled(true);
    m_c.txtGoalDesc->setEnabled(true);
    // These fields are enabled again because deleting the last goal disables them.
    m_c.Combo3->setEnabled(true);
}

void GoalsController::ShowGoalProgress()
{
    m_c.lblInfo->clear();
    m_c.lblDaysRemaining->clear();
    // Uses today's date from the platform clock and passes whether the combo is enabled. The
    // remaining-days label is filled only when the result carries a count.
    const tutor::GoalProgress progress =
        tutor::goalProgress(m_c.mydtpStartingDate->value(), m_c.mydtpEndingDate->value(),
                            platform::clock().today(), m_c.Combo3->currentText(), m_c.Combo3->isEnabled());
    m_c.lblInfo->setText(progress.info);
    if (progress.daysRemaining)
        m_c.lblDaysRemaining->setText(QString::number(*progress.daysRemaining));
}

void GoalsController::ClearGoalFields()
{
    m_c.txtGoalName->clear();
    m_c.txtGoalDesc->clear();
    m_c.lblDayCount->clear();
    m_c.lblDaysRemaining->clear();
    m_c.lblInfo->clear();
    m_c.Combo3->setCurrentIndex(0);
    // With m_shown at -1, a save in update mode changes no goal.
    m_shown = -1;
}

void GoalsController::showDayCount()
{
    m_c.lblDayCount->setText(
        QString::number(tutor::daysFrom(m_c.mydtpStartingDate->value(), m_c.mydtpEndingDate->value())));
}

void GoalsController::optGoals_Click(int index)
{
    // DisplayGoals brings the other view's button to the front.
    m_c.txtGoalDesc->clear();
    m_c.txtGoalName->clear();
    DisplayGoals(index == 1);
}

void GoalsController::dates_DateChanged() { showDayCount(); }

void GoalsController::cmdNewGoal_Click()
{
    // A disabled list marks that a new goal is being entered.
    m_c.ListView1->setEnabled(false);
    ClearGoalFields();
    const QDate today = platform::clock().today();
    m_c.mydtpStartingDate->setValue(today);
    // A new goal defaults to one week, ending seven days after today.
    m_c.mydtpEndingDate->setValue(today.addDays(7));
    showDayCount();
    m_c.cmdSaveGoals->setEnabled(true);
    m_c.mydtpStartingDate->setListsEnabled(true);
    m_c.mydtpEndingDate->setListsEnabled(true);
    m_c.txtGoalName->setEnabled(true);
    m_c.txtGoalDesc->setEnabled(true);
    m_c.Combo3->setEnabled(true);
    m_c.txtGoalName->setFocus();
}

void GoalsController::cmdSaveGoals_Click()
{
    const QDate start = m_c.mydtpStartingDate->value();
    const QDate end = m_c.mydtpEndingDate->value();
    // A start on the same day as the end gives 0 and is refused, as is any end before the start.
    if (tutor::daysFrom(start, end) <= 0) {
        showError(m_window, QStringLiteral("Starting date can't be same or later than ending date."));
        return;
    }
    const QString name = m_c.txtGoalName->text();
    const QString desc = m_c.txtGoalDesc->toPlainText();
    if (name.isEmpty()) {
        showError(m_window, QStringLiteral("Goal name can't be blank."));
        return;
    }
    // The file keeps texts between double quotes, one goal a line: such
    // characters would not read back.
    if (!tutor::goalTextStorable(name) || !tutor::goalTextStorable(desc)) {
        showError(m_window,
                  QStringLiteral("Goal name and description can't contain double quotes (\") or line breaks."));
        return;
    }

    const QList<GoalRecord> before = m_goals;
    // An enabled list means an existing goal is being edited; a disabled list, set by
    // cmdNewGoal_Click, means a new goal is appended.
    if (m_c.ListView1->isEnabled()) {
        // The goal whose fields are shown is the one updated.
        const int i = m_shown;
        // When no goal is shown (m_shown is -1), no goal changes but the file is still written.
        if (i >= 0 && i < m_goals.size()) {
            GoalRecord& goal = m_goals[i];
            goal.GoalName = name;
            goal.StartDate = start;
            goal.EndDate = end;
            goal.GoalDesc = desc;
            // A combo with no selection reports -1, which is stored as 0.
            goal.AchievedPercent = static_cast<qint16>(std::max(0, m_c.Combo3->currentIndex()));
        }
    } else {
        // A new goal starts at 0 percent, whatever was selected during entry.
        m_goals.append(GoalRecord{name, start, end, desc, false, 0});
    }

    // A failed save keeps what the user typed, the mode and the old file.
    if (!WriteGoals()) {
        m_goals = before;
        return;
    }
    // Re-reading makes memory match what the file now holds before the current view is rebuilt.
    ReadGoals();
    DisplayGoals(false);
    m_c.optGoals[0]->setChecked(true);
    if (m_c.ListView1->topLevelItemCount() > 0)
        m_c.ListView1->setCurrentItem(m_c.ListView1->topLevelItem(0));
    // Enabling the list again ends new-goal mode.
    m_c.ListView1->setEnabled(true);
}

// Returns the indices of the ticked rows in row order. Rows of the achieved view have no tick box,
// so that view yields none.
QList<int> GoalsController::tickedGoals() const
{
    QList<int> ticked;
    for (int row = 0; row < m_c.ListView1->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = m_c.ListView1->topLevelItem(row);
        if (item->checkState(0) == Qt::Checked) {
            const int i = goalIndex(item);
            if (i >= 0 && i < m_goals.size())
                ticked.append(i);
        }
    }
    return ticked;
}

void GoalsController::cmdMarkAchived_Click()
{
    const QList<GoalRecord> before = m_goals;
    // With nothing ticked the unchanged list is still written.
    for (int i : tickedGoals())
        m_goals[i].Achieved = true;
    if (!WriteGoals()) {
        m_goals = before;
        return;
    }
    // The list is rebuilt from memory without a re-read, and the goals just marked drop out of the
    // current view.
    DisplayGoals(false);
}

void GoalsController::cmdDeleteGoals_Click()
{
    const QList<int> ticked = tickedGoals();
    // kept preserves the order but shifts later indices down: deleting index 1 of 0, 1, 2 moves
    // goal 2 to index 1. This is why the rows are rebuilt after a fresh read.
    QList<GoalRecord> kept;
    for (int i = 0; i < m_goals.size(); ++i) {
        if (!ticked.contains(i))
            kept.append(m_goals.at(i));
    }
    const QList<GoalRecord> before = m_goals;
    m_goals = kept;
    // The goals stay listed, ticks and all, when the file cannot be rewritten.
    if (!WriteGoals()) {
        m_goals = before;
        return;
    }
    // Cleared before the re-read because m_shown may name an index that no longer holds the same
    // goal.
    ClearGoalFields();
    ReadGoals();
    DisplayGoals(false);
    // With no current goal left, the fields are disabled until New Goal enables them again.
    if (m_c.ListView1->topLevelItemCount() == 0) {
        m_c.txtGoalDesc->setEnabled(false);
        m_c.txtGoalName->setEnabled(false);
        m_c.Combo3->setEnabled(false);
        ClearGoalFields();
    }
}

} // namespace kestrune::tutor_ui
