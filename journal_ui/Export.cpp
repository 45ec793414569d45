/*
 * Builds PDF, HTML and printed versions of one journal entry, optionally with a picture of the
 * cards placed under the heading. readingDocument assembles a QTextDocument from the shared
 * heading and notes HTML plus the reading's text, and both the PDF writer and the printer render
 * that same document. The HTML export instead builds a standalone page with the picture embedded.
 * Export asks for a file name in the documents folder, appends the expected suffix when needed,
 * and reports a failed save in a message box.
 */
#include "journal_ui/Export.h"

#include "journal/Format.h"
#include "platform/ui/Dialogs.h"
#include "platform/core/SaveFile.h"

#include <QBuffer>
#include <QDir>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace kestrune::journal_ui {

using journal::JournalEntry;
using journal::suggestedFileName;

namespace {

// The name under which the picture is registered as a document resource and then referenced by the
// img tag.
const QUrl kPictureUrl(QStringLiteral("kestrune-table.png"));
// Largest picture size in document units (1/96 inch): fits the text width of
// an A4 or Letter page with room for the heading above it.
constexpr int kMaxPictureWidth = 600;
constexpr int kMaxPictureHeight = 620;

// Only shrinks the picture, keeping its proportions; for example, 1200x800 becomes 600x400, while
// a 300x200 picture stays as it is.
QSize shownPictureSize(const QImage& picture)
{
    QSize size = picture.size();
    if (size.width() > kMaxPictureWidth || size.height() > kMaxPictureHeight)
        size.scale(kMaxPictureWidth, kMaxPictureHeight, Qt::KeepAspectRatio);
    return size;
}

bool writeFile(QWidget* parent, const QString& path, const QByteArray& bytes)
{
    QString reason;
    if (platform::saveFile(path, bytes, &reason))
        return true;
    platform::showMessage(parent,
                          QStringLiteral("The reading could not be saved as %1: %2.")
                              .arg(QDir::toNativeSeparators(path), reason),
                          platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
    return false;
}

QString askFileName(QWidget* parent, const QString& caption, const JournalEntry& e, const QString& suffix,
                    const QString& filter, const QString& otherSuffix = QString())
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString path = platform::dialogs().saveFileName(
        parent, caption, QDir(folder).filePath(suggestedFileName(e) + suffix), filter);
    // The suffix is added only when the name ends with neither the suffix nor the accepted
    // alternative, so x.htm is kept and x becomes x.html.
    if (!path.isEmpty() && !path.endsWith(suffix, Qt::CaseInsensitive)
        && (otherSuffix.isEmpty() || !path.endsWith(otherSuffix, Qt::CaseInsensitive)))
        path += suffix;
    return path;
}

} // namespace

QPageSize::PageSizeId pageSizeFor(const QLocale& locale)
{
    return locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4;
}

// The heading and picture are set as HTML first; the reading and notes are then appended through a
// cursor, each in a new block after the end. The caller owns the returned document.
std::unique_ptr<QTextDocument> readingDocument(const JournalEntry& e, const QImage& picture)
{
    auto doc = std::make_unique<QTextDocument>();
    QString html = journal::headingHtml(e);
    if (!picture.isNull()) {
        doc->addResource(QTextDocument::ImageResource, kPictureUrl, picture);
        const QSize size = shownPictureSize(picture);
        html += QStringLiteral("<p align=\"center\"><img src=\"%1\" width=\"%2\" height=\"%3\"></p>")
                    .arg(kPictureUrl.toString())
                    .arg(size.width())
                    .arg(size.height());
    }
    doc->setHtml(html);
    QTextCursor cursor(doc.get());
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock();
    if (e.html.isEmpty())
        cursor.insertText(QString(e.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    else
        cursor.insertFragment(QTextDocumentFragment::fromHtml(e.html));
    const QString notes = journal::notesHtml(e);
    if (!notes.isEmpty()) {
        cursor.movePosition(QTextCursor::End);
        cursor.insertBlock();
        cursor.insertHtml(notes);
    }
    return doc;
}

QByteArray readingPdf(const JournalEntry& e, const QImage& picture, const QLocale& locale)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(pageSizeFor(locale)));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        writer.setTitle(suggestedFileName(e));
        writer.setCreator(QStringLiteral("Kestrune"));
        const auto doc = readingDocument(e, picture);
        doc->print(&writer);
    }
    return bytes;
}

QString readingHtmlPage(const JournalEntry& e, const QImage& picture)
{
    QString image;
    // The picture is embedded as a base64 PNG data URL, so the saved page needs no separate image
    // file.
    if (!picture.isNull()) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        const QSize size = shownPictureSize(picture);
        image = QStringLiteral("<p style=\"text-align:center\"><img alt=\"The cards on the table\" width=\"%1\" "
                               "height=\"%2\" src=\"data:image/png;base64,%3\"></p>\n")
                    .arg(size.width())
                    .arg(size.height())
                    .arg(QString::fromLatin1(png.toBase64()));
    }
    return journal::entryHtmlPage(e, image);
}

bool exportPdf(QWidget* parent, const JournalEntry& e, const QImage& picture)
{
    const QString path = askFileName(parent, QStringLiteral("Export Reading as PDF"), e, QStringLiteral(".pdf"),
                                     QStringLiteral("PDF files (*.pdf)"));
    if (path.isEmpty())
        return false;
    return writeFile(parent, path, readingPdf(e, picture));
}

bool exportHtml(QWidget* parent, const JournalEntry& e, const QImage& picture)
{
    const QString path = askFileName(parent, QStringLiteral("Export Reading as HTML"), e,
                                     QStringLiteral(".html"), QStringLiteral("Web pages (*.html *.htm)"),
                                     QStringLiteral(".htm"));
    if (path.isEmpty())
        return false;
    return writeFile(parent, path, readingHtmlPage(e, picture).toUtf8());
}

// A cancelled dialog prints nothing, and the page size only sets the starting choice the user sees
// in the dialog.
void printReading(QWidget* parent, const JournalEntry& e, const QImage& picture)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(pageSizeFor(QLocale())));
    printer.setDocName(suggestedFileName(e));
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Print Reading"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    readingDocument(e, picture)->print(&printer);
}

} // namespace kestrune::journal_ui
