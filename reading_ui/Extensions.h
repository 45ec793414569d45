#pragma once

// Places where features built beside the reading windows attach themselves
// without the windows knowing them: extra menus of the result frame, extra
// entries at the end of the querent window's File menu, and a call each time
// a complete reading is shown in the result frame. The program sets them at
// start-up; unset hooks do nothing.

#include <functional>

class QMainWindow;
class QMenu;

namespace kestrune::reading_ui {

class FrmMDI;

struct ReadingHooks {
    std::function<void(FrmMDI*)> resultMenus;
    std::function<void(QMainWindow*, QMenu*)> querentFileMenu;
    std::function<void(FrmMDI*)> readingShown;
};

ReadingHooks& readingHooks();

// Callers' one-liners: each runs its hook when one is set.
void extendResultMenus(FrmMDI* frame);
void extendQuerentFileMenu(QMainWindow* window, QMenu* file);
void notifyReadingShown(FrmMDI* frame);

} // namespace kestrune::reading_ui
