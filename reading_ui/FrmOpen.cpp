#include "reading_ui/FrmOpen.h"

#include "platform/ui/AppFrame.h"
#include "platform/core/AppInfo.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Icons.h"
#include "platform/core/Seams.h"
#include "reading_ui/HandOver.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace kestrune::reading_ui {

using platform::placeTwips;

namespace {

QFileInfo entryInApplicationFolder(const QString& name)
{
    QFileInfo info(platform::inApplicationFolder(name));
    info.setCaching(false);
    return info;
}

// The refusal when a half's files are missing: two lines joined by a lone
// carriage return.
QString missingFilesMessage(const QString& half)
{
    return QStringLiteral("Files Needed To Run ") + half + QStringLiteral(" Is Missing\rPlease Reinstall Software.");
}

} // namespace

bool hasVisibleEntry(const QString& name)
{
    const QFileInfo info = entryInApplicationFolder(name);
    return info.exists() && !info.isHidden();
}

bool hasVisibleFile(const QString& name)
{
    const QFileInfo info = entryInApplicationFolder(name);
    return info.exists() && info.isFile() && !info.isHidden();
}

FrmOpen::FrmOpen()
{
    setObjectName(QStringLiteral("frmOpen"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(readingCaption());
    setWindowIcon(platform::programIcon());
    setFixedBorder(this, false);
    setClientAreaTwips(this, 6960, 4110);

    m_frame1 = new QGroupBox(QStringLiteral("Note: "), this);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    placeTwips(m_frame1, 300, 1440, 6375, 645);
    m_frame1->setFont(platform::designFont(QStringLiteral("Verdana"), 8.25, true));
    setClassicFrame(m_frame1, Qt::white);

    m_label2 = new QLabel(
        QStringLiteral("This program has been designed keeping in mind date settings according to MM/DD/YYYY format"),
        m_frame1);
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_label2->setFont(m_frame1->font());
    m_label2->setWordWrap(true);
    m_label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeTwips(m_label2, 120, 180, 6225, 390);

    const QFont buttonFont = platform::designFont(QStringLiteral("Verdana"), 14.25, true);
    const QColor buttonColour = platform::rgb(255, 255, 192);

    m_cmdTutor = new QPushButton(QStringLiteral("Tarot Tutor"), this);
    m_cmdTutor->setObjectName(QStringLiteral("cmdTutor"));
    placeTwips(m_cmdTutor, -120, 2160, 7095, 600);

    m_cmdReading = new QPushButton(QStringLiteral("Tarot Reading"), this);
    m_cmdReading->setObjectName(QStringLiteral("cmdReading"));
    placeTwips(m_cmdReading, -120, 2760, 7095, 600);

    for (QPushButton* b : {m_cmdTutor, m_cmdReading}) {
        b->setFont(buttonFont);
        setButtonColour(b, buttonColour);
    }
    setTabOrder(m_cmdTutor, m_cmdReading);

    connect(m_cmdReading, &QPushButton::clicked, this, &FrmOpen::cmdReading_Click);
    connect(m_cmdTutor, &QPushButton::clicked, this, &FrmOpen::cmdTutor_Click);
}

FrmOpen::~FrmOpen() = default;

void FrmOpen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_centred) {
        m_centred = true;
        centreOnScreen(this);
    }
}

void FrmOpen::cmdReading_Click()
{
    if (m_close.navigating())
        return;
    // The reading needs its picture folders; with only one of them the reading
    // goes on and the pictures that cannot be found are left out.
    if (!hasVisibleEntry(QStringLiteral("pic")) && !hasVisibleEntry(QStringLiteral("cards"))) {
        platform::showMessage(this,
                              missingFilesMessage(appinfo::readingHalfName()),
                              platform::MsgButtons::Ok, platform::MsgIcon::Critical);
        return;
    }
    QPointer<FrmOpen> self = this;
    showQuerentWindow();
    if (self && !platform::isEnding())
        m_close.navigate(this);
}

void FrmOpen::cmdTutor_Click()
{
    if (m_close.navigating())
        return;
    if (!hasVisibleFile(QStringLiteral("learn.dll"))) {
        platform::showMessage(this,
                              missingFilesMessage(appinfo::tutorHalfName()),
                              platform::MsgButtons::Ok, platform::MsgIcon::Critical);
        return;
    }
    QPointer<FrmOpen> self = this;
    // The tutor's load may end the program (or hide the tutor in the tray);
    // the start window closes only if the program is still running. The tutor
    // gets the command line without the program's own path, so that an install
    // folder whose path holds "/STARTUP" does not count as that argument.
    if (platform::navigation().openTutor)
        platform::navigation().openTutor(QCoreApplication::arguments().mid(1));
    if (self && !platform::isEnding())
        m_close.navigate(this);
}

void FrmOpen::closeEvent(QCloseEvent* event)
{
    releaseInstance();
    m_close.closing(event);
}

FrmOpen* frmOpen() { return FrmOpen::instance(); }

FrmOpen* existingFrmOpen() { return FrmOpen::existing(); }

} // namespace kestrune::reading_ui
