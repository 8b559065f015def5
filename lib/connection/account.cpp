// SPDX-License-Identifier: GPL-2.0-or-later
#include "account.h"

namespace {

bool isC0OrDelete(ushort c)
{
    return c < 0x20 || c == 0x7f;
}

bool isControl(ushort c)
{
    return isC0OrDelete(c) || (c >= 0x80 && c < 0xa0);
}

} // namespace

Account::Problem Account::check(const QString &text, Field field)
{
    if (text.isEmpty())
        return Problem::Empty;
    if (field == Field::Password && text.startsWith(QLatin1Char('@')))
        return Problem::ReadAsFileName;
    for (const QChar c : text) {
        if (isControl(c.unicode()))
            return Problem::ControlCharacter;
        if (c.unicode() > 0xff)
            return Problem::OutsideLatin1;
    }
    if (text.size() > maxLength)
        return Problem::TooLong;
    return Problem::None;
}

QString Account::describe(Problem problem, const QString &text)
{
    switch (problem) {
    case Problem::None:
        return QString();
    case Problem::Empty:
        return tr("It must not be empty.");
    case Problem::ReadAsFileName:
        return tr("It must not begin with \"@\": the connection would read it as the name of a "
                  "file holding the password.");
    case Problem::ControlCharacter:
        return tr("It must not contain line breaks or other control characters.");
    case Problem::OutsideLatin1:
        // Whole characters, also those beyond the 16-bit range.
        for (const uint c : text.toUcs4())
            if (c > 0xff)
                return tr("The character \"%1\" can not be written to the PPP secrets files; "
                          "please use only Latin-1 characters.")
                    .arg(QString::fromUcs4(&c, 1));
        break;
    case Problem::TooLong:
        return tr("It must not be longer than %1 characters.").arg(maxLength);
    }
    return QString();
}

QString Account::problem(const QString &text, Field field)
{
    return describe(check(text, field), text);
}

bool Account::isAcceptable(const QString &login, const QString &password)
{
    return check(login, Field::Login) == Problem::None &&
           check(password, Field::Password) == Problem::None;
}

bool Account::fitsOneLine(const QString &text)
{
    for (const QChar c : text)
        if (isC0OrDelete(c.unicode()))
            return false;
    return true;
}
