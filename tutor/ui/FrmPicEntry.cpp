/*
 * Runs a maintenance window that steps through the rows of the shared card recordset, shows each
 * card's name and stored picture, stores a chosen image file into the shown card, and fills
 * tblKeywords with seven rows for each of 78 cards. Form_Load runs from the constructor and opens
 * the database and the card set. The Next and Prev handlers move the cursor and call
 * showCurrentCard, which sets m_cardShown; the picture handler writes only while that flag is set.
 * Every write first passes through beforeWrite, so the database file is backed up once, before the
 * first change.
 */
#include "tutor/ui/FrmPicEntry.h"

#include "tutor/ui/CardPictures.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/Geometry.h"
#include "tutor/PictureEntry.h"
#include "tutor/Recordset.h"

#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTextStream>

namespace kestrune::tutor_ui {

using platform::placeTwips;

namespace {

const QString kPictureColumn = QStringLiteral("PictureData");
constexpr int kKeywordsPerCard = 7;
constexpr int kCardCount = 78;

// Every button gets the same 1455 x 495 twip size; the constructor stacks them in one column at
// left 2520, with their tops 600 twips apart except for a 1200 twip gap above Command4.
QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, int left, int top)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    placeTwips(button, left, top, 1455, 495);
    return button;
}

} // namespace

QString FrmPicEntry::cdlgFilter() { return QStringLiteral("All Picture files | *.bmp;*.jpg;*.jpe;*.jpeg;*.gif"); }

QString FrmPicEntry::cdlgQtFilter()
{
    // "Description | pattern;pattern" becomes "Description (pattern pattern)".
    const QString filter = cdlgFilter();
    const qsizetype bar = filter.indexOf(QLatin1Char('|'));
    const QString name = filter.left(bar).trimmed();
    // The text before the first '|' is the description and the text after it the patterns, so the
    // fixed filter becomes "All Picture files (*.bmp *.jpg *.jpe *.jpeg *.gif)".
    const QString patterns = filter.mid(bar + 1).trimmed().replace(QLatin1Char(';'), QLatin1Char(' '));
    return QStringLiteral("%1 (%2)").arg(name, patterns);
}

FrmPicEntry::FrmPicEntry(const QString& databasePath, QWidget* parent)
    : QWidget(parent), m_databasePath(databasePath)
{
    setObjectName(QStringLiteral("frmPicEntry"));
    setWindowTitle(QStringLiteral("Kestrune v1.55"));
    setFixedSize(platform::twips(4200), platform::twips(4560));

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    placeTwips(Label1, 120, 120, 3960, 285);

    // A 130 x 225 pixel card inside a one-pixel border.
    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameShape(QFrame::Box);
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeTwips(Picture1, 120, 480, 1980, 3405);

    cmdSetPicture = makeButton(this, "cmdSetPicture", QStringLiteral("SelectPicture"), 2520, 480);
    Command3 = makeButton(this, "Command3", QStringLiteral("Prev"), 2520, 1080);
    Command2 = makeButton(this, "Command2", QStringLiteral("Next"), 2520, 1680);
    Command4 = makeButton(this, "Command4", QStringLiteral("Command4"), 2520, 2880);
    Command1 = makeButton(this, "Command1", QStringLiteral("Command1"), 2520, 3480);

    connect(Command2, &QPushButton::clicked, this, &FrmPicEntry::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &FrmPicEntry::Command3_Click);
    connect(cmdSetPicture, &QPushButton::clicked, this, &FrmPicEntry::cmdSetPicture_Click);
    connect(Command4, &QPushButton::clicked, this, &FrmPicEntry::Command4_Click);
    connect(Command1, &QPushButton::clicked, this, &FrmPicEntry::Command1_Click);

    // The database is open from construction on, but no card is shown until Next or Prev is
    // clicked.
    Form_Load();
}

// Opens the file on the tutor's shared connection, loads every card row into the shared card set
// and moves to the first row. m_cardShown stays false because the label and picture still show
// nothing, so a picture chosen before the first Next or Prev is displayed but not stored.
void FrmPicEntry::Form_Load()
{
    tutor::OpenDatabase(tutor::TutorConnection(), m_databasePath);
    tutor::OpenRecordset(tutor::CardRecords(), tutor::TutorConnection(), QStringLiteral("SELECT * FROM tblCards"));
    tutor::CardRecords().MoveFirst();
    m_cardShown = false;
}

void FrmPicEntry::showCurrentCard()
{
    tutor::Recordset& rs = tutor::CardRecords();
    if (rs.BOF() || rs.EOF_()) {
        // Nothing to show here; what was shown no longer names the current row.
        m_cardShown = false;
        return;
    }
    Label1->setText(rs.text(QStringLiteral("Name")));
    // The whole picture column is read in one chunk, with the length taken from the column's
    // actual size.
    showStoredPicture(Picture1, rs.GetChunk(kPictureColumn, rs.ActualSize(kPictureColumn)));
    m_cardShown = true;
}

// Next stays put at EOF and otherwise moves one row. Stepping past the last row lands on EOF,
// where showCurrentCard clears m_cardShown and leaves the last card's name and picture on screen.
void FrmPicEntry::Command2_Click()
{
    tutor::Recordset& rs = tutor::CardRecords();
    if (!rs.EOF_())
        rs.MoveNext();
    showCurrentCard();
}

// Prev mirrors Next: it stays put at BOF, and stepping before the first row clears m_cardShown.
void FrmPicEntry::Command3_Click()
{
    tutor::Recordset& rs = tutor::CardRecords();
    if (!rs.BOF())
        rs.MovePrevious();
    showCurrentCard();
}

void FrmPicEntry::cmdSetPicture_Click()
{
    const QStringList files = platform::dialogs().openFileNames(this, QString(), QString(), cdlgQtFilter());
    // An empty list means the dialog was cancelled.
    if (files.isEmpty())
        return; // cancelled
    // With several files chosen the first one is taken.
    const QString file = files.first();
    QImageReader reader(file);
    // The format is taken from the file's bytes rather than its extension, so a misnamed file that
    // decodes still counts as a picture.
    reader.setDecideFormatFromContent(true);
    const QImage picture = reader.read();
    // Only a picture that decodes is stored, and only into the card the window
    // shows: bytes that are no picture would leave the card without one.
    if (picture.isNull())
        return;
    Picture1->setPixmap(QPixmap::fromImage(picture));
    // The picture is displayed even when it will not be stored. Because of the short-circuit,
    // beforeWrite runs only while a card is shown, so no backup is taken for a picture that is not
    // stored.
    if (!m_cardShown || !beforeWrite())
        return;
    // The chosen file's path is passed to the save, not the decoded QImage.
    tutor::SavePictureData(tutor::CardRecords(), file);
}

void FrmPicEntry::Command4_Click()
{
    auto& connection = tutor::TutorConnection();
    tutor::Recordset keywords;
    tutor::OpenRecordset(keywords, connection, QStringLiteral("SELECT * FROM tblKeywords"));
    // Nothing is added when tblKeywords does not open or no backup can be made.
    if (!keywords.isOpen() || !beforeWrite())
        return;
    tutor::Recordset& cards = tutor::CardRecords();
    // One transaction for the 546 rows; a row that cannot be added (its Id
    // exists already) is simply missing.
    const bool transaction = connection && connection->execute(QStringLiteral("BEGIN"));
    // Ids run on across cards: keyword k of card c gets (c - 1) * 7 + k, so card 1 holds 1 to 7,
    // card 2 holds 8 to 14 and card 78 ends at 546.
    int id = 1;
    for (int card = 1; card <= kCardCount; ++card) {
        cards.setFilter(QStringLiteral("ID=") + QString::number(card));
        // A card id with no row leaves the filtered set empty; its seven rows are still added,
        // with Id and CardID only.
        const bool found = !cards.BOF() && !cards.EOF_();
        const QString name = cards.text(QStringLiteral("Name"));
        for (int k = 1; k <= kKeywordsPerCard; ++k) {
            keywords.AddNew();
            keywords.setField(QStringLiteral("Id"), id);
            ++id;
            keywords.setField(QStringLiteral("CardID"), card);
            if (found) {
                keywords.setField(QStringLiteral("cardName"), name);
                // For example, the third row of a card named X gets the keyword "X 3".
                keywords.setField(QStringLiteral("Keyword"), name + QLatin1Char(' ') + QString::number(k));
            }
            keywords.Update();
        }
    }
    if (transaction)
        connection->execute(QStringLiteral("COMMIT"));
}

void FrmPicEntry::Command1_Click() {}

// The backup is made at most once per window. After a success later writes skip it; after a
// failure m_backupMade stays false, so the next write tries again, while this one is refused with
// the reason on stderr.
bool FrmPicEntry::beforeWrite()
{
    if (m_backupMade)
        return true;
    QString error;
    if (!tutor::BackupDatabase(m_databasePath, &error)) {
        QTextStream(stderr) << "frmPicEntry: no backup of " << m_databasePath << " (" << error
                            << "); nothing is written" << Qt::endl;
        return false;
    }
    m_backupMade = true;
    return true;
}

} // namespace kestrune::tutor_ui
