#pragma once

// The reading journal: every reading that reached the result window, kept in
// one plain SQLite file (through Qt SQL) with the user's notes, so readings can
// be found again, counted, reopened and exported.
//
// The file runs in WAL mode and carries a schema version; an older file is
// brought up to date when it is opened, and every change is one transaction.
// A file that is not a database (damaged, or something else in its place) is
// renamed aside and a fresh journal started, so the user's next readings are
// kept and the damaged file stays for recovery.

#include "reading/Records.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace kestrune::journal {

enum class DeckPart { Whole, Major, Minor };

// "whole", "major", "minor": how a deck part is stored and printed.
QString deckPartName(DeckPart part);
std::optional<DeckPart> deckPartFromName(const QString& name);

struct JournalCard {
    reading::CardIndex card = -1;
    bool reversed = false;
    bool operator==(const JournalCard&) const = default;
};

struct JournalEntry {
    qint64 id = 0; // 0 until stored
    QDateTime when;
    QString querent;
    QString dateOfBirth;
    QString country;
    QString question;
    QString spread;
    DeckPart deckPart = DeckPart::Whole;
    bool reversalAllowed = false;
    QList<JournalCard> cards; // in position order
    QString text;             // the reading as plain text
    QString html;             // the same with its formatting (may be empty)
    QString notes;

    // The reading's records back: the spread by name, its count, the deck
    // part and reversal choices, the drawn and the reversed cards.
    reading::Reading toReading() const;
};

// An entry for a reading as the windows hold it; text and time are the caller's.
JournalEntry entryFor(const reading::QuerentDetails& querent, const reading::Reading& reading);

// What the list shows of an entry.
struct JournalSummary {
    qint64 id = 0;
    QDateTime when;
    QString querent;
    QString spread;
    QString question;
};

// Which entries to show: the text is searched in querent, question, card names
// and notes (case-insensitive, as typed); empty parts do not filter.
struct JournalFilter {
    QString text;
    QString spread;
    QDate from; // inclusive
    QDate to;   // inclusive
};

struct CardCount {
    reading::CardIndex card = -1;
    int count = 0;
};

class Journal {
public:
    enum class OpenMode {
        CreateOrRepair, // the program: create what is missing, set a damaged file aside
        ExistingOnly,   // tools: refuse a missing file, leave a damaged one where it is
    };

    static constexpr int kSchemaVersion = 2;

    Journal();
    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    // Opens (and, where allowed, creates or repairs) the journal file. On
    // failure returns false with the reason in error(). After a damaged file
    // was set aside, notice() says so and where it went.
    bool open(const QString& path, OpenMode mode = OpenMode::CreateOrRepair);
    void close();
    bool isOpen() const;
    QString path() const { return m_path; }
    QString error() const { return m_error; }
    QString notice() const { return m_notice; }

    // Stores a new entry (its id is ignored); returns the new id, or 0 with
    // the reason in error().
    qint64 add(const JournalEntry& entry);
    std::optional<JournalEntry> entry(qint64 id) const;
    // Newest first.
    QList<JournalSummary> list(const JournalFilter& filter = {}) const;
    bool setNotes(qint64 id, const QString& notes);
    bool remove(qint64 id);
    // How often each card came up in the filtered entries: most often first,
    // ties in deck order.
    QList<CardCount> cardCounts(const JournalFilter& filter = {}) const;
    // The spreads the journal holds, sorted.
    QStringList spreads() const;
    int schemaVersion() const;

    // The journal file the program uses: userDataHome()/journal.sqlite, unless
    // a path was set (tests, the command-line tool).
    static QString defaultPath();
    static void setDefaultPath(const QString& path);

private:
    bool openConnection(const QString& path, bool create);
    bool prepareSchema();
    bool setAside(const QString& path);
    // True when open; otherwise sets error() and returns false.
    bool ready() const;

    QString m_connection;
    QString m_path;
    mutable QString m_error;
    QString m_notice;
    bool m_damaged = false; // the last schema check met a file that is no database
};

} // namespace kestrune::journal
