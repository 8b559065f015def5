// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The provider account in the PPP files: the first entry of pap-secrets and chap-secrets and the
// user option of the peer files, read and rewritten through the library's account rules.
namespace AccountFiles {

// Rewrites the account in both secrets files and in whichever peer files exist, each in one step
// with its mode kept. False (with a log line for each file that failed) when the words cannot be
// written safely or any file could not be rewritten; the other files are still done.
bool change(const QString &login, const QString &password);
// Login and password of the first entry of pap-secrets; empty when there is none.
QStringList loginAndPassword();
// The password alone, read without a log line: pppd's lines are masked with it.
QString password();

} // namespace AccountFiles
