// SPDX-License-Identifier: GPL-2.0-or-later
#include "simtools.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <linux/if_tun.h>
#include <net/if.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/signalfd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {
// Write end of the pipe that detach() makes, held only in the detached child until ready() sends
// one byte on it and closes it; -1 in a process that never detached or has already reported.
int readyFd = -1;

// Loops because write may take only part of the data; an interrupted write is tried again, while
// an error or a zero-length write gives false with part of the data possibly already written.
bool writeAll(int fd, const std::string &data)
{
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += size_t(n);
    }
    return true;
}
} // namespace

std::string Sim::sysroot()
{
    // Unset gives an empty root, so rootPath leaves a system path as it is: "/var/run/x.pid" stays
    // "/var/run/x.pid".
    const char *root = getenv("KORVIX_SYSROOT");
    return root ? std::string(root) : std::string();
}

std::string Sim::rootPath(const std::string &systemPath)
{
    return sysroot() + systemPath;
}

void Sim::logCall(int argc, char **argv)
{
    // Only the base name is logged, so "/usr/bin/x a b" becomes "x\ta\tb\n" whichever path the
    // program was started by.
    std::string name = argv[0];
    const size_t slash = name.rfind('/');
    if (slash != std::string::npos)
        name.erase(0, slash + 1);
    std::string line = name;
    for (int i = 1; i < argc; ++i)
        line += '\t' + std::string(argv[i]);
    line += '\n';
    const std::string path = rootPath("/.fakes/commands.log");
    // The result is not checked: when the directories cannot be made, open fails below and the
    // call is simply not logged, without stopping the caller.
    makeParents(path);
    // One write on a file opened for appending: lines of programs running side by side never mix.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd >= 0) {
        writeAll(fd, line);
        close(fd);
    }
}

// Namespaces are compared by the device and inode of their /proc/.../ns/net files, which are equal
// only for the same namespace.
bool Sim::inMachineNamespace()
{
    struct stat own, other;
    if (stat("/proc/self/ns/net", &own) != 0)
        return true; // cannot tell: assume the worst
    auto same = [&own, &other] { return own.st_ino == other.st_ino && own.st_dev == other.st_dev; };
    // A namespace made with "ip netns add" is one of the test's or the demo's own.
    if (DIR *named = opendir("/run/netns")) {
        while (const dirent *entry = readdir(named)) {
            const std::string path = std::string("/run/netns/") + entry->d_name;
            // Skipping names that begin with a dot passes over "." and "..", which would otherwise
            // stat as directories rather than namespace files.
            if (entry->d_name[0] != '.' && stat(path.c_str(), &other) == 0 && same()) {
                closedir(named);
                return false;
            }
        }
        closedir(named);
    }
    // Otherwise only one that differs from init's, where init's can be seen at all.
    return stat("/proc/1/ns/net", &other) != 0 || same();
}

int Sim::openDevice(const std::string &pattern, short kind, std::string *name, std::string *error)
{
    // Each open of the clone device gives a fresh descriptor; the TUNSETIFF below binds it to one
    // interface.
    const int fd = open("/dev/net/tun", O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        *error = std::string("/dev/net/tun: ") + strerror(errno);
        return -1;
    }
    struct ifreq request = {};
    // IFF_NO_PI makes every read and write carry a bare packet, with no prefix of flags and
    // protocol, which echoReply depends on.
    request.ifr_flags = short(kind | IFF_NO_PI);
    // At most IFNAMSIZ-1 characters are copied into a zeroed request, so a long pattern is cut
    // short but the name stays terminated.
    strncpy(request.ifr_name, pattern.c_str(), IFNAMSIZ - 1);
    if (ioctl(fd, TUNSETIFF, &request) != 0) {
        *error = pattern + ": " + strerror(errno);
        close(fd);
        return -1;
    }
    *name = request.ifr_name;
    return fd;
}

bool Sim::deviceExists(const std::string &name)
{
    // Asked of the kernel through a socket: /sys may still show another namespace.
    return if_nametoindex(name.c_str()) != 0;
}

bool Sim::isAtmAddress(const std::string &word)
{
    int dots = 0;
    bool digit = false;
    for (const char c : word) {
        if (c == '.') {
            if (!digit)
                return false;
            ++dots;
            digit = false;
        } else if (c >= '0' && c <= '9') {
            digit = true;
        } else {
            return false;
        }
    }
    return digit && (dots == 1 || dots == 2);
}

// The caller's content is cleared only after open succeeds, so a failed open leaves it untouched,
// while a failed read leaves what was read so far; *error gets errno only when error is non-null.
bool Sim::readFile(const std::string &path, std::string *content, int *error)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (error)
            *error = errno;
        return false;
    }
    content->clear();
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            if (error)
                *error = errno;
            close(fd);
            return false;
        }
        if (n == 0)
            break;
        content->append(buffer, size_t(n));
    }
    close(fd);
    return true;
}

bool Sim::makeParents(const std::string &path)
{
    // Starting the search at index 1 keeps the leading "/" from yielding an empty name; each
    // prefix ending before a slash is made, never the last part, e.g. "/a/b/c.log" makes "/a" and
    // "/a/b".
    for (size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        const std::string dir = path.substr(0, slash);
        // EEXIST counts as success, so directories that already exist, such as "/tmp", are passed
        // over.
        if (mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

bool Sim::writeFile(const std::string &path, const std::string &content)
{
    if (!makeParents(path))
        return false;
    // The pid in the name keeps two processes writing the same path at once from sharing one
    // temporary; being in the same directory lets rename replace the target in one step.
    const std::string temporary = path + ".tmp" + std::to_string(getpid());
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool ok = writeAll(fd, content);
    close(fd);
    // On a failed write or rename the temporary is removed and any earlier file at path stays as
    // it was.
    if (!ok || rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

int Sim::blockEndingSignals()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGHUP);
    // The signals must be blocked before they can be read: while blocked they stay pending and are
    // queued on the descriptor instead of ending the process.
    sigprocmask(SIG_BLOCK, &set, nullptr);
    // Returns -1 when signalfd fails; the signals then remain blocked all the same.
    return signalfd(-1, &set, SFD_CLOEXEC);
}

int Sim::waitForSignal(int signalFd, int timeoutMs)
{
    struct pollfd entry = {signalFd, POLLIN, 0};
    for (;;) {
        const int n = poll(&entry, 1, timeoutMs);
        if (n < 0 && errno == EINTR)
            continue;
        // A poll error other than EINTR also returns 0, so the caller cannot tell it apart from a
        // timeout.
        if (n <= 0)
            return 0;
        struct signalfd_siginfo info;
        // A short read returns to poll rather than reporting a signal.
        if (read(signalFd, &info, sizeof info) == ssize_t(sizeof info))
            return int(info.ssi_signo);
    }
}

namespace {

long long nowMs()
{
    struct timespec now;
    // The monotonic clock keeps a change of the wall clock from moving the deadline in
    // waitForSignalAnsweringPings.
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000LL + now.tv_nsec / 1000000;
}

// Turns an IPv4 ICMP echo request into its reply in place; false for anything else.
bool echoReply(unsigned char *packet, size_t length)
{
    // Needs at least a minimal IPv4 header, version 4 in the high nibble, and protocol 1, ICMP.
    if (length < 20 || (packet[0] >> 4) != 4 || packet[9] != 1)
        return false;
    // The low nibble counts 32-bit words, e.g. a first byte 0x45 gives 5 * 4 = 20 bytes.
    const size_t header = size_t(packet[0] & 0x0f) * 4;
    // There must be room for the 8-byte ICMP header after the IP header, and the type must be 8,
    // an echo request.
    if (header < 20 || length < header + 8 || packet[header] != 8)
        return false;
    unsigned char address[4];
    memcpy(address, packet + 12, 4); // swapping the addresses keeps the IP header's checksum
    memcpy(packet + 12, packet + 16, 4);
    memcpy(packet + 16, address, 4);
    unsigned char *icmp = packet + header;
    const size_t icmpLength = length - header;
    // Type 0 makes it an echo reply; code, identifier, sequence and data stay, so the sender
    // matches it to its request.
    icmp[0] = 0;
    // The checksum field is zeroed first because the sum runs over the whole ICMP message,
    // checksum included.
    icmp[2] = icmp[3] = 0;
    unsigned long sum = 0;
    for (size_t i = 0; i + 1 < icmpLength; i += 2)
        sum += (unsigned(icmp[i]) << 8) | icmp[i + 1];
    // An odd last byte is summed as the high byte of a word whose low byte is zero.
    if (icmpLength % 2)
        sum += unsigned(icmp[icmpLength - 1]) << 8;
    // Carries are folded back in, e.g. 0x1A2B3 becomes 0xA2B3 + 0x1 = 0xA2B4, until the sum fits
    // in 16 bits.
    while (sum >> 16)
        sum = (sum & 0xffff) + (sum >> 16);
    // The ones' complement of the sum is stored high byte first, as the network order requires.
    icmp[2] = static_cast<unsigned char>((~sum >> 8) & 0xff);
    icmp[3] = static_cast<unsigned char>(~sum & 0xff);
    return true;
}

} // namespace

int Sim::waitForSignalAnsweringPings(int signalFd, int device, int timeoutMs)
{
    // The deadline is fixed once, so time spent answering pings counts against the timeout; a
    // negative timeout means no deadline.
    const long long deadline = timeoutMs < 0 ? -1 : nowMs() + timeoutMs;
    struct pollfd entries[2] = {{signalFd, POLLIN, 0}, {device, POLLIN, 0}};
    unsigned char packet[65536];
    for (;;) {
        // What is left is clamped at 0, so after an overrun poll checks once without waiting and
        // then returns 0.
        const int left = deadline < 0 ? -1 : int(std::max(0LL, deadline - nowMs()));
        const int n = poll(entries, 2, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return 0;
        // The signal is looked at before the device, so a pending ending signal wins over a
        // waiting packet.
        if (entries[0].revents & POLLIN) {
            struct signalfd_siginfo info;
            if (read(signalFd, &info, sizeof info) == ssize_t(sizeof info))
                return int(info.ssi_signo);
        }
        if (entries[1].revents & POLLIN) {
            // 65536 bytes hold any IPv4 packet, whose length field cannot exceed 65535.
            const ssize_t length = read(device, packet, sizeof packet);
            if (length > 0 && echoReply(packet, size_t(length)))
                (void)::write(device, packet, size_t(length));
        }
    }
}

// The parent never returns: it leaves through _exit in every case after the fork, so only the
// child carries on.
bool Sim::detach()
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return false;
    const pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        return false;
    }
    if (child == 0) {
        close(fds[0]);
        readyFd = fds[1];
        // setsid puts the child in a new session, away from the caller's terminal and process
        // group.
        setsid();
        return true;
    }
    close(fds[1]);
    char byte = 0;
    ssize_t n;
    do {
        // This read blocks until ready() sends its byte, or until every write end is gone, which
        // happens when the child exits or, the pipe being close-on-exec, runs another program.
        n = read(fds[0], &byte, 1);
    } while (n < 0 && errno == EINTR);
    if (n == 1)
        _exit(0);
    // The child ended before it was ready: it said why, and the foreground ends as it did.
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // The child's exit code is passed on; a child ended by a signal gives 1.
    _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 1);
}

void Sim::ready()
{
    // A second call, or a call in a process that never detached, does nothing, since readyFd is
    // then -1.
    if (readyFd < 0)
        return;
    const char byte = 1;
    (void)::write(readyFd, &byte, 1);
    close(readyFd);
    readyFd = -1;
}

void Sim::closeStandardStreams()
{
    const int null = open("/dev/null", O_RDWR | O_CLOEXEC);
    // When /dev/null cannot be opened the three streams stay as they were.
    if (null < 0)
        return;
    dup2(null, 0);
    dup2(null, 1);
    dup2(null, 2);
    close(null);
}

bool Sim::parseBridgeCommand(int argc, char **argv, BridgeCommand *command, std::string *error)
{
    // Options may come in any order and a repeated one overrides the earlier; "-b" alone takes no
    // value.
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "-b") {
            command->background = true;
            continue;
        }
        // Each of -c, -e, -a, -s, -p and -q needs a following value, so a trailing "-c" is
        // reported as an unknown option.
        if (option.size() != 2 || option[0] != '-' || i + 1 >= argc ||
            std::string("ceaspq").find(option[1]) == std::string::npos) {
            *error = "unknown option " + option;
            return false;
        }
        // The value of -e, -s, -p or -q is taken and dropped.
        const std::string value = argv[++i];
        if (option == "-c")
            command->number = value;
        else if (option == "-a")
            command->address = value;
    }
    // Without -c the struct's default "0" passes; "-1" or "1a" fail the digit check.
    if (command->number.empty() ||
        command->number.find_first_not_of("0123456789") != std::string::npos) {
        *error = "-c needs a number";
        return false;
    }
    if (!isAtmAddress(command->address)) {
        *error = "an ATM address [itf.]vpi.vci is needed (-a)";
        return false;
    }
    // Traced: "-b -c 1 -a 0.8.35" gives background true, number "1" and address "0.8.35".
    return true;
}
