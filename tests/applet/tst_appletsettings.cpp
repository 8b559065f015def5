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
        // Saved: the dialog closes, and what was saved is the new starting point.
        QTRY_VERIFY(!m_applet->settingsDialog()->isVisible());
        QCOMPARE(m_applet->settingsDialog()->result(), int(QDialog::Accepted));
        QCOMPARE(m_applet->settingsDialog()->loaded().login,
                 widget<QLineEdit>("leLogin")->text());
        QVERIFY(!save->isEnabled());
    }

    // The keyboard: Enter saves what was typed and closes; with nothing changed it does
    // nothing; Escape throws the edits away.
    void keyboard_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<bool>("open");
        QTest::newRow("enter saves")
            << "other@neostrada.pl" << int(Qt::Key_Return)
            << QStringList{"setAccountData(other@neostrada.pl,secret)"} << false;
        QTest::newRow("enter on the keypad saves")
            << "other@neostrada.pl" << int(Qt::Key_Enter)
            << QStringList{"setAccountData(other@neostrada.pl,secret)"} << false;
        QTest::newRow("enter without a change") << QString() << int(Qt::Key_Return) << QStringList()
                                                << true;
        QTest::newRow("escape cancels")
            << "other@neostrada.pl" << int(Qt::Key_Escape) << QStringList() << false;
    }
    void keyboard()
    {
        QFETCH(QString, login);
        QFETCH(int, key);
        QFETCH(QStringList, calls);
        QFETCH(bool, open);
        Settings *dialog = this->open();
        auto *edit = widget<QLineEdit>("leLogin");
        QVERIFY(widget<QPushButton>("buttonSave")->isDefault());
        QVERIFY(!widget<QPushButton>("buttonCancel")->isDefault());
        if (!login.isEmpty()) {
            edit->selectAll();
            QTest::keyClicks(edit, login);
        }
        QTest::keyClick(edit, Qt::Key(key));
        QTRY_COMPARE(dialog->isVisible(), open);
        QTest::qWait(200);
        QCOMPARE(m_daemon->actions(), calls);
    }

    void showPassword()
    {
        open();
        auto *password = widget<QLineEdit>("lePassword");
        auto *show = widget<QCheckBox>("cbShowPassword");
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        show->click();
        QCOMPARE(password->echoMode(), QLineEdit::Normal);
        // Shown for this look only: the next opening hides it again.
        m_applet->settingsDialog()->reject();
        m_applet->showSettings();
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        QVERIFY(!show->isChecked());
        // Toggling it is no change to save.
        QVERIFY(!widget<QPushButton>("buttonSave")->isEnabled());
    }

    // The daemon refuses the change (the bus policy lets only root and netdev change it): the
    // dialog stays open with the edits and says why.
    void refusedSave()
    {
        QVERIFY(m_daemon->setError("setConnectAtBoot", "org.freedesktop.DBus.Error.AccessDenied"));
        Settings *dialog = open();
        widget<QCheckBox>("cbConnectAtBoot")->toggle();
        widget<QPushButton>("buttonSave")->click();
        QTRY_VERIFY(!dialog->bannerText().isEmpty());
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->bannerText().contains(QLatin1String("netdev")));
        QVERIFY(widget<QCheckBox>("cbConnectAtBoot")->isChecked());
        QVERIFY(widget<QPushButton>("buttonSave")->isEnabled());
    }

    // Someone outside netdev may not read the account: the rest is shown, read-only, with a
    // banner that says why, not an empty form that looks like "no account".
    void accountNotAllowed()
    {
        QVERIFY(m_daemon->setError("getLoginAndPassword",
                                   "org.freedesktop.DBus.Error.AccessDenied"));
        QVERIFY(m_daemon->setAnswer("getConnectAtBoot", true));
        Settings *dialog = open();
        QCOMPARE(dialog->problem(), Settings::Problem::NotAllowed);
        QVERIFY(dialog->bannerText().contains(QLatin1String("netdev")));
        QCOMPARE(widget<QLabel>("labelName")->text(), QStringLiteral("Neostrada TP"));
        QVERIFY(widget<QCheckBox>("cbConnectAtBoot")->isChecked());
        QVERIFY(!widget<QLineEdit>("leLogin")->isEnabled());
        QVERIFY(!widget<QPushButton>("buttonSave")->isEnabled());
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

    // No daemon, or one that does not answer: a banner instead of an empty form.
    void daemonUnavailable_data()
    {
        QTest::addColumn<bool>("running");
        QTest::addColumn<QString>("banner");
        QTest::newRow("gone") << false << "Korvix service is not running";
        QTest::newRow("busy") << true << "does not answer";
    }
    void daemonUnavailable()
    {
        QFETCH(bool, running);
        QFETCH(QString, banner);
        if (running)
            QVERIFY(m_daemon->setDelay("getService", 1500));
        else
            m_daemon->stop();
        Settings *dialog = open();
        QVERIFY(dialog->isVisible());
        QVERIFY2(dialog->bannerText().contains(banner), qPrintable(dialog->bannerText()));
        QVERIFY(!widget<QLineEdit>("leLogin")->isVisible());
        QVERIFY(!widget<QLabel>("labelName")->isVisible());
        QVERIFY(!widget<QPushButton>("buttonSave")->isEnabled());
    }
};

QTEST_MAIN(tst_AppletSettings)
#include "tst_appletsettings.moc"
