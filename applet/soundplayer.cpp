// SPDX-License-Identifier: GPL-2.0-or-later
// The applet's sound output, a module of its own: the media framework and the sound server's
// libraries are loaded with it, when the applet plays its first sound, not at every start.
#include <QCoreApplication>
#include <QUrl>
#include <phonon/AudioOutput>
#include <phonon/MediaObject>
#include <phonon/MediaSource>
#include <phonon/Path>

extern "C" Q_DECL_EXPORT void korvixPlaySound(const QUrl &source)
{
    // One output for the program's life, through the desktop's notification output.
    static Phonon::MediaObject *media = [] {
        auto *output = new Phonon::AudioOutput(Phonon::NotificationCategory, qApp);
        auto *object = new Phonon::MediaObject(qApp);
        Phonon::createPath(object, output);
        return object;
    }();
    media->setCurrentSource(Phonon::MediaSource(source));
    media->play();
}
