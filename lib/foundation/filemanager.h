// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QObject>
#include <QRegExp>
#include <QStringList>

// Walks directory trees, copies and removes files, with a debug line for every file touched.
class FileManager : public QObject
{
    Q_OBJECT
public:
    FileManager();
    ~FileManager() override;

    bool indexFiles(const QString &dir);
    QStringList getIndex();
    void clearIndex();

    // Searches below dir for a file called exactly name; result is left as it was when nothing is
    // found. A directory link that leads back into the tree being searched is not entered again.
    void findFile(QString dir, const QString &name, QString &result);
    void findFiles(QString dir, const QRegExp &re, QStringList &result);
    void clearFoundFilesList();

    void copyFile(const QString &file, const QString &destDir);
    void copyFiles(const QStringList &files, const QString &destDir);
    void removeFile(const QString &file);

private:
    void findFileBelow(const QString &dir, const QString &name, QString &result,
                       QStringList &ancestors);
    bool prepareDestination(const QString &destDir);
    void copyOne(const QString &file, const QString &destDir);

    QStringList m_foundFiles;
    QStringList m_index;
};
