#pragma once

// The steps by which the reading windows hand over to the start and querent
// windows, and the Help menu shared by the result frame and the manual window.

#include "widgets/HelpMenu.h"

namespace kestrune::reading_ui {

// Shows the start window (frmOpen), unless the program is ending. The one way
// every part of the program shows it.
void showStartWindow();
// Shows the querent window (frmFront), unless the program is ending.
void showQuerentWindow();

// The Help menu of the result frame and the manual window.
inline constexpr widgets::HelpEntry kTableHelpEntries[] = {
    {widgets::HelpCommand::OnlineHelp, "mnuOnline", "&Online Help"},
    {widgets::HelpCommand::HomePage, "mnuVisit", "&Visit Us Online"},
    {widgets::HelpCommand::Separator, "mnuHelpSep1", nullptr},
    {widgets::HelpCommand::DownloadPage, "mnuUpdate", "Check for Software &Update"},
    {widgets::HelpCommand::Separator, "mnuHelpSep2", nullptr},
    {widgets::HelpCommand::About, "mnuAbout", "&About Software"},
};
inline constexpr widgets::HelpMenuDesign kTableHelpMenu {"&Help", "mnuHelp", nullptr, kTableHelpEntries};

} // namespace kestrune::reading_ui
