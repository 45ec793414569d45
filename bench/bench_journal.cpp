// The journal: keeping one reading (a Celtic Cross with its full text), and
// opening the journal window on a journal of 10,000 readings until the list is
// shown (opening the file, the list, the card counts and the chart, painted).

#include "journal/Journal.h"
#include "journal_ui/JournalWindow.h"
#include "journal_ui/Keeper.h"
#include "platform/ui/Dialogs.h"
#include "platform/core/Seams.h"

#include "bench/BenchApplication.h"

#include <QApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QVariant>

#include <benchmark/benchmark.h>

using namespace kestrune;

namespace {

// Builds reading n from n alone, so the fill is repeatable: readings five hours apart, querents
// cycling through 97 names, and ten cards, e.g. n = 1, i = 2 gives card (7 + 22) % 78 = 29,
// reversed because (1 + 2) % 3 == 0.
journal::JournalEntry celticCrossEntry(int n)
{
    journal::JournalEntry e;
    e.when = QDateTime(QDate(2020, 1, 1), QTime(9, 0)).addSecs(qint64(n) * 3600 * 5);
    e.querent = QStringLiteral("Querent %1").arg(n % 97);
    e.dateOfBirth = QStringLiteral("March 3, 1980");
    e.country = QStringLiteral("Norway");
    e.question = QStringLiteral("What lies ahead in question %1?").arg(n);
    e.spread = QStringLiteral("Celtic Cross");
    e.reversalAllowed = true;
    for (int i = 0; i < 10; ++i)
        e.cards.append({(n * 7 + i * 11) % 78, (n + i) % 3 == 0});
    // About the size of a Celtic Cross reading's text.
    e.text = QStringLiteral("Position text and the card's meaning, several sentences long. ").repeated(180);
    e.html = e.text;
    return e;
}

// Only add is timed; the file is opened once outside the loop and the same entry is passed in
// every iteration.
void BM_JournalKeepOneReading(benchmark::State& state)
{
    QTemporaryDir dir;
    journal::Journal j;
    j.open(dir.filePath(QStringLiteral("journal.sqlite")));
    const journal::JournalEntry e = celticCrossEntry(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(j.add(e));
}
BENCHMARK(BM_JournalKeepOneReading)->Unit(benchmark::kMillisecond);

void BM_JournalWindowTenThousand(benchmark::State& state)
{
    bench::ensureApplication();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("journal.sqlite"));
    {
        // Opening through Journal first, in its own scope, gives the file the readings and cards
        // tables that the direct fill below writes to.
        journal::Journal j;
        j.open(path);
    }
    {
        // The fixture in one transaction; the program itself stores one reading at a time.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-fill"));
        db.setDatabaseName(path);
        db.open();
        db.transaction();
        QSqlQuery r(db), c(db);
        r.prepare(QStringLiteral("INSERT INTO readings (created, querent, birth, country, question, spread,"
                                 " deck_part, reversal_allowed, reading_text, reading_html)"
                                 " VALUES (?,?,?,?,?,?,?,?,?,?)"));
        c.prepare(QStringLiteral("INSERT INTO cards (reading_id, position, card, reversed) VALUES (?,?,?,?)"));
        for (int n = 0; n < 10000; ++n) {
            const journal::JournalEntry e = celticCrossEntry(n);
            // Values are bound in the order of the ten columns; deck_part is always whole and
            // reversal_allowed 1, matching the entries.
            for (const QVariant& v : QVariantList{e.when.toString(Qt::ISODate), e.querent, e.dateOfBirth, e.country,
                                                   e.question, e.spread, QStringLiteral("whole"), 1, e.text, e.html})
                r.addBindValue(v);
            r.exec();
            // The new reading's row id ties its ten card rows to it, at positions 0 to 9.
            const qint64 id = r.lastInsertId().toLongLong();
            for (int i = 0; i < e.cards.size(); ++i) {
                c.addBindValue(id);
                c.addBindValue(i);
                c.addBindValue(e.cards[i].card);
                c.addBindValue(e.cards[i].reversed ? 1 : 0);
                c.exec();
            }
        }
        db.commit();
        db.close();
    }
    // Removed only after db has gone out of scope, so no connection object still uses it.
    QSqlDatabase::removeDatabase(QStringLiteral("bench-fill"));

    platform::RecordingDialogs dialogs;
    platform::setDialogs(&dialogs);
    // The window opens the filled file through this default path, which is cleared again after the
    // loop.
    journal::Journal::setDefaultPath(path);
    for (auto _ : state) {
        auto* window = journal_ui::showJournalWindow();
        // Pending events are run and the list is repainted, so the timed part covers laying out
        // and painting the list, not only building it.
        QCoreApplication::processEvents();
        window->list()->viewport()->repaint();
        benchmark::DoNotOptimize(window->model()->rowCount());
        // Closing and the deferred deletions it posts are untimed; sending them now keeps windows
        // from piling up over the iterations.
        state.PauseTiming();
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        journal_ui::closeProgramJournal();
        state.ResumeTiming();
    }
    state.counters["rows"] = 10000;
    journal::Journal::setDefaultPath(QString());
    platform::setDialogs(nullptr);
}
BENCHMARK(BM_JournalWindowTenThousand)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
