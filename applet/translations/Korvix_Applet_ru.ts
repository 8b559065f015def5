<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Applet</name>
    <message>
        <source>&amp;Connect</source>
        <translation>По&amp;дключить</translation>
    </message>
    <message>
        <source>&amp;Reconnect</source>
        <translation>П&amp;ереподключить</translation>
    </message>
    <message>
        <source>&amp;Generate log</source>
        <translation>Создать &amp;журнал</translation>
    </message>
    <message>
        <source>&amp;Restart modem</source>
        <translation>Перезапустить &amp;модем</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Establishing connection</source>
        <translation>Установка соединения</translation>
    </message>
    <message>
        <source>Connection timeout</source>
        <translation>Превышено время ожидания</translation>
    </message>
    <message>
        <source>Restarting modem</source>
        <translation>Перезапуск модема</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>Соединение разорвано</translation>
    </message>
    <message>
        <source>Daemon error</source>
        <translation>Ошибка службы</translation>
    </message>
    <message>
        <source>Incorrect DNS servers</source>
        <translation>Неверные DNS-серверы</translation>
    </message>
    <message>
        <source>OpenDNS set</source>
        <translation>OpenDNS установлен</translation>
    </message>
    <message>
        <source>Setting OpenDNS failed</source>
        <translation>Не удалось установить OpenDNS</translation>
    </message>
    <message>
        <source>Waiting for synchronization</source>
        <translation>Ожидание синхронизации</translation>
    </message>
    <message>
        <source>Synchronization failed</source>
        <translation>Синхронизация не удалась</translation>
    </message>
    <message>
        <source>Compiling driver</source>
        <translation>Сборка драйвера</translation>
    </message>
    <message>
        <source>Compilation failed!</source>
        <translation>Сборка не удалась!</translation>
    </message>
    <message>
        <source>Modem unplugged</source>
        <translation>Модем отключён</translation>
    </message>
    <message>
        <source>Daemon connection lost</source>
        <translation>Связь со службой потеряна</translation>
    </message>
    <message>
        <source>Establishing connection...</source>
        <translation>Установка соединения...</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Отключить</translation>
    </message>
    <message>
        <source>Connection established</source>
        <translation>Соединение установлено</translation>
    </message>
    <message>
        <source>Interface:	%1
IP Address:	%2</source>
        <translation>Интерфейс:	%1
IP-адрес:	%2</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Modem plugged</source>
        <translation>Модем подключён</translation>
    </message>
    <message>
        <source>New modem plugged in</source>
        <translation>Подключён новый модем</translation>
    </message>
    <message>
        <source>%1 has been plugged in.</source>
        <translation>Подключено устройство %1.</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>%1 has been plugged in. Do you want to set it as the default modem?</source>
        <translation>Подключено устройство %1. Сделать его модемом по умолчанию?</translation>
    </message>
    <message>
        <source>New modem unplugged</source>
        <translation>Новый модем отключён</translation>
    </message>
    <message>
        <source>Account data changed</source>
        <translation>Данные учётной записи изменены</translation>
    </message>
    <message>
        <source>Failed to change data</source>
        <translation>Не удалось изменить данные</translation>
    </message>
    <message>
        <source>Invalid login and/or password!</source>
        <translation>Неверный логин и/или пароль!</translation>
    </message>
    <message>
        <source>S&amp;tart Korvix service</source>
        <translation>&amp;Запустить службу Korvix</translation>
    </message>
    <message>
        <source>&amp;Show monitor</source>
        <translation>Показать &amp;монитор</translation>
    </message>
    <message>
        <source>Korvix service not started</source>
        <translation>Не удалось запустить службу Korvix</translation>
    </message>
    <message>
        <source>The Korvix service is busy and does not answer</source>
        <translation>Служба Korvix занята и не отвечает</translation>
    </message>
    <message>
        <source>Korvix service is not running</source>
        <translation>Служба Korvix не запущена</translation>
    </message>
    <message>
        <source>The modem is not plugged in</source>
        <translation>Модем не подключён</translation>
    </message>
    <message>
        <source>Wait until the Korvix service has finished its current task</source>
        <translation>Дождитесь, пока служба Korvix завершит текущую задачу</translation>
    </message>
    <message>
        <source>The modem is being restarted</source>
        <translation>Модем перезапускается</translation>
    </message>
    <message>
        <source>Korvix Diagnostic Log is running</source>
        <translation>Korvix Diagnostic Log уже запущен</translation>
    </message>
    <message>
        <source>Korvix Diagnostic Log is not installed</source>
        <translation>Korvix Diagnostic Log не установлен</translation>
    </message>
    <message>
        <source>Korvix service is busy</source>
        <translation>Служба Korvix занята</translation>
    </message>
    <message>
        <source>Asking the Korvix service</source>
        <translation>Опрос службы Korvix</translation>
    </message>
    <message>
        <source>Modem not plugged in</source>
        <translation>Модем не подключён</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>Connected — %1</source>
        <translation>Подключено — %1</translation>
    </message>
    <message>
        <source>The connection is being established.</source>
        <translation>Устанавливается соединение.</translation>
    </message>
    <message>
        <source>Could not establish the connection: the provider does not respond.</source>
        <translation>Не удалось установить соединение: провайдер не отвечает.</translation>
    </message>
    <message>
        <source>The modem is being restarted.
This may take a few seconds.</source>
        <translation>Модем перезапускается.
Это может занять несколько секунд.</translation>
    </message>
    <message>
        <source>The connection has been terminated.</source>
        <translation>Соединение разорвано.</translation>
    </message>
    <message>
        <source>The Korvix service is not running, so this applet cannot do anything. Start it with &quot;Start Korvix service&quot; in the applet&apos;s menu, or run: %1</source>
        <translation>Служба Korvix не запущена, поэтому апплет ничего не может сделать. Запустите её пунктом «Запустить службу Korvix» в меню апплета или выполните: %1</translation>
    </message>
    <message>
        <source>Korvix has found a damaged DNS server configuration and is setting OpenDNS as the default DNS servers.</source>
        <translation>Korvix обнаружил повреждённую настройку DNS-серверов и устанавливает OpenDNS в качестве DNS-серверов по умолчанию.</translation>
    </message>
    <message>
        <source>Korvix has set OpenDNS as the default DNS servers.</source>
        <translation>Korvix установил OpenDNS в качестве DNS-серверов по умолчанию.</translation>
    </message>
    <message>
        <source>Korvix could not set OpenDNS as the default DNS servers.</source>
        <translation>Korvix не смог установить OpenDNS в качестве DNS-серверов по умолчанию.</translation>
    </message>
    <message>
        <source>Please wait while the modem synchronizes with the line.</source>
        <translation>Подождите, пока модем синхронизируется с линией.</translation>
    </message>
    <message>
        <source>The connection could not be established because the modem failed to synchronize.</source>
        <translation>Не удалось установить соединение: модем не смог синхронизироваться.</translation>
    </message>
    <message>
        <source>Please wait while the modem&apos;s driver is being compiled.</source>
        <translation>Подождите, идёт сборка драйвера модема.</translation>
    </message>
    <message>
        <source>The modem&apos;s driver could not be compiled, so most probably no connection can be established. Please make a log with Korvix Diagnostic Log (Generate log in the applet&apos;s menu) and send it to us: we will try to help you.</source>
        <translation>Не удалось собрать драйвер модема, поэтому, скорее всего, соединение установить не получится. Создайте журнал с помощью Korvix Diagnostic Log (пункт «Создать журнал» в меню апплета) и отправьте его нам: мы постараемся помочь.</translation>
    </message>
    <message>
        <source>Compilation succeeded</source>
        <translation>Сборка выполнена</translation>
    </message>
    <message>
        <source>The modem&apos;s driver has been compiled. You should now be able to connect.</source>
        <translation>Драйвер модема собран. Теперь подключение должно работать.</translation>
    </message>
    <message>
        <source>The modem is not plugged in.</source>
        <translation>Модем не подключён.</translation>
    </message>
    <message>
        <source>The applet has lost the connection with the Korvix service. Probably the service has been stopped.</source>
        <translation>Апплет потерял связь со службой Korvix. Вероятно, служба была остановлена.</translation>
    </message>
    <message>
        <source>Korvix Diagnostic Log</source>
        <translation>Korvix Diagnostic Log</translation>
    </message>
    <message>
        <source>Korvix Diagnostic Log could not be started (%1).</source>
        <translation>Не удалось запустить Korvix Diagnostic Log (%1).</translation>
    </message>
    <message>
        <source>The default modem is the one the Korvix service connects with.</source>
        <translation>Модем по умолчанию — тот, через который подключается служба Korvix.</translation>
    </message>
    <message>
        <source>The modem has been unplugged.</source>
        <translation>Модем отключён.</translation>
    </message>
    <message>
        <source>The new modem has been unplugged.</source>
        <translation>Новый модем отключён.</translation>
    </message>
    <message>
        <source>The account data has been changed.</source>
        <translation>Данные учётной записи изменены.</translation>
    </message>
    <message>
        <source>An error occurred while changing the account data.</source>
        <translation>При изменении данных учётной записи произошла ошибка.</translation>
    </message>
    <message>
        <source>The provider did not accept your login or password, so correct them in the settings and connect again.</source>
        <translation>Провайдер не принял логин или пароль, поэтому исправьте их в настройках и подключитесь снова.</translation>
    </message>
    <message>
        <source>&amp;Open settings</source>
        <translation>&amp;Открыть настройки</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Only root and members of the group netdev may change the settings.</source>
        <translation>Изменять настройки могут только root и члены группы netdev.</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Korvix Help</source>
        <translation>Справка Korvix</translation>
    </message>
    <message>
        <source>Problem:</source>
        <translation>Проблема:</translation>
    </message>
    <message>
        <source>Solution:</source>
        <translation>Решение:</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>&lt;center&gt;Failed to load help file!</source>
        <translation>&lt;center&gt;Не удалось загрузить файл справки!</translation>
    </message>
</context>
<context>
    <name>LogViewer</name>
    <message>
        <source>Log viewer</source>
        <translation>Просмотр журнала</translation>
    </message>
</context>
<context>
    <name>Monitor</name>
    <message>
        <source>Connection</source>
        <translation>Соединение</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Состояние:</translation>
    </message>
    <message>
        <source>Interface:</source>
        <translation>Интерфейс:</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP-адрес:</translation>
    </message>
    <message>
        <source>Default route:</source>
        <translation>Маршрут по умолчанию:</translation>
    </message>
    <message>
        <source>Connection time:</source>
        <translation>Время соединения:</translation>
    </message>
    <message>
        <source>Traffic</source>
        <translation>Трафик</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Получено</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Отправлено</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>Скорость:</translation>
    </message>
    <message>
        <source>Errors:</source>
        <translation>Ошибки:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Всего:</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>По&amp;дключить</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>О &amp;программе</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>отключено</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>подключено</translation>
    </message>
    <message>
        <source>connecting</source>
        <translation>подключение</translation>
    </message>
    <message>
        <source>About Korvix Applet</source>
        <translation>О программе Korvix Applet</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 B/s</source>
        <translation>%1 Б/с</translation>
    </message>
    <message>
        <source>%1 KB/s</source>
        <translation>%1 КБ/с</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>Connection Monitor</source>
        <translation>Монитор соединения</translation>
    </message>
    <message>
        <source>S&amp;tart Korvix service</source>
        <translation>&amp;Запустить службу Korvix</translation>
    </message>
    <message>
        <source>Korvix service is not running</source>
        <translation>Служба Korvix не запущена</translation>
    </message>
    <message>
        <source>Korvix service is busy</source>
        <translation>Служба Korvix занята</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Отключить</translation>
    </message>
</context>
<context>
    <name>ServiceStarter</name>
    <message>
        <source>pkexec is not installed; run as root: %1</source>
        <translation>pkexec не установлен; выполните от имени root: %1</translation>
    </message>
    <message>
        <source>You are not allowed to start the Korvix service.</source>
        <translation>У вас нет прав на запуск службы Korvix.</translation>
    </message>
    <message>
        <source>The Korvix service could not be started.</source>
        <translation>Не удалось запустить службу Korvix.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Услуга</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Протокол:</translation>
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
        <source>Account</source>
        <translation>Учётная запись</translation>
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
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Disconnect after idle time of</source>
        <translation>Отключать после простоя</translation>
    </message>
    <message>
        <source> min</source>
        <translation> мин</translation>
    </message>
    <message>
        <source>Establish connection while booting system</source>
        <translation>Подключаться при загрузке системы</translation>
    </message>
    <message>
        <source>Establish connection after modem is plugged in</source>
        <translation>Подключаться после подключения модема</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>data error</source>
        <translation>ошибка данных</translation>
    </message>
    <message>
        <source>Sh&amp;ow password</source>
        <translation>П&amp;оказать пароль</translation>
    </message>
    <message>
        <source>Korvix service is not running, so its settings cannot be shown or changed. Start it from the applet&apos;s menu.</source>
        <translation>Служба Korvix не запущена, поэтому её настройки нельзя показать или изменить. Запустите её из меню апплета.</translation>
    </message>
    <message>
        <source>The Korvix service does not answer: it may be compiling the modem&apos;s driver. Try again in a minute.</source>
        <translation>Служба Korvix не отвечает: возможно, она собирает драйвер модема. Повторите попытку через минуту.</translation>
    </message>
    <message>
        <source>Only root and members of the group netdev may see the account and change the settings.</source>
        <translation>Видеть учётную запись и изменять настройки могут только root и члены группы netdev.</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1</source>
        <translation>Не удалось сохранить настройки: %1</translation>
    </message>
</context>
</TS>
