/*
 * Lets the user pick a folder of card pictures, check it, and then adopt it. The dialog's only
 * state is m_scan, the result of the last folder scan. setFolder fills it, and refresh rebuilds
 * every label, report and button state from m_scan plus the folder setting currently in use. Every
 * action ends in refresh or accept. Accepting stores the folder for the reading table first and
 * then, when ticked, copies fitted pictures into the tutor database. Other buttons return to the
 * built-in pictures or restore the tutor database backup.
 */
#include "reading_ui/CardPicturesDialog.h"

#include "platform/ui/Dialogs.h"
#include "tutor/PictureEntry.h"
#include "tutor/Recordset.h"
#include "userdeck/CardFileNames.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace kestrune::reading_ui {

namespace {

// Sets the object name and hands the widget back, so creation, naming and assignment fit in one
// line.
template <typename T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Gives the card names joined by commas; an empty list gives an empty string.
QString cardList(const QList<deck::CardIndex>& cards)
{
    QStringList names;
    for (const deck::CardIndex c : cards)
        names << deck::CardName(c);
    return names.join(QStringLiteral(", "));
}

} // namespace

CardPicturesDialog::CardPicturesDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCardPictures"));
    setWindowTitle(QStringLiteral("Card Pictures"));
    resize(560, 420);

    lblInUse = named(new QLabel(this), "lblInUse");
    lblInUse->setWordWrap(true);
    txtFolder = named(new QLineEdit(this), "txtFolder");
    txtFolder->setReadOnly(true);
    cmdChoose = named(new QPushButton(QStringLiteral("&Choose Folder…"), this), "cmdChoose");
    lblSummary = named(new QLabel(this), "lblSummary");
    QFont bold = lblSummary->font();
    bold.setBold(true);
    lblSummary->setFont(bold);
    txtReport = named(new QPlainTextEdit(this), "txtReport");
    txtReport->setReadOnly(true);
    chkTutor = named(new QCheckBox(QStringLiteral("Use them in the tutor too"), this), "chkTutor");
    cmdAccept = named(new QPushButton(QStringLiteral("&Use These Pictures"), this), "cmdAccept");
    cmdBuiltIn = named(new QPushButton(QStringLiteral("Built-in pictures"), this), "cmdBuiltIn");
    cmdRestore = named(new QPushButton(QStringLiteral("Restore the tutor's pictures"), this), "cmdRestore");
    cmdCancel = named(new QPushButton(QStringLiteral("Cancel"), this), "cmdCancel");

    auto* grid = new QGridLayout(this);
    grid->addWidget(lblInUse, 0, 0, 1, 2);
    grid->addWidget(txtFolder, 1, 0);
    grid->addWidget(cmdChoose, 1, 1);
    grid->addWidget(lblSummary, 2, 0, 1, 2);
    grid->addWidget(txtReport, 3, 0, 1, 2);
    grid->addWidget(chkTutor, 4, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdBuiltIn);
    buttons->addWidget(cmdRestore);
    buttons->addStretch();
    buttons->addWidget(cmdAccept);
    buttons->addWidget(cmdCancel);
    grid->addLayout(buttons, 5, 0, 1, 2);

    connect(cmdChoose, &QPushButton::clicked, this, &CardPicturesDialog::cmdChoose_Click);
    connect(cmdAccept, &QPushButton::clicked, this, &CardPicturesDialog::cmdAccept_Click);
    connect(cmdBuiltIn, &QPushButton::clicked, this, &CardPicturesDialog::cmdBuiltIn_Click);
    connect(cmdRestore, &QPushButton::clicked, this, &CardPicturesDialog::cmdRestore_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    cmdAccept->setDefault(true);

    // The folder in use (if it is still there) is shown as it is now.
    const QString current = userdeck::CardPictureFolder();
    // A stale or empty setting leaves m_scan default, so the dialog opens asking for a folder.
    if (!current.isEmpty() && QFileInfo(current).isDir())
        setFolder(current);
    else
        refresh();
}

QString CardPicturesDialog::summaryText(const userdeck::FolderScan& scan)
{
    // The order matters: no folder chosen is reported before a folder that is missing.
    if (scan.folder.isEmpty())
        return QStringLiteral("Choose the folder that holds your card pictures.");
    if (!scan.exists)
        return QStringLiteral("The folder cannot be found.");
    return QStringLiteral("%1 of %2 cards found.").arg(scan.found.size()).arg(deck::kCardCount);
}

QString CardPicturesDialog::reportText(const userdeck::FolderScan& scan)
{
    // This also covers the case where no folder has been chosen, since such a scan does not exist
    // either; the user then sees which file names are recognised.
    if (!scan.exists)
        return QStringLiteral("Pictures named like r0.jpg … r77.jpg or by the card's name "
                              "(\"the-fool.jpg\", \"The Fool.png\", \"10 of cups.jpeg\") are found.");
    QStringList parts;
    if (!scan.missing.isEmpty())
        parts << QStringLiteral("Missing (%1, %2 the built-in picture): %3.")
                     .arg(scan.missing.size() == 1 ? QStringLiteral("1 card") : QStringLiteral("%1 cards").arg(scan.missing.size()),
                          scan.missing.size() == 1 ? QStringLiteral("keeps") : QStringLiteral("keep"),
                          cardList(scan.missing));
    if (!scan.unreadable.isEmpty()) {
        QStringList files;
        for (auto it = scan.unreadable.cbegin(); it != scan.unreadable.cend(); ++it)
            files << QStringLiteral("%1 (%2)").arg(it.value(), deck::CardName(it.key()));
        parts << QStringLiteral("Could not be read (these keep the built-in picture): %1.")
                     .arg(files.join(QStringLiteral(", ")));
    }
    if (!scan.unmatched.isEmpty())
        parts << QStringLiteral("Not named after a card (not used): %1.").arg(scan.unmatched.join(QStringLiteral(", ")));
    if (!scan.duplicates.isEmpty())
        parts << QStringLiteral("Further pictures of a card already found (not used): %1.")
                     .arg(scan.duplicates.join(QStringLiteral(", ")));
    // Reached only when all four lists are empty.
    if (parts.isEmpty())
        parts << QStringLiteral("Every card has its picture.");
    return parts.join(QStringLiteral("\n\n"));
}

void CardPicturesDialog::refresh()
{
    const QString current = userdeck::CardPictureFolder();
    lblInUse->setText(current.isEmpty() ? QStringLiteral("In use now: the built-in pictures.")
                                        : QStringLiteral("In use now: %1").arg(QDir::toNativeSeparators(current)));
    txtFolder->setText(QDir::toNativeSeparators(m_scan.folder));
    lblSummary->setText(summaryText(m_scan));
    txtReport->setPlainText(reportText(m_scan));
    // Taking the folder needs a folder that exists with at least one card found; the tutor
    // checkbox follows the accept button.
    cmdAccept->setEnabled(m_scan.exists && !m_scan.found.isEmpty());
    chkTutor->setEnabled(cmdAccept->isEnabled());
    // Going back to the built-in pictures is offered only while a folder is in use.
    cmdBuiltIn->setEnabled(!current.isEmpty());
    // Restoring is offered only while a backup file of the tutor database exists.
    cmdRestore->setEnabled(QFileInfo::exists(tutor::PictureCopyBackupPath(tutor::tutorDatabasePath())));
}

void CardPicturesDialog::cmdChoose_Click()
{
    // The chooser opens at the scanned folder, or at the home folder before any scan.
    const QString start = m_scan.folder.isEmpty() ? QDir::homePath() : m_scan.folder;
    const QString folder =
        platform::dialogs().existingFolder(this, QStringLiteral("Choose the folder of your card pictures"), start);
    // An empty answer means the chooser was cancelled; the current scan stays.
    if (!folder.isEmpty())
        setFolder(folder);
}

void CardPicturesDialog::setFolder(const QString& folder)
{
    // Every picture is decoded once to be sure it can be read: a folder of
    // large photographs takes a moment.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The path is made absolute and cleaned before scanning, so m_scan.folder and the stored
    // setting take that form.
    m_scan = userdeck::ScanCardFolder(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
    QApplication::restoreOverrideCursor();
    refresh();
}

void CardPicturesDialog::cmdAccept_Click()
{
    // This guard repeats the enable rule, so a direct call on an unusable scan does nothing.
    if (!m_scan.exists || m_scan.found.isEmpty())
        return;
    // The table setting is stored before the tutor copy, so a failed copy still leaves the table
    // on the new pictures.
    userdeck::SetCardPictureFolder(m_scan.folder);
    userdeck::ResetMissingFolderNote();
    if (chkTutor->isChecked() && !copyIntoTutor()) {
        refresh(); // the table keeps the new pictures; the dialog stays for another try
        return;
    }
    accept();
}

bool CardPicturesDialog::copyIntoTutor()
{
    // The pictures go into the database fitted to the tutor's card boxes.
    QTemporaryDir work;
    if (!work.isValid()) {
        platform::showMessage(this, QStringLiteral("The pictures could not be prepared for the tutor."),
                              platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
        return false;
    }
    const QMap<deck::CardIndex, QString> fitted = userdeck::WriteFittedPictures(m_scan, work.path());
    const tutor::PictureCopyResult result =
        tutor::CopyPicturesIntoDatabase(tutor::tutorDatabasePath(), [&fitted](const QString& name) {
            return fitted.value(userdeck::MatchCardName(name));
        });
    if (!result.ok) {
        platform::showMessage(this, result.error, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
        return false;
    }
    QString text = QStringLiteral("%1 of the tutor's cards now show your pictures.").arg(result.stored);
    // Cards the database could not store are listed after the count.
    if (!result.notStored.isEmpty())
        text += QStringLiteral("\n\nThese could not be stored and keep their picture: %1.")
                    .arg(result.notStored.join(QStringLiteral(", ")));
    platform::showMessage(this, text, platform::MsgButtons::Ok, platform::MsgIcon::Information);
    return true;
}

void CardPicturesDialog::cmdBuiltIn_Click()
{
    // An empty folder setting means the built-in pictures, which is how refresh reads it.
    userdeck::SetCardPictureFolder(QString());
    accept();
}

void CardPicturesDialog::cmdRestore_Click()
{
    QString error;
    if (!tutor::RestoreDatabaseBackup(tutor::tutorDatabasePath(), &error)) {
        platform::showMessage(this, QStringLiteral("The tutor's pictures could not be restored: %1").arg(error),
                              platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
    } else {
        platform::showMessage(this, QStringLiteral("The tutor shows its own pictures again."),
                              platform::MsgButtons::Ok, platform::MsgIcon::Information);
    }
    // Refreshing updates the restore button, which depends on whether the backup file still
    // exists.
    refresh();
}

} // namespace kestrune::reading_ui
