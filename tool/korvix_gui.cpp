// SPDX-License-Identifier: GPL-2.0-or-later
#include "korvix_gui.h"

#include "account.h"
#include "korvix_style.h"
#include "korvix_thread.h"
#include "listbar.h"
#include "mainwidget.h"
#include "metrics.h"
#include "progressbar.h"
#include "progresstable.h"
#include "serviceparser.h"
#include "stagecolumn.h"
#include "systempath.h"
#include "table.h"
#include "volumeselector.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

namespace {

const QSizeF logicalWindow(599, 449);
// The design size of the window; it grows with the font and the user may make it larger.
const QSize designSize(600, 450);

QString richText(const QString &plain)
{
    return plain.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

// Spellings compared without case and accents ("Украї́на", "Ukraine").
QString comparable(const QString &name)
{
    QString plain;
    for (const QChar c : name.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            plain.append(c);
    return plain.toCaseFolded().trimmed();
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
           "Operating System.\n\nBefore you start, please unplug your modem from the computer and "
           "press the \"Next\" button to continue.");
    m_textSettings =
        tr("All you have to do is choose your country and service from the lists on the right, "
           "type the service login and password and click \"Next\" to start the configuration."
           "\n\nIt is possible that you will have to insert your system installation disc into "
           "the drive. Please do so when Korvix asks you for it.");
    m_textConfiguring = tr("Please be patient. The configuration may take from a few seconds to "
                           "several minutes - it depends on your system and your modem.");
    m_textSuccess =
        tr("Configuration finished successfully. Press \"Quit\" to exit the application. It is "
           "strongly recommended to reboot your computer now because some modems need this.\n\n"
           "You can easily manage your connection via the Connection Monitor provided with "
           "Korvix.");
    m_textErrors = tr("Configuration finished, but these steps failed and the connection may not "
                      "work:");
    m_textArchitecture =
        tr("Configuration has been aborted because of an incompatible architecture - the modem's "
           "manufacturer does not provide any 64-bit compatible driver. You have to install the "
           "32-bit version of your system. We are sorry...");

    setObjectName(QStringLiteral("korvixWizard"));
    setWindowIcon(QIcon(QStringLiteral(":images/icon.png")));
    setWindowTitle(tr("Korvix %1").arg(QStringLiteral(KORVIX_VERSION)));
    buildLayout();
    m_volumeSelector = new VolumeSelector(this);

    m_timeline.setDuration(750);
    m_timeline.setEasingCurve(QEasingCurve::OutCubic);
    m_timeline.setUpdateInterval(4);

    connect(m_buttonNext, &QPushButton::clicked, this, &Korvix_GUI::nextClicked);
    connect(m_buttonLog, &QPushButton::clicked, this, &Korvix_GUI::startDiagnosticLog);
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
    preselectCountry();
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
    for (QPushButton *button : {m_buttonLog, m_buttonBack, m_buttonNext})
        button->setStyle(nullptr);
    delete m_buttonStyle;
}

void Korvix_GUI::buildSettingsForm()
{
    m_settingsForm = new QWidget;
    m_settingsForm->setObjectName(QStringLiteral("settingsForm"));
    auto *grid = new QGridLayout(m_settingsForm);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setColumnStretch(1, 1);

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
    auto *labelLogin = new QLabel(tr("&Login:"));
    auto *labelPassword = new QLabel(tr("&Password:"));
    labelLogin->setBuddy(m_leLogin);
    labelPassword->setBuddy(m_lePassword);

    int row = 0;
    auto *labelCountry = new QLabel(tr("&Country:"));
    labelCountry->setBuddy(m_cbCountry);
    auto *labelService = new QLabel(tr("&Service:"));
    labelService->setBuddy(m_cbService);
    grid->addWidget(labelCountry, row, 0);
    grid->addWidget(named(m_cbCountry, "cbCountry"), row, 1);
    grid->addWidget(named(m_leCustomCountry, "leCustomCountry"), row++, 1);
    grid->addWidget(labelService, row, 0);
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
}

void Korvix_GUI::buildModemPopup()
{
    auto *popup = new QFrame;
    popup->setObjectName(QStringLiteral("modemPopup"));
    popup->setFrameShape(QFrame::StyledPanel);
    popup->setAutoFillBackground(true);
    QPalette white = popup->palette();
    white.setColor(QPalette::Window, Qt::white);
    popup->setPalette(white);
    auto *layout = new QGridLayout(popup);
    m_labelModem = new QLabel(tr("Please plug your modem in."));
    m_labelModem->setObjectName(QStringLiteral("labelModem"));
    m_labelModem->setAlignment(Qt::AlignCenter);
    // One line each, no wrapping: the pop-up takes the width its text needs.
    auto *image = new QLabel;
    image->setObjectName(QStringLiteral("imageModem"));
    // The icon hands out the picture drawn for the screen's pixel ratio.
    image->setPixmap(QIcon(QStringLiteral(":images/modem.png")).pixmap(QSize(96, 64)));
    image->setAlignment(Qt::AlignCenter);
    m_modemName = new QLabel;
    m_modemName->setObjectName(QStringLiteral("labelModemName"));
    m_modemName->setAlignment(Qt::AlignCenter);
    m_modemName->hide(); // the label above names the modem once found
    m_buttonModemCancel = new QPushButton(tr("Cancel"));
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
    if (!problem.isEmpty()) {
        // A window's layout does not grow for a wrapped text by itself: the lines the text
        // takes at the form's width are its height.
        const QMargins margins = m_settingsForm->layout()->contentsMargins();
        const int width = m_settingsForm->width() - margins.left() - margins.right();
        m_labelAccount->setFixedHeight(m_labelAccount->heightForWidth(qMax(width, 100)));
    }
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
    m_table->hide();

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
            m_pages->setCurrentWidget(m_pageBlank);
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

// The timeline counts the frames of the design size (a bar 33 pixels a step); the bars move by
// the same share of their way in the column as it is now.
namespace {
qreal share(int frame, int from, int to)
{
    return qBound(0.0, qreal(frame - from) / (to - from), 1.0);
}
} // namespace

void Korvix_GUI::stepOne(int frame)
{
    for (int i = 1; i < 4; ++i)
        m_column->moveBar(i, m_column->topY(i), m_column->bottomY(i), share(frame, 83, 290));
}

void Korvix_GUI::stepTwo(int frame)
{
    m_column->moveBar(1, m_column->bottomY(1), m_column->topY(1), share(frame, 290, 83));
}

void Korvix_GUI::stepThree(int frame)
{
    m_column->moveBar(2, m_column->bottomY(2), m_column->topY(2), share(frame, 323, 116));
}

void Korvix_GUI::stepFour(int frame)
{
    m_column->moveBar(3, m_column->bottomY(3), m_column->topY(3), share(frame, 356, 149));
}

void Korvix_GUI::animationFinished()
{
    disconnect(&m_timeline, &QTimeLine::frameChanged, this, nullptr);
    m_column->placeForStage(m_stage);
    switch (m_stage) {
    case 1:
        m_table->setText(m_textIntroduction);
        m_table->show();
        m_table->fadeIn();
        if (m_forward)
            m_logo->fadeIn(1.0);
        break;
    case 2:
        m_logo->fadeOut(1.0);
        m_table->setText(m_textSettings);
        m_table->show();
        m_table->fadeIn();
        m_pages->setCurrentWidget(m_settingsForm);
        m_buttonBack->show();
        break;
    case 3:
        m_pages->setCurrentWidget(m_pageConfiguring);
        m_buttonNext->hide();
        m_busy->show();
        m_busy->start();
        m_progress->show();
        m_table->setText(m_textConfiguring);
        m_table->show();
        m_table->fadeIn();
        break;
    case 4:
        m_busy->stop();
        m_busy->hide();
        m_progress->hide();
        m_modemPopup->hide();
        m_buttonNext->setText(tr("Quit"));
        m_buttonNext->show();
        m_finished = true;
        showFinishText();
        m_pages->setCurrentWidget(m_pageFinish);
        m_labelFinish->show();
        m_buttonLog->setVisible(m_status == 2);
        m_logo->fadeIn(0.15);
        break;
    default:
        break;
    }
    lockButtons(false);
    if (m_stage == 2)
        unLockStartButton();
    focusFirstEmptyField();
    if (m_stage == 3 && m_forward && !m_worker)
        startConfiguration();
}

void Korvix_GUI::showFinishText()
{
    switch (m_status) {
    case 1:
        m_labelFinish->setText(richText(m_textSuccess));
        break;
    case 2: {
        // Each failed step once, with what to do about it; then where the log goes.
        QString list;
        QStringList seen;
        for (const auto &failure : qAsConst(m_failures)) {
            if (seen.contains(failure.first))
                continue;
            seen << failure.first;
            list += QStringLiteral("<li><b>%1:</b> %2</li>")
                        .arg(failure.first.toHtmlEscaped(), failure.second.toHtmlEscaped());
        }
        const QString more =
            tr("If the connection still does not work, press \"Generate Log\" and send the log "
               "to us at %1.")
                .toHtmlEscaped()
                .arg(QStringLiteral("<b>%1</b>").arg(QLatin1String(Korvix_Thread::supportAddress)));
        m_labelFinish->setText(
            QStringLiteral("%1<ul>%2</ul>%3").arg(richText(m_textErrors), list, more));
        break;
    }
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
    connect(m_worker, &Korvix_Thread::stepFailed, this,
            [this](const QString &step, const QString &advice) {
                m_failures.append({step, advice});
            });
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
        QMessageBox::information(this, tr("Cannot quit!"),
                                 tr("The application cannot quit now because some important "
                                    "system actions are running..."));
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
    QPushButton *no = box.addButton(tr("&No"), QMessageBox::NoRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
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
    // The title is drawn unscaled, in a font that grows with the desktop's.
    p.resetTransform();
    p.setFont(titleFont());
    p.setPen(QColor(101, 101, 101));
    p.drawText(QRect(20, 0, width() - 40, headerHeight()), Qt::AlignLeft | Qt::AlignVCenter,
               windowTitle());
}

QFont Korvix_GUI::titleFont() const
{
    return korvixScaledFont(this, 1.5, true);
}

int Korvix_GUI::headerHeight() const
{
    return qMax(40, QFontMetrics(titleFont()).height() + 16);
}

void Korvix_GUI::buildLayout()
{
    auto *central = new QWidget(this);
    setCentralWidget(central);
    auto *outer = new QVBoxLayout(central);
    const int header = headerHeight();
    outer->setContentsMargins(20, header + 10, 20, 15);
    outer->setSpacing(15);
    auto *row = new QHBoxLayout;
    row->setSpacing(20);
    outer->addLayout(row, 1);

    m_column = new StageColumn(central);
    m_column->setObjectName(QStringLiteral("stageColumn"));
    const char *barNames[] = {"barIntroduction", "barSettings", "barConfiguration", "barFinish"};
    const QString barTitles[] = {tr("introduction"), tr("settings"), tr("configuration"),
                                 tr("finish")};
    for (int i = 0; i < 4; ++i) {
        m_bars[i] = new ListBar(barTitles[i], m_column);
        m_bars[i]->setObjectName(QLatin1String(barNames[i]));
        m_column->addBar(m_bars[i]);
    }
    m_table = new Table(m_column);
    m_table->setObjectName(QStringLiteral("textPanel"));
    m_table->hide();
    m_column->setPanel(m_table);
    m_column->setPanelTexts({m_textIntroduction, m_textSettings, m_textConfiguring});
    row->addWidget(m_column, 0, Qt::AlignTop);

    // The logo area holds one page a stage; the tallest page sets its size, so the window does
    // not change size from stage to stage.
    m_logo = new MainWidget(central);
    m_logo->setObjectName(QStringLiteral("logo"));
    m_logo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    row->addWidget(m_logo, 1);
    m_pages = new QStackedLayout(m_logo);
    m_pageBlank = new QWidget;
    m_pages->addWidget(m_pageBlank);

    buildSettingsForm();
    m_pages->addWidget(m_settingsForm);

    m_pageConfiguring = new QWidget;
    auto *configuring = new QVBoxLayout(m_pageConfiguring);
    configuring->setContentsMargins(10, 8, 10, 10);
    m_busy = new ProgressBar(tr("Configuring..."), m_pageConfiguring);
    m_busy->setObjectName(QStringLiteral("busyIndicator"));
    configuring->addWidget(m_busy, 0, Qt::AlignHCenter);
    buildModemPopup();
    // The pop-up stands above the progress lines, never over them.
    configuring->addWidget(m_modemPopup, 0, Qt::AlignHCenter);
    m_progress = new ProgressTable(m_pageConfiguring);
    m_progress->setObjectName(QStringLiteral("progressList"));
    configuring->addWidget(m_progress, 1);
    m_pages->addWidget(m_pageConfiguring);

    m_pageFinish = new QWidget;
    auto *finish = new QVBoxLayout(m_pageFinish);
    finish->setContentsMargins(14, 14, 14, 14);
    m_labelFinish = new QLabel(m_pageFinish);
    m_labelFinish->setObjectName(QStringLiteral("labelFinish"));
    m_labelFinish->setWordWrap(true);
    m_labelFinish->setTextFormat(Qt::RichText);
    m_labelFinish->setAlignment(Qt::AlignCenter);
    finish->addWidget(m_labelFinish, 1);
    m_pages->addWidget(m_pageFinish);
    m_pages->setCurrentWidget(m_pageBlank);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch(1);
    m_buttonLog = new QPushButton(tr("Generate Log"), central);
    m_buttonLog->setObjectName(QStringLiteral("buttonGenerateLog"));
    m_buttonLog->setStyle(m_buttonStyle);
    m_buttonLog->hide();
    m_buttonBack = new QPushButton(tr("Back"), central);
    m_buttonBack->setObjectName(QStringLiteral("buttonBack"));
    m_buttonBack->setStyle(m_buttonStyle);
    m_buttonBack->hide();
    m_buttonNext = new QPushButton(tr("Next"), central);
    m_buttonNext->setObjectName(QStringLiteral("buttonNext"));
    m_buttonNext->setStyle(m_buttonStyle);
    m_buttonNext->setEnabled(false);
    // Enter goes to Next wherever the focus is (see keyPressEvent); on a focused button it
    // presses that one, as in a dialog.
    m_buttonNext->setDefault(true);
    for (QPushButton *button : {m_buttonLog, m_buttonBack, m_buttonNext}) {
        button->setAutoDefault(true);
        buttons->addWidget(button);
    }
    outer->addLayout(buttons);

    // Keep the stage texts within reach of the keyboard: fields, then the buttons.
    setTabOrder(m_buttonLog, m_buttonBack);
    setTabOrder(m_buttonBack, m_buttonNext);

    m_column->placeForStage(0);
    // The layout keeps the window at least as large as every stage needs (no explicit minimum
    // here: it would stop the layout from raising it); the first size is measured with the
    // style and fonts in place.
    ensurePolished();
    for (QWidget *child : findChildren<QWidget *>())
        child->ensurePolished();
    outer->activate();
    resize(minimumSizeHint().expandedTo(designSize));
}

void Korvix_GUI::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // The two top corners are cut off, whatever the size.
    const int w = width();
    const int h = height();
    setMask(QRegion(QPolygon({QPoint(0, 10), QPoint(5, 5), QPoint(10, 0), QPoint(w - 10, 0),
                              QPoint(w - 5, 5), QPoint(w, 10), QPoint(w, h), QPoint(0, h)})));
}

void Korvix_GUI::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::FontChange && centralWidget())
        centralWidget()->layout()->setContentsMargins(20, headerHeight() + 10, 20, 15);
}

void Korvix_GUI::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The fields pass Enter on: it means "go on", as in a dialog.
        if (m_buttonNext->isVisible() && m_buttonNext->isEnabled())
            m_buttonNext->animateClick();
        event->accept();
        return;
    case Qt::Key_Escape:
        // The same question as the close button.
        close();
        event->accept();
        return;
    default:
        QMainWindow::keyPressEvent(event);
    }
}

void Korvix_GUI::focusFirstEmptyField()
{
    QWidget *target = nullptr;
    if (m_stage == 2) {
        const QList<QLineEdit *> fields =
            m_customSettings
                ? QList<QLineEdit *>{m_leCustomCountry, m_leCustomService, m_leLogin, m_lePassword}
                : QList<QLineEdit *>{m_leLogin, m_lePassword};
        for (QLineEdit *field : fields) {
            if (field->text().isEmpty()) {
                target = field;
                break;
            }
        }
    } else if (m_stage == 4 && m_buttonLog->isVisible()) {
        target = m_buttonLog;
    }
    if (!target && m_buttonNext->isVisible() && m_buttonNext->isEnabled())
        target = m_buttonNext;
    if (target)
        target->setFocus(Qt::OtherFocusReason);
}

int Korvix_GUI::countryIndexFor(const QStringList &countries, const QLocale &locale)
{
    const QLocale::Country country = locale.country();
    if (country == QLocale::AnyCountry)
        return -1;
    QStringList names{comparable(QLocale(locale.language(), country).nativeCountryName()),
                      comparable(QLocale::countryToString(country))};
    // English names the database writes otherwise.
    if (country == QLocale::UnitedKingdom)
        names << comparable(QStringLiteral("Great Britain"));
    for (int i = 0; i < countries.size(); ++i) {
        const QStringList parts = countries.at(i).split(QStringLiteral(" / "));
        for (const QString &part : parts)
            if (names.contains(comparable(part)))
                return i;
    }
    return -1;
}

void Korvix_GUI::preselectCountry()
{
    QStringList countries;
    for (int i = 0; i < m_cbCountry->count(); ++i)
        countries << m_cbCountry->itemText(i);
    // The default locale is the system's unless a program (or a test) chose another.
    const int index = countryIndexFor(countries, QLocale());
    if (index >= 0)
        m_cbCountry->setCurrentIndex(index);
}

void Korvix_GUI::startDiagnosticLog()
{
    // Installed beside the tool in bin/; in a build tree it is the tool's neighbour.
    const QString dir = QCoreApplication::applicationDirPath();
    const QStringList candidates{Korvix::systemPath(QStringLiteral("/opt/korvix/bin/Quillet")),
                                 dir + QStringLiteral("/bin/Quillet"),
                                 dir + QStringLiteral("/Quillet")};
    for (const QString &program : candidates) {
        if (QFileInfo(program).isExecutable() && QProcess::startDetached(program, {}))
            return;
    }
    QMessageBox::warning(
        this, tr("Generate Log"),
        tr("Korvix Diagnostic Log could not be started (%1).").arg(candidates.first()));
}
