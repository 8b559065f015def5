// SPDX-License-Identifier: GPL-2.0-or-later
#include "privatedirectory.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace Korvix {

DirectoryState inspectPrivateDirectory(const QString &path, QString *reason)
{
    struct stat st;
    if (lstat(QFile::encodeName(path).constData(), &st) != 0) {
        if (errno == ENOENT)
            return DirectoryState::Absent;
        *reason = QString::fromLocal8Bit(strerror(errno));
        return DirectoryState::Unsafe;
    }
    if (S_ISLNK(st.st_mode)) {
        *reason = QStringLiteral("it is a symbolic link");
        return DirectoryState::Unsafe;
    }
    if (!S_ISDIR(st.st_mode)) {
        *reason = QStringLiteral("it is not a directory");
        return DirectoryState::Unsafe;
    }
    if (st.st_uid != geteuid()) {
        *reason = QStringLiteral("it is owned by user %1, not by root").arg(st.st_uid);
        return DirectoryState::Unsafe;
    }
    if (st.st_mode & (S_IWGRP | S_IWOTH)) {
        *reason = QStringLiteral("other users may write to it");
        return DirectoryState::Unsafe;
    }
    return DirectoryState::Usable;
}

DirectoryState createPrivateDirectory(const QString &path, QString *reason)
{
    if (::mkdir(QFile::encodeName(path).constData(), 0700) == 0)
        return DirectoryState::Usable;
    if (errno == EEXIST)
        return inspectPrivateDirectory(path, reason);
    *reason = QString::fromLocal8Bit(strerror(errno));
    return DirectoryState::Absent;
}

DirectoryState ensurePrivateDirectory(const QString &path, QString *reason)
{
    const DirectoryState state = inspectPrivateDirectory(path, reason);
    return state == DirectoryState::Absent ? createPrivateDirectory(path, reason) : state;
}

} // namespace Korvix
