// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The account and the daemon's connection options. The applet fills it from the daemon and
// sends what changed; the dialog itself only remembers what was loaded to tell what changed.
class Settings : public QDialog
{
    Q_OBJECT
public:
    struct Values
    {
        QString login;
        QString password;
        bool connectAtBoot = false;
        bool connectAtModemPlug = false;
        bool idle = false;
        int idleMinutes = 0;
    };

    // Why the form cannot be used as it is; the dialog says so in a banner.
    enum class Problem { None, NotRunning, Busy, NotAllowed };

    explicit Settings(QWidget *parent = nullptr);

    // The service's description as the daemon gives it; "error" reads "data error".
    void setService(const QString &name, const QString &protocol, const QString &vpi,
                    const QString &vci);
    // Shows these values and remembers them as the loaded ones.
    void setLoaded(const Values &values);
    Values loaded() const { return m_loaded; }
    Values current() const;
    // NotRunning and Busy hide the form (there is nothing to show); NotAllowed shows it
    // read-only.
    void setUnavailable(Problem problem);
    Problem problem() const { return m_problem; }
    QString bannerText() const;
    // While the daemon takes the changes, Save waits.
    void setSaving(bool saving);
    // The daemon refused the changes: the edits stay, the banner says why.
    void setSaveError(const QString &message);

signals:
    void save();

public slots:
    void show();

private slots:
    void dataChanged();

private:
    QLabel *m_name;
    QLabel *m_protocol;
    QLabel *m_vpi;
    QLabel *m_vci;
    QLineEdit *m_login;
    QLineEdit *m_password;
    QCheckBox *m_idle;
    QSpinBox *m_spinIdle;
    QCheckBox *m_connectAtBoot;
    QCheckBox *m_connectAtModemPlug;
    QCheckBox *m_showPassword;
    QPushButton *m_cancel;
    QPushButton *m_save;
    QLabel *m_banner;
    QList<QGroupBox *> m_groups;
    Values m_loaded;
    Problem m_problem = Problem::None;
    bool m_saving = false;
};
