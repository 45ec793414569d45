#pragma once

// Which card a picture file is for, judged by its name alone. Two kinds of
// names are understood, case-insensitively:
//  - the program's own: "r0.jpg" .. "r77.jpg" (the deck order);
//  - the card's name in any common spelling: words separated by spaces,
//    hyphens, underscores or dots, with or without "the" and "of", numbers as
//    digits or words ("10 of cups", "Ten-of-Cups", "ace_of_wands" = "1 of
//    wands"), "wheel of fortune" for the deck's "Wheel Fortune", a leading
//    number before a major arcana card ("13 Death", "00-the-fool") and the
//    common other names of the suits (coins/disks for Pentacles,
//    rods/staves/batons for Wands) and of Judgement ("judgment").

#include "deck/Deck.h"

#include <QString>

namespace kestrune::userdeck {

// The card a picture file name stands for; -1 when it names none or when its
// extension is not one of a picture file (jpg, jpeg, jpe, png, bmp, gif, webp,
// tif, tiff).
deck::CardIndex MatchCardFileName(const QString& fileName);

// The card a card name (without extension) stands for, in the same spellings;
// -1 when none. Used to find the deck card for a tutor card's Name.
deck::CardIndex MatchCardName(const QString& name);

// Whether a file's extension is one of a picture file.
bool HasPictureExtension(const QString& fileName);

} // namespace kestrune::userdeck
