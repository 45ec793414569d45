/*
 * Finds, reads and fits the user's own card pictures, and remembers in the settings store which
 * folder they come from. ScanCardFolder and CardPicture walk the folder in the same name order and
 * take the first file per card that decodes, so the card shown is the file the scan reported as
 * found. Every user picture passes through readUserPicture and then FitToCardBox. A chosen folder
 * that has vanished falls back to the built-in pictures, and a once-per-run flag lets the windows
 * report it.
 */
#include "userdeck/UserDeck.h"

#include "userdeck/CardFileNames.h"

#include "platform/core/SaveFile.h"
#include "platform/core/Seams.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace kestrune::userdeck {

namespace {

const QString kFolderKey = QStringLiteral("CardPictureFolder");

// Set by the first TakeMissingFolderNote that reports a missing folder; only
// ResetMissingFolderNote clears it.
bool g_noteGiven = false;

QFileInfoList pictureFiles(const QString& folder)
{
    // Hidden files are included and directories are left out; this case-insensitive name order
    // decides which of several files for one card wins.
    return QDir(folder).entryInfoList(QDir::Files | QDir::Readable | QDir::Hidden,
                                      QDir::Name | QDir::IgnoreCase);
}

// `fitTo`, when given, lets a picture far larger than it be decoded at twice
// that size (JPEG decodes faster so): photographs of a deck are often many
// times the card box, and a table needs ten of them.
QImage readUserPicture(const QString& path, QSize fitTo = QSize())
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true); // camera pictures stand the way they were taken
    const QSize size = reader.size();
    // Example: a 4000×3000 photograph exceeds 4×130 by 4×225 on both sides, so it is decoded to
    // fit 260×450, that is 260×195. A picture with a pending orientation transform is decoded at
    // full size.
    if (fitTo.isValid() && size.isValid() && reader.transformation() == QImageIOHandler::TransformationNone
        && size.width() > 4 * fitTo.width() && size.height() > 4 * fitTo.height())
        reader.setScaledSize(size.scaled(fitTo * 2, Qt::KeepAspectRatio));
    return reader.read();
}

QImage readBuiltInPicture(deck::CardIndex c)
{
    QImageReader reader(deck::CardPicturePath(c));
    reader.setAutoTransform(false);
    return reader.read();
}

} // namespace

FolderScan ScanCardFolder(const QString& folder)
{
    FolderScan scan;
    scan.folder = folder;
    scan.exists = !folder.isEmpty() && QFileInfo(folder).isDir();
    if (scan.exists) {
        for (const QFileInfo& info : pictureFiles(folder)) {
            const deck::CardIndex c = MatchCardFileName(info.fileName());
            if (c < 0) {
                // Non-picture files also give -1 but are skipped quietly; only picture files that
                // name no card are reported as unmatched.
                if (HasPictureExtension(info.fileName()))
                    scan.unmatched << info.fileName();
                continue;
            }
            if (scan.found.contains(c)) {
                scan.duplicates << info.fileName();
                continue;
            }
            // Each candidate is fully decoded here, so a file whose extension says picture but
            // whose content does not decode lands in unreadable.
            if (readUserPicture(info.filePath(), kCardBoxSize).isNull()) {
                // Only the first unreadable file is kept per card; any further unreadable file for
                // it counts as a duplicate.
                if (!scan.unreadable.contains(c))
                    scan.unreadable.insert(c, info.fileName());
                else
                    scan.duplicates << info.fileName();
                continue;
            }
            if (scan.unreadable.contains(c)) {
                // A readable file for the card makes an earlier unreadable one a spare.
                scan.duplicates << scan.unreadable.take(c);
            }
            // found holds full paths, while unreadable and the name lists hold bare file names.
            scan.found.insert(c, info.filePath());
        }
    }
    // Cards with neither a readable nor an unreadable file are missing, in index order; when the
    // folder does not exist, every card is.
    for (deck::CardIndex c = 0; c < deck::kCardCount; ++c) {
        if (!scan.found.contains(c) && !scan.unreadable.contains(c))
            scan.missing << c;
    }
    return scan;
}

QImage FitToCardBox(const QImage& picture, QSize box, QColor background)
{
    if (picture.isNull() || box.isEmpty())
        return {};
    if (picture.size() == box)
        return picture;
    const QImage scaled = picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Example: 260×195 into 130×225 scales to 130×97 and is drawn at (0, 64). The RGB32 canvas has
    // no alpha, so transparent parts show the background.
    QImage fitted(box, QImage::Format_RGB32);
    fitted.fill(background);
    QPainter painter(&fitted);
    painter.drawImage((box.width() - scaled.width()) / 2, (box.height() - scaled.height()) / 2, scaled);
    painter.end();
    return fitted;
}

QImage ReadFittedPicture(const QString& path) { return FitToCardBox(readUserPicture(path, kCardBoxSize)); }

QMap<deck::CardIndex, QString> WriteFittedPictures(const FolderScan& scan, const QString& outFolder)
{
    QMap<deck::CardIndex, QString> written;
    for (auto it = scan.found.cbegin(); it != scan.found.cend(); ++it) {
        const QImage fitted = ReadFittedPicture(it.value());
        if (fitted.isNull())
            continue;
        // The JPEG is encoded in memory first, so a failed encoding leaves no file behind. Any
        // failed step skips only that card, which is then absent from the result.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!fitted.save(&buffer, "JPEG", 92))
            continue;
        const QString path = deck::CardPicturePath(outFolder, it.key());
        if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !platform::saveFile(path, bytes))
            continue;
        written.insert(it.key(), path);
    }
    return written;
}

QString CardPictureFolder() { return platform::SettingsStore().value(kFolderKey); }

void SetCardPictureFolder(const QString& folder)
{
    platform::SettingsStore store;
    if (folder.isEmpty())
        store.remove(kFolderKey);
    else
        store.setValue(kFolderKey, folder);
    store.sync();
}

QString MissingCardPictureFolder()
{
    const QString folder = CardPictureFolder();
    if (folder.isEmpty() || QFileInfo(folder).isDir())
        return QString();
    return folder;
}

QImage CardPicture(deck::CardIndex c)
{
    if (!deck::IsCardIndex(c))
        return {};
    const QString folder = CardPictureFolder();
    // The folder is listed and every name matched again on each call; nothing is cached between
    // cards.
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
        // The first file of the card in name order that reads, as the scan
        // chose it; a card without one keeps its built-in picture.
        for (const QFileInfo& info : pictureFiles(folder)) {
            if (MatchCardFileName(info.fileName()) != c)
                continue;
            const QImage picture = readUserPicture(info.filePath(), kCardBoxSize);
            if (!picture.isNull())
                return FitToCardBox(picture);
        }
    }
    return readBuiltInPicture(c);
}

bool TakeMissingFolderNote()
{
    // The flag is set only when a note is actually given, so a folder that goes missing later in
    // the run is still reported once.
    if (g_noteGiven || MissingCardPictureFolder().isEmpty())
        return false;
    g_noteGiven = true;
    return true;
}

void ResetMissingFolderNote() { g_noteGiven = false; }

} // namespace kestrune::userdeck
