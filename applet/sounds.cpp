// SPDX-License-Identifier: GPL-2.0-or-later
#include "sounds.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibrary>

Sounds::Sounds(QObject *parent) : QObject(parent) {}

QUrl Sounds::url(Sound sound)
{
    static const char *const names[] = {"connected", "disconnected", "error", "modem_plugged",
                                        "modem_unplugged"};
    return QUrl(QStringLiteral("qrc:///sounds/%1.wav").arg(QLatin1String(names[sound])));
}

QString Sounds::module()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/korvix-applet-sounds.so");
}

void Sounds::play(Sound sound)
{
    const QUrl source = url(sound);
    emit played(source);
    if (!m_tried) {
        m_tried = true;
        QLibrary library(module());
        m_play = reinterpret_cast<PlayFunction>(library.resolve("korvixPlaySound"));
        if (!m_play)
            qDebug() << "No sounds:" << library.errorString();
    }
    if (m_play)
        m_play(source);
}
