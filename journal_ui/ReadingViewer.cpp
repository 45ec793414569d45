/*
 * Shows a kept entry in a window laid out like the result frame: a panel of read-only querent
 * fields, the table laid out again from the entry's reading inside an MDI area, and the reading
 * text. Positions and sizes are given in twips and converted by the platform helpers. The export
 * and print buttons pass the stored entry together with a fresh picture of this window's table.
 * openReading creates the viewer and brings it forward, and the viewer deletes itself on close.
 */
#include "journal_ui/ReadingViewer.h"

#include "journal_ui/Export.h"

#include "platform/ui/Geometry.h"
#include "platform/ui/Icons.h"
#include "reading/Composer.h"
#include "reading_ui/FrmAuto.h"
#include "reading_ui/Replay.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace kestrune::journal_ui {

using platform::placeTwips;
using platform::twips;

namespace {

// The result box draws each rule line (underlined spaces) as a ruler across
// the box; its HTML keeps the ruler but not the spaces under it. The spaces
// are put back so the reopened text is the kept text, character for character.
void restoreRuleLines(QTextDocument* document)
{
    // Only empty blocks that carry the trailing-ruler property count as rule lines. A cursor at
    // the block's start inserts reading::ruleLine() in the block's own character format with
    // underline added.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (!block.text().isEmpty() || !block.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
            continue;
        QTextCharFormat underlined = block.charFormat();
        underlined.setFontUnderline(true);
        QTextCursor(block).insertText(reading::ruleLine(), underlined);
    }
}

} // namespace

ReadingViewer::ReadingViewer(const journal::JournalEntry& entry, QWidget* parent)
    : QMainWindow(parent)
    , m_entry(entry)
{
    setObjectName(QStringLiteral("frmJournalReading"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(platform::programIcon());
    setWindowTitle(QStringLiteral("Kestrune Journal - %1 - %2")
                       .arg(entry.spread, QLocale().toString(entry.when, QLocale::ShortFormat)));

    auto* central = new QWidget(this);
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    // The querent panel as the result frame shows it.
    auto* top = new QWidget(central);
    top->setObjectName(QStringLiteral("picTop"));
    top->setFixedHeight(twips(915));
    // Labels use the bold design font; the fields use the regular one.
    auto label = [&](const char* name, const QString& text, int l, int t, int w, int h) {
        auto* lbl = new QLabel(text, top);
        lbl->setObjectName(QString::fromLatin1(name));
        lbl->setFont(platform::designFont(QStringLiteral("Verdana"), 8.25, true));
        placeTwips(lbl, l, t, w, h);
    };
    auto field = [&](const char* name, const QString& text, int l, int t, int w, int h) {
        auto* f = new QLineEdit(text, top);
        f->setObjectName(QString::fromLatin1(name));
        f->setFont(platform::designFont(QStringLiteral("Verdana"), 8.25));
        f->setReadOnly(true);
        // The cursor is put at 0 so a long value shows its beginning, and the tooltip holds the
        // whole value.
        f->setCursorPosition(0);
        f->setToolTip(text);
        QPalette pal = f->palette();
        // The field's base colour is set to the button colour so it reads as a display rather than
        // an input.
        pal.setColor(QPalette::Base, pal.color(QPalette::Button));
        f->setPalette(pal);
        placeTwips(f, l, t, w, h);
    };
    label("lblName", QStringLiteral("Name"), 120, 90, 855, 255);
    field("txtName", entry.querent, 1110, 90, 2655, 285);
    label("lblDOB", QStringLiteral("Date of Birth"), 3990, 60, 1455, 255);
    field("txtDOB", entry.dateOfBirth, 5430, 60, 1935, 285);
    label("lblCountry", QStringLiteral("Country"), 7380, 60, 855, 255);
    field("txtCountry", entry.country, 8370, 60, 2445, 285);
    label("lblQ", QStringLiteral("Question"), 90, 450, 855, 255);
    field("txtQ", entry.question, 1110, 420, 7485, 375);
    outer->addWidget(top);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(0);
    auto* mdi = new QMdiArea(central);
    mdi->setObjectName(QStringLiteral("mdiClient"));
    mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Created without a parent; addSubWindow makes the MDI area its owner.
    m_table = new reading_ui::FrmAuto;
    QMdiSubWindow* sub = mdi->addSubWindow(m_table);
    sub->setWindowTitle(m_table->windowTitle());
    // The kept table cannot be closed or moved away from its place.
    sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The subwindow is sized to the table and pinned to the area's top-left corner.
    sub->adjustSize();
    sub->move(0, 0);
    middle->addWidget(mdi, 1);

    auto* right = new QWidget(central);
    right->setObjectName(QStringLiteral("picRight"));
    right->setFixedWidth(twips(3735));
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, twips(90), 0);
    m_text = new QTextEdit(right);
    m_text->setObjectName(QStringLiteral("rtbDisp1"));
    m_text->setReadOnly(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Entries with no HTML show their plain text. HTML needs the rule lines restored so the
    // reopened text matches the kept text.
    if (entry.html.isEmpty())
        m_text->setPlainText(entry.text);
    else {
        m_text->setHtml(entry.html);
        restoreRuleLines(m_text->document());
    }
    rightLayout->addWidget(m_text);
    middle->addWidget(right);
    outer->addLayout(middle, 1);

    auto* bottom = new QWidget(central);
    bottom->setObjectName(QStringLiteral("picBottom"));
    auto* buttons = new QHBoxLayout(bottom);
    buttons->addStretch(1);
    auto button = [&](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, bottom);
        b->setObjectName(QString::fromLatin1(name));
        buttons->addWidget(b);
        return b;
    };
    // Each click uses the entry copy held in m_entry and takes a new picture of the laid-out
    // table.
    connect(button("cmdExportPdf", QStringLiteral("Export &PDF...")), &QPushButton::clicked, this,
            [this] { exportPdf(this, m_entry, tablePicture()); });
    connect(button("cmdExportHtml", QStringLiteral("Export &HTML...")), &QPushButton::clicked, this,
            [this] { exportHtml(this, m_entry, tablePicture()); });
    connect(button("cmdPrint", QStringLiteral("P&rint...")), &QPushButton::clicked, this,
            [this] { printReading(this, m_entry, tablePicture()); });
    connect(button("cmdClose", QStringLiteral("&Close")), &QPushButton::clicked, this, &QWidget::close);
    outer->addWidget(bottom);
    setCentralWidget(central);

    // The layout runs once the window is built. The text is then scrolled back to its start,
    // whatever position loading the text left.
    reading_ui::LayOutReading(m_table, entry.toReading());
    m_text->verticalScrollBar()->setValue(0);
    resize(twips(11880), twips(8490));
}

// Renders the table as currently laid out each time it is called.
QImage ReadingViewer::tablePicture() const { return reading_ui::TablePicture(m_table); }

ReadingViewer* openReading(const journal::JournalEntry& entry, QWidget* parent)
{
    auto* viewer = new ReadingViewer(entry, parent);
    // The window flag keeps a viewer given a parent as its own top-level window rather than a
    // child widget.
    viewer->setWindowFlag(Qt::Window);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    return viewer;
}

} // namespace kestrune::journal_ui
