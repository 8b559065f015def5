// SPDX-License-Identifier: GPL-2.0-or-later
// The one account rule the text mode, the wizard and the daemon apply.
#include "account.h"
#include "scriptmanager.h"

#include <QtTest>

Q_DECLARE_METATYPE(Account::Field)
Q_DECLARE_METATYPE(Account::Problem)

class TestAccount : public QObject
{
    Q_OBJECT
private slots:
    void rule_data();
    void rule();
    void characterOutsideLatin1IsNamed();
};

void TestAccount::rule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Account::Field>("field");
    QTest::addColumn<Account::Problem>("problem");

    const auto login = Account::Field::Login;
    const auto password = Account::Field::Password;
    using P = Account::Problem;
    const QString longest(Account::maxLength, QLatin1Char('x'));

    QTest::newRow("plain login") << "jan.kowalski@neostrada.pl" << login << P::None;
    QTest::newRow("quote, backslash, blank, hash")
        << "jan \"kowal\\ski\" #1" << password << P::None;
    QTest::newRow("accented Latin-1") << QString::fromUtf8("zoë café") << login << P::None;
    QTest::newRow("no-break space, last Latin-1 letter")
        << QString::fromUtf8("a\u00a0b\u00ff") << password << P::None;
    QTest::newRow("login beginning with @") << "@isp" << login << P::None;
    QTest::newRow("@ inside a password") << "p@ss" << password << P::None;
    QTest::newRow("longest login") << longest << login << P::None;
    QTest::newRow("longest password") << longest << password << P::None;

    QTest::newRow("empty login") << "" << login << P::Empty;
    QTest::newRow("empty password") << "" << password << P::Empty;
    QTest::newRow("password naming a file") << "@/etc/shadow" << password << P::ReadAsFileName;
    QTest::newRow("line feed") << "jan\nplugin evil.so" << login << P::ControlCharacter;
    QTest::newRow("carriage return") << "taj\rne" << password << P::ControlCharacter;
    QTest::newRow("tab") << "a\tb" << password << P::ControlCharacter;
    QTest::newRow("NUL") << QString(QStringLiteral("us") + QChar(0) + QStringLiteral("er")) << login
                         << P::ControlCharacter;
    QTest::newRow("DEL") << "jan\x7f" << login << P::ControlCharacter;
    QTest::newRow("C1 next line") << QString::fromUtf8("jan\u0085") << login
                                  << P::ControlCharacter;
    QTest::newRow("C1, last one") << QString::fromUtf8("\u009fpw") << password
                                  << P::ControlCharacter;
    QTest::newRow("outside Latin-1") << QString::fromUtf8("łukasz") << login << P::OutsideLatin1;
    QTest::newRow("beyond 16 bits") << QString::fromUtf8("pw\U0001F600") << password
                                    << P::OutsideLatin1;
    QTest::newRow("one character too long") << longest + QLatin1Char('x') << login << P::TooLong;
    QTest::newRow("password too long") << longest + QLatin1Char('x') << password << P::TooLong;
}

// What the rule accepts, the secrets files give back unchanged; what it refuses, it explains.
void TestAccount::rule()
{
    QFETCH(QString, text);
    QFETCH(Account::Field, field);
    QFETCH(Account::Problem, problem);

    QCOMPARE(Account::check(text, field), problem);
    QCOMPARE(Account::problem(text, field).isEmpty(), problem == Account::Problem::None);
    const QString other = QStringLiteral("other");
    const bool isLogin = field == Account::Field::Login;
    QCOMPARE(isLogin ? Account::isAcceptable(text, other) : Account::isAcceptable(other, text),
             problem == Account::Problem::None);
    if (problem != Account::Problem::None)
        return;

    QVERIFY(Account::fitsOneLine(text));
    const QByteArray line = isLogin ? ScriptManager::secretsLine(text, other)
                                    : ScriptManager::secretsLine(other, text);
    QCOMPARE(line.count('\n'), 1);
    QString readLogin;
    QString readPassword;
    QVERIFY(ScriptManager::parseSecretsLine(line, &readLogin, &readPassword));
    QCOMPARE(isLogin ? readLogin : readPassword, text);
    // pppd keeps names and secrets of up to 255 bytes; the files hold one byte a character.
    QVERIFY(text.toLatin1().size() <= 255);
}

void TestAccount::characterOutsideLatin1IsNamed()
{
    const QString face = QString::fromUtf8("\U0001F600");
    QVERIFY2(Account::problem(QStringLiteral("pw") + face, Account::Field::Password)
                 .contains(QStringLiteral("\"") + face + QStringLiteral("\"")),
             qPrintable(Account::problem(QStringLiteral("pw") + face, Account::Field::Password)));
}

QTEST_GUILESS_MAIN(TestAccount)
#include "tst_account.moc"
