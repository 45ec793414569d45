/*
 * Runs manual card selection. The constructor places every control in twips, adds one clickable
 * CardBack per deck card in a 13-column grid, then runs Form_Load, which copies the reading
 * options and decides how many backs are offered. Each click goes to p_Click, which hides that
 * back and moves the guidance on; the last required pick calls deal. deal shows the wait panel,
 * then has dealOntoTable put each position on the FrmAuto table, which is created by the first
 * card and filled with the card's picture (turned if reversed) and moved by
 * SetPicPlacementN/placeOnTable. handOver then writes the reading body and shows the frame. After
 * every call that can yield, QPointer guards and m_closed are checked again.
 */
#include "reading_ui/FrmManual.h"

#include "reading_ui/CardTable.h"
#include "reading_ui/Extensions.h"
#include "reading_ui/FormKit.h"
#include "reading_ui/Forms.h"
#include "reading_ui/FrmAuto.h"
#include "reading_ui/FrmMDI.h"
#include "reading_ui/OwnDeck.h"
#include "reading_ui/HandOver.h"

#include "deck/Deck.h"
#include "platform/ui/AppFrame.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Icons.h"
#include "platform/core/Seams.h"
#include "reading/ManualDeal.h"
#include "reading/Records.h"
#include "spreads/Spreads.h"
#include "widgets/HelpMenu.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>

#include <functional>

namespace kestrune::reading_ui {

using platform::designFont;
using platform::placeTwips;
using platform::twips;

namespace {

// Back i sits at left 90+375*(i%13), top 180+630*(i/13). For example, i=27 gives column 1, row 2:
// left 465, top 1440.
constexpr int kColumns = 13;
// Client area handed to setClientAreaTwips, which sizes the window around it.
constexpr int kClientWidthTwips = 7560;
constexpr int kClientHeightTwips = 6375;

// A face-down card: a picture box that reports a click (press and release of
// the left button inside it).
class CardBack : public QLabel {
public:
    CardBack(QWidget* parent, std::function<void()> onClick)
        : QLabel(parent)
        , m_onClick(std::move(onClick))
    {
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QLabel::mouseReleaseEvent(event);
        // A click counts only if the left button is released inside the box, so dragging off the
        // box cancels it; an empty callback is skipped.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onClick)
            m_onClick();
    }

private:
    std::function<void()> m_onClick;
};

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, int l, int t, int w, int h)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFont(designFont(QStringLiteral("MS Sans Serif"), 9.75));
    setButtonColour(button, QColor(255, 224, 192));
    placeTwips(button, l, t, w, h);
    return button;
}

} // namespace

FrmManual::FrmManual(QWidget* parent)
    : QMainWindow(parent)
    , FormInstance(this)
{
    setObjectName(QStringLiteral("frmManual"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(readingCaption());
    setWindowIcon(platform::programIcon());
    // Fixed single border, no maximize button.
    setFixedBorder(this, true);

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("frmManualClient"));

    m_cmdBack = makeButton(central, "cmdBack", QStringLiteral("Back"), 6510, 5940, 975, 375);
    m_cmdCancel = makeButton(central, "cmdCancel", QStringLiteral("Exit"), 5370, 5940, 1095, 375);

    m_picManual = new QLabel(central);
    m_picManual->setObjectName(QStringLiteral("picManual"));
    m_picManual->setScaledContents(true);
    placeTwips(m_picManual, 90, 480, 2415, 4095);

    auto* frame = new QFrame(central);
    frame->setObjectName(QStringLiteral("fraPictures"));
    frame->setFrameShape(QFrame::Box);
    frame->setAutoFillBackground(true);
    QPalette white = frame->palette();
    white.setColor(QPalette::Window, Qt::white);
    frame->setPalette(white);
    placeTwips(frame, 2520, 540, 5055, 4035);
    m_fraPictures = frame;

    // If the back picture cannot be read, the boxes stay blank but can still be clicked.
    const QImage back = readPicture(platform::inApplicationFolder(QStringLiteral("pic/back.jpg")));
    const QPixmap backPixmap = QPixmap::fromImage(back);
    for (int i = 0; i < kBackCount; ++i) {
        // Each box captures its own index, so p_Click receives values 0..kBackCount−1.
        auto* box = new CardBack(frame, [this, i] { p_Click(i); });
        box->setObjectName(QStringLiteral("p_%1").arg(i));
        box->setScaledContents(true);
        if (!backPixmap.isNull())
            box->setPixmap(backPixmap);
        placeTwips(box, 90 + 375 * (i % kColumns), 180 + 630 * (i / kColumns), 350, 600);
        box->setCursor(Qt::PointingHandCursor);
        m_p[i] = box;
    }

    m_txtDisp = new QTextEdit(central);
    m_txtDisp->setObjectName(QStringLiteral("txtDisp"));
    m_txtDisp->setReadOnly(true);
    m_txtDisp->setFont(designFont(QStringLiteral("Verdana"), 8.25, true));
    placeTwips(m_txtDisp, 90, 4620, 7395, 1245);

    // Hidden wait panel; deal shows and raises it while the cards are dealt.
    m_picMessage = makeWaitPanel(central, 1133, 2693);

    m_picTmp = new QLabel(central);
    m_picTmp->setObjectName(QStringLiteral("picTmp"));
    m_picTmp->hide();
    m_img = new QLabel(central);
    m_img->setObjectName(QStringLiteral("Img"));
    m_img->hide();
    // One turner, whose result goes into m_img, serves both the reversed-card turn and the
    // crossing-card turn.
    m_turner = new PictureTurner(m_img, this);

    // Tab order: cmdBack, cmdCancel, then the preview, the deck and the text.
    setTabOrder(m_cmdBack, m_cmdCancel);
    setTabOrder(m_cmdCancel, m_txtDisp);

    connect(m_cmdBack, &QPushButton::clicked, this, &FrmManual::cmdBack_Click);
    connect(m_cmdCancel, &QPushButton::clicked, this, &FrmManual::cmdCancel_Click);

    buildMenus();
    // Called after buildMenus, so the menu bar already exists when the client area is sized.
    setClientAreaTwips(this, central, kClientWidthTwips, kClientHeightTwips);
    centreOnScreen(this);

    Form_Load();
}

FrmManual::~FrmManual() = default;

void FrmManual::buildMenus()
{
    auto addAction = [](QMenu* menu, const char* name, const QString& caption) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    connect(addAction(file, "mnuStart", QStringLiteral("&Start Again")), &QAction::triggered, this,
            &FrmManual::cmdBack_Click);
    file->addSeparator()->setObjectName(QStringLiteral("mnuFileSep1"));
    connect(addAction(file, "mnuExit", QStringLiteral("&Exit")), &QAction::triggered, this,
            &FrmManual::cmdCancel_Click);

    widgets::addHelpMenu(menuBar(), this, kTableHelpMenu);
}

void FrmManual::Form_Load()
{
    reading::ReadingOptions& options = reading::readingOptions();
    // The flag is set on the shared options, and deal later copies these options into the current
    // reading.
    options.ManualMode = true;
    m_spread = options.card;
    // MaxCardInSet is used as the spread's list position: it picks the preview and the
    // SetPicPlacementN that is called.
    m_listPosition = options.MaxCardInSet;
    m_lboo = options.lboo;
    m_hboo = options.hboo;
    m_rboo = options.rboo;
    // Number of picks before the deal. With 1, the first click deals at once, because 0 < 0 is
    // false.
    m_required = options.no;

    // Guidance for position 0 is shown before any pick is made.
    ShowCardInfo(QStringLiteral("0"));

    const int offered = reading::OfferedBackCount(options);
    for (int i = 0; i < kBackCount; ++i) {
        // Backs past the offered count are hidden and disabled, and p_Click ignores them.
        m_p[i]->setVisible(i < offered);
        m_p[i]->setEnabled(i < offered);
    }

    // Cleared first, so a spread with no readable preview leaves the picture empty instead of
    // keeping an old one.
    m_picManual->setPixmap(QPixmap());
    if (const spreads::Spread* spread = spreads::SpreadAtListPosition(m_listPosition)) {
        const QImage preview = readPicture(spread->PreviewPicturePath());
        if (!preview.isNull())
            m_picManual->setPixmap(QPixmap::fromImage(preview));
    }
    m_pickCounter = 0;
}

// An out-of-range index gives null, which p_Click treats as a back that is gone.
QLabel* FrmManual::p(int i) const { return i >= 0 && i < kBackCount ? m_p[i] : nullptr; }

void FrmManual::ShowCardInfo(const QString& position)
{
    QString text;
    if (const spreads::Spread* spread = spreads::FindSpread(m_spread)) {
        bool ok = false;
        // Text that is not a decimal number, or an unknown spread, leaves the guidance empty.
        const int pos = position.toInt(&ok);
        if (ok)
            text = spreads::PositionGuidance(*spread, pos);
    }
    // CRLF line ends become single newlines before the text is shown as plain text.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_txtDisp->setPlainText(text);
}

void FrmManual::p_Click(int index)
{
    // One pick deals at most once: picks arriving while the deal yields are
    // ignored, as are picks on a back that is already gone.
    QLabel* box = p(index);
    if (m_dealing || m_closed || !box || !box->isEnabled() || box->isHidden())
        return;
    box->hide();
    box->setEnabled(false);
    // With m_required 3, the first two clicks raise the counter to 1 and 2 and show that
    // position's guidance; the third finds 2 < 2 false and deals.
    if (m_pickCounter < m_required - 1) {
        ++m_pickCounter;
        ShowCardInfo(QString::number(m_pickCounter));
        return;
    }
    deal();
}

void FrmManual::deal()
{
    // paintNow and blockingWait can run the event loop, and this window may be closed and deleted
    // there; the QPointer shows whether it is still alive.
    QPointer<FrmManual> self(this);
    // Set before the first yield, so picks and Back that arrive during the deal are ignored.
    m_dealing = true;
    m_picMessage->show();
    m_picMessage->raise();
    paintNow(this);
    if (!self || m_closed || platform::isEnding())
        return;
    // Pauses with the wait panel showing before the first card goes down.
    platform::blockingWait(3000);

    reading::Reading& r = reading::currentReading();
    // The reading takes a copy of the options as they stand now, ManualMode included.
    r.Options = reading::readingOptions();
    for (int i = 0; i < m_required; ++i) {
        if (!dealOntoTable(i)) {
            // The reading went away during the deal: its frame was closed
            // ("Start Again") or the program is ending.
            if (self) {
                m_dealing = false;
                if (!platform::isEnding() && !m_closed)
                    m_close.navigate(this);
            }
            return;
        }
    }
    handOver();
}

bool FrmManual::dealOntoTable(int i)
{
    QPointer<FrmManual> self(this);
    reading::Reading& r = reading::currentReading();
    // DealPosition can yield, so the window is checked again right after it.
    const reading::DealtCard dealt = reading::DealPosition(r, i);
    if (!self || m_closed)
        return false;

    // The first card on the table creates it inside the result frame (its Load
    // writes the reading's header) and shows it.
    const bool created = existingFrmAuto() == nullptr;
    // The table was made by an earlier card of this deal and has since been closed, so the deal
    // stops instead of creating a second table.
    if (created && i > 0)
        return false; // the table of this reading was closed meanwhile
    // frmAuto creates the table when none exists; the QPointer notices if it is deleted during
    // later yields.
    QPointer<FrmAuto> table(frmAuto());
    if (!table || table->isAbandoned())
        return false;
    if (created) {
        // The table stays marked as laying out until handOver clears the mark.
        table->setLayingOut(true);
        table->showAtTopLeft();
    }

    const QImage upright = cardPicture(dealt.card);
    if (dealt.reversed && !upright.isNull()) {
        m_turner->setSource(upright);
        // The turn can yield, so both windows and the table's abandoned state are checked again
        // before the turned picture is used.
        RotateImage(spreads::kReversedAngle);
        if (!self || m_closed || !table || table->isAbandoned())
            return false;
        table->setBoxPicture(i, m_turner->picture());
    } else {
        table->setBoxPicture(i, upright);
    }

    // A short is needed because the SetPicPlacementN methods take a short reference.
    short picIndex = static_cast<short>(i);
    switch (m_listPosition) {
    case 0: SetPicPlacement0(picIndex); break;
    case 1: SetPicPlacement1(picIndex); break;
    case 2: SetPicPlacement2(picIndex); break;
    case 3: SetPicPlacement3(picIndex); break;
    case 4: SetPicPlacement4(picIndex); break;
    case 5: SetPicPlacement5(picIndex); break;
    case 6: SetPicPlacement6(picIndex); break;
    case 7: SetPicPlacement7(picIndex); break;
    // For a list position outside 0..7 placeOnTable is never called, so the box is neither moved
    // nor shown.
    default: break;
    }
    // The result is false when either window or the table went away during placement, which ends
    // the deal.
    return self && !m_closed && table && !table->isAbandoned();
}

void FrmManual::SetPicPlacement0(short& picIndex) { placeOnTable(0, picIndex); }
void FrmManual::SetPicPlacement1(short& picIndex) { placeOnTable(1, picIndex); }
void FrmManual::SetPicPlacement2(short& picIndex) { placeOnTable(2, picIndex); }
void FrmManual::SetPicPlacement3(short& picIndex) { placeOnTable(3, picIndex); }
void FrmManual::SetPicPlacement4(short& picIndex) { placeOnTable(4, picIndex); }
void FrmManual::SetPicPlacement5(short& picIndex) { placeOnTable(5, picIndex); }
void FrmManual::SetPicPlacement6(short& picIndex) { placeOnTable(6, picIndex); }
void FrmManual::SetPicPlacement7(short& picIndex) { placeOnTable(7, picIndex); }

void FrmManual::placeOnTable(int listPosition, int picIndex)
{
    QPointer<FrmManual> self(this);
    // existingFrmAuto never creates a table, so a table closed by this point is not built again.
    QPointer<FrmAuto> table(existingFrmAuto());
    if (!table)
        return;
    // When a position has no placement, the box stays where it is.
    if (const auto at = spreads::FindPlacement(listPosition, picIndex))
        table->moveBoxTwips(picIndex, at->x(), at->y());
    if (spreads::IsCrossingPosition(listPosition, picIndex)) {
        // The crossing card lies on its side, turned from its upright picture
        // whether or not it was dealt reversed; when that fails the box keeps
        // the dealer's picture.
        const reading::Reading& r = reading::currentReading();
        // The card is looked up in the reading's drawn cards, so the crossing turn starts from its
        // upright picture whatever its dealt orientation.
        const QImage upright = cardPicture(r.DrawnCards.value(picIndex, -1));
        if (!upright.isNull()) {
            m_turner->setSource(upright);
            // Clearing the old result means a failed turn leaves turned() null, so an earlier
            // card's picture is never used here.
            m_turner->forgetTurned();
            RotateImage(spreads::kCrossingAngle);
            if (!self || !table)
                return;
            if (!m_turner->turned().isNull())
                table->setBoxPicture(picIndex, m_turner->turned());
        }
    }
    // The label and box are shown only after the picture and position are set.
    table->showLabel(picIndex);
    table->showBox(picIndex);
}

void FrmManual::RotateImage(double RotAngel) { m_turner->rotate(RotAngel); }

void FrmManual::handOver()
{
    QPointer<FrmManual> self(this);
    FrmAuto* table = existingFrmAuto();
    FrmMDI* frame = table ? table->frame() : nullptr;
    if (frame && table && !table->isAbandoned()) {
        // Laying out ends before the table is shown and the body is written.
        table->setLayingOut(false);
        table->showAtTopLeft();
        // At the caret, which the header left behind itself.
        if (QTextEdit* text = frame->rtbDisp1())
            writeReadingBody(text, reading::currentReading());
        frame->show();
        frame->raise();
        frame->activateWindow();
        notifyReadingShown(frame);
    }
    // Notifying and showing the frame can yield, so this window may already be gone.
    if (!self)
        return;
    m_dealing = false;
    // Closes this window as a hand-over, so the program keeps running with the frame.
    m_close.navigate(this);
}

void FrmManual::cmdBack_Click()
{
    // Back is ignored during the deal and after closing has begun.
    if (m_dealing || m_closed)
        return;
    m_close.navigate(this);
    showQuerentWindow();
}

// Not blocked during the deal: closing sets m_closed, and the deal stops at its next check.
void FrmManual::cmdCancel_Click() { close(); }

void FrmManual::closeEvent(QCloseEvent* event)
{
    if (m_closed) {
        event->accept();
        return;
    }
    m_closed = true;
    // A turn still in progress is cancelled, so it cannot finish into this closing window.
    m_turner->cancel();
    releaseInstance();
    m_close.closing(event);
}

// Creates the window on first use; existingFrmManual may return null.
FrmManual* frmManual() { return FrmManual::instance(); }

FrmManual* existingFrmManual() { return FrmManual::existing(); }

} // namespace kestrune::reading_ui
