// SPDX-License-Identifier: GPL-2.0-or-later
// The test machine's own client of the suite, run inside the guest:
//
//   korvix-vm-helper configure <services.xml> <country> <service> <login> <password>
//                              [<vendor id> <product id> <modem name> <udi>]
//       writes what the configuration tool writes for that provider of the database: the PPP
//       files through ScriptManager (in the tool's order), the name servers through DNS_Manager
//       (the provider's, else the public fallback) and the connection and modem keys of the
//       daemon's settings. Prints the line settings it used.
//   korvix-vm-helper watch
//       prints every signal of the daemon as it arrives, one line each:
//       "<seconds since the epoch> <member> <arguments...>", flushed at once.
#include "dns_manager.h"
#include "scriptmanager.h"
#include "serviceparser.h"
#include "systempath.h"
#include "vmdaemonproxy.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDateTime>
#include <QMetaMethod>
#include <QSettings>
#include <QStringList>
#include <cstdio>

namespace {

int usage()
{
    fprintf(stderr, "usage: korvix-vm-helper configure <services.xml> <country> <service> <login> "
                    "<password> [<vendor id> <product id> <modem name> <udi>]\n"
                    "       korvix-vm-helper watch\n");
    return 2;
}

int configure(const QStringList &args)
{
    if (args.size() != 5 && args.size() != 9)
        return usage();
    const QString &database = args.at(0);
    const QString &country = args.at(1);
    const QString &service = args.at(2);
    const QString &login = args.at(3);
    const QString &password = args.at(4);

    ServiceParser parser(database);
    if (!parser.problem().isEmpty()) {
        fprintf(stderr, "korvix-vm-helper: %s: %s\n", qPrintable(database),
                qPrintable(parser.problem()));
        return 1;
    }
    bool found = false;
    int vpi = 0;
    int vci = 0;
    QString protocol;
    QStringList dns;
    QObject::connect(&parser, &ServiceParser::sendServiceData,
                     [&](const int &v, const int &c, const QString &p, const QStringList &d) {
                         found = true;
                         vpi = v;
                         vci = c;
                         protocol = p;
                         dns = d;
                     });
    parser.getCountries();
    parser.getServicesForCountry(country);
    parser.requestServiceData(service);
    if (!found) {
        fprintf(stderr, "korvix-vm-helper: no service \"%s\" in \"%s\"\n", qPrintable(service),
                qPrintable(country));
        return 1;
    }
    const bool pppoe = protocol.compare(QLatin1String("pppoe"), Qt::CaseInsensitive) == 0;

    ScriptManager scripts;
    bool ok = scripts.writeOptionsScript() && scripts.writeSecretScripts(login, password) &&
              scripts.writeUnicornScript(login);
    ok = ok && (pppoe ? scripts.writePPPoEScript(login)
                      : scripts.writePPPoAScript(quint16(vpi), quint16(vci), login));
    if (!ok) {
        fprintf(stderr, "korvix-vm-helper: could not write the PPP files: %s\n",
                qPrintable(scripts.lastError()));
        return 1;
    }
    scripts.setScriptsPermissions();

    DNS_Manager resolver;
    QStringList servers = dns;
    if (!resolver.setServers(servers) || !resolver.isFileCorrect()) {
        servers = QStringList{QStringLiteral("208.67.222.222"), QStringLiteral("208.67.220.220")};
        if (!resolver.setServers(servers)) {
            fprintf(stderr, "korvix-vm-helper: could not set the name servers\n");
            return 1;
        }
    }

    QSettings settings(Korvix::systemPath(QStringLiteral("/opt/korvix/.daemon_ng.ini")),
                       QSettings::IniFormat);
    settings.setValue(QStringLiteral("protocol"),
                      pppoe ? QStringLiteral("PPPoE") : QStringLiteral("PPPoA"));
    settings.setValue(QStringLiteral("vpi"), vpi);
    settings.setValue(QStringLiteral("vci"), vci);
    settings.setValue(QStringLiteral("service"), service);
    settings.setValue(QStringLiteral("connect_at_boot"), false);
    settings.setValue(QStringLiteral("connect_at_modem_plug"), false);
    if (args.size() == 9) {
        settings.setValue(QStringLiteral("vendor_id"), args.at(5).toInt(nullptr, 0));
        settings.setValue(QStringLiteral("product_id"), args.at(6).toInt(nullptr, 0));
        settings.setValue(QStringLiteral("modem"), args.at(7));
        settings.setValue(QStringLiteral("udi"), args.at(8));
    }
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        fprintf(stderr, "korvix-vm-helper: could not write %s\n", qPrintable(settings.fileName()));
        return 1;
    }
    printf("%s %d.%d plugin %s, name servers %s\n", pppoe ? "PPPoE" : "PPPoA", vpi, vci,
           qPrintable(pppoe ? ScriptManager::pppoePluginName() : QStringLiteral("pppoatm.so")),
           qPrintable(servers.join(QLatin1Char(' '))));
    return 0;
}

// Prints each signal of the daemon's interface; the names come from the interface description,
// so a signal added there is watched too.
class Watcher : public QObject
{
    Q_OBJECT
public slots:
    void onSignal(const QDBusMessage &message)
    {
        QString line = QString::number(QDateTime::currentMSecsSinceEpoch() / 1000.0, 'f', 3) +
                       QLatin1Char(' ') + message.member();
        for (const QVariant &argument : message.arguments())
            line += QLatin1Char(' ') + argument.toString();
        printf("%s\n", qPrintable(line));
        fflush(stdout);
    }
};

int watch()
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        fprintf(stderr, "korvix-vm-helper: no system bus\n");
        return 1;
    }
    static Watcher watcher;
    const QMetaObject &proxy = ComKorvixDaemonInterface::staticMetaObject;
    for (int i = proxy.methodOffset(); i < proxy.methodCount(); ++i) {
        const QMetaMethod method = proxy.method(i);
        if (method.methodType() != QMetaMethod::Signal)
            continue;
        bus.connect(QStringLiteral("com.korvix.Daemon"), QStringLiteral("/com/korvix/Daemon"),
                    QString::fromLatin1(ComKorvixDaemonInterface::staticInterfaceName()),
                    QString::fromLatin1(method.name()), &watcher,
                    SLOT(onSignal(QDBusMessage)));
    }
    printf("watching\n");
    fflush(stdout);
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return usage();
    const QString command = args.takeFirst();
    if (command == QLatin1String("configure"))
        return configure(args);
    if (command == QLatin1String("watch") && args.isEmpty())
        return watch();
    return usage();
}

#include "helper.moc"
