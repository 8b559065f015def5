// SPDX-License-Identifier: GPL-2.0-or-later
#include "volume.h"

#include <utility>

Volume::Volume(QString device, QString label, QString udi)
    : m_device(std::move(device)), m_label(std::move(label)), m_udi(std::move(udi))
{
}

QString Volume::getDevice() const
{
    return m_device;
}

QString Volume::getLabel() const
{
    return m_label;
}

QString Volume::getUdi() const
{
    return m_udi;
}
