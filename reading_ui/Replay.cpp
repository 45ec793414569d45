/*
 * Rebuilds a saved reading's card layout on an FrmAuto table and captures it as an image.
 * LayOutReading places and fills the boxes, TablePicture renders the area covered by the visible
 * boxes, and TablePictureFor does both on a table that is never shown on screen.
 */
#include "reading_ui/Replay.h"

#include "reading_ui/CardTable.h"
#include "reading_ui/FrmAuto.h"

#include "deck/Deck.h"
#include "spreads/Spreads.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>

namespace kestrune::reading_ui {

bool LayOutReading(FrmAuto* table, const reading::Reading& r)
{
    QPointer<FrmAuto> guard(table);
    // Drawn cards beyond the table's box count are left out.
    const int count = qMin<int>(int(r.DrawnCards.size()), FrmAuto::kBoxCount);
    const spreads::Spread* spread = spreads::SpreadForDraw(count, r.Options.card);
    // The spread is matched by card count and list text; when none matches, the stored list
    // position is used.
    const int listPosition = spread ? spread->listPosition : r.Options.MaxCardInSet;
    table->Clear_PicBox();
    for (int i = 0; i < count; ++i) {
        // A position with no placement leaves the box wherever Clear_PicBox put it.
        if (const auto at = spreads::FindPlacement(listPosition, i))
            table->moveBoxTwips(i, at->x(), at->y());
        const QImage upright = readPicture(deck::CardPicturePath(r.DrawnCards[i]));
        QImage shown = upright;
        // The crossing card lies on its side and is never shown reversed.
        const bool crossing = spreads::IsCrossingPosition(listPosition, i);
        // Turning is tried only on a loaded picture; if the table goes away meanwhile the layout
        // stops, and a failed turn keeps the upright picture.
        if (!upright.isNull() && (crossing || r.IsPositionReversed(i))) {
            const QImage turned =
                turnPicture(upright, crossing ? spreads::kCrossingAngle : spreads::kReversedAngle);
            if (!guard)
                return false;
            if (!turned.isNull())
                shown = turned;
        }
        table->showBox(i);
        table->setBoxPicture(i, shown);
        table->showLabel(i);
    }
    return true;
}

QImage TablePicture(FrmAuto* table)
{
    QRect covered;
    for (int i = 0; i < FrmAuto::kBoxCount; ++i) {
        QLabel* box = table->p(i);
        if (box && !box->isHidden())
            covered |= box->geometry();
    }
    if (covered.isEmpty())
        return {};
    // Adds a 12-pixel margin and clips it to the table: boxes covering (100,50)-(300,200) give
    // (88,38)-(312,212).
    covered = covered.adjusted(-12, -12, 12, 12).intersected(table->rect());
    QImage picture(covered.size(), QImage::Format_RGB32);
    picture.fill(table->palette().color(QPalette::Window));
    QPainter painter(&picture);
    table->render(&painter, QPoint(), QRegion(covered));
    return picture;
}

QImage TablePictureFor(const reading::Reading& reading)
{
    FrmAuto table;
    // The table is rendered without ever appearing on screen, and it is destroyed on return.
    table.setAttribute(Qt::WA_DontShowOnScreen);
    if (!LayOutReading(&table, reading))
        return {};
    return TablePicture(&table);
}

} // namespace kestrune::reading_ui
