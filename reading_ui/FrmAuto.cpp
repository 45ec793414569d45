/*
 * Builds the reading table's card boxes and position numbers, and on its first Load draws the
 * current reading, lays the cards out, turns crossing and reversed cards and writes the reading
 * text into the frame. Form_Load chooses one variant from the reading's options and goes through
 * DONE1..DONE6 to runVariant, which draws the spread, places each box from the spread's placement
 * table and turns pictures through the shared PictureTurner and Img label. Drawing and turning
 * yield to the event loop, so every step after them checks a QPointer to the table and the
 * m_abandoned flag that abandonLayout() sets. While m_layingOut is set, closeEvent refuses the
 * table's own close. The free functions frmAuto() and showReadingTable() create the table in the
 * frame's MDI area, run its Load and show it.
 */
#include "reading_ui/FrmAuto.h"

#include "reading_ui/CardTable.h"
#include "reading_ui/Extensions.h"
#include "reading_ui/Forms.h"
#include "reading_ui/FrmMDI.h"
#include "reading_ui/OwnDeck.h"

#include "reading_ui/TextCursorSink.h"

#include "deck/Deck.h"
#include "platform/ui/AppFrame.h"
#include "platform/ui/Geometry.h"
#include "reading/Composer.h"
#include "reading/Draw.h"
#include "reading/Records.h"
#include "spreads/Spreads.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPointer>
#include <QTextEdit>

#include <optional>

namespace kestrune::reading_ui {

using platform::twips;

namespace {

// A card box with no picture keeps the size of a card, so that its number
// still shows when a picture file is missing.
constexpr int kEmptyBoxWidthTwips = 1950;
constexpr int kEmptyBoxHeightTwips = 3375;

} // namespace

FrmAuto::FrmAuto(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmAuto"));
    // The table window keeps a caption of its own, older than the program's.
    setWindowTitle(QStringLiteral("Kestrune v1.50"));
    // The size is converted from the spread module's twips to pixels, the same units moveBoxTwips
    // uses to place the boxes.
    setFixedSize(twips(spreads::kTableSize.width()), twips(spreads::kTableSize.height()));

    const QFont numberFont = platform::designFont(QStringLiteral("Arial Black"), 14.25);
    // Each box gets its number label as a child, so moving a box carries its number with it; box 0
    // shows "1" and box 9 shows "10".
    for (int i = 0; i < kBoxCount; ++i) {
        auto* box = new QLabel(this);
        box->setObjectName(QStringLiteral("p_%1").arg(i));
        box->setAutoFillBackground(true);
        box->setBackgroundRole(QPalette::Window);
        box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // setBoxPicture later resizes the box to the picture it receives.
        box->resize(twips(kEmptyBoxWidthTwips), twips(kEmptyBoxHeightTwips));
        box->hide();
        box->setEnabled(false);
        m_p[i] = box;

        auto* label = new QLabel(QString::number(i + 1), box);
        label->setObjectName(QStringLiteral("lbl_%1").arg(i));
        label->setFont(numberFont);
        // The number stands at the top-left corner of the card, like the
        // label's own corner.
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        QPalette pal = label->palette();
        // Both the active and the disabled text colour are set because the labels start disabled
        // and would otherwise draw in the palette's greyed colour.
        pal.setColor(QPalette::WindowText, QColor(255, 0, 255));
        pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(255, 0, 255));
        label->setPalette(pal);
        label->setAutoFillBackground(false);
        // The label draws no background of its own, so the card picture shows around the digits.
        label->setAttribute(Qt::WA_TranslucentBackground);
        // LabelOffset gives the number's place in twips inside its box, not inside the table.
        const QPoint offset = spreads::LabelOffset(i);
        platform::placeTwips(label, offset.x(), offset.y(), spreads::kLabelSize.width(),
                             spreads::kLabelSize.height());
        label->hide();
        label->setEnabled(false);
        m_lbl[i] = label;
    }

    m_img = new QLabel(this);
    m_img->setObjectName(QStringLiteral("Img"));
    m_img->hide();
    // The turner reads and writes Img; the turned lambda in runVariant and RotateImage share it.
    m_turner = new PictureTurner(m_img, this);
}

// Cancels a rotation still running on the turner, so it stops at its next column rather than
// carrying on for a table that is being destroyed.
FrmAuto::~FrmAuto() { abandonLayout(); }

// An out-of-range index yields null rather than reading past the arrays, and each box helper below
// checks for it.
QLabel* FrmAuto::p(int i) const { return i >= 0 && i < kBoxCount ? m_p[i] : nullptr; }
QLabel* FrmAuto::lbl(int i) const { return i >= 0 && i < kBoxCount ? m_lbl[i] : nullptr; }

// Null before the table is added to the MDI area, because the parent is then not a QMdiSubWindow.
QMdiSubWindow* FrmAuto::subWindow() const { return qobject_cast<QMdiSubWindow*>(parentWidget()); }

FrmMDI* FrmAuto::frame() const { return qobject_cast<FrmMDI*>(window()); }

QTextEdit* FrmAuto::resultText() const
{
    FrmMDI* f = frame();
    return f ? f->rtbDisp1() : nullptr;
}

void FrmAuto::Form_Load()
{
    // A second Load started from an event handled during a yield returns here at once.
    if (m_loaded)
        return;
    m_loaded = true;
    // The draw below yields, and the table may be deleted meanwhile; self becomes null then.
    QPointer<FrmAuto> self(this);
    m_layingOut = true;

    if (QMdiSubWindow* sub = subWindow())
        sub->move(0, 0);

    reading::Reading& r = reading::currentReading();
    // The options are copied into the current reading first, so SelectDrawVariant sees the same
    // choices here, in DONEn and in runVariant.
    r.Options = reading::readingOptions();
    if (FrmMDI* f = frame())
        f->showQuerentDetails();
    if (QTextEdit* text = resultText()) {
        text->clear();
        // The text is cleared before the header goes in, so the header starts the document.
        TextCursorSink sink(text);
        reading::WriteReadingHeader(sink, r.Options.card);
    }

    const reading::ReadingOptions& o = r.Options;
    const auto chosen = reading::SelectDrawVariant(o);
    // 0 means no variant matched; then no DONEn runs and the boxes are not cleared.
    const int variant = chosen ? chosen->number : 0;
    if (o.cmdAVal) {
        switch (variant) {
        case 1: DONE1(o.no); break;
        case 2: DONE2(o.no); break;
        case 3: DONE3(o.no); break;
        case 4: DONE4(o.no); break;
        case 5: DONE5(o.no); break;
        case 6: DONE6(o.no); break;
        default: break;
        }
    }
    // If the table was destroyed during the draw, none of its members may be touched, not even
    // m_layingOut.
    if (!self)
        return;
    if (m_abandoned) {
        // An abandoned layout still drops the laying-out flag, so closeEvent no longer refuses a
        // close.
        m_layingOut = false;
        return;
    }
    // The boxes are emptied only when cmdMValue is set and a variant was chosen.
    if (o.cmdMValue && variant != 0)
        Clear_PicBox();
    m_layingOut = false;
}

namespace {
bool variantMatches(int variant)
{
    // The variant is chosen again from the current options, so a DONEn called for other choices
    // does nothing.
    const auto chosen = reading::SelectDrawVariant(reading::currentReading().Options);
    return chosen && chosen->number == variant;
}
} // namespace

// DONE1..DONE3 lay out upright cards, and DONE4..DONE6 also decide reversals; for example variant
// 5 runs runVariant(no, true).
void FrmAuto::DONE1(int no) { if (variantMatches(1)) runVariant(no, false); }
void FrmAuto::DONE2(int no) { if (variantMatches(2)) runVariant(no, false); }
void FrmAuto::DONE3(int no) { if (variantMatches(3)) runVariant(no, false); }
void FrmAuto::DONE4(int no) { if (variantMatches(4)) runVariant(no, true); }
void FrmAuto::DONE5(int no) { if (variantMatches(5)) runVariant(no, true); }
void FrmAuto::DONE6(int no) { if (variantMatches(6)) runVariant(no, true); }

void FrmAuto::runVariant(int no, bool reversal)
{
    QPointer<FrmAuto> self(this);
    reading::Reading& r = reading::currentReading();
    const auto chosen = reading::SelectDrawVariant(r.Options);
    if (!chosen)
        return;
    // The spread number is stored in the reading's options before the draw.
    r.Options.no = no;
    reading::DrawSpread(r, chosen->set);
    // DrawSpread yields to the event loop, so the table may be gone or abandoned once it returns.
    if (!self || m_abandoned)
        return;

    const spreads::Spread* spread = spreads::SpreadForDraw(no, r.Options.card);
    // -1 when no spread matches; it is still passed to FindPlacement and IsCrossingPosition.
    const int listPosition = spread ? spread->listPosition : -1;
    // Caps the number of cards at the number of boxes: with 12 drawn cards and 10 boxes, only the
    // first 10 are laid out.
    const int count = static_cast<int>(qMin<qsizetype>(r.DrawnCards.size(), kBoxCount));
    auto place = [&](int i) {
        // A position without a placement leaves its box where it is.
        if (const auto at = spreads::FindPlacement(listPosition, i))
            moveBoxTwips(i, at->x(), at->y());
    };
    // The picture turned through Img: the turned copy, the upright picture when
    // the turn fails, a null picture when there is none; nothing when the
    // table went away during the turn.
    auto turned = [&](const QImage& upright, double angle) -> std::optional<QImage> {
        if (upright.isNull())
            return QImage();
        // The source is set before the turn because RotateImage turns the last loaded picture.
        m_turner->setSource(upright);
        RotateImage(angle);
        // The turn yields once per column, so the table may be gone or abandoned when it returns.
        if (!self || m_abandoned)
            return std::nullopt;
        return m_turner->picture();
    };

    if (!reversal) {
        // In the upright layout every box is shown first, then placed and filled, and the numbers
        // are shown only after all the pictures.
        for (int i = 0; i < count; ++i)
            showBox(i);
        for (int i = 0; i < count; ++i) {
            place(i);
            const QImage upright = cardPicture(r.DrawnCards[i]);
            setBoxPicture(i, upright);
            // The crossing box first gets the upright picture, which the turned copy then
            // replaces.
            if (spreads::IsCrossingPosition(listPosition, i)) {
                const auto picture = turned(upright, spreads::kCrossingAngle);
                // nullopt means the table went away during the turn; returning here also skips
                // writing the body.
                if (!picture)
                    return;
                setBoxPicture(i, *picture);
            }
        }
        for (int i = 0; i < count; ++i)
            showLabel(i);
    } else {
        // In the reversal layout every box is placed first, and each box is shown only once its
        // picture is settled.
        for (int i = 0; i < count; ++i)
            place(i);
        reading::BeginReversal(r);
        for (int i = 0; i < count; ++i) {
            // A reversal is decided for every position, the crossing one included, but a crossing
            // card is never treated as reversed.
            const bool reversed = reading::DecideReversal(r, i);
            const QImage upright = cardPicture(r.DrawnCards[i]);
            // The crossing card lies on its side and is never reversed.
            const bool crossing = spreads::IsCrossingPosition(listPosition, i);
            if (crossing || reversed) {
                const auto picture =
                    turned(upright, crossing ? spreads::kCrossingAngle : spreads::kReversedAngle);
                if (!picture)
                    return;
                showBox(i);
                setBoxPicture(i, *picture);
                showLabel(i);
                if (!crossing)
                    r.ReversedCards.append(r.DrawnCards[i]);
            } else {
                showBox(i);
                setBoxPicture(i, upright);
                showLabel(i);
            }
        }
    }

    // Any early return above skips this, so the body is written only when the whole layout
    // finishes.
    if (QTextEdit* text = resultText())
        writeReadingBody(text, r);
}

void FrmAuto::RotateImage(double RotAngel)
{
    // The turner refuses a rotation asked for from an event handled while one
    // runs, and drops the result of one cancelled by abandonLayout().
    m_turner->rotate(RotAngel);
}

void FrmAuto::Clear_PicBox()
{
    // Only the pictures go; the boxes keep their sizes, places and visibility.
    for (QLabel* box : m_p)
        box->setPixmap(QPixmap());
}

void FrmAuto::setBoxPicture(int i, const QImage& picture)
{
    QLabel* box = p(i);
    if (!box || picture.isNull())
        return;
    box->setPixmap(QPixmap::fromImage(picture));
    // A box takes the picture's size, so a card turned by 90 degrees gets its width and height
    // swapped.
    box->resize(picture.size());
}

void FrmAuto::moveBoxTwips(int i, int leftTwips, int topTwips)
{
    if (QLabel* box = p(i))
        box->move(twips(leftTwips), twips(topTwips));
}

void FrmAuto::showBox(int i)
{
    if (QLabel* box = p(i)) {
        box->setEnabled(true);
        box->show();
    }
}

void FrmAuto::showLabel(int i)
{
    if (QLabel* label = lbl(i)) {
        label->setEnabled(true);
        label->show();
        // Brings the number to the front of the widgets that share its parent.
        label->raise();
    }
}

void FrmAuto::showAtTopLeft()
{
    // An abandoned table is never shown.
    if (m_abandoned)
        return;
    QMdiSubWindow* sub = subWindow();
    if (sub) {
        sub->show();
        // The subwindow is moved to the top-left corner of the MDI area after it is shown.
        sub->move(0, 0);
    } else {
        show();
    }
    if (FrmMDI* f = frame())
        f->show();
}

void FrmAuto::abandonLayout()
{
    m_abandoned = true;
    // Stops a running rotation at its next column.
    m_turner->cancel();
}

void FrmAuto::closeEvent(QCloseEvent* event)
{
    // The table's own close box cannot take it away while cards are being
    // laid out on it (that would leave a half-built reading in the frame);
    // the frame's closing abandons the layout first and is never refused.
    if (m_layingOut && !m_abandoned && !platform::isEnding()) {
        event->ignore();
        return;
    }
    abandonLayout();
    releaseInstance();
    event->accept();
}

FrmAuto* frmAuto()
{
    // An existing table is returned as it is, and its Load does not run again.
    if (FrmAuto* current = FrmAuto::existing())
        return current;
    FrmMDI* frame = frmMDI();
    auto* table = new FrmAuto;
    FrmAuto::adopt(table);
    QMdiSubWindow* sub = frame->mdiArea()->addSubWindow(table);
    sub->setObjectName(QStringLiteral("frmAutoWindow"));
    // Closing the subwindow deletes it and the table inside it.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowTitle(table->windowTitle());
    // Fits the subwindow around the table's fixed size.
    sub->adjustSize();
    sub->move(0, 0);
    // Load may handle events that destroy the table; the guard then returns null.
    QPointer<FrmAuto> guard(table);
    table->Form_Load();
    return guard;
}

FrmAuto* existingFrmAuto() { return FrmAuto::existing(); }

bool showReadingTable()
{
    FrmAuto* table = frmAuto();
    // Nothing is shown when there is no table or its layout was abandoned.
    if (!table || table->isAbandoned())
        return false;
    table->showAtTopLeft();
    notifyReadingShown(table->frame());
    return true;
}

} // namespace kestrune::reading_ui
