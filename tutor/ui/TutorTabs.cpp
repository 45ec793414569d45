/*
 * Creates and places every control of the tutor window's client area, page by page, from fixed
 * twip rectangles. A small generic `make` helper does the parenting, naming and placement, and
 * thin wrappers add captions, titles or read-only text settings. buildClientArea first creates the
 * five tab pages in TutorTab order and then hands each one to its own builder, which fills in the
 * matching controls struct. The builders set only layout, captions and starting states such as
 * checked, enabled or hidden, so the window and its controllers must connect the signals
 * afterwards.
 */
#include "tutor/ui/TutorTabs.h"

#include "tutor/ui/AnswerButton.h"

#include "platform/ui/Geometry.h"
#include "widgets/DatePicker.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeWidget>

namespace kestrune::tutor_ui {

using platform::placeTwips;

namespace {

// Picture boxes hold a 130 x 225 pixel card inside their one-pixel border.
constexpr int kPictureWidth = 1980;
// At 96 dpi, where a pixel is 15 twips, 1980 x 3405 twips is 132 x 227 pixels: the 130 x 225 card
// plus one pixel of border on each side.
constexpr int kPictureHeight = 3405;

// Every control is parented, named and placed through this helper. The object name matters because
// some controls are named by index (for example "optAnswer_2") instead of being kept in a field.
template <typename W>
W* make(QWidget* parent, const QString& name, int left, int top, int width, int height)
{
    auto* w = new W(parent);
    w->setObjectName(name);
    placeTwips(w, left, top, width, height);
    return w;
}

// Top-left alignment keeps a label's text at its top edge when the rectangle is taller than one
// line, as with the wrapped explanation paragraphs.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, int left, int top, int width, int height,
                  bool wrap = false)
{
    auto* label = make<QLabel>(parent, name, left, top, width, height);
    label->setText(text);
    label->setWordWrap(wrap);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Works for any button class with setText, so push buttons, check boxes and radio buttons all
// share it.
template <typename B>
B* makeButton(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width, int height)
{
    auto* b = make<B>(parent, name, left, top, width, height);
    b->setText(caption);
    return b;
}

QGroupBox* makeFrame(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                     int height)
{
    auto* frame = make<QGroupBox>(parent, name, left, top, width, height);
    frame->setTitle(caption);
    return frame;
}

// Text boxes built here are plain-text and read-only; the goal description box is built separately
// because the user has to type into it.
QTextEdit* makeTextBox(QWidget* parent, const QString& name, int left, int top, int width, int height)
{
    auto* box = make<QTextEdit>(parent, name, left, top, width, height);
    box->setAcceptRichText(false);
    box->setReadOnly(true);
    return box;
}

// With a QLabel frame, line width 1 gives the one-pixel border that the picture sizes above allow
// for.
QLabel* makePictureBox(QWidget* parent, const QString& name, int left, int top, int width, int height)
{
    auto* box = make<QLabel>(parent, name, left, top, width, height);
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    box->setFrameShape(QFrame::Box);
    box->setLineWidth(1);
    return box;
}

// Joins a base name and an index with an underscore, so ("chkKeywords", 5) becomes
// "chkKeywords_5".
QString indexed(const char* name, int index)
{
    return QString::fromLatin1(name) + QLatin1Char('_') + QString::number(index);
}

void buildGoalsTab(QWidget* page, GoalsControls& c)
{
    // The text ends in a space, and wrapping is on because the rectangle is 4320 twips wide and
    // 1320 tall.
    makeLabel(page, QStringLiteral("Label10"),
              QStringLiteral("It is important to set goals and targets to be able to see and measure your "
                             "achievements. This seemingly small task will yield tremendous results, when taken "
                             "seriously. Setting goals will help you keep a clear, focussed and dedicated mindset "
                             "towards fulfilling your aims in life. "),
              120, 120, 4320, 1320, true);

    // The second column exists but stays hidden and has an empty header, so only "Goals" is
    // visible.
    c.ListView1 = make<QTreeWidget>(page, QStringLiteral("ListView1"), 120, 1560, 4320, 3480);
    c.ListView1->setColumnCount(2);
    c.ListView1->setHeaderLabels({QStringLiteral("Goals"), QString()});
    c.ListView1->setColumnHidden(1, true);
    c.ListView1->setRootIsDecorated(false);

    // Two push-button-like options on top of each other: the one in front is the
    // view the user can switch to.
    for (int i = 0; i < 2; ++i) {
        // Both buttons share one rectangle and are checkable and auto-exclusive, so checking one
        // unchecks the other.
        c.optGoals[std::size_t(i)] = makeButton<QPushButton>(page, indexed("optGoals", i),
                                                             i == 0 ? QStringLiteral("View Current Goals")
                                                                    : QStringLiteral("View Achieved Goals"),
                                                             120, 5160, 4320, 435);
        c.optGoals[std::size_t(i)]->setCheckable(true);
        c.optGoals[std::size_t(i)]->setAutoExclusive(true);
    }
    // Raising index 1 puts "View Achieved Goals" in front first.
    c.optGoals[1]->raise();

    c.cmdDeleteGoals = makeButton<QPushButton>(page, QStringLiteral("cmdDeleteGoals"),
                                               QStringLiteral("Delete Selected Goals"), 120, 5700, 4320, 435);
    c.cmdMarkAchived = makeButton<QPushButton>(page, QStringLiteral("cmdMarkAchived"),
                                               QStringLiteral("Mark Selected Goals As Achieved"), 120, 6240, 4320, 435);

    makeLabel(page, QStringLiteral("Label15"), QStringLiteral("Name Of Goal"), 4680, 120, 3000, 255);
    c.txtGoalName = make<QLineEdit>(page, QStringLiteral("txtGoalName"), 4680, 390, 5640, 315);
    makeLabel(page, QStringLiteral("Label16"), QStringLiteral("Description Of Goal"), 4680, 840, 3000, 255);
    c.txtGoalDesc = make<QTextEdit>(page, QStringLiteral("txtGoalDesc"), 4680, 1110, 5640, 1440);
    c.txtGoalDesc->setAcceptRichText(false);

    makeLabel(page, QStringLiteral("Label12"), QStringLiteral("Goal Starting Date:"), 4680, 2730, 1920, 255);
    c.mydtpStartingDate = make<widgets::UserControl1>(page, QStringLiteral("mydtpStartingDate"), 6720, 2680, 3195, 400);
    makeLabel(page, QStringLiteral("Label11"), QStringLiteral("Goal Ending Date:"), 4680, 3240, 1920, 255);
    c.mydtpEndingDate = make<widgets::UserControl1>(page, QStringLiteral("mydtpEndingDate"), 6720, 3190, 3195, 400);

    QGroupBox* frame3 = makeFrame(page, QStringLiteral("Frame3"), QStringLiteral("Goal Timer"), 4680, 3720, 5640, 1440);
    makeLabel(frame3, QStringLiteral("Label7"), QStringLiteral("Total Day(s) To Achieve Goal"), 120, 300, 3480, 255);
    c.lblDayCount = makeLabel(frame3, QStringLiteral("lblDayCount"), QString(), 3720, 300, 1680, 255);
    makeLabel(frame3, QStringLiteral("Label1"), QStringLiteral("Day(s) Remaining To Achieve Goal"), 120, 660, 3480,
              255);
    c.lblDaysRemaining = makeLabel(frame3, QStringLiteral("lblDaysRemaining"), QString(), 3720, 660, 1680, 255);
    makeLabel(frame3, QStringLiteral("Label13"), QStringLiteral("Select  Achieved Percentage Of Goal"), 120, 1020, 3480,
              255);
    // Items run from 0 to 100 (101 entries), so an item's index equals the percentage it shows.
    c.Combo3 = make<QComboBox>(frame3, QStringLiteral("Combo3"), 3720, 960, 1200, 315);
    for (int p = 0; p <= 100; ++p)
        c.Combo3->addItem(QString::number(p));

    c.lblInfo = makeLabel(page, QStringLiteral("lblInfo"), QString(), 4680, 5280, 5640, 435, true);

    c.cmdNewGoal = makeButton<QPushButton>(page, QStringLiteral("cmdNewGoal"), QStringLiteral("Set New Goals"), 4680,
                                           5820, 2700, 435);
    c.cmdSaveGoals = makeButton<QPushButton>(page, QStringLiteral("cmdSaveGoals"), QStringLiteral("Save / Update Goal"),
                                             7620, 5820, 2700, 435);

    // The name, description, percentage and save controls start disabled, so a new page only
    // offers the list, its buttons and "Set New Goals".
    c.txtGoalName->setEnabled(false);
    c.txtGoalDesc->setEnabled(false);
    c.Combo3->setEnabled(false);
    c.cmdSaveGoals->setEnabled(false);
}

void buildSettingsTab(QWidget* page, SettingsControls& c)
{
    // Radio buttons are auto-exclusive per parent, so the test-type, level and start-up choices
    // each sit in their own group box to stay independent of one another.
    QGroupBox* frame4 =
        makeFrame(page, QStringLiteral("Frame4"), QStringLiteral("Select Objectives"), 120, 120, 5040, 4440);
    makeLabel(frame4, QStringLiteral("Label18"),
              QStringLiteral("Here you can select the cards you want to practice / memorize. You can change these "
                             "whenever you want or when you have cleared one objective."),
              120, 300, 4800, 720, true);
    c.chkMajor =
        makeButton<QCheckBox>(frame4, QStringLiteral("chkMajor"), QStringLiteral("Major Arcana"), 240, 1080, 2160, 285);
    c.chkReversed =
        makeButton<QCheckBox>(frame4, QStringLiteral("chkReversed"), QStringLiteral("Reversed"), 2640, 1080, 2160, 285);
    c.chkMinor =
        makeButton<QCheckBox>(frame4, QStringLiteral("chkMinor"), QStringLiteral("Minor Arcana"), 240, 1410, 2160, 285);
    const QStringList suits = {QStringLiteral("Cups"), QStringLiteral("Wands"), QStringLiteral("Pentacles"),
                               QStringLiteral("Swords")};
    // The four suit boxes are indented under Minor Arcana and stacked 330 twips apart: tops 1740,
    // 2070, 2400 and 2730.
    for (int i = 0; i < 4; ++i)
        c.chkGroup[std::size_t(i)] =
            makeButton<QCheckBox>(frame4, indexed("chkGroup", i), suits.at(i), 600, 1740 + 330 * i, 1800, 285);
    makeLabel(frame4, QStringLiteral("Label21"),
              QStringLiteral("Since the keywords for both upright & reversed are the same, during keyword test, "
                             "reversed or upright will not be taken into account. Also during the memorizing "
                             "process everything - upright, reversed & keywords - are shown in one screen."),
              120, 3120, 4800, 1200, true);

    c.cmdSetOption = makeButton<QPushButton>(page, QStringLiteral("cmdSetOption"),
                                             QStringLiteral("Memorize Meaning / Keywords"), 120, 4680, 2940, 495);
    c.cmdStartTest2 = makeButton<QPushButton>(page, QStringLiteral("cmdStartTest2"), QStringLiteral("Test Me"), 3180,
                                              4680, 1980, 495);

    QGroupBox* frame2 = makeFrame(page, QStringLiteral("Frame2"), QStringLiteral("Test Type"), 5400, 120, 4920, 1320);
    // Index 0 is the description test and index 1 the keyword test; the defaults below rely on
    // this order.
    c.optTestType[0] = makeButton<QRadioButton>(frame2, QStringLiteral("optTestType_0"), QStringLiteral("Description"),
                                                240, 300, 1680, 285);
    c.optTestType[1] = makeButton<QRadioButton>(frame2, QStringLiteral("optTestType_1"), QStringLiteral("Keywords"),
                                                240, 660, 1680, 285);
    makeLabel(frame2, QStringLiteral("Label20"),
              QStringLiteral("This option applies only when taking the test. Pick the card's meaning, or tick "
                             "its keywords."),
              2040, 270, 2760, 960, true);

    QGroupBox* frame1 = makeFrame(page, QStringLiteral("Frame1"), QStringLiteral("Test Level"), 5400, 1560, 4920, 1380);
    const QStringList levels = {QStringLiteral("Beginner"), QStringLiteral("Intermediate"), QStringLiteral("Advanced")};
    // optDifficulty index 0, 1 and 2 are Beginner, Intermediate and Advanced, at tops 300, 630 and
    // 960 inside Frame1.
    for (int i = 0; i < 3; ++i)
        c.optDifficulty[std::size_t(i)] =
            makeButton<QRadioButton>(frame1, indexed("optDifficulty", i), levels.at(i), 240, 300 + 330 * i, 1680, 285);
    makeLabel(frame1, QStringLiteral("Label19"),
              QStringLiteral("This option applies only when taking the test. The higher the level, the more "
                             "answers to choose from and the more keywords to find."),
              2040, 270, 2760, 1020, true);

    QGroupBox* fraSystemTray = makeFrame(page, QStringLiteral("fraSystemTray"),
                                         QStringLiteral("Run on Windows Start-Up"), 5400, 3060, 4920, 2460);
    c.optRun = makeButton<QRadioButton>(fraSystemTray, QStringLiteral("optRun"), QStringLiteral("Run at start-up"), 240,
                                        300, 2280, 285);
    c.optDontRun = makeButton<QRadioButton>(fraSystemTray, QStringLiteral("optDontRun"),
                                            QStringLiteral("Don't run at start-up"), 2520, 300, 2280, 285);
    c.chkSysTray = makeButton<QCheckBox>(fraSystemTray, QStringLiteral("chkSysTray"),
                                         QStringLiteral("Start at system tray"), 240, 660, 2880, 285);
    makeLabel(fraSystemTray, QStringLiteral("Label14"),
              QStringLiteral("This is a very important setting. Remember that if you want to get the most benefit "
                             "from this program then you must have it running at all times.\n\n"
                             "It is also important that you keep your goals in mind, hence starting in system "
                             "tray will be a deterrent to those goals."),
              120, 1020, 4680, 1380, true);

    c.cmdSaveSettings =
        makeButton<QPushButton>(page, QStringLiteral("cmdSaveSettings"),
                                QStringLiteral("Save Current Settings As Default"), 5400, 5640, 3000, 495);

    // Until the stored settings are loaded: every card, keyword test, Beginner.
    c.chkMajor->setChecked(true);
    // Every suit box is checked along with both arcana, so a test started before the settings load
    // covers all cards.
    c.chkMinor->setChecked(true);
    for (QCheckBox* box : c.chkGroup)
        box->setChecked(true);
    c.optTestType[1]->setChecked(true);
    c.optDifficulty[0]->setChecked(true);
    // Reversed starts unchecked and disabled.
    c.chkReversed->setEnabled(false);
}

void buildStudyTab(QWidget* page, StudyControls& c)
{
    // Spans the page's full 10200-twip width and is centered, above both card pictures.
    c.lblCardNameMemorize = makeLabel(page, QStringLiteral("lblCardNameMemorize"), QString(), 120, 120, 10200, 435);
    c.lblCardNameMemorize->setFont(platform::designFont(QStringLiteral("Verdana"), 12, true));
    c.lblCardNameMemorize->setAlignment(Qt::AlignCenter);

    c.picCardMemorize =
        makePictureBox(page, QStringLiteral("picCardMemorize"), 120, 660, kPictureWidth, kPictureHeight);
    // Placed at 2280, which is 180 twips to the right of the upright picture's edge at 120 + 1980
    // = 2100.
    c.picCardMemorizeReversed =
        makePictureBox(page, QStringLiteral("picCardMemorizeReversed"), 2280, 660, kPictureWidth, kPictureHeight);

    makeLabel(page, QStringLiteral("Label9"), QStringLiteral("Card Meaning :"), 4560, 660, 5760, 255);
    c.txtNormalMeaning = makeTextBox(page, QStringLiteral("txtNormalMeaning"), 4560, 930, 5760, 1560);
    makeLabel(page, QStringLiteral("Label17"), QStringLiteral("Reverse Meaning"), 4560, 2610, 5760, 255);
    c.txtReverseMeaning = makeTextBox(page, QStringLiteral("txtReverseMeaning"), 4560, 2880, 5760, 1560);
    makeLabel(page, QStringLiteral("Label8"), QStringLiteral("Keywords (same for both)"), 4560, 4560, 5760, 255);
    c.txtKeywords = makeTextBox(page, QStringLiteral("txtKeywords"), 4560, 4830, 5760, 900);

    // The navigation buttons sit under the pictures (which end at 660 + 3405 = 4065), filling the
    // same 4200-twip span as the two pictures side by side.
    c.cmdPrevious = makeButton<QPushButton>(page, QStringLiteral("cmdPrevious"), QStringLiteral("<< Previous"), 120,
                                            4260, 2040, 435);
    c.cmdNext =
        makeButton<QPushButton>(page, QStringLiteral("cmdNext"), QStringLiteral("Next >>"), 2280, 4260, 2040, 435);
    c.cmdStartTest =
        makeButton<QPushButton>(page, QStringLiteral("cmdStartTest"), QStringLiteral("Test Me"), 120, 4800, 4200, 435);
}

void buildTestTab(QWidget* page, TestControls& c)
{
    c.lblCardName = makeLabel(page, QStringLiteral("lblCardName"), QString(), 120, 120, 2160, 495, true);
    c.lblCardName->setFont(platform::designFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    // Without StrongFocus a QLabel takes no keyboard focus, so focusQuestion's request to focus
    // the picture would have no effect.
    c.picResult = makePictureBox(page, QStringLiteral("picResult"), 120, 660, kPictureWidth, kPictureHeight);
    c.picResult->setFocusPolicy(Qt::StrongFocus);
    c.lblIsReversed = makeLabel(page, QStringLiteral("lblIsReversed"), QString(), 120, 4200, 2160, 255);
    c.lblIsReversed->setFont(platform::designFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    c.lblQCount = makeLabel(page, QStringLiteral("lblQCount"), QString(), 120, 4560, 2160, 255);
    c.cmdNextQuestion = makeButton<QPushButton>(page, QStringLiteral("cmdNextQuestion"),
                                                QStringLiteral("Next Question"), 120, 4920, 2160, 495);
    // Next Question starts disabled and is enabled elsewhere once a question is on screen.
    c.cmdNextQuestion->setEnabled(false);

    // Two containers of the same size at the same place; the one of the
    // current test type is shown.
    c.picDescContainer = make<QFrame>(page, QStringLiteral("picDescContainer"), 2400, 120, 7920, 6180);
    // Both containers use the same rectangle. Only visibility decides which one the user sees, so
    // exactly one should be shown at any time.
    c.picKeywodContainer = make<QFrame>(page, QStringLiteral("picKeywodContainer"), 2400, 120, 7920, 6180);

    c.answerGroup = new QButtonGroup(page);
    c.answerGroup->setExclusive(true);
    // Row i starts at 120 + 860 * i, and each frame is 780 tall, leaving an 80-twip gap. The
    // option sits 60 twips in from the frame's left and 45 down, and at 7680 x 690 it keeps 60 and
    // 45 twips clear on the other two sides. Row 2, for example, has its frame top at 1840 and its
    // option top at 1885.
    for (int i = 0; i < tutor::kAnswerButtons; ++i) {
        const int top = 120 + 860 * i;
        c.Shape1[std::size_t(i)] = make<QFrame>(c.picDescContainer, indexed("Shape1", i), 60, top, 7800, 780);
        c.Shape1[std::size_t(i)]->setFrameShape(QFrame::Box);
        auto* option = new AnswerButton(c.picDescContainer);
        option->setObjectName(indexed("optAnswer", i));
        placeTwips(option, 120, top + 45, 7680, 690);
        // The button id equals the array index, so the group's checked id can index optAnswer and
        // Shape1 directly.
        c.answerGroup->addButton(option, i);
        c.optAnswer[std::size_t(i)] = option;
    }

    c.lblMaxKeyword = makeLabel(c.picKeywodContainer, QStringLiteral("lblMaxKeyword"), QString(), 120, 120, 7320, 285);
    c.lblMaxKeyword->setFont(platform::designFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    // Three columns of seven rows: a box is wide enough for the longest
    // keywords of the card database ("security for generations").
    for (int i = 0; i < tutor::kKeywordBoxes; ++i) {
        // Box i goes in column i % 3 and row i / 3, with columns at 120, 2720 and 5320 and a
        // 60-twip gap between them. Box 10, for example, is in column 1, row 3: left 2720, top 600
        // + 1980 = 2580, below lblMaxKeyword.
        c.chkKeywords[std::size_t(i)] =
            makeButton<QCheckBox>(c.picKeywodContainer, indexed("chkKeywords", i), QString(), 120 + 2600 * (i % 3),
                                  600 + 660 * (i / 3), 2540, 495);
    }
    // Hidden to match the default keyword test type; the description container stays visible until
    // a test chooses.
    c.picKeywodContainer->hide();
}

void buildResultsTab(QWidget* page, ResultsControls& c)
{
    // Takes most of the page, leaving room below for the info label and the save button at 5640.
    c.txtResult = make<QPlainTextEdit>(page, QStringLiteral("txtResult"), 120, 120, 10200, 5400);
    // A fixed-pitch font with wrapping off keeps text laid out in columns aligned, and long lines
    // scroll sideways instead of breaking.
    c.txtResult->setFont(platform::designFont(QStringLiteral("Courier New"), 9.75));
    c.txtResult->setReadOnly(true);
    // Read-only but selectable by mouse and keyboard, so the report can still be copied.
    c.txtResult->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    c.txtResult->setLineWrapMode(QPlainTextEdit::NoWrap);
    c.lblResultInfo = makeLabel(page, QStringLiteral("lblResultInfo"), QString(), 120, 5700, 6960, 435, true);
    c.lblResultInfo->setFont(platform::designFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    c.Command5 = makeButton<QPushButton>(page, QStringLiteral("Command5"), QStringLiteral("Save Current Result"), 7320,
                                         5640, 3000, 495);
}

} // namespace

void buildClientArea(QWidget* client, TutorControls& ui)
{
    // The tab control covers the client area except for a strip at the bottom, where Back and Exit
    // sit at top 7680.
    ui.SSTab1 = make<QTabWidget>(client, QStringLiteral("SSTab1"), 120, 120, 10560, 7440);
    // The padding spaces are part of the captions. The order must match TutorTab, because the
    // pages are indexed by its values below.
    const QStringList captions = {
        QStringLiteral(" My Personal Goal "),     QStringLiteral("     Settings       "),
        QStringLiteral("  Memorize Cards  "),     QStringLiteral("      Take Test     "),
        QStringLiteral("       Results        "),
    };
    std::array<QWidget*, 5> pages{};
    for (int i = 0; i < 5; ++i) {
        // Pages are created without a parent; addTab reparents them to SSTab1, which then owns
        // them.
        pages[std::size_t(i)] = new QWidget;
        pages[std::size_t(i)]->setObjectName(indexed("SSTab1Page", i));
        ui.SSTab1->addTab(pages[std::size_t(i)], captions.at(i));
    }
    // Each builder receives the page whose TutorTab value names it, so reordering the enum without
    // reordering the captions would put controls on the wrong tab.
    buildGoalsTab(pages[GoalsTab], ui.goals);
    buildSettingsTab(pages[SettingsTab], ui.settings);
    buildStudyTab(pages[StudyTab], ui.study);
    buildTestTab(pages[TestTab], ui.test);
    buildResultsTab(pages[ResultsTab], ui.results);

    ui.cmdBack =
        makeButton<QPushButton>(client, QStringLiteral("cmdBack"), QStringLiteral("Back"), 7680, 7680, 1335, 435);
    // The field is cmdNav1, but the object name keeps the indexed form "cmdNav_1".
    ui.cmdNav1 =
        makeButton<QPushButton>(client, QStringLiteral("cmdNav_1"), QStringLiteral("Exit"), 9240, 7680, 1335, 435);
    // Receives the tray icon's notifications; never shown.
    ui.picHook = make<QWidget>(client, QStringLiteral("picHook"), 120, 7680, 495, 435);
    // Hiding it after creation keeps it out of view while it still exists as a child of the client
    // area.
    ui.picHook->hide();
}

} // namespace kestrune::tutor_ui
