// SPDX-License-Identifier: GPL-2.0-or-later
#include "filemanager.h"

#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

// Each test gets a fresh temporary tree from init() and builds its files with make().
class TestFileManager : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void findFilePrefersTheDirectMatch();
    void findFileEndsWithTheLaterSibling();
    void findFileLeavesResultWhenNothingFound();
    void findFileSurvivesALinkBackIntoTheTree();
    void findFileFollowsLinksOutOfTheTree();
    void indexSkipsLinksAndGrowsUntilCleared();
    void indexOfMissingDirectoryFails();
    void findFilesByPattern();
    void copyCreatesDestinationAndNeverOverwrites();
    void removeFile();

private:
    // Creates the parent directories, writes the content and returns the full path.
    QString make(const QString &relative, const QByteArray &content = "x");
    QScopedPointer<QTemporaryDir> m_dir;
};

void TestFileManager::init()
{
    // Resetting drops the previous test's tree along with its QTemporaryDir.
    m_dir.reset(new QTemporaryDir);
}

QString TestFileManager::make(const QString &relative, const QByteArray &content)
{
    const QString path = m_dir->filePath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    return path;
}

void TestFileManager::findFilePrefersTheDirectMatch()
{
    const QString direct = make(QStringLiteral("disc/products"));
    // Found by recursion, this deeper file is still not the result, because the file directly in
    // disc wins.
    make(QStringLiteral("disc/sub/products"));
    FileManager fm;
    QString result;
    fm.findFile(m_dir->filePath(QStringLiteral("disc")), QStringLiteral("products"), result);
    QCOMPARE(result, direct);
}

void TestFileManager::findFileEndsWithTheLaterSibling()
{
    make(QStringLiteral("disc/a/products"));
    make(QStringLiteral("disc/b/products"));
    make(QStringLiteral("disc/c/other"));
    const QString disc = m_dir->filePath(QStringLiteral("disc"));
    QString lastWithMatch;
    // The expectation follows the unsorted order the file system lists, so the test holds for any
    // order. The result is the match under the last listed subdirectory that has one; c has none
    // and leaves it alone.
    for (const QString &sub : QDir(disc).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted))
        if (QFile::exists(disc + QLatin1Char('/') + sub + QStringLiteral("/products")))
            lastWithMatch = disc + QLatin1Char('/') + sub + QStringLiteral("/products");
    FileManager fm;
    QString result;
    fm.findFile(disc, QStringLiteral("products"), result);
    QCOMPARE(result, lastWithMatch);
}

void TestFileManager::findFileLeavesResultWhenNothingFound()
{
    make(QStringLiteral("disc/sub/Products")); // the name is compared case-sensitively
    FileManager fm;
    QString result = QStringLiteral("untouched");
    fm.findFile(m_dir->filePath(QStringLiteral("disc")), QStringLiteral("products"), result);
    QCOMPARE(result, QStringLiteral("untouched"));
    // A start directory that does not exist also leaves the result as it was.
    fm.findFile(m_dir->filePath(QStringLiteral("missing")), QStringLiteral("products"), result);
    QCOMPARE(result, QStringLiteral("untouched"));
}

void TestFileManager::findFileSurvivesALinkBackIntoTheTree()
{
    make(QStringLiteral("disc/a/b/readme"));
    // Two links form cycles: b/up points back to disc and a/parent points to a's parent, which is
    // disc.
    QVERIFY(QFile::link(m_dir->filePath(QStringLiteral("disc")),
                        m_dir->filePath(QStringLiteral("disc/a/b/up"))));
    QVERIFY(QFile::link(QStringLiteral(".."), m_dir->filePath(QStringLiteral("disc/a/parent"))));
    FileManager fm;
    QString result;
    // Without a guard this never returns.
    fm.findFile(m_dir->filePath(QStringLiteral("disc")), QStringLiteral("products"), result);
    // There is no products file anywhere, so the search must end with an empty result.
    QVERIFY(result.isEmpty());
}

void TestFileManager::findFileFollowsLinksOutOfTheTree()
{
    make(QStringLiteral("elsewhere/deep/products"));
    make(QStringLiteral("disc/readme"));
    QVERIFY(QFile::link(m_dir->filePath(QStringLiteral("elsewhere")),
                        m_dir->filePath(QStringLiteral("disc/linked"))));
    FileManager fm;
    QString result;
    fm.findFile(m_dir->filePath(QStringLiteral("disc")), QStringLiteral("products"), result);
    // The result is the path through the link, not the resolved path under elsewhere.
    QCOMPARE(result, m_dir->filePath(QStringLiteral("disc/linked/deep/products")));
}

void TestFileManager::indexSkipsLinksAndGrowsUntilCleared()
{
    // Besides a and b, the tree holds a link to a file and a link to a directory outside the tree.
    // The index has exactly a and b, so links of both kinds are skipped while hidden files are
    // kept.
    const QString a = make(QStringLiteral("modules/kernel/drivers/usb/atm/ueagle-atm.ko"));
    const QString b = make(QStringLiteral("modules/extra/.hidden.ko"));
    make(QStringLiteral("outside/other.ko"));
    QVERIFY(QFile::link(a, m_dir->filePath(QStringLiteral("modules/linked.ko"))));
    QVERIFY(QFile::link(m_dir->filePath(QStringLiteral("outside")),
                        m_dir->filePath(QStringLiteral("modules/linkdir"))));

    FileManager fm;
    const QString modules = m_dir->filePath(QStringLiteral("modules"));
    QVERIFY(fm.indexFiles(modules));
    QStringList index = fm.getIndex();
    index.sort();
    QStringList expected{a, b};
    expected.sort();
    QCOMPARE(index, expected);

    QVERIFY(fm.indexFiles(modules));
    // Indexing again adds to the index without removing duplicates: 2 + 2 gives 4.
    QCOMPARE(fm.getIndex().size(), 4);
    fm.clearIndex();
    QVERIFY(fm.getIndex().isEmpty());
}

void TestFileManager::indexOfMissingDirectoryFails()
{
    FileManager fm;
    QVERIFY(!fm.indexFiles(m_dir->filePath(QStringLiteral("missing"))));
}

void TestFileManager::findFilesByPattern()
{
    const QString dir = m_dir->filePath(QStringLiteral("fw"));
    make(QStringLiteral("fw/eagleI.fw"));
    make(QStringLiteral("fw/readme.txt"));
    make(QStringLiteral("fw/sub/eagleII.fw"));
    FileManager fm;
    QStringList result;
    // The pattern excludes readme.txt; eagleII.fw comes from the subdirectory after the top-level
    // file.
    fm.findFiles(dir, QRegExp(QStringLiteral("\\.fw$")), result);
    // Files of a directory come before those of its subdirectories, each once.
    QCOMPARE(result, (QStringList{dir + QStringLiteral("/eagleI.fw"),
                                  dir + QStringLiteral("/sub/eagleII.fw")}));

    // Candidates of an earlier search take part until the list is cleared.
    QStringList again;
    // A missing directory yields nothing, even though candidates of the first search are kept.
    fm.findFiles(m_dir->filePath(QStringLiteral("missing")), QRegExp(QStringLiteral("readme")), again);
    QVERIFY(again.isEmpty());
    // The sub directory has no readme, yet readme.txt is found among the first search's
    // candidates.
    fm.findFiles(dir + QStringLiteral("/sub"), QRegExp(QStringLiteral("readme")), again);
    QCOMPARE(again, QStringList{dir + QStringLiteral("/readme.txt")});
    fm.clearFoundFilesList();
    QStringList fresh;
    fm.findFiles(dir + QStringLiteral("/sub"), QRegExp(QStringLiteral("readme")), fresh);
    QVERIFY(fresh.isEmpty());
}

void TestFileManager::copyCreatesDestinationAndNeverOverwrites()
{
    const QString one = make(QStringLiteral("src/one"), "new one");
    const QString two = make(QStringLiteral("src/two"), "new two");
    const QString dest = m_dir->filePath(QStringLiteral("dest/deeper"));
    // The destination directory already holds a file named two.
    make(QStringLiteral("dest/deeper/two"), "old two");

    FileManager fm;
    // Each file lands under its own name in dest; one is new and the existing two stays as it was.
    fm.copyFiles({one, two}, dest);
    QFile copied(dest + QStringLiteral("/one"));
    QVERIFY(copied.open(QIODevice::ReadOnly));
    QCOMPARE(copied.readAll(), QByteArray("new one"));
    QFile kept(dest + QStringLiteral("/two"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("old two"));

    // The directory single does not exist yet, and copyFile creates it before copying.
    fm.copyFile(one, m_dir->filePath(QStringLiteral("single")));
    QVERIFY(QFile::exists(m_dir->filePath(QStringLiteral("single/one"))));
}

void TestFileManager::removeFile()
{
    const QString file = make(QStringLiteral("gone"));
    FileManager fm;
    fm.removeFile(file);
    QVERIFY(!QFile::exists(file));
    fm.removeFile(file); // missing: only a debug line
}

QTEST_GUILESS_MAIN(TestFileManager)
#include "tst_filemanager.moc"
