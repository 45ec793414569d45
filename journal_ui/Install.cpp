/*
 * Builds the journal's menus on the reading windows and registers them in the reading hooks,
 * together with keeping each shown reading. installJournal fills three hook fields. addResultMenu
 * gives a result frame a menu whose export and print actions collect the frame's entry and table
 * picture at the moment of the click. addQuerentMenuEntries adds an entry that opens the journal
 * window to a File menu. The frame's "journalEntryId" property, set when the reading was kept,
 * links these commands back to the stored entry.
 */
#include "journal_ui/Install.h"

#include "journal_ui/Export.h"
#include "journal_ui/JournalWindow.h"
#include "journal_ui/Keeper.h"

#include "reading_ui/Extensions.h"
#include "reading_ui/FrmAuto.h"
#include "reading_ui/FrmMDI.h"
#include "reading_ui/Replay.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace kestrune::journal_ui {

namespace {

// What the frame shows, with the time it was kept when it was kept.
journal::JournalEntry frameEntry(reading_ui::FrmMDI* frame)
{
    // shownEntry stamps the clock's current time. If the frame holds a nonzero id, the journal
    // opens and it still has that entry, the kept time replaces the clock time, so an export is
    // dated when the reading was kept, not when it was exported. With id 0 the reading was never
    // kept and the clock time stays.
    journal::JournalEntry e = shownEntry(frame);
    const qint64 id = frame->property("journalEntryId").toLongLong();
    if (id != 0)
        if (journal::Journal* j = programJournal(frame))
            if (const auto kept = j->entry(id))
                e.when = kept->when;
    return e;
}

QImage framePicture(reading_ui::FrmMDI* frame)
{
    // A frame without a table gives a null QImage, so the export is made without a picture.
    reading_ui::FrmAuto* table = frame->table();
    return table ? reading_ui::TablePicture(table) : QImage();
}

QAction* addEntry(QMenu* menu, const char* name, const QString& caption)
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

} // namespace

void addResultMenu(reading_ui::FrmMDI* frame)
{
    QMenu* menu = frame->menuBar()->addMenu(QStringLiteral("&Journal"));
    menu->setObjectName(QStringLiteral("mnuJournal"));
    // Each action's lambda holds a guarded pointer and tests it on every click, so a click that
    // arrives after the frame is destroyed does nothing.
    QPointer<reading_ui::FrmMDI> f(frame);
    // This lambda captures nothing because it only shows the single journal window, whichever
    // frame was clicked.
    QObject::connect(addEntry(menu, "mnuJournalOpen", QStringLiteral("&Open Journal...")), &QAction::triggered,
                     frame, [] { showJournalWindow(); });
    menu->addSeparator();
    QObject::connect(addEntry(menu, "mnuJournalPdf", QStringLiteral("Export Reading as &PDF...")),
                     &QAction::triggered, frame, [f] {
                         if (f)
                             exportPdf(f, frameEntry(f), framePicture(f));
                     });
    QObject::connect(addEntry(menu, "mnuJournalHtml", QStringLiteral("Export Reading as &HTML...")),
                     &QAction::triggered, frame, [f] {
                         if (f)
                             exportHtml(f, frameEntry(f), framePicture(f));
                     });
    QObject::connect(addEntry(menu, "mnuJournalPrint", QStringLiteral("&Print Reading...")), &QAction::triggered,
                     frame, [f] {
                         if (f)
                             printReading(f, frameEntry(f), framePicture(f));
                     });
}

void addQuerentMenuEntries(QMenu* file)
{
    file->addSeparator();
    QObject::connect(addEntry(file, "mnuJournal", QStringLiteral("&Journal...")), &QAction::triggered, file,
                     [] { showJournalWindow(); });
}

void installJournal()
{
    // Each call overwrites the same three hook fields, so calling it again installs the same
    // functions. The File-menu hook ignores the main window it is given.
    reading_ui::ReadingHooks& hooks = reading_ui::readingHooks();
    hooks.resultMenus = addResultMenu;
    hooks.querentFileMenu = [](QMainWindow*, QMenu* file) { addQuerentMenuEntries(file); };
    hooks.readingShown = [](reading_ui::FrmMDI* frame) { keepShownReading(frame); };
}

} // namespace kestrune::journal_ui
