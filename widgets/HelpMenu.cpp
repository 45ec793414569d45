/*
 * Appends a Help menu to a menu bar from a window's design table. The menu, its own action and
 * each entry take the table's captions and object names, separators included. Each command entry
 * is wired to its web page, or to the About box shown over the owner.
 */
#include "widgets/HelpMenu.h"

#include "widgets/AboutBox.h"
#include "widgets/WebLinks.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace kestrune::widgets {

QMenu* addHelpMenu(QMenuBar* bar, QWidget* owner, const HelpMenuDesign& design)
{
    QMenu* menu = bar->addMenu(QString::fromLatin1(design.caption));
    menu->setObjectName(QString::fromLatin1(design.objectName));
    if (design.actionObjectName)
        menu->menuAction()->setObjectName(QString::fromLatin1(design.actionObjectName));

    for (const HelpEntry& entry : design.entries) {
        QAction* action = entry.command == HelpCommand::Separator
                              ? menu->addSeparator()
                              : menu->addAction(QString::fromLatin1(entry.caption));
        // Separators also take an object name when the table gives one.
        if (entry.objectName)
            action->setObjectName(QString::fromLatin1(entry.objectName));
        switch (entry.command) {
        case HelpCommand::OnlineHelp:
            // The owner is the connection's context, so these commands stop firing once the owner
            // is destroyed.
            QObject::connect(action, &QAction::triggered, owner, [] { openOnlineHelp(); });
            break;
        case HelpCommand::HomePage:
            QObject::connect(action, &QAction::triggered, owner, [] { openHomePage(); });
            break;
        case HelpCommand::DownloadPage:
            QObject::connect(action, &QAction::triggered, owner, [] { openDownloadPage(); });
            break;
        case HelpCommand::About:
            QObject::connect(action, &QAction::triggered, owner, [owner] { showAboutBox(owner); });
            break;
        case HelpCommand::Separator:
            break;
        }
    }
    return menu;
}

} // namespace kestrune::widgets
