// SPDX-License-Identifier: GPL-2.0-or-later
#include "korvix_gui.h"

#include "account.h"
#include "korvix_style.h"
#include "korvix_thread.h"
#include "listbar.h"
#include "mainwidget.h"
#include "progressbar.h"
#include "progresstable.h"
#include "serviceparser.h"
#include "table.h"
#include "volumeselector.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <cstdio>

namespace {

// Where the status 2 text sends the user with the generated log.
const char supportAddress[] = "support@korvix.org";

const QRect logoArea(240, 50, 340, 340);
const QSizeF logicalWindow(599, 449);

QString richText(const QString &plain)
{
    return plain.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

} // namespace

Korvix_GUI::Korvix_GUI(int packageLock, QWidget *parent)
    : QMainWindow(parent), m_packageLock(packageLock),
      m_serviceParser(
          new ServiceParser(ServiceParser::findDatabase(QCoreApplication::applicationDirPath()))),
      m_buttonStyle(new Korvix_Style)
{
    m_textIntroduction =
        tr("Welcome to Korvix - a tool that helps you configure your ADSL connection on Linux "
           "Operating System.\n\nBefore start please unplug your modem from PC and press the "
           "\"next\" button to continue.");
    m_textSettings =
        tr("All you have to do is choose your country and service from the list on right, type "
           "the service login and password and click \"next\" to start configuration.\n\nIt is "
           "possible that you will have to insert your system installation disc into the drive. "
           "Please do it, when Korvix asks your for it.");
    m_textConfiguring = tr("Please be patient. The configuration may take from few seconds to "
                           "several minutes - it depends on your system and your modem.");
    m_textSuccess =
        tr("Configuration finished successfully. Press \"quit\" to exit application. It is "
           "strongly recommended to reboot your computer now because some modems need this.\n\n"
           "You can easily manage your connection via Connection Monitor provided with Korvix.");
    m_textErrors =
        tr("Configuration finished, however, there have occured some errors and it is possible "
           "that establishing connection may not be possible. In such case please generate a log "
           "(you can do this via the Connection Monitor applet's menu) and contact us at %1. Do "
           "not forget to attach the log!");
    m_textArchitecture =
        tr("Configuration has been aborted because of an incompatible architecture - modem's "
           "manufacturer does not provide any 64-bit compatible driver. You have to install the "
           "32-bit version of your system. We are sorry...");

    setObjectName(QStringLiteral("korvixWizard"));
    setWindowIcon(QIcon(QStringLiteral(":images/icon.png")));
    setWindowTitle(tr("Korvix %1").arg(QStringLiteral("1.0 alpha 4")));
    setFixedSize(600, 450);
    setMask(QRegion(QPolygon({QPoint(0, 10), QPoint(5, 5), QPoint(10, 0), QPoint(590, 0),
                              QPoint(595, 5), QPoint(600, 10), QPoint(600, 450), QPoint(0, 450)})));
    auto *central = new QWidget(this);
    setCentralWidget(central);

    const char *barNames[] = {"barIntroduction", "barSettings", "barConfiguration", "barFinish"};
    const QString barTitles[] = {tr("introduction"), tr("settings"), tr("configuration"),
                                 tr("finish")};
    for (int i = 0; i < 4; ++i) {
        m_bars[i] = new ListBar(barTitles[i], central);
        m_bars[i]->setObjectName(QLatin1String(barNames[i]));
        m_bars[i]->move(20, 50 + 33 * i);
    }

    m_logo = new MainWidget(central);
    m_logo->setObjectName(QStringLiteral("logo"));
    m_logo->setGeometry(logoArea);

    m_table = new Table(central);
    m_table->setObjectName(QStringLiteral("textPanel"));
    m_table->move(-200, -200);

    m_progress = new ProgressTable(central);
    m_progress->setObjectName(QStringLiteral("progressList"));
    m_progress->move(logoArea.x(), logoArea.y() + 105);
    m_progress->hide();

    m_busy = new ProgressBar(tr("Configuring..."), central);
    m_busy->setObjectName(QStringLiteral("busyIndicator"));
    m_busy->move(logoArea.x() + 70, logoArea.y() + 5);
    m_busy->hide();

    m_labelFinish = new QLabel(central);
    m_labelFinish->setObjectName(QStringLiteral("labelFinish"));
    m_labelFinish->setWordWrap(true);
    m_labelFinish->setTextFormat(Qt::RichText);
    m_labelFinish->setAlignment(Qt::AlignCenter);
    m_labelFinish->setGeometry(logoArea.adjusted(10, 10, -10, -10));
    m_labelFinish->hide();

    m_buttonBack = new QPushButton(tr("back"), central);
    m_buttonBack->setObjectName(QStringLiteral("buttonBack"));
    m_buttonBack->setGeometry(400, 405, 80, 30);
    m_buttonBack->setStyle(m_buttonStyle);
    m_buttonBack->hide();
    m_buttonNext = new QPushButton(tr("next"), central);
    m_buttonNext->setObjectName(QStringLiteral("buttonNext"));
    m_buttonNext->setGeometry(490, 405, 80, 30);
    m_buttonNext->setStyle(m_buttonStyle);
    m_buttonNext->setEnabled(false);

    buildSettingsForm();
    buildModemPopup();

    m_volumeSelector = new VolumeSelector(this);

    m_timeline.setDuration(750);
    m_timeline.setEasingCurve(QEasingCurve::OutCubic);
    m_timeline.setUpdateInterval(4);

    connect(m_buttonNext, &QPushButton::clicked, this, &Korvix_GUI::nextClicked);
    connect(m_buttonBack, &QPushButton::clicked, this, &Korvix_GUI::back);
    connect(m_serviceParser, &ServiceParser::foundCountry, this, &Korvix_GUI::addCountry);
    connect(m_serviceParser, &ServiceParser::foundService, this, &Korvix_GUI::addService);
    connect(m_serviceParser, &ServiceParser::sendServiceData, this, &Korvix_GUI::setServiceData);
    // The line settings stay editable: the user is told why the provider's own were not taken.
    connect(m_serviceParser, &ServiceParser::serviceRefused, this, [this](const QString &reason) {
        QMessageBox::warning(this, tr("Provider settings"), reason);
    });
    connect(m_cbCountry, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] {
        m_cbService->clear();
        if (!m_cbCountry->currentText().isEmpty())
            m_serviceParser->getServicesForCountry(m_cbCountry->currentText());
    });
    connect(m_cbService, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] {
        if (!m_cbService->currentText().isEmpty())
            m_serviceParser->requestServiceData(m_cbService->currentText());
    });
    connect(m_cbCustom, &QCheckBox::toggled, this, &Korvix_GUI::cbCustomToggled);
    connect(m_volumeSelector, &VolumeSelector::quit, this, &Korvix_GUI::abortConfiguration);
    connect(&m_timeline, &QTimeLine::finished, this, &Korvix_GUI::animationFinished);
    for (QLineEdit *edit : {m_leLogin, m_lePassword, m_leCustomCountry, m_leCustomService})
        connect(edit, &QLineEdit::textChanged, this, &Korvix_GUI::unLockStartButton);
    connect(m_cbCustom, &QCheckBox::clicked, this, &Korvix_GUI::unLockStartButton);

    m_serviceParser->getCountries();
    cbCustomToggled(false);

    // A moment for the window to appear before the first stage slides in.
    QTimer::singleShot(500, this, &Korvix_GUI::next);
}

Korvix_GUI::~Korvix_GUI()
{
    if (m_worker) {
        disconnect(m_worker, nullptr, this, nullptr);
        m_worker->abort();
        m_worker->wait();
        delete m_worker;
    }
    delete m_serviceParser;
    // The buttons outlive this body; they must not keep a style that is gone.
    m_buttonBack->setStyle(nullptr);
    m_buttonNext->setStyle(nullptr);
    delete m_buttonStyle;
}

void Korvix_GUI::buildSettingsForm()
{
    m_settingsForm = new QWidget(centralWidget());
    m_settingsForm->setObjectName(QStringLiteral("settingsForm"));
    m_settingsForm->setGeometry(logoArea.adjusted(4, 4, -4, -4));
    auto *grid = new QGridLayout(m_settingsForm);
    grid->setContentsMargins(8, 8, 8, 8);
    // The longest check box text must fit the logo area.
    QFont font = m_settingsForm->font();
    font.setPointSizeF(font.pointSizeF() * 0.9);
    m_settingsForm->setFont(font);

    auto named = [](QWidget *widget, const char *name) {
        widget->setObjectName(QLatin1String(name));
        return widget;
    };
    m_cbCountry = new QComboBox;
    m_cbCountry->setMaxVisibleItems(10);
    m_cbService = new QComboBox;
    m_cbService->setMaxVisibleItems(6);
    m_leCustomCountry = new QLineEdit;
    m_leCustomService = new QLineEdit;
    m_leLogin = new QLineEdit;
    m_lePassword = new QLineEdit;
    m_lePassword->setEchoMode(QLineEdit::Password);
    m_spinVPI = new QSpinBox;
    m_spinVPI->setRange(0, 255); // an 8-bit field of the ATM cell header
    m_spinVCI = new QSpinBox;
    m_spinVCI->setRange(0, 65535);
    m_cbProtocol = new QComboBox;
    m_cbProtocol->addItems({QStringLiteral("PPPoA"), QStringLiteral("PPPoE")});
    m_cbOpenDNS = new QCheckBox(tr("Set OpenDNS servers as default"));
    m_cbBoot = new QCheckBox(tr("Establish connection while booting system"));
    m_cbPlug = new QCheckBox(tr("Establish connection when user plugs modem in"));
    m_cbCustom = new QCheckBox(tr("Custom settings"));
    m_labelVPI = new QLabel(tr("VPI:"));
    m_labelVCI = new QLabel(tr("VCI:"));
    m_labelProtocol = new QLabel(tr("Protocol:"));
    m_labelAccount = new QLabel;
    m_labelAccount->setWordWrap(true);
    m_labelAccount->setStyleSheet(QStringLiteral("color: rgb(170, 30, 20);"));
    auto *labelLogin = new QLabel(tr("Login:"));
    auto *labelPassword = new QLabel(tr("Password:"));
    labelLogin->setBuddy(m_leLogin);
    labelPassword->setBuddy(m_lePassword);

    int row = 0;
    grid->addWidget(new QLabel(tr("Country:")), row, 0);
    grid->addWidget(named(m_cbCountry, "cbCountry"), row, 1);
    grid->addWidget(named(m_leCustomCountry, "leCustomCountry"), row++, 1);
    grid->addWidget(new QLabel(tr("Service:")), row, 0);
    grid->addWidget(named(m_cbService, "cbService"), row, 1);
    grid->addWidget(named(m_leCustomService, "leCustomService"), row++, 1);
    grid->addWidget(m_labelVPI, row, 0);
    grid->addWidget(named(m_spinVPI, "spinVPI"), row++, 1);
    grid->addWidget(m_labelVCI, row, 0);
    grid->addWidget(named(m_spinVCI, "spinVCI"), row++, 1);
    grid->addWidget(m_labelProtocol, row, 0);
    grid->addWidget(named(m_cbProtocol, "cbProtocol"), row++, 1);
    grid->addWidget(labelLogin, row, 0);
    grid->addWidget(named(m_leLogin, "leLogin"), row++, 1);
    grid->addWidget(labelPassword, row, 0);
    grid->addWidget(named(m_lePassword, "lePassword"), row++, 1);
    grid->addWidget(named(m_labelAccount, "labelAccountProblem"), row++, 0, 1, 2);
    grid->addWidget(named(m_cbOpenDNS, "cbOpenDNS"), row++, 0, 1, 2);
    grid->addWidget(named(m_cbBoot, "cbConnectAtBoot"), row++, 0, 1, 2);
    grid->addWidget(named(m_cbPlug, "cbConnectAtPlug"), row++, 0, 1, 2);
    grid->addWidget(named(m_cbCustom, "cbCustom"), row++, 0, 1, 2);
    grid->setRowStretch(row, 1);
    m_settingsForm->hide();
}

void Korvix_GUI::buildModemPopup()
{
    auto *popup = new QFrame(centralWidget());
    popup->setObjectName(QStringLiteral("modemPopup"));
    popup->setFrameShape(QFrame::StyledPanel);
    popup->setAutoFillBackground(true);
    QPalette white = popup->palette();
    white.setColor(QPalette::Window, Qt::white);
    popup->setPalette(white);
    popup->setGeometry(logoArea.x() + 40, logoArea.y() + 90, 260, 170);
    auto *layout = new QGridLayout(popup);
    m_labelModem = new QLabel(tr("Please plug your modem in."));
    m_labelModem->setObjectName(QStringLiteral("labelModem"));
    m_labelModem->setAlignment(Qt::AlignCenter);
    m_labelModem->setWordWrap(true);
    auto *image = new QLabel;
    image->setObjectName(QStringLiteral("imageModem"));
    image->setPixmap(QPixmap(QStringLiteral(":images/modem.png")));
    image->setAlignment(Qt::AlignCenter);
    m_modemName = new QLabel;
    m_modemName->setObjectName(QStringLiteral("labelModemName"));
    m_modemName->setAlignment(Qt::AlignCenter);
    m_buttonModemCancel = new QPushButton(tr("cancel"));
    m_buttonModemCancel->setObjectName(QStringLiteral("buttonModemCancel"));
    layout->addWidget(m_labelModem, 0, 0, 1, 3);
    layout->addWidget(image, 1, 0, 1, 3);
    layout->addWidget(m_modemName, 2, 0, 1, 3);
    layout->addWidget(m_buttonModemCancel, 3, 1);
    // Cancelling is quitting: the same question and the same orderly stop as the close button.
    connect(m_buttonModemCancel, &QPushButton::clicked, this, &QWidget::close);
    m_modemPopup = popup;
    popup->hide();
}

void Korvix_GUI::msg(QString text)
{
    qDebug() << text;
}

void Korvix_GUI::threadFinished() {}

void Korvix_GUI::setServiceData(int VPI, int VCI, QString protocol, QStringList dnsServers)
{
    printf("vci set to: %i\n", VCI);
    fflush(stdout);
    m_dnsServers = dnsServers;
    m_vpi = VPI;
    m_vci = VCI;
    m_spinVPI->setValue(VPI);
    m_spinVCI->setValue(VCI);
    m_cbProtocol->setCurrentIndex(protocol == QLatin1String("pppoa") ? 0 : 1);
}

void Korvix_GUI::addCountry(QString country)
{
    m_cbCountry->addItem(country);
}

void Korvix_GUI::addService(QString service)
{
    m_cbService->addItem(service);
}

void Korvix_GUI::cbCustomToggled(bool checked)
{
    m_customSettings = checked;
    m_cbCountry->setVisible(!checked);
    m_cbService->setVisible(!checked);
    for (QWidget *widget : std::initializer_list<QWidget *>{
             m_leCustomCountry, m_leCustomService, m_spinVPI, m_spinVCI, m_labelVPI, m_labelVCI,
             m_labelProtocol, m_cbProtocol})
        widget->setVisible(checked);
    if (!checked) {
        // The provider's own line data again.
        m_spinVPI->setValue(m_vpi);
        m_spinVCI->setValue(m_vci);
        if (!m_cbService->currentText().isEmpty())
            m_serviceParser->requestServiceData(m_cbService->currentText());
    }
}

void Korvix_GUI::unLockStartButton()
{
    if (m_stage != 2 || m_timeline.state() == QTimeLine::Running)
        return;
    const QString login = m_leLogin->text();
    const QString password = m_lePassword->text();
    const Account::Problem loginProblem = Account::check(login, Account::Field::Login);
    const Account::Problem passwordProblem = Account::check(password, Account::Field::Password);
    // An empty field needs no explanation: the form is just not filled in yet.
    QString problem;
    if (loginProblem != Account::Problem::None && loginProblem != Account::Problem::Empty)
        problem = tr("Login: %1").arg(Account::describe(loginProblem, login));
    else if (passwordProblem != Account::Problem::None &&
             passwordProblem != Account::Problem::Empty)
        problem = tr("Password: %1").arg(Account::describe(passwordProblem, password));
    m_labelAccount->setText(problem);
    m_labelAccount->setVisible(!problem.isEmpty());
    bool ready =
        loginProblem == Account::Problem::None && passwordProblem == Account::Problem::None;
    if (m_customSettings)
        ready =
            ready && !m_leCustomCountry->text().isEmpty() && !m_leCustomService->text().isEmpty();
    m_buttonNext->setEnabled(ready);
}

void Korvix_GUI::lockButtons(bool lock)
{
    qDebug() << "Korvix_GUI::lockButtons ( bool lock ):" << (lock ? "true" : "false");
    m_buttonBack->setEnabled(!lock);
    m_buttonNext->setEnabled(!lock);
}

void Korvix_GUI::nextClicked()
{
    if (m_finished) {
        m_quitting = true;
        emit quit();
        return;
    }
    next();
}

void Korvix_GUI::next()
{
    ++m_stage;
    m_forward = true;
    move();
}

void Korvix_GUI::back()
{
    if (m_stage != 2)
        return;
    --m_stage;
    m_forward = false;
    move();
}

void Korvix_GUI::move()
{
    qDebug() << "Move, cs:" << m_stage;
    lockButtons(true);
    if (m_table->isShown()) {
        QEventLoop loop;
        connect(m_table, &Table::hidden, &loop, &QEventLoop::quit);
        QTimer::singleShot(2000, &loop, &QEventLoop::quit);
        m_table->fadeOut();
        loop.exec();
    }
    m_table->move(-200, -200);

    m_timeline.stop();
    disconnect(&m_timeline, &QTimeLine::frameChanged, this, nullptr);
    // Going back replays the animation of the stage that is left, in reverse.
    const int animated = m_forward ? m_stage : m_stage + 1;
    switch (animated) {
    case 1:
        connect(&m_timeline, &QTimeLine::frameChanged, this, &Korvix_GUI::stepOne);
        m_timeline.setFrameRange(83, 290);
        m_buttonBack->hide();
        break;
    case 2:
        connect(&m_timeline, &QTimeLine::frameChanged, this, &Korvix_GUI::stepTwo);
        m_timeline.setFrameRange(290, 83);
        if (m_forward) {
            m_buttonBack->show();
        } else {
            m_buttonBack->hide();
            m_settingsForm->hide();
            m_logo->fadeIn(1.0);
        }
        break;
    case 3:
        connect(&m_timeline, &QTimeLine::frameChanged, this, &Korvix_GUI::stepThree);
        m_timeline.setFrameRange(323, 116);
        m_buttonBack->hide();
        break;
    case 4:
        connect(&m_timeline, &QTimeLine::frameChanged, this, &Korvix_GUI::stepFour);
        m_timeline.setFrameRange(356, 149);
        m_buttonBack->hide();
        break;
    default:
        return;
    }
    m_timeline.setDirection(m_forward ? QTimeLine::Forward : QTimeLine::Backward);
    m_timeline.start();
}

void Korvix_GUI::stepOne(int frame)
{
    m_bars[1]->move(m_bars[1]->x(), frame);
    m_bars[2]->move(m_bars[2]->x(), frame + 33);
    m_bars[3]->move(m_bars[3]->x(), frame + 66);
}

void Korvix_GUI::stepTwo(int frame)
{
    m_bars[1]->move(m_bars[1]->x(), frame);
}

void Korvix_GUI::stepThree(int frame)
{
    m_bars[2]->move(m_bars[2]->x(), frame);
}

void Korvix_GUI::stepFour(int frame)
{
    m_bars[3]->move(m_bars[3]->x(), frame);
}

void Korvix_GUI::animationFinished()
{
    disconnect(&m_timeline, &QTimeLine::frameChanged, this, nullptr);
    switch (m_stage) {
    case 1:
        m_table->move(23, 85);
        m_table->setText(m_textIntroduction);
        m_table->fadeIn();
        if (m_forward)
            m_logo->fadeIn(1.0);
        break;
    case 2:
        m_logo->fadeOut(1.0);
        m_table->move(23, 118);
        m_table->setText(m_textSettings);
        m_table->fadeIn();
        m_settingsForm->show();
        m_buttonBack->show();
        break;
    case 3:
        m_settingsForm->hide();
        m_buttonNext->hide();
        m_busy->show();
        m_busy->start();
        m_progress->show();
        m_table->move(23, 151);
        m_table->setText(m_textConfiguring);
        m_table->fadeIn();
        break;
    case 4:
        m_busy->stop();
        m_busy->hide();
        m_progress->hide();
        m_modemPopup->hide();
        m_buttonNext->setText(tr("quit"));
        m_buttonNext->show();
        m_finished = true;
        showFinishText();
        m_labelFinish->show();
        m_logo->fadeIn(0.15);
        break;
    default:
        break;
    }
    lockButtons(false);
    if (m_stage == 2)
        unLockStartButton();
    if (m_stage == 3 && m_forward && !m_worker)
        startConfiguration();
}

void Korvix_GUI::showFinishText()
{
    switch (m_status) {
    case 1:
        m_labelFinish->setText(richText(m_textSuccess));
        break;
    case 2:
        m_labelFinish->setText(
            richText(m_textErrors)
                .arg(QStringLiteral("<b>%1</b>").arg(QLatin1String(supportAddress))));
        break;
    case 3:
        m_labelFinish->setText(richText(m_textArchitecture));
        break;
    default:
        break;
    }
}

void Korvix_GUI::startConfiguration()
{
    // Typed line data come with no provider: its DNS servers must not be used, and the worker
    // falls back to OpenDNS for the empty list.
    QStringList dns = m_dnsServers;
    if (m_cbOpenDNS->isChecked() || m_customSettings)
        dns.clear();
    const int vpi = m_customSettings ? m_spinVPI->value() : m_vpi;
    const int vci = m_customSettings ? m_spinVCI->value() : m_vci;
    const QString service =
        m_customSettings ? m_leCustomService->text() : m_cbService->currentText();
    m_worker = new Korvix_Thread(
        m_leLogin->text(), m_lePassword->text(), m_cbProtocol->currentIndex() == 1, vpi, vci,
        service, dns, m_cbBoot->isChecked(), m_cbPlug->isChecked(), m_packageLock, &m_status);

    connect(m_worker, &Korvix_Thread::message, m_progress, &ProgressTable::addMessage);
    connect(m_volumeSelector, QOverload<int>::of(&VolumeSelector::volumeSelected), m_worker,
            &Korvix_Thread::volumeSelected);
    connect(m_worker, &Korvix_Thread::setVolumesList, m_volumeSelector,
            &VolumeSelector::setVolumes);
    connect(m_worker, &Korvix_Thread::waitingForDisc, m_volumeSelector, &QWidget::show);
    connect(m_worker, &Korvix_Thread::unauthenticatedPackages, m_volumeSelector,
            &VolumeSelector::askAboutUnauthenticated);
    connect(m_volumeSelector, &VolumeSelector::unauthenticatedAnswered, m_worker,
            &Korvix_Thread::allowUnauthenticated);
    connect(m_worker, &Korvix_Thread::detectingModem, m_modemPopup, &QWidget::show);
    connect(m_worker, &Korvix_Thread::modemDetected, this, &Korvix_GUI::modemDetected);
    connect(m_worker, &QThread::finished, this, &Korvix_GUI::reachFinish);
    connect(m_worker, &Korvix_Thread::incompatibleArch, this, &Korvix_GUI::incompatibleArch);
    m_worker->start();
}

void Korvix_GUI::modemDetected(QString name)
{
    m_buttonModemCancel->setEnabled(false);
    m_labelModem->setText(tr("Modem found:\n%1.").arg(name));
    m_modemName->setText(name);
    QTimer::singleShot(3000, m_modemPopup, &QWidget::hide);
}

void Korvix_GUI::incompatibleArch()
{
    reachFinish();
}

void Korvix_GUI::reachFinish()
{
    if (m_stage == 3 && !m_quitting)
        next();
}

bool Korvix_GUI::mayQuit()
{
    const auto refuse = [this] {
        QMessageBox::information(this, tr("Can not quit!"),
                                 tr("The application can't quit now because there are some "
                                    "improtant system actions runing..."));
        return false;
    };
    const bool running = m_worker && m_worker->isRunning();
    if (running && !m_worker->canQuit())
        return refuse();
    if (m_finished)
        return true;
    QMessageBox box(QMessageBox::Question, tr("Do you want to quit?"),
                    tr("Do you really want to quit the application?"), QMessageBox::NoButton, this);
    QPushButton *yes = box.addButton(tr("&Yes"), QMessageBox::YesRole);
    box.addButton(QMessageBox::No);
    box.exec();
    if (box.clickedButton() != yes)
        return false;
    // The worker may have gone on to work that must not be cut while the question was open.
    if (m_worker && m_worker->isRunning() && !m_worker->canQuit())
        return refuse();
    return true;
}

void Korvix_GUI::abortConfiguration()
{
    m_quitting = true;
    if (m_worker) {
        disconnect(m_worker, nullptr, this, nullptr);
        m_worker->abort();
        m_worker->wait();
    }
    emit quit();
}

void Korvix_GUI::closeEvent(QCloseEvent *event)
{
    if (m_quitting || mayQuit()) {
        if (!m_quitting)
            abortConfiguration();
        event->accept();
        return;
    }
    event->ignore();
}

void Korvix_GUI::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(width() / logicalWindow.width(), height() / logicalWindow.height());
    QLinearGradient top(0, 0, 0, 40);
    top.setColorAt(0, QColor(208, 203, 193));
    top.setColorAt(1, QColor(238, 232, 220));
    p.fillRect(QRectF(0, 0, logicalWindow.width(), 40), top);
    QLinearGradient body(0, 40, 0, logicalWindow.height());
    body.setColorAt(0, QColor(238, 232, 220));
    body.setColorAt(1, QColor(208, 203, 193));
    p.fillRect(QRectF(0, 40, logicalWindow.width(), logicalWindow.height() - 40), body);
    QFont font(QStringLiteral("Free Sans"));
    font.setPixelSize(18);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(101, 101, 101));
    p.drawText(QRectF(20, 8, 400, 30), Qt::AlignLeft | Qt::AlignVCenter, windowTitle());
}
