#pragma once

// The "Card Pictures" dialog: choose a folder of one's own card pictures, see
// what it holds before taking it (how many of the 78 cards were found, which
// are missing and keep the built-in picture, which files could not be read),
// take it for the reading table and, on request, for the tutor too; or go back
// to the built-in pictures, or put the tutor's own pictures back.

#include "userdeck/UserDeck.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kestrune::reading_ui {

class CardPicturesDialog : public QDialog {
    Q_OBJECT

public:
    explicit CardPicturesDialog(QWidget* parent = nullptr);

    // The handlers, public so that tests can drive them directly too.
    void cmdChoose_Click();               // the folder chooser
    void setFolder(const QString& folder); // looks at a folder and shows what it holds
    void cmdAccept_Click();               // takes the folder (and fills the tutor when ticked)
    void cmdBuiltIn_Click();              // back to the built-in pictures
    void cmdRestore_Click();              // the tutor's own pictures back from the backup

    const userdeck::FolderScan& scan() const { return m_scan; }

    // The summary line and the report for a scan, as the dialog shows them.
    static QString summaryText(const userdeck::FolderScan& scan);
    static QString reportText(const userdeck::FolderScan& scan);

private:
    void refresh();
    bool copyIntoTutor();

    userdeck::FolderScan m_scan;
    QLabel* lblInUse = nullptr;
    QLineEdit* txtFolder = nullptr;
    QPushButton* cmdChoose = nullptr;
    QLabel* lblSummary = nullptr;
    QPlainTextEdit* txtReport = nullptr;
    QCheckBox* chkTutor = nullptr;
    QPushButton* cmdAccept = nullptr;
    QPushButton* cmdBuiltIn = nullptr;
    QPushButton* cmdRestore = nullptr;
    QPushButton* cmdCancel = nullptr;
};

} // namespace kestrune::reading_ui
