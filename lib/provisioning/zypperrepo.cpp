// SPDX-License-Identifier: GPL-2.0-or-later
#include "zypperrepo.h"

ZypperRepo::ZypperRepo() : number(0), enabled(false), refresh(false) {}

ZypperRepo::ZypperRepo(int number, bool enabled, bool refresh, const QString &type,
                       const QString &alias, const QString &name)
    : number(number), enabled(enabled), refresh(refresh), type(type), alias(alias), name(name)
{}
