<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Applet</name>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Połącz</translation>
    </message>
    <message>
        <source>&amp;Reconnect</source>
        <translation>Połącz p&amp;onownie</translation>
    </message>
    <message>
        <source>&amp;Generate log</source>
        <translation>&amp;Generuj log</translation>
    </message>
    <message>
        <source>&amp;Restart modem</source>
        <translation>&amp;Restartuj modem</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>U&amp;stawienia</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Establishing connection</source>
        <translation>Nawiązywanie połączenia</translation>
    </message>
    <message>
        <source>Connection timeout</source>
        <translation>Przekroczono czas połączenia</translation>
    </message>
    <message>
        <source>Restarting modem</source>
        <translation>Restartowanie modemu</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>Połączenie zakończone</translation>
    </message>
    <message>
        <source>Daemon error</source>
        <translation>Błąd usługi</translation>
    </message>
    <message>
        <source>Incorrect DNS servers</source>
        <translation>Nieprawidłowe serwery DNS</translation>
    </message>
    <message>
        <source>OpenDNS set</source>
        <translation>Ustawiono OpenDNS</translation>
    </message>
    <message>
        <source>Setting OpenDNS failed</source>
        <translation>Nie udało się ustawić OpenDNS</translation>
    </message>
    <message>
        <source>Waiting for synchronization</source>
        <translation>Oczekiwanie na synchronizację</translation>
    </message>
    <message>
        <source>Synchronization failed</source>
        <translation>Synchronizacja nie powiodła się</translation>
    </message>
    <message>
        <source>Compiling driver</source>
        <translation>Kompilacja sterownika</translation>
    </message>
    <message>
        <source>Compilation failed!</source>
        <translation>Kompilacja nie powiodła się!</translation>
    </message>
    <message>
        <source>Modem unplugged</source>
        <translation>Modem odłączony</translation>
    </message>
    <message>
        <source>Daemon connection lost</source>
        <translation>Utracono połączenie z usługą Korvix</translation>
    </message>
    <message>
        <source>Establishing connection...</source>
        <translation>Nawiązywanie połączenia...</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Rozłącz</translation>
    </message>
    <message>
        <source>Connection established</source>
        <translation>Połączenie nawiązane</translation>
    </message>
    <message>
        <source>Interface:	%1
IP Address:	%2</source>
        <translation>Interfejs:	%1
Adres IP:	%2</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Rozłączono</translation>
    </message>
    <message>
        <source>Modem plugged</source>
        <translation>Modem podłączony</translation>
    </message>
    <message>
        <source>New modem plugged in</source>
        <translation>Podłączono nowy modem</translation>
    </message>
    <message>
        <source>%1 has been plugged in.</source>
        <translation>Podłączono %1.</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>%1 has been plugged in. Do you want to set it as the default modem?</source>
        <translation>Podłączono %1. Czy ustawić go jako modem domyślny?</translation>
    </message>
    <message>
        <source>New modem unplugged</source>
        <translation>Odłączono nowy modem</translation>
    </message>
    <message>
        <source>Account data changed</source>
        <translation>Zmieniono dane konta</translation>
    </message>
    <message>
        <source>Failed to change data</source>
        <translation>Nie udało się zmienić danych</translation>
    </message>
    <message>
        <source>Invalid login and/or password!</source>
        <translation>Nieprawidłowy login lub hasło!</translation>
    </message>
    <message>
        <source>S&amp;tart Korvix service</source>
        <translation>U&amp;ruchom usługę Korvix</translation>
    </message>
    <message>
        <source>&amp;Show monitor</source>
        <translation>Pokaż &amp;monitor</translation>
    </message>
    <message>
        <source>Korvix service not started</source>
        <translation>Nie uruchomiono usługi Korvix</translation>
    </message>
    <message>
        <source>The Korvix service is busy and does not answer</source>
        <translation>Usługa Korvix jest zajęta i nie odpowiada</translation>
    </message>
    <message>
        <source>Korvix service is not running</source>
        <translation>Usługa Korvix nie działa</translation>
    </message>
    <message>
        <source>The modem is not plugged in</source>
        <translation>Modem nie jest podłączony</translation>
    </message>
    <message>
        <source>Wait until the Korvix service has finished its current task</source>
        <translation>Poczekaj, aż usługa Korvix zakończy bieżące zadanie</translation>
    </message>
    <message>
        <source>The modem is being restarted</source>
        <translation>Trwa restartowanie modemu</translation>
    </message>
    <message>
        <source>Korvix Diagnostic Log is running</source>
        <translation>Korvix Diagnostic Log jest uruchomiony</translation>
    </message>
    <message>
        <source>Korvix Diagnostic Log is not installed</source>
        <translation>Korvix Diagnostic Log nie jest zainstalowany</translation>
    </message>
    <message>
        <source>Korvix service is busy</source>
        <translation>Usługa Korvix jest zajęta</translation>
    </message>
    <message>
        <source>Asking the Korvix service</source>
        <translation>Odpytywanie usługi Korvix</translation>
    </message>
    <message>
        <source>Modem not plugged in</source>
        <translation>Modem niepodłączony</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Łączenie</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>Connected — %1</source>
        <translation>Połączono — %1</translation>
    </message>
    <message>
        <source>The connection is being established.</source>
        <translation>Trwa nawiązywanie połączenia.</translation>
    </message>
    <message>
        <source>Could not establish the connection: the provider does not respond.</source>
        <translation>Nie można nawiązać połączenia: dostawca nie odpowiada.</translation>
    </message>
    <message>
        <source>The modem is being restarted.
This may take a few seconds.</source>
        <translation>Modem jest restartowany.
Może to potrwać kilka sekund.</translation>
    </message>
    <message>
        <source>The connection has been terminated.</source>
        <translation>Połączenie zostało zakończone.</translation>
    </message>
    <message>
        <source>The Korvix service is not running, so this applet cannot do anything. Start it with &quot;Start Korvix service&quot; in the applet&apos;s menu, or run: %1</source>
        <translation>Usługa Korvix nie działa, więc ten aplet nic nie może zrobić. Uruchom ją poleceniem „Uruchom usługę Korvix” w menu apletu albo wykonaj: %1</translation>
    </message>
    <message>
        <source>Korvix has found a damaged DNS server configuration and is setting OpenDNS as the default DNS servers.</source>
        <translation>Korvix wykrył uszkodzoną konfigurację serwerów DNS i ustawia OpenDNS jako domyślne serwery DNS.</translation>
    </message>
    <message>
        <source>Korvix has set OpenDNS as the default DNS servers.</source>
        <translation>Korvix ustawił OpenDNS jako domyślne serwery DNS.</translation>
    </message>
    <message>
        <source>Korvix could not set OpenDNS as the default DNS servers.</source>
        <translation>Korvix nie mógł ustawić OpenDNS jako domyślnych serwerów DNS.</translation>
    </message>
    <message>
        <source>Please wait while the modem synchronizes with the line.</source>
        <translation>Poczekaj, aż modem zsynchronizuje się z linią.</translation>
    </message>
    <message>
        <source>The connection could not be established because the modem failed to synchronize.</source>
        <translation>Nie można nawiązać połączenia, ponieważ modem nie zsynchronizował się.</translation>
    </message>
    <message>
        <source>Please wait while the modem&apos;s driver is being compiled.</source>
        <translation>Poczekaj, trwa kompilacja sterownika modemu.</translation>
    </message>
    <message>
        <source>The modem&apos;s driver could not be compiled, so most probably no connection can be established. Please make a log with Korvix Diagnostic Log (Generate log in the applet&apos;s menu) and send it to us: we will try to help you.</source>
        <translation>Nie udało się skompilować sterownika modemu, więc najprawdopodobniej nie da się nawiązać połączenia. Utwórz log za pomocą Korvix Diagnostic Log (Generuj log w menu apletu) i wyślij go do nas: postaramy się pomóc.</translation>
    </message>
    <message>
        <source>Compilation succeeded</source>
        <translation>Kompilacja zakończona powodzeniem</translation>
    </message>
    <message>
        <source>The modem&apos;s driver has been compiled. You should now be able to connect.</source>
        <translation>Sterownik modemu został skompilowany. Teraz powinno być możliwe połączenie.</translation>
    </message>
    <message>
        <source>The modem is not plugged in.</source>
        <translation>Modem nie jest podłączony.</translation>
    </message>
    <message>
        <source>The applet has lost the connection with the Korvix service. Probably the service has been stopped.</source>
        <translation>Aplet utracił połączenie z usługą Korvix. Prawdopodobnie usługa została zatrzymana.</translation>
    </message>
    <message>
        <source>Korvix Diagnostic Log</source>
        <translation>Korvix Diagnostic Log</translation>
    </message>
    <message>
        <source>Korvix Diagnostic Log could not be started (%1).</source>
        <translation>Nie można uruchomić Korvix Diagnostic Log (%1).</translation>
    </message>
    <message>
        <source>The default modem is the one the Korvix service connects with.</source>
        <translation>Domyślny modem to ten, przez który łączy się usługa Korvix.</translation>
    </message>
    <message>
        <source>The modem has been unplugged.</source>
        <translation>Modem został odłączony.</translation>
    </message>
    <message>
        <source>The new modem has been unplugged.</source>
        <translation>Nowy modem został odłączony.</translation>
    </message>
    <message>
        <source>The account data has been changed.</source>
        <translation>Dane konta zostały zmienione.</translation>
    </message>
    <message>
        <source>An error occurred while changing the account data.</source>
        <translation>Wystąpił błąd podczas zmiany danych konta.</translation>
    </message>
    <message>
        <source>The provider did not accept your login or password, so correct them in the settings and connect again.</source>
        <translation>Dostawca nie przyjął loginu lub hasła, więc popraw je w ustawieniach i połącz się ponownie.</translation>
    </message>
    <message>
        <source>&amp;Open settings</source>
        <translation>&amp;Otwórz ustawienia</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Only root and members of the group netdev may change the settings.</source>
        <translation>Tylko root i członkowie grupy netdev mogą zmieniać ustawienia.</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Korvix Help</source>
        <translation>Pomoc Korvix</translation>
    </message>
    <message>
        <source>Problem:</source>
        <translation>Problem:</translation>
    </message>
    <message>
        <source>Solution:</source>
        <translation>Rozwiązanie:</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>&lt;center&gt;Failed to load help file!</source>
        <translation>&lt;center&gt;Nie udało się wczytać pliku pomocy!</translation>
    </message>
</context>
<context>
    <name>LogViewer</name>
    <message>
        <source>Log viewer</source>
        <translation>Przeglądarka logów</translation>
    </message>
</context>
<context>
    <name>Monitor</name>
    <message>
        <source>Connection</source>
        <translation>Połączenie</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Stan:</translation>
    </message>
    <message>
        <source>Interface:</source>
        <translation>Interfejs:</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>Adres IP:</translation>
    </message>
    <message>
        <source>Default route:</source>
        <translation>Trasa domyślna:</translation>
    </message>
    <message>
        <source>Connection time:</source>
        <translation>Czas połączenia:</translation>
    </message>
    <message>
        <source>Traffic</source>
        <translation>Ruch</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Odebrano</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Wysłano</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>Prędkość:</translation>
    </message>
    <message>
        <source>Errors:</source>
        <translation>Błędy:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Razem:</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Połącz</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>rozłączono</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>połączono</translation>
    </message>
    <message>
        <source>connecting</source>
        <translation>łączenie</translation>
    </message>
    <message>
        <source>About Korvix Applet</source>
        <translation>O programie Korvix Applet</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 B/s</source>
        <translation>%1 B/s</translation>
    </message>
    <message>
        <source>%1 KB/s</source>
        <translation>%1 KB/s</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Connection Monitor</source>
        <translation>Monitor połączenia</translation>
    </message>
    <message>
        <source>S&amp;tart Korvix service</source>
        <translation>U&amp;ruchom usługę Korvix</translation>
    </message>
    <message>
        <source>Korvix service is not running</source>
        <translation>Usługa Korvix nie działa</translation>
    </message>
    <message>
        <source>Korvix service is busy</source>
        <translation>Usługa Korvix jest zajęta</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Rozłącz</translation>
    </message>
</context>
<context>
    <name>ServiceStarter</name>
    <message>
        <source>pkexec is not installed; run as root: %1</source>
        <translation>pkexec nie jest zainstalowany; wykonaj jako root: %1</translation>
    </message>
    <message>
        <source>You are not allowed to start the Korvix service.</source>
        <translation>Nie masz uprawnień do uruchomienia usługi Korvix.</translation>
    </message>
    <message>
        <source>The Korvix service could not be started.</source>
        <translation>Nie można uruchomić usługi Korvix.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Usługa</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protokół:</translation>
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
        <translation>Konto</translation>
    </message>
    <message>
        <source>&amp;Login:</source>
        <translation>&amp;Login:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Hasło:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Disconnect after idle time of</source>
        <translation>Rozłącz po bezczynności trwającej</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Establish connection while booting system</source>
        <translation>Nawiązuj połączenie podczas uruchamiania systemu</translation>
    </message>
    <message>
        <source>Establish connection after modem is plugged in</source>
        <translation>Nawiązuj połączenie po podłączeniu modemu</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>data error</source>
        <translation>błąd danych</translation>
    </message>
    <message>
        <source>Sh&amp;ow password</source>
        <translation>P&amp;okaż hasło</translation>
    </message>
    <message>
        <source>Korvix service is not running, so its settings cannot be shown or changed. Start it from the applet&apos;s menu.</source>
        <translation>Usługa Korvix nie działa, więc jej ustawień nie można wyświetlić ani zmienić. Uruchom ją z menu apletu.</translation>
    </message>
    <message>
        <source>The Korvix service does not answer: it may be compiling the modem&apos;s driver. Try again in a minute.</source>
        <translation>Usługa Korvix nie odpowiada: być może kompiluje sterownik modemu. Spróbuj ponownie za minutę.</translation>
    </message>
    <message>
        <source>Only root and members of the group netdev may see the account and change the settings.</source>
        <translation>Tylko root i członkowie grupy netdev mogą zobaczyć konto i zmieniać ustawienia.</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1</source>
        <translation>Nie można zapisać ustawień: %1</translation>
    </message>
</context>
</TS>
