// SPDX-License-Identifier: GPL-2.0-or-later
#include "sounds.h"

#include <phonon/AudioOutput>
#include <phonon/MediaObject>
#include <phonon/MediaSource>
#include <phonon/Path>

Sounds::Sounds(QObject *parent) : QObject(parent)
{
    m_output = new Phonon::AudioOutput(Phonon::NotificationCategory, this);
    m_media = new Phonon::MediaObject(this);
    Phonon::createPath(m_media, m_output);
}

QUrl Sounds::url(Sound sound)
{
    static const char *const names[] = {"connected", "disconnected", "error", "modem_plugged",
                                        "modem_unplugged"};
    return QUrl(QStringLiteral("qrc:///sounds/%1.wav").arg(QLatin1String(names[sound])));
}

void Sounds::play(Sound sound)
{
    const QUrl source = url(sound);
    m_media->setCurrentSource(Phonon::MediaSource(source));
    m_media->play();
    emit played(source);
}
