<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
  <context>
    <name>Applet</name>
    <message>
      <source>&amp;Show</source>
      <translation>&amp;Показать</translation>
    </message>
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
      <source>Connection is being established...</source>
      <translation>Устанавливается соединение...</translation>
    </message>
    <message>
      <source>Connection timeout</source>
      <translation>Превышено время ожидания</translation>
    </message>
    <message>
      <source>Could not establish connection - provider does not respond.</source>
      <translation>Не удалось установить соединение: провайдер не отвечает.</translation>
    </message>
    <message>
      <source>Restarting modem</source>
      <translation>Перезапуск модема</translation>
    </message>
    <message>
      <source>Modem is being restarted.
This may take few seconds...</source>
      <translation>Модем перезапускается.
Это может занять несколько секунд...</translation>
    </message>
    <message>
      <source>Connection terminated</source>
      <translation>Соединение разорвано</translation>
    </message>
    <message>
      <source>Connection has been terminated...</source>
      <translation>Соединение было разорвано...</translation>
    </message>
    <message>
      <source>Daemon error</source>
      <translation>Ошибка службы</translation>
    </message>
    <message>
      <source>Probably the Korvix Daemon is not running. Please run it if you want to use this applet.</source>
      <translation>Вероятно, служба Korvix не запущена. Запустите её, чтобы пользоваться этим апплетом.</translation>
    </message>
    <message>
      <source>Incorrect DNS servers</source>
      <translation>Неверные DNS-серверы</translation>
    </message>
    <message>
      <source>Korvix has detected damaged DNS servers configuration. Trying to set OpenDNS as the default DNS servers...</source>
      <translation>Korvix обнаружил повреждённую настройку DNS-серверов. Выполняется попытка назначить OpenDNS DNS-серверами по умолчанию...</translation>
    </message>
    <message>
      <source>OpenDNS set</source>
      <translation>OpenDNS установлен</translation>
    </message>
    <message>
      <source>Korvix has successfully set OpenDNS as the default DNS servers...</source>
      <translation>Korvix успешно назначил OpenDNS DNS-серверами по умолчанию...</translation>
    </message>
    <message>
      <source>Setting OpenDNS failed</source>
      <translation>Не удалось установить OpenDNS</translation>
    </message>
    <message>
      <source>Korvix could not set OpenDNS as the default DNS servers...</source>
      <translation>Korvix не смог назначить OpenDNS DNS-серверами по умолчанию...</translation>
    </message>
    <message>
      <source>Waiting for synchronization</source>
      <translation>Ожидание синхронизации</translation>
    </message>
    <message>
      <source>Please wait while modem is now synchronizing...</source>
      <translation>Подождите, модем синхронизируется...</translation>
    </message>
    <message>
      <source>Synchronization failed</source>
      <translation>Синхронизация не удалась</translation>
    </message>
    <message>
      <source>Connection could not be established because modem failed to synchronize...</source>
      <translation>Не удалось установить соединение: модем не смог синхронизироваться...</translation>
    </message>
    <message>
      <source>Compiling driver</source>
      <translation>Сборка драйвера</translation>
    </message>
    <message>
      <source>Please wait while the modem's driver is being compiled...</source>
      <translation>Подождите, идёт сборка драйвера модема...</translation>
    </message>
    <message>
      <source>Compilation failed!</source>
      <translation>Сборка не удалась!</translation>
    </message>
    <message>
      <source>Compilation has failed and most probably you will not be able to establish connection. Please generate and send us the log - we will try to help you out.</source>
      <translation>Сборка не удалась, и, скорее всего, установить соединение не получится. Создайте журнал и отправьте его нам — мы постараемся помочь.</translation>
    </message>
    <message>
      <source>Compilation succeed</source>
      <translation>Сборка выполнена</translation>
    </message>
    <message>
      <source>Compilation has been finished successfully. You should now be able to establish connection...</source>
      <translation>Сборка успешно завершена. Теперь соединение должно устанавливаться...</translation>
    </message>
    <message>
      <source>&amp;Hide</source>
      <translation>&amp;Скрыть</translation>
    </message>
    <message>
      <source>Modem is unplugged...</source>
      <translation>Модем отключён...</translation>
    </message>
    <message>
      <source>Modem unplugged</source>
      <translation>Модем отключён</translation>
    </message>
    <message>
      <source>Failed to connect to the daemon!</source>
      <translation>Не удалось связаться со службой!</translation>
    </message>
    <message>
      <source>Daemon connection lost</source>
      <translation>Связь со службой потеряна</translation>
    </message>
    <message>
      <source>The applet has lost the connection with Korvix daemon. Probably the daemon had been terminated.</source>
      <translation>Апплет потерял связь со службой Korvix. Вероятно, служба была остановлена.</translation>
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
      <source>%1 has been plugged in...</source>
      <translation>Подключено устройство %1...</translation>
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
      <source>Modem has been unplugged...</source>
      <translation>Модем был отключён...</translation>
    </message>
    <message>
      <source>New modem unplugged</source>
      <translation>Новый модем отключён</translation>
    </message>
    <message>
      <source>New modem has been unplugged...</source>
      <translation>Новый модем был отключён...</translation>
    </message>
    <message>
      <source>Account data changed</source>
      <translation>Данные учётной записи изменены</translation>
    </message>
    <message>
      <source>Account data changed successfully...</source>
      <translation>Данные учётной записи успешно изменены...</translation>
    </message>
    <message>
      <source>Failed to change data</source>
      <translation>Не удалось изменить данные</translation>
    </message>
    <message>
      <source>An error has occured while changing the account data...</source>
      <translation>При изменении данных учётной записи произошла ошибка...</translation>
    </message>
    <message>
      <source>Invalid login and/or password!</source>
      <translation>Неверный логин и/или пароль!</translation>
    </message>
    <message>
      <source>You have entered an invalid login and/or password and the connection could not be established. Please open the Settings dialog (right click on the Applet's icon and choose the right position from the menu, or, click the Open Settings button below) and change your service's login and pssword to correct ones. After you did this, you can try to connect again.</source>
      <translation>Вы ввели неверный логин и/или пароль, и соединение не удалось установить. Откройте окно настроек (щёлкните правой кнопкой по значку апплета и выберите пункт меню или нажмите кнопку «Открыть настройки» ниже) и исправьте логин и пароль вашей услуги. После этого попробуйте подключиться снова.</translation>
    </message>
    <message>
      <source>&amp;Open Settings</source>
      <translation>&amp;Открыть настройки</translation>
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
      <source>Korvix Monitor</source>
      <translation>Монитор Korvix</translation>
    </message>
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
      <source>error</source>
      <translation>ошибка</translation>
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
  </context>
</TS>