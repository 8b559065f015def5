<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name>Account</name>
    <message>
        <source>It must not be empty.</source>
        <translation>Nu poate fi gol.</translation>
    </message>
    <message>
        <source>It must not begin with &quot;@&quot;: the connection would read it as the name of a file holding the password.</source>
        <translation>Nu trebuie să înceapă cu „@”: conexiunea l-ar citi ca numele unui fișier care conține parola.</translation>
    </message>
    <message>
        <source>It must not contain line breaks or other control characters.</source>
        <translation>Nu trebuie să conțină sfârșituri de rând sau alte caractere de control.</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; can not be written to the PPP secrets files; please use only Latin-1 characters.</source>
        <translation>Caracterul „%1” nu poate fi scris în fișierele de secrete PPP; folosiți doar caractere Latin-1.</translation>
    </message>
    <message>
        <source>It must not be longer than %1 characters.</source>
        <translation>Nu poate avea mai mult de %1 caractere.</translation>
    </message>
</context>
<context>
    <name>Korvix_Cmd</name>
    <message>
        <source>No more input, the configuration is aborted.</source>
        <translation>Nu mai există date de intrare, configurarea a fost întreruptă.</translation>
    </message>
    <message>
        <source>Enter login:</source>
        <translation>Introduceți numele de utilizator:</translation>
    </message>
    <message>
        <source>Enter password:</source>
        <translation>Introduceți parola:</translation>
    </message>
    <message>
        <source>Login cannot be empty!</source>
        <translation>Numele de utilizator nu poate fi gol!</translation>
    </message>
    <message>
        <source>Password cannot be empty!</source>
        <translation>Parola nu poate fi goală!</translation>
    </message>
    <message>
        <source>Welcome to %1!</source>
        <translation>Bun venit în %1!</translation>
    </message>
    <message>
        <source>Configuration finished, but these steps failed and the connection may not work:</source>
        <translation>Configurarea s-a încheiat, dar acești pași au eșuat și este posibil ca conexiunea să nu funcționeze:</translation>
    </message>
    <message>
        <source>If the connection still does not work, generate a diagnostic log with %1 and send it to us at %2.</source>
        <translation>Dacă conexiunea tot nu funcționează, generați un jurnal de diagnosticare cu %1 și trimiteți-ni-l la %2.</translation>
    </message>
    <message>
        <source>No provider database could be read, the configuration is aborted.</source>
        <translation>Nu a putut fi citită nicio bază de date a furnizorilor, configurarea a fost întreruptă.</translation>
    </message>
    <message>
        <source>Please choose a country:</source>
        <translation>Alegeți o țară:</translation>
    </message>
    <message>
        <source>0. Back and choose another country</source>
        <translation>0. Înapoi, pentru a alege altă țară</translation>
    </message>
    <message>
        <source>Please choose a service:</source>
        <translation>Alegeți un serviciu:</translation>
    </message>
    <message>
        <source>Chosen country:	%1.</source>
        <translation>Țara aleasă:	%1.</translation>
    </message>
    <message>
        <source>Chosen service:	%1.</source>
        <translation>Serviciul ales:	%1.</translation>
    </message>
    <message>
        <source>Service login:	%1.</source>
        <translation>Utilizatorul serviciului:	%1.</translation>
    </message>
    <message>
        <source>Service password:	%1.</source>
        <translation>Parola serviciului:	%1.</translation>
    </message>
    <message>
        <source>Are the above settings correct?</source>
        <translation>Sunt corecte setările de mai sus?</translation>
    </message>
    <message>
        <source>1. Yes, continue.</source>
        <translation>1. Da, continuă.</translation>
    </message>
    <message>
        <source>2. No, change login and/or password.</source>
        <translation>2. Nu, schimbă utilizatorul și/sau parola.</translation>
    </message>
    <message>
        <source>3. No, go back and choose another country and/or service.</source>
        <translation>3. Nu, înapoi, pentru a alege altă țară și/sau alt serviciu.</translation>
    </message>
    <message>
        <source>No volumes available.</source>
        <translation>Nu există volume disponibile.</translation>
    </message>
    <message>
        <source>%1. Refresh the volumes list</source>
        <translation>%1. Reîmprospătează lista volumelor</translation>
    </message>
    <message>
        <source>Choose a volume:</source>
        <translation>Alegeți un volum:</translation>
    </message>
    <message>
        <source>Error! Your modem is incompatible with 64 bit architecture.
If you want to use this modem, you have to install 32 bit
version of your system. Aborting...</source>
        <translation>Eroare! Modemul dumneavoastră nu este compatibil cu arhitectura pe 64 de biți.
Dacă doriți să folosiți acest modem, trebuie să instalați versiunea pe 32 de biți
a sistemului. Se abandonează...</translation>
    </message>
    <message>
        <source>Please insert a disc into the drive and press Enter to refresh the list.</source>
        <translation>Introduceți un disc în unitate și apăsați Enter pentru a reîmprospăta lista.</translation>
    </message>
    <message>
        <source>1. Yes, install them without verification.</source>
        <translation>1. Da, instalează-le fără verificare.</translation>
    </message>
    <message>
        <source>2. No, do not install them.</source>
        <translation>2. Nu, nu le instala.</translation>
    </message>
</context>
<context>
    <name>Korvix_GUI</name>
    <message>
        <source>Welcome to Korvix - a tool that helps you configure your ADSL connection on Linux Operating System.

Before you start, please unplug your modem from the computer and press the &quot;Next&quot; button to continue.</source>
        <translation>Bun venit în Korvix - un instrument care vă ajută să configurați conexiunea ADSL în sistemul de operare Linux.

Înainte de a începe, deconectați modemul de la calculator și apăsați butonul „Înainte” pentru a continua.</translation>
    </message>
    <message>
        <source>All you have to do is choose your country and service from the lists on the right, type the service login and password and click &quot;Next&quot; to start the configuration.

It is possible that you will have to insert your system installation disc into the drive. Please do so when Korvix asks you for it.</source>
        <translation>Tot ce trebuie să faceți este să alegeți țara și serviciul din listele din dreapta, să introduceți utilizatorul și parola serviciului și să apăsați „Înainte” pentru a începe configurarea.

Este posibil să trebuiască să introduceți discul de instalare al sistemului în unitate. Faceți acest lucru atunci când Korvix vi-l cere.</translation>
    </message>
    <message>
        <source>Please be patient. The configuration may take from a few seconds to several minutes - it depends on your system and your modem.</source>
        <translation>Vă rugăm să aveți răbdare. Configurarea poate dura de la câteva secunde la câteva minute - depinde de sistem și de modem.</translation>
    </message>
    <message>
        <source>Configuration finished successfully. Press &quot;Quit&quot; to exit the application. It is strongly recommended to reboot your computer now because some modems need this.

You can easily manage your connection via the Connection Monitor provided with Korvix.</source>
        <translation>Configurarea s-a încheiat cu succes. Apăsați „Ieșire” pentru a închide aplicația. Vă recomandăm insistent să reporniți acum calculatorul, deoarece unele modemuri au nevoie de acest lucru.

Vă puteți gestiona ușor conexiunea prin Monitorul de conexiune inclus în Korvix.</translation>
    </message>
    <message>
        <source>Configuration finished, but these steps failed and the connection may not work:</source>
        <translation>Configurarea s-a încheiat, dar acești pași au eșuat și este posibil ca conexiunea să nu funcționeze:</translation>
    </message>
    <message>
        <source>Korvix %1</source>
        <translation>Korvix %1</translation>
    </message>
    <message>
        <source>Provider settings</source>
        <translation>Setările furnizorului</translation>
    </message>
    <message>
        <source>Set OpenDNS servers as default</source>
        <translation>Folosește serverele OpenDNS implicit</translation>
    </message>
    <message>
        <source>Establish connection while booting system</source>
        <translation>Stabilește conexiunea la pornirea sistemului</translation>
    </message>
    <message>
        <source>Establish connection when user plugs modem in</source>
        <translation>Stabilește conexiunea la conectarea modemului</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Setări personalizate</translation>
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
        <translation>Protocol:</translation>
    </message>
    <message>
        <source>&amp;Login:</source>
        <translation>&amp;Utilizator:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Parolă:</translation>
    </message>
    <message>
        <source>&amp;Country:</source>
        <translation>Ța&amp;ră:</translation>
    </message>
    <message>
        <source>&amp;Service:</source>
        <translation>&amp;Serviciu:</translation>
    </message>
    <message>
        <source>Please plug your modem in.</source>
        <translation>Vă rugăm să conectați modemul.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Login: %1</source>
        <translation>Utilizator: %1</translation>
    </message>
    <message>
        <source>Password: %1</source>
        <translation>Parolă: %1</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>If the connection still does not work, press &quot;Generate Log&quot; and send the log to us at %1.</source>
        <translation>Dacă conexiunea tot nu funcționează, apăsați „Generează jurnal” și trimiteți-ne jurnalul la %1.</translation>
    </message>
    <message>
        <source>Modem found:
%1.</source>
        <translation>Modem găsit:
%1.</translation>
    </message>
    <message>
        <source>Cannot quit!</source>
        <translation>Nu se poate ieși!</translation>
    </message>
    <message>
        <source>The application cannot quit now because some important system actions are running...</source>
        <translation>Aplicația nu se poate închide acum, deoarece se execută operații importante de sistem...</translation>
    </message>
    <message>
        <source>Do you want to quit?</source>
        <translation>Doriți să ieșiți?</translation>
    </message>
    <message>
        <source>Do you really want to quit the application?</source>
        <translation>Sigur doriți să ieșiți din aplicație?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Da</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nu</translation>
    </message>
    <message>
        <source>introduction</source>
        <translation>introducere</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>setări</translation>
    </message>
    <message>
        <source>configuration</source>
        <translation>configurare</translation>
    </message>
    <message>
        <source>finish</source>
        <translation>final</translation>
    </message>
    <message>
        <source>Configuring...</source>
        <translation>Se configurează...</translation>
    </message>
    <message>
        <source>Generate Log</source>
        <translation>Generează jurnal</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Înainte</translation>
    </message>
    <message>
        <source>Korvix Diagnostic Log could not be started (%1).</source>
        <translation>Jurnalul de diagnosticare Korvix nu a putut fi pornit (%1).</translation>
    </message>
    <message>
        <source>Configuration has been aborted because of an incompatible architecture - the modem&apos;s manufacturer does not provide any 64-bit compatible driver. You have to install the 32-bit version of your system. We are sorry...</source>
        <translation>Configurarea a fost întreruptă din cauza unei arhitecturi incompatibile - producătorul modemului nu oferă niciun driver compatibil cu 64 de biți. Trebuie să instalați versiunea pe 32 de biți a sistemului. Ne pare rău...</translation>
    </message>
</context>
<context>
    <name>Korvix_Thread</name>
    <message>
        <source>Getting system information...</source>
        <translation>Se obțin informațiile despre sistem...</translation>
    </message>
    <message>
        <source>  Kernel: %1</source>
        <translation>  Nucleu: %1</translation>
    </message>
    <message>
        <source>  Architecture: %1</source>
        <translation>  Arhitectură: %1</translation>
    </message>
    <message>
        <source>  System: %1 %2</source>
        <translation>  Sistem: %1 %2</translation>
    </message>
    <message>
        <source>Please plug your modem in</source>
        <translation>Vă rugăm să conectați modemul</translation>
    </message>
    <message>
        <source>Installing development packages...</source>
        <translation>Se instalează pachetele de dezvoltare...</translation>
    </message>
    <message>
        <source>Development packages from CD installed successfully</source>
        <translation>Pachetele de dezvoltare de pe CD au fost instalate cu succes</translation>
    </message>
    <message>
        <source>Basic packages from CD installed successfully</source>
        <translation>Pachetele de bază de pe CD au fost instalate cu succes</translation>
    </message>
    <message>
        <source>Development packages from CD installation failed!</source>
        <translation>Instalarea pachetelor de dezvoltare de pe CD a eșuat!</translation>
    </message>
    <message>
        <source>Basic packages from CD installation failed!</source>
        <translation>Instalarea pachetelor de bază de pe CD a eșuat!</translation>
    </message>
    <message>
        <source>Installing the development packages</source>
        <translation>Instalarea pachetelor de dezvoltare</translation>
    </message>
    <message>
        <source>Installing the basic packages</source>
        <translation>Instalarea pachetelor de bază</translation>
    </message>
    <message>
        <source>Make sure the package sources can be reached (or have the installation disc at hand), then run Korvix again.</source>
        <translation>Asigurați-vă că sursele de pachete sunt accesibile (sau pregătiți discul de instalare), apoi porniți din nou Korvix.</translation>
    </message>
    <message>
        <source>Preparing driver...</source>
        <translation>Se pregătește driverul...</translation>
    </message>
    <message>
        <source>    No driver source is shipped in %1: the driver was not built!</source>
        <translation>    În %1 nu există sursele driverului: driverul nu a fost compilat!</translation>
    </message>
    <message>
        <source>Building the modem driver</source>
        <translation>Compilarea driverului modemului</translation>
    </message>
    <message>
        <source>This copy of Korvix carries no driver source for your modem: install the complete Korvix package, then run Korvix again.</source>
        <translation>Această copie Korvix nu conține sursele driverului pentru modemul dumneavoastră: instalați pachetul Korvix complet, apoi porniți din nou Korvix.</translation>
    </message>
    <message>
        <source>  Compiling driver...</source>
        <translation>  Se compilează driverul...</translation>
    </message>
    <message>
        <source>    Driver compilation failed!</source>
        <translation>    Compilarea driverului a eșuat!</translation>
    </message>
    <message>
        <source>Check that the development packages for the running kernel are installed (the build log is in /opt/korvix/logs), then run Korvix again.</source>
        <translation>Verificați dacă sunt instalate pachetele de dezvoltare pentru nucleul care rulează (jurnalul compilării se află în /opt/korvix/logs), apoi porniți din nou Korvix.</translation>
    </message>
    <message>
        <source>  Installing driver</source>
        <translation>  Se instalează driverul</translation>
    </message>
    <message>
        <source>    Driver installation failed!</source>
        <translation>    Instalarea driverului a eșuat!</translation>
    </message>
    <message>
        <source>    Restoring old driver...</source>
        <translation>    Se restaurează driverul vechi...</translation>
    </message>
    <message>
        <source>Installing the modem driver</source>
        <translation>Instalarea driverului modemului</translation>
    </message>
    <message>
        <source>The previous driver was put back; restart the computer and run Korvix again.</source>
        <translation>Driverul anterior a fost restaurat; reporniți calculatorul și porniți din nou Korvix.</translation>
    </message>
    <message>
        <source>Installing firmware packages...</source>
        <translation>Se instalează pachetele de firmware...</translation>
    </message>
    <message>
        <source>  Could not install the firmware packages %1!</source>
        <translation>  Nu s-au putut instala pachetele de firmware %1!</translation>
    </message>
    <message>
        <source>  Could not install the firmware packages %1: they are in the %2 component of the package sources. Add %2 to the components of your package sources (/etc/apt/sources.list or /etc/apt/sources.list.d/), run apt-get update, then run Korvix again.</source>
        <translation>  Nu s-au putut instala pachetele de firmware %1: se află în componenta %2 a surselor de pachete. Adăugați %2 la componentele surselor de pachete (/etc/apt/sources.list sau /etc/apt/sources.list.d/), rulați apt-get update, apoi porniți din nou Korvix.</translation>
    </message>
    <message>
        <source>Installing firmware...</source>
        <translation>Se instalează firmware-ul...</translation>
    </message>
    <message>
        <source>    No firmware is shipped for %1 (%2 is empty)!</source>
        <translation>    Nu este inclus niciun firmware pentru %1 (%2 este gol)!</translation>
    </message>
    <message>
        <source>    Failed to install firmware: %1!</source>
        <translation>    Instalarea firmware-ului a eșuat: %1!</translation>
    </message>
    <message>
        <source>Creating scripts...</source>
        <translation>Se creează scripturile...</translation>
    </message>
    <message>
        <source>  Could not write ppp options script!</source>
        <translation>  Nu s-a putut scrie scriptul de opțiuni ppp!</translation>
    </message>
    <message>
        <source>  Could not write authorization scripts!</source>
        <translation>  Nu s-au putut scrie scripturile de autentificare!</translation>
    </message>
    <message>
        <source>  Could not write unicorn connection script!</source>
        <translation>  Nu s-a putut scrie scriptul de conexiune unicorn!</translation>
    </message>
    <message>
        <source>  Could not write PPPoA connection script!</source>
        <translation>  Nu s-a putut scrie scriptul de conexiune PPPoA!</translation>
    </message>
    <message>
        <source>  Could not write PPPoE connection script!</source>
        <translation>  Nu s-a putut scrie scriptul de conexiune PPPoE!</translation>
    </message>
    <message>
        <source>Writing the connection files</source>
        <translation>Scrierea fișierelor de conexiune</translation>
    </message>
    <message>
        <source>Check that /etc/ppp can be written by root (a full disk or a read-only file system prevents it), then run Korvix again.</source>
        <translation>Verificați dacă root poate scrie în /etc/ppp (un disc plin sau un sistem de fișiere doar pentru citire împiedică acest lucru), apoi porniți din nou Korvix.</translation>
    </message>
    <message>
        <source>  Could not write the daemon settings (%1)!</source>
        <translation>  Nu s-au putut scrie setările demonului (%1)!</translation>
    </message>
    <message>
        <source>Saving the connection settings</source>
        <translation>Salvarea setărilor conexiunii</translation>
    </message>
    <message>
        <source>Check that %1 can be written by root, then run Korvix again.</source>
        <translation>Verificați dacă root poate scrie %1, apoi porniți din nou Korvix.</translation>
    </message>
    <message>
        <source>Setting OpenDNS as the default DNS servers...</source>
        <translation>Se setează OpenDNS ca servere DNS implicite...</translation>
    </message>
    <message>
        <source>  Could not set the DNS servers!</source>
        <translation>  Nu s-au putut seta serverele DNS!</translation>
    </message>
    <message>
        <source>Setting the DNS servers</source>
        <translation>Setarea serverelor DNS</translation>
    </message>
    <message>
        <source>Check that /etc/resolv.conf can be written, then set the servers with &quot;korvix --set-opendns&quot;.</source>
        <translation>Verificați dacă /etc/resolv.conf poate fi scris, apoi setați serverele cu „korvix --set-opendns”.</translation>
    </message>
    <message>
        <source>Loading the driver...</source>
        <translation>Se încarcă driverul...</translation>
    </message>
    <message>
        <source>Restarting the DBus daemon...</source>
        <translation>Se repornește demonul DBus...</translation>
    </message>
    <message>
        <source>  Failed to restart the DBus daemon!</source>
        <translation>  Repornirea demonului DBus a eșuat!</translation>
    </message>
    <message>
        <source>Starting the Korvix Daemon</source>
        <translation>Pornirea demonului Korvix</translation>
    </message>
    <message>
        <source>Restart the computer: the daemon starts with the system.</source>
        <translation>Reporniți calculatorul: demonul pornește odată cu sistemul.</translation>
    </message>
    <message>
        <source>Running the Korvix Daemon...</source>
        <translation>Se pornește demonul Korvix...</translation>
    </message>
    <message>
        <source>Reloading the DBus daemon...</source>
        <translation>Se reîncarcă demonul DBus...</translation>
    </message>
    <message>
        <source>  Failed to reload the DBus daemon!</source>
        <translation>  Reîncărcarea demonului DBus a eșuat!</translation>
    </message>
    <message>
        <source>  Failed to register the Korvix Daemon to start at boot!</source>
        <translation>  Înregistrarea demonului Korvix pentru pornirea la boot a eșuat!</translation>
    </message>
    <message>
        <source>Registering the Korvix Daemon to start at boot</source>
        <translation>Înregistrarea demonului Korvix pentru pornirea la boot</translation>
    </message>
    <message>
        <source>Run &quot;systemctl enable %1&quot; as root.</source>
        <translation>Rulați „systemctl enable %1” ca root.</translation>
    </message>
    <message>
        <source>  Failed to start the Korvix Daemon!</source>
        <translation>  Pornirea demonului Korvix a eșuat!</translation>
    </message>
    <message>
        <source>Run &quot;systemctl status %1&quot; as root to see why, or restart the computer.</source>
        <translation>Rulați „systemctl status %1” ca root pentru a vedea de ce, sau reporniți calculatorul.</translation>
    </message>
    <message>
        <source>Waiting for disc...</source>
        <translation>Se așteaptă discul...</translation>
    </message>
    <message>
        <source>The chosen volume is no longer available.</source>
        <translation>Volumul ales nu mai este disponibil.</translation>
    </message>
    <message>
        <source>The chosen volume could not be mounted on %1.</source>
        <translation>Volumul ales nu a putut fi montat în %1.</translation>
    </message>
    <message>
        <source>These packages cannot be authenticated: %1.</source>
        <translation>Aceste pachete nu pot fi autentificate: %1.</translation>
    </message>
    <message>
        <source>The installation disc carries no valid signature: nobody can tell whether its packages were changed.</source>
        <translation>Discul de instalare nu are nicio semnătură validă: nimeni nu poate spune dacă pachetele sale au fost modificate.</translation>
    </message>
    <message>
        <source>Their source carries no valid signature: nobody can tell whether they were changed.</source>
        <translation>Sursa lor nu are nicio semnătură validă: nimeni nu poate spune dacă au fost modificate.</translation>
    </message>
    <message>
        <source>the disc &quot;%1&quot;</source>
        <translation>discul „%1”</translation>
    </message>
    <message>
        <source>Where the packages come from:</source>
        <translation>De unde provin pachetele:</translation>
    </message>
    <message>
        <source>  %1: %2</source>
        <translation>  %1: %2</translation>
    </message>
    <message>
        <source>Install them without verification?</source>
        <translation>Le instalați fără verificare?</translation>
    </message>
    <message>
        <source>  Not installed, as they cannot be authenticated: %1.</source>
        <translation>  Nu au fost instalate, deoarece nu pot fi autentificate: %1.</translation>
    </message>
    <message>
        <source>  Installing without verification, as agreed: %1.</source>
        <translation>  Se instalează fără verificare, după cum ați acceptat: %1.</translation>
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
        <translation>Korvix - un instrument de configurare a conexiunii ADSL.
Puteți porni Korvix cu următoarele argumente:

    -h sau --help:          Afișează acest mesaj de ajutor
    -c sau --command-line:  Pornește în mod text.
          --set-opendns:    Setează serverele OpenDNS.</translation>
    </message>
    <message>
        <source>Unknown argument: %1</source>
        <translation>Argument necunoscut: %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>necunoscut</translation>
    </message>
    <message>
        <source>Unsupported system</source>
        <translation>Sistem neacceptat</translation>
    </message>
    <message>
        <source>Your system (%1) is currently unsupported.

Korvix works on these systems: %2.

Application will now quit.</source>
        <translation>Sistemul dumneavoastră (%1) nu este acceptat momentan.

Korvix funcționează pe aceste sisteme: %2.

Aplicația se va închide acum.</translation>
    </message>
    <message>
        <source>Your system (%1) is unsupported.
Korvix works on these systems: %2.</source>
        <translation>Sistemul dumneavoastră (%1) nu este acceptat.
Korvix funcționează pe aceste sisteme: %2.</translation>
    </message>
    <message>
        <source>Unsupported system (%1)</source>
        <translation>Sistem neacceptat (%1)</translation>
    </message>
    <message>
        <source>You are not the administrator!
Korvix must be run with the administrator&apos;s privileges!</source>
        <translation>Nu sunteți administratorul!
Korvix trebuie pornit cu privilegii de administrator!</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Eroare critică</translation>
    </message>
    <message>
        <source>Korvix has not been run with the administrator&apos;s privileges. Application will now quit.</source>
        <translation>Korvix nu a fost pornit cu privilegii de administrator. Aplicația se va închide acum.</translation>
    </message>
    <message>
        <source>Korvix has detected a running package manager like apt-get or synaptic. Application cannot work while it is running.

Please close all the package managers and then run Korvix again.</source>
        <translation>Korvix a detectat un manager de pachete care rulează, precum apt-get sau synaptic. Aplicația nu poate funcționa cât timp acesta rulează.

Închideți toți managerii de pachete, apoi porniți din nou Korvix.</translation>
    </message>
    <message>
        <source>The following DNS servers have been successfully set:
%1</source>
        <translation>Următoarele servere DNS au fost setate cu succes:
%1</translation>
    </message>
    <message>
        <source>An error occurred while setting the OpenDNS servers!</source>
        <translation>A apărut o eroare la setarea serverelor OpenDNS!</translation>
    </message>
    <message>
        <source>A working package manager was detected (apt-get or synaptic, or ...).
Korvix cannot work while a package manager is running. Please close it
 and then run Korvix again.</source>
        <translation>A fost detectat un manager de pachete care rulează (apt-get, synaptic sau altul).
Korvix nu poate funcționa cât timp rulează un manager de pachete. Închideți-l
 și porniți din nou Korvix.</translation>
    </message>
</context>
<context>
    <name>VolumeSelector</name>
    <message>
        <source>&amp;Eject</source>
        <translation>&amp;Scoate</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anulare</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Volume Selector</source>
        <translation>Selector de volum</translation>
    </message>
    <message>
        <source>Please insert and select your system installation volume and press OK to continue:</source>
        <translation>Introduceți și selectați volumul de instalare al sistemului, apoi apăsați OK pentru a continua:</translation>
    </message>
    <message>
        <source>Untitled</source>
        <comment>For translators: &quot;Untitled&quot; - volume.</comment>
        <translation>Fără titlu</translation>
    </message>
    <message>
        <source>The chosen volume is no longer available. Please choose another one.</source>
        <translation>Volumul ales nu mai este disponibil. Alegeți altul.</translation>
    </message>
    <message>
        <source>Cancel dialog</source>
        <translation>Dialog de anulare</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Ce doriți să faceți?</translation>
    </message>
    <message>
        <source>Back to Volume Selector</source>
        <translation>Înapoi la selectorul de volum</translation>
    </message>
    <message>
        <source>Abort Configuration</source>
        <translation>Întrerupe configurarea</translation>
    </message>
    <message>
        <source>Continue Without Disc</source>
        <translation>Continuă fără disc</translation>
    </message>
    <message>
        <source>Unsigned packages</source>
        <translation>Pachete nesemnate</translation>
    </message>
    <message>
        <source>Install Without Verification</source>
        <translation>Instalează fără verificare</translation>
    </message>
    <message>
        <source>Do Not Install</source>
        <translation>Nu instala</translation>
    </message>
</context>
</TS>
