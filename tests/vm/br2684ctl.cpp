// SPDX-License-Identifier: GPL-2.0-or-later
// The one stand-in of the real-kernel test machine. The machine has no ATM line, so the RFC 2684
// bridge helper cannot make a real nas<n> on an ATM channel; this program takes its place with
// the same command line,
//   br2684ctl_amd64 [-b] [-c <n>] [-e 0|1] [-s <bytes>] [-p 0|1] [-q <qos>] -a [itf.]vpi.vci
// and makes nas<n> one end of a veth pair whose other end joins the provider's bridge in the
// provider's network namespace, both named in /run/korvix-vm-line ("<namespace> <bridge>").
// Like the real helper it stays running (in the background with -b), writes /var/run/nas<n>.pid,
// and nas<n> goes when it ends, by whatever signal: a small keeper process, told by the kernel
// when the helper dies, removes the device and the pid file.
#include "simtools.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <net/if.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

const char *lineFile = "/run/korvix-vm-line";

int run(const std::vector<std::string> &command)
{
    const pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        std::vector<char *> argv;
        for (const std::string &word : command)
            argv.push_back(const_cast<char *>(word.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Waits for the helper's death (the kernel sends SIGUSR1), then takes nas<n> and the pid file
// away as the real helper's ending takes its device away.
void keep(pid_t helper, const std::string &device, const std::string &pidFile)
{
    prctl(PR_SET_NAME, "korvix-vm-keeper", 0, 0, 0);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGUSR1);
    sigprocmask(SIG_BLOCK, &set, nullptr);
    prctl(PR_SET_PDEATHSIG, SIGUSR1, 0, 0, 0);
    if (getppid() == helper) {
        int signal = 0;
        sigwait(&set, &signal);
    }
    run({"ip", "link", "del", device});
    std::ifstream in(pidFile);
    long pid = 0;
    if (in >> pid && pid == long(helper))
        unlink(pidFile.c_str());
    _exit(0);
}

} // namespace

int main(int argc, char **argv)
{
    const char *name = strrchr(argv[0], '/') ? strrchr(argv[0], '/') + 1 : argv[0];
    // The command line the daemon gives, read as the simulated helper reads it.
    Sim::BridgeCommand command;
    std::string problem;
    if (!Sim::parseBridgeCommand(argc, argv, &command, &problem)) {
        fprintf(stderr, "%s: %s\n", name, problem.c_str());
        return 1;
    }
    const bool background = command.background;
    const std::string &number = command.number;
    std::ifstream line(lineFile);
    std::string netns;
    std::string bridge;
    if (!(line >> netns >> bridge)) {
        fprintf(stderr, "%s: no ATM line: %s names none (test machine stand-in)\n", name, lineFile);
        return 1;
    }
    const std::string device = "nas" + number;
    if (if_nametoindex(device.c_str()) != 0) {
        fprintf(stderr, "%s: Interface \"%s\" already exists\n", name, device.c_str());
        return 1;
    }
    const std::string far = "line" + number;
    if (run({"ip", "link", "add", device, "type", "veth", "peer", "name", far, "netns", netns}) !=
            0 ||
        run({"ip", "-n", netns, "link", "set", far, "master", bridge, "up"}) != 0) {
        fprintf(stderr, "%s: could not make %s on the provider's line\n", name, device.c_str());
        run({"ip", "link", "del", device});
        return 1;
    }
    printf("%s: Interface \"%s\" created successfully\n", name, device.c_str());
    fflush(stdout);

    if (background && !Sim::detach()) {
        fprintf(stderr, "%s: could not go to the background\n", name);
        run({"ip", "link", "del", device});
        return 1;
    }
    const pid_t helper = getpid();
    const std::string pidFile = "/var/run/" + device + ".pid";
    Sim::writeFile(pidFile, std::to_string(helper) + '\n');
    if (background)
        Sim::closeStandardStreams();
    if (fork() == 0)
        keep(helper, device, pidFile);
    if (background)
        Sim::ready();
    // The device lives as long as this process; SIGTERM, SIGINT, SIGHUP or SIGKILL end it.
    for (;;)
        pause();
}
