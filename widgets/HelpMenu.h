#pragma once

// The Help menu of the program's windows, built from a table. Every window
// offers the same four commands (online help, home page, download page, about
// box); captions, object names and separators differ from window to window and
// come from the window's own table.

#include <span>

class QMenu;
class QMenuBar;
class QWidget;

namespace kestrune::widgets {

enum class HelpCommand {
    OnlineHelp,   // opens the online help page
    HomePage,     // opens the home page
    DownloadPage, // opens the download page
    About,        // shows the about box over the window
    Separator,    // a separator line (its object name may be null)
};

struct HelpEntry {
    HelpCommand command;
    const char* objectName; // null: the entry keeps Qt's empty name
    const char* caption;    // null for a separator
};

struct HelpMenuDesign {
    const char* caption;
    const char* objectName;
    const char* actionObjectName; // the menu's own action; null leaves it unnamed
    std::span<const HelpEntry> entries;
};

// Appends the Help menu to the bar; the about box opens over `owner`.
QMenu* addHelpMenu(QMenuBar* bar, QWidget* owner, const HelpMenuDesign& design);

} // namespace kestrune::widgets
