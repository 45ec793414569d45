#pragma once

// Writing card pictures into the tutor database: one picture file into the
// current card row (the authoring window's way), a whole deck of picture files
// into every card row, and the backup that comes before either and can be put
// back.

#include <QString>
#include <QStringList>

#include <functional>

namespace kestrune::tutor {

class Recordset;

// Stores the complete bytes of `strPictureFile` in the PictureData column of
// the recordset's current row and writes the row. False (nothing changed) when
// the file cannot be read or there is no current row, or the write fails.
bool SavePictureData(Recordset& cards, const QString& strPictureFile);

// <database>.bak beside the database: the authoring window's backup.
QString DatabaseBackupPath(const QString& databasePath);

// <database>.tutor-pictures.bak beside the database: the backup made before a
// deck's pictures are stored, kept apart from the authoring window's so that
// neither replaces the other.
QString PictureCopyBackupPath(const QString& databasePath);

// Copies the database file to `backupPath` (by default its DatabaseBackupPath)
// through the checked save path; on failure an old backup is left whole and
// `error` says why.
bool BackupDatabase(const QString& databasePath, QString* error = nullptr, const QString& backupPath = QString());

struct PictureCopyResult {
    bool ok = false;        // the copy ran (it may still have stored nothing)
    int stored = 0;         // cards whose picture was replaced
    QStringList notStored;  // names of cards whose chosen picture could not be stored
    QString error;          // why the copy did not run
};

// Stores a picture for every card of the database that `pictureFileFor`
// (given the card's Name) names a file for; cards it names none for keep their
// picture. Needs the database to itself (no other running copy may have it
// open). Before the first write the database is backed up, unless a backup of
// an earlier copy is still there: that one holds the pictures the database
// came with, which a restore is meant to bring back.
PictureCopyResult CopyPicturesIntoDatabase(const QString& databasePath,
                                           const std::function<QString(const QString& cardName)>& pictureFileFor);

// Puts the PictureCopyBackupPath backup back in the database's place (checked, whole or not at all)
// and removes the backup afterwards. Needs the database to itself.
bool RestoreDatabaseBackup(const QString& databasePath, QString* error = nullptr);

} // namespace kestrune::tutor
