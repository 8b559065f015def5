<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Account</name>
    <message>
        <source>It must not be empty.</source>
        <translation>Он не должен быть пустым.</translation>
    </message>
    <message>
        <source>It must not begin with &quot;@&quot;: the connection would read it as the name of a file holding the password.</source>
        <translation>Он не должен начинаться с «@»: подключение прочитает его как имя файла с паролем.</translation>
    </message>
    <message>
        <source>It must not contain line breaks or other control characters.</source>
        <translation>Он не должен содержать переводы строк и другие управляющие символы.</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; can not be written to the PPP secrets files; please use only Latin-1 characters.</source>
        <translation>Символ «%1» нельзя записать в файлы секретов PPP; используйте только символы Latin-1.</translation>
    </message>
    <message>
        <source>It must not be longer than %1 characters.</source>
        <translation>Он не должен быть длиннее %1 символов.</translation>
    </message>
</context>
<context>
    <name>Korvix_Cmd</name>
    <message>
        <source>No more input, the configuration is aborted.</source>
        <translation>Больше нет входных данных, настройка прервана.</translation>
    </message>
    <message>
        <source>Enter login:</source>
        <translation>Введите логин:</translation>
    </message>
    <message>
        <source>Enter password:</source>
        <translation>Введите пароль:</translation>
    </message>
    <message>
        <source>Login cannot be empty!</source>
        <translation>Логин не может быть пустым!</translation>
    </message>
    <message>
        <source>Password cannot be empty!</source>
        <translation>Пароль не может быть пустым!</translation>
    </message>
    <message>
        <source>Welcome to %1!</source>
        <translation>Добро пожаловать в %1!</translation>
    </message>
    <message>
        <source>Configuration finished, but these steps failed and the connection may not work:</source>
        <translation>Настройка завершена, но эти шаги не удались, и подключение может не работать:</translation>
    </message>
    <message>
        <source>If the connection still does not work, generate a diagnostic log with %1 and send it to us at %2.</source>
        <translation>Если подключение по-прежнему не работает, создайте диагностический журнал программой %1 и отправьте его нам по адресу %2.</translation>
    </message>
    <message>
        <source>No provider database could be read, the configuration is aborted.</source>
        <translation>Не удалось прочитать ни одну базу провайдеров, настройка прервана.</translation>
    </message>
    <message>
        <source>Please choose a country:</source>
        <translation>Выберите страну:</translation>
    </message>
    <message>
        <source>0. Back and choose another country</source>
        <translation>0. Назад, выбрать другую страну</translation>
    </message>
    <message>
        <source>Please choose a service:</source>
        <translation>Выберите услугу:</translation>
    </message>
    <message>
        <source>Chosen country:	%1.</source>
        <translation>Выбранная страна:	%1.</translation>
    </message>
    <message>
        <source>Chosen service:	%1.</source>
        <translation>Выбранная услуга:	%1.</translation>
    </message>
    <message>
        <source>Service login:	%1.</source>
        <translation>Логин услуги:	%1.</translation>
    </message>
    <message>
        <source>Service password:	%1.</source>
        <translation>Пароль услуги:	%1.</translation>
    </message>
    <message>
        <source>Are the above settings correct?</source>
        <translation>Указанные выше настройки верны?</translation>
    </message>
    <message>
        <source>1. Yes, continue.</source>
        <translation>1. Да, продолжить.</translation>
    </message>
    <message>
        <source>2. No, change login and/or password.</source>
        <translation>2. Нет, изменить логин и/или пароль.</translation>
    </message>
    <message>
        <source>3. No, go back and choose another country and/or service.</source>
        <translation>3. Нет, вернуться и выбрать другую страну и/или услугу.</translation>
    </message>
    <message>
        <source>No volumes available.</source>
        <translation>Нет доступных томов.</translation>
    </message>
    <message>
        <source>%1. Refresh the volumes list</source>
        <translation>%1. Обновить список томов</translation>
    </message>
    <message>
        <source>Choose a volume:</source>
        <translation>Выберите том:</translation>
    </message>
    <message>
        <source>Error! Your modem is incompatible with 64 bit architecture.
If you want to use this modem, you have to install 32 bit
version of your system. Aborting...</source>
        <translation>Ошибка! Ваш модем несовместим с 64-битной архитектурой.
Чтобы использовать этот модем, нужно установить 32-битную
версию системы. Прерывание...</translation>
    </message>
    <message>
        <source>Please insert a disc into the drive and press Enter to refresh the list.</source>
        <translation>Вставьте диск в привод и нажмите Enter, чтобы обновить список.</translation>
    </message>
    <message>
        <source>1. Yes, install them without verification.</source>
        <translation>1. Да, установить их без проверки.</translation>
    </message>
    <message>
        <source>2. No, do not install them.</source>
        <translation>2. Нет, не устанавливать их.</translation>
    </message>
</context>
<context>
    <name>Korvix_GUI</name>
    <message>
        <source>Welcome to Korvix - a tool that helps you configure your ADSL connection on Linux Operating System.

Before you start, please unplug your modem from the computer and press the &quot;Next&quot; button to continue.</source>
        <translation>Добро пожаловать в Korvix - программу, которая поможет настроить ADSL-подключение в операционной системе Linux.

Прежде чем начать, отключите модем от компьютера и нажмите кнопку «Далее», чтобы продолжить.</translation>
    </message>
    <message>
        <source>All you have to do is choose your country and service from the lists on the right, type the service login and password and click &quot;Next&quot; to start the configuration.

It is possible that you will have to insert your system installation disc into the drive. Please do so when Korvix asks you for it.</source>
        <translation>Вам нужно лишь выбрать страну и услугу в списках справа, ввести логин и пароль услуги и нажать «Далее», чтобы начать настройку.

Возможно, потребуется вставить в привод установочный диск системы. Сделайте это, когда Korvix попросит.</translation>
    </message>
    <message>
        <source>Please be patient. The configuration may take from a few seconds to several minutes - it depends on your system and your modem.</source>
        <translation>Пожалуйста, подождите. Настройка может занять от нескольких секунд до нескольких минут - это зависит от системы и модема.</translation>
    </message>
    <message>
        <source>Configuration finished successfully. Press &quot;Quit&quot; to exit the application. It is strongly recommended to reboot your computer now because some modems need this.

You can easily manage your connection via the Connection Monitor provided with Korvix.</source>
        <translation>Настройка успешно завершена. Нажмите «Выход», чтобы закрыть программу. Настоятельно рекомендуется перезагрузить компьютер сейчас, так как это нужно некоторым модемам.

Управлять подключением удобно через Монитор подключения, входящий в Korvix.</translation>
    </message>
    <message>
        <source>Configuration finished, but these steps failed and the connection may not work:</source>
        <translation>Настройка завершена, но эти шаги не удались, и подключение может не работать:</translation>
    </message>
    <message>
        <source>Korvix %1</source>
        <translation>Korvix %1</translation>
    </message>
    <message>
        <source>Provider settings</source>
        <translation>Настройки провайдера</translation>
    </message>
    <message>
        <source>Set OpenDNS servers as default</source>
        <translation>Использовать серверы OpenDNS по умолчанию</translation>
    </message>
    <message>
        <source>Establish connection while booting system</source>
        <translation>Устанавливать соединение при загрузке системы</translation>
    </message>
    <message>
        <source>Establish connection when user plugs modem in</source>
        <translation>Устанавливать соединение при подключении модема</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Свои настройки</translation>
    </message>
    <message>
        <source>VPI:</source>
        <translation>VPI:</translation>
    </message>
    <message>
        <source>VCI:</source>
        <translation>VCI:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Протокол:</translation>
    </message>
    <message>
        <source>&amp;Login:</source>
        <translation>&amp;Логин:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Пароль:</translation>
    </message>
    <message>
        <source>&amp;Country:</source>
        <translation>&amp;Страна:</translation>
    </message>
    <message>
        <source>&amp;Service:</source>
        <translation>&amp;Услуга:</translation>
    </message>
    <message>
        <source>Please plug your modem in.</source>
        <translation>Подключите модем.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Login: %1</source>
        <translation>Логин: %1</translation>
    </message>
    <message>
        <source>Password: %1</source>
        <translation>Пароль: %1</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>If the connection still does not work, press &quot;Generate Log&quot; and send the log to us at %1.</source>
        <translation>Если подключение по-прежнему не работает, нажмите «Создать журнал» и отправьте журнал нам по адресу %1.</translation>
    </message>
    <message>
        <source>Modem found:
%1.</source>
        <translation>Найден модем:
%1.</translation>
    </message>
    <message>
        <source>Cannot quit!</source>
        <translation>Невозможно выйти!</translation>
    </message>
    <message>
        <source>The application cannot quit now because some important system actions are running...</source>
        <translation>Программа не может завершиться сейчас, так как выполняются важные системные операции...</translation>
    </message>
    <message>
        <source>Do you want to quit?</source>
        <translation>Выйти?</translation>
    </message>
    <message>
        <source>Do you really want to quit the application?</source>
        <translation>Вы действительно хотите выйти из программы?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>introduction</source>
        <translation>введение</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>настройки</translation>
    </message>
    <message>
        <source>configuration</source>
        <translation>конфигурация</translation>
    </message>
    <message>
        <source>finish</source>
        <translation>завершение</translation>
    </message>
    <message>
        <source>Configuring...</source>
        <translation>Настройка...</translation>
    </message>
    <message>
        <source>Generate Log</source>
        <translation>Создать журнал</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Korvix Diagnostic Log could not be started (%1).</source>
        <translation>Не удалось запустить «Диагностический журнал Korvix» (%1).</translation>
    </message>
    <message>
        <source>Configuration has been aborted because of an incompatible architecture - the modem&apos;s manufacturer does not provide any 64-bit compatible driver. You have to install the 32-bit version of your system. We are sorry...</source>
        <translation>Настройка прервана из-за несовместимой архитектуры - производитель модема не предоставляет драйвер для 64-битных систем. Нужно установить 32-битную версию системы. Нам очень жаль...</translation>
    </message>
</context>
<context>
    <name>Korvix_Thread</name>
    <message>
        <source>Getting system information...</source>
        <translation>Получение сведений о системе...</translation>
    </message>
    <message>
        <source>  Kernel: %1</source>
        <translation>  Ядро: %1</translation>
    </message>
    <message>
        <source>  Architecture: %1</source>
        <translation>  Архитектура: %1</translation>
    </message>
    <message>
        <source>  System: %1 %2</source>
        <translation>  Система: %1 %2</translation>
    </message>
    <message>
        <source>Please plug your modem in</source>
        <translation>Подключите модем</translation>
    </message>
    <message>
        <source>Installing development packages...</source>
        <translation>Установка пакетов для разработки...</translation>
    </message>
    <message>
        <source>Development packages from CD installed successfully</source>
        <translation>Пакеты для разработки с CD успешно установлены</translation>
    </message>
    <message>
        <source>Basic packages from CD installed successfully</source>
        <translation>Базовые пакеты с CD успешно установлены</translation>
    </message>
    <message>
        <source>Development packages from CD installation failed!</source>
        <translation>Не удалось установить пакеты для разработки с CD!</translation>
    </message>
    <message>
        <source>Basic packages from CD installation failed!</source>
        <translation>Не удалось установить базовые пакеты с CD!</translation>
    </message>
    <message>
        <source>Installing the development packages</source>
        <translation>Установка пакетов для разработки</translation>
    </message>
    <message>
        <source>Installing the basic packages</source>
        <translation>Установка базовых пакетов</translation>
    </message>
    <message>
        <source>Make sure the package sources can be reached (or have the installation disc at hand), then run Korvix again.</source>
        <translation>Убедитесь, что источники пакетов доступны (или подготовьте установочный диск), и запустите Korvix снова.</translation>
    </message>
    <message>
        <source>Preparing driver...</source>
        <translation>Подготовка драйвера...</translation>
    </message>
    <message>
        <source>    No driver source is shipped in %1: the driver was not built!</source>
        <translation>    В %1 нет исходного кода драйвера: драйвер не собран!</translation>
    </message>
    <message>
        <source>Building the modem driver</source>
        <translation>Сборка драйвера модема</translation>
    </message>
    <message>
        <source>This copy of Korvix carries no driver source for your modem: install the complete Korvix package, then run Korvix again.</source>
        <translation>Эта копия Korvix не содержит исходного кода драйвера для вашего модема: установите полный пакет Korvix и запустите Korvix снова.</translation>
    </message>
    <message>
        <source>  Compiling driver...</source>
        <translation>  Компиляция драйвера...</translation>
    </message>
    <message>
        <source>    Driver compilation failed!</source>
        <translation>    Не удалось скомпилировать драйвер!</translation>
    </message>
    <message>
        <source>Check that the development packages for the running kernel are installed (the build log is in /opt/korvix/logs), then run Korvix again.</source>
        <translation>Проверьте, что установлены пакеты для разработки для работающего ядра (журнал сборки находится в /opt/korvix/logs), и запустите Korvix снова.</translation>
    </message>
    <message>
        <source>  Installing driver</source>
        <translation>  Установка драйвера</translation>
    </message>
    <message>
        <source>    Driver installation failed!</source>
        <translation>    Не удалось установить драйвер!</translation>
    </message>
    <message>
        <source>    Restoring old driver...</source>
        <translation>    Восстановление старого драйвера...</translation>
    </message>
    <message>
        <source>Installing the modem driver</source>
        <translation>Установка драйвера модема</translation>
    </message>
    <message>
        <source>The previous driver was put back; restart the computer and run Korvix again.</source>
        <translation>Прежний драйвер восстановлен; перезагрузите компьютер и запустите Korvix снова.</translation>
    </message>
    <message>
        <source>Installing firmware packages...</source>
        <translation>Установка пакетов микропрограмм...</translation>
    </message>
    <message>
        <source>  Could not install the firmware packages %1!</source>
        <translation>  Не удалось установить пакеты микропрограмм %1!</translation>
    </message>
    <message>
        <source>  Could not install the firmware packages %1: they are in the %2 component of the package sources. Add %2 to the components of your package sources (/etc/apt/sources.list or /etc/apt/sources.list.d/), run apt-get update, then run Korvix again.</source>
        <translation>  Не удалось установить пакеты микропрограмм %1: они находятся в компоненте %2 источников пакетов. Добавьте %2 в компоненты источников пакетов (/etc/apt/sources.list или /etc/apt/sources.list.d/), выполните apt-get update и запустите Korvix снова.</translation>
    </message>
    <message>
        <source>Installing firmware...</source>
        <translation>Установка микропрограммы...</translation>
    </message>
    <message>
        <source>    No firmware is shipped for %1 (%2 is empty)!</source>
        <translation>    Для %1 нет микропрограммы (%2 пуст)!</translation>
    </message>
    <message>
        <source>    Failed to install firmware: %1!</source>
        <translation>    Не удалось установить микропрограмму: %1!</translation>
    </message>
    <message>
        <source>Creating scripts...</source>
        <translation>Создание сценариев...</translation>
    </message>
    <message>
        <source>  Could not write ppp options script!</source>
        <translation>  Не удалось записать сценарий параметров ppp!</translation>
    </message>
    <message>
        <source>  Could not write authorization scripts!</source>
        <translation>  Не удалось записать сценарии аутентификации!</translation>
    </message>
    <message>
        <source>  Could not write unicorn connection script!</source>
        <translation>  Не удалось записать сценарий подключения unicorn!</translation>
    </message>
    <message>
        <source>  Could not write PPPoA connection script!</source>
        <translation>  Не удалось записать сценарий подключения PPPoA!</translation>
    </message>
    <message>
        <source>  Could not write PPPoE connection script!</source>
        <translation>  Не удалось записать сценарий подключения PPPoE!</translation>
    </message>
    <message>
        <source>Writing the connection files</source>
        <translation>Запись файлов подключения</translation>
    </message>
    <message>
        <source>Check that /etc/ppp can be written by root (a full disk or a read-only file system prevents it), then run Korvix again.</source>
        <translation>Проверьте, что root может писать в /etc/ppp (этому мешает заполненный диск или файловая система только для чтения), и запустите Korvix снова.</translation>
    </message>
    <message>
        <source>  Could not write the daemon settings (%1)!</source>
        <translation>  Не удалось записать настройки службы (%1)!</translation>
    </message>
    <message>
        <source>Saving the connection settings</source>
        <translation>Сохранение настроек подключения</translation>
    </message>
    <message>
        <source>Check that %1 can be written by root, then run Korvix again.</source>
        <translation>Проверьте, что root может записать %1, и запустите Korvix снова.</translation>
    </message>
    <message>
        <source>Setting OpenDNS as the default DNS servers...</source>
        <translation>Назначение OpenDNS серверами DNS по умолчанию...</translation>
    </message>
    <message>
        <source>  Could not set the DNS servers!</source>
        <translation>  Не удалось назначить серверы DNS!</translation>
    </message>
    <message>
        <source>Setting the DNS servers</source>
        <translation>Назначение серверов DNS</translation>
    </message>
    <message>
        <source>Check that /etc/resolv.conf can be written, then set the servers with &quot;korvix --set-opendns&quot;.</source>
        <translation>Проверьте, что /etc/resolv.conf доступен для записи, и назначьте серверы командой «korvix --set-opendns».</translation>
    </message>
    <message>
        <source>Loading the driver...</source>
        <translation>Загрузка драйвера...</translation>
    </message>
    <message>
        <source>Restarting the DBus daemon...</source>
        <translation>Перезапуск службы DBus...</translation>
    </message>
    <message>
        <source>  Failed to restart the DBus daemon!</source>
        <translation>  Не удалось перезапустить службу DBus!</translation>
    </message>
    <message>
        <source>Starting the Korvix Daemon</source>
        <translation>Запуск службы Korvix</translation>
    </message>
    <message>
        <source>Restart the computer: the daemon starts with the system.</source>
        <translation>Перезагрузите компьютер: служба запускается вместе с системой.</translation>
    </message>
    <message>
        <source>Running the Korvix Daemon...</source>
        <translation>Запуск службы Korvix...</translation>
    </message>
    <message>
        <source>Reloading the DBus daemon...</source>
        <translation>Перезагрузка настроек службы DBus...</translation>
    </message>
    <message>
        <source>  Failed to reload the DBus daemon!</source>
        <translation>  Не удалось перезагрузить настройки службы DBus!</translation>
    </message>
    <message>
        <source>  Failed to register the Korvix Daemon to start at boot!</source>
        <translation>  Не удалось добавить службу Korvix в автозапуск!</translation>
    </message>
    <message>
        <source>Registering the Korvix Daemon to start at boot</source>
        <translation>Добавление службы Korvix в автозапуск</translation>
    </message>
    <message>
        <source>Run &quot;systemctl enable %1&quot; as root.</source>
        <translation>Выполните «systemctl enable %1» от имени root.</translation>
    </message>
    <message>
        <source>  Failed to start the Korvix Daemon!</source>
        <translation>  Не удалось запустить службу Korvix!</translation>
    </message>
    <message>
        <source>Run &quot;systemctl status %1&quot; as root to see why, or restart the computer.</source>
        <translation>Выполните «systemctl status %1» от имени root, чтобы узнать причину, или перезагрузите компьютер.</translation>
    </message>
    <message>
        <source>Waiting for disc...</source>
        <translation>Ожидание диска...</translation>
    </message>
    <message>
        <source>The chosen volume is no longer available.</source>
        <translation>Выбранный том больше недоступен.</translation>
    </message>
    <message>
        <source>The chosen volume could not be mounted on %1.</source>
        <translation>Не удалось смонтировать выбранный том в %1.</translation>
    </message>
    <message>
        <source>These packages cannot be authenticated: %1.</source>
        <translation>Эти пакеты невозможно проверить: %1.</translation>
    </message>
    <message>
        <source>The installation disc carries no valid signature: nobody can tell whether its packages were changed.</source>
        <translation>Установочный диск не имеет действительной подписи: никто не может сказать, не были ли изменены его пакеты.</translation>
    </message>
    <message>
        <source>Their source carries no valid signature: nobody can tell whether they were changed.</source>
        <translation>Их источник не имеет действительной подписи: никто не может сказать, не были ли они изменены.</translation>
    </message>
    <message>
        <source>the disc &quot;%1&quot;</source>
        <translation>диск «%1»</translation>
    </message>
    <message>
        <source>Where the packages come from:</source>
        <translation>Откуда пакеты:</translation>
    </message>
    <message>
        <source>  %1: %2</source>
        <translation>  %1: %2</translation>
    </message>
    <message>
        <source>Install them without verification?</source>
        <translation>Установить их без проверки?</translation>
    </message>
    <message>
        <source>  Not installed, as they cannot be authenticated: %1.</source>
        <translation>  Не установлены, так как их невозможно проверить: %1.</translation>
    </message>
    <message>
        <source>  Installing without verification, as agreed: %1.</source>
        <translation>  Установка без проверки, как было согласовано: %1.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Korvix - an ADSL connection configuration tool.
You can run Korvix with the following arguments:

    -h or --help:           Show this help message
    -c or --command-line:   Run in text mode.
          --set-opendns:    Set OpenDNS servers.</source>
        <translation>Korvix - программа настройки ADSL-подключения.
Korvix можно запустить со следующими аргументами:

    -h или --help:          Показать эту справку
    -c или --command-line:  Запустить в текстовом режиме.
          --set-opendns:    Назначить серверы OpenDNS.</translation>
    </message>
    <message>
        <source>Unknown argument: %1</source>
        <translation>Неизвестный аргумент: %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>неизвестно</translation>
    </message>
    <message>
        <source>Unsupported system</source>
        <translation>Неподдерживаемая система</translation>
    </message>
    <message>
        <source>Your system (%1) is currently unsupported.

Korvix works on these systems: %2.

Application will now quit.</source>
        <translation>Ваша система (%1) пока не поддерживается.

Korvix работает в следующих системах: %2.

Программа будет закрыта.</translation>
    </message>
    <message>
        <source>Your system (%1) is unsupported.
Korvix works on these systems: %2.</source>
        <translation>Ваша система (%1) не поддерживается.
Korvix работает в следующих системах: %2.</translation>
    </message>
    <message>
        <source>Unsupported system (%1)</source>
        <translation>Неподдерживаемая система (%1)</translation>
    </message>
    <message>
        <source>You are not the administrator!
Korvix must be run with the administrator&apos;s privileges!</source>
        <translation>Вы не администратор!
Korvix нужно запускать с правами администратора!</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Критическая ошибка</translation>
    </message>
    <message>
        <source>Korvix has not been run with the administrator&apos;s privileges. Application will now quit.</source>
        <translation>Korvix запущен без прав администратора. Программа будет закрыта.</translation>
    </message>
    <message>
        <source>Korvix has detected a running package manager like apt-get or synaptic. Application cannot work while it is running.

Please close all the package managers and then run Korvix again.</source>
        <translation>Korvix обнаружил работающий менеджер пакетов, например apt-get или synaptic. Программа не может работать, пока он запущен.

Закройте все менеджеры пакетов и запустите Korvix снова.</translation>
    </message>
    <message>
        <source>The following DNS servers have been successfully set:
%1</source>
        <translation>Следующие серверы DNS успешно назначены:
%1</translation>
    </message>
    <message>
        <source>An error occurred while setting the OpenDNS servers!</source>
        <translation>При назначении серверов OpenDNS произошла ошибка!</translation>
    </message>
    <message>
        <source>A working package manager was detected (apt-get or synaptic, or ...).
Korvix cannot work while a package manager is running. Please close it
 and then run Korvix again.</source>
        <translation>Обнаружен работающий менеджер пакетов (apt-get, synaptic или другой).
Korvix не может работать, пока запущен менеджер пакетов. Закройте его
 и запустите Korvix снова.</translation>
    </message>
</context>
<context>
    <name>VolumeSelector</name>
    <message>
        <source>&amp;Eject</source>
        <translation>&amp;Извлечь</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Volume Selector</source>
        <translation>Выбор тома</translation>
    </message>
    <message>
        <source>Please insert and select your system installation volume and press OK to continue:</source>
        <translation>Вставьте и выберите установочный том системы, затем нажмите OK, чтобы продолжить:</translation>
    </message>
    <message>
        <source>Untitled</source>
        <comment>For translators: &quot;Untitled&quot; - volume.</comment>
        <translation>Без имени</translation>
    </message>
    <message>
        <source>The chosen volume is no longer available. Please choose another one.</source>
        <translation>Выбранный том больше недоступен. Выберите другой.</translation>
    </message>
    <message>
        <source>Cancel dialog</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Что вы хотите сделать?</translation>
    </message>
    <message>
        <source>Back to Volume Selector</source>
        <translation>Вернуться к выбору тома</translation>
    </message>
    <message>
        <source>Abort Configuration</source>
        <translation>Прервать настройку</translation>
    </message>
    <message>
        <source>Continue Without Disc</source>
        <translation>Продолжить без диска</translation>
    </message>
    <message>
        <source>Unsigned packages</source>
        <translation>Неподписанные пакеты</translation>
    </message>
    <message>
        <source>Install Without Verification</source>
        <translation>Установить без проверки</translation>
    </message>
    <message>
        <source>Do Not Install</source>
        <translation>Не устанавливать</translation>
    </message>
</context>
</TS>
