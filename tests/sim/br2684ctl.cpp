// SPDX-License-Identifier: GPL-2.0-or-later
// Simulated RFC 2684 bridge helper for tests and the demo:
//   br2684ctl [-b] [-c <n>] [-e 0|1] [-s <bytes>] [-p 0|1] [-q <qos>] -a [itf.]vpi.vci
// makes a TAP device nas<n> standing for the bridged ATM interface in the caller's network
// namespace, writes $KORVIX_SYSROOT/var/run/nas<n>.pid and keeps the device until SIGTERM,
// SIGINT or SIGHUP; with -b it does so in the background. Installed under the names the daemon
// runs as well.
#include "simtools.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <linux/if_tun.h>
#include <string>
#include <unistd.h>

namespace {

int usage(const char *name)
{
    fprintf(stderr,
            "Usage: %s [-b] [[-c number] [-e 0|1] [-s sndbuf] [-q qos] [-p 0|1] "
            "[-a [itf.]vpi.vci]*]*\n",
            name);
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    const char *name = strrchr(argv[0], '/') ? strrchr(argv[0], '/') + 1 : argv[0];
    if (Sim::sysroot().empty()) {
        fprintf(stderr, "%s (simulated): KORVIX_SYSROOT is not set\n", name);
        return 2;
    }
    Sim::logCall(argc, argv);

    Sim::BridgeCommand command;
    std::string problem;
    if (!Sim::parseBridgeCommand(argc, argv, &command, &problem)) {
        fprintf(stderr, "%s: %s\n", name, problem.c_str());
        return usage(name);
    }
    const bool background = command.background;
    const std::string &number = command.number;

    // A device in the machine's own namespace would show up on the machine's network.
    if (Sim::inMachineNamespace()) {
        fprintf(stderr,
                "%s (simulated): refusing to create an interface in the machine's own "
                "network namespace\n",
                name);
        return 1;
    }
    const int signalFd = Sim::blockEndingSignals();
    std::string ifname;
    std::string error;
    const int tap = Sim::openDevice("nas" + number, IFF_TAP, &ifname, &error);
    if (tap < 0) {
        fprintf(stderr, "%s: Interface \"nas%s\" could not be created: %s\n", name, number.c_str(),
                error.c_str());
        return 1;
    }
    if (background && !Sim::detach()) {
        fprintf(stderr, "%s: could not go to the background\n", name);
        return 1;
    }
    const std::string pidFile = Sim::rootPath("/var/run/" + ifname + ".pid");
    Sim::writeFile(pidFile, std::to_string(getpid()) + '\n');
    if (background) {
        Sim::ready();
        Sim::closeStandardStreams();
    }
    Sim::waitForSignal(signalFd, -1);
    close(tap);
    unlink(pidFile.c_str());
    return 0;
}
