// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class FakeCommands;
class SysRoot;

// The machine a whole configuration runs on in tests: the installed tool's data and an Ubuntu
// 7.10 system with kernel 2.6.22 inside a system root, with fake package and kernel tools.
namespace ConfigFixture {

// dpkg -l with the build tools and PPP installed.
extern const QByteArray dpkgListing;
// dpkg -l with build-essential removed.
extern const QByteArray dpkgListingWithoutBuildTools;
// A script for the fake apt-get: a disc without a signature, whose packages apt refuses unless
// allowed; --print-uris names the disc "Ubuntu 7.10 _Gutsy Gibbon_ - Release i386 (20071016)"
// for every package asked for, and http://archive.ubuntu.com for dpkg-dev.
extern const QByteArray unsignedDiscApt;

// configs/system.ini, a driver archive made from the fixture sources (DRIVER_FAIL in the
// environment makes its build fail) and three firmware archives in dir. False on the first step
// that failed.
bool layOutInstall(const QString &dir);
// The system: kernel 2.6.22 on machine (i686 or x86_64), init scripts that log their calls.
bool layOutSystem(SysRoot &root, FakeCommands &fakes, const QString &machine);
// Each expected call, by its beginning, after the one before; empty, or what was not found.
QString missingInOrder(const QStringList &calls, const QStringList &expected);
// Where the tool mounted the disc: the private directory it made for the run (the last argument
// of the last mount call), after checking it is one below root's /tmp; empty when none fits.
QString discMountPoint(const FakeCommands &fakes, const SysRoot &root);

} // namespace ConfigFixture
