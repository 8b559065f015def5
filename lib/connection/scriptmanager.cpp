// SPDX-License-Identifier: GPL-2.0-or-later
#include "scriptmanager.h"

#include "account.h"
#include "atomicfile.h"
#include "debuglog.h"
#include "modemcatalogue.h"
#include "systempath.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegExp>
#include <QStringList>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString initDir = QStringLiteral("/etc/init.d");
const QString daemonName = QStringLiteral("korvixd");

// Secrets and global options hold the password or steer pppd as root: owner only. Peer files
// are read by everyone. Each file has its final mode from its first byte on.
const int secretMode = 0400;
const int peerMode = 0444;

QByteArray peerHead() {
    return QByteArrayLiteral("lock\n"
                             "noipdefault\n"
                             "defaultroute\n"
                             "hide-password\n"
                             "lcp-echo-interval 20\n"
                             "lcp-echo-failure 3\n"
                             "connect /bin/true\n"
                             "noauth\n"
                             "persist\n"
                             "mtu 1492\n"
                             "noaccomp\n");
}

QString peerPath(const ModemCatalogue::Peer &peer) {
    return QStringLiteral("/etc/ppp/peers/") + peer.name;
}

QByteArray pppoePeer(const ModemCatalogue::Peer &peer, const QString &login) {
    return peerHead() +
           QByteArrayLiteral("default-asyncmap\n"
                             "noaccomp\n"
                             "holdoff 4\n"
                             "plugin ") +
           ScriptManager::pppoePluginName().toLatin1() + '\n' + "nic-" + peer.device.toLatin1() +
           '\n' + "user " +
           ScriptManager::quoteWord(login) + '\n';
}

// Text files here are 8-bit; whatever follows a NUL byte is not text and is not read.
QString readText(QFile &file) {
    QByteArray bytes = file.readAll();
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return QString::fromLatin1(bytes);
}

// Replaces a file that already exists, keeping its mode, so a reader never sees it half-written.
bool replaceKeepingMode(const QString &mappedPath, const QByteArray &data, int fallbackMode,
                        QString *error) {
    struct stat st;
    const QString target = Korvix::resolveSystemLink(mappedPath);
    const mode_t mode = stat(QFile::encodeName(target).constData(), &st) == 0
                            ? mode_t(st.st_mode & 07777)
                            : mode_t(fallbackMode);
    return Korvix::writeFileAtomically(mappedPath, data, mode, error);
}

} // namespace

ScriptManager::ScriptManager()
    : QObject(nullptr), m_file(new QFile), autostartScript(QStringLiteral("/etc/init.d/korvixd")),
      pppScript(peerPath(ModemCatalogue::atmPeer())),
      papSecretsScript(QStringLiteral("/etc/ppp/pap-secrets")),
      chapSecretsScript(QStringLiteral("/etc/ppp/chap-secrets")),
      unicornScript(peerPath(ModemCatalogue::driverDevicePeer())),
      optionsScript(QStringLiteral("/etc/ppp/options")) {
    qDebug() << "autostartScript:" << autostartScript << "\npppScript" << pppScript
             << "\npapSecretsScript" << papSecretsScript << "\nchapSecretsScript"
             << chapSecretsScript << "\nunicornScript" << unicornScript << "\noptionsScript"
             << optionsScript;
}

ScriptManager::~ScriptManager() {
    qDebug() << "~ScriptManager()";
    delete m_file;
}

QString ScriptManager::lastError() const {
    return m_lastError;
}

QByteArray ScriptManager::quoteWord(const QString &text) {
    const QByteArray bytes = text.toLatin1();
    QByteArray quoted;
    quoted.reserve(bytes.size() + 2);
    quoted += '"';
    for (const char c : bytes) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

QByteArray ScriptManager::secretsLine(const QString &login, const QString &password) {
    return quoteWord(login) + " * " + quoteWord(password) + " *\n";
}

bool ScriptManager::parseSecretsLine(const QByteArray &line, QString *login, QString *password) {
    // pppd's word rules, so that we read a hand-edited file as the connection will: blanks
    // separate words, '#' outside quotes starts a comment (also right after a word), a word may be
    // quoted with " or ', and a backslash escape means what it means to pppd, inside quotes too.
    const QByteArray text = line;
    const int n = text.size();
    auto isBlank = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
    };
    auto isOctal = [](char c) { return c >= '0' && c <= '7'; };
    auto hexValue = [](char c) {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    QList<QByteArray> words;
    int i = 0;
    while (words.size() < 3) {
        while (i < n && isBlank(text.at(i)))
            ++i;
        if (i >= n || text.at(i) == '#')
            break;
        QByteArray word;
        char quote = 0;
        while (i < n) {
            const char c = text.at(i);
            if (c == '\\') {
                if (i + 1 >= n)
                    return false;
                const char e = text.at(i + 1);
                i += 2;
                switch (e) {
                case 'a': word += '\a'; break;
                case 'b': word += '\b'; break;
                case 'f': word += '\f'; break;
                case 'n': word += '\n'; break;
                case 'r': word += '\r'; break;
                case 's': word += ' '; break;
                case 't': word += '\t'; break;
                case '\n': break; // a line continued
                case 'x': {
                    int value = 0, digits = 0;
                    while (digits < 2 && i < n && hexValue(text.at(i)) >= 0) {
                        value = value * 16 + hexValue(text.at(i++));
                        ++digits;
                    }
                    word += digits ? char(value) : 'x';
                    break;
                }
                default:
                    if (isOctal(e)) {
                        int value = e - '0', digits = 1;
                        while (digits < 3 && i < n && isOctal(text.at(i))) {
                            value = value * 8 + (text.at(i++) - '0');
                            ++digits;
                        }
                        word += char(value);
                    } else {
                        word += e;
                    }
                }
                continue;
            }
            if (quote) {
                if (c == quote)
                    quote = 0;
                else
                    word += c;
                ++i;
                continue;
            }
            if (isBlank(c) || c == '#')
                break;
            if (c == '"' || c == '\'') {
                quote = c;
                ++i;
                continue;
            }
            word += c;
            ++i;
        }
        if (quote)
            return false;
        words.append(word);
    }
    if (words.size() < 3)
        return false;
    if (login)
        *login = QString::fromLatin1(words.at(0).constData(), words.at(0).size());
    if (password)
        *password = QString::fromLatin1(words.at(2).constData(), words.at(2).size());
    return true;
}

QByteArray ScriptManager::replaceAccount(const QByteArray &content, bool secretsFile,
                                         const QString &login, const QString &password) {
    QList<QByteArray> lines = content.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (secretsFile) {
        QByteArray entry = secretsLine(login, password);
        entry.chop(1);
        // A new entry goes first: pppd takes the first of two entries for the same login.
        if (!lines.isEmpty() && parseSecretsLine(lines.first(), nullptr, nullptr))
            lines[0] = entry;
        else
            lines.prepend(entry);
    } else {
        const QByteArray option = "user " + quoteWord(login);
        int at = -1;
        for (int i = 0; i < lines.size() && at < 0; ++i) {
            const QByteArray line = lines.at(i).trimmed();
            if (line.startsWith("user ") || line.startsWith("user\t"))
                at = i;
        }
        if (at >= 0)
            lines[at] = option;
        else
            lines.append(option);
    }
    return lines.join('\n') + '\n';
}

bool ScriptManager::checkAccount(const QString &login, const QString *password) {
    if (!Account::fitsOneLine(login)) {
        m_lastError = QStringLiteral("The login contains a control character such as a line "
                                     "break; it cannot be written.");
    } else if (password && !Account::fitsOneLine(*password)) {
        m_lastError = QStringLiteral("The password contains a control character such as a line "
                                     "break; it cannot be written.");
    } else {
        return true;
    }
    qWarning() << "ScriptManager:" << m_lastError;
    return false;
}

bool ScriptManager::writeScript(const QString &path, const char *tag, const QByteArray &content,
                                int mode) {
    m_file->setFileName(Korvix::systemPath(path));
    qDebug() << tag << m_file->fileName();
    QString error;
    if (!Korvix::writeFileAtomically(m_file->fileName(), content, mode_t(mode), &error)) {
        m_lastError = error;
        if (debug)
            fprintf(pFile, "ScriptManager::writeScript(): %s\n", error.toLocal8Bit().constData());
        return false;
    }
    return true;
}

QString ScriptManager::pppoePluginName()
{
    // pppd keeps its plug-ins in a directory named after its version, below /usr/lib, /usr/lib64
    // or the multiarch directory.
    QStringList bases{Korvix::systemPath(QStringLiteral("/usr/lib/pppd")),
                      Korvix::systemPath(QStringLiteral("/usr/lib64/pppd"))};
    const QDir lib(Korvix::systemPath(QStringLiteral("/usr/lib")));
    for (const QString &sub : lib.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        bases << lib.filePath(sub) + QStringLiteral("/pppd");
    bool pppoeOnly = false;
    for (const QString &base : qAsConst(bases)) {
        const QDir dir(base);
        for (const QString &version : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QDir plugins(dir.filePath(version));
            if (plugins.exists(QStringLiteral("rp-pppoe.so")))
                return QStringLiteral("rp-pppoe.so");
            pppoeOnly = pppoeOnly || plugins.exists(QStringLiteral("pppoe.so"));
        }
    }
    return pppoeOnly ? QStringLiteral("pppoe.so") : QStringLiteral("rp-pppoe.so");
}

bool ScriptManager::writePPPoEScript(const QString &login) {
    m_lastError.clear();
    if (!checkAccount(login, nullptr))
        return false;
    return writeScript(pppScript, "ScriptManager::writePPPoEScript(): fileName:",
                       pppoePeer(ModemCatalogue::atmPeer(), login), peerMode);
}

bool ScriptManager::writePPPoAScript(const unsigned short &VPI, const unsigned short &VCI,
                                     const QString &login) {
    m_lastError.clear();
    if (!checkAccount(login, nullptr))
        return false;
    const QByteArray content = peerHead() + "holdoff 4\n" + "default-asyncmap\n" +
                               "plugin pppoatm.so " + QByteArray::number(VPI) + '.' +
                               QByteArray::number(VCI) + '\n' + "user " + quoteWord(login) + '\n';
    return writeScript(pppScript, "ScriptManager::writePPPoAScript(): fileName:", content,
                       peerMode);
}

bool ScriptManager::writeUnicornScript(const QString &login) {
    m_lastError.clear();
    if (!checkAccount(login, nullptr))
        return false;
    return writeScript(unicornScript, "ScriptManager::writeUnicornScript(): fileName:",
                       pppoePeer(ModemCatalogue::driverDevicePeer(), login), peerMode);
}

bool ScriptManager::writeSecretScripts(const QString &login, const QString &password) {
    m_lastError.clear();
    // Checked before either file is touched, so a refused account changes nothing.
    if (!checkAccount(login, &password))
        return false;
    const QByteArray line = secretsLine(login, password);
    // The daemon reads the account back from the PAP file, so its failure counts too; the CHAP
    // file is still written so both stay as close to the new account as the system allows.
    const bool pap = writeScript(
        papSecretsScript, "ScriptManager::writeSecretsScript(): fileName:", line, secretMode);
    const QString papError = m_lastError;
    const bool chap = writeScript(
        chapSecretsScript, "ScriptManager::writeSecretsScript(): fileName (2):", line, secretMode);
    if (!pap && chap)
        m_lastError = papError;
    return pap && chap;
}

bool ScriptManager::writeOptionsScript() {
    m_lastError.clear();
    return writeScript(optionsScript, "ScriptManager::writeOptionsScript(): fileName:",
                       QByteArrayLiteral("replacedefaultroute\nupdetach\n"), secretMode);
}

void ScriptManager::writeUnicornOption(const QString &path, int &VPI, int &VCI, int &protocol) {
    printf("VPI: %i, VCI: %i\n", VPI, VCI);
    fflush(stdout);

    const QString target = Korvix::systemPath(path);
    const QByteArray prefix = "options " + ModemCatalogue::lineDataModule().toLatin1();
    QByteArray content;
    QFile file(target);
    if (file.open(QIODevice::ReadOnly)) {
        while (!file.atEnd()) {
            const QByteArray line = file.readLine();
            if (!line.startsWith(prefix))
                content += line;
        }
        file.close();
    }
    if (!content.isEmpty() && !content.endsWith('\n'))
        content += '\n';
    content += prefix + " ActivationMode=3 VPI=" + QByteArray::number(VPI) +
               " VCI=" + QByteArray::number(VCI) +
               (protocol == 0 ? QByteArrayLiteral(" PROTOCOL=pppoatm ENCAPS=vc-encaps")
                              : QByteArrayLiteral(" PROTOCOL=pppoe ENCAPS=llcc-encaps")) +
               '\n';

    QString error;
    if (!replaceKeepingMode(target, content, 0644, &error)) {
        m_lastError = error;
        qDebug() << "ScriptManager::writeUnicornOption(): failed to write options!";
    }
}

void ScriptManager::setScriptsPermissions() {
    static const struct {
        const char *path;
        mode_t mode;
    } modes[] = {
        {"/etc/ppp/options", 0400},      {"/etc/ppp/pap-secrets", 0400},
        {"/etc/ppp/chap-secrets", 0400}, {"/etc/ppp/peers/korvix", 0444},
        {"/etc/init.d/korvixd", 0751},   {"/etc/ppp/peers/korvix_unicorn", 0444},
    };
    for (const auto &entry : modes) {
        const QString target =
            Korvix::resolveSystemLink(Korvix::systemPath(QLatin1String(entry.path)));
        // Missing files are left alone.
        chmod(QFile::encodeName(target).constData(), entry.mode);
    }
}

void ScriptManager::writeToFile(const QString &fileName, const QString &line) {
    QFile file(Korvix::resolveSystemLink(Korvix::systemPath(fileName)));
    if (!file.open(QIODevice::ReadOnly))
        return;
    QString content = readText(file);
    file.close();
    if (content.contains(line)) {
        qDebug() << "ScriptManager::writeToFile(): There is already such line.";
        return;
    }
    // A last line without its line feed would otherwise be joined with the new one.
    if (!content.isEmpty() && !content.endsWith(QLatin1Char('\n')))
        content += QLatin1Char('\n');
    content += line + QLatin1Char('\n');
    QString error;
    if (!replaceKeepingMode(file.fileName(), content.toLatin1(), 0644, &error))
        qWarning() << "ScriptManager::writeToFile():" << error;
}

void ScriptManager::replaceInFile(const QString &fileName, const QString &before,
                                  const QString &after) {
    QFile file(Korvix::resolveSystemLink(Korvix::systemPath(fileName)));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "ScriptManager::replaceInFile(): couldn't open file" << fileName
                   << "in read only mode!";
        return;
    }
    QString content = readText(file);
    file.close();
    content.replace(before, after);
    content += QLatin1Char('\n');
    if (!replaceKeepingMode(file.fileName(), content.toLatin1(), 0644, nullptr))
        qWarning() << "ScriptManager::replaceInFile(): couldn't open file" << fileName
                   << "in write only mode!";
}

void ScriptManager::removeFromFile(const QString &fileName, const QString &line) {
    // An empty line would strip every line feed and join the whole file into one line.
    if (line.isEmpty())
        return;
    QFile file(Korvix::resolveSystemLink(Korvix::systemPath(fileName)));
    if (!file.open(QIODevice::ReadOnly))
        return;
    QString content = readText(file);
    file.close();
    const QString needle = line + QLatin1Char('\n');
    while (content.contains(needle))
        content.remove(needle);
    QString error;
    if (!replaceKeepingMode(file.fileName(), content.toLatin1(), 0644, &error))
        qWarning() << "ScriptManager::removeFromFile():" << error;
}

QString ScriptManager::getRcDir() {
    const QStringList candidates = {initDir, QStringLiteral("/etc")};
    for (const QString &candidate : candidates)
        if (QFileInfo(Korvix::systemPath(candidate + QStringLiteral("/rc3.d"))).isDir())
            return candidate;
    return QString();
}

void ScriptManager::addDaemonToStart(const int &order) {
    const QString base = getRcDir();
    if (debug)
        fprintf(pFile, "ScriptManager::addDaemonToStart(): runlevel directories in \"%s\"\n",
                base.toLocal8Bit().constData());
    // Without a runlevel layout there is nowhere to link into.
    if (base.isEmpty())
        return;

    // Only real scripts count: a link in /etc/init.d is often a leftover pointing nowhere useful.
    const QStringList scripts =
        QDir(Korvix::systemPath(initDir)).entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    // The suite's own HAL service counts where no system HAL is installed.
    QString halName;
    for (const QString &candidate : {QStringLiteral("hal"), QStringLiteral("haldaemon"),
                                     QStringLiteral("hald"), QStringLiteral("korvix-hald")}) {
        if (scripts.contains(candidate)) {
            halName = candidate;
            break;
        }
    }
    const QString dbusName =
        scripts.contains(QStringLiteral("dbus")) ? QStringLiteral("dbus") : QString();

    const QRegExp stale(QStringLiteral("(^K[0-9]{1,2}") + halName +
                        QStringLiteral(")|(^K[0-9]{1,2}") + dbusName +
                        QStringLiteral(")|(^.[0-9]{1,2}") + daemonName + QStringLiteral(")"));
    const QRegExp halStart(QStringLiteral("S[0-9]{1,2}") + halName);
    const QRegExp dbusStart(QStringLiteral("S[0-9]{1,2}") + dbusName);

    auto link = [](const QString &target, const QString &linkPath) {
        if (::symlink(QFile::encodeName(target).constData(),
                      QFile::encodeName(linkPath).constData()) != 0 &&
            debug)
            fprintf(pFile, "ScriptManager::addDaemonToStart(): could not create \"%s\"\n",
                    linkPath.toLocal8Bit().constData());
    };

    for (int level = 0; level <= 6; ++level) {
        const QString dirPath =
            Korvix::systemPath(QStringLiteral("%1/rc%2.d").arg(base).arg(level));
        QDir dir(dirPath);
        if (!dir.exists())
            continue;

        // Links whose target lies outside this root (or is gone) still count as entries, so
        // stale links of the daemon are cleaned up too; only directories are passed over.
        QStringList names;
        const QFileInfoList entries = dir.entryInfoList(QDir::AllEntries | QDir::System |
                                                        QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QFileInfo &entry : entries) {
            if (QFileInfo(Korvix::resolveSystemLink(entry.filePath())).isDir())
                continue;
            names.append(entry.fileName());
        }

        bool halStarted = false;
        bool dbusStarted = false;
        for (const QString &name : names) {
            QRegExp matcher = stale;
            if (matcher.exactMatch(name))
                QFile::remove(dir.filePath(name));
            QRegExp halMatcher = halStart;
            QRegExp dbusMatcher = dbusStart;
            halStarted = halStarted || halMatcher.exactMatch(name);
            dbusStarted = dbusStarted || dbusMatcher.exactMatch(name);
        }

        if (!halName.isEmpty() && !halStarted)
            link(initDir + QLatin1Char('/') + halName,
                 dir.filePath(QStringLiteral("S12") + halName));
        if (!dbusName.isEmpty() && !dbusStarted)
            link(initDir + QStringLiteral("/dbus"), dir.filePath(QStringLiteral("S11dbus")));

        const QChar letter =
            (level == 0 || level == 1 || level == 6) ? QLatin1Char('K') : QLatin1Char('S');
        link(initDir + QLatin1Char('/') + daemonName,
             dir.filePath(letter + QString::number(order) + daemonName));
    }
}
