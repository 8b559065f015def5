// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

// The daemon's settings file, /opt/korvix/.daemon_ng.ini: the configuration tool writes the
// connection keys, the daemon reads them and writes its own. All keys stand in the general
// section. Each thread opens its own QSettings (INI format) on path().
namespace DaemonSettings {

// The file, inside the system root.
QString path();

// One key and the type of its value. The fallback for a missing key is the reader's: the same
// key has different ones in different places (the daemon reports "error" for a missing vpi, the
// connection uses 0).
template <typename T>
class Key
{
public:
    constexpr explicit Key(const char *name) : m_name(name) {}

    QString name() const { return QLatin1String(m_name); }
    T value(const QSettings &settings, const T &fallback) const
    {
        return settings.value(name(), QVariant::fromValue(fallback)).template value<T>();
    }
    // The value as text, as the daemon reports it.
    QString text(const QSettings &settings, const QString &fallback) const
    {
        return settings.value(name(), fallback).toString();
    }
    void setValue(QSettings &settings, const T &value) const { settings.setValue(name(), value); }

private:
    const char *m_name;
};

// Written by the configuration tool.
constexpr Key<QString> protocol("protocol"); // "PPPoA" or "PPPoE"
constexpr Key<int> vpi("vpi");
constexpr Key<int> vci("vci");
constexpr Key<QString> service("service");
// Written by the tool and the daemon.
constexpr Key<bool> connectAtBoot("connect_at_boot");
constexpr Key<bool> connectAtModemPlug("connect_at_modem_plug");
constexpr Key<QString> modem("modem"); // the configured modem's name
constexpr Key<QString> udi("udi");
constexpr Key<int> vendorId("vendor_id");
constexpr Key<int> productId("product_id");
// Written by the daemon.
constexpr Key<int> idleness("idleness");
// Written by nothing in the suite; read by the daemon.
constexpr Key<bool> autoconnect("autoconnect");
constexpr Key<QStringList> pppdArguments("pppd_arguments");

} // namespace DaemonSettings
