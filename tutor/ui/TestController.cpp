/*
 * Runs a test over the test tab's controls. StartTest reads the type, level and reversed choice
 * from the settings tab, starts the TestSession on the shared card set and connection, and asks
 * the first question. Each click of Next Question passes the current answer to the session, which
 * then yields either another question, shown as a description or a keyword question, or
 * completion. On completion the report is built and shown on the results tab, and Save writes that
 * text to a file the user picks.
 */
#include "tutor/ui/TestController.h"

#include "tutor/Recordset.h"
#include "tutor/TestReport.h"
#include "tutor/ui/AnswerButton.h"
#include "tutor/ui/CardPictures.h"

#include "platform/ui/Dialogs.h"
#include "platform/core/Installed.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace kestrune::tutor_ui {

TestController::TestController(const TestControls& test, const ResultsControls& results,
                               const SettingsControls& settings, QTabWidget* tabs, QWidget* window)
    : QObject(window), m_c(test), m_results(results), m_settings(settings), m_tabs(tabs), m_window(window)
{
    for (AnswerButton* option : m_c.optAnswer)
        connect(option, &QRadioButton::clicked, this, &TestController::optAnswer_Click);
    for (int i = 0; i < tutor::kKeywordBoxes; ++i)
        connect(m_c.chkKeywords[std::size_t(i)], &QCheckBox::clicked, this, [this, i] { chkKeywords_Click(i); });
    connect(m_c.cmdNextQuestion, &QPushButton::clicked, this, &TestController::AskNextQuestion);
    connect(m_results.Command5, &QPushButton::clicked, this, &TestController::SaveTestReport);
}

// TutorTab values are used directly as tab indices.
void TestController::selectTab(TutorTab tab) { m_tabs->setCurrentIndex(tab); }

void TestController::setTabAvailable(TutorTab tab, bool available) { m_tabs->setTabEnabled(tab, available); }

void TestController::focusQuestion() { m_c.picResult->setFocus(); }

tutor::TestType TestController::selectedTestType() const
{
    // Anything other than the first option being checked counts as Keywords.
    return m_settings.optTestType[0]->isChecked() ? tutor::TestType::Description : tutor::TestType::Keywords;
}

tutor::TestLevel TestController::selectedLevel() const
{
    // Falls through to Advanced when neither of the first two options is checked.
    if (m_settings.optDifficulty[0]->isChecked())
        return tutor::TestLevel::Beginner;
    if (m_settings.optDifficulty[1]->isChecked())
        return tutor::TestLevel::Intermediate;
    return tutor::TestLevel::Advanced;
}

void TestController::bringTestContainerToFront()
{
    const bool description = selectedTestType() == tutor::TestType::Description;
    QFrame* front = description ? m_c.picDescContainer : m_c.picKeywodContainer;
    QFrame* back = description ? m_c.picKeywodContainer : m_c.picDescContainer;
    // The other container is hidden so that only one set of answer controls is on screen.
    back->hide();
    front->show();
    front->raise();
}

void TestController::StartTest()
{
    bringTestContainerToFront();
    m_c.lblIsReversed->clear();
    m_c.lblQCount->clear();
    tutor::TestOptions options;
    options.type = selectedTestType();
    options.level = selectedLevel();
    options.reversedAllowed = m_settings.chkReversed->isChecked();
    m_test.start(tutor::CardRecords(), tutor::TutorConnection(), options);
    // The first call also reads the answer controls as they stand and hands that answer to the
    // session.
    AskNextQuestion();
}

void TestController::AskNextQuestion()
{
    setTabAvailable(TestTab, true);
    // Next stays disabled until an option is chosen or exactly the required keywords are ticked.
    m_c.cmdNextQuestion->setEnabled(false);

    tutor::Answer answer;
    // QButtonGroup::checkedId gives -1 when no option is checked.
    answer.selectedOption = m_c.answerGroup->checkedId();
    for (int i = 0; i < tutor::kKeywordBoxes; ++i) {
        if (m_c.chkKeywords[std::size_t(i)]->isChecked())
            answer.tickedBoxes.append(i);
    }
    // The answer is collected before the next question resets the controls.
    if (m_test.askNext(answer) == tutor::TestSession::Step::Complete) {
        CompleteTest();
        return;
    }
    if (m_test.options().type == tutor::TestType::Description)
        showDescriptionQuestion();
    else
        showKeywordQuestion();
    selectTab(TestTab);
    m_c.picResult->setFocus();
    m_c.lblQCount->setText(m_test.counterText());
}

void TestController::showDescriptionQuestion()
{
    const tutor::Question& q = m_test.question();
    m_c.lblCardName->setText(q.name);
    m_c.lblIsReversed->setText(q.reversed ? QStringLiteral("Reversed") : QString());

    // An exclusive group does not let its checked button be unchecked, so exclusivity is switched
    // off while every option is cleared.
    m_c.answerGroup->setExclusive(false);
    for (int i = 0; i < tutor::kAnswerButtons; ++i) {
        AnswerButton* option = m_c.optAnswer[std::size_t(i)];
        option->setChecked(false);
        // Only options lo to hi are shown with their shapes; with lo 0 and hi 3, options 0 to 3
        // appear and the rest are hidden.
        const bool shown = i >= q.lo && i <= q.hi;
        option->setEnabled(shown);
        option->setVisible(shown);
        m_c.Shape1[std::size_t(i)]->setVisible(shown);
        // The mark is set only on the shown option that matches correctIndex; every other option
        // gets false.
        option->setProperty("correctAnswer", shown && i == q.correctIndex);
        option->setText(shown ? q.answers[std::size_t(i)] : QString());
    }
    m_c.answerGroup->setExclusive(true);

    const QImage picture = showStoredPicture(m_c.picResult, q.picture);
    // For a reversed card the image returned by showStoredPicture is passed on to showTurnedHalf.
    if (q.reversed)
        showTurnedHalf(m_c.picResult, picture);
}

void TestController::showKeywordQuestion()
{
    const tutor::Question& q = m_test.question();
    m_c.lblIsReversed->clear();
    m_c.lblMaxKeyword->setText(QStringLiteral("You must choose ") + QString::number(q.required)
                               + QStringLiteral(" keywords"));
    for (int i = 0; i < tutor::kKeywordBoxes; ++i) {
        QCheckBox* box = m_c.chkKeywords[std::size_t(i)];
        box->setChecked(false);
        // Boxes 0 to maxBox are shown; for example, maxBox 5 shows six boxes.
        const bool shown = i <= q.maxBox;
        box->setEnabled(shown);
        box->setVisible(shown);
        // A keyword is shown as it is written: "&" is no access-key marker here.
        QString caption = shown ? q.keywords[std::size_t(i)] : QString();
        // For example, "A & B" becomes "A && B", which Qt displays as "A & B".
        box->setText(caption.replace(QLatin1Char('&'), QLatin1String("&&")));
    }
    m_c.lblCardName->setText(q.name);
    showStoredPicture(m_c.picResult, q.picture);
}

void TestController::CompleteTest()
{
    setTabAvailable(ResultsTab, true);
    selectTab(ResultsTab);
    const tutor::TestReport report = tutor::buildTestReport(m_test.outcome(), tutor::TutorConnection());
    QString shown = report.text;
    // The report's CRLF line ends become LF for the text box; SaveTestReport turns them back.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    m_results.txtResult->setPlainText(shown);
    // Moving to the end leaves the last lines of the report in view.
    m_results.txtResult->moveCursor(QTextCursor::End);
    m_results.lblResultInfo->setText(report.summary);
    platform::showMessage(m_window, QStringLiteral("Test Complete"), platform::MsgButtons::Ok,
                          platform::MsgIcon::Information);
}

void TestController::optAnswer_Click()
{
    m_c.cmdNextQuestion->setEnabled(true);
    m_c.cmdNextQuestion->setFocus();
}

void TestController::chkKeywords_Click(int index)
{
    const tutor::Question& q = m_test.question();
    auto ticked = [this, &q] {
        int count = 0;
        // Counts only the shown boxes, so hidden boxes never add to the total.
        for (int i = 0; i <= q.maxBox && i < tutor::kKeywordBoxes; ++i)
            count += m_c.chkKeywords[std::size_t(i)]->isChecked() ? 1 : 0;
        return count;
    };
    const int count = ticked();
    if (count == q.required) {
        m_c.cmdNextQuestion->setEnabled(true);
        m_c.cmdNextQuestion->setFocus();
    } else if (count > q.required) {
        // The box just clicked is unticked again. With 3 required, a fourth tick gives a count of
        // 4, the untick leaves 3 and Next is enabled before the message appears.
        m_c.chkKeywords[std::size_t(index)]->setChecked(false);
        if (ticked() == q.required) {
            m_c.cmdNextQuestion->setEnabled(true);
            m_c.cmdNextQuestion->setFocus();
        }
        platform::showMessage(
            m_window,
            QStringLiteral("You can select only ") + QString::number(q.required)
                + QStringLiteral(" keywords.\r\nPlease unselect one before selecting another keyword"),
            platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
    } else {
        // With fewer than the required ticks, Next is disabled again.
        m_c.cmdNextQuestion->setEnabled(false);
    }
}

void TestController::SaveTestReport()
{
    const QString path = platform::dialogs().saveFileName(m_window, QString(), platform::documentsFolder(),
                                                          QStringLiteral("Text file (*.txt)"));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    QString text = m_results.txtResult->toPlainText();
    // Lines are written with CRLF ends, undoing the change made for display.
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    QString error;
    if (!tutor::saveTestReport(path, text, &error)) {
        platform::showMessage(m_window,
                              QStringLiteral("The test report could not be saved to \"") + path
                                  + QStringLiteral("\".\r\n") + error,
                              platform::MsgButtons::Ok, platform::MsgIcon::Critical);
    }
}

} // namespace kestrune::tutor_ui
