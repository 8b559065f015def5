// SPDX-License-Identifier: GPL-2.0-or-later
#include "settings.h"

#include "appletresources.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

Settings::Settings(QWidget *parent) : QDialog(parent)
{
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(tr("Settings"));
    setWindowIcon(QIcon(appletPicture(QStringLiteral(":/images/settings.png"))));
    auto *layout = new QVBoxLayout(this);

    // Said instead of a form that would look like "no account" when there is nothing to show.
    m_banner = new QLabel(this);
    m_banner->setObjectName(QStringLiteral("labelBanner"));
    m_banner->setWordWrap(true);
    m_banner->setTextFormat(Qt::PlainText);
    m_banner->setFrameShape(QFrame::StyledPanel);
    m_banner->setMargin(8);
    m_banner->setVisible(false);
    layout->addWidget(m_banner);

    auto *service = new QGroupBox(tr("Service"), this);
    auto *serviceForm = new QFormLayout(service);
    const auto valueLabel = [&](const char *name) {
        auto *label = new QLabel(service);
        label->setObjectName(QLatin1String(name));
        label->setTextFormat(Qt::PlainText);
        return label;
    };
    m_name = valueLabel("labelName");
    m_protocol = valueLabel("labelProtocol");
    m_vpi = valueLabel("labelVPI");
    m_vci = valueLabel("labelVCI");
    serviceForm->addRow(tr("Name:"), m_name);
    serviceForm->addRow(tr("Protocol:"), m_protocol);
    serviceForm->addRow(tr("VPI:"), m_vpi);
    serviceForm->addRow(tr("VCI:"), m_vci);
    layout->addWidget(service);

    auto *account = new QGroupBox(tr("Account"), this);
    auto *accountForm = new QFormLayout(account);
    m_login = new QLineEdit(account);
    m_login->setObjectName(QStringLiteral("leLogin"));
    m_password = new QLineEdit(account);
    m_password->setObjectName(QStringLiteral("lePassword"));
    // Someone may be watching the screen.
    m_password->setEchoMode(QLineEdit::Password);
    auto *loginCaption = new QLabel(tr("&Login:"), account);
    loginCaption->setBuddy(m_login);
    auto *passwordCaption = new QLabel(tr("&Password:"), account);
    passwordCaption->setBuddy(m_password);
    accountForm->addRow(loginCaption, m_login);
    accountForm->addRow(passwordCaption, m_password);
    m_showPassword = new QCheckBox(tr("Sh&ow password"), account);
    m_showPassword->setObjectName(QStringLiteral("cbShowPassword"));
    connect(m_showPassword, &QCheckBox::toggled, this, [this](bool shown) {
        m_password->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    });
    accountForm->addRow(QString(), m_showPassword);
    layout->addWidget(account);

    auto *options = new QGroupBox(tr("Options"), this);
    auto *optionsLayout = new QVBoxLayout(options);
    auto *idleRow = new QHBoxLayout;
    m_idle = new QCheckBox(tr("Disconnect after idle time of"), options);
    m_idle->setObjectName(QStringLiteral("cbIdle"));
    m_spinIdle = new QSpinBox(options);
    m_spinIdle->setObjectName(QStringLiteral("spinIdle"));
    m_spinIdle->setSuffix(tr(" min"));
    m_spinIdle->setRange(1, 999);
    m_spinIdle->setEnabled(false);
    idleRow->addWidget(m_idle);
    idleRow->addWidget(m_spinIdle);
    idleRow->addStretch();
    optionsLayout->addLayout(idleRow);
    m_connectAtBoot = new QCheckBox(tr("Establish connection while booting system"), options);
    m_connectAtBoot->setObjectName(QStringLiteral("cbConnectAtBoot"));
    m_connectAtModemPlug =
        new QCheckBox(tr("Establish connection after modem is plugged in"), options);
    m_connectAtModemPlug->setObjectName(QStringLiteral("cbConnectAtModemPlug"));
    optionsLayout->addWidget(m_connectAtBoot);
    optionsLayout->addWidget(m_connectAtModemPlug);
    layout->addWidget(options);

    // The desktop's button order; Enter saves, Escape cancels.
    auto *buttons = new QDialogButtonBox(this);
    m_cancel = new QPushButton(tr("&Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("buttonCancel"));
    m_save = new QPushButton(tr("&Save"), this);
    m_save->setObjectName(QStringLiteral("buttonSave"));
    m_save->setEnabled(false);
    buttons->addButton(m_save, QDialogButtonBox::AcceptRole);
    buttons->addButton(m_cancel, QDialogButtonBox::RejectRole);
    m_cancel->setAutoDefault(false);
    m_save->setDefault(true);
    layout->addWidget(buttons);
    m_groups = {service, account, options};

    connect(m_idle, &QCheckBox::toggled, m_spinIdle, &QSpinBox::setEnabled);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_save, &QPushButton::clicked, this, &Settings::save);
    connect(m_login, &QLineEdit::textChanged, this, &Settings::dataChanged);
    connect(m_password, &QLineEdit::textChanged, this, &Settings::dataChanged);
    for (QCheckBox *box : {m_idle, m_connectAtBoot, m_connectAtModemPlug})
        connect(box, &QCheckBox::toggled, this, &Settings::dataChanged);
    connect(m_spinIdle, QOverload<int>::of(&QSpinBox::valueChanged), this, &Settings::dataChanged);
}

void Settings::setService(const QString &name, const QString &protocol, const QString &vpi,
                          const QString &vci)
{
    const auto shown = [this](const QString &value) {
        return value == QLatin1String("error") ? tr("data error") : value;
    };
    m_name->setText(shown(name));
    m_protocol->setText(shown(protocol));
    m_vpi->setText(shown(vpi));
    m_vci->setText(shown(vci));
}

void Settings::setUnavailable(Problem problem)
{
    m_problem = problem;
    QString text;
    switch (problem) {
    case Problem::None:
        break;
    case Problem::NotRunning:
        text = tr("Korvix service is not running, so its settings cannot be shown or changed. "
                  "Start it from the applet's menu.");
        break;
    case Problem::Busy:
        text = tr("The Korvix service does not answer: it may be compiling the modem's driver. "
                  "Try again in a minute.");
        break;
    case Problem::NotAllowed:
        text = tr("Only root and members of the group netdev may see the account and change the "
                  "settings.");
        break;
    }
    m_banner->setText(text);
    m_banner->setVisible(!text.isEmpty());
    const bool hidden = problem == Problem::NotRunning || problem == Problem::Busy;
    for (QGroupBox *group : qAsConst(m_groups)) {
        group->setVisible(!hidden);
        group->setEnabled(problem == Problem::None);
    }
    if (hidden)
        setLoaded(Values());
    dataChanged();
    adjustSize();
}

QString Settings::bannerText() const
{
    return m_banner->isVisible() ? m_banner->text() : QString();
}

void Settings::setSaving(bool saving)
{
    m_saving = saving;
    dataChanged();
}

void Settings::setSaveError(const QString &message)
{
    m_banner->setText(tr("The settings could not be saved: %1").arg(message));
    m_banner->setVisible(true);
}

void Settings::setLoaded(const Values &values)
{
    m_loaded = values;
    m_login->setText(values.login);
    m_password->setText(values.password);
    m_connectAtBoot->setChecked(values.connectAtBoot);
    m_connectAtModemPlug->setChecked(values.connectAtModemPlug);
    m_idle->setChecked(values.idle);
    m_spinIdle->setEnabled(values.idle);
    if (values.idle)
        m_spinIdle->setValue(values.idleMinutes);
    m_loaded.idleMinutes = m_spinIdle->value();
    dataChanged();
}

Settings::Values Settings::current() const
{
    Values values;
    values.login = m_login->text();
    values.password = m_password->text();
    values.connectAtBoot = m_connectAtBoot->isChecked();
    values.connectAtModemPlug = m_connectAtModemPlug->isChecked();
    values.idle = m_idle->isChecked();
    values.idleMinutes = m_spinIdle->value();
    return values;
}

void Settings::show()
{
    // A password shown last time is hidden again.
    m_showPassword->setChecked(false);
    m_login->setFocus();
    QDialog::show();
    raise();
    activateWindow();
}

void Settings::dataChanged()
{
    const Values now = current();
    const bool changed = now.login != m_loaded.login || now.password != m_loaded.password ||
                         now.connectAtBoot != m_loaded.connectAtBoot ||
                         now.connectAtModemPlug != m_loaded.connectAtModemPlug ||
                         now.idle != m_loaded.idle || now.idleMinutes != m_loaded.idleMinutes;
    // An empty field means the account was not loaded or not typed in yet: saving then would
    // overwrite the provider account with nothing.
    m_save->setEnabled(changed && !now.login.isEmpty() && !now.password.isEmpty() &&
                       m_problem == Problem::None && !m_saving);
}
