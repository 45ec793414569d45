#pragma once

// Lays a finished reading out on a reading table as the draw left it, without
// drawing, deciding reversals or waiting: the boxes go to their places, each
// card shows its picture (reversed cards turned by 180 degrees, the crossing
// card by 90), and the position numbers appear. Used to reopen a kept reading.
// And the table as a picture, for export and print.

#include "reading/Records.h"

#include <QImage>

namespace kestrune::reading_ui {

class FrmAuto;

// The reading's spread decides the places (by its card count and name, as the
// draw does). Returns false when the table went away during a picture turn.
bool LayOutReading(FrmAuto* table, const reading::Reading& reading);

// The part of the table the shown cards cover, with a small margin, on the
// table's background; a null image when no card is shown.
QImage TablePicture(FrmAuto* table);

// A table built off screen for the reading and its picture.
QImage TablePictureFor(const reading::Reading& reading);

} // namespace kestrune::reading_ui
