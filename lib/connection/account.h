// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

// The one rule for the provider account, used by every front end that takes one (the text mode,
// the wizard, the daemon's account change): a login or password is accepted exactly when the PPP
// files can hold it so that pppd sends it to the provider unchanged.
class Account
{
    Q_DECLARE_TR_FUNCTIONS(Account)
public:
    enum class Field { Login, Password };
    enum class Problem {
        None,
        Empty,
        // pppd takes a secret that begins with "@" for the name of a file holding it.
        ReadAsFileName,
        // C0 and C1 controls and DEL: line breaks would end the entry, NUL the word, and no
        // provider's account holds the others.
        ControlCharacter,
        // The files are 8-bit Latin-1; anything else would be written as "?".
        OutsideLatin1,
        // pppd keeps at most 255 bytes of a name or a secret, and PAP sends no more.
        TooLong
    };
    static constexpr int maxLength = 255;

    static Problem check(const QString &text, Field field);
    // Why the text is refused, for the user; empty for None.
    static QString describe(Problem problem, const QString &text);
    // describe(check(text, field)).
    static QString problem(const QString &text, Field field);
    static bool isAcceptable(const QString &login, const QString &password);

    // The writers' own floor, weaker than check(): whether the text can stand inside one
    // double-quoted word on one line at all (no C0 control character, no DEL).
    static bool fitsOneLine(const QString &text);
};
