// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QObject>
#include <QUrl>

// The applet's short event sounds, played through the desktop's notification output. The
// player lives in a module beside the program, loaded when the first sound is played.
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
    // The player module: korvix-applet-sounds.so beside the program.
    static QString module();

public slots:
    void play(Sounds::Sound sound);

signals:
    void played(const QUrl &url);

private:
    using PlayFunction = void (*)(const QUrl &);
    PlayFunction m_play = nullptr;
    bool m_tried = false;
};
