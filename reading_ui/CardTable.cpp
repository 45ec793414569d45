/*
 * Turns and loads card pictures and writes a reading's body into a text box. PictureTurner keeps
 * three images for its label: the source, the last successful turn, and whichever of these the
 * label shows. Its rotating flag blocks re-entry while events are handled mid-turn. turnPicture
 * turns any failure into a null image, so the turner checks only for null.
 */
#include "reading_ui/CardTable.h"

#include "imaging/Rotate.h"
#include "reading/Composer.h"
#include "reading/Records.h"
#include "reading_ui/TextCursorSink.h"

#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>

namespace kestrune::reading_ui {

QImage turnPicture(const QImage& source, double angle)
{
    if (source.isNull())
        return {};
    bool ok = false;
    QImage turned = imaging::RotatePicture(source, angle, qRgb(0, 0, 0), &ok);
    if (!ok)
        return {};
    return turned;
}

QImage readPicture(const QString& path)
{
    QImageReader reader(path);
    // Auto-transform is off, so orientation metadata in the file is ignored and the pixels load as
    // stored.
    reader.setAutoTransform(false);
    return reader.read();
}

PictureTurner::PictureTurner(QLabel* img, QObject* parent)
    : QObject(parent)
    , m_img(img)
{
}

void PictureTurner::setSource(const QImage& picture)
{
    m_source = picture;
    m_picture = picture;
    m_img->setPixmap(QPixmap::fromImage(picture));
}

void PictureTurner::rotate(double angle)
{
    // A second turn while one runs, or a turn with no source, does nothing.
    if (m_rotating || m_source.isNull())
        return;
    m_rotating = true;
    m_cancelled = false;
    // The shared cancel flag is cleared first so that a cancel left from an earlier turn does not
    // stop this one.
    imaging::RotationCancel = 0;
    QPointer<PictureTurner> self(this);
    const QImage turned = turnPicture(m_source, angle);
    // The QPointer turns null if this object was deleted by events during the turn; returning at
    // once avoids touching freed members.
    if (!self)
        return;
    m_rotating = false;
    // A failed or cancelled turn keeps m_turned, m_picture and the label as they were.
    if (turned.isNull() || m_cancelled)
        return;
    m_turned = turned;
    m_picture = turned;
    m_img->setPixmap(QPixmap::fromImage(turned));
}

void PictureTurner::cancel()
{
    if (!m_rotating)
        return;
    m_cancelled = true;
    imaging::RotationCancel = 1;
}

void writeReadingBody(QTextEdit* text, const reading::Reading& reading)
{
    TextCursorSink sink(text);
    reading::WriteReading(sink, reading);
    // After writing, the caret goes back to the start and the view scrolls to the top.
    QTextCursor start(text->document());
    start.setPosition(0);
    text->setTextCursor(start);
    text->verticalScrollBar()->setValue(0);
}

} // namespace kestrune::reading_ui
