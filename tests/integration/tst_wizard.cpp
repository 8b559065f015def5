// SPDX-License-Identifier: GPL-2.0-or-later
// Whole configurations driven through the real wizard window in process, on a private bus with
// the simulated HAL, fake package and kernel tools and a system root: typing, clicking buttons
// once they are enabled, plugging the modem when the pop-up asks, answering message boxes.
#include "boxanswers.h"
#include "configfixture.h"
#include "customstyle.h"
#include "fakecommands.h"
#include "korvix_gui.h"
#include "korvix_thread.h"
#include "palette.h"
#include "privatebus.h"
#include "progresstable.h"
#include "serviceparser.h"
#include "stagecolumn.h"
#include "sysroot.h"
#include "systemname.h"
#include "table.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTranslator>
#include <QtTest>

namespace {

// Prefix of the finish label after a full success; tests compare with startsWith, so the label may
// go on with more text after it.
const QString successText = QStringLiteral("Configuration finished successfully.");
// Prefix of the finish label when some steps failed; each failed step then follows as one "<li>"
// item, as failuresEndWithTheFailureStatus counts.
const QString errorsText = QStringLiteral(
    "Configuration finished, but these steps failed and the connection may not work:");
// Prefix of the finish label when the worker stops on an architecture mismatch;
// incompatibleArchitecture pairs it with status 3.
const QString architectureText =
    QStringLiteral("Configuration has been aborted because of an incompatible architecture");

} // namespace

// Each private slot is one QtTest case, and a slot with a "_data" twin runs once per row. init and
// cleanup give every case a fresh system root, fake tools, install directory and message-box
// answerer. The private bus with the simulated HAL is made once in initTestCase and shared by all
// cases.
class TestWizard : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before all cases: the style and palette are set before any widget exists, so every
    // wizard window is drawn with them.
    void initTestCase();
    // Runs before each case, building everything a single configuration touches.
    void init();
    // Runs after each case, even a failed one, tearing down in an order that lets the window stop
    // its worker first.
    void cleanup();

    void driverBuilt();
    void incompatibleArchitecture();
    void nothingToBuild();
    void discNeeded();
    void unsignedDiscAsksFirst_data();
    void unsignedDiscAsksFirst();
    void failuresEndWithTheFailureStatus_data();
    void failuresEndWithTheFailureStatus();
    void customSettings();
    void accountIsChecked_data();
    void accountIsChecked();

    void unknownSystemIsRefused();
    void inEveryLanguage_data();
    void inEveryLanguage();
    void keyboard();
    void countryFromTheLocale_data();
    void countryFromTheLocale();
    void closeAsksBeforeTheConfiguration();
    void cancelDuringTheModemWaitStopsTheWorker();
    void closeIsRefusedWhileInstalling();
    void abortFromTheDiscChooser();

private:
    // Looks a widget up by object name anywhere under the wizard window. It returns null, with a
    // warning naming the widget, when there is no window or no match, so a wrong name shows in the
    // test log.
    template <class T> T *widget(const char *name) const
    {
        T *found = m_gui ? m_gui->findChild<T *>(QLatin1String(name)) : nullptr;
        if (!found)
            qWarning("no widget %s", name);
        return found;
    }
    // Waits up to timeoutMs (10 s by default) for the button to be visible and enabled, then
    // clicks its centre with the left button.
    void clickWhenEnabled(const char *button, int timeoutMs = 10000);
    void openWizard();
    // From the start to the settings stage, then the provider and the account.
    void fillSettings(const QString &login = QStringLiteral("jan.kowalski@neostrada.pl"));
    // Next, then the modem when the pop-up asks for it.
    void startAndPlug(int vendor, int product);
    // The default of 60 s covers a whole configuration run by the worker, from the plugged modem
    // to the finish page.
    void waitForFinish(int timeoutMs = 60000);
    QString finishText() const;
    void checkPppFiles(const QByteArray &login);
    void screenshot(const QString &name);
    // No visible widget sticks out of its parent or is smaller than its text needs.
    void checkNothingClipped(const QString &where);

    // Shared by every case; holds the simulated HAL that devices and discs are plugged into.
    QScopedPointer<PrivateBus> m_bus;
    // Replaced in each init; read, write, mode and exists all take paths inside this root.
    QScopedPointer<SysRoot> m_root;
    // Built on m_root, so it is reset before the root in cleanup; it records each tool call for
    // callLines and callsOf.
    QScopedPointer<FakeCommands> m_fakes;
    // Laid out as an installed program and made the current directory for the worker.
    QScopedPointer<QTemporaryDir> m_install;
    QScopedPointer<Korvix_GUI> m_gui;
    // Queues the answers to message boxes and records each box it saw, as "title: text".
    QScopedPointer<BoxAnswers> m_boxes;
    // Bus identifiers of the modems and discs added in this case; cleanup removes each one so the
    // next case starts with none on the bus.
    QStringList m_plugged;
    // Directory current before init moves into the install directory; cleanup moves back to it.
    QString m_previousDir;
    // Never reset between cases, so each plug in the run gets a new identifier suffix: the third
    // plug overall ends in "_w3".
    int m_devices = 0;
};

void TestWizard::initTestCase()
{
    // Set before any widget is made, so all windows of the run use this style.
    QApplication::setStyle(new CustomStyle);
    QApplication::setPalette(korvixPalette());
    m_bus.reset(new PrivateBus);
    // A failed check here stops the whole run, since no case can work without the bus.
    QVERIFY2(m_bus->isValid(), qPrintable(m_bus->errorString()));
    QVERIFY2(m_bus->startSimulatedHal(), qPrintable(m_bus->errorString()));
    // init makes the install directory current; this keeps the directory to return to.
    m_previousDir = QDir::currentPath();
}

void TestWizard::init()
{
    // Each case writes into its own system root, so files and fake calls of one case never show up
    // in the next.
    m_root.reset(new SysRoot);
    m_fakes.reset(new FakeCommands(*m_root));
    m_install.reset(new QTemporaryDir);
    QVERIFY(ConfigFixture::layOutInstall(m_install->path()));
    // An i686 system; incompatibleArchitecture then changes the kernel's architecture to x86_64 to
    // force the mismatch.
    QVERIFY(ConfigFixture::layOutSystem(*m_root, *m_fakes, QStringLiteral("i686")));
    // The worker finds its data relative to the program's directory, made current at start-up.
    QVERIFY(QDir::setCurrent(m_install->path()));
    // Made after the system is laid out and before any window exists, ready to answer the first
    // message box.
    m_boxes.reset(new BoxAnswers);
}

void TestWizard::cleanup()
{
    m_gui.reset(); // stops a worker that still runs
    // Dropped only after the window, so boxes shown while the window goes away still get their
    // answers.
    m_boxes.reset();
    QDir::setCurrent(m_previousDir);
    // Both plugged modems and inserted discs are in this list, so each is removed from the bus.
    for (const QString &udi : qAsConst(m_plugged))
        m_bus->unplug(udi);
    m_plugged.clear();
    // Only the driver-build failure row sets this variable; unsetting it keeps it from reaching
    // the next case.
    qunsetenv("DRIVER_FAIL");
    // The fakes were built on the root, so they go before it.
    m_fakes.reset();
    m_root.reset();
}

void TestWizard::checkNothingClipped(const QString &where)
{
    QVERIFY(m_gui);
    QTest::qWait(50); // the last layout request
    const QList<QWidget *> widgets = m_gui->findChildren<QWidget *>();
    // Hidden widgets and separate windows are skipped: a window's geometry is not relative to a
    // parent it must fit in.
    for (QWidget *w : widgets) {
        if (!w->isVisible() || w->isWindow())
            continue;
        // The parts of a spin box or a combo box are its own business.
        QWidget *parent = w->parentWidget();
        if (qobject_cast<QAbstractSpinBox *>(parent) || qobject_cast<QComboBox *>(parent))
            continue;
        // The widget's object name, or its class name when it has none, prefixed with the stage,
        // so the failure message says where.
        const QString name =
            where + QStringLiteral(": ") +
            (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                       : w->objectName());
        // rect() is in the parent's own coordinates, as is the child's geometry, so containment
        // compares directly: a 20x20 child at 390,10 in a 400x300 parent ends at x 409 and fails.
        const QRect inside = parent->rect();
        QVERIFY2(inside.contains(w->geometry()),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 outside its parent %6x%7")
                                .arg(name)
                                .arg(w->x())
                                .arg(w->y())
                                .arg(w->width())
                                .arg(w->height())
                                .arg(inside.width())
                                .arg(inside.height())));
        // Texts are cut where a widget is narrower than its minimum (a check box's text, a
        // button's caption); word-wrapped labels shrink by wrapping instead.
        const auto *label = qobject_cast<QLabel *>(w);
        if (label && label->wordWrap())
            continue;
        // An invalid hint (no minimum size) skips the size test; otherwise a button 80 wide whose
        // hint asks 96x30 fails.
        const QSize needed = w->minimumSizeHint();
        if (needed.isValid() &&
            (qobject_cast<QAbstractButton *>(w) || label || qobject_cast<QComboBox *>(w) ||
             qobject_cast<QLineEdit *>(w) || qobject_cast<QAbstractSpinBox *>(w)))
            QVERIFY2(w->width() >= needed.width() && w->height() >= needed.height(),
                     qPrintable(QStringLiteral("%1 is %2x%3, its text needs %4x%5")
                                    .arg(name)
                                    .arg(w->width())
                                    .arg(w->height())
                                    .arg(needed.width())
                                    .arg(needed.height())));
    }
    // The stage text is shown whole.
    auto *panel = m_gui->findChild<Table *>(QStringLiteral("textPanel"));
    // heightForText gives the height the panel's current text needs at its current width; the
    // panel must be at least that tall.
    if (panel->isVisible())
        QVERIFY2(panel->heightForText(panel->text(), panel->width()) <= panel->height(),
                 qPrintable(where + QStringLiteral(": the stage text is cut")));
}

void TestWizard::screenshot(const QString &name)
{
    // Screenshots are taken only when KORVIX_SCREENSHOTS names a directory; without it every call
    // returns at once.
    const QByteArray dir = qgetenv("KORVIX_SCREENSHOTS");
    if (dir.isEmpty() || !m_gui)
        return;
    QTest::qWait(400); // let the fades settle
    // mkpath also creates missing parent directories; the file is then "<dir>/<name>.png", such as
    // "1-introduction.png".
    QDir().mkpath(QString::fromLocal8Bit(dir));
    m_gui->grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + name +
                       QStringLiteral(".png"));
}

void TestWizard::clickWhenEnabled(const char *name, int timeoutMs)
{
    QPushButton *button = widget<QPushButton>(name);
    QVERIFY(button);
    // Polls with the event loop running, so animations and the worker can enable the button
    // meanwhile.
    QTRY_VERIFY_WITH_TIMEOUT(button->isVisible() && button->isEnabled(), timeoutMs);
    QTest::mouseClick(button, Qt::LeftButton);
}

void TestWizard::openWizard()
{
    // A new window per case; cleanup destroys it again.
    m_gui.reset(new Korvix_GUI(0));
    m_gui->show();
    // Stage 1 is the introduction; the window reaches it only after being shown.
    QTRY_COMPARE(m_gui->stage(), 1);
    auto *panel = m_gui->findChild<QWidget *>(QStringLiteral("textPanel"));
    QVERIFY(panel);
    // The text panel under the introduction's bar, the other bars below it.
    QTRY_VERIFY(panel->isVisible());
    // bottom() is the last pixel row of the bar, so a larger y means the panel starts strictly
    // below it.
    QVERIFY(panel->y() > widget<QWidget>("barIntroduction")->geometry().bottom());
    // Polled, since the lower bars reach their places only after the layout settles.
    QTRY_VERIFY(widget<QWidget>("barSettings")->y() > panel->geometry().bottom());
    checkNothingClipped(QStringLiteral("introduction"));
    screenshot(QStringLiteral("1-introduction"));
}

void TestWizard::fillSettings(const QString &login)
{
    openWizard();
    clickWhenEnabled("buttonNext");
    // A failed check inside this helper returns only from the helper, so the caller's path stops
    // here too instead of acting on a page that never came.
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY(widget<QWidget>("settingsForm")->isVisible());
    auto *next = widget<QPushButton>("buttonNext");
    // Back becomes enabled once the move to the settings page is over.
    QTRY_VERIFY(widget<QPushButton>("buttonBack")->isEnabled());
    QVERIFY(!next->isEnabled()); // no account yet

    auto *country = widget<QComboBox>("cbCountry");
    // findText gives -1 when the entry is absent, which the next check turns into a failure.
    const int polska = country->findText(QStringLiteral("Polska"));
    QVERIFY(polska >= 0);
    country->setCurrentIndex(polska);
    auto *service = widget<QComboBox>("cbService");
    const int neostrada = service->findText(QStringLiteral("Neostrada TP"));
    QVERIFY(neostrada >= 0);
    service->setCurrentIndex(neostrada);
    // keyClicks sends one key event per character, so the form checks the account after each key
    // as it would for a user.
    QTest::keyClicks(widget<QLineEdit>("leLogin"), login);
    // A login without a password still leaves Next disabled.
    QVERIFY(!next->isEnabled());
    // The password holds a double quote and a backslash; checkPppFiles expects both escaped in the
    // secrets files.
    QTest::keyClicks(widget<QLineEdit>("lePassword"), QStringLiteral("tajne\"haslo\\1"));
}

void TestWizard::startAndPlug(int vendor, int product)
{
    checkNothingClipped(QStringLiteral("settings"));
    screenshot(QStringLiteral("2-settings"));
    clickWhenEnabled("buttonNext");
    // Same early return as in fillSettings when the click never happened.
    if (QTest::currentTestFailed())
        return;
    auto *popup = widget<QWidget>("modemPopup");
    // The pop-up may take up to 10 s, since the worker runs its first steps before asking for the
    // modem.
    QTRY_VERIFY_WITH_TIMEOUT(popup->isVisible(), 10000);
    // The progress lines are shown with the pop-up, so the overlap check below compares two
    // visible widgets.
    QTRY_VERIFY(widget<QWidget>("progressList")->isVisible());
    checkNothingClipped(QStringLiteral("modem pop-up"));
    // The pop-up stands beside the progress lines, not over them.
    QVERIFY(!popup->geometry().intersects(widget<QWidget>("progressList")->geometry()));
    screenshot(QStringLiteral("3-plug-the-modem"));
    // The pop-up's label starts with "Modem found" once the worker has seen the plug.
    auto *label = widget<QLabel>("labelModem");
    // The worker listens from its request on; a plug it missed is tried again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Vendor and product go in as four hex digits: vendor 0x1110, product 0x9041 and the third
        // plug of the run give "usb_device_1110_9041_w3".
        const QString udi = m_bus->plugUsbDevice(QStringLiteral("usb_device_%1_%2_w%3")
                                                     .arg(vendor, 4, 16, QLatin1Char('0'))
                                                     .arg(product, 4, 16, QLatin1Char('0'))
                                                     .arg(++m_devices),
                                                 vendor, product);
        QVERIFY(!udi.isEmpty());
        m_plugged << udi;
        // Each attempt waits up to 9 s for the label before the device is taken out and plugged
        // again.
        if (QTest::qWaitFor([&] { return label->text().startsWith(QLatin1String("Modem found")); },
                            9000))
            break;
        // The missed device is removed from the bus and from the list, so the next attempt is a
        // new plug with a new identifier.
        m_bus->unplug(udi);
        m_plugged.removeAll(udi);
    }
    // After three missed attempts this fails, showing the label's text as it stands.
    QVERIFY2(label->text().startsWith(QLatin1String("Modem found")), qPrintable(label->text()));
    // Once the modem is found, the pop-up's cancel button is disabled.
    QVERIFY(!widget<QPushButton>("buttonModemCancel")->isEnabled());
    screenshot(QStringLiteral("4-configuring"));
}

void TestWizard::waitForFinish(int timeoutMs)
{
    auto *label = widget<QLabel>("labelFinish");
    // Polled for up to timeoutMs, as the finish page shows only when the worker is done.
    QTRY_VERIFY_WITH_TIMEOUT(label->isVisible(), timeoutMs);
    // Stage 4 is the finish page; its Next button is renamed Quit.
    QCOMPARE(m_gui->stage(), 4);
    QCOMPARE(widget<QPushButton>("buttonNext")->text(), QStringLiteral("Quit"));
    // Quit may become enabled a moment after the page appears, hence the polling.
    QTRY_VERIFY(widget<QPushButton>("buttonNext")->isEnabled());
    checkNothingClipped(QStringLiteral("finish"));
    screenshot(QStringLiteral("6-finish"));
}

QString TestWizard::finishText() const
{
    return widget<QLabel>("labelFinish")->text();
}

void TestWizard::checkPppFiles(const QByteArray &login)
{
    // The peer file carries the login, and the second peer file the DSL interface name.
    QVERIFY(m_root->read(QStringLiteral("/etc/ppp/peers/korvix")).contains(login));
    QVERIFY(m_root->read(QStringLiteral("/etc/ppp/peers/korvix_unicorn")).contains("nic-dsl0"));
    for (const char *secrets : {"/etc/ppp/pap-secrets", "/etc/ppp/chap-secrets"}) {
        const QByteArray content = m_root->read(QString::fromLatin1(secrets));
        // The login appears inside double quotes in each secrets file.
        QVERIFY2(content.contains("\"" + login + "\""), secrets);
        // The C++ literal is tajne\"haslo\\1: the quote and the backslash of the typed password
        // each get a backslash in front.
        QVERIFY2(content.contains("tajne\\\"haslo\\\\1"), content.constData());
        // Secrets readable by the owner only.
        QCOMPARE(m_root->mode(QString::fromLatin1(secrets)), 0400);
    }
    QCOMPARE(m_root->mode(QStringLiteral("/etc/ppp/options")), 0400);
    QCOMPARE(m_root->mode(QStringLiteral("/etc/ppp/peers/korvix")), 0444);
    // A start link in rc2.d and a kill link in rc0.d, both symbolic links.
    QVERIFY(QFileInfo(m_root->path(QStringLiteral("/etc/rc2.d/S90korvixd"))).isSymLink());
    QVERIFY(QFileInfo(m_root->path(QStringLiteral("/etc/rc0.d/K90korvixd"))).isSymLink());
}

void TestWizard::driverBuilt()
{
    fillSettings();
    // Connect at boot is checked, so the daemon's ini must say so below.
    widget<QCheckBox>("cbConnectAtBoot")->setChecked(true);
    // This vendor and product make the worker build the modem driver.
    startAndPlug(0x1110, 0x9041);
    waitForFinish();
    QVERIFY2(finishText().startsWith(successText), qPrintable(finishText()));
    // Status 1 goes with the success text; the failure cases expect 2 and the architecture case 3.
    QCOMPARE(m_gui->status(), 1);
    // The log button shows only after failures.
    QVERIFY(!widget<QPushButton>("buttonGenerateLog")->isVisible());

    const QStringList lines = widget<ProgressTable>("progressList")->lines();
    // Sub-steps are indented by two spaces under their step.
    QVERIFY2(lines.join(QLatin1Char('\n')).contains(QStringLiteral("  Compiling driver...")),
             qPrintable(lines.join(QLatin1Char('\n'))));
    // The daemon is started last.
    QVERIFY(lines.last().endsWith(QLatin1String("Running the Korvix Daemon...")));
    // The first line starts with the marker character the progress table puts before its lines.
    QVERIFY(lines.first().startsWith(QChar(0x26ab)));
    // The whole run fits in at most 16 progress lines.
    QVERIFY(lines.size() <= 16);

    // The module in the kernel tree is replaced by the freshly built one; nothingToBuild expects
    // the laid-out "old module" there instead.
    QVERIFY(m_root
                ->read(QStringLiteral(
                    "/lib/modules/2.6.22-14-generic/kernel/drivers/usb/atm/ueagle-atm.ko"))
                .contains("static const char"));
    QCOMPARE(m_root->read(QStringLiteral("/lib/firmware/ueagle-atm/ueagle.bin")),
             QByteArray("firmware"));
    checkPppFiles("jan.kowalski@neostrada.pl");
    QVERIFY(
        m_root->read(QStringLiteral("/etc/ppp/peers/korvix")).contains("plugin pppoatm.so 0.35"));
    // With no DNS servers for the chosen provider, this fixed pair is written.
    QCOMPARE(m_root->read(QStringLiteral("/etc/resolv.conf")),
             QByteArray("nameserver 208.67.222.222\nnameserver 208.67.220.220\n"));

    // The daemon's settings file, read in INI format from inside the system root.
    QSettings settings(m_root->path(QStringLiteral("/opt/korvix/.daemon_ng.ini")),
                       QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("protocol")).toString(), QStringLiteral("PPPoA"));
    QCOMPARE(settings.value(QStringLiteral("vpi")).toInt(), 0);
    QCOMPARE(settings.value(QStringLiteral("vci")).toInt(), 35);
    QCOMPARE(settings.value(QStringLiteral("service")).toString(), QStringLiteral("Neostrada TP"));
    QCOMPARE(settings.value(QStringLiteral("connect_at_boot")).toBool(), true);
    QCOMPARE(settings.value(QStringLiteral("connect_at_modem_plug")).toBool(), false);
    QCOMPARE(settings.value(QStringLiteral("modem")).toString(),
             QStringLiteral("Sagem F@st 800 E4"));
    QCOMPARE(settings.value(QStringLiteral("vendor_id")).toInt(), 0x1110);

    // missingInOrder returns an empty string when the listed calls occur in this order among the
    // recorded ones, and otherwise a description shown by the check.
    const QString order = ConfigFixture::missingInOrder(
        m_fakes->callLines(),
        {QStringLiteral("dpkg"), QStringLiteral("modprobe -r -f ueagle-atm"),
         QStringLiteral("modprobe ueagle-atm"), QStringLiteral("/etc/init.d/dbus restart"),
         QStringLiteral("/etc/init.d/korvixd start")});
    QVERIFY2(order.isEmpty(), qPrintable(order));

    // On the finish page "quit" ends the tool, and closing needs no question.
    QSignalSpy quit(m_gui.data(), &Korvix_GUI::quit);
    // close() returns true only when the window accepted the close.
    QVERIFY(m_gui->close());
    QCOMPARE(quit.count(), 1);
    // No message box was shown during the whole case.
    QVERIFY(m_boxes->seen().isEmpty());
}

void TestWizard::incompatibleArchitecture()
{
    // An x86_64 kernel against the i686 system laid out in init gives the architecture mismatch.
    m_root->setKernel(QStringLiteral("2.6.22-14-generic"), QStringLiteral("x86_64"));
    fillSettings();
    startAndPlug(0x1110, 0x9041);
    waitForFinish();
    QVERIFY2(finishText().startsWith(architectureText), qPrintable(finishText()));
    // Status 3 goes with the architecture text.
    QCOMPARE(m_gui->status(), 3);
    // The worker's end comes after the signal: the wizard stays where it is.
    QTRY_VERIFY(m_gui->worker()->isFinished());
    // A further 1.2 s of waiting shows the page did not move on after the worker ended.
    QTest::qWait(1200);
    QCOMPARE(m_gui->stage(), 4);
    QVERIFY(finishText().startsWith(architectureText));
    QVERIFY(widget<QWidget>("barFinish")->isVisible());
    // The finish bar sits at the top position of column place 3.
    QCOMPARE(widget<QWidget>("barFinish")->y(), widget<StageColumn>("stageColumn")->topY(3));

    // The worker stopped before writing any connection file.
    for (const char *file : {"/etc/ppp/peers/korvix", "/etc/ppp/pap-secrets"})
        QVERIFY2(!m_root->exists(QString::fromLatin1(file)), file);
    // No kernel module was loaded or removed.
    QVERIFY(m_fakes->callsOf(QStringLiteral("modprobe")).isEmpty());

    QSignalSpy quit(m_gui.data(), &Korvix_GUI::quit);
    // On the finish page Next is Quit and emits quit once.
    clickWhenEnabled("buttonNext");
    QCOMPARE(quit.count(), 1);
}

void TestWizard::nothingToBuild()
{
    // A package list without the build tools, with this modem's driver not built, needs no disc.
    m_fakes->setAnswer(QStringLiteral("dpkg"), ConfigFixture::dpkgListingWithoutBuildTools);
    fillSettings();
    // This vendor and product use a driver that is not built here.
    startAndPlug(0x06b9, 0x4061);
    waitForFinish();
    QVERIFY2(finishText().startsWith(successText), qPrintable(finishText()));
    const QString lines = widget<ProgressTable>("progressList")->lines().join(QLatin1Char('\n'));
    QVERIFY(!lines.contains(QStringLiteral("Compiling driver")));
    // With nothing to build, the disc chooser never appears.
    QVERIFY(!widget<QWidget>("volumeSelector")->isVisible());
    // The laid-out module is left as it was.
    QCOMPARE(m_root->read(QStringLiteral(
                 "/lib/modules/2.6.22-14-generic/kernel/drivers/usb/atm/ueagle-atm.ko")),
             QByteArray("old module"));
    checkPppFiles("jan.kowalski@neostrada.pl");
    // The module loaded is the one for this modem, not the built one.
    QVERIFY(m_fakes->callLines().contains(QStringLiteral("modprobe speedtch")));
}

void TestWizard::discNeeded()
{
    m_fakes->setAnswer(QStringLiteral("dpkg"), ConfigFixture::dpkgListingWithoutBuildTools);
    // apt-cache reports build-essential as unknown, which makes the worker ask for a disc.
    m_fakes->setScript(QStringLiteral("apt-cache"),
                       "echo 'W: Unable to locate package build-essential' >&2\n");
    fillSettings();
    startAndPlug(0x1110, 0x9041);

    auto *chooser = widget<QWidget>("volumeSelector");
    // Up to 20 s, since the package checks run before the chooser appears.
    QTRY_VERIFY_WITH_TIMEOUT(chooser->isVisible(), 20000);
    QVERIFY(m_gui->worker()->canQuit()); // nothing is installed while it waits
    // The disc appears on the bus with its device path and volume label.
    const QString disc =
        m_bus->insertDisc(QStringLiteral("volume_label_Ubuntu_7_10_w"), QStringLiteral("/dev/sr0"),
                          QStringLiteral("Ubuntu 7.10 i386"));
    QVERIFY(!disc.isEmpty());
    // Recorded so cleanup removes the disc as well.
    m_plugged << disc;
    auto *list = chooser->findChild<QListWidget *>(QStringLiteral("volumesList"));
    // The list fills from the bus, hence the polling.
    QTRY_COMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->text(), QStringLiteral("/dev/sr0: Ubuntu 7.10 i386"));
    list->setCurrentRow(0);
    // Saved directly rather than through screenshot(), which grabs only the wizard window.
    if (!qEnvironmentVariableIsEmpty("KORVIX_SCREENSHOTS"))
        chooser->grab().save(qEnvironmentVariable("KORVIX_SCREENSHOTS") +
                             QStringLiteral("/5-disc-chooser.png"));
    QTest::mouseClick(chooser->findChild<QPushButton *>(QStringLiteral("buttonOK")),
                      Qt::LeftButton);
    // The chooser hides within the click itself.
    QVERIFY(!chooser->isVisible());
    waitForFinish();
    QVERIFY2(finishText().startsWith(successText), qPrintable(finishText()));

    // The mount point the fixture finds in the recorded mount call; it must be non-empty for the
    // order check below.
    const QString mountPoint = ConfigFixture::discMountPoint(*m_fakes, *m_root);
    QVERIFY(!mountPoint.isEmpty());
    const QStringList calls = m_fakes->callLines();
    const QString order = ConfigFixture::missingInOrder(
        calls, {QStringLiteral("dpkg -l"), QStringLiteral("mount /dev/sr0 ") + mountPoint,
                QStringLiteral("apt-cache showpkg build-essential"), QStringLiteral("apt-cdrom"),
                QStringLiteral("apt-get install"), QStringLiteral("modprobe ueagle-atm"),
                QStringLiteral("/etc/init.d/korvixd start")});
    QVERIFY2(order.isEmpty(), qPrintable(order));

    // A late answer, after the wait is over, mounts nothing.
    const int mounts = m_fakes->callsOf(QStringLiteral("mount")).size();
    // Calling the selection slot after the wait is over must not mount anything more.
    m_gui->worker()->volumeSelected(0);
    QTest::qWait(200);
    QCOMPARE(m_fakes->callsOf(QStringLiteral("mount")).size(), mounts);
}

void TestWizard::unsignedDiscAsksFirst_data()
{
    // The text of the message-box button that answers the question.
    QTest::addColumn<QString>("button");
    // Whether apt-get must then be called with --allow-unauthenticated.
    QTest::addColumn<bool>("installed");
    QTest::addRow("install") << "Install Without Verification" << true;
    QTest::addRow("do not install") << "Do Not Install" << false;
}

// A disc without a signature: the wizard asks in a message box, saying where the packages come
// from, and only an agreement lets them in.
void TestWizard::unsignedDiscAsksFirst()
{
    QFETCH(QString, button);
    QFETCH(bool, installed);
    m_fakes->setAnswer(QStringLiteral("dpkg"), ConfigFixture::dpkgListingWithoutBuildTools);
    m_fakes->setScript(QStringLiteral("apt-cache"),
                       "echo 'W: Unable to locate package build-essential' >&2\n");
    // An apt-get that reports the disc's packages as unsigned.
    m_fakes->setScript(QStringLiteral("apt-get"), ConfigFixture::unsignedDiscApt);
    fillSettings();
    startAndPlug(0x1110, 0x9041);
    auto *chooser = widget<QWidget>("volumeSelector");
    QTRY_VERIFY_WITH_TIMEOUT(chooser->isVisible(), 20000);
    const QString disc =
        m_bus->insertDisc(QStringLiteral("volume_label_Ubuntu_7_10_u"), QStringLiteral("/dev/sr0"),
                          QStringLiteral("Ubuntu 7.10 i386"));
    QVERIFY(!disc.isEmpty());
    m_plugged << disc;
    auto *list = chooser->findChild<QListWidget *>(QStringLiteral("volumesList"));
    QTRY_COMPARE(list->count(), 1);
    list->setCurrentRow(0);
    // Queued before the click, so the box that comes up during the install is answered at once.
    m_boxes->answer(button);
    QTest::mouseClick(chooser->findChild<QPushButton *>(QStringLiteral("buttonOK")),
                      Qt::LeftButton);
    // done() becomes true once the queued answer was used.
    QTRY_VERIFY_WITH_TIMEOUT(m_boxes->done(), 20000);
    waitForFinish();

    // Exactly one question, whichever way it was answered.
    QCOMPARE(m_boxes->seen().size(), 1);
    const QString question = m_boxes->seen().constFirst();
    for (const char *text :
         {"Unsigned packages: These packages cannot be authenticated: build-essential.",
          "the disc \"Ubuntu 7.10 _Gutsy Gibbon_ - Release i386 (20071016)\": build-essential",
          "http://archive.ubuntu.com: dpkg-dev", "Install them without verification?"})
        QVERIFY2(question.contains(QLatin1String(text)), qPrintable(question));
    // True when any recorded apt-get call had the flag.
    bool allowed = false;
    for (const QStringList &call : m_fakes->callsOf(QStringLiteral("apt-get")))
        allowed = allowed || call.contains(QStringLiteral("--allow-unauthenticated"));
    QCOMPARE(allowed, installed);
    const QString lines = widget<ProgressTable>("progressList")->lines().join(QLatin1Char('\n'));
    QVERIFY2(lines.contains(installed
                                ? QStringLiteral("Installing without verification, as agreed: "
                                                 "build-essential.")
                                : QStringLiteral("Not installed, as they cannot be "
                                                 "authenticated: build-essential.")),
             qPrintable(lines));
    // Refusing leaves the packages out, which ends with status 2 rather than 1.
    QCOMPARE(m_gui->status(), installed ? 1 : 2);
}

void TestWizard::failuresEndWithTheFailureStatus_data()
{
    QTest::addColumn<int>("product"); // Sagem 0x9041 builds its driver here, SpeedTouch 0x4061 not
    QTest::addColumn<QString>("failure");
    // Each row names the failing step; the product chooses whether the driver is built.
    QTest::addRow("driver build") << 0x9041 << "driver";
    QTest::addRow("package installation") << 0x9041 << "packages";
    QTest::addRow("unwritten PPP files") << 0x4061 << "ppp";
    QTest::addRow("no bus init script: the daemon cannot start") << 0x4061 << "daemon";
}

void TestWizard::failuresEndWithTheFailureStatus()
{
    QFETCH(int, product);
    QFETCH(QString, failure);
    QByteArray expectedLine;
    QString step; // as the finish page names it
    if (failure == QLatin1String("driver")) {
        // Read by the fake build, which then fails; cleanup unsets it.
        qputenv("DRIVER_FAIL", "build");
        expectedLine = "Driver compilation failed!";
        step = QStringLiteral("Building the modem driver");
    } else if (failure == QLatin1String("packages")) {
        m_fakes->setAnswer(QStringLiteral("dpkg"), ConfigFixture::dpkgListingWithoutBuildTools);
        // apt-get answers with an error line, so installing from the repositories fails.
        m_fakes->setAnswer(QStringLiteral("apt-get"), "E: broken\n", 100);
        expectedLine = "Development packages from CD installation failed!";
        step = QStringLiteral("Installing the development packages");
    } else if (failure == QLatin1String("ppp")) {
        // A directory where the peer file belongs cannot be replaced by a file.
        QVERIFY(m_root->mkdir(QStringLiteral("/etc/ppp/peers/korvix/in-the-way")));
        expectedLine = "Could not write PPPoA connection script!";
        step = QStringLiteral("Writing the connection files");
    } else {
        // Without this init script, restarting the bus fails and the daemon cannot start.
        QVERIFY(QFile::remove(m_root->path(QStringLiteral("/etc/init.d/dbus"))));
        expectedLine = "Failed to restart the DBus daemon!";
        step = QStringLiteral("Starting the Korvix Daemon");
    }
    // The log wizard as the button finds it: a stand-in that says it was started.
    QVERIFY(m_root->write(QStringLiteral("/opt/korvix/bin/Quillet"),
                          "#!/bin/sh\ntouch \"$KORVIX_SYSROOT/quillet.started\"\n", 0755));
    fillSettings();
    // The vendor follows the product: 0x4061 is below 0x5000 and takes 0x06b9, while 0x9041 takes
    // 0x1110.
    startAndPlug(product < 0x5000 ? 0x06b9 : 0x1110, product);
    if (failure == QLatin1String("packages")) {
        // No disc at hand: the user goes on without one, and the repositories fail.
        auto *chooser = widget<QWidget>("volumeSelector");
        QTRY_VERIFY_WITH_TIMEOUT(chooser->isVisible(), 20000);
        // Queued before pressing the chooser's cancel, whose question is answered with going on
        // without a disc.
        m_boxes->answer(QStringLiteral("Continue Without Disc"));
        QTest::mouseClick(chooser->findChild<QPushButton *>(QStringLiteral("buttonCancel")),
                          Qt::LeftButton);
        // The question came up and was answered within the click.
        QVERIFY(m_boxes->done());
        QVERIFY(!chooser->isVisible());
    }
    waitForFinish();
    QVERIFY2(finishText().startsWith(errorsText), qPrintable(finishText()));
    // The failed step is named in bold.
    QVERIFY(finishText().contains(QStringLiteral("<b>")));
    QCOMPARE(m_gui->status(), 2);
    const QString lines = widget<ProgressTable>("progressList")->lines().join(QLatin1Char('\n'));
    QVERIFY2(lines.contains(QString::fromLatin1(expectedLine)), qPrintable(lines));

    // The failed step is named, once, with what to do next; then the way to the log.
    QVERIFY2(finishText().count(QStringLiteral("<li><b>") + step + QStringLiteral(":</b> ")) == 1,
             qPrintable(finishText()));
    // One "<li>" in all: only the failed step is listed.
    QCOMPARE(finishText().count(QStringLiteral("<li>")), 1);
    // The finish text gives the support contact.
    QVERIFY(finishText().contains(QStringLiteral("support@korvix.org")));
    auto *log = widget<QPushButton>("buttonGenerateLog");
    QVERIFY(log->isVisible());
    QTRY_COMPARE(m_gui->focusWidget(), log); // the window's focus, active or not
    QTest::mouseClick(log, Qt::LeftButton);
    // The started program leaves its marker file in the root within 5 s.
    QTRY_VERIFY_WITH_TIMEOUT(m_root->exists(QStringLiteral("/quillet.started")), 5000);
}

void TestWizard::customSettings()
{
    fillSettings(QStringLiteral("user@my-isp"));
    auto *next = widget<QPushButton>("buttonNext");
    // Login and password are filled, so Next is enabled before the custom fields appear.
    QTRY_VERIFY(next->isEnabled());
    // The provider chosen before comes with DNS servers of its own (the shipped list has none).
    m_gui->setServiceData(0, 35, QStringLiteral("pppoa"), {QStringLiteral("192.0.2.53")});
    auto *custom = widget<QCheckBox>("cbCustom");
    QTest::mouseClick(custom, Qt::LeftButton, {}, QPoint(8, custom->height() / 2)); // its box
    QVERIFY(custom->isChecked());
    QVERIFY(widget<QLineEdit>("leCustomService")->isVisible());
    // The custom provider field replaces the provider list.
    QVERIFY(!widget<QComboBox>("cbService")->isVisible());
    QVERIFY(!next->isEnabled()); // the custom fields are empty
    QTest::keyClicks(widget<QLineEdit>("leCustomCountry"), QStringLiteral("Elsewhere"));
    QTest::keyClicks(widget<QLineEdit>("leCustomService"), QStringLiteral("My ISP"));
    // Country and provider typed: Next is enabled again.
    QVERIFY(next->isEnabled());
    // A real line from the reference data: VCI 101, beyond the old limit of 100.
    widget<QSpinBox>("spinVPI")->setValue(8);
    widget<QSpinBox>("spinVCI")->setValue(101);
    QCOMPARE(widget<QSpinBox>("spinVCI")->value(), 101);
    // The spin box accepts values up to 65535 for VCI.
    widget<QSpinBox>("spinVCI")->setValue(65535);
    QCOMPARE(widget<QSpinBox>("spinVCI")->value(), 65535);
    widget<QSpinBox>("spinVCI")->setValue(101);
    // And up to 255 for VPI; both are set back to 8 and 101 afterwards.
    widget<QSpinBox>("spinVPI")->setValue(255);
    QCOMPARE(widget<QSpinBox>("spinVPI")->value(), 255);
    widget<QSpinBox>("spinVPI")->setValue(8);
    // Index 1 of the protocol list ends up as PPPoE in the daemon's settings below.
    widget<QComboBox>("cbProtocol")->setCurrentIndex(1);
    checkNothingClipped(QStringLiteral("custom settings"));
    screenshot(QStringLiteral("2-custom-settings"));

    // This modem builds no driver, keeping the run short.
    startAndPlug(0x06b9, 0x4061);
    waitForFinish();
    QVERIFY2(finishText().startsWith(successText), qPrintable(finishText()));

    QSettings settings(m_root->path(QStringLiteral("/opt/korvix/.daemon_ng.ini")),
                       QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("service")).toString(), QStringLiteral("My ISP"));
    QCOMPARE(settings.value(QStringLiteral("protocol")).toString(), QStringLiteral("PPPoE"));
    QCOMPARE(settings.value(QStringLiteral("vpi")).toInt(), 8);
    QCOMPARE(settings.value(QStringLiteral("vci")).toInt(), 101);
    // The hidden provider's DNS servers are not used: the OpenDNS fallback is.
    QCOMPARE(m_root->read(QStringLiteral("/etc/resolv.conf")),
             QByteArray("nameserver 208.67.222.222\nnameserver 208.67.220.220\n"));
    // The PPPoE protocol shows in the peer file's plugin.
    QVERIFY(m_root->read(QStringLiteral("/etc/ppp/peers/korvix")).contains("rp-pppoe.so"));
    // VPI and VCI reach the module options.
    QVERIFY(m_root->read(QStringLiteral("/etc/modprobe.d/options")).contains("VPI=8 VCI=101"));
}

void TestWizard::accountIsChecked_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("reason"); // empty: accepted
    // "ł" lies outside Latin-1 and is refused with a reason naming it.
    QTest::addRow("Latin-1 letters")
        << QStringLiteral("łukasz") << QStringLiteral("x") << QStringLiteral("Latin-1");
    // A tab is refused as a control character.
    QTest::addRow("a tab in the password")
        << QStringLiteral("user") << QStringLiteral("a\tb") << QStringLiteral("control characters");
    // "ó" lies within Latin-1, so this account is accepted.
    QTest::addRow("accented Latin-1 is fine")
        << QStringLiteral("józef") << QStringLiteral("x") << QString();
    // pppd would cut a longer name.
    QTest::addRow("a login longer than pppd keeps")
        << QString(256, QLatin1Char('j')) << QStringLiteral("x") << QStringLiteral("longer than 255");
}

void TestWizard::accountIsChecked()
{
    QFETCH(QString, login);
    QFETCH(QString, password);
    QFETCH(QString, reason);
    openWizard();
    clickWhenEnabled("buttonNext");
    QTRY_VERIFY(widget<QWidget>("settingsForm")->isVisible());
    QTRY_VERIFY(widget<QPushButton>("buttonBack")->isEnabled());
    // setText puts the whole value, tab included, into the field in one step.
    widget<QLineEdit>("leLogin")->setText(login);
    widget<QLineEdit>("lePassword")->setText(password);
    auto *why = widget<QLabel>("labelAccountProblem");
    // Next is enabled exactly when the account is accepted.
    QCOMPARE(widget<QPushButton>("buttonNext")->isEnabled(), reason.isEmpty());
    // The reason label shows only for a refused account.
    QCOMPARE(why->isVisible(), !reason.isEmpty());
    if (!reason.isEmpty()) {
        QVERIFY2(why->text().contains(reason), qPrintable(why->text()));
        screenshot(QStringLiteral("2-account-refused"));
    }

    // Back to the introduction and forth again keeps the check.
    clickWhenEnabled("buttonBack");
    QTRY_COMPARE(m_gui->stage(), 1);
    QTRY_VERIFY(!widget<QWidget>("settingsForm")->isVisible());
    auto *column = widget<StageColumn>("stageColumn");
    // Back on the introduction, the settings bar returns to the bottom position of place 1.
    QTRY_COMPARE(widget<QWidget>("barSettings")->y(), column->bottomY(1));
    clickWhenEnabled("buttonNext");
    // Forth again, it moves to the top position of place 1.
    QTRY_COMPARE(widget<QWidget>("barSettings")->y(), column->topY(1));
    QTRY_VERIFY(widget<QPushButton>("buttonBack")->isEnabled());
    // The check's result is the same after the round trip.
    QCOMPARE(widget<QPushButton>("buttonNext")->isEnabled(), reason.isEmpty());
}

// The graphical refusal: the system by os-release's name, the supported ones, and status 1 (the
// text mode's is checked on the real program in tst_startup).
void TestWizard::unknownSystemIsRefused()
{
    SysRoot fedora; // KORVIX_SYSROOT is this one while it lives
    QVERIFY(fedora.write(QStringLiteral("/etc/os-release"),
                         "NAME=\"Fedora Linux\"\nVERSION_ID=40\nID=fedora\n"
                         "PRETTY_NAME=\"Fedora Linux 40 (Workstation Edition)\"\n"));
    // The system name is read through the root named in KORVIX_SYSROOT, here the one made above.
    const SystemName system(QCoreApplication::applicationDirPath());
    QVERIFY(!system.isSupported());
    QCOMPARE(system.displayName(), QStringLiteral("Fedora Linux 40 (Workstation Edition)"));
    // The refusal's message box is answered with OK.
    m_boxes->answer(QStringLiteral("OK"));
    // refuse returns the exit status of the graphical refusal, 1.
    QCOMPARE(system.refuse(SystemName::Graphical), 1);
    QCOMPARE(m_boxes->seen().size(), 1);
    const QString shown = m_boxes->seen().first();
    QVERIFY2(shown.startsWith(QStringLiteral("Unsupported system: Your system (Fedora Linux 40 "
                                             "(Workstation Edition)) is currently unsupported.")),
             qPrintable(shown));
    // The supported systems are listed in the text.
    QVERIFY2(shown.contains(QStringLiteral("Debian 12, Debian 13,")), qPrintable(shown));
    QVERIFY(shown.contains(QStringLiteral("Ubuntu 24.04")));
}

void TestWizard::inEveryLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("country"); // preselected from the locale
    QTest::addColumn<QString>("next");    // the Next button's text
    // The locale, the country it preselects and the translated Next text.
    QTest::addRow("el") << "el_GR" << QStringLiteral("Ελλάδα") << QStringLiteral("Επόμενο");
    QTest::addRow("es") << "es_ES" << QStringLiteral("España") << QStringLiteral("Siguiente");
    QTest::addRow("fr") << "fr_FR" << QStringLiteral("France") << QStringLiteral("Suivant");
    QTest::addRow("pl") << "pl_PL" << QStringLiteral("Polska") << QStringLiteral("Dalej");
    QTest::addRow("ro") << "ro_RO" << QStringLiteral("România") << QStringLiteral("Înainte");
    QTest::addRow("ru") << "ru_RU" << QStringLiteral("Россия") << QStringLiteral("Далее");
}

// The longer texts of other languages fit as well, and the country is the user's.
void TestWizard::inEveryLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, country);
    QFETCH(QString, next);
    QTranslator translator;
    // Loaded from the program's resources, for example "korvix_el_GR" from ":translations/".
    QVERIFY(translator.load(QStringLiteral("korvix_") + locale, QStringLiteral(":translations/")));
    QCoreApplication::installTranslator(&translator);
    // A copy of the default locale before this case changes it.
    const QLocale previous;
    QLocale::setDefault(QLocale(locale));
    // Runs when the function returns, also after a failed check, so the next case sees neither the
    // translator nor this locale.
    const auto restore = qScopeGuard([&] {
        QCoreApplication::removeTranslator(&translator);
        QLocale::setDefault(previous);
    });
    // Built after the translator and locale are set, so its texts come out translated.
    m_gui.reset(new Korvix_GUI(0));
    m_gui->show();
    QTRY_COMPARE(m_gui->stage(), 1);
    QTRY_VERIFY(widget<QWidget>("textPanel")->isVisible());
    QCOMPARE(widget<QPushButton>("buttonNext")->text(), next);
    checkNothingClipped(locale + QStringLiteral(" introduction"));
    screenshot(locale + QStringLiteral("-1-introduction"));
    clickWhenEnabled("buttonNext");
    QTRY_VERIFY(widget<QWidget>("settingsForm")->isVisible());
    QTRY_VERIFY(widget<QPushButton>("buttonBack")->isEnabled());
    QCOMPARE(widget<QComboBox>("cbCountry")->currentText(), country);
    // Opens the custom fields too, so their translated labels are checked for clipping.
    QTest::mouseClick(widget<QCheckBox>("cbCustom"), Qt::LeftButton, {}, QPoint(8, 8));
    // A login outside Latin-1 shows the refusal label with its translated text.
    widget<QLineEdit>("leLogin")->setText(QStringLiteral("łukasz"));
    QVERIFY(widget<QLabel>("labelAccountProblem")->isVisible());
    checkNothingClipped(locale + QStringLiteral(" settings"));
    screenshot(locale + QStringLiteral("-2-settings"));
}

// Enter is "Next" wherever the focus is, the cursor waits in the first empty field, and Escape
// asks the close button's question.
void TestWizard::keyboard()
{
    openWizard();
    auto *next = widget<QPushButton>("buttonNext");
    // The default button takes Return wherever the focus is in the window.
    QVERIFY(next->isDefault());
    QTRY_VERIFY(next->isEnabled());
    // On the introduction the focus starts on Next.
    QTRY_COMPARE(m_gui->focusWidget(), next);
    // The keyboard's place is seen: an orange frame inside the black button.
    m_gui->activateWindow();
    // A widget has keyboard focus only while its window is active.
    QVERIFY(QTest::qWaitForWindowActive(m_gui.data()));
    QTRY_VERIFY(next->hasFocus());
    const QImage focused = next->grab().toImage();
    bool orange = false;
    // Scans the middle row of the button for an exact pixel of the focus frame's colour.
    for (int x = 0; x < focused.width() && !orange; ++x)
        orange = focused.pixelColor(x, focused.height() / 2) == QColor(204, 134, 62);
    QVERIFY(orange);
    // Return to the window presses the default button.
    QTest::keyClick(m_gui.data(), Qt::Key_Return);
    QTRY_VERIFY(widget<QWidget>("settingsForm")->isVisible());
    QTRY_VERIFY(widget<QPushButton>("buttonBack")->isEnabled());
    auto *login = widget<QLineEdit>("leLogin");
    // The login is the first empty field, so the focus goes there.
    QTRY_COMPARE(m_gui->focusWidget(), login);
    QTest::keyClicks(login, QStringLiteral("jan"));
    // With no password Next stays disabled, and Return leaves the stage at 2.
    QTest::keyClick(login, Qt::Key_Return); // no password yet: nothing happens
    QCOMPARE(m_gui->stage(), 2);
    // Tab moves from the login to the password.
    QTest::keyClick(login, Qt::Key_Tab);
    QCOMPARE(m_gui->focusWidget(), widget<QLineEdit>("lePassword"));
    QTest::keyClicks(m_gui->focusWidget(), QStringLiteral("secret"));

    // Escape asks; "No" keeps everything as it was.
    QSignalSpy quit(m_gui.data(), &Korvix_GUI::quit);
    // Queued before Escape, whose question it answers.
    m_boxes->answer(QStringLiteral("No"));
    QTest::keyClick(m_gui->focusWidget(), Qt::Key_Escape);
    QCOMPARE(m_boxes->seen(),
             QStringList(QStringLiteral(
                 "Do you want to quit?: Do you really want to quit the application?")));
    QCOMPARE(quit.count(), 0);
    QVERIFY(m_gui->isVisible());

    // Back and forth again: the fields are filled, so Next takes the focus.
    clickWhenEnabled("buttonBack");
    QTRY_COMPARE(m_gui->stage(), 1);
    QTRY_VERIFY(next->isEnabled());
    // The keypad's Enter acts like Return.
    QTest::keyClick(m_gui.data(), Qt::Key_Enter);
    QTRY_COMPARE(m_gui->stage(), 2);
    QTRY_VERIFY(widget<QPushButton>("buttonBack")->isEnabled());
    // Both fields are filled, so the focus goes to Next instead of a field.
    QTRY_COMPARE(m_gui->focusWidget(), next);
    QTRY_VERIFY(next->isEnabled());
    m_boxes->answer(QStringLiteral("Yes"));
    // Escape again; this time the answer is Yes.
    QTest::keyClick(next, Qt::Key_Escape);
    // The second question; quit is emitted once.
    QCOMPARE(m_boxes->seen().size(), 2);
    QCOMPARE(quit.count(), 1);
}

void TestWizard::countryFromTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("country"); // empty: none
    // Locale name and the country it should pick.
    QTest::addRow("pl_PL") << "pl_PL"
                           << "Polska";
    // An entry listed under two names joined by a slash.
    QTest::addRow("fr_BE, one of two names") << "fr_BE"
                                             << "België / Belgique";
    QTest::addRow("el_GR") << "el_GR"
                           << "Ελλάδα";
    QTest::addRow("uk_UA, an accent in the database") << "uk_UA"
                                                      << "Украї́на";
    QTest::addRow("en_GB, another English name") << "en_GB"
                                                 << "Great Britain";
    QTest::addRow("es_AR, English name") << "es_AR"
                                         << "Argentina";
    // Locales with no country in the database give no entry.
    QTest::addRow("ja_JP, not in the database") << "ja_JP"
                                                << "";
    QTest::addRow("C") << "C"
                       << "";
}

void TestWizard::countryFromTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, country);
    QStringList countries;
    ServiceParser parser(ServiceParser::findDatabase(QStringLiteral("/nonexistent")));
    // Collects each country name the parser emits.
    QObject::connect(&parser, &ServiceParser::foundCountry,
                     [&countries](const QString &name) { countries << name; });
    // The names arrive during this call, since the list is checked right after it.
    parser.getCountries();
    QVERIFY(countries.size() > 20);
    QCOMPARE(countries.first(), QStringLiteral("Argentina"));
    // -1 when the locale matches no country.
    const int index = Korvix_GUI::countryIndexFor(countries, QLocale(locale));
    // -1 maps to an empty string, compared with the rows that expect no country.
    QCOMPARE(index >= 0 ? countries.at(index) : QString(), country);
}

void TestWizard::closeAsksBeforeTheConfiguration()
{
    openWizard();
    QSignalSpy quit(m_gui.data(), &Korvix_GUI::quit);
    m_boxes->answer(QStringLiteral("No"));
    // With No, close() is refused.
    QVERIFY(!m_gui->close());
    QCOMPARE(m_boxes->seen(),
             QStringList(QStringLiteral(
                 "Do you want to quit?: Do you really want to quit the application?")));
    QVERIFY(m_gui->isVisible());
    QCOMPARE(quit.count(), 0);
    m_boxes->answer(QStringLiteral("Yes"));
    // With Yes, the window closes and emits quit.
    QVERIFY(m_gui->close());
    QCOMPARE(quit.count(), 1);
}

void TestWizard::cancelDuringTheModemWaitStopsTheWorker()
{
    fillSettings();
    // Next without plugging a modem: the worker waits in the pop-up.
    clickWhenEnabled("buttonNext");
    QTRY_VERIFY_WITH_TIMEOUT(widget<QWidget>("modemPopup")->isVisible(), 10000);
    QSignalSpy quit(m_gui.data(), &Korvix_GUI::quit);
    m_boxes->answer(QStringLiteral("Yes"));
    // Cancel asks a question, answered Yes above.
    QTest::mouseClick(widget<QPushButton>("buttonModemCancel"), Qt::LeftButton);
    QTRY_COMPARE(quit.count(), 1);
    // The queued answer was used.
    QVERIFY(m_boxes->done());
    // The worker ended along with the close.
    QVERIFY(m_gui->worker()->isFinished());
    // Stopped in the wait: nothing after it ran.
    QVERIFY(m_fakes->callsOf(QStringLiteral("dpkg")).isEmpty());
    // No connection file was written.
    QVERIFY(!m_root->exists(QStringLiteral("/etc/ppp/peers/korvix")));
}

void TestWizard::closeIsRefusedWhileInstalling()
{
    // The package query takes a moment: the worker is then in a step that must not be cut.
    m_fakes->setScript(QStringLiteral("dpkg"),
                       "touch \"$KORVIX_SYSROOT/.fakes/dpkg.started\"; sleep 2\ncat <<'EOF'\n" +
                           ConfigFixture::dpkgListing + "EOF\n");
    fillSettings();
    // A modem whose driver is built: its development packages are looked up.
    startAndPlug(0x1110, 0x9041);
    // The marker shows the worker is in the package query.
    QTRY_VERIFY_WITH_TIMEOUT(m_root->exists(QStringLiteral("/.fakes/dpkg.started")), 10000);
    // canQuit is false while that step runs.
    QVERIFY(!m_gui->worker()->canQuit());
    QSignalSpy quit(m_gui.data(), &Korvix_GUI::quit);
    m_boxes->answer(QStringLiteral("OK"));
    // The close is refused with a message box, answered OK.
    QVERIFY(!m_gui->close());
    QCOMPARE(m_boxes->seen().value(0),
             QStringLiteral("Cannot quit!: The application cannot quit now because some "
                            "important system actions are running..."));
    QCOMPARE(quit.count(), 0);
    // The worker runs on to the finish page.
    waitForFinish();
    // After the finish, close() needs no question and emits quit.
    QVERIFY(m_gui->close());
    QCOMPARE(quit.count(), 1);
}

void TestWizard::abortFromTheDiscChooser()
{
    // No build tools, so the worker waits for a disc.
    m_fakes->setAnswer(QStringLiteral("dpkg"), ConfigFixture::dpkgListingWithoutBuildTools);
    fillSettings();
    startAndPlug(0x1110, 0x9041);
    auto *chooser = widget<QWidget>("volumeSelector");
    QTRY_VERIFY_WITH_TIMEOUT(chooser->isVisible(), 20000);
    QSignalSpy quit(m_gui.data(), &Korvix_GUI::quit);
    // Queued for the question the chooser's close asks.
    m_boxes->answer(QStringLiteral("Abort Configuration"));
    // Either close() returned true, or the chooser is hidden all the same.
    QVERIFY(chooser->close() || !chooser->isVisible());
    // Aborting ends the wizard with quit.
    QTRY_COMPARE(quit.count(), 1);
    QVERIFY(m_gui->worker()->isFinished());
    // The worker stopped in the disc wait: nothing was installed, mounted or written.
    QVERIFY(m_fakes->callsOf(QStringLiteral("apt-get")).isEmpty());
    QVERIFY(m_fakes->callsOf(QStringLiteral("mount")).isEmpty());
    QVERIFY(!m_root->exists(QStringLiteral("/etc/ppp/peers/korvix")));
    // The wizard stays on stage 3, where the configuration stopped.
    QCOMPARE(m_gui->stage(), 3);
}

// Creates the application object and runs every test slot of TestWizard.
QTEST_MAIN(TestWizard)
#include "tst_wizard.moc"
