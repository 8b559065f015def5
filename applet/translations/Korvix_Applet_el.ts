<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
  <context>
    <name>Applet</name>
    <message>
      <source>&amp;Show</source>
      <translation>Εμ&amp;φάνιση</translation>
    </message>
    <message>
      <source>&amp;Connect</source>
      <translation>&amp;Σύνδεση</translation>
    </message>
    <message>
      <source>&amp;Reconnect</source>
      <translation>Ε&amp;πανασύνδεση</translation>
    </message>
    <message>
      <source>&amp;Generate log</source>
      <translation>Δημιουργία αρχείου κατα&amp;γραφής</translation>
    </message>
    <message>
      <source>&amp;Restart modem</source>
      <translation>Επανε&amp;κκίνηση μόντεμ</translation>
    </message>
    <message>
      <source>&amp;Settings</source>
      <translation>&amp;Ρυθμίσεις</translation>
    </message>
    <message>
      <source>&amp;Quit</source>
      <translation>Έ&amp;ξοδος</translation>
    </message>
    <message>
      <source>Establishing connection</source>
      <translation>Γίνεται σύνδεση</translation>
    </message>
    <message>
      <source>Connection is being established...</source>
      <translation>Η σύνδεση πραγματοποιείται...</translation>
    </message>
    <message>
      <source>Connection timeout</source>
      <translation>Λήξη χρόνου σύνδεσης</translation>
    </message>
    <message>
      <source>Could not establish connection - provider does not respond.</source>
      <translation>Δεν ήταν δυνατή η σύνδεση - ο πάροχος δεν αποκρίνεται.</translation>
    </message>
    <message>
      <source>Restarting modem</source>
      <translation>Επανεκκίνηση μόντεμ</translation>
    </message>
    <message>
      <source>Modem is being restarted.
This may take few seconds...</source>
      <translation>Γίνεται επανεκκίνηση του μόντεμ.
Αυτό μπορεί να διαρκέσει λίγα δευτερόλεπτα...</translation>
    </message>
    <message>
      <source>Connection terminated</source>
      <translation>Η σύνδεση τερματίστηκε</translation>
    </message>
    <message>
      <source>Connection has been terminated...</source>
      <translation>Η σύνδεση τερματίστηκε...</translation>
    </message>
    <message>
      <source>Daemon error</source>
      <translation>Σφάλμα υπηρεσίας</translation>
    </message>
    <message>
      <source>Probably the Korvix Daemon is not running. Please run it if you want to use this applet.</source>
      <translation>Πιθανότατα η υπηρεσία Korvix δεν εκτελείται. Ξεκινήστε την αν θέλετε να χρησιμοποιήσετε αυτή την εφαρμογή.</translation>
    </message>
    <message>
      <source>Incorrect DNS servers</source>
      <translation>Λανθασμένοι διακομιστές DNS</translation>
    </message>
    <message>
      <source>Korvix has detected damaged DNS servers configuration. Trying to set OpenDNS as the default DNS servers...</source>
      <translation>Το Korvix εντόπισε κατεστραμμένες ρυθμίσεις διακομιστών DNS. Γίνεται προσπάθεια ορισμού του OpenDNS ως προεπιλεγμένων διακομιστών DNS...</translation>
    </message>
    <message>
      <source>OpenDNS set</source>
      <translation>Ορίστηκε το OpenDNS</translation>
    </message>
    <message>
      <source>Korvix has successfully set OpenDNS as the default DNS servers...</source>
      <translation>Το Korvix όρισε με επιτυχία το OpenDNS ως προεπιλεγμένους διακομιστές DNS...</translation>
    </message>
    <message>
      <source>Setting OpenDNS failed</source>
      <translation>Αποτυχία ορισμού του OpenDNS</translation>
    </message>
    <message>
      <source>Korvix could not set OpenDNS as the default DNS servers...</source>
      <translation>Το Korvix δεν μπόρεσε να ορίσει το OpenDNS ως προεπιλεγμένους διακομιστές DNS...</translation>
    </message>
    <message>
      <source>Waiting for synchronization</source>
      <translation>Αναμονή για συγχρονισμό</translation>
    </message>
    <message>
      <source>Please wait while modem is now synchronizing...</source>
      <translation>Περιμένετε όσο το μόντεμ συγχρονίζεται...</translation>
    </message>
    <message>
      <source>Synchronization failed</source>
      <translation>Ο συγχρονισμός απέτυχε</translation>
    </message>
    <message>
      <source>Connection could not be established because modem failed to synchronize...</source>
      <translation>Δεν ήταν δυνατή η σύνδεση επειδή το μόντεμ δεν συγχρονίστηκε...</translation>
    </message>
    <message>
      <source>Compiling driver</source>
      <translation>Μεταγλώττιση οδηγού</translation>
    </message>
    <message>
      <source>Please wait while the modem's driver is being compiled...</source>
      <translation>Περιμένετε όσο μεταγλωττίζεται ο οδηγός του μόντεμ...</translation>
    </message>
    <message>
      <source>Compilation failed!</source>
      <translation>Η μεταγλώττιση απέτυχε!</translation>
    </message>
    <message>
      <source>Compilation has failed and most probably you will not be able to establish connection. Please generate and send us the log - we will try to help you out.</source>
      <translation>Η μεταγλώττιση απέτυχε και πιθανότατα δεν θα μπορέσετε να συνδεθείτε. Δημιουργήστε και στείλτε μας το αρχείο καταγραφής - θα προσπαθήσουμε να σας βοηθήσουμε.</translation>
    </message>
    <message>
      <source>Compilation succeed</source>
      <translation>Η μεταγλώττιση ολοκληρώθηκε</translation>
    </message>
    <message>
      <source>Compilation has been finished successfully. You should now be able to establish connection...</source>
      <translation>Η μεταγλώττιση ολοκληρώθηκε με επιτυχία. Τώρα θα πρέπει να μπορείτε να συνδεθείτε...</translation>
    </message>
    <message>
      <source>&amp;Hide</source>
      <translation>Α&amp;πόκρυψη</translation>
    </message>
    <message>
      <source>Modem is unplugged...</source>
      <translation>Το μόντεμ είναι αποσυνδεδεμένο...</translation>
    </message>
    <message>
      <source>Modem unplugged</source>
      <translation>Το μόντεμ αποσυνδέθηκε</translation>
    </message>
    <message>
      <source>Failed to connect to the daemon!</source>
      <translation>Αποτυχία σύνδεσης με την υπηρεσία!</translation>
    </message>
    <message>
      <source>Daemon connection lost</source>
      <translation>Χάθηκε η σύνδεση με την υπηρεσία</translation>
    </message>
    <message>
      <source>The applet has lost the connection with Korvix daemon. Probably the daemon had been terminated.</source>
      <translation>Η εφαρμογή έχασε τη σύνδεση με την υπηρεσία Korvix. Πιθανότατα η υπηρεσία τερματίστηκε.</translation>
    </message>
    <message>
      <source>Establishing connection...</source>
      <translation>Γίνεται σύνδεση...</translation>
    </message>
    <message>
      <source>&amp;Disconnect</source>
      <translation>&amp;Αποσύνδεση</translation>
    </message>
    <message>
      <source>Connection established</source>
      <translation>Η σύνδεση πραγματοποιήθηκε</translation>
    </message>
    <message>
      <source>Interface:	%1
IP Address:	%2</source>
      <translation>Διεπαφή:	%1
Διεύθυνση IP:	%2</translation>
    </message>
    <message>
      <source>Disconnected</source>
      <translation>Αποσυνδεδεμένο</translation>
    </message>
    <message>
      <source>Modem plugged</source>
      <translation>Το μόντεμ συνδέθηκε</translation>
    </message>
    <message>
      <source>%1 has been plugged in...</source>
      <translation>Το %1 συνδέθηκε...</translation>
    </message>
    <message>
      <source>New modem plugged in</source>
      <translation>Συνδέθηκε νέο μόντεμ</translation>
    </message>
    <message>
      <source>%1 has been plugged in.</source>
      <translation>Το %1 συνδέθηκε.</translation>
    </message>
    <message>
      <source>&amp;No</source>
      <translation>Ό&amp;χι</translation>
    </message>
    <message>
      <source>&amp;Yes</source>
      <translation>&amp;Ναι</translation>
    </message>
    <message>
      <source>%1 has been plugged in. Do you want to set it as the default modem?</source>
      <translation>Το %1 συνδέθηκε. Θέλετε να οριστεί ως το προεπιλεγμένο μόντεμ;</translation>
    </message>
    <message>
      <source>Modem has been unplugged...</source>
      <translation>Το μόντεμ αποσυνδέθηκε...</translation>
    </message>
    <message>
      <source>New modem unplugged</source>
      <translation>Το νέο μόντεμ αποσυνδέθηκε</translation>
    </message>
    <message>
      <source>New modem has been unplugged...</source>
      <translation>Το νέο μόντεμ αποσυνδέθηκε...</translation>
    </message>
    <message>
      <source>Account data changed</source>
      <translation>Τα στοιχεία λογαριασμού άλλαξαν</translation>
    </message>
    <message>
      <source>Account data changed successfully...</source>
      <translation>Τα στοιχεία λογαριασμού άλλαξαν με επιτυχία...</translation>
    </message>
    <message>
      <source>Failed to change data</source>
      <translation>Αποτυχία αλλαγής στοιχείων</translation>
    </message>
    <message>
      <source>An error has occured while changing the account data...</source>
      <translation>Παρουσιάστηκε σφάλμα κατά την αλλαγή των στοιχείων λογαριασμού...</translation>
    </message>
    <message>
      <source>Invalid login and/or password!</source>
      <translation>Λανθασμένο όνομα χρήστη ή/και κωδικός!</translation>
    </message>
    <message>
      <source>You have entered an invalid login and/or password and the connection could not be established. Please open the Settings dialog (right click on the Applet's icon and choose the right position from the menu, or, click the Open Settings button below) and change your service's login and pssword to correct ones. After you did this, you can try to connect again.</source>
      <translation>Έχετε εισαγάγει λανθασμένο όνομα χρήστη ή/και κωδικό και η σύνδεση δεν ήταν δυνατή. Ανοίξτε τις Ρυθμίσεις (δεξί κλικ στο εικονίδιο της εφαρμογής και επιλογή από το μενού, ή πατήστε το κουμπί Άνοιγμα ρυθμίσεων παρακάτω) και διορθώστε το όνομα χρήστη και τον κωδικό της υπηρεσίας σας. Στη συνέχεια μπορείτε να δοκιμάσετε ξανά να συνδεθείτε.</translation>
    </message>
    <message>
      <source>&amp;Open Settings</source>
      <translation>Ά&amp;νοιγμα ρυθμίσεων</translation>
    </message>
  </context>
  <context>
    <name>HelpDialog</name>
    <message>
      <source>Korvix Help</source>
      <translation>Βοήθεια Korvix</translation>
    </message>
    <message>
      <source>Problem:</source>
      <translation>Πρόβλημα:</translation>
    </message>
    <message>
      <source>Solution:</source>
      <translation>Λύση:</translation>
    </message>
    <message>
      <source>&amp;Close</source>
      <translation>&amp;Κλείσιμο</translation>
    </message>
    <message>
      <source>&lt;center&gt;Failed to load help file!</source>
      <translation>&lt;center&gt;Αποτυχία φόρτωσης του αρχείου βοήθειας!</translation>
    </message>
  </context>
  <context>
    <name>LogViewer</name>
    <message>
      <source>Log viewer</source>
      <translation>Προβολή καταγραφής</translation>
    </message>
  </context>
  <context>
    <name>Monitor</name>
    <message>
      <source>Korvix Monitor</source>
      <translation>Παρακολούθηση Korvix</translation>
    </message>
    <message>
      <source>Connection</source>
      <translation>Σύνδεση</translation>
    </message>
    <message>
      <source>State:</source>
      <translation>Κατάσταση:</translation>
    </message>
    <message>
      <source>Interface:</source>
      <translation>Διεπαφή:</translation>
    </message>
    <message>
      <source>IP address:</source>
      <translation>Διεύθυνση IP:</translation>
    </message>
    <message>
      <source>Default route:</source>
      <translation>Προεπιλεγμένη διαδρομή:</translation>
    </message>
    <message>
      <source>Connection time:</source>
      <translation>Χρόνος σύνδεσης:</translation>
    </message>
    <message>
      <source>Traffic</source>
      <translation>Κίνηση</translation>
    </message>
    <message>
      <source>Received</source>
      <translation>Ληφθέντα</translation>
    </message>
    <message>
      <source>Sent</source>
      <translation>Απεσταλμένα</translation>
    </message>
    <message>
      <source>Rate:</source>
      <translation>Ρυθμός:</translation>
    </message>
    <message>
      <source>Errors:</source>
      <translation>Σφάλματα:</translation>
    </message>
    <message>
      <source>Total:</source>
      <translation>Σύνολο:</translation>
    </message>
    <message>
      <source>&amp;Connect</source>
      <translation>&amp;Σύνδεση</translation>
    </message>
    <message>
      <source>&amp;About</source>
      <translation>&amp;Σχετικά</translation>
    </message>
    <message>
      <source>disconnected</source>
      <translation>αποσυνδεδεμένο</translation>
    </message>
    <message>
      <source>connected</source>
      <translation>συνδεδεμένο</translation>
    </message>
    <message>
      <source>connecting</source>
      <translation>γίνεται σύνδεση</translation>
    </message>
    <message>
      <source>error</source>
      <translation>σφάλμα</translation>
    </message>
    <message>
      <source>About Korvix Applet</source>
      <translation>Σχετικά με το Korvix Applet</translation>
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
      <translation>Ρυθμίσεις</translation>
    </message>
    <message>
      <source>Service</source>
      <translation>Υπηρεσία</translation>
    </message>
    <message>
      <source>Name:</source>
      <translation>Όνομα:</translation>
    </message>
    <message>
      <source>Protocol:</source>
      <translation>Πρωτόκολλο:</translation>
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
      <translation>Λογαριασμός</translation>
    </message>
    <message>
      <source>&amp;Login:</source>
      <translation>Όνομα &amp;χρήστη:</translation>
    </message>
    <message>
      <source>&amp;Password:</source>
      <translation>&amp;Κωδικός:</translation>
    </message>
    <message>
      <source>Options</source>
      <translation>Επιλογές</translation>
    </message>
    <message>
      <source>Disconnect after idle time of</source>
      <translation>Αποσύνδεση μετά από αδράνεια</translation>
    </message>
    <message>
      <source> min</source>
      <translation> λεπτά</translation>
    </message>
    <message>
      <source>Establish connection while booting system</source>
      <translation>Σύνδεση κατά την εκκίνηση του συστήματος</translation>
    </message>
    <message>
      <source>Establish connection after modem is plugged in</source>
      <translation>Σύνδεση μόλις συνδεθεί το μόντεμ</translation>
    </message>
    <message>
      <source>&amp;Cancel</source>
      <translation>&amp;Ακύρωση</translation>
    </message>
    <message>
      <source>&amp;Save</source>
      <translation>Απο&amp;θήκευση</translation>
    </message>
    <message>
      <source>data error</source>
      <translation>σφάλμα δεδομένων</translation>
    </message>
  </context>
</TS>