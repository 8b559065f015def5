// SPDX-License-Identifier: GPL-2.0-or-later
// Entry point of the connection daemon: detaches, keeps a single instance, turns the ending
// signals into an orderly exit and serves the bus until then.
#include "daemonlog.h"
#include "debuglog.h"
#include "korvix_daemon.h"
#include "lockfile.h"
#include "systempath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
int signalPipe[2] = {-1, -1};

// Only async-signal-safe work here: the event loop reads the number and does the rest.
void onSignal(int number)
{
    const unsigned char byte = static_cast<unsigned char>(number);
    const ssize_t written = write(signalPipe[1], &byte, 1);
    (void)written;
}

void installSignalHandlers(QCoreApplication &app)
{
    if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        unsigned char number = 0;
        if (read(signalPipe[0], &number, 1) != 1)
            return;
        printf("Korvix Daemon: Signal %d handled\n", int(number));
        fflush(stdout);
        fflush(pFile);
        // The lock goes with the process; pppd and the link are left as they are.
        _exit(255);
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    for (int number : {SIGINT, SIGHUP, SIGTERM})
        sigaction(number, &action, nullptr);
}

// The lock file lives in a directory others may write to on some systems: a link planted there
// could make root create or lock a file elsewhere, and a file someone else owns could be held
// by them to keep the daemon from starting.
bool lockFileIsSafe(const QString &path, QString *why)
{
    struct stat st;
    if (lstat(QFile::encodeName(path).constData(), &st) != 0)
        return true; // created below
    if (S_ISLNK(st.st_mode)) {
        *why = QStringLiteral("is a link");
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        *why = QStringLiteral("is not a plain file");
        return false;
    }
    if (st.st_uid != geteuid()) {
        *why = QStringLiteral("belongs to another user");
        return false;
    }
    return true;
}
} // namespace

int main(int argc, char **argv)
{
    qInstallMessageHandler(DaemonLog::messageHandler);
    setDebug(true, DaemonLog::verboseLogPath());

    const pid_t pid = fork();
    if (pid < 0) {
        fprintf(stderr, "Korvix Daemon: Failed to fork (%i)!\n", int(pid));
        return -1;
    }
    if (pid > 0)
        return 0;

    // A session of its own, so closing the terminal it was started from does not end it, and
    // a closed pipe on its output is no reason to die either.
    setsid();
    signal(SIGPIPE, SIG_IGN);

    const QString lockPath = Korvix::systemPath(QStringLiteral("/var/lock/korvixdaemon"));
    QDir().mkpath(QFileInfo(lockPath).path());
    QString why;
    if (!lockFileIsSafe(lockPath, &why)) {
        fprintf(stderr, "Korvix Daemon: The lock file %s %s, refusing to start.\n",
                QFile::encodeName(lockPath).constData(), why.toLocal8Bit().constData());
        return -2;
    }
    if (lockFile(lockPath) < 0) {
        fprintf(stderr, "Korvix Daemon: It seems that the daemon is already running.\n");
        return -2;
    }

    // The plain Unix event loop is all a daemon needs; the GLib one only costs memory.
    qputenv("QT_NO_GLIB", "1");
    QCoreApplication app(argc, argv);
    installSignalHandlers(app);
    const QStringList switches = {QStringLiteral("--debug"), QStringLiteral("-debug"),
                                  QStringLiteral("-d"), QStringLiteral("--verbose"),
                                  QStringLiteral("-v")};
    for (const QString &argument : app.arguments().mid(1)) {
        if (switches.contains(argument))
            debug = true;
    }

    Korvix_Daemon daemon;
    const int status = daemon.start();
    if (status != 0)
        return status;
    if (debug) {
        printf("Korvix Daemon: started.\n");
        fflush(stdout);
    }
    return app.exec();
}
