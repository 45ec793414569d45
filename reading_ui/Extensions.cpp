/*
 * Holds one process-wide ReadingHooks, created on first use as a function-local static, and
 * wrappers that call a hook only when it is set.
 */
#include "reading_ui/Extensions.h"

namespace kestrune::reading_ui {

ReadingHooks& readingHooks()
{
    static ReadingHooks hooks;
    return hooks;
}

void extendResultMenus(FrmMDI* frame)
{
    if (readingHooks().resultMenus)
        readingHooks().resultMenus(frame);
}

void extendQuerentFileMenu(QMainWindow* window, QMenu* file)
{
    if (readingHooks().querentFileMenu)
        readingHooks().querentFileMenu(window, file);
}

void notifyReadingShown(FrmMDI* frame)
{
    // A null frame is never passed on.
    if (frame && readingHooks().readingShown)
        readingHooks().readingShown(frame);
}

} // namespace kestrune::reading_ui
