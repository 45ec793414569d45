#pragma once

// Keeps two running copies of the program from changing one tutor database at
// the same time. A copy that reads the database holds it shared; a copy that
// rewrites it (the picture authoring window, storing a deck's pictures,
// restoring a backup) needs it alone. The locks are the system's record locks
// on a small file beside the database, "<database>.lock", so every copy that
// reaches the file finds the same lock whatever its environment, the lock goes
// with the process that holds it (a crashed copy leaves no stale lock), and a
// backup put in the database's place keeps it. The lock file itself stays.
// Locks belong to the process: readers and the writer inside one running copy
// never shut each other out, only another running copy does.

#include <QString>

namespace kestrune::tutor {

class DatabaseLock {
public:
    enum class Kind { Shared, Exclusive };

    // Takes the lock without waiting; isHeld() is false when another running
    // copy holds it in a way that conflicts, or when no lock file can be made
    // beside the database (a folder that cannot be written: such a database
    // cannot be rewritten either, and reading it needs no lock).
    DatabaseLock(const QString& databasePath, Kind kind);
    ~DatabaseLock();
    DatabaseLock(const DatabaseLock&) = delete;
    DatabaseLock& operator=(const DatabaseLock&) = delete;

    bool isHeld() const { return m_held; }
    // Why the lock is not held: another copy has the file, or the reason the
    // lock file could not be used.
    QString problem() const { return m_problem; }

    // True when another running copy holds the database in any way (without
    // taking or disturbing a lock).
    static bool heldElsewhere(const QString& databasePath);

    // "<database>.lock" beside the database, by the database's canonical path
    // (so every way of naming the file finds the same lock).
    static QString lockPathFor(const QString& databasePath);

private:
    QString m_lockPath;
    Kind m_kind;
    bool m_held = false;
    QString m_problem;
};

} // namespace kestrune::tutor
