<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
  <context>
    <name>Applet</name>
    <message>
      <source>&amp;Show</source>
      <translation>&amp;Pokaż</translation>
    </message>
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
      <source>Connection is being established...</source>
      <translation>Trwa nawiązywanie połączenia...</translation>
    </message>
    <message>
      <source>Connection timeout</source>
      <translation>Przekroczono czas połączenia</translation>
    </message>
    <message>
      <source>Could not establish connection - provider does not respond.</source>
      <translation>Nie można nawiązać połączenia - dostawca nie odpowiada.</translation>
    </message>
    <message>
      <source>Restarting modem</source>
      <translation>Restartowanie modemu</translation>
    </message>
    <message>
      <source>Modem is being restarted.
This may take few seconds...</source>
      <translation>Modem jest restartowany.
Może to potrwać kilka sekund...</translation>
    </message>
    <message>
      <source>Connection terminated</source>
      <translation>Połączenie zakończone</translation>
    </message>
    <message>
      <source>Connection has been terminated...</source>
      <translation>Połączenie zostało zakończone...</translation>
    </message>
    <message>
      <source>Daemon error</source>
      <translation>Błąd demona</translation>
    </message>
    <message>
      <source>Probably the Korvix Daemon is not running. Please run it if you want to use this applet.</source>
      <translation>Prawdopodobnie demon Korvix nie działa. Uruchom go, jeśli chcesz korzystać z tego apletu.</translation>
    </message>
    <message>
      <source>Incorrect DNS servers</source>
      <translation>Nieprawidłowe serwery DNS</translation>
    </message>
    <message>
      <source>Korvix has detected damaged DNS servers configuration. Trying to set OpenDNS as the default DNS servers...</source>
      <translation>Korvix wykrył uszkodzoną konfigurację serwerów DNS. Próba ustawienia OpenDNS jako domyślnych serwerów DNS...</translation>
    </message>
    <message>
      <source>OpenDNS set</source>
      <translation>Ustawiono OpenDNS</translation>
    </message>
    <message>
      <source>Korvix has successfully set OpenDNS as the default DNS servers...</source>
      <translation>Korvix pomyślnie ustawił OpenDNS jako domyślne serwery DNS...</translation>
    </message>
    <message>
      <source>Setting OpenDNS failed</source>
      <translation>Nie udało się ustawić OpenDNS</translation>
    </message>
    <message>
      <source>Korvix could not set OpenDNS as the default DNS servers...</source>
      <translation>Korvix nie mógł ustawić OpenDNS jako domyślnych serwerów DNS...</translation>
    </message>
    <message>
      <source>Waiting for synchronization</source>
      <translation>Oczekiwanie na synchronizację</translation>
    </message>
    <message>
      <source>Please wait while modem is now synchronizing...</source>
      <translation>Proszę czekać, modem się synchronizuje...</translation>
    </message>
    <message>
      <source>Synchronization failed</source>
      <translation>Synchronizacja nie powiodła się</translation>
    </message>
    <message>
      <source>Connection could not be established because modem failed to synchronize...</source>
      <translation>Nie można nawiązać połączenia, ponieważ modem nie zsynchronizował się...</translation>
    </message>
    <message>
      <source>Compiling driver</source>
      <translation>Kompilacja sterownika</translation>
    </message>
    <message>
      <source>Please wait while the modem's driver is being compiled...</source>
      <translation>Proszę czekać, trwa kompilacja sterownika modemu...</translation>
    </message>
    <message>
      <source>Compilation failed!</source>
      <translation>Kompilacja nie powiodła się!</translation>
    </message>
    <message>
      <source>Compilation has failed and most probably you will not be able to establish connection. Please generate and send us the log - we will try to help you out.</source>
      <translation>Kompilacja nie powiodła się i najprawdopodobniej nie będzie można nawiązać połączenia. Wygeneruj i wyślij nam log - spróbujemy pomóc.</translation>
    </message>
    <message>
      <source>Compilation succeed</source>
      <translation>Kompilacja zakończona powodzeniem</translation>
    </message>
    <message>
      <source>Compilation has been finished successfully. You should now be able to establish connection...</source>
      <translation>Kompilacja zakończyła się pomyślnie. Teraz powinno być możliwe nawiązanie połączenia...</translation>
    </message>
    <message>
      <source>&amp;Hide</source>
      <translation>&amp;Ukryj</translation>
    </message>
    <message>
      <source>Modem is unplugged...</source>
      <translation>Modem jest odłączony...</translation>
    </message>
    <message>
      <source>Modem unplugged</source>
      <translation>Modem odłączony</translation>
    </message>
    <message>
      <source>Failed to connect to the daemon!</source>
      <translation>Nie udało się połączyć z demonem!</translation>
    </message>
    <message>
      <source>Daemon connection lost</source>
      <translation>Utracono połączenie z demonem</translation>
    </message>
    <message>
      <source>The applet has lost the connection with Korvix daemon. Probably the daemon had been terminated.</source>
      <translation>Aplet utracił połączenie z demonem Korvix. Prawdopodobnie demon został zatrzymany.</translation>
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
      <source>%1 has been plugged in...</source>
      <translation>Podłączono %1...</translation>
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
      <source>Modem has been unplugged...</source>
      <translation>Modem został odłączony...</translation>
    </message>
    <message>
      <source>New modem unplugged</source>
      <translation>Odłączono nowy modem</translation>
    </message>
    <message>
      <source>New modem has been unplugged...</source>
      <translation>Nowy modem został odłączony...</translation>
    </message>
    <message>
      <source>Account data changed</source>
      <translation>Zmieniono dane konta</translation>
    </message>
    <message>
      <source>Account data changed successfully...</source>
      <translation>Dane konta zostały zmienione...</translation>
    </message>
    <message>
      <source>Failed to change data</source>
      <translation>Nie udało się zmienić danych</translation>
    </message>
    <message>
      <source>An error has occured while changing the account data...</source>
      <translation>Wystąpił błąd podczas zmiany danych konta...</translation>
    </message>
    <message>
      <source>Invalid login and/or password!</source>
      <translation>Nieprawidłowy login lub hasło!</translation>
    </message>
    <message>
      <source>You have entered an invalid login and/or password and the connection could not be established. Please open the Settings dialog (right click on the Applet's icon and choose the right position from the menu, or, click the Open Settings button below) and change your service's login and pssword to correct ones. After you did this, you can try to connect again.</source>
      <translation>Wprowadzono nieprawidłowy login lub hasło i nie udało się nawiązać połączenia. Otwórz okno ustawień (kliknij prawym przyciskiem ikonę apletu i wybierz odpowiednią pozycję z menu albo kliknij poniższy przycisk Otwórz ustawienia) i popraw login oraz hasło usługi. Następnie spróbuj połączyć się ponownie.</translation>
    </message>
    <message>
      <source>&amp;Open Settings</source>
      <translation>&amp;Otwórz ustawienia</translation>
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
      <source>Korvix Monitor</source>
      <translation>Monitor Korvix</translation>
    </message>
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
      <source>error</source>
      <translation>błąd</translation>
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
  </context>
</TS>