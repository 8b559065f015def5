// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QObject>
#include <QUrl>

namespace Phonon {
class AudioOutput;
class MediaObject;
} // namespace Phonon

// The applet's short event sounds, played through the desktop's notification output.
class Sounds : public QObject
{
    Q_OBJECT
public:
    enum Sound { Connected, Disconnected, Error, ModemPlugged, ModemUnplugged };
    Q_ENUM(Sound)

    explicit Sounds(QObject *parent = nullptr);

    // "qrc:///sounds/connected.wav": a URL, so the media framework streams it from the built-in
    // resources; a bare ":sounds/..." would be taken for a file on disk that does not exist.
    static QUrl url(Sound sound);

public slots:
    void play(Sounds::Sound sound);

signals:
    void played(const QUrl &url);

private:
    Phonon::AudioOutput *m_output = nullptr;
    Phonon::MediaObject *m_media = nullptr;
};
