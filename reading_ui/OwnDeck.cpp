/*
 * Links the reading windows to the user's own deck: table pictures come from userdeck, and the
 * given File menu gains an entry that opens the card pictures dialog. A missing pictures folder is
 * reported after the window has shown.
 */
#include "reading_ui/OwnDeck.h"

#include "reading_ui/CardPicturesDialog.h"

#include "platform/ui/Dialogs.h"
#include "userdeck/UserDeck.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QTimer>

namespace kestrune::reading_ui {

QImage cardPicture(deck::CardIndex c) { return userdeck::CardPicture(c); }

void attachCardPictures(QMenu* fileMenu, QWidget* window)
{
    fileMenu->addSeparator();
    QAction* entry = fileMenu->addAction(QStringLiteral("Card &Pictures…"));
    entry->setObjectName(QStringLiteral("mnuCardPictures"));
    QObject::connect(entry, &QAction::triggered, window, [window] {
        // The dialog lives on the stack and exec blocks until it closes, so it is destroyed when
        // the entry's handler returns.
        CardPicturesDialog dialog(window);
        dialog.exec();
    });

    QPointer<QWidget> guard(window);
    // A zero-delay single shot runs once control is back in the event loop, after the window has
    // shown; the guard skips the note if the window has been destroyed, and the message appears
    // only when TakeMissingFolderNote returns true.
    QTimer::singleShot(0, window, [guard] {
        if (!guard || !userdeck::TakeMissingFolderNote())
            return;
        platform::showMessage(guard,
                              QStringLiteral("The folder of your card pictures, %1, cannot be found. "
                                             "The built-in pictures are used until it is back or you "
                                             "choose another one under File, Card Pictures.")
                                  .arg(userdeck::MissingCardPictureFolder()),
                              platform::MsgButtons::Ok, platform::MsgIcon::Information);
    });
}

} // namespace kestrune::reading_ui
