// SPDX-License-Identifier: GPL-2.0-or-later
// The settings dialog against korvixd-fake: what it shows, when it may save, and exactly which
// calls a save sends, in which order.
#include "applet.h"
#include "appletresources.h"
#include "appletsession.h"
#include "daemonproxy.h"
#include "settings.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>
#include <memory>

class tst_AppletSettings : public AppletFixture
{
    Q_OBJECT
private:
    template <typename T> T *widget(const char *name)
    {
        return m_applet->settingsDialog()->findChild<T *>(QLatin1String(name));
    }
    Settings *open()
    {
        m_applet.reset(new Applet);
        m_daemon->clearCalls();
        m_applet->showSettings();
        return m_applet->settingsDialog();
    }

private slots:
    void loads()
    {
        QVERIFY(m_daemon->setAnswer("getVCI", "error"));
        QVERIFY(m_daemon->setAnswer("getIdlenessTime", 15));
        QVERIFY(m_daemon->setAnswer("getConnectAtModemPlug", true));
        Settings *dialog = open();
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Settings"));
        QCOMPARE(widget<QLabel>("labelName")->text(), QStringLiteral("Neostrada TP"));
        QCOMPARE(widget<QLabel>("labelProtocol")->text(), QStringLiteral("PPPoA"));
        QCOMPARE(widget<QLabel>("labelVPI")->text(), QStringLiteral("0"));
        QCOMPARE(widget<QLabel>("labelVCI")->text(), QStringLiteral("data error"));
        QCOMPARE(widget<QLineEdit>("leLogin")->text(), QStringLiteral("user@neostrada.pl"));
        QCOMPARE(widget<QLineEdit>("lePassword")->text(), QStringLiteral("secret"));
        QCOMPARE(widget<QLineEdit>("lePassword")->echoMode(), QLineEdit::Password);
        QVERIFY(widget<QCheckBox>("cbIdle")->isChecked());
        QVERIFY(widget<QSpinBox>("spinIdle")->isEnabled());
        QCOMPARE(widget<QSpinBox>("spinIdle")->value(), 15);
        QVERIFY(!widget<QCheckBox>("cbConnectAtBoot")->isChecked());
        QVERIFY(widget<QCheckBox>("cbConnectAtModemPlug")->isChecked());
        // Nothing changed: nothing to save.
        QVERIFY(!widget<QPushButton>("buttonSave")->isEnabled());
        QCOMPARE(m_daemon->actions(), QStringList());
        QVERIFY(!dialog->testAttribute(Qt::WA_QuitOnClose));
    }

    void saves_data()
    {
        QTest::addColumn<int>("idle");
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("setIdle");    // -1: leave the box, 0: uncheck, 1: check
        QTest::addColumn<int>("setMinutes"); // -1: leave the spin box
        QTest::addColumn<bool>("toggleBoot");
        QTest::addColumn<bool>("togglePlug");
        QTest::addColumn<QStringList>("calls");

        QTest::newRow("password only") << 0 << QString() << "n3w" << -1 << -1 << false << false
                                       << QStringList{"setAccountData(user@neostrada.pl,n3w)"};
        QTest::newRow("login only")
            << 0 << "other@neostrada.pl" << QString() << -1 << -1 << false << false
            << QStringList{"setAccountData(other@neostrada.pl,secret)"};
        QTest::newRow("boot") << 0 << QString() << QString() << -1 << -1 << true << false
                              << QStringList{"setConnectAtBoot(true)"};
        QTest::newRow("plug") << 0 << QString() << QString() << -1 << -1 << false << true
                              << QStringList{"setConnectAtModemPlug(true)"};
        QTest::newRow("idle minutes") << 10 << QString() << QString() << -1 << 25 << false << false
                                      << QStringList{"setIdlenessTime(25)"};
        QTest::newRow("idle unchecked, spin box keeps its value")
            << 10 << QString() << QString() << 0 << -1 << false << false
            << QStringList{"setIdlenessTime(0)"};
        QTest::newRow("idle checked with the minutes shown")
            << 0 << QString() << QString() << 1 << -1 << false << false
            << QStringList{"setIdlenessTime(1)"};
        QTest::newRow("everything, in order")
            << 10 << "a"
            << "b" << 0 << 30 << true << true
            << QStringList{"setAccountData(a,b)", "setConnectAtBoot(true)",
                           "setConnectAtModemPlug(true)", "setIdlenessTime(30)",
                           "setIdlenessTime(0)"};
    }
    void saves()
    {
        QFETCH(int, idle);
        QFETCH(QString, login);
        QFETCH(QString, password);
        QFETCH(int, setIdle);
        QFETCH(int, setMinutes);
        QFETCH(bool, toggleBoot);
        QFETCH(bool, togglePlug);
        QFETCH(QStringList, calls);

        QVERIFY(m_daemon->setAnswer("getIdlenessTime", idle));
        open();
        auto *save = widget<QPushButton>("buttonSave");
        if (setMinutes >= 0)
            widget<QSpinBox>("spinIdle")->setValue(setMinutes);
        if (!login.isEmpty())
            widget<QLineEdit>("leLogin")->setText(login);
        if (!password.isEmpty())
            widget<QLineEdit>("lePassword")->setText(password);
        if (setIdle >= 0)
            widget<QCheckBox>("cbIdle")->setChecked(setIdle);
        if (toggleBoot)
            widget<QCheckBox>("cbConnectAtBoot")->toggle();
        if (togglePlug)
            widget<QCheckBox>("cbConnectAtModemPlug")->toggle();
        QVERIFY(save->isEnabled());
        save->click();
        QTRY_COMPARE(m_daemon->actions(), calls);
        // What was saved is the new starting point; the dialog stays open.
        QVERIFY(!save->isEnabled());
        QVERIFY(m_applet->settingsDialog()->isVisible());
    }

    void changedBackIsNoChange()
    {
        open();
        auto *box = widget<QCheckBox>("cbConnectAtBoot");
        box->toggle();
        QVERIFY(widget<QPushButton>("buttonSave")->isEnabled());
        box->toggle();
        QVERIFY(!widget<QPushButton>("buttonSave")->isEnabled());
    }

    // A failed or empty load must never let Save erase the account with empty fields.
    void emptyAccount_data()
    {
        QTest::addColumn<QVariant>("account");
        QTest::newRow("empty list") << QVariant(QStringList());
        QTest::newRow("login only") << QVariant(QStringList{QStringLiteral("user")});
        QTest::newRow("empty strings") << QVariant(QStringList{QString(), QString()});
    }
    void emptyAccount()
    {
        QFETCH(QVariant, account);
        QVERIFY(m_daemon->setAnswer("getLoginAndPassword", account));
        open();
        auto *save = widget<QPushButton>("buttonSave");
        widget<QCheckBox>("cbConnectAtBoot")->toggle();
        QVERIFY(!save->isEnabled());
        widget<QLineEdit>("leLogin")->setText(QStringLiteral("new"));
        widget<QLineEdit>("lePassword")->setText(QStringLiteral("pass"));
        QVERIFY(save->isEnabled());
        save->click();
        QTRY_COMPARE(m_daemon->actions(),
                     (QStringList{"setAccountData(new,pass)", "setConnectAtBoot(true)"}));
    }

    void daemonGone()
    {
        m_daemon->stop();
        Settings *dialog = open();
        QVERIFY(dialog->isVisible());
        QCOMPARE(widget<QLineEdit>("leLogin")->text(), QString());
        QCOMPARE(widget<QLabel>("labelName")->text(), QString());
        widget<QCheckBox>("cbConnectAtBoot")->toggle();
        QVERIFY(!widget<QPushButton>("buttonSave")->isEnabled());
    }
};

QTEST_MAIN(tst_AppletSettings)
#include "tst_appletsettings.moc"
