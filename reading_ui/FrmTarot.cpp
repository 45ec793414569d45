/*
 * Builds the spread selection window and turns the user's choices into the shared reading options
 * before handing over to the automatic table, the manual window or the querent window. The
 * constructor resets the shared options and the current reading, fills the list from the spreads
 * module, and wires buttons, File menu entries and check boxes to the same handlers. A selection
 * flows from the list through lstOption_Click to ShowSpreadInfo, which writes the list position
 * and card count into the options; takeChoices copies the list text and boxes only when a reading
 * starts. m_handingOver blocks selection changes and a second start while a hand-over runs, and
 * m_close records that the window is navigating away.
 */
#include "reading_ui/FrmTarot.h"

#include "platform/ui/AppFrame.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Icons.h"
#include "platform/core/Seams.h"
#include "reading/Records.h"
#include "reading_ui/FrmAuto.h"
#include "reading_ui/FrmFront.h"
#include "reading_ui/FrmManual.h"
#include "reading_ui/HandOver.h"
#include "spreads/Spreads.h"
#include "widgets/HelpMenu.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

namespace kestrune::reading_ui {

using platform::placeTwips;

namespace {

// This window's Help menu: unnamed separators, "mnuSoftware" for the about box.
constexpr widgets::HelpEntry kHelpEntries[] = {
    {widgets::HelpCommand::OnlineHelp, "mnuOnline", "&Online Help"},
    {widgets::HelpCommand::HomePage, "mnuVisit", "&Visit Us Online"},
    {widgets::HelpCommand::Separator, nullptr, nullptr},
    {widgets::HelpCommand::DownloadPage, "mnuUpdate", "Check for Software &Update"},
    {widgets::HelpCommand::Separator, nullptr, nullptr},
    {widgets::HelpCommand::About, "mnuSoftware", "&About Software"},
};
// The Help menu is built from kHelpEntries under "&Help" with the object name "mnuHelp".
constexpr widgets::HelpMenuDesign kHelpMenu {"&Help", "mnuHelp", nullptr, kHelpEntries};

// Names the new action so it can be looked up by object name, and returns it so the caller can
// connect its triggered signal in the same expression.
QAction* addEntry(QMenu* menu, const QString& objectName, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(objectName);
    return action;
}

// Works on a copy of the widget's palette so only the one role changes and every other colour the
// widget already has is kept.
void setTextColour(QWidget* w, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = w->palette();
    palette.setColor(role, colour);
    w->setPalette(palette);
}

// Tab moves the focus on instead of typing a tab character, which these boxes need because they
// sit in the window's tab order.
QPlainTextEdit* displayBox(QWidget* parent, const char* name)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    box->setFrameShape(QFrame::NoFrame);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    box->setTabChangesFocus(true);
    return box;
}

} // namespace

FrmTarot::FrmTarot()
{
    setObjectName(QStringLiteral("frmTarot"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(readingCaption());
    setWindowIcon(platform::programIcon());
    setFixedBorder(this, true);

    buildMenus();
    auto* client = new QWidget;
    client->setObjectName(QStringLiteral("client"));
    setClientAreaTwips(this, client, 8880, 5370);

    m_image1 = new QLabel(client);
    m_image1->setObjectName(QStringLiteral("Image1"));
    // The background label is made first and covers the whole client area; Qt stacks later
    // siblings above earlier ones, so every other control is drawn over it.
    m_image1->setGeometry(0, 0, client->width(), client->height());
    m_image1->setScaledContents(true);
    loadPicture(m_image1, platform::inApplicationFolder(QStringLiteral("pic/spread-bg.jpg")));

    const QFont font = platform::designFont(QStringLiteral("Verdana"), 8.25);
    const QFont bold = platform::designFont(QStringLiteral("Verdana"), 8.25, true);
    const QColor blue = platform::rgb(0, 0, 255);

    m_lblInfo = new QLabel(client);
    m_lblInfo->setObjectName(QStringLiteral("lblInfo"));
    m_lblInfo->setFont(font);
    setTextColour(m_lblInfo, QPalette::WindowText, blue);
    m_lblInfo->setTextFormat(Qt::PlainText);
    placeTwips(m_lblInfo, 150, 570, 8625, 285);

    m_txtQ = displayBox(client, "txtQ");
    m_txtQ->setFont(font);
    // Unlike the description box, the question box keeps its scroll bar visible even when the text
    // fits.
    m_txtQ->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTextColour(m_txtQ, QPalette::Text, blue);
    placeTwips(m_txtQ, 120, 960, 8655, 495);

    m_txtDisp = displayBox(client, "txtDisp");
    m_txtDisp->setFont(bold);
    placeTwips(m_txtDisp, 120, 1530, 2775, 3735);

    m_pctCard = new QLabel(client);
    m_pctCard->setObjectName(QStringLiteral("pctCard"));
    m_pctCard->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pctCard->setFrameShape(QFrame::Panel);
    m_pctCard->setFrameShadow(QFrame::Sunken);
    m_pctCard->setAutoFillBackground(true);
    placeTwips(m_pctCard, 3000, 1530, 2175, 3735);

    m_lstOption = new QListWidget(client);
    m_lstOption->setObjectName(QStringLiteral("lstOption"));
    m_lstOption->setFont(font);
    m_lstOption->setSelectionMode(QAbstractItemView::SingleSelection);
    placeTwips(m_lstOption, 5310, 1530, 3495, 1620);

    m_frmArcane = new QGroupBox(QStringLiteral("Select One Option"), client);
    m_frmArcane->setObjectName(QStringLiteral("frmArcane"));
    m_frmArcane->setFont(font);
    // The frame is drawn with the window's own background colour, so it blends into the
    // surrounding area.
    setClassicFrame(m_frmArcane, m_frmArcane->palette().color(QPalette::Window));
    placeTwips(m_frmArcane, 5280, 3210, 3495, 615);
    m_chkHA = new QCheckBox(QStringLiteral("Major Arcana"), m_frmArcane);
    m_chkHA->setObjectName(QStringLiteral("chkHA"));
    placeTwips(m_chkHA, 240, 240, 1455, 255);
    m_chkLA = new QCheckBox(QStringLiteral("Minor Arcana"), m_frmArcane);
    m_chkLA->setObjectName(QStringLiteral("chkLA"));
    placeTwips(m_chkLA, 1800, 240, 1455, 255);
    m_chkHA->setFont(font);
    m_chkLA->setFont(font);

    m_chkRev = new QCheckBox(client);
    m_chkRev->setObjectName(QStringLiteral("chkRev"));
    m_chkRev->setAccessibleName(QStringLiteral("Allow Reverse Cards"));
    // Reversed cards are allowed by default; cmdAuto_Click waits longer when this box is cleared.
    m_chkRev->setChecked(true);
    // The box is only 13 pixels high: a smaller tick box keeps its lower edge.
    m_chkRev->setStyleSheet(QStringLiteral("QCheckBox::indicator { width: 12px; height: 12px; }"));
    placeTwips(m_chkRev, 6000, 3990, 225, 195);
    m_label3 = new QLabel(QStringLiteral("Allow Reverse Cards"), client);
    m_label3->setObjectName(QStringLiteral("Label3"));
    m_label3->setFont(font);
    m_label3->setBuddy(m_chkRev);
    placeTwips(m_label3, 6300, 3990, 1995, 195);

    // Every button shares font, colour and a 1575 by 375 twip size; only name, caption and
    // top-left corner differ.
    auto button = [&](const char* name, const QString& caption, int l, int t) {
        auto* b = new QPushButton(caption, client);
        b->setObjectName(QString::fromLatin1(name));
        b->setFont(font);
        // With auto-default off, no button claims Enter when it takes the focus.
        b->setAutoDefault(false);
        setButtonColour(b, platform::rgb(255, 224, 192));
        placeTwips(b, l, t, 1575, 375);
        return b;
    };
    // Two columns, 7200 and 5430 twips from the left, 1770 apart; with 1575-twip buttons that
    // leaves a 195-twip gap, and the rows at 4410 and 4890 leave 105 twips between them.
    m_cmdAuto = button("cmdAuto", QStringLiteral("AutoCast"), 7200, 4410);
    m_cmdManual = button("cmdManual", QStringLiteral("Manual"), 5430, 4410);
    m_cmdBack = button("cmdBack", QStringLiteral("Back"), 5430, 4890);
    m_cmdCancel = button("cmdCancel", QStringLiteral("Exit"), 7200, 4890);

    // The wait panel shown while an automatic reading is being generated.
    m_picMessage = makeWaitPanel(client, 1860, 1860);

    // The list leads the chain, then the arcana boxes and buttons; the read-only boxes and the
    // reverse box come last.
    setTabOrder(m_lstOption, m_chkHA);
    setTabOrder(m_chkHA, m_chkLA);
    setTabOrder(m_chkLA, m_cmdAuto);
    setTabOrder(m_cmdAuto, m_cmdManual);
    setTabOrder(m_cmdManual, m_cmdBack);
    setTabOrder(m_cmdBack, m_cmdCancel);
    setTabOrder(m_cmdCancel, m_txtDisp);
    setTabOrder(m_txtDisp, m_chkRev);
    setTabOrder(m_chkRev, m_txtQ);

    connect(m_cmdAuto, &QPushButton::clicked, this, &FrmTarot::cmdAuto_Click);
    connect(m_cmdManual, &QPushButton::clicked, this, &FrmTarot::cmdManual_Click);
    connect(m_cmdBack, &QPushButton::clicked, this, &FrmTarot::cmdBack_Click);
    connect(m_cmdCancel, &QPushButton::clicked, this, &FrmTarot::cmdCancel_Click);
    // Setting a box from code counts as a click on it, as a user's click does.
    connect(m_chkHA, &QCheckBox::toggled, this, &FrmTarot::chkHA_Click);
    connect(m_chkLA, &QCheckBox::toggled, this, &FrmTarot::chkLA_Click);

    // Load: every reading starts from reset options and an empty reading.
    reading::readingOptions() = reading::ReadingOptions();
    reading::currentReading().reset();

    const reading::QuerentDetails& q = reading::querentDetails();
    const QString gap = QStringLiteral("     ");
    // Five spaces separate the fields, giving "Name: …     Date: …     Country: …" on one line.
    m_lblInfo->setText(QStringLiteral("Name: ") + q.strName + gap + QStringLiteral("Date: ") + q.strDOB + gap
                     + QStringLiteral("Country: ") + q.strCountry);
    m_txtQ->setPlainText(QStringLiteral("Question: ") + q.strQ);

    // A list position with no spread still gets an empty row, so row numbers stay equal to list
    // positions in ShowSpreadInfo and lstOption_Click.
    for (int i = 0; i < spreads::kSpreadCount; ++i) {
        const spreads::Spread* spread = spreads::SpreadAtListPosition(i);
        m_lstOption->addItem(spread ? spread->name : QString());
    }
    // Fills the description and preview for position 0 before the list's signal is connected.
    if (const spreads::Spread* celtic = spreads::SpreadAtListPosition(0)) {
        m_txtDisp->setPlainText(celtic->description);
        loadPicture(m_pctCard, celtic->PreviewPicturePath());
    }
    // Connected only after the rows are added so filling the list raises no clicks;
    // setCurrentRow(0) then selects the first row and runs lstOption_Click once, which sets
    // MaxCardInSet to 0 and the card count.
    connect(m_lstOption, &QListWidget::itemSelectionChanged, this, &FrmTarot::lstOption_Click);
    m_lstOption->setCurrentRow(0);
    // The list comes first in tab order: Up, Down and Enter work in it as
    // soon as the window opens.
    m_lstOption->setFocus(Qt::OtherFocusReason);
}

FrmTarot::~FrmTarot() = default;

// The scenario entries, Manual, AutoCast, Back and Exit all reach the same handlers as the list
// and the buttons, so their guards apply to both.
void FrmTarot::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    QMenu* scenario = file->addMenu(QStringLiteral("&Choose Scenario"));
    scenario->setObjectName(QStringLiteral("mnuSpread"));
    scenario->menuAction()->setObjectName(QStringLiteral("mnuSpreadAction"));
    for (const spreads::MenuEntry& entry : spreads::SpreadMenu()) {
        // The list text is copied into the lambda, so the action keeps its own copy and does not
        // depend on the menu entry it came from.
        const QString text = entry.listText;
        connect(addEntry(scenario, entry.objectName, entry.caption), &QAction::triggered, this,
                [this, text] { selectSpreadByText(text); });
    }
    file->addSeparator()->setObjectName(QStringLiteral("mnuFileSep1"));
    connect(addEntry(file, QStringLiteral("mnuManual"), QStringLiteral("&Manual")), &QAction::triggered, this,
            &FrmTarot::cmdManual_Click);
    connect(addEntry(file, QStringLiteral("mnuCast"), QStringLiteral("Auto&Cast")), &QAction::triggered, this,
            &FrmTarot::cmdAuto_Click);
    file->addSeparator()->setObjectName(QStringLiteral("mnuFileSep2"));
    connect(addEntry(file, QStringLiteral("mnuBack"), QStringLiteral("Back")), &QAction::triggered, this,
            &FrmTarot::cmdBack_Click);
    file->addSeparator()->setObjectName(QStringLiteral("mnuSep"));
    connect(addEntry(file, QStringLiteral("mnuExit"), QStringLiteral("&Exit")), &QAction::triggered, this,
            &FrmTarot::cmdCancel_Click);

    widgets::addHelpMenu(menuBar(), this, kHelpMenu);
}

// Centres only on the first show; later shows keep wherever the window was moved.
void FrmTarot::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_centred) {
        m_centred = true;
        centreOnScreen(this);
    }
}

int FrmTarot::selectSpreadByText(const QString& text)
{
    if (m_handingOver)
        return -1;
    // Qt::MatchFixedString is a whole-text match that ignores letter case; with duplicate texts
    // the first row wins.
    const QList<QListWidgetItem*> found = m_lstOption->findItems(text, Qt::MatchFixedString);
    if (found.isEmpty())
        return -1;
    const int row = m_lstOption->row(found.first());
    // setCurrentRow on the row that is already current and selected emits no selection change, so
    // the click handler is called directly to show the spread again.
    if (m_lstOption->currentRow() == row && found.first()->isSelected())
        lstOption_Click(); // the same item again: handled as a click on it
    else
        m_lstOption->setCurrentRow(row);
    return row;
}

void FrmTarot::lstOption_Click()
{
    // The options must not change under a reading that is being generated.
    if (m_handingOver)
        return;
    // Takes the first selected row; with single selection there is at most one.
    int position = -1;
    for (int i = 0; i < m_lstOption->count(); ++i) {
        if (m_lstOption->item(i)->isSelected()) {
            position = i;
            break;
        }
    }
    // No selection, for instance after it is cleared, leaves the options and displays as they
    // were.
    if (position < 0)
        return;
    // A missing or unreadable picture leaves the previous one in place.
    if (const spreads::Spread* spread = spreads::SpreadAtListPosition(position))
        loadPicture(m_pctCard, spread->PreviewPicturePath());
    ShowSpreadInfo(position);
}

// Writes the list position into MaxCardInSet even when no spread is found; the box is then left
// empty and the card count keeps its previous value. For position 2, MaxCardInSet becomes 2 and no
// becomes that spread's cardCount.
void FrmTarot::ShowSpreadInfo(int position)
{
    reading::ReadingOptions& options = reading::readingOptions();
    options.MaxCardInSet = position;
    m_txtDisp->clear();
    const spreads::Spread* spread = spreads::SpreadAtListPosition(position);
    if (!spread)
        return;
    m_txtDisp->setPlainText(spread->description);
    options.no = spread->cardCount;
}

void FrmTarot::chkHA_Click()
{
    // Makes the two arcana boxes exclusive; unchecking leaves both clear, which is allowed.
    // Unchecking the other box raises its toggled signal, but the condition is then false, so
    // there is no loop.
    if (m_chkHA->isChecked() && m_chkLA->isChecked())
        m_chkLA->setChecked(false);
}

void FrmTarot::chkLA_Click()
{
    if (m_chkHA->isChecked() && m_chkLA->isChecked())
        m_chkHA->setChecked(false);
}

void FrmTarot::takeChoices()
{
    // MaxCardInSet and no come from the last selection; this adds the current row's text (empty
    // when there is no current row) and the three box states.
    reading::ReadingOptions& options = reading::readingOptions();
    const QListWidgetItem* selected = m_lstOption->currentItem();
    options.card = selected ? selected->text() : QString();
    options.rboo = m_chkRev->isChecked();
    options.lboo = m_chkLA->isChecked();
    options.hboo = m_chkHA->isChecked();
}

void FrmTarot::cmdAuto_Click()
{
    // The draw yields to the event loop: a second click meanwhile must not
    // start a second reading.
    if (m_handingOver || m_close.navigating())
        return;
    // Set before any work and cleared only if the table fails, so after a successful hand-over the
    // window ignores further clicks and selections until it closes.
    m_handingOver = true;
    takeChoices();
    m_picMessage->show();
    m_picMessage->raise();
    QPointer<FrmTarot> self = this;
    // Paints the wait panel before the long work; painting can run events that destroy this
    // window, so self is checked right after.
    paintNow(this);
    if (!self || platform::isEnding())
        return;
    if (!m_chkRev->isChecked())
        platform::blockingWait(3000);
    reading::ReadingOptions& options = reading::readingOptions();
    options.ManualMode = false;
    options.cmdAVal = true;
    options.cmdMValue = false;
    // The mode flags go into the shared options first, and the reading takes its copy of those
    // options.
    reading::currentReading().Options = options;

    // Creates the table inside the result frame, draws and lays out the
    // reading while it loads, and shows it at the frame's top-left corner.
    const bool shown = showReadingTable();
    if (!self || platform::isEnding())
        return;
    if (!shown) {
        // The reading was closed while it was being laid out: stay usable.
        m_picMessage->hide();
        m_handingOver = false;
        return;
    }
    m_close.navigate(this);
}

void FrmTarot::cmdManual_Click()
{
    if (m_handingOver || m_close.navigating())
        return;
    // m_handingOver is not reset here; the window is expected to be closed by m_close once the
    // manual window shows.
    m_handingOver = true;
    takeChoices();
    reading::ReadingOptions& options = reading::readingOptions();
    options.ManualMode = true;
    options.cmdAVal = false;
    options.cmdMValue = true;
    reading::currentReading().Options = options;

    QPointer<FrmTarot> self = this;
    // The manual window reads the options while this window is still open.
    frmManual()->show();
    if (!self || platform::isEnding())
        return;
    m_close.navigate(this);
}

void FrmTarot::cmdBack_Click()
{
    if (m_handingOver || m_close.navigating())
        return;
    // Going back takes no choices and changes no options, so nothing from this window reaches the
    // querent window.
    QPointer<FrmTarot> self = this;
    showQuerentWindow();
    if (self && !platform::isEnding())
        m_close.navigate(this);
}

// Exit only asks the window to close; closeEvent and m_close decide what follows.
void FrmTarot::cmdCancel_Click() { close(); }

void FrmTarot::closeEvent(QCloseEvent* event)
{
    releaseInstance();
    m_close.closing(event);
}

FrmTarot* frmTarot() { return FrmTarot::instance(); }

FrmTarot* existingFrmTarot() { return FrmTarot::existing(); }

} // namespace kestrune::reading_ui
