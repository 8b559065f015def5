// SPDX-License-Identifier: GPL-2.0-or-later
// The installation-disc chooser against the simulated HAL: what it lists, its buttons while a
// disc is ejected, and that every way of closing it answers the waiting worker.
#include "boxanswers.h"
#include "fakecommands.h"
#include "mediamanager.h"
#include "privatebus.h"
#include "sysroot.h"
#include "volumeselector.h"

#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// Drives the installation-disc chooser against a simulated HAL on a private bus and checks what it
// lists, how its buttons follow selection and ejects, and what each way of closing it reports. The
// bus and simulated HAL are made once for the whole run, while each test function gets a fresh
// SysRoot and FakeCommands from init and builds its own chooser inside a throwaway parent window.
// Discs are always added through insert, so cleanup can unplug every one still present before the
// next function starts.
class TestVolumeSelector : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void listsVolumes();
    void buttonsWhileEjecting();
    void secondEjectWhileOneRuns();
    void everyWayOutAnswers_data();
    void everyWayOutAnswers();
    void vanishedVolumeKeepsItOpen();
    void okSendsTheIndexOfTheFreshList();

private:
    QString insert(const QString &name, const QString &device, const QString &label);
    QPushButton *button(const char *name) const
    {
        // Looks the button up by object name, so a renamed button gives a null pointer and the
        // test crashes rather than fails.
        return m_chooser->findChild<QPushButton *>(QLatin1String(name));
    }
    QListWidget *list() const
    {
        return m_chooser->findChild<QListWidget *>(QStringLiteral("volumesList"));
    }
    QStringList texts() const;

    // Lives for the whole test case, not per function, because the simulated HAL is started on it
    // only once in initTestCase.
    QScopedPointer<PrivateBus> m_bus;
    QScopedPointer<SysRoot> m_root;
    QScopedPointer<FakeCommands> m_fakes;
    QScopedPointer<QWidget> m_window;
    // Owned by m_window as a child widget, so it is never deleted directly and is invalid once
    // m_window is reset.
    VolumeSelector *m_chooser = nullptr;
    // UDIs of discs still plugged in; a test that unplugs a disc itself must drop it here so
    // cleanup does not unplug it twice.
    QStringList m_discs;
};

void TestVolumeSelector::initTestCase()
{
    m_bus.reset(new PrivateBus);
    QVERIFY2(m_bus->isValid(), qPrintable(m_bus->errorString()));
    QVERIFY2(m_bus->startSimulatedHal(), qPrintable(m_bus->errorString()));
}

void TestVolumeSelector::init()
{
    m_root.reset(new SysRoot);
    m_fakes.reset(new FakeCommands(*m_root));
}

void TestVolumeSelector::cleanup()
{
    // Destroying the parent window also deletes the chooser, which is why the raw pointer is
    // cleared straight after.
    m_window.reset();
    m_chooser = nullptr;
    for (const QString &udi : qAsConst(m_discs))
        m_bus->unplug(udi);
    m_discs.clear();
    // Reset in the reverse order of init, since the fakes were built from the root.
    m_fakes.reset();
    m_root.reset();
}

QString TestVolumeSelector::insert(const QString &name, const QString &device, const QString &label)
{
    const QString udi = m_bus->insertDisc(name, device, label);
    // An empty UDI means the insertion failed; it is not recorded, and callers that depend on the
    // disc check the result themselves.
    if (!udi.isEmpty())
        m_discs << udi;
    return udi;
}

QStringList TestVolumeSelector::texts() const
{
    QStringList result;
    for (int i = 0; i < list()->count(); ++i)
        result << list()->item(i)->text();
    return result;
}

// Discs known before the chooser opens, inserted and removed while it is open.
void TestVolumeSelector::listsVolumes()
{
    QVERIFY(!insert(QStringLiteral("vol_b"), QStringLiteral("/dev/sr1"), QString()).isEmpty());
    m_window.reset(new QWidget);
    m_chooser = new VolumeSelector(m_window.data());
    // A disc with an empty label is listed as "Untitled".
    QCOMPARE(texts(), QStringList{QStringLiteral("/dev/sr1: Untitled")});
    // A listed volume alone does not enable OK or Eject; a row must be selected first, as row 0 is
    // further down.
    QVERIFY(!button("buttonOK")->isEnabled());
    QVERIFY(!button("buttonEject")->isEnabled());

    const QString a = insert(QStringLiteral("vol_a"), QStringLiteral("/dev/sr0"),
                             QStringLiteral("Ubuntu 7.10 i386"));
    // Insertions reach the chooser asynchronously over the bus, so the list is polled rather than
    // read once; the expected order puts /dev/sr0 before /dev/sr1 even though sr1 was inserted
    // first.
    QTRY_COMPARE(texts(), (QStringList{QStringLiteral("/dev/sr0: Ubuntu 7.10 i386"),
                                       QStringLiteral("/dev/sr1: Untitled")}));
    // The same volume reported again is listed once.
    m_chooser->addVolume(QStringLiteral("/dev/sr0"), QStringLiteral("Ubuntu 7.10 i386"), a);
    QCOMPARE(list()->count(), 2);

    list()->setCurrentRow(0);
    QVERIFY(button("buttonOK")->isEnabled());
    QVERIFY(button("buttonEject")->isEnabled());
    QVERIFY(m_bus->unplug(a));
    // Already unplugged here, so removing it keeps cleanup from unplugging it again.
    m_discs.removeAll(a);
    QTRY_COMPARE(texts(), QStringList{QStringLiteral("/dev/sr1: Untitled")});
}

void TestVolumeSelector::buttonsWhileEjecting()
{
    // The eject takes a moment, long enough to look at the buttons.
    m_fakes->setScript(QStringLiteral("eject"), "sleep 1\n");
    const QString udi =
        insert(QStringLiteral("vol_e"), QStringLiteral("/dev/sr0"), QStringLiteral("Disc"));
    m_window.reset(new QWidget);
    m_chooser = new VolumeSelector(m_window.data());
    list()->setCurrentRow(0);
    // The 16-pixel icon is kept so the test can see the row's icon change during the eject and
    // come back afterwards.
    const QImage normal = list()->item(0)->icon().pixmap(16).toImage();
    QTest::mouseClick(button("buttonEject"), Qt::LeftButton);
    QCOMPARE(m_chooser->ejecting(), QStringList{udi});
    QVERIFY(!button("buttonOK")->isEnabled());
    QVERIFY(!button("buttonEject")->isEnabled());
    QVERIFY(list()->item(0)->icon().pixmap(16).toImage() != normal);

    // The fake eject sleeps one second, so the generous timeout only guards against a slow
    // machine.
    QTRY_VERIFY_WITH_TIMEOUT(m_chooser->ejecting().isEmpty(), 15000);
    QVERIFY(button("buttonOK")->isEnabled());
    QVERIFY(button("buttonEject")->isEnabled());
    QCOMPARE(list()->item(0)->icon().pixmap(16).toImage(), normal);
    QCOMPARE(m_fakes->callLines(), QStringList{QStringLiteral("eject /dev/sr0")});
}

void TestVolumeSelector::secondEjectWhileOneRuns()
{
    m_fakes->setScript(QStringLiteral("eject"), "sleep 1\n");
    insert(QStringLiteral("vol_1"), QStringLiteral("/dev/sr0"), QStringLiteral("One"));
    insert(QStringLiteral("vol_2"), QStringLiteral("/dev/sr1"), QStringLiteral("Two"));
    m_window.reset(new QWidget);
    m_chooser = new VolumeSelector(m_window.data());
    QCOMPARE(list()->count(), 2);
    list()->setCurrentRow(0);
    QTest::mouseClick(button("buttonEject"), Qt::LeftButton);
    list()->setCurrentRow(1);
    // A running eject on row 0 does not keep Eject disabled once a different row is selected.
    QVERIFY(button("buttonEject")->isEnabled());
    QTest::mouseClick(button("buttonEject"), Qt::LeftButton);
    QCOMPARE(m_chooser->ejecting().size(), 2);

    QTRY_VERIFY_WITH_TIMEOUT(m_chooser->ejecting().isEmpty(), 20000);
    QStringList ejects;
    // Only eject calls are kept, so any other commands the chooser runs do not affect the
    // comparison; both ejects must appear in the order they were clicked.
    for (const QString &call : m_fakes->callLines())
        if (call.startsWith(QLatin1String("eject")))
            ejects << call;
    QCOMPARE(ejects,
             (QStringList{QStringLiteral("eject /dev/sr0"), QStringLiteral("eject /dev/sr1")}));
}

void TestVolumeSelector::everyWayOutAnswers_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("stays");
    // -1 is a real index, meaning the chooser continues without a disc.
    QTest::addColumn<int>("index"); // -2: no index sent
    QTest::addColumn<int>("quits");
    // Three ways out times three answers gives nine rows.
    for (const char *way : {"Cancel", "close button", "Escape"}) {
        QTest::addRow("%s, back", way) << way << "Back to Volume Selector" << true << -2 << 0;
        QTest::addRow("%s, without disc", way)
            << way << "Continue Without Disc" << false << -1 << 0;
        QTest::addRow("%s, abort", way) << way << "Abort Configuration" << false << -2 << 1;
    }
}

void TestVolumeSelector::everyWayOutAnswers()
{
    QFETCH(QString, way);
    QFETCH(QString, choice);
    QFETCH(bool, stays);
    QFETCH(int, index);
    QFETCH(int, quits);
    m_window.reset(new QWidget);
    m_chooser = new VolumeSelector(m_window.data());
    QSignalSpy selected(m_chooser, QOverload<int>::of(&VolumeSelector::volumeSelected));
    QSignalSpy quit(m_chooser, &VolumeSelector::quit);
    BoxAnswers boxes;

    // Twice: the second wait must ask again, whatever the first answer was.
    for (int round = 0; round < 2; ++round) {
        // Shown again each round because the previous round ends with hide, whether or not the
        // answer kept the chooser open.
        m_chooser->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_chooser));
        boxes.answer(choice);
        if (way == QLatin1String("Cancel"))
            QTest::mouseClick(button("buttonCancel"), Qt::LeftButton);
        else if (way == QLatin1String("close button"))
            m_chooser->close();
        else
            QTest::keyClick(m_chooser, Qt::Key_Escape);
        QVERIFY(boxes.done());
        QCOMPARE(boxes.seen().size(), round + 1);
        QCOMPARE(boxes.seen().last(), QStringLiteral("Cancel dialog: What do you want to do?"));
        QCOMPARE(m_chooser->isVisible(), stays);
        // Spy counts accumulate over rounds, so after round 1 a sending row expects 2 signals and
        // an aborting row 2 quits.
        QCOMPARE(selected.size(), index == -2 ? 0 : round + 1);
        if (index != -2)
            QCOMPARE(selected.last().at(0).toInt(), index);
        QCOMPARE(quit.size(), quits * (round + 1));
        m_chooser->hide();
    }
}

void TestVolumeSelector::vanishedVolumeKeepsItOpen()
{
    const QString gone =
        insert(QStringLiteral("vol_gone"), QStringLiteral("/dev/sr0"), QStringLiteral("Gone"));
    m_window.reset(new QWidget);
    m_chooser = new VolumeSelector(m_window.data());
    m_chooser->show();
    QSignalSpy selected(m_chooser, QOverload<int>::of(&VolumeSelector::volumeSelected));
    // The selection is made while the disc is still listed, so OK is enabled when it is clicked
    // below.
    list()->setCurrentRow(0);
    // Taken out just before OK, before its removal reaches the chooser.
    QVERIFY(m_bus->unplug(gone));
    m_discs.removeAll(gone);
    BoxAnswers boxes;
    // The box the chooser shows about the missing volume is answered with OK; the chooser then
    // stays open with an empty list and OK disabled.
    boxes.answer(QStringLiteral("OK"));
    QTest::mouseClick(button("buttonOK"), Qt::LeftButton);
    QVERIFY(boxes.done());
    QVERIFY(m_chooser->isVisible());
    QCOMPARE(selected.size(), 0);
    QCOMPARE(list()->count(), 0);
    QVERIFY(!button("buttonOK")->isEnabled());
}

void TestVolumeSelector::okSendsTheIndexOfTheFreshList()
{
    insert(QStringLiteral("vol_x"), QStringLiteral("/dev/sr0"), QStringLiteral("X"));
    const QString wanted =
        insert(QStringLiteral("vol_y"), QStringLiteral("/dev/sr1"), QStringLiteral("Y"));
    m_window.reset(new QWidget);
    m_chooser = new VolumeSelector(m_window.data());
    m_chooser->show();
    QSignalSpy selected(m_chooser, QOverload<int>::of(&VolumeSelector::volumeSelected));
    list()->setCurrentItem(
        list()->findItems(QStringLiteral("/dev/sr1: Y"), Qt::MatchExactly).value(0));
    QTest::mouseClick(button("buttonOK"), Qt::LeftButton);
    QCOMPARE(selected.size(), 1);
    QVERIFY(!m_chooser->isVisible());
    // The index is the volume's place in the list the worker reads too.
    MediaManager media(nullptr);
    // A separate MediaManager reads the volume list the way the worker does, so the signalled
    // index is checked against that list rather than the widget's rows.
    const QList<Volume> volumes = media.getVolumesList();
    const int index = selected.at(0).at(0).toInt();
    QVERIFY(index >= 0 && index < volumes.size());
    QCOMPARE(volumes.at(index).getUdi(), wanted);
}

QTEST_MAIN(TestVolumeSelector)
#include "tst_volumeselector.moc"
