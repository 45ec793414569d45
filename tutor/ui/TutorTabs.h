#pragma once

// The pages of the tutor window's tab control: the controls each page holds
// and the functions that create and place them. The builders only lay the
// pages out (positions in twips, captions, initial states); the window and
// its controllers connect the controls.

#include "tutor/TestSession.h"
#include "tutor/ui/GoalsController.h"
#include "tutor/ui/SettingsController.h"

#include <array>

class QButtonGroup;
class QCheckBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QWidget;

namespace kestrune::tutor_ui {

class AnswerButton;

// The pages of SSTab1 in their order.
enum TutorTab : int { GoalsTab = 0, SettingsTab = 1, StudyTab = 2, TestTab = 3, ResultsTab = 4 };

// "  Memorize Cards  ".
struct StudyControls {
    QLabel* lblCardNameMemorize = nullptr;
    QLabel* picCardMemorize = nullptr;
    QLabel* picCardMemorizeReversed = nullptr;
    QTextEdit* txtNormalMeaning = nullptr;
    QTextEdit* txtReverseMeaning = nullptr;
    QTextEdit* txtKeywords = nullptr;
    QPushButton* cmdPrevious = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdStartTest = nullptr;
};

// "      Take Test     ": the card, the counter and two containers of the same
// size at the same place, one per test type.
struct TestControls {
    QLabel* lblCardName = nullptr;
    QLabel* picResult = nullptr;
    QLabel* lblIsReversed = nullptr;
    QLabel* lblQCount = nullptr;
    QPushButton* cmdNextQuestion = nullptr;
    QFrame* picDescContainer = nullptr;
    QFrame* picKeywodContainer = nullptr;
    QButtonGroup* answerGroup = nullptr; // optAnswer_i has the id i
    std::array<AnswerButton*, tutor::kAnswerButtons> optAnswer{};
    std::array<QFrame*, tutor::kAnswerButtons> Shape1{};
    std::array<QCheckBox*, tutor::kKeywordBoxes> chkKeywords{};
    QLabel* lblMaxKeyword = nullptr;
};

// "       Results        ".
struct ResultsControls {
    QPlainTextEdit* txtResult = nullptr;
    QLabel* lblResultInfo = nullptr;
    QPushButton* Command5 = nullptr;
};

// Every control of the window's client area.
struct TutorControls {
    QTabWidget* SSTab1 = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdNav1 = nullptr; // "cmdNav_1"
    QWidget* picHook = nullptr;
    GoalsControls goals;
    SettingsControls settings;
    StudyControls study;
    TestControls test;
    ResultsControls results;
};

// Fills the client area: SSTab1 with its five pages, "Back", "Exit" and the
// hidden picHook. The settings start as every card, keyword test, Beginner
// until the stored ones are loaded; the keyword container starts hidden.
void buildClientArea(QWidget* client, TutorControls& ui);

} // namespace kestrune::tutor_ui
