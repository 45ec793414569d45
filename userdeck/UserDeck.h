#pragma once

// The user's own card pictures on the reading table: what a folder holds, how
// a picture of any size is fitted to the card box, the remembered choice of
// folder, and the one lookup through which the tables get a card's picture.

#include "deck/Deck.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QMap>
#include <QSize>
#include <QString>
#include <QStringList>

namespace kestrune::userdeck {

// The size of a card on the table, in pixels (the built-in pictures' size).
constexpr QSize kCardBoxSize(130, 225);

// What a folder of card pictures holds. Every card is in exactly one of
// `found`, `unreadable` and `missing`.
struct FolderScan {
    QString folder;
    bool exists = false;
    QMap<deck::CardIndex, QString> found;       // card -> readable picture file
    QMap<deck::CardIndex, QString> unreadable;  // card -> the matching file that could not be read
    QList<deck::CardIndex> missing;             // no file for the card
    QStringList unmatched;                      // picture files that name no card
    QStringList duplicates;                     // further files for a card already found
};

// Looks at every file of the folder (not its subfolders): names are matched to
// cards, and the first file of each card in name order that decodes as a
// picture is the card's.
FolderScan ScanCardFolder(const QString& folder);

// The picture scaled to fit the box with its aspect ratio kept, centred, the
// rest of the box filled with `background`. A picture already the box's size
// comes back unchanged; a null picture gives a null image.
QImage FitToCardBox(const QImage& picture, QSize box = kCardBoxSize, QColor background = Qt::white);

// A picture file read (upright as the camera took it) and fitted to the card
// box; a null image when it cannot be read.
QImage ReadFittedPicture(const QString& path);

// Writes every found card's picture, fitted to the card box, as a JPEG file
// r<card>.jpg into `outFolder`; returns card -> file for those written.
QMap<deck::CardIndex, QString> WriteFittedPictures(const FolderScan& scan, const QString& outFolder);

// The folder of the user's own pictures, remembered in the settings store;
// empty for the built-in pictures. Setting an empty folder returns to them.
QString CardPictureFolder();
void SetCardPictureFolder(const QString& folder);

// A card's picture for the table: the user's picture fitted to the card box
// when a folder is chosen and holds a readable picture of the card, otherwise
// the built-in picture; a null image when neither can be read. A chosen folder
// that no longer exists is noted (see TakeMissingFolderNote) and the built-in
// pictures are used.
QImage CardPicture(deck::CardIndex c);

// The chosen folder when it is set but no longer exists; empty otherwise.
QString MissingCardPictureFolder();

// True once per run: the first time it is asked after the chosen folder was
// found missing. Lets the windows tell the user once, not for every card.
bool TakeMissingFolderNote();
// Forgets that the note was given (for tests).
void ResetMissingFolderNote();

} // namespace kestrune::userdeck
