// SPDX-License-Identifier: GPL-2.0-or-later
// Entry point of the configuration tool: debug log, command line, package lock, and the checks
// that come before the wizard or the text mode.
#include "customstyle.h"
#include "korvix.h"
#include "korvix_cmd.h"
#include "korvix_gui.h"
#include "palette.h"
#include "systemname.h"
#include "uilanguage.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QDesktopWidget>
#include <QDir>
#include <QFile>
#include <QMessageBox>

#include <cstdio>
#include <unistd.h>

namespace {

// Texts of this file belong to the context "QObject"; literal ones are written out as
// QCoreApplication::translate("QObject", ...) so that lupdate finds them.
QString tr(const char *text)
{
    // Translation happens at call time, so helpText, marked only with QT_TRANSLATE_NOOP, is
    // translated once an application object has installed the catalogue.
    return QCoreApplication::translate("QObject", text);
}

void printLine(FILE *stream, const QString &text)
{
    // Flushed at once so the line appears even when the program returns straight after.
    fprintf(stream, "%s\n", text.toLocal8Bit().constData());
    fflush(stream);
}

void enterProgramDirectory()
{
    const QString dir = QCoreApplication::applicationDirPath();
    if (!QDir::setCurrent(dir))
        qDebug() << "Could not set current directory as:" << dir + QStringLiteral("/../");
}

void installTranslation(QCoreApplication &app)
{
    const QString programDir = QCoreApplication::applicationDirPath();
    // Catalogues are searched beside the program, then one directory up, then in the built-in
    // resources.
    korvixInstallTranslation(app, QStringLiteral("korvix"),
                             {programDir + QStringLiteral("/translations/"),
                              programDir + QStringLiteral("/../translations/"),
                              QStringLiteral(":translations/")});
}

bool isRoot()
{
    // Only the real user ID counts; on refusal the reason goes to standard error and the caller
    // picks the exit status.
    if (getuid() == 0)
        return true;
    printLine(stderr, QCoreApplication::translate(
                          "QObject", "You are not the administrator!\nKorvix must be run with the "
                                     "administrator's privileges!"));
    return false;
}

const char *helpText = QT_TRANSLATE_NOOP(
    "QObject",
    "Korvix - an ADSL connection configuration tool.\nYou can run Korvix with the following "
    "arguments:\n\n    -h or --help:           Show this help message\n    -c or "
    "--command-line:   Run in text mode.\n          --set-opendns:    Set OpenDNS servers.");

// The status for arguments the tool does not know, as the shells' own tools use it.
constexpr int badUsageStatus = 2;

// The graphical toolkit's own options, which the wizard passes on: these take a value.
bool isToolkitOption(const QByteArray &arg)
{
    static const QByteArrayList withValue{
        "-platform", "-platformpluginpath", "-platformtheme",   "-plugin",   "-display",
        "-style",    "-stylesheet",         "-qwindowgeometry", "-geometry", "-qwindowtitle",
        "-title",    "-qwindowicon",        "-session",         "-name"};
    // mid(1) drops one dash, so the double-dash spelling matches too: --style reads as -style. The
    // caller then skips the next argument as the option's value.
    return withValue.contains(arg) || withValue.contains(arg.mid(1));
}

bool isToolkitSwitch(const QByteArray &arg)
{
    static const QByteArrayList alone{"-reverse", "-widgetcount", "-nograb", "-dograb", "-sync"};
    // These take no value, and neither does any -style= or -stylesheet= form, since its value is
    // inside the same argument.
    return alone.contains(arg) || alone.contains(arg.mid(1)) || arg.startsWith("-style=") ||
           arg.startsWith("--style=") || arg.startsWith("-stylesheet=");
}

int runGraphical(int argc, char **argv, int packageLock)
{
    // Pictures drawn for twice the pixels are used on screens scaled by two.
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION")) // nothing drawn with GL: no GL stack
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    QApplication::setStyle(new CustomStyle);
    QApplication::setPalette(korvixPalette());
    enterProgramDirectory();
    installTranslation(app);

    const SystemName system(QCoreApplication::applicationDirPath());
    // Checked after the application object exists, so the refusal can show a message box.
    if (!system.isSupported())
        return system.refuse(SystemName::Graphical);
    if (!isRoot()) {
        QMessageBox::critical(nullptr, QCoreApplication::translate("QObject", "Critical error"),
                              QCoreApplication::translate(
                                  "QObject",
                                  "Korvix has not been run with the administrator's privileges. "
                                  "Application will now quit."));
        // Exit statuses: -1 without root, -2 with the package lock held, as in the text mode.
        return -1;
    }
    // A negative result from lockFile in main is taken as another package manager holding the dpkg
    // lock.
    if (packageLock < 0) {
        QMessageBox::critical(
            nullptr, QCoreApplication::translate("QObject", "Critical error"),
            QCoreApplication::translate(
                "QObject",
                "Korvix has detected a running package manager like apt-get or synaptic. "
                "Application cannot work while it is running.\n\nPlease close all the "
                "package managers and then run Korvix again."));
        return -2;
    }
    int result;
    {
        // The window lives in this block so it is destroyed before runGraphical returns, while app
        // still exists.
        Korvix_GUI window(packageLock);
        QObject::connect(&window, &Korvix_GUI::quit, &app, &QCoreApplication::quit);
        const QRect desktop = QApplication::desktop()->geometry();
        // Centred on the desktop: a 1920-pixel-wide desktop and an 800-pixel-wide window put the
        // left edge at 560.
        window.move((desktop.width() - window.width()) / 2,
                    (desktop.height() - window.height()) / 2);
        window.show();
        result = QApplication::exec();
    }
    return result;
}

int runSetOpenDns()
{
    if (!isRoot())
        return -1;
    // The OpenDNS servers set by --set-opendns; on success they are printed one per line.
    QStringList servers = {QStringLiteral("208.67.222.222"), QStringLiteral("208.67.220.220")};
    DNS_Manager dns;
    if (dns.setServers(servers)) {
        printLine(stdout,
                  QCoreApplication::translate(
                      "QObject", "The following DNS servers have been successfully set:\n%1")
                      .arg(servers.join(QLatin1Char('\n'))));
        return 0;
    }
    printLine(stdout, QCoreApplication::translate(
                          "QObject", "An error occurred while setting the OpenDNS servers!"));
    return -2;
}

int runText(int packageLock)
{
    // Unlike the graphical path, the package lock is checked before the system and the privileges.
    if (packageLock < 0) {
        printLine(stderr,
                  QCoreApplication::translate(
                      "QObject", "A working package manager was detected (apt-get or synaptic, or "
                                 "...).\nKorvix cannot work while a package manager is running. "
                                 "Please close it\n and then run Korvix again."));
        return -2;
    }
    const SystemName system(QCoreApplication::applicationDirPath());
    if (!system.isSupported())
        return system.refuse(SystemName::Text);
    if (!isRoot())
        return -1;
    Korvix_Cmd text(packageLock);
    QObject::connect(&text, &Korvix_Cmd::finished, QCoreApplication::instance(),
                     &QCoreApplication::quit);
    const int result = QCoreApplication::exec();
    // A nonzero status from the event loop wins; otherwise the text front end's own status is the
    // exit code.
    return result != 0 ? result : text.exitStatus();
}

} // namespace

int main(int argc, char **argv)
{
    const QString debugFile = Korvix::systemPath(QStringLiteral("/opt/korvix/debug.txt"));
    // Each run starts a fresh debug log.
    QFile::remove(debugFile);
    setDebug(true, debugFile);

    bool textMode = false;
    bool setOpenDns = false;
    QByteArray unknown;
    // Arguments are scanned in order: help prints and exits at once, text mode ends the scan,
    // toolkit options are skipped together with their values.
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "-h" || arg == "--help") {
            // In the user's language: an application object just for the translation.
            QCoreApplication app(argc, argv);
            installTranslation(app);
            printLine(stdout, tr(helpText));
            return 0;
        }
        if (arg == "-c" || arg == "--command-line") {
            textMode = true;
            // Arguments after the text-mode switch are not examined at all, not even for -h.
            break;
        }
        if (arg == "--set-opendns") {
            textMode = true;
            setOpenDns = true;
            // Debug logging is turned off for this one-shot mode.
            setDebug(false, QString());
            continue;
        }
        if (isToolkitOption(arg)) {
            // Skips the option's value so it is not taken for an unknown argument.
            ++i; // its value
            continue;
        }
        if (isToolkitSwitch(arg))
            continue;
        if (unknown.isEmpty())
            unknown = arg; // a later -h still asks for the help
    }
    // Only the first unknown argument is reported, with exit status 2.
    if (!unknown.isEmpty()) {
        // A mistyped switch must not start the wizard, which aborts without a display.
        QCoreApplication app(argc, argv);
        installTranslation(app);
        printLine(stderr, QCoreApplication::translate("QObject", "Unknown argument: %1")
                              .arg(QString::fromLocal8Bit(unknown)));
        printLine(stderr, tr(helpText));
        return badUsageStatus;
    }

    const QString lockPath = Korvix::systemPath(QStringLiteral("/var/lib/dpkg/lock"));
    // Zero when no dpkg lock file exists; otherwise lockFile's result is passed on as is to either
    // front end.
    int packageLock = 0;
    if (QFile::exists(lockPath))
        packageLock = lockFile(lockPath);

    // The graphical path makes its own QApplication, so no application object may exist yet at
    // this point.
    if (!textMode)
        return runGraphical(argc, argv, packageLock);

    QCoreApplication app(argc, argv);
    enterProgramDirectory();
    installTranslation(app);
    // --set-opendns wins over a -c given with it.
    if (setOpenDns)
        return runSetOpenDns();
    return runText(packageLock);
}
