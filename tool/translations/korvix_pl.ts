<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Account</name>
    <message>
        <source>It must not be empty.</source>
        <translation>Nie może być pusty.</translation>
    </message>
    <message>
        <source>It must not begin with &quot;@&quot;: the connection would read it as the name of a file holding the password.</source>
        <translation>Nie może zaczynać się od &quot;@&quot;: połączenie odczytałoby go jako nazwę pliku z hasłem.</translation>
    </message>
    <message>
        <source>It must not contain line breaks or other control characters.</source>
        <translation>Nie może zawierać znaków końca wiersza ani innych znaków sterujących.</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; can not be written to the PPP secrets files; please use only Latin-1 characters.</source>
        <translation>Znaku &quot;%1&quot; nie można zapisać w plikach haseł PPP; używaj tylko znaków Latin-1.</translation>
    </message>
    <message>
        <source>It must not be longer than %1 characters.</source>
        <translation>Nie może być dłuższy niż %1 znaków.</translation>
    </message>
</context>
<context>
    <name>Korvix_Cmd</name>
    <message>
        <source>No more input, the configuration is aborted.</source>
        <translation>Brak dalszych danych wejściowych, konfiguracja została przerwana.</translation>
    </message>
    <message>
        <source>Enter login:</source>
        <translation>Podaj login:</translation>
    </message>
    <message>
        <source>Enter password:</source>
        <translation>Podaj hasło:</translation>
    </message>
    <message>
        <source>Login cannot be empty!</source>
        <translation>Login nie może być pusty!</translation>
    </message>
    <message>
        <source>Password cannot be empty!</source>
        <translation>Hasło nie może być puste!</translation>
    </message>
    <message>
        <source>Welcome to %1!</source>
        <translation>Witamy w %1!</translation>
    </message>
    <message>
        <source>Configuration finished, but these steps failed and the connection may not work:</source>
        <translation>Konfiguracja zakończona, ale te kroki się nie powiodły i połączenie może nie działać:</translation>
    </message>
    <message>
        <source>If the connection still does not work, generate a diagnostic log with %1 and send it to us at %2.</source>
        <translation>Jeśli połączenie nadal nie działa, wygeneruj log diagnostyczny programem %1 i wyślij go do nas na adres %2.</translation>
    </message>
    <message>
        <source>No provider database could be read, the configuration is aborted.</source>
        <translation>Nie udało się odczytać żadnej bazy dostawców, konfiguracja została przerwana.</translation>
    </message>
    <message>
        <source>Please choose a country:</source>
        <translation>Wybierz kraj:</translation>
    </message>
    <message>
        <source>0. Back and choose another country</source>
        <translation>0. Wróć i wybierz inny kraj</translation>
    </message>
    <message>
        <source>Please choose a service:</source>
        <translation>Wybierz usługę:</translation>
    </message>
    <message>
        <source>Chosen country:	%1.</source>
        <translation>Wybrany kraj:	%1.</translation>
    </message>
    <message>
        <source>Chosen service:	%1.</source>
        <translation>Wybrana usługa:	%1.</translation>
    </message>
    <message>
        <source>Service login:	%1.</source>
        <translation>Login usługi:	%1.</translation>
    </message>
    <message>
        <source>Service password:	%1.</source>
        <translation>Hasło usługi:	%1.</translation>
    </message>
    <message>
        <source>Are the above settings correct?</source>
        <translation>Czy powyższe ustawienia są poprawne?</translation>
    </message>
    <message>
        <source>1. Yes, continue.</source>
        <translation>1. Tak, kontynuuj.</translation>
    </message>
    <message>
        <source>2. No, change login and/or password.</source>
        <translation>2. Nie, zmień login i/lub hasło.</translation>
    </message>
    <message>
        <source>3. No, go back and choose another country and/or service.</source>
        <translation>3. Nie, wróć i wybierz inny kraj i/lub usługę.</translation>
    </message>
    <message>
        <source>No volumes available.</source>
        <translation>Brak dostępnych woluminów.</translation>
    </message>
    <message>
        <source>%1. Refresh the volumes list</source>
        <translation>%1. Odśwież listę woluminów</translation>
    </message>
    <message>
        <source>Choose a volume:</source>
        <translation>Wybierz wolumin:</translation>
    </message>
    <message>
        <source>Error! Your modem is incompatible with 64 bit architecture.
If you want to use this modem, you have to install 32 bit
version of your system. Aborting...</source>
        <translation>Błąd! Twój modem nie współpracuje z architekturą 64-bitową.
Aby używać tego modemu, musisz zainstalować 32-bitową
wersję systemu. Przerywam...</translation>
    </message>
    <message>
        <source>Please insert a disc into the drive and press Enter to refresh the list.</source>
        <translation>Włóż płytę do napędu i naciśnij Enter, aby odświeżyć listę.</translation>
    </message>
    <message>
        <source>1. Yes, install them without verification.</source>
        <translation>1. Tak, zainstaluj je bez weryfikacji.</translation>
    </message>
    <message>
        <source>2. No, do not install them.</source>
        <translation>2. Nie, nie instaluj ich.</translation>
    </message>
</context>
<context>
    <name>Korvix_GUI</name>
    <message>
        <source>Welcome to Korvix - a tool that helps you configure your ADSL connection on Linux Operating System.

Before you start, please unplug your modem from the computer and press the &quot;Next&quot; button to continue.</source>
        <translation>Witamy w programie Korvix - narzędziu, które pomaga skonfigurować połączenie ADSL w systemie Linux.

Zanim zaczniesz, odłącz modem od komputera i naciśnij przycisk &quot;Dalej&quot;, aby kontynuować.</translation>
    </message>
    <message>
        <source>All you have to do is choose your country and service from the lists on the right, type the service login and password and click &quot;Next&quot; to start the configuration.

It is possible that you will have to insert your system installation disc into the drive. Please do so when Korvix asks you for it.</source>
        <translation>Wystarczy, że wybierzesz kraj i usługę z list po prawej stronie, wpiszesz login i hasło usługi i klikniesz &quot;Dalej&quot;, aby rozpocząć konfigurację.

Możliwe, że trzeba będzie włożyć do napędu płytę instalacyjną systemu. Zrób to, gdy Korvix o nią poprosi.</translation>
    </message>
    <message>
        <source>Please be patient. The configuration may take from a few seconds to several minutes - it depends on your system and your modem.</source>
        <translation>Prosimy o cierpliwość. Konfiguracja może potrwać od kilku sekund do kilku minut - zależy to od systemu i modemu.</translation>
    </message>
    <message>
        <source>Configuration finished successfully. Press &quot;Quit&quot; to exit the application. It is strongly recommended to reboot your computer now because some modems need this.

You can easily manage your connection via the Connection Monitor provided with Korvix.</source>
        <translation>Konfiguracja zakończyła się pomyślnie. Naciśnij &quot;Zakończ&quot;, aby wyjść z programu. Zalecamy teraz ponowne uruchomienie komputera, ponieważ niektóre modemy tego wymagają.

Połączeniem łatwo zarządzać za pomocą Monitora połączenia dołączonego do programu Korvix.</translation>
    </message>
    <message>
        <source>Configuration finished, but these steps failed and the connection may not work:</source>
        <translation>Konfiguracja zakończona, ale te kroki się nie powiodły i połączenie może nie działać:</translation>
    </message>
    <message>
        <source>Korvix %1</source>
        <translation>Korvix %1</translation>
    </message>
    <message>
        <source>Provider settings</source>
        <translation>Ustawienia dostawcy</translation>
    </message>
    <message>
        <source>Set OpenDNS servers as default</source>
        <translation>Ustaw serwery OpenDNS jako domyślne</translation>
    </message>
    <message>
        <source>Establish connection while booting system</source>
        <translation>Nawiązuj połączenie przy starcie systemu</translation>
    </message>
    <message>
        <source>Establish connection when user plugs modem in</source>
        <translation>Nawiązuj połączenie po podłączeniu modemu</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Własne ustawienia</translation>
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
        <translation>Protokół:</translation>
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
        <source>&amp;Country:</source>
        <translation>&amp;Kraj:</translation>
    </message>
    <message>
        <source>&amp;Service:</source>
        <translation>&amp;Usługa:</translation>
    </message>
    <message>
        <source>Please plug your modem in.</source>
        <translation>Podłącz modem.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Login: %1</source>
        <translation>Login: %1</translation>
    </message>
    <message>
        <source>Password: %1</source>
        <translation>Hasło: %1</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>If the connection still does not work, press &quot;Generate Log&quot; and send the log to us at %1.</source>
        <translation>Jeśli połączenie nadal nie działa, naciśnij &quot;Generuj log&quot; i wyślij log do nas na adres %1.</translation>
    </message>
    <message>
        <source>Modem found:
%1.</source>
        <translation>Znaleziono modem:
%1.</translation>
    </message>
    <message>
        <source>Cannot quit!</source>
        <translation>Nie można zakończyć!</translation>
    </message>
    <message>
        <source>The application cannot quit now because some important system actions are running...</source>
        <translation>Program nie może teraz zakończyć działania, ponieważ trwają ważne operacje systemowe...</translation>
    </message>
    <message>
        <source>Do you want to quit?</source>
        <translation>Czy chcesz zakończyć?</translation>
    </message>
    <message>
        <source>Do you really want to quit the application?</source>
        <translation>Czy na pewno chcesz zakończyć działanie programu?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>introduction</source>
        <translation>wprowadzenie</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>ustawienia</translation>
    </message>
    <message>
        <source>configuration</source>
        <translation>konfiguracja</translation>
    </message>
    <message>
        <source>finish</source>
        <translation>zakończenie</translation>
    </message>
    <message>
        <source>Configuring...</source>
        <translation>Konfiguracja...</translation>
    </message>
    <message>
        <source>Generate Log</source>
        <translation>Generuj log</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Korvix Diagnostic Log could not be started (%1).</source>
        <translation>Nie udało się uruchomić programu Log diagnostyczny Korvix (%1).</translation>
    </message>
    <message>
        <source>Configuration has been aborted because of an incompatible architecture - the modem&apos;s manufacturer does not provide any 64-bit compatible driver. You have to install the 32-bit version of your system. We are sorry...</source>
        <translation>Konfiguracja została przerwana z powodu niezgodnej architektury - producent modemu nie dostarcza sterownika zgodnego z systemami 64-bitowymi. Musisz zainstalować 32-bitową wersję systemu. Przepraszamy...</translation>
    </message>
</context>
<context>
    <name>Korvix_Thread</name>
    <message>
        <source>Getting system information...</source>
        <translation>Pobieranie informacji o systemie...</translation>
    </message>
    <message>
        <source>  Kernel: %1</source>
        <translation>  Jądro: %1</translation>
    </message>
    <message>
        <source>  Architecture: %1</source>
        <translation>  Architektura: %1</translation>
    </message>
    <message>
        <source>  System: %1 %2</source>
        <translation>  System: %1 %2</translation>
    </message>
    <message>
        <source>Please plug your modem in</source>
        <translation>Podłącz modem</translation>
    </message>
    <message>
        <source>Installing development packages...</source>
        <translation>Instalowanie pakietów deweloperskich...</translation>
    </message>
    <message>
        <source>Development packages from CD installed successfully</source>
        <translation>Pakiety deweloperskie z płyty zostały zainstalowane</translation>
    </message>
    <message>
        <source>Basic packages from CD installed successfully</source>
        <translation>Pakiety podstawowe z płyty zostały zainstalowane</translation>
    </message>
    <message>
        <source>Development packages from CD installation failed!</source>
        <translation>Instalacja pakietów deweloperskich z płyty nie powiodła się!</translation>
    </message>
    <message>
        <source>Basic packages from CD installation failed!</source>
        <translation>Instalacja pakietów podstawowych z płyty nie powiodła się!</translation>
    </message>
    <message>
        <source>Installing the development packages</source>
        <translation>Instalowanie pakietów deweloperskich</translation>
    </message>
    <message>
        <source>Installing the basic packages</source>
        <translation>Instalowanie pakietów podstawowych</translation>
    </message>
    <message>
        <source>Make sure the package sources can be reached (or have the installation disc at hand), then run Korvix again.</source>
        <translation>Upewnij się, że źródła pakietów są dostępne (lub przygotuj płytę instalacyjną), a następnie uruchom Korvix ponownie.</translation>
    </message>
    <message>
        <source>Preparing driver...</source>
        <translation>Przygotowywanie sterownika...</translation>
    </message>
    <message>
        <source>    No driver source is shipped in %1: the driver was not built!</source>
        <translation>    W %1 nie ma źródeł sterownika: sterownik nie został zbudowany!</translation>
    </message>
    <message>
        <source>Building the modem driver</source>
        <translation>Budowanie sterownika modemu</translation>
    </message>
    <message>
        <source>This copy of Korvix carries no driver source for your modem: install the complete Korvix package, then run Korvix again.</source>
        <translation>Ta kopia programu Korvix nie zawiera źródeł sterownika Twojego modemu: zainstaluj pełny pakiet Korvix, a następnie uruchom Korvix ponownie.</translation>
    </message>
    <message>
        <source>  Compiling driver...</source>
        <translation>  Kompilowanie sterownika...</translation>
    </message>
    <message>
        <source>    Driver compilation failed!</source>
        <translation>    Kompilacja sterownika nie powiodła się!</translation>
    </message>
    <message>
        <source>Check that the development packages for the running kernel are installed (the build log is in /opt/korvix/logs), then run Korvix again.</source>
        <translation>Sprawdź, czy są zainstalowane pakiety deweloperskie dla działającego jądra (log budowania znajduje się w /opt/korvix/logs), a następnie uruchom Korvix ponownie.</translation>
    </message>
    <message>
        <source>  Installing driver</source>
        <translation>  Instalowanie sterownika</translation>
    </message>
    <message>
        <source>    Driver installation failed!</source>
        <translation>    Instalacja sterownika nie powiodła się!</translation>
    </message>
    <message>
        <source>    Restoring old driver...</source>
        <translation>    Przywracanie starego sterownika...</translation>
    </message>
    <message>
        <source>Installing the modem driver</source>
        <translation>Instalowanie sterownika modemu</translation>
    </message>
    <message>
        <source>The previous driver was put back; restart the computer and run Korvix again.</source>
        <translation>Przywrócono poprzedni sterownik; uruchom ponownie komputer i uruchom Korvix jeszcze raz.</translation>
    </message>
    <message>
        <source>Installing firmware packages...</source>
        <translation>Instalowanie pakietów z firmware...</translation>
    </message>
    <message>
        <source>  Could not install the firmware packages %1!</source>
        <translation>  Nie udało się zainstalować pakietów z firmware %1!</translation>
    </message>
    <message>
        <source>  Could not install the firmware packages %1: they are in the %2 component of the package sources. Add %2 to the components of your package sources (/etc/apt/sources.list or /etc/apt/sources.list.d/), run apt-get update, then run Korvix again.</source>
        <translation>  Nie udało się zainstalować pakietów z firmware %1: znajdują się one w komponencie %2 źródeł pakietów. Dodaj %2 do komponentów źródeł pakietów (/etc/apt/sources.list lub /etc/apt/sources.list.d/), uruchom apt-get update, a następnie uruchom Korvix ponownie.</translation>
    </message>
    <message>
        <source>Installing firmware...</source>
        <translation>Instalowanie firmware...</translation>
    </message>
    <message>
        <source>    No firmware is shipped for %1 (%2 is empty)!</source>
        <translation>    Brak firmware dla %1 (%2 jest pusty)!</translation>
    </message>
    <message>
        <source>    Failed to install firmware: %1!</source>
        <translation>    Nie udało się zainstalować firmware: %1!</translation>
    </message>
    <message>
        <source>Creating scripts...</source>
        <translation>Tworzenie skryptów...</translation>
    </message>
    <message>
        <source>  Could not write ppp options script!</source>
        <translation>  Nie udało się zapisać skryptu opcji ppp!</translation>
    </message>
    <message>
        <source>  Could not write authorization scripts!</source>
        <translation>  Nie udało się zapisać skryptów uwierzytelniania!</translation>
    </message>
    <message>
        <source>  Could not write unicorn connection script!</source>
        <translation>  Nie udało się zapisać skryptu połączenia unicorn!</translation>
    </message>
    <message>
        <source>  Could not write PPPoA connection script!</source>
        <translation>  Nie udało się zapisać skryptu połączenia PPPoA!</translation>
    </message>
    <message>
        <source>  Could not write PPPoE connection script!</source>
        <translation>  Nie udało się zapisać skryptu połączenia PPPoE!</translation>
    </message>
    <message>
        <source>Writing the connection files</source>
        <translation>Zapisywanie plików połączenia</translation>
    </message>
    <message>
        <source>Check that /etc/ppp can be written by root (a full disk or a read-only file system prevents it), then run Korvix again.</source>
        <translation>Sprawdź, czy root może zapisywać w /etc/ppp (uniemożliwia to pełny dysk lub system plików tylko do odczytu), a następnie uruchom Korvix ponownie.</translation>
    </message>
    <message>
        <source>  Could not write the daemon settings (%1)!</source>
        <translation>  Nie udało się zapisać ustawień demona (%1)!</translation>
    </message>
    <message>
        <source>Saving the connection settings</source>
        <translation>Zapisywanie ustawień połączenia</translation>
    </message>
    <message>
        <source>Check that %1 can be written by root, then run Korvix again.</source>
        <translation>Sprawdź, czy root może zapisać %1, a następnie uruchom Korvix ponownie.</translation>
    </message>
    <message>
        <source>Setting OpenDNS as the default DNS servers...</source>
        <translation>Ustawianie OpenDNS jako domyślnych serwerów DNS...</translation>
    </message>
    <message>
        <source>  Could not set the DNS servers!</source>
        <translation>  Nie udało się ustawić serwerów DNS!</translation>
    </message>
    <message>
        <source>Setting the DNS servers</source>
        <translation>Ustawianie serwerów DNS</translation>
    </message>
    <message>
        <source>Check that /etc/resolv.conf can be written, then set the servers with &quot;korvix --set-opendns&quot;.</source>
        <translation>Sprawdź, czy można zapisać /etc/resolv.conf, a następnie ustaw serwery poleceniem &quot;korvix --set-opendns&quot;.</translation>
    </message>
    <message>
        <source>Loading the driver...</source>
        <translation>Ładowanie sterownika...</translation>
    </message>
    <message>
        <source>Restarting the DBus daemon...</source>
        <translation>Ponowne uruchamianie demona DBus...</translation>
    </message>
    <message>
        <source>  Failed to restart the DBus daemon!</source>
        <translation>  Nie udało się ponownie uruchomić demona DBus!</translation>
    </message>
    <message>
        <source>Starting the Korvix Daemon</source>
        <translation>Uruchamianie demona Korvix</translation>
    </message>
    <message>
        <source>Restart the computer: the daemon starts with the system.</source>
        <translation>Uruchom ponownie komputer: demon startuje razem z systemem.</translation>
    </message>
    <message>
        <source>Running the Korvix Daemon...</source>
        <translation>Uruchamianie demona Korvix...</translation>
    </message>
    <message>
        <source>Reloading the DBus daemon...</source>
        <translation>Przeładowywanie demona DBus...</translation>
    </message>
    <message>
        <source>  Failed to reload the DBus daemon!</source>
        <translation>  Nie udało się przeładować demona DBus!</translation>
    </message>
    <message>
        <source>  Failed to register the Korvix Daemon to start at boot!</source>
        <translation>  Nie udało się zarejestrować demona Korvix do uruchamiania przy starcie systemu!</translation>
    </message>
    <message>
        <source>Registering the Korvix Daemon to start at boot</source>
        <translation>Rejestrowanie demona Korvix do uruchamiania przy starcie systemu</translation>
    </message>
    <message>
        <source>Run &quot;systemctl enable %1&quot; as root.</source>
        <translation>Wykonaj &quot;systemctl enable %1&quot; jako root.</translation>
    </message>
    <message>
        <source>  Failed to start the Korvix Daemon!</source>
        <translation>  Nie udało się uruchomić demona Korvix!</translation>
    </message>
    <message>
        <source>Run &quot;systemctl status %1&quot; as root to see why, or restart the computer.</source>
        <translation>Wykonaj &quot;systemctl status %1&quot; jako root, aby sprawdzić przyczynę, lub uruchom ponownie komputer.</translation>
    </message>
    <message>
        <source>Waiting for disc...</source>
        <translation>Oczekiwanie na płytę...</translation>
    </message>
    <message>
        <source>The chosen volume is no longer available.</source>
        <translation>Wybrany wolumin nie jest już dostępny.</translation>
    </message>
    <message>
        <source>The chosen volume could not be mounted on %1.</source>
        <translation>Nie udało się zamontować wybranego woluminu w %1.</translation>
    </message>
    <message>
        <source>These packages cannot be authenticated: %1.</source>
        <translation>Tych pakietów nie można uwierzytelnić: %1.</translation>
    </message>
    <message>
        <source>The installation disc carries no valid signature: nobody can tell whether its packages were changed.</source>
        <translation>Płyta instalacyjna nie ma ważnego podpisu: nie da się stwierdzić, czy jej pakiety nie zostały zmienione.</translation>
    </message>
    <message>
        <source>Their source carries no valid signature: nobody can tell whether they were changed.</source>
        <translation>Ich źródło nie ma ważnego podpisu: nie da się stwierdzić, czy nie zostały zmienione.</translation>
    </message>
    <message>
        <source>the disc &quot;%1&quot;</source>
        <translation>płyta &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Where the packages come from:</source>
        <translation>Skąd pochodzą pakiety:</translation>
    </message>
    <message>
        <source>  %1: %2</source>
        <translation>  %1: %2</translation>
    </message>
    <message>
        <source>Install them without verification?</source>
        <translation>Zainstalować je bez weryfikacji?</translation>
    </message>
    <message>
        <source>  Not installed, as they cannot be authenticated: %1.</source>
        <translation>  Nie zainstalowano, ponieważ nie można ich uwierzytelnić: %1.</translation>
    </message>
    <message>
        <source>  Installing without verification, as agreed: %1.</source>
        <translation>  Instalowanie bez weryfikacji, zgodnie z Twoją zgodą: %1.</translation>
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
        <translation>Korvix - narzędzie do konfiguracji połączenia ADSL.
Korvix można uruchomić z następującymi argumentami:

    -h lub --help:          Pokazuje tę pomoc
    -c lub --command-line:  Uruchamia tryb tekstowy.
          --set-opendns:    Ustawia serwery OpenDNS.</translation>
    </message>
    <message>
        <source>Unknown argument: %1</source>
        <translation>Nieznany argument: %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>nieznany</translation>
    </message>
    <message>
        <source>Unsupported system</source>
        <translation>Nieobsługiwany system</translation>
    </message>
    <message>
        <source>Your system (%1) is currently unsupported.

Korvix works on these systems: %2.

Application will now quit.</source>
        <translation>Twój system (%1) nie jest obecnie obsługiwany.

Korvix działa w tych systemach: %2.

Program zostanie teraz zamknięty.</translation>
    </message>
    <message>
        <source>Your system (%1) is unsupported.
Korvix works on these systems: %2.</source>
        <translation>Twój system (%1) nie jest obsługiwany.
Korvix działa w tych systemach: %2.</translation>
    </message>
    <message>
        <source>Unsupported system (%1)</source>
        <translation>Nieobsługiwany system (%1)</translation>
    </message>
    <message>
        <source>You are not the administrator!
Korvix must be run with the administrator&apos;s privileges!</source>
        <translation>Nie jesteś administratorem!
Korvix musi być uruchomiony z uprawnieniami administratora!</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Błąd krytyczny</translation>
    </message>
    <message>
        <source>Korvix has not been run with the administrator&apos;s privileges. Application will now quit.</source>
        <translation>Korvix nie został uruchomiony z uprawnieniami administratora. Program zostanie teraz zamknięty.</translation>
    </message>
    <message>
        <source>Korvix has detected a running package manager like apt-get or synaptic. Application cannot work while it is running.

Please close all the package managers and then run Korvix again.</source>
        <translation>Korvix wykrył działający menedżer pakietów, na przykład apt-get lub synaptic. Program nie może działać, dopóki on pracuje.

Zamknij wszystkie menedżery pakietów i uruchom Korvix ponownie.</translation>
    </message>
    <message>
        <source>The following DNS servers have been successfully set:
%1</source>
        <translation>Następujące serwery DNS zostały pomyślnie ustawione:
%1</translation>
    </message>
    <message>
        <source>An error occurred while setting the OpenDNS servers!</source>
        <translation>Podczas ustawiania serwerów OpenDNS wystąpił błąd!</translation>
    </message>
    <message>
        <source>A working package manager was detected (apt-get or synaptic, or ...).
Korvix cannot work while a package manager is running. Please close it
 and then run Korvix again.</source>
        <translation>Wykryto działający menedżer pakietów (apt-get, synaptic lub inny).
Korvix nie może działać, gdy pracuje menedżer pakietów. Zamknij go
 i uruchom Korvix ponownie.</translation>
    </message>
</context>
<context>
    <name>VolumeSelector</name>
    <message>
        <source>&amp;Eject</source>
        <translation>&amp;Wysuń</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Volume Selector</source>
        <translation>Wybór woluminu</translation>
    </message>
    <message>
        <source>Please insert and select your system installation volume and press OK to continue:</source>
        <translation>Włóż i wybierz wolumin instalacyjny systemu, a następnie naciśnij OK, aby kontynuować:</translation>
    </message>
    <message>
        <source>Untitled</source>
        <comment>For translators: &quot;Untitled&quot; - volume.</comment>
        <translation>Bez nazwy</translation>
    </message>
    <message>
        <source>The chosen volume is no longer available. Please choose another one.</source>
        <translation>Wybrany wolumin nie jest już dostępny. Wybierz inny.</translation>
    </message>
    <message>
        <source>Cancel dialog</source>
        <translation>Okno anulowania</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Co chcesz zrobić?</translation>
    </message>
    <message>
        <source>Back to Volume Selector</source>
        <translation>Wróć do wyboru woluminu</translation>
    </message>
    <message>
        <source>Abort Configuration</source>
        <translation>Przerwij konfigurację</translation>
    </message>
    <message>
        <source>Continue Without Disc</source>
        <translation>Kontynuuj bez płyty</translation>
    </message>
    <message>
        <source>Unsigned packages</source>
        <translation>Niepodpisane pakiety</translation>
    </message>
    <message>
        <source>Install Without Verification</source>
        <translation>Zainstaluj bez weryfikacji</translation>
    </message>
    <message>
        <source>Do Not Install</source>
        <translation>Nie instaluj</translation>
    </message>
</context>
</TS>
