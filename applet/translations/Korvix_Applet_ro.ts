<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
  <context>
    <name>Applet</name>
    <message>
      <source>&amp;Show</source>
      <translation>&amp;Afișează</translation>
    </message>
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
      <source>Connection is being established...</source>
      <translation>Conexiunea este în curs de stabilire...</translation>
    </message>
    <message>
      <source>Connection timeout</source>
      <translation>Timpul de conectare a expirat</translation>
    </message>
    <message>
      <source>Could not establish connection - provider does not respond.</source>
      <translation>Conexiunea nu a putut fi stabilită - furnizorul nu răspunde.</translation>
    </message>
    <message>
      <source>Restarting modem</source>
      <translation>Se repornește modemul</translation>
    </message>
    <message>
      <source>Modem is being restarted.
This may take few seconds...</source>
      <translation>Modemul este repornit.
Aceasta poate dura câteva secunde...</translation>
    </message>
    <message>
      <source>Connection terminated</source>
      <translation>Conexiune încheiată</translation>
    </message>
    <message>
      <source>Connection has been terminated...</source>
      <translation>Conexiunea a fost încheiată...</translation>
    </message>
    <message>
      <source>Daemon error</source>
      <translation>Eroare a serviciului</translation>
    </message>
    <message>
      <source>Probably the Korvix Daemon is not running. Please run it if you want to use this applet.</source>
      <translation>Probabil serviciul Korvix nu rulează. Porniți-l dacă doriți să folosiți acest applet.</translation>
    </message>
    <message>
      <source>Incorrect DNS servers</source>
      <translation>Servere DNS incorecte</translation>
    </message>
    <message>
      <source>Korvix has detected damaged DNS servers configuration. Trying to set OpenDNS as the default DNS servers...</source>
      <translation>Korvix a detectat o configurație deteriorată a serverelor DNS. Se încearcă setarea OpenDNS ca servere DNS implicite...</translation>
    </message>
    <message>
      <source>OpenDNS set</source>
      <translation>OpenDNS a fost setat</translation>
    </message>
    <message>
      <source>Korvix has successfully set OpenDNS as the default DNS servers...</source>
      <translation>Korvix a setat cu succes OpenDNS ca servere DNS implicite...</translation>
    </message>
    <message>
      <source>Setting OpenDNS failed</source>
      <translation>Setarea OpenDNS a eșuat</translation>
    </message>
    <message>
      <source>Korvix could not set OpenDNS as the default DNS servers...</source>
      <translation>Korvix nu a putut seta OpenDNS ca servere DNS implicite...</translation>
    </message>
    <message>
      <source>Waiting for synchronization</source>
      <translation>Se așteaptă sincronizarea</translation>
    </message>
    <message>
      <source>Please wait while modem is now synchronizing...</source>
      <translation>Vă rugăm așteptați, modemul se sincronizează...</translation>
    </message>
    <message>
      <source>Synchronization failed</source>
      <translation>Sincronizarea a eșuat</translation>
    </message>
    <message>
      <source>Connection could not be established because modem failed to synchronize...</source>
      <translation>Conexiunea nu a putut fi stabilită deoarece modemul nu s-a sincronizat...</translation>
    </message>
    <message>
      <source>Compiling driver</source>
      <translation>Se compilează driverul</translation>
    </message>
    <message>
      <source>Please wait while the modem's driver is being compiled...</source>
      <translation>Vă rugăm așteptați, se compilează driverul modemului...</translation>
    </message>
    <message>
      <source>Compilation failed!</source>
      <translation>Compilarea a eșuat!</translation>
    </message>
    <message>
      <source>Compilation has failed and most probably you will not be able to establish connection. Please generate and send us the log - we will try to help you out.</source>
      <translation>Compilarea a eșuat și cel mai probabil nu veți putea stabili conexiunea. Generați jurnalul și trimiteți-ni-l - vom încerca să vă ajutăm.</translation>
    </message>
    <message>
      <source>Compilation succeed</source>
      <translation>Compilare reușită</translation>
    </message>
    <message>
      <source>Compilation has been finished successfully. You should now be able to establish connection...</source>
      <translation>Compilarea s-a încheiat cu succes. Acum ar trebui să puteți stabili conexiunea...</translation>
    </message>
    <message>
      <source>&amp;Hide</source>
      <translation>A&amp;scunde</translation>
    </message>
    <message>
      <source>Modem is unplugged...</source>
      <translation>Modemul este deconectat...</translation>
    </message>
    <message>
      <source>Modem unplugged</source>
      <translation>Modem deconectat</translation>
    </message>
    <message>
      <source>Failed to connect to the daemon!</source>
      <translation>Conectarea la serviciu a eșuat!</translation>
    </message>
    <message>
      <source>Daemon connection lost</source>
      <translation>Conexiunea cu serviciul s-a pierdut</translation>
    </message>
    <message>
      <source>The applet has lost the connection with Korvix daemon. Probably the daemon had been terminated.</source>
      <translation>Applet-ul a pierdut conexiunea cu serviciul Korvix. Probabil serviciul a fost oprit.</translation>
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
      <source>%1 has been plugged in...</source>
      <translation>%1 a fost conectat...</translation>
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
      <source>Modem has been unplugged...</source>
      <translation>Modemul a fost deconectat...</translation>
    </message>
    <message>
      <source>New modem unplugged</source>
      <translation>Modemul nou a fost deconectat</translation>
    </message>
    <message>
      <source>New modem has been unplugged...</source>
      <translation>Modemul nou a fost deconectat...</translation>
    </message>
    <message>
      <source>Account data changed</source>
      <translation>Datele contului au fost modificate</translation>
    </message>
    <message>
      <source>Account data changed successfully...</source>
      <translation>Datele contului au fost modificate cu succes...</translation>
    </message>
    <message>
      <source>Failed to change data</source>
      <translation>Modificarea datelor a eșuat</translation>
    </message>
    <message>
      <source>An error has occured while changing the account data...</source>
      <translation>A apărut o eroare la modificarea datelor contului...</translation>
    </message>
    <message>
      <source>Invalid login and/or password!</source>
      <translation>Nume de utilizator și/sau parolă incorecte!</translation>
    </message>
    <message>
      <source>You have entered an invalid login and/or password and the connection could not be established. Please open the Settings dialog (right click on the Applet's icon and choose the right position from the menu, or, click the Open Settings button below) and change your service's login and pssword to correct ones. After you did this, you can try to connect again.</source>
      <translation>Ați introdus un nume de utilizator și/sau o parolă incorecte și conexiunea nu a putut fi stabilită. Deschideți fereastra Setări (clic dreapta pe pictograma applet-ului și alegeți opțiunea din meniu, sau apăsați butonul Deschide setările de mai jos) și corectați numele de utilizator și parola serviciului. Apoi puteți încerca din nou să vă conectați.</translation>
    </message>
    <message>
      <source>&amp;Open Settings</source>
      <translation>&amp;Deschide setările</translation>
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
      <source>Korvix Monitor</source>
      <translation>Monitor Korvix</translation>
    </message>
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
      <source>error</source>
      <translation>eroare</translation>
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
  </context>
</TS>