// SPDX-License-Identifier: GPL-2.0-or-later
#include "generatorthread.h"

#include "atomicfile.h"
#include "logredactor.h"
#include "reportformat.h"
#include "systeminfo.h"
#include "systempath.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkInterface>
#include <QProcess>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/klog.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString reportName = QStringLiteral("korvix-ng.log");
const QString kernelLogName = QStringLiteral("kernel.log");
const QString archiveName = QStringLiteral("korvix_log.tbz2");
// The archive is packed in a directory of its own, so no copied log can share its name.
const QString packDirName = QStringLiteral("pack");

// Files whose content must never reach the archive: they hold the account.
const char *const accountFiles[] = {"/etc/ppp/pap-secrets", "/etc/ppp/chap-secrets",
                                    "/etc/ppp/peers/korvix", "/etc/ppp/peers/korvix_unicorn"};

// Where the private work directory is made: the system's temporary directory, in the system root.
QString temporaryBase()
{
    QString base = QDir::tempPath();
    // Qt answers an empty path when TMPDIR names no usable directory; never fall back to "/".
    if (!base.startsWith(QLatin1Char('/')))
        base = QStringLiteral("/tmp");
    return Korvix::systemPath(base);
}

QString errnoText()
{
    return QString::fromLocal8Bit(strerror(errno));
}

QByteArray runForOutput(const QString &program, const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments, QIODevice::ReadOnly);
    if (!process.waitForStarted(30000))
        return QByteArray();
    process.waitForFinished(30000);
    return process.readAllStandardOutput();
}

// The end of a regular file, refusing links, devices and pipes; false when it cannot be read.
bool readLogFile(const QString &path, QByteArray *content, qint64 *offset, struct stat *info)
{
    const int fd =
        open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = fstat(fd, info) == 0 && S_ISREG(info->st_mode);
    // One byte more than the limit, to tell whether the kept part starts a line.
    const qint64 wanted = GeneratorThread::copyLimit + 1;
    *offset = ok && info->st_size > wanted ? info->st_size - wanted : 0;
    if (ok && *offset > 0)
        ok = lseek(fd, off_t(*offset), SEEK_SET) == off_t(*offset);
    content->clear();
    char buffer[65536];
    while (ok && content->size() < wanted) {
        const ssize_t n =
            read(fd, buffer, size_t(qMin<qint64>(sizeof buffer, wanted - content->size())));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            ok = false;
        if (n <= 0)
            break;
        content->append(buffer, int(n));
    }
    close(fd);
    return ok;
}

} // namespace

GeneratorThread::GeneratorThread()
    : m_logFile(new QFile), m_kernelLogFile(new QFile), m_workDirectory(nullptr)
{}

GeneratorThread::~GeneratorThread()
{
    // Never destroy a running thread: the wizard only lets go of it at the end, but be sure.
    wait();
    removeWorkDirectory();
    delete m_logFile;
    delete m_kernelLogFile;
}

void GeneratorThread::run()
{
    m_succeeded = false;
    m_error.clear();
    if (!makeWorkDirectory()) {
        const QString why = errnoText();
        fail(QStringLiteral("could not make a private directory in %1: %2")
                 .arg(temporaryBase(), why));
        return;
    }
    if (!writeReport()) {
        removeWorkDirectory();
        return;
    }
    writeKernelLog();
    copySuiteLogs();

    const QString packed = m_workDirectory->filePath(packDirName + QLatin1Char('/') + archiveName);
    QString error;
    if (!pack(packed)) {
        // pack() has said why.
    } else if (const Owner owner =
                   invokingUser(QProcessEnvironment::systemEnvironment(), geteuid());
               !placeArchive(packed, archivePathFor(owner), owner, &error)) {
        fail(error);
    } else {
        m_succeeded = true;
    }
    removeWorkDirectory();
}

bool GeneratorThread::makeWorkDirectory()
{
    // mkdtemp makes a new directory of mode 0700 under a name nobody could guess or plant.
    QByteArray name = QFile::encodeName(temporaryBase() + QStringLiteral("/korvix_log-XXXXXX"));
    if (!mkdtemp(name.data()))
        return false;
    m_workDirectory = new QDir(QFile::decodeName(name));
    m_created.clear();
    if (mkdir(QFile::encodeName(m_workDirectory->filePath(packDirName)).constData(), 0700) != 0) {
        const int saved = errno;
        removeWorkDirectory();
        errno = saved;
        return false;
    }
    m_logFile->setFileName(m_workDirectory->filePath(reportName));
    m_kernelLogFile->setFileName(m_workDirectory->filePath(kernelLogName));
    return true;
}

bool GeneratorThread::writeReport()
{
    if (!m_logFile->open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        fprintf(stderr, "Fatal error: could not open %s in WriteOnly mode!\n",
                qPrintable(m_logFile->fileName()));
        fail(QStringLiteral("could not open %1: %2")
                 .arg(m_logFile->fileName(), m_logFile->errorString()));
        return false;
    }
    m_created.append(reportName);

    QString text = m_gatheredInfo;
    text += ReportFormat::systemSection(
        Korvix::SystemInfo::getDistributionName(), Korvix::SystemInfo::getDistributionRelease(),
        Korvix::SystemInfo::getKernelRelease(), Korvix::SystemInfo::getProcessorArchitecture(),
        Korvix::SystemInfo::getArchitecture());
    text += ReportFormat::usbSection(runForOutput(QStringLiteral("lsusb"), {}));
    text += gatherInterfaces();

    QFile resolvConf(
        Korvix::resolveSystemLink(Korvix::systemPath(QStringLiteral("/etc/resolv.conf"))));
    const bool resolvRead = resolvConf.open(QIODevice::ReadOnly);
    text += ReportFormat::dnsSection(resolvRead ? resolvConf.readAll() : QByteArray(), resolvRead);

    const QDir::Filters files = QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot;
    const QDir firmware(Korvix::systemPath(ReportFormat::firmwareDirectory()));
    const QString driverDirectory = ReportFormat::driverFirmwareDirectory();
    const QDir driverFirmware(Korvix::systemPath(driverDirectory));
    text += ReportFormat::firmwareSection(
        firmware.exists() ? firmware.entryList({QStringLiteral("*.bin*")}, files) : QStringList(),
        !driverDirectory.isEmpty() && driverFirmware.exists()
            ? driverFirmware.entryList({QStringLiteral("*.bin*"), QStringLiteral("*.fw")}, files)
            : QStringList());

    text +=
        ReportFormat::routingSection(runForOutput(QStringLiteral("route"), {QStringLiteral("-n")}));

    QList<ReportFormat::FilePermissions> permissions;
    for (const char *path :
         {"/etc/init.d/korvixd", "/etc/ppp/peers/korvix_unicorn", "/etc/ppp/peers/korvix",
          "/etc/ppp/options", "/etc/ppp/chap-secrets", "/etc/ppp/pap-secrets"}) {
        const QFileInfo info(Korvix::systemPath(QLatin1String(path)));
        permissions.append({QLatin1String(path), info.exists(), info.permissions()});
    }
    text += ReportFormat::permissionsSection(permissions);

    const QByteArray bytes = text.toLocal8Bit();
    const bool written = m_logFile->write(bytes) == bytes.size() && m_logFile->flush();
    const QString error = m_logFile->errorString();
    m_logFile->close();
    if (!written) {
        fail(QStringLiteral("could not write %1: %2").arg(m_logFile->fileName(), error));
        return false;
    }
    return true;
}

QString GeneratorThread::gatherInterfaces() const
{
    QList<ReportFormat::InterfaceInfo> interfaces;
    for (const QNetworkInterface &iface : QNetworkInterface::allInterfaces()) {
        ReportFormat::InterfaceInfo info;
        const QNetworkInterface::InterfaceFlags flags = iface.flags();
        info.name = iface.name();
        info.up = flags.testFlag(QNetworkInterface::IsUp);
        info.running = flags.testFlag(QNetworkInterface::IsRunning);
        info.pointToPoint = flags.testFlag(QNetworkInterface::IsPointToPoint);
        info.loopBack = flags.testFlag(QNetworkInterface::IsLoopBack);
        info.multicast = flags.testFlag(QNetworkInterface::CanMulticast);
        info.broadcast = flags.testFlag(QNetworkInterface::CanBroadcast);
        info.hardwareAddress = iface.hardwareAddress();
        for (const QNetworkAddressEntry &entry : iface.addressEntries())
            info.addresses.append(
                {entry.broadcast().toString(), entry.ip().toString(), entry.netmask().toString()});
        interfaces.append(info);
    }
    return ReportFormat::interfacesSection(interfaces);
}

void GeneratorThread::writeKernelLog()
{
    // Without the right to read it (dmesg_restrict) klogctl answers -1: the log stays empty.
    QByteArray text;
    const int size = klogctl(10, nullptr, 0); // the size of the kernel's buffer
    QByteArray buffer(qBound(20000, size, 16 * 1024 * 1024), '\0');
    const int length = klogctl(3, buffer.data(), buffer.size());
    if (length > 0)
        text = ReportFormat::kernelLogText(buffer.left(length));
    if (!m_kernelLogFile->open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return;
    m_created.append(kernelLogName);
    m_kernelLogFile->write(text);
    m_kernelLogFile->close();
}

void GeneratorThread::copySuiteLogs()
{
    LogRedactor redactor;
    QList<QPair<dev_t, ino_t>> forbidden;
    for (const char *path : accountFiles) {
        const QString file = Korvix::systemPath(QLatin1String(path));
        struct stat info;
        if (stat(QFile::encodeName(file).constData(), &info) == 0)
            forbidden.append({info.st_dev, info.st_ino});
        QFile secrets(file);
        if (QByteArray(path).endsWith("-secrets") && secrets.open(QIODevice::ReadOnly))
            redactor.addPasswordsFromSecrets(secrets.readAll());
    }

    copyLog(Korvix::systemPath(QStringLiteral("/opt/korvix/daemon.log")),
            QStringLiteral("daemon.log"), redactor, forbidden);
    copyLog(Korvix::systemPath(QStringLiteral("/opt/korvix/debug.txt")),
            QStringLiteral("debug.txt"), redactor, forbidden);
    const QDir logs(Korvix::systemPath(QStringLiteral("/opt/korvix/logs")));
    const QStringList names =
        logs.entryList(QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : names)
        copyLog(logs.filePath(name), name, redactor, forbidden);
}

void GeneratorThread::copyLog(const QString &source, const QString &name,
                              const LogRedactor &redactor,
                              const QList<QPair<dev_t, ino_t>> &forbidden)
{
    // A name that begins with "-" would reach tar as an option.
    if (name.startsWith(QLatin1Char('-')) || m_created.contains(name))
        return;
    QByteArray content;
    qint64 offset = 0;
    struct stat info;
    if (!readLogFile(source, &content, &offset, &info) ||
        forbidden.contains(qMakePair(info.st_dev, info.st_ino)))
        return;
    createFile(name, redactor.redact(LogRedactor::tail(content, copyLimit, offset)));
}

bool GeneratorThread::createFile(const QString &name, const QByteArray &content)
{
    QFile file(m_workDirectory->filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    m_created.append(name);
    return file.write(content) == content.size() && file.flush();
}

bool GeneratorThread::pack(const QString &archive)
{
    QStringList arguments{QStringLiteral("-C"), m_workDirectory->path(), QStringLiteral("-cjf"),
                          archive};
    arguments += m_created;
    QProcess tar;
    tar.setProcessChannelMode(QProcess::SeparateChannels);
    tar.start(QStringLiteral("tar"), arguments, QIODevice::ReadOnly);
    if (!tar.waitForStarted(-1)) {
        fail(QStringLiteral("could not start tar: %1").arg(tar.errorString()));
        return false;
    }
    tar.waitForFinished(-1);
    const QString output = QString::fromLocal8Bit(tar.readAllStandardError()).trimmed();
    if (tar.exitStatus() != QProcess::NormalExit) {
        fail(QStringLiteral("tar crashed"));
        return false;
    }
    if (tar.exitCode() != 0) {
        fail(QStringLiteral("tar failed with exit code %1: %2").arg(tar.exitCode()).arg(output));
        return false;
    }
    const QFileInfo packed(archive);
    if (!packed.isFile() || packed.isSymLink() || packed.size() == 0) {
        fail(QStringLiteral("tar left no archive"));
        return false;
    }
    return true;
}

void GeneratorThread::fail(const QString &reason)
{
    m_succeeded = false;
    m_error = reason;
    qWarning().noquote() << "Quillet: the log could not be generated:" << reason;
    emit writingFailed();
}

void GeneratorThread::removeWorkDirectory()
{
    if (!m_workDirectory)
        return;
    // Only what this run made; the directory is private, but nothing else is assumed.
    for (const QString &name : qAsConst(m_created))
        unlink(QFile::encodeName(m_workDirectory->filePath(name)).constData());
    m_created.clear();
    // Whatever tar left, a whole archive or a part of one.
    unlink(
        QFile::encodeName(m_workDirectory->filePath(packDirName + QLatin1Char('/') + archiveName))
            .constData());
    rmdir(QFile::encodeName(m_workDirectory->filePath(packDirName)).constData());
    rmdir(QFile::encodeName(m_workDirectory->path()).constData());
    delete m_workDirectory;
    m_workDirectory = nullptr;
}

GeneratorThread::Owner GeneratorThread::invokingUser(const QProcessEnvironment &environment,
                                                     uid_t effectiveUid)
{
    Owner owner;
    if (effectiveUid != 0)
        return owner; // only root can give a file away, and only root needs to
    bool uidOk = false;
    bool gidOk = false;
    if (environment.contains(QStringLiteral("SUDO_UID"))) {
        owner.uid = environment.value(QStringLiteral("SUDO_UID")).toUInt(&uidOk);
        owner.gid = environment.value(QStringLiteral("SUDO_GID")).toUInt(&gidOk);
    } else if (environment.contains(QStringLiteral("PKEXEC_UID"))) {
        owner.uid = environment.value(QStringLiteral("PKEXEC_UID")).toUInt(&uidOk);
        const struct passwd *user = uidOk ? getpwuid(owner.uid) : nullptr;
        gidOk = user != nullptr;
        if (user)
            owner.gid = user->pw_gid;
    }
    owner.valid = uidOk && gidOk && owner.uid != 0;
    return owner;
}

namespace {

// Where placing the archive stopped, and the error number then; filled in a child process, so
// it is plain data.
struct Placement
{
    enum Step {
        Done,
        ActAsUser,
        OpenDirectory,
        TargetIsLink,
        TargetNotRegular,
        Create,
        Read,
        Write,
        Rename
    };
    int step = Done;
    int error = 0;
};

Placement failedAt(int step)
{
    Placement result;
    result.step = step;
    result.error = errno;
    return result;
}

// Copies sourceFd into directory/name through a new file beside it, all relative to the directory
// once opened: whatever is renamed or swapped on the way later, the file lands there or nowhere.
// Only system calls, so it can run in a child of this threaded process.
Placement placeInDirectory(int sourceFd, const char *directory, const char *name, char *tmpName)
{
    const int dir = open(directory, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return failedAt(Placement::OpenDirectory);
    Placement result;
    struct stat existing;
    if (fstatat(dir, name, &existing, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(existing.st_mode)) {
        result.step =
            S_ISLNK(existing.st_mode) ? Placement::TargetIsLink : Placement::TargetNotRegular;
        close(dir);
        return result;
    }
    // A name like mkstemp's, made relative to the directory: ".<name>.XXXXXX".
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const size_t length = strlen(tmpName);
    int fd = -1;
    for (int tries = 0; fd < 0 && tries < 100; ++tries) {
        unsigned char random[6] = {};
        if (getrandom(random, sizeof random, 0) != ssize_t(sizeof random))
            break;
        for (size_t i = 0; i < 6; ++i)
            tmpName[length - 6 + i] = letters[random[i] % (sizeof letters - 1)];
        fd = openat(dir, tmpName, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        result = failedAt(Placement::Create);
        close(dir);
        return result;
    }
    char buffer[65536];
    while (result.step == Placement::Done) {
        const ssize_t got = read(sourceFd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            result = failedAt(Placement::Read);
        if (got <= 0)
            break;
        for (ssize_t done = 0; done < got && result.step == Placement::Done;) {
            const ssize_t n = write(fd, buffer + done, size_t(got - done));
            if (n < 0 && errno != EINTR)
                result = failedAt(Placement::Write);
            if (n > 0)
                done += n;
        }
    }
    if (result.step == Placement::Done && (fchmod(fd, 0600) != 0 || fsync(fd) != 0))
        result = failedAt(Placement::Write);
    if (close(fd) != 0 && result.step == Placement::Done)
        result = failedAt(Placement::Write);
    if (result.step == Placement::Done && renameat(dir, tmpName, dir, name) != 0)
        result = failedAt(Placement::Rename);
    if (result.step != Placement::Done)
        unlinkat(dir, tmpName, 0);
    close(dir);
    return result;
}

// The same, done by a child process that is the given user and nothing more: root acting for a
// user writes into that user's directory with that user's rights only, so no link or swapped
// directory there can make it write anywhere the user could not.
Placement placeAsUser(int sourceFd, const char *directory, const char *name, char *tmpName,
                      uid_t uid, gid_t gid)
{
    int channel[2];
    if (pipe2(channel, O_CLOEXEC) != 0)
        return failedAt(Placement::ActAsUser);
    const pid_t child = fork();
    if (child < 0) {
        const Placement result = failedAt(Placement::ActAsUser);
        close(channel[0]);
        close(channel[1]);
        return result;
    }
    if (child == 0) {
        close(channel[0]);
        Placement result;
        if (setgroups(0, nullptr) != 0 || setresgid(gid, gid, gid) != 0 ||
            setresuid(uid, uid, uid) != 0 || geteuid() != uid || getegid() != gid)
            result = failedAt(Placement::ActAsUser);
        else
            result = placeInDirectory(sourceFd, directory, name, tmpName);
        const ssize_t sent = write(channel[1], &result, sizeof result);
        _exit(sent == ssize_t(sizeof result) ? 0 : 1);
    }
    close(channel[1]);
    Placement result;
    ssize_t got;
    do
        got = read(channel[0], &result, sizeof result);
    while (got < 0 && errno == EINTR);
    close(channel[0]);
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    if (got != ssize_t(sizeof result)) {
        result.step = Placement::ActAsUser;
        result.error = ECHILD;
    }
    return result;
}

// The user database's entry for uid: home directory and group; false when there is none.
bool userEntry(uid_t uid, QString *home, gid_t *gid)
{
    struct passwd entry;
    struct passwd *found = nullptr;
    char buffer[16384];
    if (getpwuid_r(uid, &entry, buffer, sizeof buffer, &found) != 0 || !found)
        return false;
    if (home)
        *home = QFile::decodeName(found->pw_dir ? found->pw_dir : "");
    if (gid)
        *gid = found->pw_gid;
    return true;
}

} // namespace

QString GeneratorThread::archivePath()
{
    return archivePathFor(invokingUser(QProcessEnvironment::systemEnvironment(), geteuid()));
}

QString GeneratorThread::archivePathFor(const Owner &owner)
{
    // Run through sudo or pkexec the home may be root's: the archive is for the user who asked.
    QString home = QDir::homePath();
    struct stat st;
    QString userHome;
    if (owner.valid &&
        (stat(QFile::encodeName(home).constData(), &st) != 0 || st.st_uid != owner.uid) &&
        userEntry(owner.uid, &userHome, nullptr) && userHome.startsWith(QLatin1Char('/')))
        home = userHome;
    return home + QLatin1Char('/') + archiveName;
}

bool GeneratorThread::placeArchive(const QString &source, const QString &target, const Owner &owner,
                                   QString *error)
{
    const QString directory = QFileInfo(target).absolutePath();
    Owner actor = owner;
    struct stat st;
    // Root writing into another user's directory (su without a login shell keeps that HOME)
    // does it as that user too.
    if (!actor.valid && geteuid() == 0 &&
        stat(QFile::encodeName(directory).constData(), &st) == 0 && st.st_uid != 0) {
        actor.valid = true;
        actor.uid = st.st_uid;
        if (!userEntry(st.st_uid, nullptr, &actor.gid))
            actor.gid = st.st_gid;
    }

    const int sourceFd = open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
    if (sourceFd < 0) {
        if (error)
            *error = QStringLiteral("could not read %1: %2").arg(source, errnoText());
        return false;
    }
    const QByteArray dirName = QFile::encodeName(directory);
    const QByteArray name = QFile::encodeName(QFileInfo(target).fileName());
    QByteArray tmpName = '.' + name + ".XXXXXX";
    const Placement result =
        actor.valid
            ? placeAsUser(sourceFd, dirName.constData(), name.constData(), tmpName.data(),
                          actor.uid, actor.gid)
            : placeInDirectory(sourceFd, dirName.constData(), name.constData(), tmpName.data());
    close(sourceFd);
    if (result.step == Placement::Done)
        return true;
    if (error) {
        const QString why = QString::fromLocal8Bit(strerror(result.error));
        switch (result.step) {
        case Placement::ActAsUser:
            *error = QStringLiteral("could not act as user %1: %2").arg(actor.uid).arg(why);
            break;
        case Placement::TargetIsLink:
            *error = QStringLiteral("%1 is a symbolic link; it was left alone").arg(target);
            break;
        case Placement::TargetNotRegular:
            *error = QStringLiteral("%1 is not a regular file").arg(target);
            break;
        case Placement::OpenDirectory:
        case Placement::Create:
            *error = QStringLiteral("could not write in %1: %2").arg(directory, why);
            break;
        case Placement::Read:
            *error = QStringLiteral("could not read %1: %2").arg(source, why);
            break;
        default:
            *error = QStringLiteral("could not write %1: %2").arg(target, why);
        }
    }
    return false;
}
