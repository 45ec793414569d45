/*
 * Stores readings in one SQLite file through a named Qt SQL connection and reads them back as full
 * entries, filtered summaries, per-card counts and spread names. Opening runs openConnection, then
 * prepareSchema, which checks the file and brings it up to the current schema; in repair mode,
 * damage found there makes setAside rename the file so a new one can be created. Each change runs
 * inside its own transaction, and failures leave their reason in m_error. Filters are turned into
 * one WHERE clause by whereFor, which list and cardCounts share, binding its values in the same
 * order as its placeholders.
 */
#include "journal/Journal.h"

#include "deck/Deck.h"
#include "platform/core/Seams.h"
#include "spreads/Spreads.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>
#include <functional>

namespace kestrune::journal {

namespace {

// When not empty, this overrides the user-data location that defaultPath would return.
QString g_defaultPath;
// Counts every Journal ever constructed, so each instance gets its own Qt connection name even
// when several are created at once on different threads.
std::atomic<int> g_connectionCount{0};

// Local time to the second, with no zone; this text also sorts in time order, which the filters
// and the list rely on.
const QString kTimeFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss");

// SQLite's result codes for a file that is not a database or is corrupt.
bool isDamage(const QSqlError& error)
{
    // Qt reports the driver's code as text, so the comparison is between strings.
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("26") || code == QLatin1String("11");
}

// Escapes backslash first, so the escapes added for % and _ are not doubled afterwards; the text
// is then wrapped in % to match anywhere. For example, 50% becomes %50\%%, and 50% is only matched
// literally.
QString likePattern(const QString& text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escaped.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    escaped.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

// The WHERE clause of a filter and its bound values, in order.
struct Where {
    QString sql;
    QVariantList values;
};

// Each filled part of the filter adds one clause, and the clauses are joined with AND; an empty
// filter gives no WHERE at all.
Where whereFor(const JournalFilter& filter)
{
    QStringList parts;
    Where where;
    const QString text = filter.text.trimmed();
    if (!text.isEmpty()) {
        const QString pattern = likePattern(text);
        // One pattern is bound for each of the three columns, and all three are searched with
        // backslash as the escape character.
        QString clause = QStringLiteral("(r.querent LIKE ? ESCAPE '\\' OR r.question LIKE ? ESCAPE '\\'"
                                        " OR r.notes LIKE ? ESCAPE '\\'");
        where.values << pattern << pattern << pattern;
        // Card names live in the deck, not in the file: the cards whose name
        // holds the text are looked up here and matched by number.
        QStringList cards;
        // The IN list holds only card numbers produced by this loop, so it is written into the SQL
        // and adds nothing to the bound values.
        for (int c = 0; c < deck::kCardCount; ++c)
            if (deck::CardName(c).contains(text, Qt::CaseInsensitive))
                cards << QString::number(c);
        // Without a matching card name, the text is searched only in querent, question and notes.
        if (!cards.isEmpty())
            clause += QStringLiteral(" OR EXISTS (SELECT 1 FROM cards k WHERE k.reading_id = r.id AND k.card IN (%1))")
                          .arg(cards.join(QLatin1Char(',')));
        clause += QLatin1Char(')');
        parts << clause;
    }
    if (!filter.spread.isEmpty()) {
        parts << QStringLiteral("r.spread = ?");
        where.values << filter.spread;
    }
    // Times are stored as local ISO text, which sorts as it reads.
    if (filter.from.isValid()) {
        parts << QStringLiteral("r.created >= ?");
        where.values << filter.from.toString(Qt::ISODate);
    }
    if (filter.to.isValid()) {
        // The end is moved to midnight of the following day and compared with <, so every time on
        // the to day itself is still included.
        parts << QStringLiteral("r.created < ?");
        where.values << filter.to.addDays(1).toString(Qt::ISODate);
    }
    if (!parts.isEmpty())
        where.sql = QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" AND "));
    return where;
}

// Text columns are NOT NULL: an unset string is stored as an empty one.
QString notNull(const QString& text) { return text.isNull() ? QStringLiteral("") : text; }

// The values must come in the same order as the placeholders in the prepared statement.
void bindAll(QSqlQuery& query, const QVariantList& values)
{
    for (const QVariant& v : values)
        query.addBindValue(v);
}

} // namespace

QString deckPartName(DeckPart part)
{
    switch (part) {
    case DeckPart::Major: return QStringLiteral("major");
    case DeckPart::Minor: return QStringLiteral("minor");
    // Whole falls through to the final return, which also covers any value outside the enum.
    case DeckPart::Whole: break;
    }
    return QStringLiteral("whole");
}

// Names are matched exactly and case-sensitively; any other text gives nullopt, which entry()
// turns into Whole.
std::optional<DeckPart> deckPartFromName(const QString& name)
{
    if (name == QLatin1String("whole"))
        return DeckPart::Whole;
    if (name == QLatin1String("major"))
        return DeckPart::Major;
    if (name == QLatin1String("minor"))
        return DeckPart::Minor;
    return std::nullopt;
}

// When the spread name is not known to spreads::FindSpread, MaxCardInSet keeps its default; the
// count of cards is always taken from the stored list.
reading::Reading JournalEntry::toReading() const
{
    reading::Reading r;
    r.Options.card = spread;
    r.Options.no = int(cards.size());
    if (const spreads::Spread* s = spreads::FindSpread(spread))
        r.Options.MaxCardInSet = s->listPosition;
    r.Options.hboo = deckPart == DeckPart::Major;
    r.Options.lboo = deckPart == DeckPart::Minor;
    r.Options.rboo = reversalAllowed;
    // A card is added to ReversedCards only when it is marked reversed, and DrawnCards keeps the
    // position order.
    for (const JournalCard& c : cards) {
        r.DrawnCards.append(c.card);
        if (c.reversed)
            r.ReversedCards.append(c.card);
    }
    return r;
}

JournalEntry entryFor(const reading::QuerentDetails& querent, const reading::Reading& reading)
{
    JournalEntry e;
    e.querent = querent.strName;
    e.dateOfBirth = querent.strDOB;
    e.country = querent.strCountry;
    e.question = querent.strQ;
    e.spread = reading.Options.card;
    // When both hboo and lboo are set, Major is chosen.
    e.deckPart = reading.Options.hboo ? DeckPart::Major : reading.Options.lboo ? DeckPart::Minor : DeckPart::Whole;
    e.reversalAllowed = reading.Options.rboo;
    for (int i = 0; i < reading.DrawnCards.size(); ++i)
        e.cards.append({reading.DrawnCards[i], reading.IsPositionReversed(i)});
    return e;
}

// A unique connection name is needed because Qt keeps its connections in one table keyed by name.
Journal::Journal()
    : m_connection(QStringLiteral("kestrune-journal-%1").arg(g_connectionCount.fetch_add(1)))
{
}

Journal::~Journal() { close(); }

QString Journal::defaultPath()
{
    if (!g_defaultPath.isEmpty())
        return g_defaultPath;
    return platform::userDataHome() + QStringLiteral("/journal.sqlite");
}

void Journal::setDefaultPath(const QString& path) { g_defaultPath = path; }

// m_error is mutable so that const readers can report why they returned nothing.
bool Journal::ready() const
{
    if (isOpen())
        return true;
    m_error = QStringLiteral("The journal is not open");
    return false;
}

bool Journal::isOpen() const
{
    return QSqlDatabase::contains(m_connection) && QSqlDatabase::database(m_connection, false).isOpen();
}

// The handle is released in its own block before removeDatabase, because Qt expects no
// QSqlDatabase copy of a connection to be alive when that connection is removed.
void Journal::close()
{
    if (!QSqlDatabase::contains(m_connection))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

// Any earlier connection under this name is closed first, since addDatabase needs the name to be
// free.
bool Journal::openConnection(const QString& path, bool create)
{
    close();
    // Without create, a path that is missing or is a folder is refused before SQLite gets a chance
    // to create an empty file there.
    if (!create && !QFileInfo(path).isFile()) {
        m_error = QStringLiteral("There is no journal at %1").arg(path);
        return false;
    }
    if (create) {
        const QString folder = QFileInfo(path).absolutePath();
        if (!QDir().mkpath(folder)) {
            m_error = QStringLiteral("The folder %1 cannot be created").arg(folder);
            return false;
        }
        // This stops SQLite from being pointed at a folder or another non-file that happens to sit
        // at the path.
        if (QFileInfo(path).exists() && !QFileInfo(path).isFile()) {
            m_error = QStringLiteral("%1 is not a file").arg(path);
            return false;
        }
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    if (!db.isValid()) {
        m_error = QStringLiteral("The SQLite driver of Qt is not installed");
        return false;
    }
    db.setDatabaseName(path);
    // A writer in another process holding a lock makes calls wait up to 3000 ms before they fail
    // as busy.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=3000"));
    if (!db.open()) {
        m_error = db.lastError().text();
        return false;
    }
    return true;
}

bool Journal::open(const QString& path, OpenMode mode)
{
    m_error.clear();
    m_notice.clear();
    // The path is kept even when opening fails, so path() names the file the error refers to.
    m_path = path;
    const bool repair = mode == OpenMode::CreateOrRepair;
    if (!openConnection(path, repair))
        return false;
    if (prepareSchema())
        return true;

    // Anything but damage (a locked or unwritable file, a newer journal) is
    // only reported; the file stays as it is.
    const bool damaged = m_damaged;
    // Set-aside happens only when the schema check saw real damage and the mode allows repair; a
    // lock or a newer schema just closes the connection.
    if (!damaged || !repair) {
        close();
        return false;
    }
    close();
    // The file must be renamed away before the second open, so that create mode makes a new empty
    // database at the same path.
    if (!setAside(path))
        return false;
    if (!openConnection(path, true) || !prepareSchema()) {
        close();
        return false;
    }
    return true;
}

bool Journal::setAside(const QString& path)
{
    // The clock is read through platform::clock() rather than directly.
    const QString stamp = platform::clock().now().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = QStringLiteral("%1.damaged-%2").arg(path, stamp);
    // A second set-aside in the same second gets -2 appended, then -3, until the name is free.
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = QStringLiteral("%1.damaged-%2-%3").arg(path, stamp).arg(n);
    if (!QFile::rename(path, target)) {
        m_error = QStringLiteral("The journal %1 is damaged and cannot be moved aside").arg(path);
        return false;
    }
    // The write-ahead log and its index belong to the damaged file.
    for (const char* side : {"-wal", "-shm"}) {
        const QString from = path + QLatin1String(side);
        if (QFileInfo::exists(from))
            QFile::rename(from, target + QLatin1String(side));
    }
    m_notice = QStringLiteral("The journal %1 was damaged. It was set aside as %2 and a new journal started.")
                   .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(target));
    return true;
}

bool Journal::prepareSchema()
{
    m_damaged = false;
    QSqlDatabase db = QSqlDatabase::database(m_connection);
    QSqlQuery q(db);
    auto fail = [&](const QSqlQuery& query) {
        m_error = query.lastError().text();
        m_damaged = isDamage(query.lastError());
        return false;
    };
    // On a file that is not a database, this first statement is where the not-a-database error
    // usually shows up.
    if (!q.exec(QStringLiteral("PRAGMA journal_mode=WAL")))
        return fail(q);
    if (!q.exec(QStringLiteral("PRAGMA foreign_keys=ON")))
        return fail(q);
    if (!q.exec(QStringLiteral("PRAGMA quick_check")))
        return fail(q);
    // quick_check returns a single row saying ok, or one row for each problem it finds; only the
    // first row is reported here.
    if (q.next() && q.value(0).toString() != QLatin1String("ok")) {
        m_error = QStringLiteral("The journal file is damaged: %1").arg(q.value(0).toString());
        m_damaged = true;
        return false;
    }

    int version = 0;
    // A new, empty file has no schema_version table, so its version stays 0 and every step runs.
    if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='table' AND name='schema_version'")))
        return fail(q);
    if (q.next() && q.value(0).toInt() > 0) {
        if (!q.exec(QStringLiteral("SELECT version FROM schema_version")))
            return fail(q);
        if (q.next())
            version = q.value(0).toInt();
    }
    // A file written with a higher schema is refused without being changed, and it is not marked
    // as damaged.
    if (version > kSchemaVersion) {
        m_error = QStringLiteral("The journal was written by a newer version of the program (schema %1)")
                      .arg(version);
        return false;
    }

    // Each step brings the file from version i to i + 1; a new file takes them all.
    const std::function<bool(QSqlQuery&)> steps[] = {
        [](QSqlQuery& s) {
            // Step 0 stores version 0 itself; the update after the step then raises it to 1 inside
            // the same transaction.
            return s.exec(QStringLiteral("CREATE TABLE schema_version (version INTEGER NOT NULL)"))
                && s.exec(QStringLiteral("INSERT INTO schema_version (version) VALUES (0)"))
                && s.exec(QStringLiteral(
                    "CREATE TABLE readings (id INTEGER PRIMARY KEY AUTOINCREMENT, created TEXT NOT NULL,"
                    " querent TEXT NOT NULL, birth TEXT NOT NULL, country TEXT NOT NULL, question TEXT NOT NULL,"
                    " spread TEXT NOT NULL, deck_part TEXT NOT NULL, reversal_allowed INTEGER NOT NULL,"
                    " reading_text TEXT NOT NULL)"))
                && s.exec(QStringLiteral(
                    "CREATE TABLE cards (reading_id INTEGER NOT NULL REFERENCES readings(id) ON DELETE CASCADE,"
                    " position INTEGER NOT NULL, card INTEGER NOT NULL, reversed INTEGER NOT NULL,"
                    " PRIMARY KEY (reading_id, position))"));
        },
        // Notes, the formatted text, and indexes for the list and the counts.
        [](QSqlQuery& s) {
            // NOT NULL columns added by ALTER TABLE need a default so that existing rows get one.
            return s.exec(QStringLiteral("ALTER TABLE readings ADD COLUMN notes TEXT NOT NULL DEFAULT ''"))
                && s.exec(QStringLiteral("ALTER TABLE readings ADD COLUMN reading_html TEXT NOT NULL DEFAULT ''"))
                && s.exec(QStringLiteral("CREATE INDEX readings_created ON readings (created)"))
                && s.exec(QStringLiteral("CREATE INDEX cards_card ON cards (card)"));
        },
    };
    // Each step and its version update commit together, so a failed step leaves the file at the
    // version before it. For example, a file at version 1 runs only steps[1] and ends at 2.
    for (int v = version; v < kSchemaVersion; ++v) {
        if (!db.transaction()) {
            m_error = db.lastError().text();
            return false;
        }
        QSqlQuery s(db);
        const bool done = steps[v](s);
        if (!done) {
            m_error = s.lastError().text();
            db.rollback();
            return false;
        }
        QSqlQuery mark(db);
        mark.prepare(QStringLiteral("UPDATE schema_version SET version = ?"));
        mark.addBindValue(v + 1);
        if (!mark.exec() || !db.commit()) {
            // A query error is more specific than a commit error, so it is reported first.
            m_error = mark.lastError().isValid() ? mark.lastError().text() : db.lastError().text();
            db.rollback();
            return false;
        }
    }
    return true;
}

// Returns 0 when the journal is closed or the table cannot be read, the same value as for a new
// file.
int Journal::schemaVersion() const
{
    if (!ready())
        return 0;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (q.exec(QStringLiteral("SELECT version FROM schema_version")) && q.next())
        return q.value(0).toInt();
    return 0;
}

// The reading row and all its cards go in one transaction, so a failure partway never leaves a
// reading without its cards.
qint64 Journal::add(const JournalEntry& e)
{
    if (!isOpen()) {
        m_error = QStringLiteral("The journal is not open");
        return 0;
    }
    QSqlDatabase db = QSqlDatabase::database(m_connection);
    if (!db.transaction()) {
        m_error = db.lastError().text();
        return 0;
    }
    auto fail = [&](const QSqlQuery& q) -> qint64 {
        m_error = q.lastError().text();
        db.rollback();
        return 0;
    };
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "INSERT INTO readings (created, querent, birth, country, question, spread, deck_part, reversal_allowed,"
        " reading_text, reading_html, notes) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    q.addBindValue(e.when.toString(kTimeFormat));
    q.addBindValue(notNull(e.querent));
    q.addBindValue(notNull(e.dateOfBirth));
    q.addBindValue(notNull(e.country));
    q.addBindValue(notNull(e.question));
    q.addBindValue(notNull(e.spread));
    q.addBindValue(deckPartName(e.deckPart));
    q.addBindValue(e.reversalAllowed ? 1 : 0);
    q.addBindValue(notNull(e.text));
    q.addBindValue(notNull(e.html));
    q.addBindValue(notNull(e.notes));
    if (!q.exec())
        return fail(q);
    // The new reading's id is taken from the insert, then used for each of its card rows.
    const qint64 id = q.lastInsertId().toLongLong();
    QSqlQuery c(db);
    c.prepare(QStringLiteral("INSERT INTO cards (reading_id, position, card, reversed) VALUES (?, ?, ?, ?)"));
    // Positions are numbered 0 to n-1 in list order, and entry() reads them back ordered by
    // position.
    for (int i = 0; i < e.cards.size(); ++i) {
        c.addBindValue(id);
        c.addBindValue(i);
        c.addBindValue(e.cards[i].card);
        c.addBindValue(e.cards[i].reversed ? 1 : 0);
        if (!c.exec())
            return fail(c);
    }
    if (!db.commit()) {
        m_error = db.lastError().text();
        db.rollback();
        return 0;
    }
    return id;
}

std::optional<JournalEntry> Journal::entry(qint64 id) const
{
    if (!ready())
        return std::nullopt;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "SELECT created, querent, birth, country, question, spread, deck_part, reversal_allowed, reading_text,"
        " reading_html, notes FROM readings WHERE id = ?"));
    q.addBindValue(id);
    if (!q.exec()) {
        m_error = q.lastError().text();
        return std::nullopt;
    }
    // A query that runs but returns no row means the id is not in the journal.
    if (!q.next()) {
        m_error = QStringLiteral("There is no reading %1 in the journal").arg(id);
        return std::nullopt;
    }
    JournalEntry e;
    e.id = id;
    e.when = QDateTime::fromString(q.value(0).toString(), Qt::ISODate);
    e.querent = q.value(1).toString();
    e.dateOfBirth = q.value(2).toString();
    e.country = q.value(3).toString();
    e.question = q.value(4).toString();
    e.spread = q.value(5).toString();
    // A deck_part text that is not recognised is read as Whole rather than failing the whole
    // entry.
    e.deckPart = deckPartFromName(q.value(6).toString()).value_or(DeckPart::Whole);
    e.reversalAllowed = q.value(7).toInt() != 0;
    e.text = q.value(8).toString();
    e.html = q.value(9).toString();
    e.notes = q.value(10).toString();

    QSqlQuery c(db);
    c.prepare(QStringLiteral("SELECT card, reversed FROM cards WHERE reading_id = ? ORDER BY position"));
    c.addBindValue(id);
    if (!c.exec()) {
        m_error = c.lastError().text();
        return std::nullopt;
    }
    while (c.next())
        e.cards.append({c.value(0).toInt(), c.value(1).toInt() != 0});
    return e;
}

QList<JournalSummary> Journal::list(const JournalFilter& filter) const
{
    QList<JournalSummary> result;
    if (!ready())
        return result;
    const Where where = whereFor(filter);
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    // Forward-only is enough for one pass over the rows and lets the driver skip caching them.
    q.setForwardOnly(true);
    // Readings saved in the same second are ordered by id, so the later insert comes first.
    q.prepare(QStringLiteral("SELECT r.id, r.created, r.querent, r.spread, r.question FROM readings r") + where.sql
              + QStringLiteral(" ORDER BY r.created DESC, r.id DESC"));
    bindAll(q, where.values);
    if (!q.exec()) {
        m_error = q.lastError().text();
        return result;
    }
    while (q.next())
        result.append({q.value(0).toLongLong(), QDateTime::fromString(q.value(1).toString(), Qt::ISODate),
                       q.value(2).toString(), q.value(3).toString(), q.value(4).toString()});
    return result;
}

bool Journal::setNotes(qint64 id, const QString& notes)
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.isOpen() || !db.transaction()) {
        m_error = db.isOpen() ? db.lastError().text() : QStringLiteral("The journal is not open");
        return false;
    }
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE readings SET notes = ? WHERE id = ?"));
    q.addBindValue(notNull(notes));
    q.addBindValue(id);
    // When the statement succeeds but changes no row, neither error is valid, and the message
    // falls through to naming the missing id.
    if (!q.exec() || q.numRowsAffected() != 1 || !db.commit()) {
        m_error = q.lastError().isValid() ? q.lastError().text()
            : db.lastError().isValid()    ? db.lastError().text()
                                          : QStringLiteral("There is no reading %1 in the journal").arg(id);
        db.rollback();
        return false;
    }
    return true;
}

bool Journal::remove(qint64 id)
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.isOpen() || !db.transaction()) {
        m_error = db.isOpen() ? db.lastError().text() : QStringLiteral("The journal is not open");
        return false;
    }
    QSqlQuery q(db);
    // Card rows are deleted explicitly, so removal does not depend on the cascade being enabled;
    // an id that does not exist deletes nothing and still returns true.
    q.prepare(QStringLiteral("DELETE FROM cards WHERE reading_id = ?"));
    q.addBindValue(id);
    QSqlQuery r(db);
    r.prepare(QStringLiteral("DELETE FROM readings WHERE id = ?"));
    r.addBindValue(id);
    if (!q.exec() || !r.exec() || !db.commit()) {
        m_error = q.lastError().isValid() ? q.lastError().text()
            : r.lastError().isValid()     ? r.lastError().text()
                                          : db.lastError().text();
        db.rollback();
        return false;
    }
    return true;
}

QList<CardCount> Journal::cardCounts(const JournalFilter& filter) const
{
    QList<CardCount> result;
    if (!ready())
        return result;
    const Where where = whereFor(filter);
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.setForwardOnly(true);
    // Unfiltered, the counts come straight from the cards' index.
    const QString chosen = where.sql.isEmpty()
        ? QString()
        : QStringLiteral(" WHERE c.reading_id IN (SELECT r.id FROM readings r") + where.sql + QLatin1Char(')');
    // Cards with equal counts are sorted by card number.
    q.prepare(QStringLiteral("SELECT c.card, count(*) AS n FROM cards c") + chosen
              + QStringLiteral(" GROUP BY c.card ORDER BY n DESC, c.card"));
    bindAll(q, where.values);
    if (!q.exec()) {
        m_error = q.lastError().text();
        return result;
    }
    while (q.next())
        result.append({q.value(0).toInt(), q.value(1).toInt()});
    return result;
}

QStringList Journal::spreads() const
{
    QStringList result;
    if (!ready())
        return result;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    // If this query fails, the result is simply empty and error() is left unchanged.
    if (q.exec(QStringLiteral("SELECT DISTINCT spread FROM readings ORDER BY spread")))
        while (q.next())
            result << q.value(0).toString();
    return result;
}

} // namespace kestrune::journal
