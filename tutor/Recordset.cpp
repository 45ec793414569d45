/*
 * Connection opens the encrypted card database through platform::db while holding a shared
 * DatabaseLock. Its query() copies every result row into a Recordset, together with the table
 * named after the first FROM and that table's key column. A Recordset walks m_visible, the
 * filtered indices into its rows, by a position. setField and AppendChunk change the row in place
 * and keep each changed column's old value, and Update() hands the row to the connection's
 * insertRow or updateRow. Every move, filter change and AddNew writes pending work first through
 * finishPending. The tutor's shared connection, card set and card query builder follow.
 */
#include "tutor/Recordset.h"
#include "tutor/DatabaseKey.h"

#include "tutor/DatabaseLock.h"

#include "platform/core/Seams.h"
#include "platform/db/Database.h"

#include <QRegularExpression>

namespace kestrune::tutor {

using platform::db::Database;
using platform::db::Statement;

namespace {

// Wraps an identifier in double quotes and doubles any quote inside, so a name like Group, or one
// with spaces, can sit in generated SQL; my"t becomes "my""t".
QString quoted(const QString& identifier)
{
    QString inner = identifier;
    inner.replace(u'"', QStringLiteral("\"\""));
    return u'"' + inner + u'"';
}

// The table a single-table query reads from: the word after its first FROM.
QString sourceTable(const QString& sql)
{
    // Matches FROM followed by a name in double quotes, brackets, backticks or bare; in SELECT *
    // FROM tblCards WHERE ID=3 it yields tblCards. An empty result leaves the recordset with no
    // table, so insertRow and updateRow refuse to write.
    static const QRegularExpression from(
        QStringLiteral(R"re(\bFROM\s+(?:"([^"]+)"|\[([^\]]+)\]|`([^`]+)`|([A-Za-z_][A-Za-z0-9_]*)))re"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = from.match(sql);
    if (!m.hasMatch())
        return QString();
    // Exactly one of the four alternatives takes part in a match, so the first non-empty group is
    // the name.
    for (int group = 1; group <= 4; ++group) {
        if (!m.captured(group).isEmpty())
            return m.captured(group);
    }
    return QString();
}

// Whether a stored value equals a filter's value: numbers compare as numbers,
// everything else as text without regard to case.
bool filterMatches(const QVariant& stored, const QString& wanted, bool wantedIsText)
{
    // An invalid (null) stored value never matches any filter.
    if (!stored.isValid())
        return false;
    // For an unquoted value both sides are read as numbers first, so stored 7 matches 7.0; if
    // either is not a number, the text comparison below decides.
    if (!wantedIsText) {
        bool wantedOk = false;
        const double w = wanted.toDouble(&wantedOk);
        bool storedOk = false;
        const double s = stored.toString().toDouble(&storedOk);
        if (wantedOk && storedOk)
            return s == w;
    }
    return stored.toString().compare(wanted, Qt::CaseInsensitive) == 0;
}

} // namespace

// ---- Connection ------------------------------------------------------------

Connection::Connection(const QString& filePath, const QString& password)
    : m_filePath(filePath), m_db(std::make_unique<Database>()),
      m_lock(std::make_unique<DatabaseLock>(filePath, DatabaseLock::Kind::Shared))
{
    // Read-write so that the picture store can write; a file that may only be
    // read is still opened for reading.
    const QByteArray key = password.toUtf8();
    // Read-only is tried only when read-write fails, and lastError is set only when both fail; the
    // shared lock was already taken in the initializer either way.
    if (!m_db->open(filePath, key, Database::Mode::ReadWrite)
        && !m_db->open(filePath, key, Database::Mode::ReadOnly))
        m_lastError = m_db->lastError();
}

Connection::~Connection() = default;

bool Connection::isOpen() const { return m_db && m_db->isValid(); }

QString Connection::translate(const QString& sql) const
{
    // The column Group is a reserved word of the engine's dialect.
    return platform::db::quoteIdentifiers(sql, {QStringLiteral("Group")});
}

// Runs the translated statement; on failure the message comes from the statement if it was
// prepared, else from the database.
bool Connection::execute(const QString& sql)
{
    if (!isOpen()) {
        m_lastError = QStringLiteral("no open database");
        return false;
    }
    Statement st = m_db->prepare(translate(sql));
    if (!st.isValid() || !st.execute()) {
        m_lastError = st.isValid() ? st.lastError() : m_db->lastError();
        return false;
    }
    return true;
}

// On any failure the recordset returned is closed, so it counts no rows and ignores moves and
// edits. Column names are taken before stepping, and every row is copied into the snapshot, so
// nothing of the statement is needed after this returns.
Recordset Connection::query(const QString& sql)
{
    Recordset rs;
    if (!isOpen()) {
        m_lastError = QStringLiteral("no open database");
        return rs;
    }
    Statement st = m_db->prepare(translate(sql));
    if (!st.isValid()) {
        m_lastError = m_db->lastError();
        return rs;
    }
    QStringList columns;
    for (int c = 0; c < st.columnCount(); ++c)
        columns << st.columnName(c);
    QList<QList<QVariant>> rows;
    for (;;) {
        const Statement::Step step = st.step();
        if (step == Statement::Step::Done)
            break;
        // Rows already read are dropped with the recordset.
        if (step == Statement::Step::Error) {
            // A damaged page part-way through: the whole query fails.
            m_lastError = st.lastError();
            return rs;
        }
        QList<QVariant> row;
        row.reserve(columns.size());
        for (int c = 0; c < columns.size(); ++c)
            row << st.value(c);
        rows << std::move(row);
    }

    rs.m_open = true;
    // A recordset without a connection can still be read and edited in memory, but Update() fails
    // for it.
    rs.m_connection = weak_from_this().lock();  // null for a connection not held by a shared_ptr
    // The table comes from the caller's SQL, not from the translated text.
    rs.m_table = sourceTable(sql);
    rs.m_columns = columns;
    rs.m_rows = std::move(rows);
    rs.m_keyColumn = rs.m_table.isEmpty() ? -1 : keyColumn(rs.m_table, columns);
    // With no filter set, this makes every row visible and the first row current.
    rs.applyFilter();
    return rs;
}

// Asks the engine for the table's columns and takes the one whose pk is 1, the first column of the
// primary key, falling back to ID when the table has none. It returns that name's index among the
// selected columns, ignoring case, or -1 when the query did not select it, which makes updateRow
// refuse. Called only from query, after the open check.
int Connection::keyColumn(const QString& table, const QStringList& columns)
{
    QString key;
    Statement st = m_db->prepare(QStringLiteral("PRAGMA table_info(") + quoted(table) + u')');
    while (st.step() == Statement::Step::Row) {
        // Columns: cid, name, type, notnull, dflt_value, pk (1-based place in the key).
        if (st.int64(5) == 1) {
            key = st.text(1);
            break;
        }
    }
    if (key.isEmpty())
        key = QStringLiteral("ID");
    for (int c = 0; c < columns.size(); ++c) {
        if (columns.at(c).compare(key, Qt::CaseInsensitive) == 0)
            return c;
    }
    return -1;
}

// Builds an INSERT naming only the columns with valid values, so an untouched column gets the
// table default; when none is set, DEFAULT VALUES is used. Values bind to placeholders 1..n in the
// same order as the names.
bool Connection::insertRow(Recordset& rs, int row)
{
    if (!isOpen() || rs.m_table.isEmpty())
        return false;
    const QList<QVariant>& values = rs.m_rows.at(row);
    QStringList names;
    QStringList marks;
    QList<QVariant> bound;
    for (int c = 0; c < rs.m_columns.size(); ++c) {
        if (!values.at(c).isValid())
            continue;  // left to the table's default
        names << quoted(rs.m_columns.at(c));
        marks << QStringLiteral("?");
        bound << values.at(c);
    }
    const QString sql = names.isEmpty()
        ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoted(rs.m_table))
        : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
              .arg(quoted(rs.m_table), names.join(u','), marks.join(u','));
    Statement st = m_db->prepare(sql);
    if (!st.isValid()) {
        m_lastError = m_db->lastError();
        return false;
    }
    for (int i = 0; i < bound.size(); ++i)
        st.bind(i + 1, bound.at(i));
    if (!st.execute()) {
        m_lastError = st.lastError();
        return false;
    }

    // Read the stored row back so that defaults and the assigned key show.
    Statement back = m_db->prepare(QStringLiteral("SELECT * FROM %1 WHERE rowid=?").arg(quoted(rs.m_table)));
    // The row is read back by the engine's last inserted rowid and copied into the snapshot by
    // column name, so the assigned key and defaults appear; when that read finds nothing, the
    // insert still counts as done.
    back.bindInt64(1, m_db->lastInsertRowId());
    if (back.step() == Statement::Step::Row) {
        QList<QVariant>& stored = rs.m_rows[row];
        for (int c = 0; c < back.columnCount(); ++c) {
            const int at = rs.columnIndex(back.columnName(c));
            if (at >= 0)
                stored[at] = back.value(c);
        }
    }
    return true;
}

// Precondition: m_rows already holds the new values, and edits hold each changed column's old
// value, as setField keeps them.
bool Connection::updateRow(Recordset& rs, int row, const QList<QPair<int, QVariant>>& edits)
{
    if (!isOpen() || rs.m_table.isEmpty() || rs.m_keyColumn < 0)
        return false;
    // The row is found by its key as it was read, even if the edit changed it.
    QVariant key = rs.m_rows.at(row).at(rs.m_keyColumn);
    QStringList sets;
    for (const auto& edit : edits) {
        sets << quoted(rs.m_columns.at(edit.first)) + QStringLiteral("=?");
        // When the key column itself was edited, its old value from the edit list is used to find
        // the row.
        if (edit.first == rs.m_keyColumn)
            key = edit.second;
    }
    Statement st = m_db->prepare(QStringLiteral("UPDATE %1 SET %2 WHERE %3=?")
                                     .arg(quoted(rs.m_table), sets.join(u','), quoted(rs.m_columns.at(rs.m_keyColumn))));
    if (!st.isValid()) {
        m_lastError = m_db->lastError();
        return false;
    }
    int index = 1;
    // SET placeholders take the current values in edit order; the last placeholder takes the key.
    for (const auto& edit : edits)
        st.bind(index++, rs.m_rows.at(row).at(edit.first));
    st.bind(index, key);
    if (!st.execute()) {
        m_lastError = st.lastError();
        return false;
    }
    // No changed row means no row had the key, so the update is reported as failed and Update()
    // restores the old values.
    if (m_db->changes() == 0) {
        m_lastError = QStringLiteral("the row is no longer in the table");
        return false;
    }
    return true;
}

// ---- Recordset -------------------------------------------------------------

int Recordset::RecordCount() const { return m_open ? int(m_visible.size()) : 0; }

// A position equal to the visible count is past the end; position -1 is before the first row.
bool Recordset::EOF_() const { return !m_open || m_visible.isEmpty() || m_position >= m_visible.size(); }

bool Recordset::BOF() const { return !m_open || m_visible.isEmpty() || m_position < 0; }

// Pending edits are written before the position changes, and the position is clamped to -1..count;
// with 3 visible rows, 5 becomes 3 (EOF) and -4 becomes -1 (BOF).
void Recordset::setPosition(int position)
{
    finishPending();
    m_position = std::clamp(position, -1, int(m_visible.size()));
}

void Recordset::MoveFirst()
{
    if (m_open)
        setPosition(0);
}

void Recordset::MoveLast()
{
    if (m_open)
        setPosition(int(m_visible.size()) - 1);
}

void Recordset::MoveNext()
{
    // Moving on from past the end fails and leaves the position.
    if (!EOF_())
        setPosition(m_position + 1);
}

// From past the end BOF is false, so this lands on the last row.
void Recordset::MovePrevious()
{
    if (!BOF())
        setPosition(m_position - 1);
}

// Move(0) still writes pending work. With 5 rows at position 0, Move(10) clamps to 5 (EOF) and
// Move(-1) gives -1 (BOF); a move toward an edge already passed does nothing.
void Recordset::Move(int n)
{
    if (!m_open || m_visible.isEmpty())
        return;
    if ((n > 0 && EOF_()) || (n < 0 && BOF()))
        return;
    setPosition(m_position + n);
}

// Accepts only Column=value, with an optional bracketed column name that exists in the set and a
// non-empty value; anything else is ignored without writing pending work. Applying the same filter
// again still resets the position to the first visible row.
void Recordset::setFilter(const QString& filter)
{
    if (!m_open)
        return;
    const QString trimmed = filter.trimmed();
    if (!trimmed.isEmpty()) {
        static const QRegularExpression shape(QStringLiteral(R"(^\[?([A-Za-z_][A-Za-z0-9_]*)\]?\s*=\s*(.*)$)"));
        const QRegularExpressionMatch m = shape.match(trimmed);
        // A filter that cannot be applied fails and leaves the set as it was.
        if (!m.hasMatch() || columnIndex(m.captured(1)) < 0 || m.captured(2).trimmed().isEmpty())
            return;
    }
    finishPending();
    m_filter = trimmed;
    applyFilter();
}

// Rebuilds m_visible from the stored filter text, parsed the same way setFilter checked it.
void Recordset::applyFilter()
{
    m_visible.clear();
    int column = -1;
    QString wanted;
    bool wantedIsText = false;
    if (!m_filter.isEmpty()) {
        static const QRegularExpression shape(QStringLiteral(R"(^\[?([A-Za-z_][A-Za-z0-9_]*)\]?\s*=\s*(.*)$)"));
        const QRegularExpressionMatch m = shape.match(m_filter);
        column = m.hasMatch() ? columnIndex(m.captured(1)) : -1;
        wanted = m.captured(2).trimmed();
        // A value in single quotes or # marks is text: the delimiters are cut and doubled quotes
        // become one, so 'Tom''s' compares as Tom's. Unquoted values may compare as numbers.
        if (wanted.size() >= 2 && (wanted.front() == u'\'' || wanted.front() == u'#') && wanted.back() == wanted.front()) {
            wanted = wanted.mid(1, wanted.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
            wantedIsText = true;
        }
    }
    for (int r = 0; r < m_rows.size(); ++r) {
        // No filter, or a column that is not found, keeps every row.
        if (column < 0 || filterMatches(m_rows.at(r).at(column), wanted, wantedIsText))
            m_visible << r;
    }
    // Position 0 makes the first visible row current, or gives EOF when no row passed.
    m_position = 0;
}

int Recordset::columnIndex(const QString& name) const
{
    for (int c = 0; c < m_columns.size(); ++c) {
        if (m_columns.at(c).compare(name, Qt::CaseInsensitive) == 0)
            return c;
    }
    return -1;
}

// Maps the current position through m_visible to an index in m_rows; false at BOF or EOF, leaving
// *row unchanged.
bool Recordset::currentRowIndex(int* row) const
{
    if (EOF_() || BOF())
        return false;
    *row = m_visible.at(m_position);
    return true;
}

QVariant Recordset::field(const QString& name) const
{
    int row = -1;
    const int column = columnIndex(name);
    if (column < 0 || !currentRowIndex(&row))
        return QVariant();
    return m_rows.at(row).at(column);
}

void Recordset::setField(const QString& name, const QVariant& value)
{
    int row = -1;
    const int column = columnIndex(name);
    if (column < 0 || !currentRowIndex(&row))
        return;
    // While adding, nothing is recorded, because Update() inserts the whole added row. Otherwise
    // an edit belongs to one row; changing a field on another row writes the first row's edits
    // first.
    if (!m_adding) {
        if (m_editRow != row) {
            finishPending();
            m_editRow = row;
        }
        // Only the first old value of each column is kept, so CancelUpdate or a failed update
        // restores the value as read, not an intermediate one.
        bool known = false;
        for (const auto& edit : std::as_const(m_pendingEdits))
            known = known || edit.first == column;
        if (!known)
            m_pendingEdits.append({column, m_rows.at(row).at(column)});
    }
    m_rows[row][column] = value;
}

// The first chunk for a column in the current edit replaces the value; later ones on the same row
// append, so chunks ab then cd store abcd. Update, CancelUpdate and any move that writes pending
// work clear the list of chunked columns.
void Recordset::AppendChunk(const QString& name, const QByteArray& chunk)
{
    const int column = columnIndex(name);
    int row = -1;
    if (column < 0 || !currentRowIndex(&row))
        return;
    if (m_chunkedColumns.contains(column) && (m_adding || m_editRow == row)) {
        setField(name, m_rows.at(row).at(column).toByteArray() + chunk);
        return;
    }
    setField(name, chunk);
    m_chunkedColumns << column;
}

// Writes pending work, then appends a row of invalid values and makes it visible and current even
// when it does not pass the filter; unset columns take the table defaults on insert.
void Recordset::AddNew()
{
    if (!m_open)
        return;
    finishPending();
    QList<QVariant> row;
    for (int c = 0; c < m_columns.size(); ++c)
        row << QVariant();
    m_rows << row;
    m_visible << int(m_rows.size()) - 1;
    m_position = int(m_visible.size()) - 1;
    m_adding = true;
}

bool Recordset::Update()
{
    if (!m_open)
        return false;
    bool ok = true;
    if (m_adding) {
        // An added row is always the last one in m_rows.
        const int row = int(m_rows.size()) - 1;
        ok = m_connection && m_connection->insertRow(*this, row);
        m_adding = false;
        if (!ok) {
            // A row that cannot be added is not part of the set afterwards.
            m_rows.removeLast();
            m_visible.removeAll(row);
            // The clamp leaves the position at EOF when the removed row was the last visible one.
            m_position = std::min(m_position, int(m_visible.size()));
        }
    } else if (!m_pendingEdits.isEmpty()) {
        ok = m_connection && m_connection->updateRow(*this, m_editRow, m_pendingEdits);
        // The snapshot gets its old values back, so it matches the database again.
        if (!ok) {
            for (const auto& edit : std::as_const(m_pendingEdits))
                m_rows[m_editRow][edit.first] = edit.second;
        }
    }
    // Pending state is cleared whether the write worked or not; with nothing pending, Update
    // returns true.
    m_pendingEdits.clear();
    m_chunkedColumns.clear();
    m_editRow = -1;
    return ok;
}

// Drops pending work without touching the database: an added row is removed as a failed insert
// would be, and edits get their old values back.
void Recordset::CancelUpdate()
{
    if (m_adding) {
        const int row = int(m_rows.size()) - 1;
        m_rows.removeLast();
        m_visible.removeAll(row);
        m_position = std::min(m_position, int(m_visible.size()));
        m_adding = false;
    } else {
        for (const auto& edit : std::as_const(m_pendingEdits))
            m_rows[m_editRow][edit.first] = edit.second;
    }
    m_pendingEdits.clear();
    m_chunkedColumns.clear();
    m_editRow = -1;
}

// The result of Update is not passed on, so a move or filter change goes ahead even when the write
// failed.
void Recordset::finishPending()
{
    if (editPending())
        Update();
}

// ---- The tutor's shared state ---------------------------------------------

void OpenDatabase(std::shared_ptr<Connection>& connection, const QString& filePath)
{
    // Replaces the previous connection, which recordsets still holding it keep alive. A connection
    // that fails to open is still stored.
    connection = std::make_shared<Connection>(filePath, tutorDatabasePassword());
}

void OpenRecordset(Recordset& recordset, const std::shared_ptr<Connection>& connection, const QString& query)
{
    // A null connection gives a closed, empty recordset.
    recordset = connection ? connection->query(query) : Recordset();
}

// Group 0 is the major arcana, and groups 1 to 4 are the suits in argument order. With majorArcana
// and wands chosen, the text is built as ...WHERE  (Group=0) OR  (Group=2) OR ; the chop removes
// the trailing " OR ", and the space replace yields SELECT * FROM tblCards WHERE (Group=0) OR
// (Group=2) ORDER BY ID.
QString BuildCardQuery(bool majorArcana, bool cups, bool wands, bool pentacles, bool swords)
{
    QStringList conditions;
    if (majorArcana)
        conditions << QStringLiteral("(Group=0)");
    const bool suits[] = {cups, wands, pentacles, swords};
    for (int i = 0; i < 4; ++i) {
        if (suits[i])
            conditions << QStringLiteral("(Group=") + QString::number(i + 1) + u')';
    }
    QString query = QStringLiteral("SELECT * FROM tblCards WHERE ");
    for (const QString& condition : std::as_const(conditions))
        query += u' ' + condition + QStringLiteral(" OR ");
    query.chop(4);
    query += QStringLiteral(" ORDER BY ID");
    // One left-to-right pass over non-overlapping pairs of spaces.
    query.replace(QStringLiteral("  "), QStringLiteral(" "));
    return query;
}

QString tutorDatabasePassword() { return QString::fromLatin1(kTutorDatabasePassword); }

QString tutorDatabasePath() { return platform::inApplicationFolder(QStringLiteral("learn.dll")); }

// A function-local static created on first use; it stays empty until OpenDatabase assigns it, and
// every caller sees the same pointer.
std::shared_ptr<Connection>& TutorConnection()
{
    static std::shared_ptr<Connection> connection;
    return connection;
}

// The one card set shared by all callers; it stays closed until OpenRecordset fills it.
Recordset& CardRecords()
{
    static Recordset records;
    return records;
}

} // namespace kestrune::tutor
