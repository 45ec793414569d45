// The tutor window driven like a user would: load sequence, tabs, menus, the
// ways out, card choice, study and whole tests on a small card database.

#include "../tutor_test/TutorFixture.h"

#include "platform/ui/AppFrame.h"
#include "platform/ui/Dialogs.h"
#include "platform/core/Seams.h"
#include "tests/support/ScratchMount.h"
#include "tutor/TestReport.h"
#include "tutor/ui/FrmMain.h"
#include "tutor/ui/TutorWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

using namespace kestrune;
using kestrune::tutor_ui::FrmMain;
namespace fx = kestrune::testfixture;

namespace {

// Drives the tutor's main window the way a user would, through object names, on a small card
// database that the fixture writes once into a temporary application folder. init points the
// platform seams at that folder, a fresh settings file and an autostart folder, and installs
// RecordingDialogs for messages and file dialogs. It also swaps quitting and the start window for
// counters, so leaving the window can be observed without ending the process. cleanup deletes the
// window and resets every seam. ConstantRandom makes card order and reversal fixed within a test,
// and the helpers tick options and answer questions so the score of each answer is known in
// advance.
class ConstantRandom : public platform::RandomSource {
public:
    explicit ConstantRandom(float value) : m_value(value) {}
    float uniform() override { return m_value; }
    void reseed() override {}

private:
    float m_value;
};

// Card IDs follow the fixture's name order starting at 1; a name that is not found gives 0.
int idOfName(const QString& name) { return int(fx::cardNames().indexOf(name)) + 1; }

} // namespace

class TestTutorUi : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;        // application folder with learn.dll
    QTemporaryDir m_emptyDir;   // application folder without it
    platform::RecordingDialogs m_dialogs;
    // Count calls of the quit hook and of showStartWindow; both are reset in init.
    int m_quits = 0;
    int m_startWindowShown = 0;

    // Returns the window that showFrmMain left behind, cast to FrmMain.
    FrmMain* open(const QStringList& arguments = {})
    {
        tutor_ui::showFrmMain(arguments);
        return qobject_cast<FrmMain*>(tutor_ui::existingFrmMain());
    }
    // A missing control aborts the whole run with qFatal, so a renamed control fails at once
    // instead of being dereferenced as null.
    template <typename T>
    T* get(FrmMain* w, const QString& name)
    {
        T* child = w->findChild<T*>(name);
        if (!child)
            qFatal("no control %s", qPrintable(name));
        return child;
    }
    QTabWidget* tabs(FrmMain* w) { return get<QTabWidget>(w, QStringLiteral("SSTab1")); }
    // "11000": which of the five tabs can be selected.
    QString availability(FrmMain* w)
    {
        QString s;
        for (int i = 0; i < 5; ++i)
            s += tabs(w)->isTabEnabled(i) ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    }
    // Enabled on its own, whether or not its tab is available just now.
    bool enabledOnItsTab(FrmMain* w, const QString& name)
    {
        QWidget* widget = get<QWidget>(w, name);
        QWidget* page = widget;
        while (page && !page->objectName().startsWith(QLatin1String("SSTab1Page")))
            page = page->parentWidget();
        return widget->isEnabledTo(page);
    }
    void click(FrmMain* w, const QString& name) { get<QAbstractButton>(w, name)->click(); }
    // Clicks only when the state differs, so the window's click handlers run as they would for a
    // user, and a box already in the wanted state is left alone.
    void setTicked(FrmMain* w, const QString& name, bool ticked)
    {
        auto* box = get<QCheckBox>(w, name);
        if (box->isChecked() != ticked)
            box->click();
    }
    // Chooses the Cups only (14 cards) and the test options.
    void chooseCupsTest(FrmMain* w, int type, int level, bool reversed)
    {
        setTicked(w, QStringLiteral("chkMajor"), false);
        setTicked(w, QStringLiteral("chkMinor"), true);
        // All four suits are ticked before three are unticked, because the last ticked suit cannot
        // be unticked; this order keeps chkGroup_0 ticked throughout.
        for (int i = 0; i < 4; ++i)
            setTicked(w, QStringLiteral("chkGroup_%1").arg(i), true);
        for (int i = 1; i < 4; ++i)
            setTicked(w, QStringLiteral("chkGroup_%1").arg(i), false);
        click(w, QStringLiteral("optTestType_%1").arg(type));
        click(w, QStringLiteral("optDifficulty_%1").arg(level));
        setTicked(w, QStringLiteral("chkReversed"), reversed);
    }
    // Answers the question on screen: right on odd question numbers, wrong on
    // even ones (description); `number % (required + 1)` right ticks (keywords).
    // Returns the result the answer should score.
    int answer(FrmMain* w, int number)
    {
        // A description question: each enabled option carries a correctAnswer property, and the
        // last right and last wrong ones are kept. Odd numbers click the right one and score 1;
        // even numbers click a wrong one and score 0.
        if (get<QWidget>(w, QStringLiteral("picDescContainer"))->isVisibleTo(w)) {
            QAbstractButton* right = nullptr;
            QAbstractButton* wrong = nullptr;
            for (int i = 0; i < 7; ++i) {
                auto* option = get<QRadioButton>(w, QStringLiteral("optAnswer_%1").arg(i));
                if (!option->isEnabled())
                    continue;
                (option->property("correctAnswer").toBool() ? right : wrong) = option;
            }
            if (!right || !wrong)
                qFatal("question without a right and a wrong option");
            (number % 2 == 1 ? right : wrong)->click();
            return number % 2;
        }
        // A keyword question: the card comes from its shown name, and the required count is the
        // fourth word of lblMaxKeyword, e.g. 3 from "You must choose 3 keywords".
        const int card = idOfName(get<QLabel>(w, QStringLiteral("lblCardName"))->text());
        const QString limit = get<QLabel>(w, QStringLiteral("lblMaxKeyword"))->text();
        const int required = limit.section(QLatin1Char(' '), 3, 3).toInt();
        // With 3 required, question 5 wants 5 % 4 = 1 right tick and 2 wrong ones, so exactly the
        // required number is ticked and the score is the number of right ticks.
        const int rightWanted = number % (required + 1);
        int right = 0, wrong = 0;
        for (int i = 0; i < 20; ++i) {
            auto* box = get<QCheckBox>(w, QStringLiteral("chkKeywords_%1").arg(i));
            if (!box->isEnabled())
                continue;
            // A keyword is right when the fixture says it belongs to the shown card.
            const bool isRight = fx::ownerOfKeyword(box->text()) == card;
            if (isRight && right < rightWanted) {
                box->click();
                ++right;
            } else if (!isRight && wrong < required - rightWanted) {
                box->click();
                ++wrong;
            }
        }
        return rightWanted;
    }

private slots:
    void initTestCase()
    {
        // Both folders last for the whole run; the database is written once and shared by every
        // test that does not write its own.
        QVERIFY(m_dir.isValid() && m_emptyDir.isValid());
        QVERIFY(fx::writeTutorDatabase(m_dir.filePath(QStringLiteral("learn.dll"))));
    }
    void init()
    {
        // Test mode keeps QStandardPaths away from the user's real folders.
        QStandardPaths::setTestModeEnabled(true);
        platform::setApplicationFolder(m_dir.path());
        // Removing the settings file gives each test the default settings.
        QFile::remove(m_dir.filePath(QStringLiteral("settings.ini")));
        platform::setSettingsFile(m_dir.filePath(QStringLiteral("settings.ini")));
        platform::setAutostartFolder(m_dir.filePath(QStringLiteral("autostart")));
        m_dialogs.clear();
        platform::setDialogs(&m_dialogs);
        m_quits = 0;
        m_startWindowShown = 0;
        // The ending flag is cleared before the counting quit hook goes in, so each test starts
        // with the window not ending.
        platform::resetEnding();
        platform::setQuitHook([this] { ++m_quits; });
        // Back asks for the start window; here that call is only counted.
        platform::navigation().showStartWindow = [this] { ++m_startWindowShown; };
    }
    void cleanup()
    {
        // Deleting the window and flushing deferred deletes means the next test's open() starts
        // with no FrmMain.
        delete tutor_ui::existingFrmMain();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::resetEnding();
        platform::setQuitHook(nullptr);
        platform::navigation().showStartWindow = nullptr;
        platform::setDialogs(nullptr);
        platform::resetSeams();
    }

    // ---- Load sequence and frame ----------------------------------------------

    void missingDatabase_showsTheMessageOnceAndLeavesNoWindow()
    {
        // This folder has no learn.dll.
        platform::setApplicationFolder(m_emptyDir.path());
        bool windowShownDuringMessage = true;
        // Records whether the window is visible at the moment the message is shown; the message
        // must come before any window appears.
        m_dialogs.onMessage = [&](const platform::ShownMessage&) {
            windowShownDuringMessage = tutor_ui::existingFrmMain() && tutor_ui::existingFrmMain()->isVisible();
        };
        tutor_ui::showFrmMain({});
        m_dialogs.onMessage = nullptr;
        QCOMPARE(m_dialogs.messages.size(), 1);
        const platform::ShownMessage& m = m_dialogs.messages.first();
        QCOMPARE(m.text, QStringLiteral("Required files missing. Please reinstall Kestrune"));
        QCOMPARE(m.caption, QStringLiteral("ERROR !"));
        QCOMPARE(m.icon, platform::MsgIcon::Critical);
        QCOMPARE(m.buttons, platform::MsgButtons::Ok);
        QVERIFY(!windowShownDuringMessage);
        // The failed load ends by calling the quit hook exactly once.
        QCOMPARE(m_quits, 1);
        // Any window that was made is deleted later, so deferred deletes are flushed before
        // checking that none is left.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!tutor_ui::existingFrmMain());
        for (QWidget* top : QApplication::topLevelWidgets())
            QVERIFY2(!top->isVisible(), qPrintable(top->objectName()));
    }

    void load_showsTheWindowOnTheSettingsTab()
    {
        FrmMain* w = open();
        QVERIFY(w && w->isVisible());
        QVERIFY(m_dialogs.messages.isEmpty());
        QCOMPARE(w->windowTitle(), QStringLiteral("Kestrune v1.55"));
        const QStringList captions = {QStringLiteral(" My Personal Goal "), QStringLiteral("     Settings       "),
                                      QStringLiteral("  Memorize Cards  "), QStringLiteral("      Take Test     "),
                                      QStringLiteral("       Results        ")};
        QCOMPARE(tabs(w)->count(), 5);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(tabs(w)->tabText(i), captions.at(i));
        // The settings tab, index 1, is current, and only goals and settings can be selected.
        QCOMPARE(tabs(w)->currentIndex(), 1);
        QCOMPARE(availability(w), QStringLiteral("11000"));
        QCOMPARE(get<QPushButton>(w, QStringLiteral("cmdBack"))->text(), QStringLiteral("Back"));
        QCOMPARE(get<QPushButton>(w, QStringLiteral("cmdNav_1"))->text(), QStringLiteral("Exit"));
        QVERIFY(!get<QWidget>(w, QStringLiteral("picHook"))->isVisibleTo(w));
    }

    // What a student reads must not be cut off: every fixed caption of the
    // window, and the longest texts of the shipped card database in the
    // controls that show them.
    void texts_fitTheirControls()
    {
        FrmMain* w = open();
        QStringList clipped;
        // Collects every control whose needed width or height is larger than its own, so one
        // failure lists all clipped controls together.
        auto fitsOneLine = [&](QWidget* control, int needed) {
            if (needed > control->width())
                clipped << QStringLiteral("%1 (%2 > %3 px wide)").arg(control->objectName()).arg(needed).arg(control->width());
        };
        auto fitsLines = [&](QWidget* control, int needed) {
            if (needed > control->height())
                clipped << QStringLiteral("%1 (%2 > %3 px high)").arg(control->objectName()).arg(needed).arg(control->height());
        };
        // A button needs the width of its size hint; a wrapping label needs its height for its
        // current width, and any other label the width of its hint.
        for (QAbstractButton* button : w->findChildren<QAbstractButton*>()) {
            if (!button->text().isEmpty())
                fitsOneLine(button, button->sizeHint().width());
        }
        for (QLabel* label : w->findChildren<QLabel*>()) {
            if (label->text().isEmpty())
                continue;
            if (label->wordWrap())
                fitsLines(label, label->heightForWidth(label->width()));
            else
                fitsOneLine(label, label->sizeHint().width());
        }

        // The shipped texts, tab-separated with a header line.
        auto column = [](const char* file, int index) {
            QFile f(QStringLiteral(KESTRUNE_SOURCE_DIR "/data/tutor/") + QLatin1String(file));
            if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
                qFatal("cannot read %s", file);
            QStringList values;
            // Skips the header line; rows with too few fields are left out.
            f.readLine();
            while (!f.atEnd()) {
                const QStringList fields = QString::fromUtf8(f.readLine()).trimmed().split(QLatin1Char('\t'));
                if (fields.size() > index)
                    values << fields.at(index);
            }
            return values;
        };
        // Picks the text that renders widest in the given font rather than the one with most
        // characters; among equally wide texts the first one wins.
        auto widest = [](const QStringList& texts, const QFontMetrics& metrics) {
            QString found;
            for (const QString& t : texts) {
                if (metrics.horizontalAdvance(t) > metrics.horizontalAdvance(found))
                    found = t;
            }
            return found;
        };
        const QStringList keywords = column("keywords.tsv", 1);
        const QStringList names = column("cards.tsv", 1);
        // Upright and reversed meanings of all 78 cards, 156 texts in all.
        const QStringList meanings = column("cards.tsv", 3) + column("cards.tsv", 4);
        QVERIFY(keywords.size() > 500 && names.size() == 78 && meanings.size() == 156);

        // The widest shipped keyword is tried in the first keyword box.
        auto* box = get<QCheckBox>(w, QStringLiteral("chkKeywords_0"));
        box->setText(widest(keywords, box->fontMetrics()));
        fitsOneLine(box, box->sizeHint().width());

        for (const char* name : {"lblCardName", "lblCardNameMemorize"}) {
            auto* label = get<QLabel>(w, QLatin1String(name));
            label->setText(widest(names, label->fontMetrics()));
            if (label->wordWrap())
                fitsLines(label, label->heightForWidth(label->width()));
            else
                fitsOneLine(label, label->sizeHint().width());
        }

        // An answer wraps beside its option indicator.
        auto* option = get<QRadioButton>(w, QStringLiteral("optAnswer_0"));
        QStyleOptionButton style;
        style.initFrom(option);
        // The answer text starts after the indicator's right edge plus the label spacing and wraps
        // in the width left over; the tallest wrapped meaning must fit the option's height.
        const int textLeft = option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, option).right()
                             + 1 + option->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &style, option);
        int tallest = 0;
        for (const QString& meaning : meanings)
            tallest = std::max(tallest, option->fontMetrics()
                                            .boundingRect(QRect(0, 0, option->width() - textLeft, 10000),
                                                          Qt::TextWordWrap, meaning)
                                            .height());
        fitsLines(option, tallest);

        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral(", "))));
    }

    void menus_haveTheirCaptionsAndSeparators()
    {
        FrmMain* w = open();
        // Writes each action as objectName=text, with "-" for a separator, so order, captions and
        // separators are compared in one go.
        auto entries = [](QMenu* menu) {
            QStringList list;
            for (QAction* a : menu->actions())
                list << (a->isSeparator() ? QStringLiteral("-") : a->objectName() + QLatin1Char('=') + a->text());
            return list;
        };
        QCOMPARE(entries(get<QMenu>(w, QStringLiteral("mnuFile"))),
                 QStringList({QStringLiteral("mnuTabGoals=&My Personal Goals"), QStringLiteral("mnuTabSettings=Setings"),
                              QStringLiteral("-"), QStringLiteral("mnuBack=&Back"), QStringLiteral("-"),
                              QStringLiteral("mnuExit1=&Exit")}));
        QCOMPARE(entries(get<QMenu>(w, QStringLiteral("mnuHelp"))),
                 QStringList({QStringLiteral("mnuOnline=&Online Help"), QStringLiteral("mnuVisit=&Visit Us Online"),
                              QStringLiteral("-"), QStringLiteral("mnuUpdate=Check for Software &Update"),
                              QStringLiteral("-"), QStringLiteral("mnuAbout=&About Software")}));
        QMenu* popUp = get<QMenu>(w, QStringLiteral("mnuPopUp"));
        QCOMPARE(entries(popUp), QStringList({QStringLiteral("mnuShow=Show"), QStringLiteral("mnuExit=Exit")}));
        // Show is the pop-up menu's default action, and the menu is not on the menu bar.
        QCOMPARE(popUp->defaultAction()->objectName(), QStringLiteral("mnuShow"));
        QVERIFY(!w->menuBar()->actions().contains(popUp->menuAction()));

        // The two tab actions of the File menu switch to goals, index 0, and to settings, index 1.
        get<QAction>(w, QStringLiteral("mnuTabGoals"))->trigger();
        QCOMPARE(tabs(w)->currentIndex(), 0);
        get<QAction>(w, QStringLiteral("mnuTabSettings"))->trigger();
        QCOMPARE(tabs(w)->currentIndex(), 1);
    }

    void startupArgument_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("asks");
        QTest::newRow("none") << QStringList() << false;
        // Matching is case sensitive and by substring: /STARTUP anywhere inside an argument asks;
        // lower or mixed case does not.
        QTest::newRow("upper case") << QStringList({QStringLiteral("kestrune"), QStringLiteral("/STARTUP")}) << true;
        QTest::newRow("inside another argument") << QStringList({QStringLiteral("x/STARTUPy")}) << true;
        QTest::newRow("lower case does not count") << QStringList({QStringLiteral("/startup")}) << false;
        QTest::newRow("mixed case does not count") << QStringList({QStringLiteral("/Startup")}) << false;
    }
    void startupArgument()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, asks);
        // Called on the class before any window exists, then checked against a real window.
        QCOMPARE(FrmMain::commandLineAsksForStartup(arguments), asks);
        // "Start at system tray" is not ticked: the window shows either way.
        FrmMain* w = open(arguments);
        QVERIFY(w->isVisible());
        QVERIFY(!w->startedInTray());
    }

    void leaving_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("quits");
        QTest::addColumn<int>("startWindowShown");
        // Back and its menu item show the start window without quitting; the two Exit controls,
        // the tray menu's Exit and the close box quit once and show nothing.
        QTest::newRow("Back button") << QStringLiteral("cmdBack") << 0 << 1;
        QTest::newRow("Back menu") << QStringLiteral("mnuBack") << 0 << 1;
        QTest::newRow("Exit button") << QStringLiteral("cmdNav_1") << 1 << 0;
        QTest::newRow("Exit menu") << QStringLiteral("mnuExit1") << 1 << 0;
        QTest::newRow("tray menu Exit") << QStringLiteral("mnuExit") << 1 << 0;
        QTest::newRow("close box") << QString() << 1 << 0;
    }
    void leaving()
    {
        QFETCH(QString, control);
        QFETCH(int, quits);
        QFETCH(int, startWindowShown);
        FrmMain* w = open();
        // An empty control means the close box, a name found among the actions triggers that
        // action, and anything else is clicked as a button.
        if (control.isEmpty())
            w->close();
        else if (auto* action = w->findChild<QAction*>(control))
            action->trigger();
        else
            click(w, control);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!tutor_ui::existingFrmMain());
        QCOMPARE(m_quits, quits);
        QCOMPARE(m_startWindowShown, startWindowShown);
        // The ending flag is set only in the rows that quit.
        QCOMPARE(platform::isEnding(), quits == 1);
        QVERIFY(m_dialogs.messages.isEmpty());
    }

    // ---- Card choice ------------------------------------------------------------

    void cardChoice_rules()
    {
        FrmMain* w = open();
        // Starts from both arcana with only the third suit ticked.
        setTicked(w, QStringLiteral("chkMajor"), true);
        setTicked(w, QStringLiteral("chkMinor"), true);
        for (int i = 0; i < 4; ++i)
            setTicked(w, QStringLiteral("chkGroup_%1").arg(i), i == 2);
        // The last ticked suit cannot be unticked.
        click(w, QStringLiteral("chkGroup_2"));
        QVERIFY(get<QCheckBox>(w, QStringLiteral("chkGroup_2"))->isChecked());

        // The suit boxes follow "Minor Arcana" and keep their ticks.
        setTicked(w, QStringLiteral("chkMinor"), false);
        for (int i = 0; i < 4; ++i)
            QVERIFY(!get<QCheckBox>(w, QStringLiteral("chkGroup_%1").arg(i))->isEnabled());
        QVERIFY(get<QCheckBox>(w, QStringLiteral("chkGroup_2"))->isChecked());
        // Next >> stays enabled because the Major Arcana are still ticked.
        QVERIFY(enabledOnItsTab(w, QStringLiteral("cmdNext")));

        // Neither arcana: "Next >>" and "Reversed" are disabled, study refuses.
        setTicked(w, QStringLiteral("chkMajor"), false);
        QVERIFY(!enabledOnItsTab(w, QStringLiteral("cmdNext")));
        QVERIFY(!get<QWidget>(w, QStringLiteral("chkReversed"))->isEnabled());
        for (const char* start : {"cmdSetOption", "cmdStartTest2"}) {
            // Cleared before each button so only that click's message is checked.
            m_dialogs.clear();
            click(w, QString::fromLatin1(start));
            QCOMPARE(m_dialogs.texts(), QStringList{QStringLiteral("Select at least one option.")});
            QCOMPARE(m_dialogs.messages.first().icon, platform::MsgIcon::None);
            QCOMPARE(tabs(w)->currentIndex(), 1);
            QCOMPARE(availability(w), QStringLiteral("11000"));
        }

        setTicked(w, QStringLiteral("chkMinor"), true);
        QVERIFY(enabledOnItsTab(w, QStringLiteral("cmdNext")));
        QVERIFY(get<QWidget>(w, QStringLiteral("chkGroup_0"))->isEnabled());
        // "Reversed" is for description tests only.
        click(w, QStringLiteral("optTestType_1"));
        QVERIFY(!get<QWidget>(w, QStringLiteral("chkReversed"))->isEnabled());
        click(w, QStringLiteral("optTestType_0"));
        QVERIFY(get<QWidget>(w, QStringLiteral("chkReversed"))->isEnabled());
    }

    // ---- Study ------------------------------------------------------------------

    void study_showsTheCardAndStopsAtBothEnds()
    {
        // Here The Fool has nine keywords, of which the tab shows the first seven.
        QTemporaryDir dir;
        const QString database = dir.filePath(QStringLiteral("learn.dll"));
        QVERIFY(fx::writeTutorDatabase(database));
        // Adds keywords to card 1 in this database only, giving it the nine the comment describes.
        QVERIFY(fx::appendKeywords(database, 1, 8, 9));
        platform::setApplicationFolder(dir.path());
        FrmMain* w = open();
        setTicked(w, QStringLiteral("chkMajor"), true);
        setTicked(w, QStringLiteral("chkMinor"), false);
        click(w, QStringLiteral("cmdSetOption"));
        // Study opens the memorize tab, index 2, and makes it selectable.
        QCOMPARE(tabs(w)->currentIndex(), 2);
        QCOMPARE(availability(w), QStringLiteral("11100"));
        auto* name = get<QLabel>(w, QStringLiteral("lblCardNameMemorize"));
        auto* next = get<QPushButton>(w, QStringLiteral("cmdNext"));
        auto* previous = get<QPushButton>(w, QStringLiteral("cmdPrevious"));
        QCOMPARE(w->studyPosition(), 1);
        QCOMPARE(name->text(), QStringLiteral("The Fool"));
        QCOMPARE(get<QTextEdit>(w, QStringLiteral("txtNormalMeaning"))->toPlainText(), fx::uprightOf(1));
        QCOMPARE(get<QTextEdit>(w, QStringLiteral("txtReverseMeaning"))->toPlainText(), fx::reversedOf(1));
        // Keywords are joined with ", " and keep a separator after the last one.
        QCOMPARE(get<QTextEdit>(w, QStringLiteral("txtKeywords"))->toPlainText(),
                 QStringLiteral("k1.1, k1.2, k1.3, k1.4, k1.5, k1.6, k1.7, "));

        // The upright picture has red on top; the turned one at the bottom.
        const QImage upright = get<QLabel>(w, QStringLiteral("picCardMemorize"))->pixmap().toImage();
        const QImage turned = get<QLabel>(w, QStringLiteral("picCardMemorizeReversed"))->pixmap().toImage();
        QVERIFY(!upright.isNull() && !turned.isNull());
        QCOMPARE(QColor(upright.pixel(5, 5)), QColor(Qt::red));
        QVERIFY(QColor(upright.pixel(5, upright.height() - 5)) != QColor(Qt::red));
        // A half turn moves the upright's top-left corner to the bottom-right, hence the red is
        // looked for near the right edge.
        const int x = turned.width() - 5;
        QCOMPARE(QColor(turned.pixel(x, turned.height() - 5)), QColor(Qt::red));
        QVERIFY(QColor(turned.pixel(x, 5)) != QColor(Qt::red));

        // "<< Previous" on card 1 disables itself; "Next >>" enables it again.
        previous->click();
        QVERIFY(!previous->isEnabled());
        QCOMPARE(w->studyPosition(), 1);
        next->click();
        QVERIFY(previous->isEnabled());
        QCOMPARE(name->text(), QStringLiteral("The Magician"));
        // Three more clicks reach card 5, which has three keywords here.
        for (int k = 3; k <= 5; ++k)
            next->click();
        QCOMPARE(w->studyPosition(), 5);
        QCOMPARE(get<QTextEdit>(w, QStringLiteral("txtKeywords"))->toPlainText(), QStringLiteral("k5.1, k5.2, k5.3, "));
        // Seventeen clicks take position 5 to 22, the last Major Arcana card.
        for (int k = 6; k <= 22; ++k)
            next->click();
        QCOMPARE(name->text(), QStringLiteral("The World"));
        QVERIFY(next->isEnabled());
        // Next on the last card disables itself and stays on that card.
        next->click();
        QVERIFY(!next->isEnabled());
        QCOMPARE(w->studyPosition(), 22);
        QCOMPARE(name->text(), QStringLiteral("The World"));

        // Back on the study tab: the first card again, "Next >>" still disabled.
        tabs(w)->setCurrentIndex(0);
        tabs(w)->setCurrentIndex(2);
        QCOMPARE(w->studyPosition(), 1);
        QCOMPARE(name->text(), QStringLiteral("The Fool"));
        QVERIFY(!next->isEnabled());
    }

    void study_onADamagedDatabaseShowsNothingAndSaysNothing()
    {
        QTemporaryDir dir;
        QFile damaged(dir.filePath(QStringLiteral("learn.dll")));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // 4096 bytes that do not form a database.
        damaged.write(QByteArray(4096, '\x5a'));
        damaged.close();
        platform::setApplicationFolder(dir.path());
        FrmMain* w = open();
        QVERIFY(w && w->isVisible());
        click(w, QStringLiteral("cmdSetOption"));
        QCOMPARE(tabs(w)->currentIndex(), 2);
        QCOMPARE(get<QLabel>(w, QStringLiteral("lblCardNameMemorize"))->text(), QString());
        QVERIFY(get<QLabel>(w, QStringLiteral("picCardMemorize"))->pixmap().isNull());
        QCOMPARE(get<QTextEdit>(w, QStringLiteral("txtKeywords"))->toPlainText(), QString());
        // With no cards loaded, Next leaves the position at 1 and shows no message.
        click(w, QStringLiteral("cmdNext"));
        QCOMPARE(w->studyPosition(), 1);
        QVERIFY(m_dialogs.messages.isEmpty());
    }

    // ---- Tests ------------------------------------------------------------------

    void tabAvailability_followsStudyAndTests()
    {
        ConstantRandom random(0.3f);
        platform::setRandom(&random);
        FrmMain* w = open();
        // A Cups description test at level 0, not reversed; the constant random value only fixes
        // the order of the cards.
        chooseCupsTest(w, 0, 0, false);
        struct Step {
            const char* what;
            std::function<void()> act;
            const char* available;
            int current;
        };
        // Answers all 14 Cups questions; the last one ends the test on the results tab.
        auto finishTest = [&] {
            for (int k = 1; k <= 14; ++k) {
                answer(w, k);
                click(w, QStringLiteral("cmdNextQuestion"));
            }
        };
        // Each step gives the availability after it and the tab it leaves current. Going to goals
        // keeps the results tab, going to settings hides it, and opening the study tab during a
        // test drops the test tab.
        const QList<Step> steps = {
            {"study", [&] { click(w, QStringLiteral("cmdSetOption")); }, "11100", 2},
            {"test from study", [&] { click(w, QStringLiteral("cmdStartTest")); }, "11110", 3},
            {"test complete", finishTest, "11101", 4},
            {"goals tab leaves them", [&] { tabs(w)->setCurrentIndex(0); }, "11101", 0},
            {"results again", [&] { tabs(w)->setCurrentIndex(4); }, "11101", 4},
            {"settings tab hides them", [&] { tabs(w)->setCurrentIndex(1); }, "11000", 1},
            {"test from settings", [&] { click(w, QStringLiteral("cmdStartTest2")); }, "11110", 3},
            {"study tab during a test", [&] { tabs(w)->setCurrentIndex(2); }, "11100", 2},
        };
        for (const Step& step : steps) {
            step.act();
            // On failure the message names the step and the actual availability.
            QVERIFY2(availability(w) == QLatin1String(step.available),
                     qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(step.what), availability(w))));
            QVERIFY2(tabs(w)->currentIndex() == step.current, step.what);
        }
    }

    void wholeTest_givesTheExactReport_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("level");
        // Every test type, description (0) and keywords (1), at each of the three levels.
        for (int level = 0; level < 3; ++level) {
            QTest::addRow("description, level %d", level) << 0 << level;
            QTest::addRow("keywords, level %d", level) << 1 << level;
        }
    }
    void wholeTest_givesTheExactReport()
    {
        QFETCH(int, type);
        QFETCH(int, level);
        // A constant 0.1 shows every description card reversed and asks the
        // cards in the order below.
        ConstantRandom random(0.1f);
        platform::setRandom(&random);
        FrmMain* w = open();
        chooseCupsTest(w, type, level, true);
        click(w, QStringLiteral("cmdStartTest2"));
        QCOMPARE(tabs(w)->currentIndex(), 3);
        QVERIFY(get<QWidget>(w, type == 0 ? QStringLiteral("picDescContainer")
                                          : QStringLiteral("picKeywodContainer"))->isVisibleTo(w));
        QVERIFY(!get<QWidget>(w, type == 0 ? QStringLiteral("picKeywodContainer")
                                           : QStringLiteral("picDescContainer"))->isVisibleTo(w));

        // Cups IDs 23 to 36, with 23 asked sixth; the sixth report line checked below is the Ace
        // of Cups.
        const QList<int> order = {24, 25, 26, 27, 28, 23, 29, 30, 31, 32, 33, 34, 35, 36};
        // Keyword tests require 3, 5 or 7 ticks by level; description tests require none.
        const int required = type == 0 ? 0 : QList<int>{3, 5, 7}.at(level);
        auto* next = get<QPushButton>(w, QStringLiteral("cmdNextQuestion"));
        QStringList lines;
        int total = 0;
        for (int k = 1; k <= 14; ++k) {
            QCOMPARE(get<QLabel>(w, QStringLiteral("lblQCount"))->text(), QStringLiteral("%1 of 14").arg(k));
            const QString name = get<QLabel>(w, QStringLiteral("lblCardName"))->text();
            QCOMPARE(name, fx::nameOf(order.at(k - 1)));
            QCOMPARE(get<QLabel>(w, QStringLiteral("lblIsReversed"))->text(),
                     type == 0 ? QStringLiteral("Reversed") : QString());
            QVERIFY(!get<QLabel>(w, QStringLiteral("picResult"))->pixmap().isNull());
            // Next question stays disabled until the question is answered.
            QVERIFY(!next->isEnabled());
            const int result = answer(w, k);
            QVERIFY(next->isEnabled());
            total += result;
            // Expected lines come from tutor's reportLine and outcomeText; their exact text is
            // pinned below for one case only.
            lines << tutor::reportLine(k, name, type == 0,
                                       tutor::outcomeText(tutor::TestType(type), result, required));
            QVERIFY(m_dialogs.messages.isEmpty());
            next->click();
        }
        QCOMPARE(m_dialogs.texts(), QStringList{QStringLiteral("Test Complete")});
        QCOMPARE(m_dialogs.messages.first().icon, platform::MsgIcon::Information);
        QCOMPARE(tabs(w)->currentIndex(), 4);
        QCOMPARE(availability(w), QStringLiteral("11101"));

        // Description tests score 7 of 14 because odd questions are answered right. Keyword tests
        // count right ticks out of 14 times the requirement, e.g. out of 42 when 3 are required.
        const QString summary = type == 0
            ? QStringLiteral("7 out of 14 questions correct")
            : QStringLiteral("%1/%2 choice(s) from 14 questions were correct").arg(total).arg(14 * required);
        QCOMPARE(get<QLabel>(w, QStringLiteral("lblResultInfo"))->text(), summary);
        // The report uses CR LF line ends; the text box shows it with LF, and the saved file has
        // one more CR LF at the end.
        const QString report = QStringLiteral("Test Report For Kestrune\r\n------------------------\r\n\r\n")
            + lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n") + QString(64, QLatin1Char('_'))
            + QStringLiteral("\r\n") + summary;
        if (type == 0 && level == 0) {
            QCOMPARE(lines.at(0), QStringLiteral("01.      Two of Cups (Reversed)              Correct"));
            QCOMPARE(lines.at(5), QStringLiteral("06.      Ace of Cups (Reversed)              Wrong"));
            QCOMPARE(lines.at(13), QStringLiteral("14.      King of Cups (Reversed)             Wrong"));
        }
        auto* text = get<QPlainTextEdit>(w, QStringLiteral("txtResult"));
        QCOMPARE(text->toPlainText(), QString(report).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        // The cursor ends after the last character of the report.
        QCOMPARE(text->textCursor().position(), text->document()->characterCount() - 1);

        // Saved through the file dialog: the report and a final CR LF.
        const QString path = m_dir.filePath(QStringLiteral("report-%1-%2.txt").arg(type).arg(level));
        m_dialogs.setNextFileName(path);
        click(w, QStringLiteral("Command5"));
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The file is written in the local 8-bit encoding.
        QCOMPARE(saved.readAll(), (report + QStringLiteral("\r\n")).toLocal8Bit());
    }

    void keywordLimit_untickesTheExtraBox()
    {
        ConstantRandom random(0.6f);
        platform::setRandom(&random);
        FrmMain* w = open();
        chooseCupsTest(w, 1, 0, false);
        click(w, QStringLiteral("cmdStartTest2"));
        // Level 0 keyword tests require 3.
        QCOMPARE(get<QLabel>(w, QStringLiteral("lblMaxKeyword"))->text(), QStringLiteral("You must choose 3 keywords"));
        auto* next = get<QPushButton>(w, QStringLiteral("cmdNextQuestion"));
        // Only the first seven keyword boxes are visible.
        for (int i = 0; i < 20; ++i)
            QCOMPARE(get<QCheckBox>(w, QStringLiteral("chkKeywords_%1").arg(i))->isVisibleTo(w), i <= 6);
        for (int i = 0; i < 3; ++i)
            click(w, QStringLiteral("chkKeywords_%1").arg(i));
        QVERIFY(next->isEnabled());
        // A fourth tick is refused: the box unticks and a warning is shown, and Next stays enabled
        // because three are still ticked.
        click(w, QStringLiteral("chkKeywords_5"));
        QVERIFY(!get<QCheckBox>(w, QStringLiteral("chkKeywords_5"))->isChecked());
        QVERIFY(next->isEnabled());
        QCOMPARE(m_dialogs.texts(),
                 QStringList{QStringLiteral("You can select only 3 keywords.\r\nPlease unselect one before selecting another keyword")});
        QCOMPARE(m_dialogs.messages.first().icon, platform::MsgIcon::Exclamation);
        // Unticking one leaves two, below the requirement, so Next disables.
        click(w, QStringLiteral("chkKeywords_0"));
        QVERIFY(!next->isEnabled());
    }

    void saveReport_cancelledOrFailing()
    {
        ConstantRandom random(0.2f);
        platform::setRandom(&random);
        FrmMain* w = open();
        chooseCupsTest(w, 0, 0, false);
        click(w, QStringLiteral("cmdStartTest2"));
        for (int k = 1; k <= 14; ++k) {
            answer(w, k);
            click(w, QStringLiteral("cmdNextQuestion"));
        }
        // Cleared after the test so that only the save's dialogs are counted.
        m_dialogs.clear();
        // Cancelled: nothing written, nothing shown.
        click(w, QStringLiteral("Command5"));
        QCOMPARE(m_dialogs.fileDialogCaptions.size(), 1);
        // Run in place, the dialog opens where it always has.
        QCOMPARE(m_dialogs.fileDialogFolders, QStringList{QString()});
        QVERIFY(m_dialogs.messages.isEmpty());
        // A file that cannot be written says so.
        const QString path = m_dir.filePath(QStringLiteral("missing folder/report.txt"));
        m_dialogs.setNextFileName(path);
        click(w, QStringLiteral("Command5"));
        QCOMPARE(m_dialogs.messages.size(), 1);
        QVERIFY(m_dialogs.messages.first().text.contains(path));
        QCOMPARE(m_dialogs.messages.first().icon, platform::MsgIcon::Critical);
        QVERIFY(!QFile::exists(path));
    }

    void saveReport_opensInTheDocumentsFolderOfAnInstalledCopy()
    {
        // An installed copy: its application folder cannot be written.
        testing::ScratchMount installed(4 << 20);
        if (!installed.isMounted())
            QSKIP("mounting a small file system needs root");
        // The database is copied in before the mount is made read-only.
        QVERIFY(QFile::copy(m_dir.filePath(QStringLiteral("learn.dll")), installed.filePath(QStringLiteral("learn.dll"))));
        QVERIFY(installed.makeReadOnly());
        platform::setApplicationFolder(installed.path());
        QTemporaryDir home;
        QVERIFY(home.isValid() && QDir(home.path()).mkpath(QStringLiteral("Documents")));
        const QByteArray oldHome = qgetenv("HOME");
        // HOME points at a temporary folder holding Documents; the scope guard puts the old value
        // back however the test exits.
        qputenv("HOME", QFile::encodeName(home.path()));
        auto restore = qScopeGuard([&] { qputenv("HOME", oldHome); });

        ConstantRandom random(0.2f);
        platform::setRandom(&random);
        FrmMain* w = open();
        chooseCupsTest(w, 0, 0, false);
        click(w, QStringLiteral("cmdStartTest2"));
        for (int k = 1; k <= 14; ++k) {
            answer(w, k);
            click(w, QStringLiteral("cmdNextQuestion"));
        }
        m_dialogs.clear();
        click(w, QStringLiteral("Command5"));
        // Because the application folder cannot be written, the dialog opens in the Documents
        // folder under HOME.
        QCOMPARE(m_dialogs.fileDialogFolders, QStringList{home.filePath(QStringLiteral("Documents"))});
    }
};

QTEST_MAIN(TestTutorUi)
#include "test_tutor_ui.moc"
