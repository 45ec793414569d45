#pragma once

// Helpers shared by the reading table (FrmAuto) and the manual window
// (FrmManual): turning a card picture, reading picture files and writing the
// body of a reading into the result text.

#include <QImage>
#include <QObject>
#include <QString>

class QLabel;
class QTextEdit;

namespace kestrune::reading {
struct Reading;
}

namespace kestrune::reading_ui {

// Turns a picture by an angle in degrees (positive: anticlockwise on screen)
// with the anti-aliased rotation on a black background. Pending events are
// handled once per source column; the rotation stops early when
// imaging::RotationCancel is set meanwhile. A null result means it failed or
// was stopped (also when another rotation is running).
QImage turnPicture(const QImage& source, double angle);

// Reads a card picture file; a null image when it cannot be read.
QImage readPicture(const QString& path);

// Turns card pictures for a window through its hidden scratch label "Img":
// the picture to turn goes in, the turned picture comes out and Img shows
// whichever came last. It is a child of the window, so it goes away with it.
class PictureTurner : public QObject {
public:
    PictureTurner(QLabel* img, QObject* parent);

    // The picture to turn next; Img shows it until a turn succeeds.
    void setSource(const QImage& picture);
    // Turns the source by the angle. On success the turned picture is kept and
    // shown in Img; a failed or cancelled turn leaves both as they were. A
    // turn asked for while one runs (from an event handled meanwhile) is
    // refused. Events run during the turn may destroy the window and this
    // turner with it: the caller checks its own guard afterwards.
    void rotate(double angle);
    // Stops a running turn at its next column; its result is dropped.
    void cancel();

    QImage source() const { return m_source; }
    QImage turned() const { return m_turned; }
    // What Img holds: the source, or the last turned picture.
    QImage picture() const { return m_picture; }
    void forgetTurned() { m_turned = QImage(); }

private:
    QLabel* m_img;
    QImage m_source;
    QImage m_turned;
    QImage m_picture;
    bool m_rotating = false;
    bool m_cancelled = false;
};

// Writes the body of the reading at the text box's caret (where the header
// left it) and shows the text from its first line.
void writeReadingBody(QTextEdit* text, const reading::Reading& reading);

} // namespace kestrune::reading_ui
