// SPDX-License-Identifier: GPL-2.0-or-later
// korvix-fake-trayhost [--no-tray]: a desktop's tray and notification service in miniature, on
// the session bus the environment names. It owns org.kde.StatusNotifierWatcher (and says a host is
// present, so Qt puts its tray icons there) and org.freedesktop.Notifications, and prints one line
// per event on standard output:
//   item <service>                    a tray icon registered
//   notify <summary>\t<body tabs as \t, line feeds as \n>\t<urgency: 0 low, 1 normal, 2 critical>
// Test and demo only; never installed.
#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>
#include <cstdio>

namespace {
void say(const QString &line)
{
    printf("%s\n", qPrintable(line));
    fflush(stdout);
}
} // namespace

class Watcher : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
public:
    QStringList items() const { return m_items; }
    bool hostRegistered() const { return true; }
    int protocolVersion() const { return 0; }

public slots:
    void RegisterStatusNotifierItem(const QString &service, const QDBusMessage &message)
    {
        // An item may give its object path instead of a bus name; then the caller is the service.
        const QString item =
            service.startsWith(QLatin1Char('/')) ? message.service() + service : service;
        m_items << item;
        say(QStringLiteral("item ") + item);
        emit StatusNotifierItemRegistered(item);
    }
    void RegisterStatusNotifierHost(const QString &) {}

signals:
    void StatusNotifierItemRegistered(const QString &service);
    void StatusNotifierItemUnregistered(const QString &service);
    void StatusNotifierHostRegistered();

private:
    QStringList m_items;
};

class Notifications : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public slots:
    uint Notify(const QString &, uint, const QString &, const QString &summary, const QString &body,
                const QStringList &, const QVariantMap &hints, int)
    {
        QString shown = body;
        shown.replace(QLatin1Char('\t'), QLatin1String("\\t"))
            .replace(QLatin1Char('\n'), QLatin1String("\\n"));
        // Without the hint a notification is of normal urgency.
        const int urgency = hints.value(QStringLiteral("urgency"), 1).toInt();
        say(QStringLiteral("notify ") + summary + QLatin1Char('\t') + shown + QLatin1Char('\t') +
            QString::number(urgency));
        return ++m_id;
    }
    QStringList GetCapabilities() { return {QStringLiteral("body")}; }
    QString GetServerInformation(QString &vendor, QString &version, QString &protocolVersion)
    {
        vendor = QStringLiteral("Korvix tests");
        version = QStringLiteral("1");
        protocolVersion = QStringLiteral("1.2");
        return QStringLiteral("korvix-fake-trayhost");
    }
    void CloseNotification(uint) {}

signals:
    void NotificationClosed(uint id, uint reason);
    void ActionInvoked(uint id, const QString &action);

private:
    uint m_id = 0;
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // A desktop with notifications but no tray, as a plain GNOME session.
    const bool noTray = app.arguments().contains(QStringLiteral("--no-tray"));
    QDBusConnection bus = QDBusConnection::sessionBus();
    Watcher watcher;
    Notifications notifications;
    const auto everything = QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals |
                            QDBusConnection::ExportAllProperties;
    if (!bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), &watcher, everything) ||
        !bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &notifications,
                            everything) ||
        !bus.registerService(QStringLiteral("org.freedesktop.Notifications")) ||
        (!noTray && !bus.registerService(QStringLiteral("org.kde.StatusNotifierWatcher")))) {
        fprintf(stderr, "korvix-fake-trayhost: %s\n", qPrintable(bus.lastError().message()));
        return 1;
    }
    say(QStringLiteral("ready"));
    return app.exec();
}

#include "faketrayhost.moc"
