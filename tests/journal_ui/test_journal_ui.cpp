// The journal attached to the reading windows, driven offscreen: readings
// kept when they reach the result frame, reopened on the table exactly as they
// were, an unwritable journal that never stops a reading, the journal window's
// search, notes and delete, the menus, and the exported files.

#include "journal_ui/Export.h"
#include "journal_ui/Install.h"
#include "journal_ui/JournalWindow.h"
#include "journal_ui/Keeper.h"
#include "journal_ui/ReadingViewer.h"

#include "deck/Deck.h"
#include "journal/Journal.h"
#include "platform/ui/AppFrame.h"
#include "platform/ui/Dialogs.h"
#include "platform/core/SaveFile.h"
#include "platform/core/Seams.h"
#include "reading/Records.h"
#include "reading_ui/Extensions.h"
#include "reading_ui/Forms.h"
#include "reading_ui/FrmAuto.h"
#include "reading_ui/FrmFront.h"
#include "reading_ui/FrmMDI.h"
#include "reading_ui/FrmManual.h"
#include "reading_ui/Replay.h"
#include "spreads/Spreads.h"
#include "tests/support/ReadingChoices.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <memory>

using namespace kestrune;
using namespace kestrune::reading_ui;
using kestrune::testing::flushDeletes;
using kestrune::testing::setChoices;

namespace {

// A card picture that shows which way up it lies.
QImage makeCard(int index)
{
    // Each card gets its own colour: hue (index*37)%360 and value 120+index%100. For example,
    // index 3 gives hue 111 and value 123, so neighbouring cards give different pixels.
    QImage image(20, 34, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((index * 37) % 360, 200, 120 + index % 100));
    QPainter painter(&image);
    // After a half turn the black strip lies along the bottom and the white square sits in the
    // other corner, so boxImage comparisons catch a card drawn the wrong way up.
    painter.fillRect(0, 0, 20, 3, Qt::black);
    painter.fillRect(0, 0, 6, 6, Qt::white);
    return image;
}

// Converting to RGB32 means two boxes compare by pixels alone, whatever format their pixmaps hold.
QImage boxImage(const QLabel* box) { return box->pixmap().toImage().convertToFormat(QImage::Format_RGB32); }

// Separators become "-" and other actions their objectName, so a whole menu can be compared as one
// list.
QStringList actionNames(const QMenu* menu)
{
    QStringList names;
    for (const QAction* a : menu->actions())
        names << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    return names;
}

// The ten cards are 0, 5, …, 45, and positions 3 and 7 are reversed. The last line of the text,
// "THE CLOSING LINE", is looked for in the HTML export.
journal::JournalEntry sampleEntry()
{
    journal::JournalEntry e;
    e.when = QDateTime(QDate(2026, 3, 4), QTime(14, 12));
    e.querent = QStringLiteral("Anna");
    e.dateOfBirth = QStringLiteral("May 5, 1990");
    e.country = QStringLiteral("Wales");
    e.question = QStringLiteral("Will the move go well?");
    e.spread = QStringLiteral("Celtic Cross");
    e.reversalAllowed = true;
    for (int i = 0; i < 10; ++i)
        e.cards.append({i * 5, i == 3 || i == 7});
    e.text = QStringLiteral("The first position speaks of the present.\nTHE CLOSING LINE");
    return e;
}

} // namespace

class TestJournalUi : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menusAreAddedBesideTheOthers();
    void keptReadingReopensAsItWasShown_data();
    void keptReadingReopensAsItWasShown();
    void manualReadingIsKept();
    void unwritableJournalDoesNotStopTheReading();
    void damagedJournalIsSetAsideAndTheUserTold();
    void windowSearchesAndSavesNotesAsTyped();
    void deleteAsksFirst();
    void pageSizeFollowsTheLocale_data();
    void pageSizeFollowsTheLocale();
    void exportsWriteWholeFiles();
    void resultWindowExportsTheReadingShown();
    void journalWindowExportsTheSelectedReading();

private:
    // m_data is replaced in every init, so each test starts with no journal file.
    QString journalPath() const { return m_data->filePath(QStringLiteral("journal.sqlite")); }
    // Runs an automatic reading to the result frame.
    void autoReading(int listPosition, bool rboo);

    // Card pictures and the settings file live here for the whole run.
    QTemporaryDir m_dir;
    std::unique_ptr<QTemporaryDir> m_data;
    // Records each message box shown and gives back the scripted answers and file names.
    platform::RecordingDialogs m_dialogs;
    // Owned here and set as the program's random source. cleanup clears that pointer before the
    // next init replaces it.
    std::unique_ptr<platform::RandomSource> m_random;
    // Durations passed to the wait hook, collected instead of waited, so a test can prove a step
    // made no waits.
    QList<int> m_waits;
};

void TestJournalUi::initTestCase()
{
    // Test mode keeps QStandardPaths out of the user's real folders.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    QDir root(m_dir.path());
    QVERIFY(root.mkpath(QStringLiteral("cards")));
    QVERIFY(root.mkpath(QStringLiteral("pic")));
    // One PNG per card at the path the deck expects, then a back picture and c0 to c7 in pic, all
    // saved under the application folder that init sets.
    for (int c = 0; c < deck::kCardCount; ++c)
        QVERIFY(makeCard(c).save(deck::CardPicturePath(m_dir.path(), c), "PNG"));
    QImage back(23, 40, QImage::Format_RGB32);
    back.fill(QColor(30, 30, 140));
    QVERIFY(back.save(root.filePath(QStringLiteral("pic/back.jpg")), "JPG"));
    for (int s = 0; s < 8; ++s)
        QVERIFY(back.save(root.filePath(QStringLiteral("pic/c%1.jpg").arg(s)), "JPG"));
}

void TestJournalUi::init()
{
    // The seams are reset before each is set again. The journal's default path is set and any
    // journal still open is closed before installJournal runs, so this test's journal is the one
    // opened.
    platform::resetSeams();
    platform::resetEnding();
    platform::setApplicationFolder(m_dir.path());
    platform::setSettingsFile(m_dir.filePath(QStringLiteral("settings.ini")));
    m_dialogs = platform::RecordingDialogs();
    platform::setDialogs(&m_dialogs);
    // A fixed seed makes the draws repeat from run to run.
    m_random = std::make_unique<platform::MersenneRandom>(20260313u);
    platform::setRandom(m_random.get());
    m_waits.clear();
    platform::setWaitHook([this](int ms) { m_waits.append(ms); });
    // Ending the application must not end the test process.
    platform::setQuitHook([] {});
    m_data = std::make_unique<QTemporaryDir>();
    journal::Journal::setDefaultPath(journalPath());
    journal_ui::closeProgramJournal();
    journal_ui::installJournal();
    // These querent details are what keptReadingReopensAsItWasShown expects to find in the kept
    // entry.
    reading::querentDetails() = reading::QuerentDetails{QStringLiteral("Mira"), QStringLiteral("Chile"),
                                                        QStringLiteral("Shall I stay?"), QStringLiteral("4"),
                                                        QStringLiteral("July"), QStringLiteral("1984"),
                                                        QStringLiteral("July 4, 1984")};
}

void TestJournalUi::cleanup()
{
    // Every top-level window is closed with delete-on-close, and flushDeletes then runs the
    // deferred deletions. Only after that is the journal closed, since closing the journal window
    // still writes notes, as windowSearchesAndSavesNotesAsTyped shows.
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        if (w->isWindow()) {
            w->setAttribute(Qt::WA_DeleteOnClose);
            w->close();
        }
    }
    platform::EndApplication();
    flushDeletes();
    journal_ui::closeProgramJournal();
    readingHooks() = ReadingHooks();
    // An empty default path leaves no journal location behind for the next test.
    journal::Journal::setDefaultPath(QString());
    platform::setDialogs(nullptr);
    platform::setRandom(nullptr);
    platform::resetSeams();
    platform::resetEnding();
}

void TestJournalUi::autoReading(int listPosition, bool rboo)
{
    // The spread at listPosition is chosen with rboo as its reversal flag. showReadingTable must
    // succeed and leave the result frame visible.
    setChoices(listPosition, false, false, rboo, false);
    QVERIFY(showReadingTable());
    QVERIFY(existingFrmMDI() && existingFrmMDI()->isVisible());
}

void TestJournalUi::menusAreAddedBesideTheOthers()
{
    FrmMDI* frame = frmMDI();
    QStringList menus;
    for (QAction* a : frame->menuBar()->actions())
        menus << a->menu()->objectName();
    // The Journal menu is added after File and Help.
    QCOMPARE(menus, (QStringList{"mnuFile", "mnuHelp", "mnuJournal"}));
    auto* journalMenu = frame->findChild<QMenu*>(QStringLiteral("mnuJournal"));
    QCOMPARE(journalMenu->title(), QStringLiteral("&Journal"));
    QCOMPARE(actionNames(journalMenu),
             (QStringList{"mnuJournalOpen", "-", "mnuJournalPdf", "mnuJournalHtml", "mnuJournalPrint"}));

    // The querent window keeps its own entries, in order, before the new one.
    FrmFront* front = frmFront();
    auto* file = front->findChild<QMenu*>(QStringLiteral("mnuFile"));
    QCOMPARE(actionNames(file), (QStringList{"mnuReset", "-", "mnuNext", "-", "mnuBack", "-", "mnuExit", "-",
                                             "mnuCardPictures", "-", "mnuJournal"}));
    // The last entry in the querent window's File menu opens the journal window.
    file->actions().constLast()->trigger();
    QVERIFY(journal_ui::existingJournalWindow() && journal_ui::existingJournalWindow()->isVisible());
}

void TestJournalUi::keptReadingReopensAsItWasShown_data()
{
    // List positions 0, 3 and 5 give the spreads named in the row titles, with reversals on for
    // two of them.
    QTest::addColumn<int>("listPosition");
    QTest::addColumn<bool>("rboo");
    QTest::newRow("Celtic Cross, reversals and the crossing card") << 0 << true;
    QTest::newRow("Three Cards upright") << 3 << false;
    QTest::newRow("Wystran Wheel, reversals") << 5 << true;
}

void TestJournalUi::keptReadingReopensAsItWasShown()
{
    QFETCH(int, listPosition);
    QFETCH(bool, rboo);
    autoReading(listPosition, rboo);
    FrmMDI* frame = existingFrmMDI();
    FrmAuto* live = existingFrmAuto();
    const reading::Reading r = reading::currentReading();
    // No message means the reading was kept without trouble.
    QVERIFY(m_dialogs.messages.isEmpty());

    journal::Journal* j = journal_ui::programJournal();
    QVERIFY(j);
    const auto list = j->list();
    QCOMPARE(list.size(), 1);
    // The result frame carries the id of the entry it kept in its journalEntryId property.
    QCOMPARE(frame->property("journalEntryId").toLongLong(), list.first().id);
    const auto e = j->entry(list.first().id);
    QVERIFY(e);
    QCOMPARE(e->querent, QStringLiteral("Mira"));
    QCOMPARE(e->dateOfBirth, QStringLiteral("July 4, 1984"));
    QCOMPARE(e->country, QStringLiteral("Chile"));
    QCOMPARE(e->question, QStringLiteral("Shall I stay?"));
    QCOMPARE(e->spread, r.Options.card);
    QCOMPARE(e->reversalAllowed, rboo);
    QCOMPARE(e->text, frame->rtbDisp1()->toPlainText());
    QCOMPARE(e->cards.size(), r.DrawnCards.size());
    for (int i = 0; i < r.DrawnCards.size(); ++i) {
        QCOMPARE(e->cards[i].card, r.DrawnCards[i]);
        QCOMPARE(e->cards[i].reversed, r.IsPositionReversed(i));
    }

    // Reopened: no draw, no wait, the same table and the same text.
    platform::ScriptedRandom untouched({0.5f});
    platform::setRandom(&untouched);
    const int waits = int(m_waits.size());
    journal_ui::ReadingViewer* viewer = journal_ui::openReading(*e);
    QCOMPARE(untouched.used(), std::size_t(0));
    QCOMPARE(int(m_waits.size()), waits);
    QVERIFY(viewer->readingText()->isReadOnly());
    QCOMPARE(viewer->readingText()->toPlainText(), frame->rtbDisp1()->toPlainText());
    QCOMPARE(viewer->readingText()->toHtml(), frame->rtbDisp1()->toHtml());
    QCOMPARE(viewer->findChild<QLineEdit*>(QStringLiteral("txtQ"))->text(), QStringLiteral("Shall I stay?"));
    FrmAuto* table = viewer->table();
    // For every one of the kBoxCount boxes, visibility of the picture and the label must match.
    // Shown boxes must also match in geometry and pixels, and the asymmetric card pictures make
    // that a check of orientation too.
    for (int i = 0; i < FrmAuto::kBoxCount; ++i) {
        QCOMPARE(table->p(i)->isHidden(), live->p(i)->isHidden());
        QCOMPARE(table->lbl(i)->isHidden(), live->lbl(i)->isHidden());
        if (live->p(i)->isHidden())
            continue;
        QCOMPARE(table->p(i)->geometry(), live->p(i)->geometry());
        QVERIFY2(boxImage(table->p(i)) == boxImage(live->p(i)), qPrintable(table->p(i)->objectName()));
    }
    // Opening it kept nothing new.
    QCOMPARE(j->list().size(), 1);
}

void TestJournalUi::manualReadingIsKept()
{
    // List position 2 is the Two Cards spread, checked below.
    setChoices(2, false, false, true, true);
    FrmManual* manual = frmManual();
    manual->show();
    QTest::mouseClick(manual->p(0), Qt::LeftButton);
    QTest::mouseClick(manual->p(2 + 2), Qt::LeftButton);
    // Runs the deferred deletions left by the clicks before the result frame is looked up.
    flushDeletes();
    FrmMDI* frame = existingFrmMDI();
    QVERIFY(frame && frame->isVisible());

    journal::Journal* j = journal_ui::programJournal();
    const auto list = j->list();
    QCOMPARE(list.size(), 1);
    const auto e = j->entry(list.first().id);
    const reading::Reading& r = reading::currentReading();
    QCOMPARE(e->spread, QStringLiteral("Two Cards"));
    QCOMPARE(e->cards.size(), 2);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(e->cards[i].card, r.DrawnCards[i]);
        QCOMPARE(e->cards[i].reversed, r.IsPositionReversed(i));
    }
    QCOMPARE(e->text, frame->rtbDisp1()->toPlainText());
    // The kept text names the second drawn card, so it was taken after both cards were placed.
    QVERIFY(e->text.contains(deck::CardName(r.DrawnCards[1])));
}

void TestJournalUi::unwritableJournalDoesNotStopTheReading()
{
    // A regular file where the journal's folder should be.
    QFile blocker(m_data->filePath(QStringLiteral("blocked")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The folder part of this path is a plain file, so the journal can never be created there.
    journal::Journal::setDefaultPath(m_data->filePath(QStringLiteral("blocked/journal.sqlite")));

    // Two full readings, each restarted, show that the failure is reported once and not again on
    // the second reading.
    for (int round = 0; round < 2; ++round) {
        autoReading(1, true);
        FrmMDI* frame = existingFrmMDI();
        QVERIFY(frame->rtbDisp1()->toPlainText().contains(deck::CardName(reading::currentReading().DrawnCards[0])));
        // An id of 0 marks a reading that was shown but not kept.
        QCOMPARE(frame->property("journalEntryId").toLongLong(), 0);
        frame->cmdRestart_Click();
        flushDeletes();
    }
    // Told once, with the reason.
    QCOMPARE(m_dialogs.messages.size(), 1);
    QVERIFY2(m_dialogs.messages[0].text.contains(QStringLiteral("could not be kept in the journal")),
             qPrintable(m_dialogs.messages[0].text));
    QVERIFY2(m_dialogs.messages[0].text.contains(QStringLiteral("cannot be created")),
             qPrintable(m_dialogs.messages[0].text));
    QCOMPARE(m_dialogs.messages[0].icon, platform::MsgIcon::Exclamation);
}

void TestJournalUi::damagedJournalIsSetAsideAndTheUserTold()
{
    {
        QFile f(journalPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 4096 bytes of 'x' stand where the journal should be.
        f.write(QByteArray(4096, 'x'));
    }
    autoReading(1, false);
    QCOMPARE(m_dialogs.messages.size(), 1);
    QVERIFY2(m_dialogs.messages[0].text.contains(QStringLiteral("set aside")), qPrintable(m_dialogs.messages[0].text));
    // A positive id shows a fresh journal was created and the reading kept in it. The damaged file
    // survives once, renamed with the suffix .damaged-.
    QVERIFY(existingFrmMDI()->property("journalEntryId").toLongLong() > 0);
    QCOMPARE(QDir(m_data->path()).entryList({QStringLiteral("journal.sqlite.damaged-*")}).size(), 1);
}

void TestJournalUi::windowSearchesAndSavesNotesAsTyped()
{
    qint64 older = 0, newer = 0;
    {
        journal::Journal* j = journal_ui::programJournal();
        journal::JournalEntry a = sampleEntry();
        older = j->add(a);
        a.when = a.when.addDays(1);
        a.querent = QStringLiteral("Bruno");
        a.spread = QStringLiteral("One Card");
        a.cards = {{19, false}};
        // The second entry is a day later and holds only card 19.
        newer = j->add(a);
    }
    journal_ui::JournalWindow* w = journal_ui::showJournalWindow();
    QCOMPARE(w->model()->rowCount(), 2);
    QCOMPARE(w->model()->at(0)->id, newer);
    // Row 0 is the newer entry. The 11 card rows are the ten multiples of 5 from sampleEntry plus
    // card 19, which is not among them.
    QCOMPARE(w->cardCounts()->rowCount(), 11);

    auto* search = w->findChild<QLineEdit*>(QStringLiteral("txtSearch"));
    QTest::keyClicks(search, QStringLiteral("tower"));
    // QTRY_COMPARE polls until the filter has applied. Only the newer entry matches, and the card
    // counts follow the filtered list down to its one card.
    QTRY_COMPARE(w->model()->rowCount(), 1);
    QCOMPARE(w->model()->at(0)->id, newer);
    QCOMPARE(w->cardCounts()->rowCount(), 1);
    search->clear();
    QTRY_COMPARE(w->model()->rowCount(), 2);

    w->selectId(older);
    QVERIFY(w->notes()->isEnabled());
    QTest::keyClicks(w->notes(), QStringLiteral("It went well."));
    // Saved after the typing pause, without any other step.
    QTRY_COMPARE(journal_ui::programJournal()->entry(older)->notes, QStringLiteral("It went well."));
    QTest::keyClicks(w->notes(), QStringLiteral(" Truly."));
    // Closing before the pause still keeps what was typed.
    w->close();
    flushDeletes();
    // The program's journal is closed before a second Journal opens the same file.
    journal_ui::closeProgramJournal();
    journal::Journal reopened;
    QVERIFY(reopened.open(journalPath()));
    QCOMPARE(reopened.entry(older)->notes, QStringLiteral("It went well. Truly."));
    // The first filter field searches notes too, and lowercase "truly" finds "Truly.".
    QCOMPARE(reopened.list({QStringLiteral("truly"), {}, {}, {}}).size(), 1);
}

void TestJournalUi::deleteAsksFirst()
{
    const qint64 id = journal_ui::programJournal()->add(sampleEntry());
    journal_ui::JournalWindow* w = journal_ui::showJournalWindow();
    w->selectId(id);

    // Answering No keeps the entry. The Yes/No question names the querent.
    m_dialogs.setNextAnswer(platform::MsgAnswer::No);
    w->deleteSelected();
    QCOMPARE(m_dialogs.messages.size(), 1);
    QCOMPARE(m_dialogs.messages[0].buttons, platform::MsgButtons::YesNo);
    QVERIFY(m_dialogs.messages[0].text.contains(QStringLiteral("Anna")));
    QVERIFY(journal_ui::programJournal()->entry(id));

    m_dialogs.setNextAnswer(platform::MsgAnswer::Yes);
    w->deleteSelected();
    QVERIFY(!journal_ui::programJournal()->entry(id));
    QCOMPARE(w->model()->rowCount(), 0);
    // With the entry gone there is nothing selected to annotate.
    QVERIFY(!w->notes()->isEnabled());
}

void TestJournalUi::pageSizeFollowsTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("size");
    // Letter for en_US, A4 for the other locales listed.
    QTest::newRow("en_US") << QStringLiteral("en_US") << int(QPageSize::Letter);
    QTest::newRow("en_GB") << QStringLiteral("en_GB") << int(QPageSize::A4);
    QTest::newRow("de_DE") << QStringLiteral("de_DE") << int(QPageSize::A4);
}

void TestJournalUi::pageSizeFollowsTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(int, size);
    QCOMPARE(int(journal_ui::pageSizeFor(QLocale(locale))), size);
}

void TestJournalUi::exportsWriteWholeFiles()
{
    journal::JournalEntry e = sampleEntry();
    e.notes = QStringLiteral("My own note");
    journal_ui::ReadingViewer* viewer = journal_ui::openReading(e);
    const QImage picture = viewer->tablePicture();
    QVERIFY(!picture.isNull());

    const QString pdf = m_data->filePath(QStringLiteral("out.pdf"));
    // The chosen name has no extension, and the file appears as out.pdf.
    m_dialogs.setNextFileName(m_data->filePath(QStringLiteral("out")));
    QTest::mouseClick(viewer->findChild<QPushButton*>(QStringLiteral("cmdExportPdf")), Qt::LeftButton);
    QFile pdfFile(pdf);
    QVERIFY(pdfFile.open(QIODevice::ReadOnly));
    QVERIFY(pdfFile.read(5) == "%PDF-");

    const QString html = m_data->filePath(QStringLiteral("out.htm"));
    m_dialogs.setNextFileName(html);
    QTest::mouseClick(viewer->findChild<QPushButton*>(QStringLiteral("cmdExportHtml")), Qt::LeftButton);
    QFile htmlFile(html);
    QVERIFY(htmlFile.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(htmlFile.readAll());
    QVERIFY(page.contains(QStringLiteral("src=\"data:image/png;base64,")));
    // The table picture is embedded once as base64 PNG, and the page references no other image
    // source.
    QCOMPARE(page.count(QStringLiteral("src=")), 1);
    QVERIFY(page.contains(QStringLiteral("THE CLOSING LINE")));
    QVERIFY(page.contains(QStringLiteral("My own note")));
    QVERIFY(m_dialogs.messages.isEmpty());

    // A failed write is told, and leaves no file behind.
    platform::setSaveFaultHook([](const QString&, qint64) { return QStringLiteral("No space left on device"); });
    const QString full = m_data->filePath(QStringLiteral("full.html"));
    QVERIFY(!journal_ui::exportHtml(nullptr, e, picture)); // the dialog was cancelled
    QVERIFY(m_dialogs.messages.isEmpty());
    m_dialogs.setNextFileName(full);
    // A write that fails returns false, leaves no file at the chosen path, and shows one message
    // holding the reason.
    QVERIFY(!journal_ui::exportHtml(nullptr, e, picture));
    QVERIFY(!QFileInfo::exists(full));
    QCOMPARE(m_dialogs.messages.size(), 1);
    QVERIFY(m_dialogs.messages[0].text.contains(QStringLiteral("No space left on device")));
    platform::setSaveFaultHook(nullptr);

    // The PDF renders to a page that is not blank.
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        QSKIP("pdftoppm (poppler-utils) is not installed");
    QProcess render;
    // Renders only page 1, at 30 dpi, into files named page*.png.
    render.start(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("30"),
                            QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), pdf,
                            m_data->filePath(QStringLiteral("page"))});
    QVERIFY(render.waitForFinished(60000));
    QCOMPARE(render.exitCode(), 0);
    const QStringList pages = QDir(m_data->path()).entryList({QStringLiteral("page*.png")});
    QCOMPARE(pages.size(), 1);
    const QImage page1(m_data->filePath(pages.first()));
    QVERIFY(!page1.isNull());
    // More than 200 pixels darker than mid-grey means the page holds content.
    int dark = 0;
    for (int y = 0; y < page1.height(); ++y)
        for (int x = 0; x < page1.width(); ++x)
            dark += qGray(page1.pixel(x, y)) < 128;
    QVERIFY2(dark > 200, qPrintable(QString::number(dark)));
}

void TestJournalUi::resultWindowExportsTheReadingShown()
{
    autoReading(0, true);
    FrmMDI* frame = existingFrmMDI();
    const QString path = m_data->filePath(QStringLiteral("shown.html"));
    m_dialogs.setNextFileName(path);
    frame->findChild<QAction*>(QStringLiteral("mnuJournalHtml"))->trigger();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());
    QVERIFY(page.contains(QStringLiteral("Mira")));
    QVERIFY(page.contains(QStringLiteral("src=\"data:image/png;base64,")));
    const reading::Reading& r = reading::currentReading();
    for (int i = 0; i < r.DrawnCards.size(); ++i)
        QVERIFY2(page.contains(deck::CardName(r.DrawnCards[i])), qPrintable(deck::CardName(r.DrawnCards[i])));
    // The embedded picture is the table as shown, the same as the kept
    // reading laid out again.
    const int from = int(page.indexOf(QStringLiteral("base64,"))) + 7;
    const QImage embedded = QImage::fromData(
        QByteArray::fromBase64(page.mid(from, page.indexOf(QLatin1Char('"'), from) - from).toLatin1()), "PNG");
    QVERIFY(!embedded.isNull());
    const auto kept = journal_ui::programJournal()->entry(frame->property("journalEntryId").toLongLong());
    QVERIFY(kept);
    // The embedded picture must equal the kept entry laid out again, so the export shows the table
    // as the reading was kept.
    const QImage reopened = journal_ui::ReadingViewer(*kept).tablePicture();
    QCOMPARE(embedded.convertToFormat(QImage::Format_RGB32), reopened.convertToFormat(QImage::Format_RGB32));
}

void TestJournalUi::journalWindowExportsTheSelectedReading()
{
    const journal::JournalEntry e = sampleEntry();
    const qint64 id = journal_ui::programJournal()->add(e);
    journal_ui::JournalWindow* w = journal_ui::showJournalWindow();
    w->selectId(id);
    const QString path = m_data->filePath(QStringLiteral("selected.pdf"));
    m_dialogs.setNextFileName(path);
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdExportPdf")), Qt::LeftButton);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(5) == "%PDF-");
    // The table laid out off screen is the one the reopened reading shows.
    QCOMPARE(reading_ui::TablePictureFor(e.toReading()), journal_ui::ReadingViewer(e).tablePicture());
}

QTEST_MAIN(TestJournalUi)
#include "test_journal_ui.moc"
