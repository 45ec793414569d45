/*
 * Both hand-over steps check platform::isEnding first, so no window is created or shown once the
 * program is ending.
 */
#include "reading_ui/HandOver.h"

#include "reading_ui/Forms.h"
#include "reading_ui/FrmFront.h"
#include "reading_ui/FrmOpen.h"

#include "platform/ui/AppFrame.h"

namespace kestrune::reading_ui {

void showStartWindow()
{
    if (platform::isEnding())
        return;
    frmOpen()->show();
}

void showQuerentWindow()
{
    if (platform::isEnding())
        return;
    frmFront()->show();
}

} // namespace kestrune::reading_ui
