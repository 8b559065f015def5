// SPDX-License-Identifier: GPL-2.0-or-later
#include "lockfile.h"

#include "debuglog.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

void setCloseExec(int fd, bool on)
{
    if (fcntl(fd, F_SETFD, on ? 1 : 0) < 0 && debug)
        fprintf(pFile, "getFileLock(): Could not set close on exec %s\n", strerror(errno));
}

namespace {

int takeLock(const QString &path, int command)
{
    const QByteArray name = path.toLocal8Bit();
    errno = 0;
    // Never through a link and never truncating: a lock is only taken, its file left as it is.
    const int fd = open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW, 0640);
    if (fd < 0) {
        if (errno == EROFS) {
            if (debug)
                fprintf(pFile, "getFileLock(): Not using locking for read only lock file %s\n",
                        name.constData());
            return dup(0);
        }
        if (debug)
            fprintf(pFile, "getFileLock(): Could not open lock file %s\n", name.constData());
        return -1;
    }
    setCloseExec(fd, true);

    // A file another user owns could be held locked by them for ever; root's files and our own
    // are the only ones to trust.
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || (st.st_uid != 0 && st.st_uid != geteuid())) {
        if (debug)
            fprintf(pFile, "getFileLock(): Refusing lock file %s: not a file of our own\n",
                    name.constData());
        close(fd);
        return -1;
    }

    struct flock lock;
    memset(&lock, 0, sizeof lock);
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0;
    if (fcntl(fd, command, &lock) == 0)
        return fd;

    if (errno == ENOLCK) {
        if (debug)
            fprintf(pFile, "getFileLock(): Not using locking for nfs mounted lock file %s\n",
                    name.constData());
        close(fd);
        return dup(0);
    }
    if (debug)
        fprintf(pFile, "getFileLock(): Could not get lock: %s\n", name.constData());
    close(fd);
    return -1;
}

} // namespace

int lockFile(const QString &path)
{
    return takeLock(path, F_SETLK);
}

int lockFileInherited(const QString &path)
{
    // An open file description lock: it belongs to the open file, not to the process.
    return takeLock(path, F_OFD_SETLK);
}

void unlockFile(int fd)
{
    if (debug)
        fprintf(pFile, "unlockFile(): unlocking fd: %i\n", fd);
    struct flock lock;
    memset(&lock, 0, sizeof lock);
    lock.l_type = F_UNLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0;
    if (fcntl(fd, F_SETLK, &lock) < 0 && debug)
        fprintf(pFile, "unlockFile(): fcntl unlock failed on fd %i: %s\n", fd, strerror(errno));
    if (close(fd) < 0 && debug)
        fprintf(pFile, "unlockFile(): lock file close failed on fd %i: %s\n", fd, strerror(errno));
}
