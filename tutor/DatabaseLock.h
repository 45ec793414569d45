#pragma once

// Keeps two running copies of the program from changing one tutor database at
// the same time. A copy that reads the database holds it shared; a copy that
// rewrites it (the picture authoring window, storing a deck's pictures,
// restoring a backup) needs it alone. The locks are the system's record locks
// on a small file in the user's runtime folder named after the database's
// canonical path, so they go with the process that holds them (a crashed copy
// leaves no stale lock) and a backup put in the database's place keeps them.
// Locks belong to the process: readers and the writer inside one running copy
// never shut each other out, only another running copy does.

#include <QString>

namespace kestrune::tutor {

class DatabaseLock {
public:
    enum class Kind { Shared, Exclusive };

    // Takes the lock without waiting; isHeld() is false when another running
    // copy holds it in a way that conflicts (or no lock file could be made).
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

    // <runtime folder>/kestrune-db-<hash of the canonical path>.lock, where the
    // runtime folder is $XDG_RUNTIME_DIR or, without it, <cache home>/kestrune
    // ($XDG_CACHE_HOME or ~/.cache), made only the user's on first use.
    static QString lockPathFor(const QString& databasePath);

private:
    QString m_lockPath;
    Kind m_kind;
    bool m_held = false;
    QString m_problem;
};

} // namespace kestrune::tutor
