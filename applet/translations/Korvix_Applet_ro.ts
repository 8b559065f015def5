<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name>Applet</name>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Conectează</translation>
    </message>
    <message>
        <source>&amp;Reconnect</source>
        <translation>&amp;Reconectează</translation>
    </message>
    <message>
        <source>&amp;Generate log</source>
        <translation>&amp;Generează jurnal</translation>
    </message>
    <message>
        <source>&amp;Restart modem</source>
        <translation>Re&amp;pornește modemul</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Setări</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>I&amp;eșire</translation>
    </message>
    <message>
        <source>Establishing connection</source>
        <translation>Se stabilește conexiunea</translation>
    </message>
    <message>
        <source>Connection timeout</source>
        <translation>Timpul de conectare a expirat</translation>
    </message>
    <message>
        <source>Restarting modem</source>
        <translation>Se repornește modemul</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>Conexiune încheiată</translation>
    </message>
    <message>
        <source>Daemon error</source>
        <translation>Eroare a serviciului</translation>
    </message>
    <message>
        <source>Incorrect DNS servers</source>
        <translation>Servere DNS incorecte</translation>
    </message>
    <message>
        <source>OpenDNS set</source>
        <translation>OpenDNS a fost setat</translation>
    </message>
    <message>
        <source>Setting OpenDNS failed</source>
        <translation>Setarea OpenDNS a eșuat</translation>
    </message>
    <message>
        <source>Waiting for synchronization</source>
        <translation>Se așteaptă sincronizarea</translation>
    </message>
    <message>
        <source>Synchronization failed</source>
        <translation>Sincronizarea a eșuat</translation>
    </message>
    <message>
        <source>Compiling driver</source>
        <translation>Se compilează driverul</translation>
    </message>
    <message>
        <source>Compilation failed!</source>
        <translation>Compilarea a eșuat!</translation>
    </message>
    <message>
        <source>Modem unplugged</source>
        <translation>Modem deconectat</translation>
    </message>
    <message>
        <source>Daemon connection lost</source>
        <translation>Conexiunea cu serviciul s-a pierdut</translation>
    </message>
    <message>
        <source>Establishing connection...</source>
        <translation>Se stabilește conexiunea...</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Deconectează</translation>
    </message>
    <message>
        <source>Connection established</source>
        <translation>Conexiune stabilită</translation>
    </message>
    <message>
        <source>Interface:	%1
IP Address:	%2</source>
        <translation>Interfață:	%1
Adresă IP:	%2</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Deconectat</translation>
    </message>
    <message>
        <source>Modem plugged</source>
        <translation>Modem conectat</translation>
    </message>
    <message>
        <source>New modem plugged in</source>
        <translation>Modem nou conectat</translation>
    </message>
    <message>
        <source>%1 has been plugged in.</source>
        <translation>%1 a fost conectat.</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nu</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Da</translation>
    </message>
    <message>
        <source>%1 has been plugged in. Do you want to set it as the default modem?</source>
        <translation>%1 a fost conectat. Doriți să îl setați ca modem implicit?</translation>
    </message>
    <message>
        <source>New modem unplugged</source>
        <translation>Modemul nou a fost deconectat</translation>
    </message>
    <message>
        <source>Account data changed</source>
        <translation>Datele contului au fost modificate</translation>
    </message>
    <message>
        <source>Failed to change data</source>
        <translation>Modificarea datelor a eșuat</translation>
    </message>
    <message>
        <source>Invalid login and/or password!</source>
        <translation>Nume de utilizator și/sau parolă incorecte!</translation>
    </message>
    <message>
        <source>S&amp;tart Korvix service</source>
        <translation>Pornește servi&amp;ciul Korvix</translation>
    </message>
    <message>
        <source>&amp;Show monitor</source>
        <translation>Afișează &amp;monitorul</translation>
    </message>
    <message>
        <source>Korvix service not started</source>
        <translation>Serviciul Korvix nu a pornit</translation>
    </message>
    <message>
        <source>The Korvix service is busy and does not answer</source>
        <translation>Serviciul Korvix este ocupat și nu răspunde</translation>
    </message>
    <message>
        <source>Korvix service is not running</source>
        <translation>Serviciul Korvix nu rulează</translation>
    </message>
    <message>
        <source>The modem is not plugged in</source>
        <translation>Modemul nu este conectat</translation>
    </message>
    <message>
        <source>Wait until the Korvix service has finished its current task</source>
        <translation>Așteptați ca serviciul Korvix să își termine sarcina curentă</translation>
    </message>
    <message>
        <source>The modem is being restarted</source>
        <translation>Modemul este repornit</translation>
    </message>
    <message>
        <source>Korvix Diagnostic Log is running</source>
        <translation>Korvix Diagnostic Log rulează</translation>
    </message>
    <message>
        <source>Korvix Diagnostic Log is not installed</source>
        <translation>Korvix Diagnostic Log nu este instalat</translation>
    </message>
    <message>
        <source>Korvix service is busy</source>
        <translation>Serviciul Korvix este ocupat</translation>
    </message>
    <message>
        <source>Asking the Korvix service</source>
        <translation>Se interoghează serviciul Korvix</translation>
    </message>
    <message>
        <source>Modem not plugged in</source>
        <translation>Modem neconectat</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Se conectează</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectat</translation>
    </message>
    <message>
        <source>Connected — %1</source>
        <translation>Conectat — %1</translation>
    </message>
    <message>
        <source>The connection is being established.</source>
        <translation>Conexiunea se stabilește.</translation>
    </message>
    <message>
        <source>Could not establish the connection: the provider does not respond.</source>
        <translation>Conexiunea nu a putut fi stabilită: furnizorul nu răspunde.</translation>
    </message>
    <message>
        <source>The modem is being restarted.
This may take a few seconds.</source>
        <translation>Modemul este repornit.
Acest lucru poate dura câteva secunde.</translation>
    </message>
    <message>
        <source>The connection has been terminated.</source>
        <translation>Conexiunea a fost închisă.</translation>
    </message>
    <message>
        <source>The Korvix service is not running, so this applet cannot do anything. Start it with &quot;Start Korvix service&quot; in the applet&apos;s menu, or run: %1</source>
        <translation>Serviciul Korvix nu rulează, așa că acest applet nu poate face nimic. Porniți-l cu „Pornește serviciul Korvix” din meniul appletului sau rulați: %1</translation>
    </message>
    <message>
        <source>Korvix has found a damaged DNS server configuration and is setting OpenDNS as the default DNS servers.</source>
        <translation>Korvix a găsit o configurație a serverelor DNS deteriorată și setează OpenDNS ca servere DNS implicite.</translation>
    </message>
    <message>
        <source>Korvix has set OpenDNS as the default DNS servers.</source>
        <translation>Korvix a setat OpenDNS ca servere DNS implicite.</translation>
    </message>
    <message>
        <source>Korvix could not set OpenDNS as the default DNS servers.</source>
        <translation>Korvix nu a putut seta OpenDNS ca servere DNS implicite.</translation>
    </message>
    <message>
        <source>Please wait while the modem synchronizes with the line.</source>
        <translation>Așteptați cât timp modemul se sincronizează cu linia.</translation>
    </message>
    <message>
        <source>The connection could not be established because the modem failed to synchronize.</source>
        <translation>Conexiunea nu a putut fi stabilită deoarece modemul nu s-a sincronizat.</translation>
    </message>
    <message>
        <source>Please wait while the modem&apos;s driver is being compiled.</source>
        <translation>Așteptați cât timp se compilează driverul modemului.</translation>
    </message>
    <message>
        <source>The modem&apos;s driver could not be compiled, so most probably no connection can be established. Please make a log with Korvix Diagnostic Log (Generate log in the applet&apos;s menu) and send it to us: we will try to help you.</source>
        <translation>Driverul modemului nu a putut fi compilat, așa că probabil nu se poate stabili nicio conexiune. Creați un jurnal cu Korvix Diagnostic Log (Generează jurnal din meniul appletului) și trimiteți-ni-l: vom încerca să vă ajutăm.</translation>
    </message>
    <message>
        <source>Compilation succeeded</source>
        <translation>Compilare reușită</translation>
    </message>
    <message>
        <source>The modem&apos;s driver has been compiled. You should now be able to connect.</source>
        <translation>Driverul modemului a fost compilat. Acum ar trebui să vă puteți conecta.</translation>
    </message>
    <message>
        <source>The modem is not plugged in.</source>
        <translation>Modemul nu este conectat.</translation>
    </message>
    <message>
        <source>The applet has lost the connection with the Korvix service. Probably the service has been stopped.</source>
        <translation>Appletul a pierdut legătura cu serviciul Korvix. Probabil serviciul a fost oprit.</translation>
    </message>
    <message>
        <source>Korvix Diagnostic Log</source>
        <translation>Korvix Diagnostic Log</translation>
    </message>
    <message>
        <source>Korvix Diagnostic Log could not be started (%1).</source>
        <translation>Korvix Diagnostic Log nu a putut fi pornit (%1).</translation>
    </message>
    <message>
        <source>The default modem is the one the Korvix service connects with.</source>
        <translation>Modemul implicit este cel prin care se conectează serviciul Korvix.</translation>
    </message>
    <message>
        <source>The modem has been unplugged.</source>
        <translation>Modemul a fost deconectat.</translation>
    </message>
    <message>
        <source>The new modem has been unplugged.</source>
        <translation>Noul modem a fost deconectat.</translation>
    </message>
    <message>
        <source>The account data has been changed.</source>
        <translation>Datele contului au fost modificate.</translation>
    </message>
    <message>
        <source>An error occurred while changing the account data.</source>
        <translation>A apărut o eroare la modificarea datelor contului.</translation>
    </message>
    <message>
        <source>The provider did not accept your login or password, so correct them in the settings and connect again.</source>
        <translation>Furnizorul nu a acceptat numele de utilizator sau parola, așa că corectați-le în setări și conectați-vă din nou.</translation>
    </message>
    <message>
        <source>&amp;Open settings</source>
        <translation>&amp;Deschide setările</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>În&amp;chide</translation>
    </message>
    <message>
        <source>Only root and members of the group netdev may change the settings.</source>
        <translation>Doar root și membrii grupului netdev pot modifica setările.</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Korvix Help</source>
        <translation>Ajutor Korvix</translation>
    </message>
    <message>
        <source>Problem:</source>
        <translation>Problemă:</translation>
    </message>
    <message>
        <source>Solution:</source>
        <translation>Soluție:</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>În&amp;chide</translation>
    </message>
    <message>
        <source>&lt;center&gt;Failed to load help file!</source>
        <translation>&lt;center&gt;Fișierul de ajutor nu a putut fi încărcat!</translation>
    </message>
</context>
<context>
    <name>LogViewer</name>
    <message>
        <source>Log viewer</source>
        <translation>Vizualizator jurnal</translation>
    </message>
</context>
<context>
    <name>Monitor</name>
    <message>
        <source>Connection</source>
        <translation>Conexiune</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Stare:</translation>
    </message>
    <message>
        <source>Interface:</source>
        <translation>Interfață:</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>Adresă IP:</translation>
    </message>
    <message>
        <source>Default route:</source>
        <translation>Rută implicită:</translation>
    </message>
    <message>
        <source>Connection time:</source>
        <translation>Durata conexiunii:</translation>
    </message>
    <message>
        <source>Traffic</source>
        <translation>Trafic</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Primit</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Trimis</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>Viteză:</translation>
    </message>
    <message>
        <source>Errors:</source>
        <translation>Erori:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Conectează</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Despre</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>deconectat</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>conectat</translation>
    </message>
    <message>
        <source>connecting</source>
        <translation>se conectează</translation>
    </message>
    <message>
        <source>About Korvix Applet</source>
        <translation>Despre Korvix Applet</translation>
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
        <translation>Monitor de conexiune</translation>
    </message>
    <message>
        <source>S&amp;tart Korvix service</source>
        <translation>Pornește servi&amp;ciul Korvix</translation>
    </message>
    <message>
        <source>Korvix service is not running</source>
        <translation>Serviciul Korvix nu rulează</translation>
    </message>
    <message>
        <source>Korvix service is busy</source>
        <translation>Serviciul Korvix este ocupat</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Deconectează</translation>
    </message>
</context>
<context>
    <name>ServiceStarter</name>
    <message>
        <source>pkexec is not installed; run as root: %1</source>
        <translation>pkexec nu este instalat; rulați ca root: %1</translation>
    </message>
    <message>
        <source>You are not allowed to start the Korvix service.</source>
        <translation>Nu aveți permisiunea de a porni serviciul Korvix.</translation>
    </message>
    <message>
        <source>The Korvix service could not be started.</source>
        <translation>Serviciul Korvix nu a putut fi pornit.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Serviciu</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nume:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protocol:</translation>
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
        <translation>Cont</translation>
    </message>
    <message>
        <source>&amp;Login:</source>
        <translation>Nume de &amp;utilizator:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Parolă:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opțiuni</translation>
    </message>
    <message>
        <source>Disconnect after idle time of</source>
        <translation>Deconectează după o inactivitate de</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Establish connection while booting system</source>
        <translation>Conectare la pornirea sistemului</translation>
    </message>
    <message>
        <source>Establish connection after modem is plugged in</source>
        <translation>Conectare după conectarea modemului</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anulează</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvează</translation>
    </message>
    <message>
        <source>data error</source>
        <translation>eroare de date</translation>
    </message>
    <message>
        <source>Sh&amp;ow password</source>
        <translation>Afișea&amp;ză parola</translation>
    </message>
    <message>
        <source>Korvix service is not running, so its settings cannot be shown or changed. Start it from the applet&apos;s menu.</source>
        <translation>Serviciul Korvix nu rulează, așa că setările lui nu pot fi afișate sau modificate. Porniți-l din meniul appletului.</translation>
    </message>
    <message>
        <source>The Korvix service does not answer: it may be compiling the modem&apos;s driver. Try again in a minute.</source>
        <translation>Serviciul Korvix nu răspunde: poate compilează driverul modemului. Încercați din nou peste un minut.</translation>
    </message>
    <message>
        <source>Only root and members of the group netdev may see the account and change the settings.</source>
        <translation>Doar root și membrii grupului netdev pot vedea contul și modifica setările.</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1</source>
        <translation>Setările nu au putut fi salvate: %1</translation>
    </message>
</context>
</TS>
