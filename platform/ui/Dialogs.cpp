/*
 * Puts message boxes, file dialogs and URL opening behind the Dialogs interface. dialogs() returns
 * the object installed with setDialogs, or a built-in real instance when none is installed. The
 * real Dialogs maps the program's icon, button and answer enums onto QMessageBox and passes file
 * requests straight to QFileDialog. RecordingDialogs stores each request and answers from two FIFO
 * queues: one for message answers and one shared by every kind of file dialog. When a queue is
 * empty, it falls back to the first button or to an empty (cancelled) result.
 */
#include "platform/ui/Dialogs.h"

#include "platform/core/AppInfo.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>

namespace kestrune::platform {

namespace {

// Used whenever no replacement is installed; it lives for the whole program.
Dialogs g_realDialogs;
// Not owned: setDialogs stores the pointer only, so the caller keeps the object alive until it
// resets this to nullptr.
Dialogs* g_dialogs = nullptr;

// The scripted default for an unanswered message, the leftmost button of each set. For example,
// YesNoCancel gives Yes.
MsgAnswer firstButton(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok:
    case MsgButtons::OkCancel:
        return MsgAnswer::Ok;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel:
        return MsgAnswer::Yes;
    case MsgButtons::RetryCancel:
        return MsgAnswer::Retry;
    case MsgButtons::AbortRetryIgnore:
        return MsgAnswer::Abort;
    }
    // Reached only for a buttons value outside the enumerators.
    return MsgAnswer::Ok;
}

} // namespace

MsgAnswer Dialogs::message(QWidget* parent, const ShownMessage& m)
{
    QMessageBox box(parent);
    // showMessage already fills the caption in; this fallback covers direct calls with an empty
    // caption.
    box.setWindowTitle(m.caption.isEmpty() ? appinfo::title() : m.caption);
    box.setText(m.text);
    switch (m.icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    }
    using B = QMessageBox::StandardButton;
    switch (m.buttons) {
    case MsgButtons::Ok: box.setStandardButtons(B::Ok); break;
    case MsgButtons::OkCancel: box.setStandardButtons(B::Ok | B::Cancel); break;
    case MsgButtons::YesNo: box.setStandardButtons(B::Yes | B::No); break;
    case MsgButtons::YesNoCancel: box.setStandardButtons(B::Yes | B::No | B::Cancel); break;
    case MsgButtons::RetryCancel: box.setStandardButtons(B::Retry | B::Cancel); break;
    case MsgButtons::AbortRetryIgnore: box.setStandardButtons(B::Abort | B::Retry | B::Ignore); break;
    }
    // exec() returns the StandardButton that was clicked, or another value when the box was
    // dismissed without a button.
    switch (box.exec()) {
    case B::Ok: return MsgAnswer::Ok;
    case B::Cancel: return MsgAnswer::Cancel;
    case B::Yes: return MsgAnswer::Yes;
    case B::No: return MsgAnswer::No;
    case B::Retry: return MsgAnswer::Retry;
    case B::Abort: return MsgAnswer::Abort;
    case B::Ignore: return MsgAnswer::Ignore;
    default: break;
    }
    // Closed with Escape or the close box: the cancelling button where there is one.
    switch (m.buttons) {
    // An OK-only box has no cancelling button, so dismissing it counts as OK.
    case MsgButtons::Ok: return MsgAnswer::Ok;
    case MsgButtons::YesNo: return MsgAnswer::No;
    default: return MsgAnswer::Cancel;
    }
}

QString Dialogs::saveFileName(QWidget* parent, const QString& caption, const QString& folder,
                              const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, caption, folder, filter);
}

QString Dialogs::openFileName(QWidget* parent, const QString& caption, const QString& folder,
                              const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QStringList Dialogs::openFileNames(QWidget* parent, const QString& caption, const QString& folder,
                                   const QString& filter)
{
    return QFileDialog::getOpenFileNames(parent, caption, folder, filter);
}

QString Dialogs::existingFolder(QWidget* parent, const QString& caption, const QString& folder)
{
    return QFileDialog::getExistingDirectory(parent, caption, folder);
}

bool Dialogs::openUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

MsgAnswer RecordingDialogs::message(QWidget*, const ShownMessage& m)
{
    // The recorded copy gets the title caption, so tests see the same caption a real box would
    // show.
    ShownMessage shown = m;
    if (shown.caption.isEmpty())
        shown.caption = appinfo::title();
    messages.append(shown);
    // The hook runs before the answer is taken from the queue, so it observes state while the
    // "box" is open.
    if (onMessage)
        onMessage(shown);
    // Once the scripted answers run out, the first button is used, so an unscripted YES/NO box
    // proceeds as Yes.
    if (m_answers.empty())
        return firstButton(m.buttons);
    const MsgAnswer answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

QString RecordingDialogs::saveFileName(QWidget*, const QString& caption, const QString& folder, const QString& filter)
{
    // The three lists grow together, one entry per file or folder dialog of any kind.
    fileDialogCaptions.append(caption);
    fileDialogFolders.append(folder);
    fileDialogFilters.append(filter);
    if (m_fileNames.empty())
        return QString();
    QString name = m_fileNames.front();
    m_fileNames.pop_front();
    return name;
}

QString RecordingDialogs::openFileName(QWidget* parent, const QString& caption, const QString& folder,
                                       const QString& filter)
{
    // Open, multi-open and folder dialogs all share saveFileName's queue and records, so scripted
    // names are consumed in call order whatever the dialog kind.
    return saveFileName(parent, caption, folder, filter);
}

QStringList RecordingDialogs::openFileNames(QWidget* parent, const QString& caption, const QString& folder,
                                            const QString& filter)
{
    const QString names = saveFileName(parent, caption, folder, filter);
    if (names.isEmpty())
        return {};
    // Undoes setNextFileNames' join, so a list scripted there comes back unchanged. An empty
    // scripted string means cancelled.
    return names.split(QLatin1Char('\n'));
}

QString RecordingDialogs::existingFolder(QWidget* parent, const QString& caption, const QString& folder)
{
    // Folder choosers have no filter, so an empty string is recorded in fileDialogFilters to keep
    // the lists aligned.
    return saveFileName(parent, caption, folder, QString());
}

bool RecordingDialogs::openUrl(const QUrl& url)
{
    openedUrls.append(url);
    // Nothing is opened; the call always reports success.
    return true;
}

QStringList RecordingDialogs::texts() const
{
    QStringList out;
    for (const ShownMessage& m : messages)
        out.append(m.text);
    return out;
}

// Empties the scripted queues as well as the records. onMessage is left as it is.
void RecordingDialogs::clear()
{
    messages.clear();
    fileDialogCaptions.clear();
    fileDialogFolders.clear();
    fileDialogFilters.clear();
    openedUrls.clear();
    m_answers.clear();
    m_fileNames.clear();
}

Dialogs& dialogs() { return g_dialogs ? *g_dialogs : g_realDialogs; }
// Passing nullptr brings back the real dialogs.
void setDialogs(Dialogs* d) { g_dialogs = d; }

MsgAnswer showMessage(QWidget* parent, const QString& text, MsgButtons buttons, MsgIcon icon,
                      const QString& caption)
{
    // The caption is filled in here, so the Dialogs object always receives a non-empty caption
    // from this path.
    return dialogs().message(parent, ShownMessage{text, caption.isEmpty() ? appinfo::title() : caption,
                                                  icon, buttons});
}

} // namespace kestrune::platform
