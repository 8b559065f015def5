<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>Applet</name>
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
        <source>Connection timeout</source>
        <translation>Λήξη χρόνου σύνδεσης</translation>
    </message>
    <message>
        <source>Restarting modem</source>
        <translation>Επανεκκίνηση μόντεμ</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>Η σύνδεση τερματίστηκε</translation>
    </message>
    <message>
        <source>Daemon error</source>
        <translation>Σφάλμα υπηρεσίας</translation>
    </message>
    <message>
        <source>Incorrect DNS servers</source>
        <translation>Λανθασμένοι διακομιστές DNS</translation>
    </message>
    <message>
        <source>OpenDNS set</source>
        <translation>Ορίστηκε το OpenDNS</translation>
    </message>
    <message>
        <source>Setting OpenDNS failed</source>
        <translation>Αποτυχία ορισμού του OpenDNS</translation>
    </message>
    <message>
        <source>Waiting for synchronization</source>
        <translation>Αναμονή για συγχρονισμό</translation>
    </message>
    <message>
        <source>Synchronization failed</source>
        <translation>Ο συγχρονισμός απέτυχε</translation>
    </message>
    <message>
        <source>Compiling driver</source>
        <translation>Μεταγλώττιση οδηγού</translation>
    </message>
    <message>
        <source>Compilation failed!</source>
        <translation>Η μεταγλώττιση απέτυχε!</translation>
    </message>
    <message>
        <source>Modem unplugged</source>
        <translation>Το μόντεμ αποσυνδέθηκε</translation>
    </message>
    <message>
        <source>Daemon connection lost</source>
        <translation>Χάθηκε η σύνδεση με την υπηρεσία</translation>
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
        <source>New modem unplugged</source>
        <translation>Το νέο μόντεμ αποσυνδέθηκε</translation>
    </message>
    <message>
        <source>Account data changed</source>
        <translation>Τα στοιχεία λογαριασμού άλλαξαν</translation>
    </message>
    <message>
        <source>Failed to change data</source>
        <translation>Αποτυχία αλλαγής στοιχείων</translation>
    </message>
    <message>
        <source>Invalid login and/or password!</source>
        <translation>Λανθασμένο όνομα χρήστη ή/και κωδικός!</translation>
    </message>
    <message>
        <source>S&amp;tart Korvix service</source>
        <translation>Έναρ&amp;ξη υπηρεσίας Korvix</translation>
    </message>
    <message>
        <source>&amp;Show monitor</source>
        <translation>Εμφάνιση &amp;παρακολούθησης</translation>
    </message>
    <message>
        <source>Korvix service not started</source>
        <translation>Η υπηρεσία Korvix δεν ξεκίνησε</translation>
    </message>
    <message>
        <source>The Korvix service is busy and does not answer</source>
        <translation>Η υπηρεσία Korvix είναι απασχολημένη και δεν απαντά</translation>
    </message>
    <message>
        <source>Korvix service is not running</source>
        <translation>Η υπηρεσία Korvix δεν εκτελείται</translation>
    </message>
    <message>
        <source>The modem is not plugged in</source>
        <translation>Το μόντεμ δεν είναι συνδεδεμένο</translation>
    </message>
    <message>
        <source>Wait until the Korvix service has finished its current task</source>
        <translation>Περιμένετε να ολοκληρώσει η υπηρεσία Korvix την τρέχουσα εργασία της</translation>
    </message>
    <message>
        <source>The modem is being restarted</source>
        <translation>Γίνεται επανεκκίνηση του μόντεμ</translation>
    </message>
    <message>
        <source>Korvix Diagnostic Log is running</source>
        <translation>Το Korvix Diagnostic Log εκτελείται</translation>
    </message>
    <message>
        <source>Korvix Diagnostic Log is not installed</source>
        <translation>Το Korvix Diagnostic Log δεν είναι εγκατεστημένο</translation>
    </message>
    <message>
        <source>Korvix service is busy</source>
        <translation>Η υπηρεσία Korvix είναι απασχολημένη</translation>
    </message>
    <message>
        <source>Asking the Korvix service</source>
        <translation>Ερώτηση προς την υπηρεσία Korvix</translation>
    </message>
    <message>
        <source>Modem not plugged in</source>
        <translation>Το μόντεμ δεν είναι συνδεδεμένο</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Γίνεται σύνδεση</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Συνδεδεμένο</translation>
    </message>
    <message>
        <source>Connected — %1</source>
        <translation>Συνδεδεμένο — %1</translation>
    </message>
    <message>
        <source>The connection is being established.</source>
        <translation>Η σύνδεση εγκαθίσταται.</translation>
    </message>
    <message>
        <source>Could not establish the connection: the provider does not respond.</source>
        <translation>Δεν ήταν δυνατή η σύνδεση: ο πάροχος δεν απαντά.</translation>
    </message>
    <message>
        <source>The modem is being restarted.
This may take a few seconds.</source>
        <translation>Γίνεται επανεκκίνηση του μόντεμ.
Αυτό μπορεί να διαρκέσει μερικά δευτερόλεπτα.</translation>
    </message>
    <message>
        <source>The connection has been terminated.</source>
        <translation>Η σύνδεση τερματίστηκε.</translation>
    </message>
    <message>
        <source>The Korvix service is not running, so this applet cannot do anything. Start it with &quot;Start Korvix service&quot; in the applet&apos;s menu, or run: %1</source>
        <translation>Η υπηρεσία Korvix δεν εκτελείται, οπότε αυτή η εφαρμογή δεν μπορεί να κάνει τίποτα. Ξεκινήστε την με την επιλογή «Έναρξη υπηρεσίας Korvix» στο μενού της εφαρμογής ή εκτελέστε: %1</translation>
    </message>
    <message>
        <source>Korvix has found a damaged DNS server configuration and is setting OpenDNS as the default DNS servers.</source>
        <translation>Το Korvix βρήκε κατεστραμμένη ρύθμιση διακομιστών DNS και ορίζει τους διακομιστές OpenDNS ως προεπιλεγμένους.</translation>
    </message>
    <message>
        <source>Korvix has set OpenDNS as the default DNS servers.</source>
        <translation>Το Korvix όρισε τους διακομιστές OpenDNS ως προεπιλεγμένους διακομιστές DNS.</translation>
    </message>
    <message>
        <source>Korvix could not set OpenDNS as the default DNS servers.</source>
        <translation>Το Korvix δεν μπόρεσε να ορίσει τους διακομιστές OpenDNS ως προεπιλεγμένους διακομιστές DNS.</translation>
    </message>
    <message>
        <source>Please wait while the modem synchronizes with the line.</source>
        <translation>Περιμένετε όσο το μόντεμ συγχρονίζεται με τη γραμμή.</translation>
    </message>
    <message>
        <source>The connection could not be established because the modem failed to synchronize.</source>
        <translation>Η σύνδεση δεν ήταν δυνατή επειδή το μόντεμ απέτυχε να συγχρονιστεί.</translation>
    </message>
    <message>
        <source>Please wait while the modem&apos;s driver is being compiled.</source>
        <translation>Περιμένετε όσο γίνεται μεταγλώττιση του οδηγού του μόντεμ.</translation>
    </message>
    <message>
        <source>The modem&apos;s driver could not be compiled, so most probably no connection can be established. Please make a log with Korvix Diagnostic Log (Generate log in the applet&apos;s menu) and send it to us: we will try to help you.</source>
        <translation>Δεν ήταν δυνατή η μεταγλώττιση του οδηγού του μόντεμ, οπότε πιθανότατα δεν θα μπορεί να γίνει σύνδεση. Δημιουργήστε ένα αρχείο καταγραφής με το Korvix Diagnostic Log (Δημιουργία αρχείου καταγραφής στο μενού της εφαρμογής) και στείλτε το σε εμάς: θα προσπαθήσουμε να σας βοηθήσουμε.</translation>
    </message>
    <message>
        <source>Compilation succeeded</source>
        <translation>Η μεταγλώττιση ολοκληρώθηκε</translation>
    </message>
    <message>
        <source>The modem&apos;s driver has been compiled. You should now be able to connect.</source>
        <translation>Ο οδηγός του μόντεμ μεταγλωττίστηκε. Τώρα θα πρέπει να μπορείτε να συνδεθείτε.</translation>
    </message>
    <message>
        <source>The modem is not plugged in.</source>
        <translation>Το μόντεμ δεν είναι συνδεδεμένο.</translation>
    </message>
    <message>
        <source>The applet has lost the connection with the Korvix service. Probably the service has been stopped.</source>
        <translation>Η εφαρμογή έχασε τη σύνδεση με την υπηρεσία Korvix. Πιθανότατα η υπηρεσία σταμάτησε.</translation>
    </message>
    <message>
        <source>Korvix Diagnostic Log</source>
        <translation>Korvix Diagnostic Log</translation>
    </message>
    <message>
        <source>Korvix Diagnostic Log could not be started (%1).</source>
        <translation>Δεν ήταν δυνατή η εκκίνηση του Korvix Diagnostic Log (%1).</translation>
    </message>
    <message>
        <source>The default modem is the one the Korvix service connects with.</source>
        <translation>Προεπιλεγμένο μόντεμ είναι αυτό με το οποίο συνδέεται η υπηρεσία Korvix.</translation>
    </message>
    <message>
        <source>The modem has been unplugged.</source>
        <translation>Το μόντεμ αποσυνδέθηκε.</translation>
    </message>
    <message>
        <source>The new modem has been unplugged.</source>
        <translation>Το νέο μόντεμ αποσυνδέθηκε.</translation>
    </message>
    <message>
        <source>The account data has been changed.</source>
        <translation>Τα στοιχεία του λογαριασμού άλλαξαν.</translation>
    </message>
    <message>
        <source>An error occurred while changing the account data.</source>
        <translation>Παρουσιάστηκε σφάλμα κατά την αλλαγή των στοιχείων του λογαριασμού.</translation>
    </message>
    <message>
        <source>The provider did not accept your login or password, so correct them in the settings and connect again.</source>
        <translation>Ο πάροχος δεν δέχτηκε το όνομα χρήστη ή τον κωδικό σας, οπότε διορθώστε τα στις ρυθμίσεις και συνδεθείτε ξανά.</translation>
    </message>
    <message>
        <source>&amp;Open settings</source>
        <translation>Ά&amp;νοιγμα ρυθμίσεων</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Κλείσιμο</translation>
    </message>
    <message>
        <source>Only root and members of the group netdev may change the settings.</source>
        <translation>Μόνο ο root και τα μέλη της ομάδας netdev μπορούν να αλλάξουν τις ρυθμίσεις.</translation>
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
    <message>
        <source>Connection Monitor</source>
        <translation>Παρακολούθηση σύνδεσης</translation>
    </message>
    <message>
        <source>S&amp;tart Korvix service</source>
        <translation>Έναρ&amp;ξη υπηρεσίας Korvix</translation>
    </message>
    <message>
        <source>Korvix service is not running</source>
        <translation>Η υπηρεσία Korvix δεν εκτελείται</translation>
    </message>
    <message>
        <source>Korvix service is busy</source>
        <translation>Η υπηρεσία Korvix είναι απασχολημένη</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Αποσύνδεση</translation>
    </message>
</context>
<context>
    <name>ServiceStarter</name>
    <message>
        <source>pkexec is not installed; run as root: %1</source>
        <translation>Το pkexec δεν είναι εγκατεστημένο· εκτελέστε ως root: %1</translation>
    </message>
    <message>
        <source>You are not allowed to start the Korvix service.</source>
        <translation>Δεν έχετε δικαίωμα να ξεκινήσετε την υπηρεσία Korvix.</translation>
    </message>
    <message>
        <source>The Korvix service could not be started.</source>
        <translation>Δεν ήταν δυνατή η εκκίνηση της υπηρεσίας Korvix.</translation>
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
        <translation> λεπ.</translation>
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
    <message>
        <source>Sh&amp;ow password</source>
        <translation>Εμφάνιση &amp;κωδικού</translation>
    </message>
    <message>
        <source>Korvix service is not running, so its settings cannot be shown or changed. Start it from the applet&apos;s menu.</source>
        <translation>Η υπηρεσία Korvix δεν εκτελείται, οπότε οι ρυθμίσεις της δεν μπορούν να εμφανιστούν ή να αλλάξουν. Ξεκινήστε την από το μενού της εφαρμογής.</translation>
    </message>
    <message>
        <source>The Korvix service does not answer: it may be compiling the modem&apos;s driver. Try again in a minute.</source>
        <translation>Η υπηρεσία Korvix δεν απαντά: ίσως μεταγλωττίζει τον οδηγό του μόντεμ. Δοκιμάστε ξανά σε ένα λεπτό.</translation>
    </message>
    <message>
        <source>Only root and members of the group netdev may see the account and change the settings.</source>
        <translation>Μόνο ο root και τα μέλη της ομάδας netdev μπορούν να δουν τον λογαριασμό και να αλλάξουν τις ρυθμίσεις.</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση των ρυθμίσεων: %1</translation>
    </message>
</context>
</TS>
