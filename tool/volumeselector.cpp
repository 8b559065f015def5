// SPDX-License-Identifier: GPL-2.0-or-later
#include "volumeselector.h"

#include "ejectthread.h"
#include "mediamanager.h"

#include <QCloseEvent>
#include <QDebug>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

namespace {
const char opticalIcon[] = ":images/media-optical.png";
const char ejectingIcon[] = ":images/media-ejecting.png";
} // namespace

// m_media is built from m_ejectThread, which works only because m_ejectThread is declared before
// m_media in the class and so is initialised first.
VolumeSelector::VolumeSelector(QWidget *parent)
    : QDialog(parent), m_list(new QListWidget), m_buttonEject(new QPushButton(tr("&Eject"))),
      m_buttonCancel(new QPushButton(tr("&Cancel"))), m_buttonOK(new QPushButton(tr("&OK"))),
      m_ejectThread(new EjectThread(this)), m_media(new MediaManager(m_ejectThread))
{
    setObjectName(QStringLiteral("volumeSelector"));
    setWindowTitle(tr("Volume Selector"));
    resize(400, 216);
    // Closing this dialog does not end the application even when no other window is visible.
    setAttribute(Qt::WA_QuitOnClose, false);
    m_list->setObjectName(QStringLiteral("volumesList"));
    m_buttonEject->setObjectName(QStringLiteral("buttonEject"));
    m_buttonCancel->setObjectName(QStringLiteral("buttonCancel"));
    m_buttonOK->setObjectName(QStringLiteral("buttonOK"));

    auto *grid = new QGridLayout(this);
    auto *text = new QLabel(tr("Please insert and select your system installation volume and press "
                               "OK to continue:"));
    text->setWordWrap(true);
    grid->addWidget(text, 0, 0, 1, 4);
    grid->addWidget(m_list, 1, 0, 1, 4);
    grid->addWidget(m_buttonEject, 2, 1);
    grid->addWidget(m_buttonCancel, 2, 3);
    grid->addWidget(m_buttonOK, 2, 4);
    m_buttonOK->setEnabled(false);
    m_buttonEject->setEnabled(false);
    m_buttonOK->setDefault(true);
    // The widget sorts its rows, so a row number does not match the media manager's order;
    // volumeSelected() therefore finds the volume by UDI.
    m_list->setSortingEnabled(true);

    connect(m_ejectThread, &EjectThread::volumeEjected, this,
            &VolumeSelector::removeFromEjectingList);
    connect(m_list, &QListWidget::currentItemChanged, this, &VolumeSelector::updateButtons);
    connect(m_buttonOK, &QPushButton::clicked, this,
            QOverload<>::of(&VolumeSelector::volumeSelected));
    connect(m_buttonEject, &QPushButton::clicked, this, &VolumeSelector::ejectVolume);
    connect(m_buttonCancel, &QPushButton::clicked, this, &VolumeSelector::cancel);
    connect(m_media, QOverload<QString, QString, QString>::of(&MediaManager::volumeAdded), this,
            &VolumeSelector::addVolume);
    connect(m_media, QOverload<QString>::of(&MediaManager::volumeRemoved), this,
            &VolumeSelector::removeVolume);
    refresh();
}

VolumeSelector::~VolumeSelector() = default;

void VolumeSelector::refresh()
{
    const QList<Volume> volumes = m_media->getVolumesList();
    setVolumes(volumes);
}

void VolumeSelector::setVolumes(const QList<Volume> &volumes)
{
    // addVolume() skips UDIs already listed, so repeated refreshes add only new volumes and never
    // remove stale ones.
    for (const Volume &volume : volumes)
        addVolume(volume.getDevice(), volume.getLabel(), volume.getUdi());
}

QListWidgetItem *VolumeSelector::itemFor(const QString &udi) const
{
    // Each item stores its UDI under Qt::UserRole; the first match is returned, or nullptr when
    // the UDI is not listed.
    for (int i = 0; i < m_list->count(); ++i)
        if (m_list->item(i)->data(Qt::UserRole).toString() == udi)
            return m_list->item(i);
    return nullptr;
}

void VolumeSelector::addVolume(QString blockDev, QString label, QString udi)
{
    if (itemFor(udi))
        return;
    if (label.isEmpty())
        label = tr("Untitled", "For translators: \"Untitled\" - volume.");
    // A volume that reappears while its eject is still pending keeps the ejecting icon.
    auto *item = new QListWidgetItem(
        QIcon(QLatin1String(m_ejecting.contains(udi) ? ejectingIcon : opticalIcon)),
        blockDev + QStringLiteral(": ") + label);
    item->setData(Qt::UserRole, udi);
    m_list->addItem(item);
    updateButtons();
}

void VolumeSelector::removeVolume(QString udi)
{
    // Deleting an item takes it out of the list; deleting nullptr for an unlisted UDI does
    // nothing.
    delete itemFor(udi);
    updateButtons();
}

void VolumeSelector::updateButtons()
{
    QListWidgetItem *current = m_list->currentItem();
    // OK and Eject are usable only when an item is current and that volume is not being ejected.
    const bool usable = current && !m_ejecting.contains(current->data(Qt::UserRole).toString());
    m_buttonOK->setEnabled(usable);
    m_buttonEject->setEnabled(usable);
}

void VolumeSelector::ejectVolume()
{
    QListWidgetItem *current = m_list->currentItem();
    if (!current)
        return;
    const QString udi = current->data(Qt::UserRole).toString();
    if (m_ejecting.contains(udi))
        return;
    qDebug() << "Ejecting volume:" << current->text();
    current->setIcon(QIcon(QLatin1String(ejectingIcon)));
    // The UDI is recorded before the eject starts, so updateButtons() disables both buttons at
    // once; it is cleared when the thread emits volumeEjected.
    m_ejecting.append(udi);
    m_ejectThread->eject(udi);
    updateButtons();
}

void VolumeSelector::removeFromEjectingList(QString volume)
{
    m_ejecting.removeAll(volume);
    // The volume may already have left the list, in which case only the ejecting entry is cleared.
    if (QListWidgetItem *item = itemFor(volume))
        item->setIcon(QIcon(QLatin1String(opticalIcon)));
    updateButtons();
}

void VolumeSelector::volumeSelected()
{
    QListWidgetItem *current = m_list->currentItem();
    if (!current)
        return;
    qDebug() << "Volume selected:" << current->text();
    const QString udi = current->data(Qt::UserRole).toString();
    // The emitted index is the volume's position in the manager's fresh list, not the widget row;
    // if the chosen UDI is third there, 2 is emitted whatever row it occupies.
    const QList<Volume> volumes = m_media->getVolumesList();
    for (int i = 0; i < volumes.size(); ++i) {
        if (volumes.at(i).getUdi() == udi) {
            qDebug() << "VolumeSelector::volumeSelected(): index:" << i;
            // m_closing is set first, so closeEvent() and reject() let the dialog go instead of
            // asking the cancel question.
            m_closing = true;
            accept();
            emit volumeSelected(i);
            return;
        }
    }
    // The disc went away between the click and now: the worker still waits, so the chooser
    // stays open with what is really there.
    qDebug() << "VolumeSelector::volumeSelected(): NOT ok";
    // The stale row is dropped and the list refilled before the warning, so the user picks from
    // what is present.
    delete current;
    refresh();
    updateButtons();
    QMessageBox::warning(this, tr("Volume Selector"),
                         tr("The chosen volume is no longer available. Please choose another "
                            "one."));
}

void VolumeSelector::cancel()
{
    QMessageBox box(QMessageBox::Question, tr("Cancel dialog"), tr("What do you want to do?"),
                    QMessageBox::NoButton, this);
    QPushButton *abort = box.addButton(tr("Abort Configuration"), QMessageBox::DestructiveRole);
    QPushButton *back = box.addButton(tr("Back to Volume Selector"), QMessageBox::RejectRole);
    QPushButton *skip = box.addButton(tr("Continue Without Disc"), QMessageBox::AcceptRole);
    // Escape and Enter both pick the harmless choice: the dialog simply stays open.
    box.setEscapeButton(back);
    box.setDefaultButton(back);
    box.exec();
    if (box.clickedButton() == abort) {
        m_closing = true;
        // hide() with m_closing set ends the wait without another cancel question.
        hide();
        emit quit();
    } else if (box.clickedButton() == skip) {
        qDebug() << "skip";
        m_closing = true;
        hide();
        // -1 tells the worker to continue without a disc.
        emit volumeSelected(-1);
    }
}

void VolumeSelector::askAboutUnauthenticated(const QString &question)
{
    // The chooser itself is closed by now: the question belongs to the main window.
    QMessageBox box(QMessageBox::Warning, tr("Unsigned packages"), question, QMessageBox::NoButton,
                    parentWidget());
    QPushButton *install =
        box.addButton(tr("Install Without Verification"), QMessageBox::AcceptRole);
    QPushButton *refuse = box.addButton(tr("Do Not Install"), QMessageBox::RejectRole);
    box.setDefaultButton(refuse);
    box.setEscapeButton(refuse);
    box.exec();
    // Only an explicit click on Install allows the packages; Escape, Enter or any other button
    // answers false.
    emit unauthenticatedAnswered(box.clickedButton() == install);
}

void VolumeSelector::showEvent(QShowEvent *event)
{
    // Each disc wait asks anew: an earlier answer does not let this one close silently.
    m_closing = false;
    // Each showing picks up volumes that appeared while the dialog was hidden.
    refresh();
    QDialog::showEvent(event);
}

void VolumeSelector::closeEvent(QCloseEvent *event)
{
    // The window's close button goes through the same cancel question; the dialog stays unless the
    // user chooses abort or skip.
    if (!m_closing) {
        event->ignore();
        cancel();
        return;
    }
    event->accept();
}

void VolumeSelector::reject()
{
    // Escape closes only after a choice has set m_closing; otherwise it asks the cancel question.
    if (m_closing) {
        QDialog::reject();
        return;
    }
    cancel();
}
