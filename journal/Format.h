#pragma once

// Kept readings as text and as HTML: the details heading, the reading's own
// formatted text, the notes, whole pages and lists. Shared by the export of
// the journal window and the command-line tool.

#include "journal/Journal.h"

namespace kestrune::journal {

// "2026-03-04 14:12".
QString timeText(const QDateTime& when);
// "whole deck", "major arcana" or "minor arcana", then ", reversals allowed" where so.
QString deckText(const JournalEntry& entry);
// "1. The Fool, 2. The Tower (reversed), ...".
QString cardsText(const JournalEntry& entry);

// The heading: spread and time, then a table of the details.
QString headingHtml(const JournalEntry& entry);
// The reading's formatted text without its page wrapper (plain text escaped
// when the entry has no formatted text).
QString readingBodyHtml(const JournalEntry& entry);
// "Notes" and the notes, or nothing when there are none.
QString notesHtml(const JournalEntry& entry);
// Text with its line breaks kept, escaped for HTML.
QString plainAsHtml(const QString& text);

// A standalone UTF-8 page; `pictureHtml` goes between heading and reading.
QString entryHtmlPage(const JournalEntry& entry, const QString& pictureHtml = QString());
// The details, one per line, a blank line, the reading text and the notes.
QString entryText(const JournalEntry& entry);

// One line per reading: id, time, querent, spread, question, tab-separated.
QString listText(const QList<JournalSummary>& readings);
QString listHtml(const QList<JournalSummary>& readings);

// A short file name for the reading ("Reading 2026-03-04 1412 Anna").
QString suggestedFileName(const JournalEntry& entry);

} // namespace kestrune::journal
