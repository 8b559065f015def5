// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <csignal>
#include <string>
#include <vector>

// What the simulated system tools share: the system root, the call log of the fakes, network
// devices made in the caller's namespace, pid files, and waiting for the ending signals.
namespace Sim {

// The directory KORVIX_SYSROOT names; empty when unset.
std::string sysroot();
// "/var/run/x.pid" -> "<root>/var/run/x.pid"
std::string rootPath(const std::string &systemPath);

// Appends "name<TAB>arg<TAB>arg...\n" to <root>/.fakes/commands.log, as the shell fakes do.
void logCall(int argc, char **argv);

// True when this process shares the network namespace of pid 1, that is the machine's own.
bool inMachineNamespace();
// Opens a TUN (IFF_TUN) or TAP (IFF_TAP) device without packet information. The name may hold
// "%d" for the kernel to number it; the name given comes back in *name. -1 with *error on failure.
int openDevice(const std::string &pattern, short kind, std::string *name, std::string *error);
bool deviceExists(const std::string &name);
// "[interface.]vpi.vci", all decimal, as the PPPoA plug-in and the bridge helper take it.
bool isAtmAddress(const std::string &word);

// The bridge helper's command line as the daemon gives it, "[-b] -c <n> [-e 0|1] [-s <bytes>]
// [-p 0|1] [-q <qos>] -a [itf.]vpi.vci": the options that tune the real helper's ATM socket take
// their value and change nothing. False, with a message for the user, on anything else.
struct BridgeCommand
{
    bool background = false;
    std::string number = "0";
    std::string address;
};
bool parseBridgeCommand(int argc, char **argv, BridgeCommand *command, std::string *error);

bool readFile(const std::string &path, std::string *content, int *error = nullptr);
// Writes through a temporary file in the same directory, so a reader never sees half of it.
bool writeFile(const std::string &path, const std::string &content);
bool makeParents(const std::string &path);

// SIGTERM, SIGINT and SIGHUP are blocked and read from a descriptor instead, so every wait of the
// program can end on them.
int blockEndingSignals();
// Waits up to timeoutMs (-1: for ever) for one of them: its number, or 0 on timeout.
int waitForSignal(int signalFd, int timeoutMs);
// The same wait on a point-to-point TUN device whose far end answers ICMP echo requests, as an
// access server does: a ping through the link then moves its counters both ways.
int waitForSignalAnsweringPings(int signalFd, int device, int timeoutMs);

// Detaches as a daemon does: a child carries on and this call returns in it with true; the
// parent waits until the child calls ready() and then exits with code 0.
bool detach();
void ready();
// Points standard input, output and error at /dev/null.
void closeStandardStreams();

} // namespace Sim
