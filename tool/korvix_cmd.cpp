// SPDX-License-Identifier: GPL-2.0-or-later
#include "korvix_cmd.h"

#include "account.h"
#include "korvix_thread.h"
#include "mediamanager.h"
#include "serviceparser.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

void writeRaw(const QByteArray &bytes, bool lineEnd)
{
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (lineEnd)
            qDebug() << QStringLiteral("Could not write line (%1) to stdout!")
                            .arg(QString::fromUtf8(bytes));
        else
            qDebug()
                << QStringLiteral("Could not write (%1) to stdout!").arg(QString::fromUtf8(bytes));
        return;
    }
    out.write(lineEnd ? bytes + '\n' : bytes);
    out.close();
    fflush(stdout);
}

void line(const QString &text)
{
    writeRaw(text.toUtf8(), true);
}

void hashLine(const QString &text)
{
    line(QStringLiteral("# ") + text);
}

// One answer: a line of at most 99 bytes with its line feed. A longer line is cut: its 99th byte
// stands where the line feed would, the rest is the next answer. Every byte is kept, a NUL too
// (the account check refuses it), and a last line without a line feed keeps its last byte.
QString consoleReadLine()
{
    QByteArray answer;
    bool lineEnd = false;
    while (answer.size() < 99) {
        const int c = getc(stdin);
        if (c == EOF)
            break;
        if (c == '\n') {
            lineEnd = true;
            break;
        }
        answer.append(char(c));
    }
    if (!lineEnd && answer.size() == 99)
        answer.chop(1);
    if (!lineEnd && answer.isEmpty()) {
        // Nobody is left to answer: asking again would loop for ever.
        if (feof(stdin)) {
            fprintf(stdout, "# %s\n",
                    QCoreApplication::translate("Korvix_Cmd",
                                                "No more input, the configuration is aborted.")
                        .toUtf8()
                        .constData());
            fflush(nullptr);
            _exit(1);
        }
        if (ferror(stdin)) {
            qDebug() << "Korvix_Cmd::consoleReadLine(): could not open stdin!";
            clearerr(stdin);
            return QString();
        }
    }
    return QString::fromLocal8Bit(answer.constData(), answer.size());
}

int readNumber()
{
    return consoleReadLine().toInt(); // text counts as 0
}

} // namespace

Korvix_Cmd::Korvix_Cmd(int packageLock, QObject *parent)
    : QObject(parent), m_worker(nullptr), m_serviceParser(nullptr), m_vpi(-1), m_vci(-1),
      m_pppoe(false), m_enterLogin(tr("Enter login:")), m_enterPassword(tr("Enter password:")),
      m_emptyLogin(tr("Login cannot be empty!")), m_emptyPassword(tr("Password cannot be empty!"))
{
    m_serviceParser =
        new ServiceParser(ServiceParser::findDatabase(QCoreApplication::applicationDirPath()));

    const QString blankLine =
        QStringLiteral("#-") + QString(69, QLatin1Char(' ')) + QStringLiteral("-#");
    separator();
    line(blankLine);
    line(QStringLiteral("#-") + QString(15, QLatin1Char(' ')) + QLatin1Char('\t') +
         tr("Welcome to %1!").arg(QStringLiteral("Korvix " KORVIX_VERSION)) + QLatin1Char('\t') +
         QString(15, QLatin1Char(' ')) + QStringLiteral("-#"));
    line(blankLine);
    separator();
    if (!m_serviceParser->problem().isEmpty())
        hashLine(m_serviceParser->problem());

    readLogin();
    separator();
    readPassword();

    chooseProvider();

    separator();
    hashLine(QString());
    fprintf(stderr, "%i, %i, %i\n", int(m_pppoe), m_vpi, m_vci);

    m_worker = new Korvix_Thread(m_login, m_password, m_pppoe, m_vpi, m_vci, m_serviceName,
                                 m_dnsServers, false, false, packageLock, &m_status);
    connect(m_worker, &Korvix_Thread::waitingForDisc, this, &Korvix_Cmd::setVolumesList);
    connect(m_worker, &Korvix_Thread::unauthenticatedPackages, this,
            &Korvix_Cmd::askAboutUnauthenticated);
    connect(m_worker, &Korvix_Thread::modemDetected, this, &Korvix_Cmd::printMessage);
    connect(m_worker, &Korvix_Thread::message, this, &Korvix_Cmd::printMessage);
    connect(m_worker, &Korvix_Thread::stepFailed, this,
            [this](const QString &step, const QString &advice) {
                m_failures << step + QStringLiteral(": ") + advice;
            });
    connect(m_worker, &QThread::finished, this, [this] {
        // The failures again at the end, each with what to do: the progress lines may have
        // scrolled away.
        if (!m_failures.isEmpty()) {
            separator();
            hashLine(tr("Configuration finished, but these steps failed and the connection may "
                        "not work:"));
            for (const QString &failure : qAsConst(m_failures))
                hashLine(QStringLiteral("  - ") + failure);
            hashLine(tr("If the connection still does not work, generate a diagnostic log with "
                        "%1 and send it to us at %2.")
                         .arg(QStringLiteral("/opt/korvix/bin/Quillet"),
                              QLatin1String(Korvix_Thread::supportAddress)));
        }
        emit finished();
    });
    connect(m_worker, &Korvix_Thread::incompatibleArch, this, &Korvix_Cmd::incompatibleArch);
    m_worker->start();
}

int Korvix_Cmd::exitStatus() const
{
    // Something the connection needs could not be done: a script that checks the status must not
    // take the run for a success.
    return m_status == 2 ? failedExitStatus : 0;
}

Korvix_Cmd::~Korvix_Cmd()
{
    if (m_worker) {
        m_worker->wait();
        delete m_worker;
    }
    delete m_serviceParser;
}

QString Korvix_Cmd::readAccountText(const QString &prompt, const QString &emptyText, bool password)
{
    hashLine(prompt);
    wHash();
    QString text = consoleReadLine();
    const Account::Field field = password ? Account::Field::Password : Account::Field::Login;
    for (;;) {
        const Account::Problem problem = Account::check(text, field);
        if (problem == Account::Problem::None)
            return text;
        // The text mode's own words for an empty answer.
        hashLine(problem == Account::Problem::Empty ? emptyText
                                                    : Account::describe(problem, text));
        hashLine(prompt);
        wHash();
        text = consoleReadLine();
    }
}

void Korvix_Cmd::readLogin()
{
    m_login = readAccountText(m_enterLogin, m_emptyLogin);
}

void Korvix_Cmd::readPassword()
{
    m_password = readAccountText(m_enterPassword, m_emptyPassword, true);
}

void Korvix_Cmd::printMessage(QString message)
{
    hashLine(message);
}

void Korvix_Cmd::wHash()
{
    writeRaw("# ", false);
}

void Korvix_Cmd::separator()
{
    line(QStringLiteral("#") + QString(71, QLatin1Char('-')) + QStringLiteral("#"));
}

// Country, service and confirmation follow each other in a loop: going back and forth any number
// of times must not deepen the stack.
void Korvix_Cmd::chooseProvider()
{
    const auto countries =
        connect(m_serviceParser, &ServiceParser::countriesMap, this, &Korvix_Cmd::chooseCountry);
    const auto services =
        connect(m_serviceParser, &ServiceParser::servicesMap, this, &Korvix_Cmd::chooseService);
    const auto data = connect(m_serviceParser, &ServiceParser::sendServiceData, this,
                              &Korvix_Cmd::setServiceData);
    const auto refused = connect(m_serviceParser, &ServiceParser::serviceRefused, this,
                                 [this](const QString &reason) {
                                     hashLine(reason);
                                     m_step = Step::Service;
                                 });
    m_step = Step::Country;
    while (m_step != Step::Done) {
        switch (m_step) {
        case Step::Country:
            m_step = Step::Service;
            m_serviceParser->getCountries();
            break;
        case Step::Service:
            m_serviceParser->getServicesForCountry(m_country);
            break;
        case Step::Confirm:
            m_step = Step::Service; // unless the data come and are confirmed
            m_serviceParser->requestServiceData(m_service);
            break;
        case Step::Done:
            break;
        }
    }
    disconnect(countries);
    disconnect(services);
    disconnect(data);
    disconnect(refused);
}

void Korvix_Cmd::chooseCountry(QMap<int, QString> cMap)
{
    if (cMap.isEmpty()) {
        // Even the built-in list failed: asking would loop for ever.
        hashLine(tr("No provider database could be read, the configuration is aborted."));
        fflush(nullptr);
        _exit(1);
    }
    separator();
    for (auto it = cMap.cbegin(); it != cMap.cend(); ++it)
        hashLine(QStringLiteral("%1. %2").arg(it.key()).arg(
            (it.key() < 10 ? QStringLiteral(" ") : QString()) + it.value()));
    for (;;) {
        separator();
        hashLine(tr("Please choose a country:"));
        wHash();
        const int choice = readNumber();
        if (cMap.contains(choice)) {
            m_country = cMap.value(choice);
            return;
        }
    }
}

void Korvix_Cmd::chooseService(QMap<int, QString> sMap)
{
    separator();
    for (auto it = sMap.cbegin(); it != sMap.cend(); ++it)
        hashLine(QStringLiteral("%1. %2").arg(it.key()).arg(it.value()));
    hashLine(tr("0. Back and choose another country"));
    for (;;) {
        separator();
        hashLine(tr("Please choose a service:"));
        wHash();
        const int choice = readNumber();
        if (choice == 0) {
            m_step = Step::Country;
            return;
        }
        if (sMap.contains(choice)) {
            m_service = sMap.value(choice);
            m_serviceName = m_service;
            m_step = Step::Confirm;
            return;
        }
    }
}

void Korvix_Cmd::setServiceData(int VPI, int VCI, QString protocol, QStringList dnsServers)
{
    for (;;) {
        separator();
        hashLine(tr("Chosen country:\t%1.").arg(m_country));
        hashLine(tr("Chosen service:\t%1.").arg(m_service));
        hashLine(tr("Service login:\t%1.").arg(m_login));
        hashLine(tr("Service password:\t%1.").arg(m_password));
        separator();
        hashLine(tr("Are the above settings correct?"));
        hashLine(tr("1. Yes, continue."));
        hashLine(tr("2. No, change login and/or password."));
        hashLine(tr("3. No, go back and choose another country and/or service."));
        wHash();
        const int answer = readNumber();
        if (answer == 1) {
            m_pppoe = protocol != QLatin1String("pppoa");
            m_vpi = VPI;
            m_vci = VCI;
            m_dnsServers = dnsServers;
            m_step = Step::Done;
            return;
        }
        if (answer == 2) {
            separator();
            readLogin();
            separator();
            readPassword();
        } else if (answer == 3) {
            m_step = Step::Country;
            return;
        }
    }
}

void Korvix_Cmd::setVolumesList()
{
    for (;;) {
        MediaManager media(m_worker);
        m_volumes = media.getVolumesList();
        if (m_volumes.isEmpty()) {
            hashLine(tr("No volumes available."));
            hashLine(tr("Please insert a disc into the drive and press Enter to refresh the list."));
            wHash();
            consoleReadLine();
            continue;
        }
        for (int i = 0; i < m_volumes.size(); ++i)
            hashLine(QStringLiteral("%1. %2 %3")
                         .arg(i + 1)
                         .arg(m_volumes.at(i).getLabel(), m_volumes.at(i).getDevice()));
        hashLine(tr("%1. Refresh the volumes list").arg(m_volumes.size() + 1));
        separator();
        hashLine(tr("Choose a volume:"));
        wHash();
        const int n = readNumber();
        if (n >= 1 && n <= m_volumes.size()) {
            connect(this, &Korvix_Cmd::volumeSelected, m_worker, &Korvix_Thread::volumeSelected,
                    Qt::DirectConnection);
            emit volumeSelected(n - 1);
            disconnect(this, &Korvix_Cmd::volumeSelected, m_worker, &Korvix_Thread::volumeSelected);
            return;
        }
    }
}

void Korvix_Cmd::askAboutUnauthenticated(QString question)
{
    int answer = 0;
    while (answer != 1 && answer != 2) {
        separator();
        for (const QString &text : question.split(QLatin1Char('\n')))
            hashLine(text);
        hashLine(tr("1. Yes, install them without verification."));
        hashLine(tr("2. No, do not install them."));
        wHash();
        answer = readNumber();
    }
    m_worker->allowUnauthenticated(answer == 1);
}

void Korvix_Cmd::incompatibleArch()
{
    hashLine(tr("Error! Your modem is incompatible with 64 bit architecture.\nIf you want to use "
                "this modem, you have to install 32 bit\nversion of your system. Aborting..."));
    // At once, as promised: the worker thread is still alive, so no global destructors run.
    fflush(nullptr);
    _exit(-100);
}
