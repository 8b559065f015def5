// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

// Exclusive advisory lock on a whole file. Returns the locked descriptor, a duplicate of standard
// input where the file system cannot lock (read-only or NFS; still to be released), or -1 when the
// file cannot be opened, is a link, is no plain file of root or the calling user, or another process holds
// the lock. The file's content is left as it is.
int lockFile(const QString &path);
// The same, but the lock goes with the descriptor: a child made by fork holds it too and keeps it
// after the parent has exited, so a daemon can take its lock before it goes into the background.
// Conflicts with lockFile's locks on the same file as with its own.
int lockFileInherited(const QString &path);
void unlockFile(int fd);
void setCloseExec(int fd, bool on);
