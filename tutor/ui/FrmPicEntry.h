#pragma once

// frmPicEntry, the maintenance window that fills the card database's pictures
// and seeds its keyword table. It works on the tutor's shared connection and
// card set, opened on the database file it is given. Before its first write it
// copies that file to <file>.bak; a write that cannot be preceded by a backup
// is not made.

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

namespace kestrune::tutor_ui {

class FrmPicEntry : public QWidget {
    Q_OBJECT

public:
    // The dialog filter as the window states it, and the same in Qt's form.
    static QString cdlgFilter();
    static QString cdlgQtFilter();

    explicit FrmPicEntry(const QString& databasePath, QWidget* parent = nullptr);

    // The event handlers, public so that tests can drive them directly too.
    void Form_Load();
    void Command2_Click();     // "Next"
    void Command3_Click();     // "Prev"
    void cmdSetPicture_Click();
    void Command4_Click();     // keyword fill
    void Command1_Click();     // does nothing

    bool backupMade() const { return m_backupMade; }

private:
    void showCurrentCard();
    bool beforeWrite();

    QString m_databasePath;
    bool m_backupMade = false;
    bool m_cardShown = false;   // Label1 and Picture1 show the current row
    QLabel* Label1 = nullptr;
    QLabel* Picture1 = nullptr;
    QPushButton* cmdSetPicture = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command1 = nullptr;
};

} // namespace kestrune::tutor_ui
