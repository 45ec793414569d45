#pragma once

#include "reading_ui/FormInstance.h"
#include "reading_ui/FormKit.h"
#include "reading_ui/Forms.h"

#include <QMainWindow>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace kestrune::reading_ui {

// The spread selection window: the querent line, the eight spreads with their
// description and preview picture, the arcana choice and "Allow Reverse
// Cards"; "AutoCast" and "Manual" start the reading.
class FrmTarot : public QMainWindow, public FormInstance<FrmTarot> {
    Q_OBJECT
public:
    FrmTarot();
    ~FrmTarot() override;

    void cmdAuto_Click();
    void cmdManual_Click();
    void cmdBack_Click();
    void cmdCancel_Click();
    // Selects a spread the way the "&Choose Scenario" entries do: by list
    // text, ignoring letter case. Returns the list position, or -1.
    int selectSpreadByText(const QString& text);
    void ShowSpreadInfo(int position);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildMenus();
    void lstOption_Click();
    void chkHA_Click();
    void chkLA_Click();
    void takeChoices();

    QLabel* m_image1 = nullptr;
    QLabel* m_lblInfo = nullptr;
    QPlainTextEdit* m_txtQ = nullptr;
    QPlainTextEdit* m_txtDisp = nullptr;
    QLabel* m_pctCard = nullptr;
    QListWidget* m_lstOption = nullptr;
    QGroupBox* m_frmArcane = nullptr;
    QCheckBox* m_chkHA = nullptr;
    QCheckBox* m_chkLA = nullptr;
    QCheckBox* m_chkRev = nullptr;
    QLabel* m_label3 = nullptr;
    QPushButton* m_cmdAuto = nullptr;
    QPushButton* m_cmdManual = nullptr;
    QPushButton* m_cmdBack = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    QFrame* m_picMessage = nullptr;
    CloseRule m_close;
    // True while AutoCast or Manual hands over to the next window (the draw
    // yields to the event loop meanwhile).
    bool m_handingOver = false;
    bool m_centred = false;
};

} // namespace kestrune::reading_ui
