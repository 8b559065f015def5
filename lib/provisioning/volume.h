// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

// One disc volume as HAL reports it.
class Volume
{
public:
    Volume(QString device, QString label, QString udi);

    QString getDevice() const;
    QString getLabel() const;
    QString getUdi() const;

private:
    QString m_device;
    QString m_label;
    QString m_udi;
};
