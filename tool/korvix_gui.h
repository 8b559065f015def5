// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QList>
#include <QLocale>
#include <QMainWindow>
#include <QPair>
#include <QStringList>
#include <QTimeLine>

class ListBar;
class MainWidget;
class QStackedLayout;
class StageColumn;
class ProgressBar;
class ProgressTable;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class Korvix_Style;
class Korvix_Thread;
class ServiceParser;
class Table;
class VolumeSelector;

// The graphical wizard: introduction, settings, configuration and finish, with the worker as
// its engine and the volume selector for the installation disc.
class Korvix_GUI : public QMainWindow
{
    Q_OBJECT
public:
    explicit Korvix_GUI(int packageLock, QWidget *parent = nullptr);
    ~Korvix_GUI() override;

    int stage() const { return m_stage; }
    int status() const { return m_status; }
    Korvix_Thread *worker() const { return m_worker; }
    using QWidget::move;

signals:
    void quit();

public slots:
    void msg(QString text);
    void threadFinished();
    void setServiceData(int VPI, int VCI, QString protocol, QStringList dnsServers);
    void addCountry(QString country);
    void addService(QString service);
    void cbCustomToggled(bool checked);
    void move();
    void next();
    void back();
    void modemDetected(QString name);
    void unLockStartButton();
    void incompatibleArch();
    void stepOne(int frame);
    void stepTwo(int frame);
    void stepThree(int frame);
    void stepFour(int frame);
    void animationFinished();
    // Aborts a running configuration, waits for the worker and emits quit(). The one way out
    // once the user has agreed to leave.
    void abortConfiguration();

    // The database's country for a locale: its own name for its country ("Polska" for pl_PL)
    // or the English one, either side of a " / " in the database. -1 when there is none.
    static int countryIndexFor(const QStringList &countries, const QLocale &locale);

protected:
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildSettingsForm();
    void buildModemPopup();
    void lockButtons(bool lock);
    void startConfiguration();
    // Stage 3 to 4, once: the worker's end and an incompatible architecture both lead here.
    void reachFinish();
    void nextClicked();
    // Asks, or refuses while the worker may not be stopped; true when the tool may quit.
    bool mayQuit();
    void showFinishText();
    void buildLayout();
    // The part of the window above the stages that holds the painted title.
    int headerHeight() const;
    QFont titleFont() const;
    void focusFirstEmptyField();
    void preselectCountry();
    void startDiagnosticLog();

    int m_packageLock;
    Korvix_Thread *m_worker = nullptr;
    ServiceParser *m_serviceParser;
    ListBar *m_bars[4];
    StageColumn *m_column;
    QStackedLayout *m_pages;
    QWidget *m_pageBlank;
    QWidget *m_pageConfiguring;
    QWidget *m_pageFinish;
    QPushButton *m_buttonLog;
    QList<QPair<QString, QString>> m_failures; // failed step, what to do
    Table *m_table;
    MainWidget *m_logo;
    ProgressTable *m_progress;
    ProgressBar *m_busy;
    QWidget *m_settingsForm;
    QComboBox *m_cbCountry;
    QComboBox *m_cbService;
    QLineEdit *m_leLogin;
    QLineEdit *m_lePassword;
    QLineEdit *m_leCustomCountry;
    QLineEdit *m_leCustomService;
    QSpinBox *m_spinVPI;
    QSpinBox *m_spinVCI;
    QComboBox *m_cbProtocol;
    QLabel *m_labelVPI;
    QLabel *m_labelVCI;
    QLabel *m_labelProtocol;
    QCheckBox *m_cbOpenDNS;
    QCheckBox *m_cbBoot;
    QCheckBox *m_cbPlug;
    QCheckBox *m_cbCustom;
    QLabel *m_labelAccount;
    QWidget *m_modemPopup;
    QLabel *m_labelModem;
    QLabel *m_modemName;
    QPushButton *m_buttonModemCancel;
    VolumeSelector *m_volumeSelector;
    QPushButton *m_buttonBack;
    QPushButton *m_buttonNext;
    QLabel *m_labelFinish;
    Korvix_Style *m_buttonStyle;
    QTimeLine m_timeline;
    int m_stage = 0;
    bool m_forward = true;
    bool m_customSettings = false;
    bool m_finished = false;
    bool m_quitting = false;
    int m_status = 0;
    int m_vpi = 0;
    int m_vci = 0;
    QStringList m_dnsServers;
    QString m_textIntroduction;
    QString m_textSettings;
    QString m_textConfiguring;
    QString m_textSuccess;
    QString m_textErrors;
    QString m_textArchitecture;
};
