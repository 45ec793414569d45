/*
 * Builds and runs the tutor main window: a fixed-size client area laid out by buildClientArea, the
 * menus, and the tray popup. It connects the card choice and study controls to its own handlers
 * and hands the test, goals, settings and tray to controller children. load checks for the card
 * database, loads goals and settings, derives the enabled states of the controls and may send the
 * window to the tray. onTabSelected disables the tabs after the one chosen, so study, test and
 * results become reachable again only through the start buttons. showFrmMain is the entry point:
 * it creates, loads and shows the window, or ends the program.
 */
#include "tutor/ui/FrmMain.h"

#include "tutor/Recordset.h"
#include "tutor/ui/CardPictures.h"
#include "tutor/ui/GoalsController.h"
#include "tutor/ui/SettingsController.h"
#include "tutor/ui/TestController.h"
#include "tutor/ui/TrayController.h"
#include "tutor/ui/TutorWindow.h"

#include "platform/ui/AppFrame.h"
#include "platform/core/AppInfo.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Icons.h"
#include "platform/core/Seams.h"
#include "widgets/HelpMenu.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTextEdit>

namespace kestrune::tutor_ui {

namespace {

// Set by the constructor. Because the window deletes itself on close, this guarded pointer becomes
// null afterwards, and existingFrmMain then returns null.
QPointer<FrmMain> g_frmMain;

// Client area of the window and of the tab control, in twips.
constexpr int kClientWidth = 10800;
constexpr int kClientHeight = 8280;

// Puts a window not yet shown in the middle of the primary screen's free area,
// as the start and reading windows are; the position holds when the window is
// first shown, also later from the tray.
void centreBeforeShowing(QWidget* window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Example: a 720x552 window on a free area whose centre is (960,520) gets its top-left corner
    // at (600,244).
    QRect frame(QPoint(0, 0), window->size());
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

// The tutor window's Help menu.
constexpr widgets::HelpEntry kHelpEntries[] = {
    {widgets::HelpCommand::OnlineHelp, "mnuOnline", "&Online Help"},
    {widgets::HelpCommand::HomePage, "mnuVisit", "&Visit Us Online"},
    {widgets::HelpCommand::Separator, nullptr, nullptr},
    {widgets::HelpCommand::DownloadPage, "mnuUpdate", "Check for Software &Update"},
    {widgets::HelpCommand::Separator, nullptr, nullptr},
    {widgets::HelpCommand::About, "mnuAbout", "&About Software"},
};
constexpr widgets::HelpMenuDesign kHelpMenu {"&Help", "mnuHelp", "mnuHelpAction", kHelpEntries};

} // namespace

// ============================================================================
// Construction
// ============================================================================

FrmMain::FrmMain(QWidget* parent) : QMainWindow(parent), m_study(tutor::CardRecords())
{
    // m_study is built over the shared card recordset, the same one openChosenCards fills and
    // ShowStudyCard reads.
    setObjectName(QStringLiteral("frmMain"));
    // Closing deletes the window, which is why both g_frmMain and showFrmMain hold it through
    // QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(appinfo::caption());
    setWindowIcon(platform::programIcon());
    setFont(platform::designFont(QStringLiteral("MS Sans Serif"), 8.25));

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(platform::twips(kClientWidth), platform::twips(kClientHeight));
    setCentralWidget(client);
    // Fills m_ui. This must come before buildMenus and connectControls, which use its controls.
    buildClientArea(client, m_ui);
    buildMenus();
    connectControls();

    // Done after the menus exist, so the size hint includes the menu bar; the window then cannot
    // be resized.
    setFixedSize(QMainWindow::sizeHint());
    g_frmMain = this;
}

FrmMain::~FrmMain() = default;

void FrmMain::buildMenus()
{
    QMenuBar* bar = menuBar();
    // Every action gets its design name as object name, so it can be found by that name.
    auto addAction = [this](QMenu* menu, const char* name, const QString& caption) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };

    QMenu* mnuFile = bar->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFile->menuAction()->setObjectName(QStringLiteral("mnuFileAction"));
    QAction* mnuTabGoals = addAction(mnuFile, "mnuTabGoals", QStringLiteral("&My Personal Goals"));
    QAction* mnuTabSettings = addAction(mnuFile, "mnuTabSettings", QStringLiteral("Setings"));
    mnuFile->addSeparator();
    QAction* mnuBack = addAction(mnuFile, "mnuBack", QStringLiteral("&Back"));
    mnuFile->addSeparator();
    QAction* mnuExit1 = addAction(mnuFile, "mnuExit1", QStringLiteral("&Exit"));

    widgets::addHelpMenu(bar, this, kHelpMenu);

    // The tray icon's menu; not part of the menu bar.
    mnuPopUp = new QMenu(this);
    mnuPopUp->setObjectName(QStringLiteral("mnuPopUp"));
    mnuShow = addAction(mnuPopUp, "mnuShow", QStringLiteral("Show"));
    QAction* mnuExit = addAction(mnuPopUp, "mnuExit", QStringLiteral("Exit"));
    // Show is the popup menu's default action.
    mnuPopUp->setDefaultAction(mnuShow);

    // Going through selectTab means the tab change arrives in onTabSelected via currentChanged.
    connect(mnuTabGoals, &QAction::triggered, this, [this] { selectTab(GoalsTab); });
    connect(mnuTabSettings, &QAction::triggered, this, [this] { selectTab(SettingsTab); });
    connect(mnuBack, &QAction::triggered, this, &FrmMain::goBack);
    connect(mnuExit1, &QAction::triggered, this, &FrmMain::endProgram);
    connect(mnuExit, &QAction::triggered, this, &FrmMain::endProgram);
}

void FrmMain::connectControls()
{
    connect(m_ui.cmdBack, &QPushButton::clicked, this, &FrmMain::goBack);
    connect(m_ui.cmdNav1, &QPushButton::clicked, this, &FrmMain::endProgram);
    connect(m_ui.SSTab1, &QTabWidget::currentChanged, this, &FrmMain::onTabSelected);

    const SettingsControls& settings = m_ui.settings;
    connect(settings.chkMajor, &QCheckBox::clicked, this, &FrmMain::arcanaClicked);
    connect(settings.chkMinor, &QCheckBox::clicked, this, &FrmMain::minorClicked);
    // Each suit box passes its own index to groupClicked.
    for (int i = 0; i < 4; ++i)
        connect(settings.chkGroup[std::size_t(i)], &QCheckBox::clicked, this, [this, i] { groupClicked(i); });
    for (int i = 0; i < 2; ++i)
        connect(settings.optTestType[std::size_t(i)], &QRadioButton::clicked, this,
                [this, i] { optTestType_Click(i); });
    connect(settings.cmdSetOption, &QPushButton::clicked, this, &FrmMain::cmdSetOption_Click);
    connect(settings.cmdStartTest2, &QPushButton::clicked, this, &FrmMain::cmdStartTest2_Click);

    connect(m_ui.study.cmdNext, &QPushButton::clicked, this, &FrmMain::cmdNext_Click);
    connect(m_ui.study.cmdPrevious, &QPushButton::clicked, this, &FrmMain::cmdPrevious_Click);

    // The Start Test button of the study tab goes straight to the controller, because cards are
    // already open there. The settings tab's button goes through cmdStartTest2_Click, which opens
    // the chosen cards first.
    m_tests = new TestController(m_ui.test, m_ui.results, m_ui.settings, m_ui.SSTab1, this);
    connect(m_ui.study.cmdStartTest, &QPushButton::clicked, m_tests, &TestController::StartTest);

    m_goals = new GoalsController(m_ui.goals, this);
    m_settings = new SettingsController(m_ui.settings, this);
    m_tray = new TrayController(this, mnuPopUp, mnuShow);
}

// ============================================================================
// Load sequence
// ============================================================================

bool FrmMain::commandLineAsksForStartup(const QStringList& arguments)
{
    // The arguments are joined with spaces, so "/STARTUP" matches anywhere, even inside a longer
    // argument such as "x/STARTUPy", but "/startup" does not match.
    return arguments.join(QLatin1Char(' ')).contains(QLatin1String("/STARTUP"), Qt::CaseSensitive);
}

bool FrmMain::load(const QStringList& arguments)
{
    platform::RemindUpdate();
    // The tabs are also disabled explicitly below, because currentChanged fires only when the
    // index actually changes.
    selectTab(SettingsTab);
    if (!QFileInfo::exists(tutor::tutorDatabasePath())) {
        platform::showMessage(this, QStringLiteral("Required files missing. Please reinstall ") + appinfo::title(),
                              platform::MsgButtons::Ok, platform::MsgIcon::Critical, QStringLiteral("ERROR !"));
        // The program is already being ended here; showFrmMain checks isEnding before it looks at
        // the result.
        platform::EndApplication();
        return false;
    }
    m_goals->load();
    loadSettings();
    m_settings->loadStartupOptions();
    setTabAvailable(StudyTab, false);
    setTabAvailable(TestTab, false);
    setTabAvailable(ResultsTab, false);
    // The window goes to the tray only when the tray box is ticked and the command line asks for
    // startup.
    if (m_ui.settings.chkSysTray->isChecked() && commandLineAsksForStartup(arguments)) {
        m_startedInTray = true;
        m_tray->GoToTray();
    }
    return true;
}

void FrmMain::loadSettings()
{
    // Setting check states in code emits no clicked signal, so the handlers below are called by
    // hand.
    m_settings->loadSettings();
    // The enabled states the card choice and the test type imply, as their
    // clicks would set them.
    arcanaClicked();
    minorClicked();
    // With no suit stored as ticked, the last one set (Swords) is kept ticked.
    for (int i = int(m_ui.settings.chkGroup.size()) - 1; i >= 0; --i)
        groupClicked(i);
    optTestType_Click(m_ui.settings.optTestType[0]->isChecked() ? 0 : 1);
}

bool FrmMain::inTray() const
{
    return m_tray->iconShown();
}

// ============================================================================
// Tabs
// ============================================================================

void FrmMain::selectTab(int index)
{
    m_ui.SSTab1->setCurrentIndex(index);
}

void FrmMain::setTabAvailable(int index, bool available)
{
    m_ui.SSTab1->setTabEnabled(index, available);
}

void FrmMain::onTabSelected(int index)
{
    // Each tab disables the tabs after it. Settings disables study, test and results; study
    // restarts the card navigation and shows a card; the test tab disables results; the results
    // tab disables the test tab.
    switch (index) {
    case SettingsTab:
        setTabAvailable(StudyTab, false);
        setTabAvailable(TestTab, false);
        setTabAvailable(ResultsTab, false);
        break;
    case StudyTab:
        m_study.restart();
        ShowStudyCard();
        setTabAvailable(TestTab, false);
        setTabAvailable(ResultsTab, false);
        break;
    case TestTab:
        setTabAvailable(ResultsTab, false);
        m_tests->focusQuestion();
        break;
    case ResultsTab:
        setTabAvailable(TestTab, false);
        break;
    default:
        break;
    }
}

// ============================================================================
// Leaving
// ============================================================================

void FrmMain::goBack()
{
    // The start window is shown only if a handler for it is set.
    if (platform::navigation().showStartWindow)
        platform::navigation().showStartWindow();
    // Set before close() so that closeEvent does not end the program.
    m_leavingForStartWindow = true;
    close();
}

void FrmMain::endProgram()
{
    removeTrayIcon();
    platform::EndApplication();
}

void FrmMain::removeTrayIcon()
{
    m_tray->removeIcon();
}

void FrmMain::closeEvent(QCloseEvent* event)
{
    // When the program is already ending, or the window is leaving for the start window, the close
    // only lets the window go.
    event->accept();
    if (platform::isEnding() || m_leavingForStartWindow)
        return;
    // The close box ends the program.
    removeTrayIcon();
    platform::EndApplication();
}

// ============================================================================
// Card choice and study
// ============================================================================

void FrmMain::arcanaClicked()
{
    // Next and the reversed box are usable only while at least one arcana box is ticked.
    const bool any = m_ui.settings.chkMajor->isChecked() || m_ui.settings.chkMinor->isChecked();
    m_ui.study.cmdNext->setEnabled(any);
    m_ui.settings.chkReversed->setEnabled(any);
}

void FrmMain::minorClicked()
{
    arcanaClicked();
    // The suit boxes are usable only while Minor Arcana is ticked.
    for (QCheckBox* box : m_ui.settings.chkGroup)
        box->setEnabled(m_ui.settings.chkMinor->isChecked());
}

void FrmMain::groupClicked(int index)
{
    for (QCheckBox* box : m_ui.settings.chkGroup) {
        if (box->isChecked())
            return;
    }
    // At least one suit always stays ticked.
    m_ui.settings.chkGroup[std::size_t(index)]->setChecked(true);
}

bool FrmMain::openChosenCards()
{
    const SettingsControls& c = m_ui.settings;
    if (!c.chkMajor->isChecked() && !c.chkMinor->isChecked()) {
        platform::showMessage(this, QStringLiteral("Select at least one option."));
        return false;
    }
    // A suit counts only when it is ticked and enabled, so ticked suits are ignored while Minor
    // Arcana is unticked.
    auto counts = [](const QCheckBox* box) { return box->isChecked() && box->isEnabled(); };
    const QString query = tutor::BuildCardQuery(c.chkMajor->isChecked(), counts(c.chkGroup[0]), counts(c.chkGroup[1]),
                                                counts(c.chkGroup[2]), counts(c.chkGroup[3]));
    // The database and the recordset are reopened on every choice, so the query always reflects
    // the current ticks.
    tutor::OpenDatabase(tutor::TutorConnection(), tutor::tutorDatabasePath());
    tutor::OpenRecordset(tutor::CardRecords(), tutor::TutorConnection(), query);
    return true;
}

void FrmMain::cmdSetOption_Click()
{
    if (!openChosenCards())
        return;
    setTabAvailable(StudyTab, true);
    // Already on the study tab, no currentChanged would fire, so the handler is called directly to
    // restart at the new cards.
    if (m_ui.SSTab1->currentIndex() == StudyTab)
        onTabSelected(StudyTab);
    else
        selectTab(StudyTab);
}

void FrmMain::ShowStudyCard()
{
    const tutor::StudyCard card = tutor::readStudyCard(tutor::CardRecords(), tutor::TutorConnection());
    m_ui.study.lblCardNameMemorize->setText(card.name);
    // The decoded image is reused for the reversed half-size view.
    const QImage picture = showStoredPicture(m_ui.study.picCardMemorize, card.picture);
    showTurnedHalf(m_ui.study.picCardMemorizeReversed, picture);
    m_ui.study.txtNormalMeaning->setPlainText(card.normalMeaning);
    m_ui.study.txtReverseMeaning->setPlainText(card.reversedMeaning);
    m_ui.study.txtKeywords->setPlainText(card.keywords);
}

void FrmMain::cmdNext_Click()
{
    m_ui.study.cmdPrevious->setEnabled(true);
    // Reaching the end disables Next; Previous was re-enabled above because a step forward was
    // attempted.
    if (m_study.next())
        ShowStudyCard();
    else
        m_ui.study.cmdNext->setEnabled(false);
}

void FrmMain::cmdPrevious_Click()
{
    m_ui.study.cmdNext->setEnabled(true);
    if (m_study.previous())
        ShowStudyCard();
    else
        m_ui.study.cmdPrevious->setEnabled(false);
}

void FrmMain::optTestType_Click(int index)
{
    // Reversed cards apply only to the description test, index 0.
    m_ui.settings.chkReversed->setEnabled(index == 0);
}

void FrmMain::cmdStartTest2_Click()
{
    if (!openChosenCards())
        return;
    setTabAvailable(StudyTab, true);
    setTabAvailable(TestTab, true);
    // Selecting the test tab disables the results tab before the test starts.
    selectTab(TestTab);
    m_tests->StartTest();
}

// ============================================================================
// The agreed entry points
// ============================================================================

void showFrmMain(const QStringList& arguments)
{
    // The start window closes after this returns and the program does not end
    // with its last window: the tutor must end up on the screen, behind its
    // tray icon, or the program must be ending.
    QPointer<FrmMain> window = new FrmMain;
    // Placed before loading, so the position holds even when the window is first shown later from
    // the tray.
    centreBeforeShowing(window);
    const bool loaded = window->load(arguments);
    // Checked first because EndApplication closes the window, which then deletes itself.
    if (platform::isEnding())
        return;   // EndApplication closes the window
    // A null window means it was deleted during load.
    if (!window || !loaded) {
        platform::EndApplication();
        return;
    }
    if (window->startedInTray()) {
        // With no notification area the load minimized the window instead.
        if (!window->inTray() && !window->isVisible())
            window->showMinimized();
        return;
    }
    window->show();
}

QWidget* existingFrmMain()
{
    // Null once the window has been closed and deleted.
    return g_frmMain.data();
}

} // namespace kestrune::tutor_ui
