/*
 * Stores card pictures in the tutor's database and keeps a backup so the pictures can be undone.
 * CopyPicturesIntoDatabase and RestoreDatabaseBackup each take the database's exclusive lock for
 * their whole run and turn a failed lock into a message through whyNotAlone. The copy saves a
 * backup first, then walks every card inside one transaction, asking the caller for each card's
 * picture file. The restore writes that backup over the database and then deletes it, so the next
 * copy saves a new one.
 */
#include "tutor/PictureEntry.h"

#include "tutor/DatabaseLock.h"
#include "tutor/Recordset.h"

#include "imaging/PictureStore.h"
#include "platform/core/SaveFile.h"

#include <QFile>
#include <QFileInfo>

#include <memory>

namespace kestrune::tutor {

namespace {

const QString kPictureColumn = QStringLiteral("PictureData");

// Why the database cannot be had alone, in words for the user; empty when it can.
QString whyNotAlone(const QString& databasePath, const DatabaseLock& lock)
{
    if (lock.isHeld())
        return QString();
    // Checked before asking about other copies because the lock refuses a missing database without
    // making a lock file.
    if (!QFileInfo(databasePath).isFile())
        return QStringLiteral("The tutor's card database %1 cannot be found.").arg(databasePath);
    // This separates another running copy from a local cause, such as a folder where the lock file
    // cannot be made.
    if (DatabaseLock::heldElsewhere(databasePath))
        return QStringLiteral("The tutor's card database is open in another running copy of Kestrune. "
                              "Close it there and try again.");
    return QStringLiteral("The tutor's card database cannot be changed: %1").arg(lock.problem());
}

bool readWhole(const QString& path, QByteArray* bytes, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    *bytes = file.readAll();
    // A short read is refused so a partial copy never becomes a backup or replaces the database.
    if (bytes->size() != file.size()) {
        if (error)
            *error = QStringLiteral("%1 could not be read whole").arg(path);
        return false;
    }
    return true;
}

} // namespace

bool SavePictureData(Recordset& cards, const QString& strPictureFile)
{
    // A current record is needed: an empty recordset, or a cursor before the first or past the
    // last card, stores nothing.
    if (cards.BOF() || cards.EOF_())
        return false;
    bool ok = false;
    const QByteArray bytes = imaging::SavePictureData(strPictureFile, &ok);
    if (!ok)
        return false;
    // The bytes go into the current record's picture column and reach the database only through
    // Update.
    cards.AppendChunk(kPictureColumn, bytes);
    return cards.Update();
}

QString DatabaseBackupPath(const QString& databasePath) { return databasePath + QStringLiteral(".bak"); }

QString PictureCopyBackupPath(const QString& databasePath)
{
    return databasePath + QStringLiteral(".tutor-pictures.bak");
}

bool BackupDatabase(const QString& databasePath, QString* error, const QString& backupPath)
{
    QByteArray bytes;
    if (!readWhole(databasePath, &bytes, error))
        return false;
    return platform::saveFile(backupPath.isEmpty() ? DatabaseBackupPath(databasePath) : backupPath, bytes, error);
}

PictureCopyResult CopyPicturesIntoDatabase(const QString& databasePath,
                                           const std::function<QString(const QString& cardName)>& pictureFileFor)
{
    PictureCopyResult result;
    const DatabaseLock lock(databasePath, DatabaseLock::Kind::Exclusive);
    result.error = whyNotAlone(databasePath, lock);
    if (!result.error.isEmpty())
        return result;
    const QString backup = PictureCopyBackupPath(databasePath);
    // An existing backup is kept as it is, so after several copies it still holds the database
    // from before the first one.
    if (!QFileInfo::exists(backup) && !BackupDatabase(databasePath, &result.error, backup)) {
        result.error = QStringLiteral("The tutor's card database could not be backed up: %1").arg(result.error);
        return result;
    }

    auto connection = std::make_shared<Connection>(databasePath, tutorDatabasePassword());
    if (!connection->isOpen()) {
        result.error = QStringLiteral("The tutor's card database could not be opened: %1").arg(connection->lastError());
        return result;
    }
    Recordset cards;
    OpenRecordset(cards, connection, QStringLiteral("SELECT * FROM tblCards"));
    // One transaction: the copy is quick, and a failure part-way leaves the
    // cards stored so far (the backup still holds the old pictures).
    const bool transaction = connection->execute(QStringLiteral("BEGIN"));
    for (cards.MoveFirst(); !cards.EOF_(); cards.MoveNext()) {
        const QString name = cards.text(QStringLiteral("Name"));
        const QString file = pictureFileFor(name);
        // An empty name means the caller has no picture for this card, so it stays unchanged and
        // is counted neither as stored nor as not stored.
        if (file.isEmpty())
            continue;
        if (SavePictureData(cards, file))
            ++result.stored;
        else
            result.notStored << name;
    }
    // When BEGIN failed, each Update has already stood on its own, so there is nothing to commit
    // or roll back.
    if (transaction && !connection->execute(QStringLiteral("COMMIT"))) {
        result.error = QStringLiteral("The pictures could not be written: %1").arg(connection->lastError());
        connection->execute(QStringLiteral("ROLLBACK"));
        // After the rollback none of the counted pictures remain, so the count goes back to zero.
        result.stored = 0;
        return result;
    }
    result.ok = true;
    return result;
}

bool RestoreDatabaseBackup(const QString& databasePath, QString* error)
{
    const DatabaseLock lock(databasePath, DatabaseLock::Kind::Exclusive);
    if (const QString why = whyNotAlone(databasePath, lock); !why.isEmpty()) {
        if (error)
            *error = why;
        return false;
    }
    const QString backup = PictureCopyBackupPath(databasePath);
    QByteArray bytes;
    if (!readWhole(backup, &bytes, error))
        return false;
    if (!platform::saveFile(databasePath, bytes, error))
        return false;
    // The backup is removed only after the database was written, so a failed restore leaves it
    // there for another try.
    QFile::remove(backup);
    return true;
}

} // namespace kestrune::tutor
