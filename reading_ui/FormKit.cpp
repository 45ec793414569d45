/*
 * Shared helpers give the reading windows their fixed frames and sizes, colours, pictures and a
 * wait panel. Sizes are given in twips and converted through the platform's twips helper before
 * they reach Qt. CloseRule ties closing to the program's life: a close not preceded by navigate
 * ends the application unless it is already ending.
 */
#include "reading_ui/FormKit.h"

#include "platform/ui/AppFrame.h"
#include "platform/core/AppInfo.h"
#include "platform/ui/Geometry.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>

namespace kestrune::reading_ui {

QString readingCaption() { return appinfo::caption(); }

void setFixedBorder(QWidget* window, bool minimizeButton)
{
    // CustomizeWindowHint makes only the listed hints apply, so the window gets no maximise
    // button.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                            | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                            | Qt::MSWindowsFixedSizeDialogHint;
    if (minimizeButton)
        flags |= Qt::WindowMinimizeButtonHint;
    window->setWindowFlags(flags);
}

void setClientAreaTwips(QWidget* window, int widthTwips, int heightTwips)
{
    window->setFixedSize(platform::twips(widthTwips), platform::twips(heightTwips));
}

void setClientAreaTwips(QMainWindow* window, QWidget* central, int widthTwips, int heightTwips)
{
    central->setFixedSize(platform::twips(widthTwips), platform::twips(heightTwips));
    window->setCentralWidget(central);
    // The menu bar's height is added, so the central widget keeps its exact twips size below it.
    const int menuHeight = window->menuBar() ? window->menuBar()->sizeHint().height() : 0;
    window->setFixedSize(central->width(), central->height() + menuHeight);
}

void centreOnScreen(QWidget* window)
{
    // The code falls back to the primary screen; with no screen at all, the window stays where it
    // is.
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    QRect frame = window->frameGeometry();
    // The frame geometry includes the title bar, so the whole window is centred rather than just
    // its client area.
    frame.moveCenter(area.center());
    window->move(frame.topLeft());
}

void setButtonColour(QAbstractButton* button, const QColor& colour)
{
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, colour);
    button->setPalette(palette);
    // Styles shade a button's face from its palette colour (a gradient, a
    // lighter tint); a style sheet gives the flat face in the colour itself,
    // with a thin border and a darker face while pressed.
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid %2; }"
                                         " QPushButton:pressed { background-color: %3; border-color: %4; }")
                              .arg(colour.name(), colour.darker(250).name(), colour.darker(115).name(),
                                   colour.darker(400).name()));
}

void setClassicFrame(QGroupBox* frame, const QColor& background)
{
    // The top margin is half the caption height, so the border line runs through the middle of the
    // title.
    const int halfCaption = QFontMetrics(frame->font()).height() / 2;
    // The selector uses the box's object name, so the style does not reach group boxes nested
    // inside it.
    frame->setStyleSheet(QStringLiteral("QGroupBox#%1 { background-color: %2; background-clip: margin;"
                                        " border: 1px solid palette(mid); margin-top: %3px; }"
                                        " QGroupBox#%1::title { subcontrol-origin: margin;"
                                        " subcontrol-position: top left; left: 7px; padding: 0px 1px; }")
                             .arg(frame->objectName(), background.name())
                             .arg(halfCaption));
}

void paintNow(QWidget* window)
{
    // repaint paints at once; processing events without user input lets pending drawing finish
    // while clicks and keys wait.
    window->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool loadPicture(QLabel* label, const QString& path)
{
    QImageReader reader(path);
    const QImage image = reader.read();
    // On failure the label keeps whatever picture it already had.
    if (image.isNull())
        return false;
    label->setPixmap(QPixmap::fromImage(image));
    return true;
}

QFrame* makeWaitPanel(QWidget* parent, int leftTwips, int topTwips)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(QStringLiteral("picMessage"));
    panel->setAutoFillBackground(true);
    QPalette red = panel->palette();
    red.setColor(QPalette::Window, platform::rgb(255, 0, 0));
    panel->setPalette(red);
    platform::placeTwips(panel, leftTwips, topTwips, 5295, 975);

    auto label = [panel](const char* name, const QString& text, const QFont& font, int l, int t, int w, int h) {
        auto* lbl = new QLabel(text, panel);
        lbl->setObjectName(QString::fromLatin1(name));
        lbl->setFont(font);
        lbl->setAutoFillBackground(true);
        QPalette palette = lbl->palette();
        palette.setColor(QPalette::Window, Qt::white);
        palette.setColor(QPalette::WindowText, platform::rgb(0, 0, 255));
        lbl->setPalette(palette);
        lbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        platform::placeTwips(lbl, l, t, w, h);
    };
    label("Label1", QStringLiteral("Please Wait ..."), platform::designFont(QStringLiteral("Verdana"), 14.25, true),
          60, 60, 5175, 840);
    label("Label2", appinfo::readingHalfName() + QStringLiteral(" is generating the Tarot result...."),
          platform::designFont(QStringLiteral("Verdana"), 9.75), 90, 360, 5115, 555);
    // The panel starts hidden; the caller shows it while a reading is generated.
    panel->hide();
    return panel;
}

void CloseRule::navigate(QWidget* window)
{
    // The flag is set before closing so that closing() treats this close as moving to another
    // window, not as quitting.
    m_navigating = true;
    window->close();
}

void CloseRule::closing(QCloseEvent* event)
{
    // The close is never refused; the only decision is whether the whole application ends with it.
    event->accept();
    // While the program is already ending, it is not ended a second time.
    if (m_navigating || platform::isEnding())
        return;
    platform::EndApplication();
}

} // namespace kestrune::reading_ui
