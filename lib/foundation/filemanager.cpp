// SPDX-License-Identifier: GPL-2.0-or-later
#include "filemanager.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

FileManager::FileManager() = default;

FileManager::~FileManager()
{
    qDebug() << "~FileManager()";
}

bool FileManager::indexFiles(const QString &dir)
{
    const QString absolute = QFileInfo(dir).absoluteFilePath();
    QDir directory(absolute);
    if (!directory.exists())
        return false;

    const QFileInfoList entries = directory.entryInfoList(
        QDir::Files | QDir::AllDirs | QDir::Hidden | QDir::Readable | QDir::NoSymLinks |
            QDir::NoDotAndDotDot,
        QDir::Unsorted);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir()) {
            if (!indexFiles(entry.absoluteFilePath()))
                return false;
        } else if (entry.exists()) {
            m_index.append(entry.absoluteFilePath());
        }
    }
    return true;
}

QStringList FileManager::getIndex()
{
    return m_index;
}

void FileManager::clearIndex()
{
    m_index.clear();
}

void FileManager::findFile(QString dir, const QString &name, QString &result)
{
    QStringList ancestors;
    findFileBelow(dir, name, result, ancestors);
}

void FileManager::findFileBelow(const QString &dir, const QString &name, QString &result,
                                QStringList &ancestors)
{
    QDir directory(dir);
    if (!directory.exists())
        return;

    // A linked directory that points at one of the directories we are already inside would send
    // the search round forever; its contents are being searched anyway.
    const QString canonical = QFileInfo(dir).canonicalFilePath();
    if (ancestors.contains(canonical))
        return;

    const QStringList files = directory.entryList(QDir::Files | QDir::NoSymLinks, QDir::Unsorted);
    for (const QString &file : files) {
        if (file == name) {
            qDebug() << "Found matching file:" << file;
            result = directory.absolutePath() + QLatin1Char('/') + file;
            return;
        }
    }

    ancestors.append(canonical);
    const QFileInfoList subdirs =
        directory.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo &sub : subdirs)
        findFileBelow(sub.absoluteFilePath(), name, result, ancestors);
    ancestors.removeLast();
}

void FileManager::findFiles(QString dir, const QRegExp &re, QStringList &result)
{
    QDir directory(dir);
    if (!directory.exists())
        return;
    qDebug() << "Searching in directory:" << dir;

    const QStringList files = directory.entryList(QDir::Files | QDir::NoSymLinks, QDir::Unsorted);
    for (const QString &file : files) {
        const QString path = dir + QLatin1Char('/') + file;
        if (!m_foundFiles.contains(path))
            m_foundFiles.append(path);
    }

    const QStringList subdirs =
        directory.entryList(QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString &sub : subdirs)
        findFiles(directory.absolutePath() + QLatin1Char('/') + sub, re, result);

    for (const QString &path : qAsConst(m_foundFiles)) {
        if (result.contains(path))
            continue;
        if (QFileInfo(path).fileName().indexOf(re) != -1)
            result.append(path);
    }
}

void FileManager::clearFoundFilesList()
{
    m_foundFiles.clear();
}

bool FileManager::prepareDestination(const QString &destDir)
{
    QDir dest(destDir);
    if (dest.exists() || dest.mkpath(QStringLiteral(".")))
        return true;
    qWarning() << "FileManager::copyFiles(): Destination directory does not exist and can not be "
                  "created, aborting!";
    return false;
}

void FileManager::copyOne(const QString &file, const QString &destDir)
{
    const QString target = destDir + QLatin1Char('/') + QFileInfo(file).fileName();
    if (QFile::copy(file, target))
        qDebug() << file << "copied.";
    else
        qDebug() << "could not copy" << file << "to" << target;
}

void FileManager::copyFile(const QString &file, const QString &destDir)
{
    if (prepareDestination(destDir))
        copyOne(file, destDir);
}

void FileManager::copyFiles(const QStringList &files, const QString &destDir)
{
    if (!prepareDestination(destDir))
        return;
    for (const QString &file : files)
        copyOne(file, destDir);
}

void FileManager::removeFile(const QString &file)
{
    if (!QFile::exists(file)) {
        qDebug() << file << "does not exist, skipping.";
        return;
    }
    if (QFile::remove(file))
        qDebug() << file << "removed.";
    else
        qDebug() << file << "could not be removed!";
}
