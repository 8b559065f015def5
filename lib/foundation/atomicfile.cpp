// SPDX-License-Identifier: GPL-2.0-or-later
#include "atomicfile.h"

#include "systempath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Korvix {

QString resolveSystemLink(const QString &path)
{
    const QString confined = confineToSystemRoot(path);
    if (!confined.isEmpty())
        return confined;
    QString current = path;
    // The kernel's own limit on a chain of links; beyond it the chain is a loop.
    for (int hops = 0; hops < 40; ++hops) {
        const QByteArray name = QFile::encodeName(current);
        struct stat st;
        if (lstat(name.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        char target[4096];
        const ssize_t length = readlink(name.constData(), target, sizeof target - 1);
        if (length < 0)
            return current;
        const QString linkTarget = QFile::decodeName(QByteArray(target, int(length)));
        if (linkTarget.startsWith(QLatin1Char('/')))
            current = systemPath(linkTarget);
        else
            current = QFileInfo(current).absolutePath() + QLatin1Char('/') + linkTarget;
    }
    return current;
}

namespace {

// A run killed between creating its temporary copy and renaming it leaves the copy behind, for
// the secrets a copy of the password. Our own pattern only: ".<name>." and mkstemp's six letters,
// a plain file, never a link or anything else.
void removeStaleCopies(const QString &directory, const QString &fileName)
{
    const QString prefix = QLatin1Char('.') + fileName + QLatin1Char('.');
    const QStringList entries =
        QDir(directory).entryList({prefix + QStringLiteral("??????")}, QDir::Files | QDir::Hidden |
                                                                           QDir::System);
    for (const QString &entry : entries) {
        const QString suffix = entry.mid(prefix.size());
        bool ours = suffix.size() == 6;
        for (const QChar c : suffix)
            ours = ours && c.isLetterOrNumber() && c.unicode() < 0x80;
        const QByteArray name = QFile::encodeName(directory + QLatin1Char('/') + entry);
        struct stat st;
        if (ours && lstat(name.constData(), &st) == 0 && S_ISREG(st.st_mode))
            unlink(name.constData());
    }
}

bool fail(QString *error, const QString &what, int code)
{
    if (error)
        *error = what + QStringLiteral(": ") + QString::fromLocal8Bit(strerror(code));
    return false;
}

} // namespace

bool writeFileAtomically(const QString &path, const QByteArray &data, mode_t mode, QString *error)
{
    const QString target = resolveSystemLink(path);
    const QFileInfo info(target);
    const QByteArray tmpl =
        QFile::encodeName(info.absolutePath() + QLatin1Char('/') + QLatin1Char('.') +
                          info.fileName() + QStringLiteral(".XXXXXX"));
    QByteArray tmpName = tmpl;
    removeStaleCopies(info.absolutePath(), info.fileName());

    // mkstemp creates the file 0600, so nobody else can read it before fchmod sets the final mode.
    const int fd = mkstemp(tmpName.data());
    if (fd < 0)
        return fail(error, QStringLiteral("cannot create a temporary file beside %1").arg(target),
                    errno);

    auto abandon = [&](const QString &what) {
        const int code = errno;
        close(fd);
        unlink(tmpName.constData());
        return fail(error, what, code);
    };

    if (fchmod(fd, mode) != 0)
        return abandon(QStringLiteral("cannot set the mode of %1").arg(target));
    const char *p = data.constData();
    qint64 left = data.size();
    while (left > 0) {
        const ssize_t written = write(fd, p, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return abandon(QStringLiteral("cannot write %1").arg(target));
        }
        p += written;
        left -= written;
    }
    if (fsync(fd) != 0)
        return abandon(QStringLiteral("cannot write %1").arg(target));
    if (close(fd) != 0) {
        const int code = errno;
        unlink(tmpName.constData());
        return fail(error, QStringLiteral("cannot write %1").arg(target), code);
    }
    if (rename(tmpName.constData(), QFile::encodeName(target).constData()) != 0) {
        const int code = errno;
        unlink(tmpName.constData());
        return fail(error, QStringLiteral("cannot replace %1").arg(target), code);
    }
    return true;
}

} // namespace Korvix
