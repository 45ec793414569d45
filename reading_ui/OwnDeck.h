#pragma once

// The reading windows' side of the user's own card pictures: the one picture
// lookup of the tables and the querent window's File menu entry.

#include "deck/Deck.h"

#include <QImage>

class QMenu;
class QWidget;

namespace kestrune::reading_ui {

// A card's picture for the table: the user's own, fitted to the card box, or
// the built-in one (see userdeck::CardPicture).
QImage cardPicture(deck::CardIndex c);

// Adds a separator and "Card &Pictures…" (mnuCardPictures) to the File menu
// of `window`, and tells the user once per run, after the window shows, when
// the chosen pictures folder has gone (the built-in pictures are used then).
void attachCardPictures(QMenu* fileMenu, QWidget* window);

} // namespace kestrune::reading_ui
