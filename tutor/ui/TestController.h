#pragma once

// Taking a test in the tutor window: the " Take Test " tab asks the questions
// of a TestSession (a meaning to pick or keywords to tick), "Next Question"
// records the answer, and after the last question the " Results " tab shows
// the report, which "Save Current Result" writes to a text file. The tabs'
// controls are built by the window; this object attaches to them.

#include "tutor/TestSession.h"
#include "tutor/ui/TutorTabs.h"

#include <QObject>

namespace kestrune::tutor_ui {

class TestController : public QObject {
    Q_OBJECT

public:
    // settings: the test type, level and "Reversed" choices a test starts
    // with. tabs: SSTab1, whose test and results pages this object makes
    // available and selects. window: the owner of the messages.
    TestController(const TestControls& test, const ResultsControls& results, const SettingsControls& settings,
                   QTabWidget* tabs, QWidget* window);

    // Starts a test on the current card set with the chosen options and asks
    // its first question.
    void StartTest();
    // Records the answer given and asks the next question, or completes the test.
    void AskNextQuestion();
    // Gives the question's picture the focus (when the test tab is selected).
    void focusQuestion();

private:
    tutor::TestType selectedTestType() const;
    tutor::TestLevel selectedLevel() const;
    void bringTestContainerToFront();
    void showDescriptionQuestion();
    void showKeywordQuestion();
    void CompleteTest();
    void optAnswer_Click();
    void chkKeywords_Click(int index);
    void SaveTestReport();
    void selectTab(TutorTab tab);
    void setTabAvailable(TutorTab tab, bool available);

    TestControls m_c;
    ResultsControls m_results;
    SettingsControls m_settings;
    QTabWidget* m_tabs;
    QWidget* m_window;
    tutor::TestSession m_test;
};

} // namespace kestrune::tutor_ui
