// SPDX-License-Identifier: GPL-2.0-or-later
// Entry point of the connection daemon: detaches, keeps a single instance, turns the ending
// signals into an orderly exit and serves the bus until then.
#include "daemonlog.h"
#include "debuglog.h"
#include "korvix_daemon.h"
#include "lockfile.h"
#include "privatedirectory.h"
#include "systempath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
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

// The lock lives in a directory of root's own (/run/korvixd, made by the service manager or
// here), so no other user can make or hold the lock file first and keep the daemon from starting.
bool makeRuntimeDirectory(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    if (mkdir(QFile::encodeName(path).constData(), 0755) == 0)
        return true;
    QString why;
    if (errno != EEXIST)
        why = QString::fromLocal8Bit(strerror(errno));
    else if (Korvix::inspectPrivateDirectory(path, &why) == Korvix::DirectoryState::Usable)
        return true;
    fprintf(stderr, "Korvix Daemon: Cannot use %s: %s, refusing to start.\n",
            QFile::encodeName(path).constData(), why.toLocal8Bit().constData());
    return false;
}
} // namespace

int main(int argc, char **argv)
{
    qInstallMessageHandler(DaemonLog::messageHandler);

    // Locked before the fork, so a start that cannot run says so in its exit code; the lock goes
    // with the descriptor into the child and stays when the parent exits.
    const QString runtimeDir = Korvix::systemPath(QStringLiteral("/run/korvixd"));
    if (!makeRuntimeDirectory(runtimeDir))
        return -2;
    if (lockFileInherited(runtimeDir + QStringLiteral("/korvixdaemon")) < 0) {
        fprintf(stderr, "Korvix Daemon: It seems that the daemon is already running.\n");
        return -2;
    }
    // Only the instance that holds the lock starts its logs anew: a second start must not empty
    // the running daemon's.
    setDebug(true, DaemonLog::verboseLogPath());
    fflush(nullptr);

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
