// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "volume.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class EjectThread;
class MediaManager;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// Lets the user pick the installation disc while the worker waits for it. Every way out gives
// the worker an answer: a volume, "continue without disc" (-1), or quit() to abort.
class VolumeSelector : public QDialog
{
    Q_OBJECT
public:
    explicit VolumeSelector(QWidget *parent);
    ~VolumeSelector() override;

    // The UDIs of volumes being ejected.
    QStringList ejecting() const { return m_ejecting; }

signals:
    void volumeSelected(int index);
    void quit();
    // The answer to askAboutUnauthenticated().
    void unauthenticatedAnswered(bool allow);

public slots:
    void addVolume(QString blockDev, QString label, QString udi);
    void removeVolume(QString udi);
    void updateButtons();
    void volumeSelected();
    void ejectVolume();
    void removeFromEjectingList(QString volume);
    void cancel();
    // The worker's own list, so the chooser shows what the worker will read.
    void setVolumes(const QList<Volume> &volumes);
    // Packages from the disc (or elsewhere) cannot be authenticated: installed only if the user
    // says so.
    void askAboutUnauthenticated(const QString &question);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // Escape: the same question as the close button, never a silent hide.
    void reject() override;

private:
    QListWidgetItem *itemFor(const QString &udi) const;
    void refresh();

    QListWidget *m_list;
    QPushButton *m_buttonEject;
    QPushButton *m_buttonCancel;
    QPushButton *m_buttonOK;
    EjectThread *m_ejectThread;
    MediaManager *m_media;
    QStringList m_ejecting;
    bool m_closing = false;
};
