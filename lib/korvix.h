// SPDX-License-Identifier: GPL-2.0-or-later
// The public interface of libkorvix.
#pragma once

#include "atomicfile.h"
#include "datafile.h"
#include "debuglog.h"
#include "filemanager.h"
#include "lockfile.h"
#include "myprocess.h"
#include "systeminfo.h"
#include "systempath.h"

#include "account.h"
#include "daemonsettings.h"
#include "dns_manager.h"
#include "scriptmanager.h"
#include "serviceparser.h"

#include "apt.h"
#include "commandresult.h"
#include "compiler.h"
#include "firmware.h"
#include "packagemanager.h"
#include "rpm.h"
#include "zypper.h"
#include "zypperrepo.h"

#include "halinterface.h"
#include "mediamanager.h"
#include "modemcatalogue.h"
#include "modemmanager.h"
#include "volume.h"
