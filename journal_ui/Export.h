#pragma once

// A kept reading as a document: a heading with the querent's details, the
// picture of the table, the reading text and the user's notes. Exported as a
// PDF page set (A4, or Letter where the locale measures in inches), as one
// standalone HTML file with the picture inside it, or printed.

#include "journal/Journal.h"

#include <QImage>
#include <QLocale>
#include <QPageSize>

#include <memory>

class QTextDocument;
class QWidget;

namespace kestrune::journal_ui {

// Letter for the locales that measure in inches (the US system), A4 elsewhere.
QPageSize::PageSizeId pageSizeFor(const QLocale& locale);

// The reading as a document; the picture (when there is one) is a resource
// of the document, scaled to fit the text width.
std::unique_ptr<QTextDocument> readingDocument(const journal::JournalEntry& entry, const QImage& picture);

// The PDF file's bytes.
QByteArray readingPdf(const journal::JournalEntry& entry, const QImage& picture,
                      const QLocale& locale = QLocale());

// A standalone page: UTF-8, the picture as a PNG data address.
QString readingHtmlPage(const journal::JournalEntry& entry, const QImage& picture);

// The window commands: ask for a file name through the dialogs seam, write the
// file through the checked save path and tell the user when it fails.
// Return whether a file was written.
bool exportPdf(QWidget* parent, const journal::JournalEntry& entry, const QImage& picture);
bool exportHtml(QWidget* parent, const journal::JournalEntry& entry, const QImage& picture);
// Shows the print dialog and prints the document.
void printReading(QWidget* parent, const journal::JournalEntry& entry, const QImage& picture);

} // namespace kestrune::journal_ui
