/*
 * Runs the querent window: a name, a date of birth chosen from three lists, a country and a
 * question, with a File menu that repeats the four buttons and a Help menu of its own. Next copies
 * the entries into the shared querent details, hides the result frame's toolbar, shows the tarot
 * window and then closes this window as a hand-over. Back shows the start window and closes the
 * same way, while Exit and the close box go through CloseRule as a plain close. After each call
 * that may handle events, a QPointer to the window and platform::isEnding() are checked, and
 * navigating() stops a second Next or Back while a hand-over runs.
 */
#include "reading_ui/FrmFront.h"

#include "platform/ui/AppFrame.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Icons.h"
#include "platform/core/Seams.h"
#include "reading/Records.h"
#include "reading_ui/Extensions.h"
#include "reading_ui/FrmMDI.h"
#include "reading_ui/FrmOpen.h"
#include "reading_ui/FrmTarot.h"
#include "reading_ui/HandOver.h"
#include "reading_ui/KeyFilter.h"
#include "reading_ui/OwnDeck.h"
#include "widgets/HelpMenu.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

namespace kestrune::reading_ui {

using platform::placeTwips;

namespace {

// The action gets the design's object name as well as its caption.
QAction* addEntry(QMenu* menu, const char* objectName, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(objectName));
    return action;
}

// This window's Help menu keeps captions and names of its own.
constexpr widgets::HelpEntry kHelpEntries[] = {
    {widgets::HelpCommand::OnlineHelp, "mnuHelp", "Onine &Help"},
    {widgets::HelpCommand::HomePage, "mnuOnline", "Visit Us &Online"},
    {widgets::HelpCommand::Separator, nullptr, nullptr},
    {widgets::HelpCommand::DownloadPage, "mnuupdate", "Check For Software Update"},
    {widgets::HelpCommand::Separator, nullptr, nullptr},
    {widgets::HelpCommand::About, "mnuSoftware", "About &Software"},
};
constexpr widgets::HelpMenuDesign kHelpMenu {"Help", "mnuelp", nullptr, kHelpEntries};

} // namespace

// For example "January", "1" and "1980" give "January 1, 1980".
QString FrmFront::composeDateOfBirth(const QString& month, const QString& day, const QString& year)
{
    return month + QLatin1Char(' ') + day + QStringLiteral(", ") + year;
}

FrmFront::FrmFront()
{
    setObjectName(QStringLiteral("frmFront"));
    // Once a close is accepted the window is deleted, which is why the hand-over handlers hold a
    // QPointer to it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(readingCaption());
    setWindowIcon(platform::programIcon());
    // false leaves out the minimize button.
    setFixedBorder(this, false);

    buildMenus();
    auto* client = new QWidget;
    client->setObjectName(QStringLiteral("client"));
    // The client area is 5940 x 5160 twips, and the window grows by the height of its menu bar.
    setClientAreaTwips(this, client, 5940, 5160);

    // The decorative picture behind every control.
    m_image1 = new QLabel(client);
    m_image1->setObjectName(QStringLiteral("Image1"));
    // The picture is created first and fills the client, so every control created after it stacks
    // above it.
    m_image1->setGeometry(0, 0, client->width(), client->height());
    m_image1->setScaledContents(true);
    // If the file cannot be read the label stays empty; the result is not used.
    loadPicture(m_image1, platform::inApplicationFolder(QStringLiteral("pic/querent-bg.jpg")));

    const QFont font = platform::designFont(QStringLiteral("Verdana"), 9.75, true);
    auto label = [&](const char* name, const QString& caption, int l, int t, int w, int h) {
        auto* lbl = new QLabel(caption, client);
        lbl->setObjectName(QString::fromLatin1(name));
        lbl->setFont(font);
        lbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        placeTwips(lbl, l, t, w, h);
        return lbl;
    };
    auto combo = [&](const char* name, int l, int t, int w, int h) {
        auto* cmb = new QComboBox(client);
        cmb->setObjectName(QString::fromLatin1(name));
        cmb->setEditable(false);
        cmb->setFont(font);
        // Twelve visible rows fit the whole month list, while the day and year lists scroll.
        cmb->setMaxVisibleItems(12);
        placeTwips(cmb, l, t, w, h);
        return cmb;
    };

    m_lblName = label("lblName", QStringLiteral("Name"), 180, 750, 1575, 495);
    m_txtName = new QLineEdit(client);
    m_txtName->setObjectName(QStringLiteral("txtName"));
    placeTwips(m_txtName, 1620, 630, 3855, 375);
    m_lblAge = label("lblAge", QStringLiteral("Date of Birth"), 180, 1170, 1575, 375);
    m_cmbMonth = combo("cmbMonth", 1620, 1080, 1695, 360);
    m_cmbDate = combo("cmbDate", 3420, 1080, 975, 360);
    m_cmbYear = combo("cmbYear", 4500, 1080, 975, 360);
    m_lblCountry = label("lblCountry", QStringLiteral("Country"), 180, 1620, 1575, 495);
    m_txtCountry = new QLineEdit(client);
    m_txtCountry->setObjectName(QStringLiteral("txtCountry"));
    placeTwips(m_txtCountry, 1620, 1530, 3855, 375);
    m_lblQuestion = label("lblQuestion", QStringLiteral("Question"), 120, 2280, 1575, 495);
    m_txtQuestion = new QPlainTextEdit(client);
    m_txtQuestion->setObjectName(QStringLiteral("txtQuestion"));
    m_txtQuestion->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control instead of typing a tab into the question.
    m_txtQuestion->setTabChangesFocus(true);
    placeTwips(m_txtQuestion, 1620, 2010, 3855, 1335);
    for (QWidget* w : {static_cast<QWidget*>(m_txtName), static_cast<QWidget*>(m_txtCountry),
                       static_cast<QWidget*>(m_txtQuestion)})
        w->setFont(font);

    auto button = [&](const char* name, const QString& caption, int l) {
        auto* b = new QPushButton(caption, client);
        b->setObjectName(QString::fromLatin1(name));
        b->setFont(font);
        b->setAutoDefault(false);
        setButtonColour(b, platform::rgb(255, 224, 192));
        placeTwips(b, l, 3510, 855, 375);
        return b;
    };
    // All four buttons share one row; from the left their order on screen is Exit at 1710, Reset
    // at 2685, Back at 3675 and Next at 4650 twips.
    m_cmdNext = button("cmdNext", QStringLiteral("&Next"), 4650);
    m_cmdReset = button("cmdReset", QStringLiteral("&Reset"), 2685);
    m_cmdCancel = button("cmdCancel", QStringLiteral("&Exit"), 1710);
    m_cmdBack = button("cmdBack", QStringLiteral("&Back"), 3675);

    // Focus moves down the fields, then through Next, Reset, Exit and Back, which is not the
    // buttons' order on screen.
    setTabOrder(m_txtName, m_cmbMonth);
    setTabOrder(m_cmbMonth, m_cmbDate);
    setTabOrder(m_cmbDate, m_cmbYear);
    setTabOrder(m_cmbYear, m_txtCountry);
    setTabOrder(m_txtCountry, m_txtQuestion);
    setTabOrder(m_txtQuestion, m_cmdNext);
    setTabOrder(m_cmdNext, m_cmdReset);
    setTabOrder(m_cmdReset, m_cmdCancel);
    setTabOrder(m_cmdCancel, m_cmdBack);

    m_nameFilter = new KeyFilter(m_txtName, QStringLiteral("Name cannot contain Numbers and Special Characters"));
    m_countryFilter =
        new KeyFilter(m_txtCountry, QStringLiteral("Country cannot contain Numbers and Special Characters"));

    connect(m_cmdNext, &QPushButton::clicked, this, &FrmFront::cmdNext_Click);
    connect(m_cmdReset, &QPushButton::clicked, this, &FrmFront::cmdReset_Click);
    connect(m_cmdBack, &QPushButton::clicked, this, &FrmFront::cmdBack_Click);
    connect(m_cmdCancel, &QPushButton::clicked, this, &FrmFront::cmdCancel_Click);

    // Load: the three date lists and the default date January 1, 1980.
    for (int day = 1; day <= 31; ++day)
        m_cmbDate->addItem(QString::number(day));
    // The month names are English whatever the user's locale.
    const QLocale english(QLocale::English);
    for (int month = 1; month <= 12; ++month)
        m_cmbMonth->addItem(english.monthName(month, QLocale::LongFormat));
    // 151 years, from 1900 to 2050, so index 80 is 1980.
    for (int year = 1900; year <= 2050; ++year)
        m_cmbYear->addItem(QString::number(year));
    selectDefaultDate();
    m_txtName->setFocus(Qt::OtherFocusReason);
}

FrmFront::~FrmFront() = default;

void FrmFront::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    connect(addEntry(file, "mnuReset", QStringLiteral("&Reset")), &QAction::triggered, this,
            &FrmFront::cmdReset_Click);
    file->addSeparator();
    connect(addEntry(file, "mnuNext", QStringLiteral("N&ext")), &QAction::triggered, this,
            &FrmFront::cmdNext_Click);
    file->addSeparator();
    connect(addEntry(file, "mnuBack", QStringLiteral("&Back")), &QAction::triggered, this,
            &FrmFront::cmdBack_Click);
    file->addSeparator();
    connect(addEntry(file, "mnuExit", QStringLiteral("E&xit")), &QAction::triggered, this,
            &FrmFront::cmdCancel_Click);
    // The program's own additions follow the window's four entries.
    attachCardPictures(file, this);
    extendQuerentFileMenu(this, file);

    widgets::addHelpMenu(menuBar(), this, kHelpMenu);
}

void FrmFront::selectDefaultDate()
{
    // Index 0 is day 1 and January, and year index 80 is 1900 + 80 = 1980.
    m_cmbDate->setCurrentIndex(0);
    m_cmbMonth->setCurrentIndex(0);
    m_cmbYear->setCurrentIndex(80);
}

void FrmFront::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The window is centred only on its first show; later shows keep wherever it has been moved.
    if (!m_centred) {
        m_centred = true;
        centreOnScreen(this);
    }
}

void FrmFront::cmdNext_Click()
{
    // While a hand-over runs, a further Next from the button or the menu is ignored.
    if (m_close.navigating())
        return;
    // The details are stored first: the result window copies them into its
    // header while it is being created.
    reading::QuerentDetails& q = reading::querentDetails();
    q.strName = m_txtName->text();
    q.strCountry = m_txtCountry->text();
    q.strQ = m_txtQuestion->toPlainText();
    q.strDate = m_cmbDate->currentText();
    q.strMonth = m_cmbMonth->currentText();
    q.strYear = m_cmbYear->currentText();
    q.strDOB = composeDateOfBirth(q.strMonth, q.strDate, q.strYear);

    QPointer<FrmFront> self = this;
    FrmMDI* mdi = frmMDI();
    // The toolbar is looked up by its object name "TB" and hidden only if it is found.
    if (QWidget* toolbar = mdi ? mdi->findChild<QWidget*>(QStringLiteral("TB")) : nullptr)
        toolbar->hide();
    // Getting the frame may handle events that close this window or end the program, and the
    // hand-over stops then.
    if (!self || platform::isEnding())
        return;
    // The tarot window is shown before navigate() closes this one.
    frmTarot()->show();
    if (self && !platform::isEnding())
        m_close.navigate(this);
}

void FrmFront::cmdReset_Click()
{
    // Only the controls are reset; the querent details stored by an earlier Next stay as they
    // were.
    m_txtName->clear();
    m_txtCountry->clear();
    m_txtQuestion->clear();
    selectDefaultDate();
    m_txtName->setFocus(Qt::OtherFocusReason);
}

void FrmFront::cmdBack_Click()
{
    if (m_close.navigating())
        return;
    QPointer<FrmFront> self = this;
    showStartWindow();
    // Showing the start window may handle events, so the window and the program's state are
    // checked again before the hand-over close.
    if (self && !platform::isEnding())
        m_close.navigate(this);
}

// The close is not a hand-over, so CloseRule treats it like the close box.
void FrmFront::cmdCancel_Click() { close(); }

void FrmFront::closeEvent(QCloseEvent* event)
{
    // The instance is released on every close, whether a hand-over or not, before CloseRule
    // handles the event.
    releaseInstance();
    m_close.closing(event);
}

FrmFront* frmFront() { return FrmFront::instance(); }

FrmFront* existingFrmFront() { return FrmFront::existing(); }

} // namespace kestrune::reading_ui
