#include "tutor/DatabaseLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrune::tutor {

namespace {

// One open lock file per database in this process, with the number of holders
// of each kind. Record locks are per process and are dropped when any
// descriptor of the file is closed, so the process keeps exactly one.
struct Entry {
    int fd = -1;
    int shared = 0;
    int exclusive = 0;
};

// Never destroyed: locks held by objects that live until the program ends
// (the tutor's shared connection) are released after other statics are gone.
std::map<QString, Entry>& entries()
{
    static auto* map = new std::map<QString, Entry>;
    return *map;
}

bool setLock(int fd, short type)
{
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0;
    return ::fcntl(fd, F_SETLK, &lock) == 0;
}

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

} // namespace

QString DatabaseLock::lockPathFor(const QString& databasePath)
{
    const QFileInfo info(databasePath);
    const QString canonical = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
    return canonical + QStringLiteral(".lock");
}

bool DatabaseLock::heldElsewhere(const QString& databasePath)
{
    const QString path = lockPathFor(databasePath);
    // Closing a descriptor would drop this process's own locks on the file, so
    // the one it keeps is asked when there is one.
    const auto& map = entries();
    const auto it = map.find(path);
    const bool own = it != map.end();
    const int fd = own ? it->second.fd
                       : ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false; // no lock file: nobody has taken it
    struct flock query {};
    query.l_type = F_WRLCK;
    query.l_whence = SEEK_SET;
    const bool held = ::fcntl(fd, F_GETLK, &query) == 0 && query.l_type != F_UNLCK;
    if (!own)
        ::close(fd);
    return held;
}

DatabaseLock::DatabaseLock(const QString& databasePath, Kind kind)
    : m_lockPath(lockPathFor(databasePath)), m_kind(kind)
{
    if (!QFileInfo(databasePath).isFile()) {
        m_problem = QStringLiteral("there is no such database file");
        return; // nothing to guard, and no lock file for it
    }
    auto& map = entries();
    auto it = map.find(m_lockPath);
    const bool fresh = it == map.end();
    int fd = fresh ? -1 : it->second.fd;
    if (fresh) {
        // Never follows a link or blocks on a pipe; it must be a regular file.
        fd = ::open(QFile::encodeName(m_lockPath).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                    0600);
        if (fd < 0) {
            m_problem = systemReason(errno);
            return;
        }
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            m_problem = QStringLiteral("the lock file is not a regular file");
            return;
        }
    }

    // A shared holder needs a read lock unless this process holds one already;
    // an exclusive holder needs the write lock (an upgrade when shared).
    const bool needWrite = kind == Kind::Exclusive && (fresh || it->second.exclusive == 0);
    const bool needRead = kind == Kind::Shared && fresh;
    if ((needWrite && !setLock(fd, F_WRLCK)) || (needRead && !setLock(fd, F_RDLCK))) {
        const int error = errno;
        if (fresh)
            ::close(fd);
        m_problem = (error == EACCES || error == EAGAIN)
            ? QStringLiteral("another running copy of the program has the database open")
            : systemReason(error);
        return;
    }
    Entry& entry = fresh ? map[m_lockPath] : it->second;
    entry.fd = fd;
    if (kind == Kind::Exclusive)
        ++entry.exclusive;
    else
        ++entry.shared;
    m_held = true;
}

DatabaseLock::~DatabaseLock()
{
    if (!m_held)
        return;
    auto& map = entries();
    auto it = map.find(m_lockPath);
    if (it == map.end())
        return;
    Entry& entry = it->second;
    if (m_kind == Kind::Exclusive)
        --entry.exclusive;
    else
        --entry.shared;
    if (entry.exclusive == 0 && entry.shared == 0) {
        ::close(entry.fd); // drops the lock
        map.erase(it);
    } else if (entry.exclusive == 0) {
        setLock(entry.fd, F_RDLCK); // back to shared for the remaining readers
    }
}

} // namespace kestrune::tutor
