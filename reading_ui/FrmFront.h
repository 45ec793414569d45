/*
 * Declares the querent details window, a QMainWindow that is also a FormInstance<FrmFront> and is
 * reached through that template's accessors. Its four command handlers are public so that buttons
 * and menu actions can share them. composeDateOfBirth is static, so the date text can be built
 * from the three combo values without a window. The name and country fields each get their own
 * KeyFilter, and close handling goes through a CloseRule, as in the other reading windows.
 */
#pragma once

#include "reading_ui/FormInstance.h"
#include "reading_ui/FormKit.h"
#include "reading_ui/Forms.h"

#include <QMainWindow>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kestrune::reading_ui {

class KeyFilter;

// The querent details window: name, date of birth, country and question,
// stored as the program's QuerentDetails by "&Next".
class FrmFront : public QMainWindow, public FormInstance<FrmFront> {
    Q_OBJECT
public:
    FrmFront();
    ~FrmFront() override;

    void cmdNext_Click();
    void cmdReset_Click();
    void cmdBack_Click();
    void cmdCancel_Click();

    // "January 1, 1980": month name, space, day, comma and space, year.
    static QString composeDateOfBirth(const QString& month, const QString& day, const QString& year);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildMenus();
    void selectDefaultDate();

    QLabel* m_image1 = nullptr;
    QLabel* m_lblName = nullptr;
    QLineEdit* m_txtName = nullptr;
    QLabel* m_lblAge = nullptr;
    QComboBox* m_cmbMonth = nullptr;
    QComboBox* m_cmbDate = nullptr;
    QComboBox* m_cmbYear = nullptr;
    QLabel* m_lblCountry = nullptr;
    QLineEdit* m_txtCountry = nullptr;
    QLabel* m_lblQuestion = nullptr;
    QPlainTextEdit* m_txtQuestion = nullptr;
    QPushButton* m_cmdNext = nullptr;
    QPushButton* m_cmdReset = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    QPushButton* m_cmdBack = nullptr;
    KeyFilter* m_nameFilter = nullptr;
    KeyFilter* m_countryFilter = nullptr;
    // Tells a hand-over close (moving to another window) from the user closing this one.
    CloseRule m_close;
    // Kept for the show handling, so that work meant for the first show is not repeated when the
    // window is shown again.
    bool m_centred = false;
};

} // namespace kestrune::reading_ui
