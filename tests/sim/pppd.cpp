// SPDX-License-Identifier: GPL-2.0-or-later
// Simulated pppd for tests and the demo. It reads the options and peer files from the system
// root, prints what pppd 2.4.9 prints with "debug" on the way the scenario file chooses, makes a
// TUN device standing for the PPP interface in the caller's network namespace and ends with
// pppd's own exit codes. It never reads the secrets files, so it cannot print a password.
// Where it differs from the real pppd, it is wrong.
//
// Scenario: one line in $KORVIX_SYSROOT/.fakes/pppd.scenario (missing: success), read again at
// every dial. First the peer's answer:
//   success           the link comes up and stays; with updetach the foreground exits 0 and a
//                     child keeps the link
//   drop-after <s>    as success, then the line drops after s seconds (fractions allowed): 16
//   auth-fail         the peer refuses the account ("Access denied"): 19
//   no-pado           no PPPoE offer: 8
//   hang              no answer; waits in the foreground
//   no-kernel         no PPP support in the kernel: 4
// then, optionally, how the peer negotiates:
//   ipv6-first        it offers IPv6, and IPv6CP comes up before IPCP (with noipdefault IPCP
//                     needs one more round trip): with updetach the foreground detaches after
//                     IPv6CP, so "local  IP address" only reaches the log
//   ipv6              it offers IPv6, IPv6CP comes up after IPCP
//   pap, mschap       it asks for PAP or MS-CHAPv2 rather than CHAP
// As pppd does: the pid files are written as soon as the PPP unit exists and rewritten by the
// detached process; once a protocol is up, the ip-up and ipv6-up scripts run in short-lived
// children (here they only wait a moment) that carry pppd's name and command line; with persist
// (and no nopersist on the command line, which outranks the files) a link that ends is dialled
// again after holdoff seconds; IPv6CP is asked for unless noipv6 is given.
// SIGTERM, SIGINT or SIGHUP ends any of them with 5; option errors end the run with 2.
// Every line printed also goes to $KORVIX_SYSROOT/.fakes/pppd.log, since after detaching the
// link's process has nowhere else to print.
#include "simtools.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <linux/if_tun.h>
#include <net/if.h>
#include <net/route.h>
#include <netinet/in.h>
#include <set>
#include <sstream>
#include <string>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// pppd's exit codes
enum ExitCode {
    ExitOk = 0,
    ExitFatalError = 1,
    ExitOptionError = 2,
    ExitNoKernelSupport = 4,
    ExitUserRequest = 5,
    ExitConnectFailed = 8,
    ExitHangup = 16,
    ExitAuthToPeerFailed = 19,
};

const char *const localAddress = "10.64.64.1";
const char *const remoteAddress = "10.64.64.2";
const char *const primaryDns = "194.204.159.1";
const char *const secondaryDns = "194.204.152.34";
const char *const peerMac = "00:90:1A:42:17:C3";
const char *const ourMac = "02:4B:56:00:00:01";
// Link-local addresses as pppd prints them (interface identifiers with leading zeros).
const char *const localLinkLocal = "fe80::2d3c:4b5a:6978:8796";
const char *const remoteLinkLocal = "fe80::0290:1aff:fe42:17c3";

// Where an option was given: for the options pppd gives a priority (persist among them), the
// command line outranks the options and peer files, whatever the order.
enum Priority { FromFile = 1, FromCommandLine = 2 };

struct Options
{
    std::vector<std::string> plugins;
    std::string device;
    std::string user;
    std::string linkname;
    int mtu = 1500;
    bool debug = false;
    bool defaultroute = false;
    bool replacedefaultroute = false;
    bool updetach = false;
    bool usepeerdns = false;
    bool dryrun = false;
    bool persist = false;
    int persistPriority = 0;
    int holdoff = 30;
    bool ipv6 = true;

    bool has(const char *plugin) const
    {
        for (const std::string &p : plugins)
            if (p == plugin)
                return true;
        return false;
    }
    bool pppoe() const { return has("rp-pppoe.so") || has("pppoe.so"); }
    bool pppoa() const { return has("pppoatm.so"); }
};

std::set<std::string> wordSet(const char *words)
{
    std::istringstream stream(words);
    std::set<std::string> set;
    for (std::string word; stream >> word;)
        set.insert(word);
    return set;
}

// Options that take no value, and those that take one, beyond the ones handled by name below.
const std::set<std::string> flagOptions = wordSet(
    "lock nolock noipdefault defaultroute nodefaultroute replacedefaultroute hide-password "
    "show-password noauth auth persist nopersist noaccomp default-asyncmap updetach nodetach "
    "usepeerdns debug dryrun dump noipv6 +ipv6 noccp novj novjccomp nobsdcomp nodeflate "
    "nopcomp noproxyarp proxyarp demand crtscts nocrtscts modem local passive silent noipx "
    "ipcp-accept-local ipcp-accept-remote nomagic nomp noendpoint refuse-pap refuse-chap "
    "refuse-mschap refuse-mschap-v2 refuse-eap require-pap require-chap receive-all noip "
    "vc-encaps llc-encaps noremoteip nopredictor1 multilink");
const std::set<std::string> valueOptions = wordSet(
    "password name remotename mtu mru holdoff lcp-echo-interval lcp-echo-failure lcp-restart "
    "lcp-max-configure lcp-max-failure lcp-max-terminate ipcp-max-failure ipcp-max-configure "
    "ipcp-restart connect disconnect init ipparam unit maxfail idle asyncmap ms-dns ms-wins "
    "connect-delay kdebug ifname pppoe-service pppoe-ac pppoe-mac pppoe-sess pppoe-verbose "
    "pppoe-host-uniq pppoe-padi-timeout pppoe-padi-attempts rp_pppoe_service rp_pppoe_ac "
    "rp_pppoe_sess rp_pppoe_verbose qos");
const std::set<std::string> knownPlugins = {"rp-pppoe.so", "pppoe.so", "pppoatm.so"};

void append(const std::string &path, const std::string &text)
{
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    (void)::write(fd, text.data(), text.size());
    close(fd);
}

void emit(int fd, const std::string &line)
{
    const std::string text = line + '\n';
    (void)::write(fd, text.data(), text.size());
    append(Sim::rootPath("/.fakes/pppd.log"), text);
}

// pppd's log lines go to standard output while it has a terminal to print to, option errors to
// standard error.
void say(const std::string &line)
{
    emit(1, line);
}

void complain(const std::string &line)
{
    emit(2, line);
}

// pppd's word rules: blanks and line ends separate words, '#' before a word starts a comment,
// a word may be quoted with " or ', and a backslash takes the next character as it is.
std::vector<std::string> splitWords(const std::string &text, const std::string &source)
{
    std::vector<std::string> words;
    size_t i = 0;
    const size_t n = text.size();
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (i < n) {
        while (i < n && blank(text[i]))
            ++i;
        if (i >= n)
            break;
        if (text[i] == '#') {
            while (i < n && text[i] != '\n')
                ++i;
            continue;
        }
        std::string word;
        char quote = 0;
        while (i < n && (quote || !blank(text[i]))) {
            const char c = text[i];
            if (quote && c == quote) {
                quote = 0;
                ++i;
            } else if (!quote && (c == '"' || c == '\'')) {
                quote = c;
                ++i;
            } else if (c == '\\' && i + 1 < n) {
                if (text[i + 1] != '\n')
                    word += text[i + 1];
                i += 2;
            } else {
                word += c;
                ++i;
            }
        }
        if (quote)
            complain("pppd: warning: quoted word runs to end of file (" + source + ")");
        words.push_back(word);
    }
    return words;
}

bool parseFile(const std::string &systemPath, Options &options, int depth);

bool parseWords(const std::vector<std::string> &words, const std::string &source, Options &options,
                int depth)
{
    const std::string where = source.empty() ? "pppd: " : "pppd: In file " + source + ": ";
    const int priority = source.empty() ? FromCommandLine : FromFile;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string &word = words[i];
        const bool takesValue = valueOptions.count(word) || word == "plugin" || word == "call" ||
                                word == "file" || word == "user" || word == "linkname";
        if (takesValue && i + 1 >= words.size()) {
            complain(where + "too few parameters for option '" + word + "'");
            return false;
        }
        if (takesValue) {
            const std::string value = words[++i];
            if (word == "plugin") {
                if (!knownPlugins.count(value)) {
                    complain("pppd: /usr/lib/pppd/2.4.9/" + value +
                             ": cannot open shared object file: No such file or directory");
                    complain("pppd: Couldn't load plugin " + value);
                    return false;
                }
                options.plugins.push_back(value);
                say("Plugin " + value + " loaded.");
            } else if (word == "call") {
                if (value.find("..") != std::string::npos || value[0] == '/') {
                    complain("pppd: call option value may not contain .. or start with /");
                    return false;
                }
                if (!parseFile("/etc/ppp/peers/" + value, options, depth + 1))
                    return false;
            } else if (word == "file") {
                if (!parseFile(value, options, depth + 1))
                    return false;
            } else if (word == "user") {
                options.user = value;
            } else if (word == "linkname") {
                options.linkname = value;
            } else if (word == "mtu") {
                options.mtu = atoi(value.c_str());
            } else if (word == "holdoff") {
                options.holdoff = atoi(value.c_str());
            }
            continue;
        }
        if (flagOptions.count(word)) {
            if (word == "debug")
                options.debug = true;
            else if (word == "defaultroute")
                options.defaultroute = true;
            else if (word == "nodefaultroute")
                options.defaultroute = false;
            else if (word == "replacedefaultroute")
                options.replacedefaultroute = true;
            else if (word == "updetach")
                options.updetach = true;
            else if (word == "nodetach")
                options.updetach = false;
            else if (word == "usepeerdns")
                options.usepeerdns = true;
            else if (word == "dryrun")
                options.dryrun = true;
            else if (word == "noipv6")
                options.ipv6 = false;
            else if (word == "+ipv6")
                options.ipv6 = true;
            else if ((word == "persist" || word == "nopersist") &&
                     priority >= options.persistPriority) {
                options.persist = word == "persist";
                options.persistPriority = priority;
            }
            continue;
        }
        // The PPPoE plug-in takes an Ethernet interface of this namespace, "nic-" or not; the
        // PPPoA plug-in takes an ATM address. Anything else is not an option.
        const std::string nic = word.compare(0, 4, "nic-") == 0 ? word.substr(4) : word;
        if (options.pppoe() && !nic.empty() && Sim::deviceExists(nic)) {
            options.device = nic;
            continue;
        }
        if (options.pppoa() && Sim::isAtmAddress(word)) {
            options.device = word;
            continue;
        }
        complain(where + "unrecognized option '" + word + "'");
        return false;
    }
    return true;
}

bool parseFile(const std::string &systemPath, Options &options, int depth)
{
    if (depth > 8) {
        complain("pppd: options files nested too deeply at " + systemPath);
        return false;
    }
    std::string content;
    int error = 0;
    if (!Sim::readFile(Sim::rootPath(systemPath), &content, &error)) {
        complain("pppd: Can't open options file " + systemPath + ": " + strerror(error));
        return false;
    }
    return parseWords(splitWords(content, systemPath), systemPath, options, depth);
}

struct Scenario
{
    std::string name = "success";
    int dropAfterMs = -1;
    bool ipv6 = false;
    bool ipv6First = false;
    std::string auth = "chap";
    // The file's text when it names no scenario the simulation knows.
    std::string unknown;
};

Scenario readScenario()
{
    std::string text;
    Sim::readFile(Sim::rootPath("/.fakes/pppd.scenario"), &text);
    std::istringstream words(text);
    Scenario scenario;
    std::string word;
    bool bad = false;
    if (words >> word)
        scenario.name = word;
    static const std::set<std::string> names = {"success", "drop-after", "auth-fail",
                                                "no-pado", "hang",       "no-kernel"};
    if (!names.count(scenario.name))
        bad = true;
    if (scenario.name == "drop-after") {
        double seconds = -1;
        if (words >> seconds && seconds >= 0)
            scenario.dropAfterMs = int(seconds * 1000);
        else
            bad = true;
    }
    while (words >> word) {
        if (word == "ipv6-first")
            scenario.ipv6 = scenario.ipv6First = true;
        else if (word == "ipv6")
            scenario.ipv6 = true;
        else if (word == "pap" || word == "mschap")
            scenario.auth = word;
        else
            bad = true;
    }
    if (bad) {
        while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
            text.pop_back();
        scenario.unknown = text;
    }
    return scenario;
}

struct Script
{
    pid_t pid;
    std::string path;
};

struct Link
{
    Options options;
    int signalFd = -1;
    int tun = -1;
    std::string ifname;
    std::vector<std::string> pidFiles;
    std::vector<Script> scripts;
    time_t connected = 0;
    bool detached = false;
    int session = 0;
};

// Quoted as pppd prints names: a quote or a backslash gets a backslash before it.
std::string quoted(const std::string &text)
{
    std::string result = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            result += '\\';
        result += c;
    }
    return result + '"';
}

void debugLine(const Link &link, const std::string &line)
{
    if (link.options.debug)
        say(line);
}

void removePidFiles(Link &link)
{
    for (const std::string &file : link.pidFiles)
        unlink(file.c_str());
    link.pidFiles.clear();
}

// "Sent ... bytes, received ... bytes." from the interface's counters in this namespace.
void sayTraffic(const Link &link)
{
    std::string table;
    unsigned long long received = 0, sent = 0;
    if (Sim::readFile("/proc/net/dev", &table)) {
        const size_t at = table.find(' ' + link.ifname + ':');
        if (at != std::string::npos) {
            std::istringstream fields(table.substr(at + link.ifname.size() + 2));
            unsigned long long value = 0;
            for (int column = 0; column < 9 && fields >> value; ++column) {
                if (column == 0)
                    received = value;
                if (column == 8)
                    sent = value;
            }
        }
    }
    const long tenths = long(time(nullptr) - link.connected) / 6;
    say("Connect time " + std::to_string(tenths / 10) + '.' + std::to_string(tenths % 10) +
        " minutes.");
    say("Sent " + std::to_string(sent) + " bytes, received " + std::to_string(received) +
        " bytes.");
}

// The scripts' children that ended are reaped; with wait, all of them.
void reapScripts(Link &link, bool wait)
{
    for (size_t i = 0; i < link.scripts.size();) {
        int status = 0;
        const pid_t done = waitpid(link.scripts[i].pid, &status, wait ? 0 : WNOHANG);
        if (done == 0) {
            ++i;
            continue;
        }
        if (done > 0) {
            char hex[16];
            snprintf(hex, sizeof hex, "0x%x", unsigned(status));
            debugLine(link, "Script " + link.scripts[i].path + " finished (pid " +
                                std::to_string(done) + "), status = " + hex);
        }
        link.scripts.erase(link.scripts.begin() + long(i));
    }
}

// The end of one connection: its figures, its interface (and with it its addresses and routes).
void closeLink(Link &link)
{
    reapScripts(link, true);
    if (link.tun >= 0 && link.connected)
        sayTraffic(link);
    if (link.tun >= 0) {
        say("Connection terminated.");
        close(link.tun);
        link.tun = -1;
    }
    link.connected = 0;
}

[[noreturn]] void endLink(Link &link, int code)
{
    closeLink(link);
    removePidFiles(link);
    _exit(code);
}

[[noreturn]] void endOnSignal(Link &link, int signal)
{
    say("Terminating on signal " + std::to_string(signal));
    endLink(link, ExitUserRequest);
}

// Waits as pppd would while the peer answers; a signal ends the run there.
void pause(Link &link, int ms)
{
    if (const int signal = Sim::waitForSignal(link.signalFd, ms))
        endOnSignal(link, signal);
}

void writePidFiles(Link &link)
{
    removePidFiles(link);
    const std::string pid = std::to_string(getpid()) + '\n';
    link.pidFiles.push_back(Sim::rootPath("/var/run/" + link.ifname + ".pid"));
    Sim::writeFile(link.pidFiles.back(), pid);
    if (!link.options.linkname.empty()) {
        link.pidFiles.push_back(Sim::rootPath("/var/run/ppp-" + link.options.linkname + ".pid"));
        Sim::writeFile(link.pidFiles.back(), pid + link.ifname + '\n');
    }
}

// The unit, and with it the pid files, exist from here on, before any authentication.
void createInterface(Link &link)
{
    // A real interface in the machine's own namespace would take over its network.
    if (Sim::inMachineNamespace()) {
        complain("pppd (simulated): refusing to create a PPP interface in the machine's own "
                 "network namespace");
        _exit(ExitFatalError);
    }
    std::string error;
    link.tun = Sim::openDevice("ppp%d", IFF_TUN, &link.ifname, &error);
    if (link.tun < 0) {
        say("Couldn't create new ppp unit: " + error);
        _exit(ExitFatalError);
    }
    say("Using interface " + link.ifname);
    writePidFiles(link);
}

bool setAddress(int sock, const std::string &ifname, unsigned long request, const char *address)
{
    struct ifreq r = {};
    strncpy(r.ifr_name, ifname.c_str(), IFNAMSIZ - 1);
    auto *in = reinterpret_cast<sockaddr_in *>(&r.ifr_addr);
    in->sin_family = AF_INET;
    inet_pton(AF_INET, address, &in->sin_addr);
    return ioctl(sock, request, &r) == 0;
}

bool defaultRoute(int sock, unsigned long request, const std::string &ifname)
{
    struct rtentry route = {};
    reinterpret_cast<sockaddr_in *>(&route.rt_dst)->sin_family = AF_INET;
    reinterpret_cast<sockaddr_in *>(&route.rt_genmask)->sin_family = AF_INET;
    reinterpret_cast<sockaddr_in *>(&route.rt_gateway)->sin_family = AF_INET;
    route.rt_flags = RTF_UP;
    route.rt_dev = ifname.empty() ? nullptr : const_cast<char *>(ifname.c_str());
    return ioctl(sock, request, &route) == 0;
}

// Sets the MTU and brings the interface up, as each network protocol does when it comes up.
bool bringUp(int sock, const Link &link)
{
    struct ifreq flags = {};
    strncpy(flags.ifr_name, link.ifname.c_str(), IFNAMSIZ - 1);
    if (ioctl(sock, SIOCGIFFLAGS, &flags) != 0)
        return false;
    struct ifreq mtu = flags;
    mtu.ifr_mtu = link.options.mtu;
    flags.ifr_flags |= IFF_UP | IFF_RUNNING;
    return ioctl(sock, SIOCSIFMTU, &mtu) == 0 && ioctl(sock, SIOCSIFFLAGS, &flags) == 0;
}

// Gives the interface its IPv4 addresses, brings it up and routes through it as the options say.
void configureInterface(Link &link)
{
    const int sock = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const bool ok = sock >= 0 && setAddress(sock, link.ifname, SIOCSIFADDR, localAddress) &&
                    setAddress(sock, link.ifname, SIOCSIFDSTADDR, remoteAddress) &&
                    setAddress(sock, link.ifname, SIOCSIFNETMASK, "255.255.255.255") &&
                    bringUp(sock, link);
    if (!ok) {
        say(std::string("Couldn't set up interface ") + link.ifname + ": " + strerror(errno));
        close(sock);
        endLink(link, ExitFatalError);
    }
    if (link.options.defaultroute && !defaultRoute(sock, SIOCADDRT, link.ifname)) {
        if (errno == EEXIST && link.options.replacedefaultroute) {
            defaultRoute(sock, SIOCDELRT, std::string());
            defaultRoute(sock, SIOCADDRT, link.ifname);
        } else {
            say("not replacing existing default route through another interface");
        }
    }
    close(sock);
}

// The kernel's in6_ifreq (its header clashes with the C library's).
struct In6IfReq
{
    struct in6_addr address;
    uint32_t prefixLength;
    int index;
};

// Brings the interface up with its link-local IPv6 address; false (after pppd's error line) when
// the namespace has no IPv6.
bool configureIpv6(Link &link)
{
    const int sock = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const int sock6 = socket(AF_INET6, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    In6IfReq request = {};
    inet_pton(AF_INET6, localLinkLocal, &request.address);
    request.prefixLength = 128;
    request.index = int(if_nametoindex(link.ifname.c_str()));
    const bool ok = sock >= 0 && sock6 >= 0 && bringUp(sock, link) &&
                    ioctl(sock6, SIOCSIFADDR, &request) == 0;
    if (!ok)
        say(std::string("sif6addr: ioctl(SIOCSIFADDR): ") + strerror(errno));
    if (sock >= 0)
        close(sock);
    if (sock6 >= 0)
        close(sock6);
    return ok;
}

// A script of /etc/ppp runs in a child of pppd's own: it carries pppd's name and command line
// until the script replaces it. Here the child only waits a moment.
void runScript(Link &link, const std::string &path)
{
    const pid_t child = fork();
    if (child == 0) {
        sigset_t all;
        sigfillset(&all);
        sigprocmask(SIG_UNBLOCK, &all, nullptr);
        usleep(300 * 1000);
        _exit(0);
    }
    if (child > 0) {
        link.scripts.push_back({child, path});
        debugLine(link, "Script " + path + " started (pid " + std::to_string(child) + ")");
    }
}

// The first network protocol is up: with updetach, pppd goes to the background now. The
// detached process writes its own pid into the pid files.
void networkUp(Link &link)
{
    if (!link.options.updetach || link.detached)
        return;
    debugLine(link, "updetach is set. Now detaching.");
    if (!Sim::detach()) {
        say("Couldn't detach (fork failed: " + std::string(strerror(errno)) + ")");
        endLink(link, ExitFatalError);
    }
    link.detached = true;
    writePidFiles(link);
    Sim::ready();
    Sim::closeStandardStreams();
}

void dumpPacket(const Link &link, const std::string &packet, const std::string &to,
                const std::string &from, const std::string &tags)
{
    debugLine(link, packet);
    debugLine(link, " dst " + to + "  src " + from);
    debugLine(link, " " + tags);
}

void discover(Link &link)
{
    ++link.session;
    const std::string hostUniq = "[host-uniq  2a 3f 00 00]";
    dumpPacket(link, "Send PPPOE Discovery V1T1 PADI session 0x0 length 12",
               "FF:FF:FF:FF:FF:FF", ourMac, "[service-name] " + hostUniq);
    dumpPacket(link, "Recv PPPOE Discovery V1T1 PADO session 0x0 length 44", ourMac, peerMac,
               "[AC-name BRAS] [service-name] [AC-cookie  a1 b2 c3 d4] " + hostUniq);
    dumpPacket(link, "Send PPPOE Discovery V1T1 PADR session 0x0 length 36", peerMac, ourMac,
               "[service-name] [AC-cookie  a1 b2 c3 d4] " + hostUniq);
    dumpPacket(link,
               "Recv PPPOE Discovery V1T1 PADS session 0x" + std::to_string(link.session) +
                   " length 44",
               ourMac, peerMac, "[service-name] " + hostUniq);
    say("PPP session is " + std::to_string(link.session));
    say(std::string("Connected to ") + peerMac + " via interface " + link.options.device);
}

// Up to the point where the peer asks us to authenticate.
void connectLink(Link &link, const Scenario &scenario)
{
    if (link.options.pppoe())
        discover(link);
    debugLine(link, "using channel 1");
    createInterface(link);
    say("Connect: " + link.ifname + " <--> " + link.options.device);
    pause(link, 300);
    const std::string auth = scenario.auth == "pap"      ? "<auth pap>"
                             : scenario.auth == "mschap" ? "<auth chap MS-v2>"
                                                         : "<auth chap MD5>";
    debugLine(link, "sent [LCP ConfReq id=0x1 <mru 1492> <magic 0x6b8b4567>]");
    debugLine(link, "rcvd [LCP ConfReq id=0x1 <mru 1492> " + auth + " <magic 0x327b23c6>]");
    debugLine(link, "sent [LCP ConfAck id=0x1 <mru 1492> " + auth + " <magic 0x327b23c6>]");
    debugLine(link, "rcvd [LCP ConfAck id=0x1 <mru 1492> <magic 0x6b8b4567>]");
}

// pppd's words for each way the peer can answer; false when it refused the account.
bool authenticate(Link &link, const Scenario &scenario, bool accept)
{
    const std::string name = quoted(link.options.user);
    if (scenario.auth == "pap") {
        debugLine(link, "sent [PAP AuthReq id=0x1 user=" + name + " password=<hidden>]");
        if (accept) {
            debugLine(link, "rcvd [PAP AuthAck id=0x1 \"\"]");
            say("PAP authentication succeeded");
            return true;
        }
        debugLine(link, "rcvd [PAP AuthNak id=0x1 \"Access denied\"]");
        say("Remote message: Access denied");
        say("PAP authentication failed");
        return false;
    }
    const bool ms = scenario.auth == "mschap";
    debugLine(link, ms ? "rcvd [CHAP Challenge id=0x1 <8c7e2b1a9f3d4c5b6a7e8d9c0b1a2f3e>, name = "
                         "\"BRAS\"]"
                       : "rcvd [CHAP Challenge id=0x1 <a1b2c3d4e5f60718293a4b5c6d7e8f90>, name = "
                         "\"BRAS\"]");
    debugLine(link, "sent [CHAP Response id=0x1 <0f1e2d3c4b5a69788796a5b4c3d2e1f0>, name = " +
                        name + "]");
    if (accept) {
        debugLine(link, ms ? "rcvd [CHAP Success id=0x1 "
                             "\"S=5F3A1B2C3D4E5F60718293A4B5C6D7E8F9012345 M=Access granted\"]"
                           : "rcvd [CHAP Success id=0x1 \"\"]");
        say("CHAP authentication succeeded");
        return true;
    }
    if (ms) {
        debugLine(link, "rcvd [CHAP Failure id=0x1 \"E=691 R=0 "
                        "C=8C7E2B1A9F3D4C5B6A7E8D9C0B1A2F3E V=3 M=Access denied\"]");
        say("MS-CHAP authentication failed: Access denied");
    } else {
        debugLine(link, "rcvd [CHAP Failure id=0x1 \"Access denied\"]");
        say("CHAP authentication failed: Access denied");
    }
    say("CHAP authentication failed");
    return false;
}

void ipv6Up(Link &link)
{
    debugLine(link, std::string("rcvd [IPV6CP ConfReq id=0x1 <addr ") + remoteLinkLocal + ">]");
    debugLine(link, std::string("sent [IPV6CP ConfAck id=0x1 <addr ") + remoteLinkLocal + ">]");
    debugLine(link, std::string("rcvd [IPV6CP ConfAck id=0x1 <addr ") + localLinkLocal + ">]");
    if (!configureIpv6(link))
        return;
    say(std::string("local  LL address ") + localLinkLocal);
    say(std::string("remote LL address ") + remoteLinkLocal);
    networkUp(link);
    runScript(link, "/etc/ppp/ipv6-up");
}

void ipv4Up(Link &link)
{
    const std::string peerDns = link.options.usepeerdns ? std::string(" <ms-dns1 ") + primaryDns +
                                                              "> <ms-dns2 " + secondaryDns + ">"
                                                        : "";
    debugLine(link, std::string("rcvd [IPCP ConfReq id=0x1 <addr ") + remoteAddress + ">]");
    debugLine(link, std::string("sent [IPCP ConfAck id=0x1 <addr ") + remoteAddress + ">]");
    debugLine(link,
              std::string("rcvd [IPCP ConfNak id=0x1 <addr ") + localAddress + ">" + peerDns + "]");
    debugLine(link,
              std::string("sent [IPCP ConfReq id=0x2 <addr ") + localAddress + ">" + peerDns + "]");
    debugLine(link,
              std::string("rcvd [IPCP ConfAck id=0x2 <addr ") + localAddress + ">" + peerDns + "]");
    configureInterface(link);
    say(std::string("local  IP address ") + localAddress);
    say(std::string("remote IP address ") + remoteAddress);
    if (link.options.usepeerdns) {
        say(std::string("primary   DNS address ") + primaryDns);
        say(std::string("secondary DNS address ") + secondaryDns);
        Sim::writeFile(Sim::rootPath("/etc/ppp/resolv.conf"), std::string("nameserver ") +
                                                                  primaryDns + "\nnameserver " +
                                                                  secondaryDns + '\n');
    }
    networkUp(link);
    runScript(link, "/etc/ppp/ip-up");
}

// IPCP and, when both sides want it, IPv6CP, in the order the peer's answers bring them up.
void negotiate(Link &link, const Scenario &scenario)
{
    const std::string dns = link.options.usepeerdns ? " <ms-dns1 0.0.0.0> <ms-dns2 0.0.0.0>" : "";
    debugLine(link, "sent [IPCP ConfReq id=0x1 <addr 0.0.0.0>" + dns + "]");
    if (link.options.ipv6)
        debugLine(link, std::string("sent [IPV6CP ConfReq id=0x1 <addr ") + localLinkLocal + ">]");
    const bool ipv6 = link.options.ipv6 && scenario.ipv6;
    if (link.options.ipv6 && !scenario.ipv6) {
        debugLine(link, "rcvd [LCP ProtRej id=0x2 80 57 01 01 00 0e 01 0a 2d 3c 4b 5a 69 78 87 96]");
        debugLine(link, "Protocol-Reject for 'IPv6 Control Protocol' (0x8057) received");
    }
    if (ipv6 && scenario.ipv6First) {
        ipv6Up(link);
        // The peer's answer to our IPv4 request (0.0.0.0, noipdefault) is a Nak: one more round
        // trip before IPCP is up.
        pause(link, 1000);
        reapScripts(link, false);
        ipv4Up(link);
        return;
    }
    ipv4Up(link);
    if (ipv6)
        ipv6Up(link);
}

// One dial, from the discovery to the link's end; the exit status it leaves. A signal ends the
// whole run wherever it comes.
int dial(Link &link, const Scenario &scenario)
{
    if (scenario.name == "no-pado") {
        dumpPacket(link, "Send PPPOE Discovery V1T1 PADI session 0x0 length 12",
                   "FF:FF:FF:FF:FF:FF", ourMac, "[service-name] [host-uniq  2a 3f 00 00]");
        pause(link, 300);
        say("Timeout waiting for PADO packets");
        say("Unable to complete PPPoE Discovery");
        return ExitConnectFailed;
    }
    if (scenario.name == "hang") {
        if (link.options.pppoe()) {
            dumpPacket(link, "Send PPPOE Discovery V1T1 PADI session 0x0 length 12",
                       "FF:FF:FF:FF:FF:FF", ourMac, "[service-name] [host-uniq  2a 3f 00 00]");
        } else {
            debugLine(link, "using channel 1");
            createInterface(link);
            say("Connect: " + link.ifname + " <--> " + link.options.device);
            debugLine(link, "sent [LCP ConfReq id=0x1 <mru 1492> <magic 0x6b8b4567>]");
        }
        endOnSignal(link, Sim::waitForSignal(link.signalFd, -1));
    }
    connectLink(link, scenario);
    if (!authenticate(link, scenario, scenario.name != "auth-fail")) {
        debugLine(link, "sent [LCP TermReq id=0x2 \"Failed to authenticate ourselves to peer\"]");
        debugLine(link, "rcvd [LCP TermAck id=0x2]");
        closeLink(link);
        return ExitAuthToPeerFailed;
    }
    negotiate(link, scenario);
    link.connected = time(nullptr);
    // The scripts' children end within a moment.
    pause(link, 300);
    reapScripts(link, true);
    // The access server answers pings through the link while it is up.
    if (const int signal =
            Sim::waitForSignalAnsweringPings(link.signalFd, link.tun, scenario.dropAfterMs))
        endOnSignal(link, signal);
    say("Modem hangup");
    closeLink(link);
    return ExitHangup;
}

[[noreturn]] void lackKernelSupport(Link &link)
{
    say("Couldn't open the /dev/ppp device: No such file or directory");
    complain("pppd: You need to create the /dev/ppp device node by\n"
             "executing the following command as root:\n"
             "\tmknod /dev/ppp c 108 0\n");
    endLink(link, ExitNoKernelSupport);
}

} // namespace

int main(int argc, char **argv)
{
    if (Sim::sysroot().empty()) {
        fprintf(stderr, "pppd (simulated): KORVIX_SYSROOT is not set\n");
        return ExitOptionError;
    }
    Sim::logCall(argc, argv);
    signal(SIGPIPE, SIG_IGN);

    Link link;
    link.signalFd = Sim::blockEndingSignals();

    // The global options first, then the command line; "call" and "file" read their file where
    // they stand.
    std::string global;
    int error = 0;
    if (Sim::readFile(Sim::rootPath("/etc/ppp/options"), &global, &error) || error != ENOENT) {
        if (!parseFile("/etc/ppp/options", link.options, 0))
            return ExitOptionError;
    }
    if (!parseWords(std::vector<std::string>(argv + 1, argv + argc), std::string(), link.options,
                    0))
        return ExitOptionError;
    if (link.options.dryrun)
        return ExitOk;
    if (link.options.device.empty()) {
        complain("pppd: no device specified and stdin is not a tty");
        return ExitOptionError;
    }

    for (;;) {
        const Scenario scenario = readScenario();
        if (!scenario.unknown.empty()) {
            complain("pppd (simulated): unknown scenario \"" + scenario.unknown +
                     "\" in .fakes/pppd.scenario");
            endLink(link, ExitFatalError);
        }
        if (scenario.name == "no-kernel")
            lackKernelSupport(link);
        const int status = dial(link, scenario);
        // Without a secret that could change, a refused account is not asked again.
        if (!link.options.persist || status == ExitAuthToPeerFailed)
            endLink(link, status);
        pause(link, link.options.holdoff * 1000);
    }
}
