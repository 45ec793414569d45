#pragma once

// frmMain, the tutor window: the tab control SSTab1 with the goals, settings,
// study, test and results tabs, its menus, the load sequence, "Back" and the
// ways of ending the program. The pages are laid out by TutorTabs; the goals,
// the stored settings, the test and the tray icon are run by controllers the
// window holds; the card choice and the study tab are the window's own.
// Controls carry their design names as object names; control arrays are named
// "<name>_<index>" (chkGroup_0 .. chkGroup_3, optTestType_0/1,
// optDifficulty_0..2, optAnswer_0..6, Shape1_0..6, chkKeywords_0..19,
// optGoals_0/1, cmdNav_1).

#include "tutor/Study.h"
#include "tutor/ui/TutorTabs.h"

#include <QMainWindow>
#include <QStringList>

class QAction;
class QMenu;

namespace kestrune::tutor_ui {

class GoalsController;
class SettingsController;
class TestController;
class TrayController;

class FrmMain : public QMainWindow {
    Q_OBJECT

public:
    explicit FrmMain(QWidget* parent = nullptr);
    ~FrmMain() override;

    // The load sequence. False when the card database is missing: the program
    // is then being ended and the window must not be shown.
    bool load(const QStringList& arguments);
    // True when the load sequence sent the window to the system tray.
    bool startedInTray() const { return m_startedInTray; }
    // True while the window waits behind its tray icon.
    bool inTray() const;

    // "/STARTUP" anywhere in the command line, upper case only.
    static bool commandLineAsksForStartup(const QStringList& arguments);

    int studyPosition() const { return m_study.position(); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // ---- Construction ----
    void buildMenus();
    // Connects the window's own controls and creates the controllers of the
    // goals, settings, test and tray.
    void connectControls();

    // ---- Load sequence ----
    void loadSettings();

    // ---- Tabs ----
    void selectTab(int index);
    void setTabAvailable(int index, bool available);
    void onTabSelected(int index);

    // ---- Leaving ----
    void goBack();
    void endProgram();
    // Removes the tray icon if it is shown (before the program ends).
    void removeTrayIcon();

    // ---- Card choice and study ----
    void arcanaClicked();
    void minorClicked();
    void groupClicked(int index);
    bool openChosenCards();
    void cmdSetOption_Click();
    void ShowStudyCard();
    void cmdNext_Click();
    void cmdPrevious_Click();
    void optTestType_Click(int index);
    void cmdStartTest2_Click();

    tutor::StudyNavigator m_study;
    bool m_startedInTray = false;
    bool m_leavingForStartWindow = false;

    TutorControls m_ui;
    QMenu* mnuPopUp = nullptr;
    QAction* mnuShow = nullptr;

    // Children of the window, created with it.
    GoalsController* m_goals = nullptr;
    SettingsController* m_settings = nullptr;
    TestController* m_tests = nullptr;
    TrayController* m_tray = nullptr;
};

} // namespace kestrune::tutor_ui
