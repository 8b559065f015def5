<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>Account</name>
    <message>
        <source>It must not be empty.</source>
        <translation>Δεν πρέπει να είναι κενό.</translation>
    </message>
    <message>
        <source>It must not begin with &quot;@&quot;: the connection would read it as the name of a file holding the password.</source>
        <translation>Δεν πρέπει να ξεκινά με «@»: η σύνδεση θα το διάβαζε ως όνομα αρχείου που περιέχει τον κωδικό.</translation>
    </message>
    <message>
        <source>It must not contain line breaks or other control characters.</source>
        <translation>Δεν πρέπει να περιέχει αλλαγές γραμμής ή άλλους χαρακτήρες ελέγχου.</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; can not be written to the PPP secrets files; please use only Latin-1 characters.</source>
        <translation>Ο χαρακτήρας «%1» δεν μπορεί να γραφτεί στα αρχεία μυστικών του PPP· χρησιμοποιήστε μόνο χαρακτήρες Latin-1.</translation>
    </message>
    <message>
        <source>It must not be longer than %1 characters.</source>
        <translation>Δεν πρέπει να ξεπερνά τους %1 χαρακτήρες.</translation>
    </message>
</context>
<context>
    <name>Korvix_Cmd</name>
    <message>
        <source>No more input, the configuration is aborted.</source>
        <translation>Δεν υπάρχει άλλη είσοδος, η ρύθμιση διακόπηκε.</translation>
    </message>
    <message>
        <source>Enter login:</source>
        <translation>Εισαγάγετε όνομα χρήστη:</translation>
    </message>
    <message>
        <source>Enter password:</source>
        <translation>Εισαγάγετε κωδικό πρόσβασης:</translation>
    </message>
    <message>
        <source>Login cannot be empty!</source>
        <translation>Το όνομα χρήστη δεν μπορεί να είναι κενό!</translation>
    </message>
    <message>
        <source>Password cannot be empty!</source>
        <translation>Ο κωδικός πρόσβασης δεν μπορεί να είναι κενός!</translation>
    </message>
    <message>
        <source>Welcome to %1!</source>
        <translation>Καλώς ήρθατε στο %1!</translation>
    </message>
    <message>
        <source>Configuration finished, but these steps failed and the connection may not work:</source>
        <translation>Η ρύθμιση ολοκληρώθηκε, αλλά αυτά τα βήματα απέτυχαν και η σύνδεση ίσως να μη λειτουργεί:</translation>
    </message>
    <message>
        <source>If the connection still does not work, generate a diagnostic log with %1 and send it to us at %2.</source>
        <translation>Αν η σύνδεση εξακολουθεί να μη λειτουργεί, δημιουργήστε ένα διαγνωστικό αρχείο καταγραφής με το %1 και στείλτε το σε εμάς στη διεύθυνση %2.</translation>
    </message>
    <message>
        <source>No provider database could be read, the configuration is aborted.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση καμίας βάσης παρόχων, η ρύθμιση διακόπηκε.</translation>
    </message>
    <message>
        <source>Please choose a country:</source>
        <translation>Επιλέξτε χώρα:</translation>
    </message>
    <message>
        <source>0. Back and choose another country</source>
        <translation>0. Πίσω για επιλογή άλλης χώρας</translation>
    </message>
    <message>
        <source>Please choose a service:</source>
        <translation>Επιλέξτε υπηρεσία:</translation>
    </message>
    <message>
        <source>Chosen country:	%1.</source>
        <translation>Επιλεγμένη χώρα:	%1.</translation>
    </message>
    <message>
        <source>Chosen service:	%1.</source>
        <translation>Επιλεγμένη υπηρεσία:	%1.</translation>
    </message>
    <message>
        <source>Service login:	%1.</source>
        <translation>Όνομα χρήστη υπηρεσίας:	%1.</translation>
    </message>
    <message>
        <source>Service password:	%1.</source>
        <translation>Κωδικός υπηρεσίας:	%1.</translation>
    </message>
    <message>
        <source>Are the above settings correct?</source>
        <translation>Είναι σωστές οι παραπάνω ρυθμίσεις;</translation>
    </message>
    <message>
        <source>1. Yes, continue.</source>
        <translation>1. Ναι, συνέχεια.</translation>
    </message>
    <message>
        <source>2. No, change login and/or password.</source>
        <translation>2. Όχι, αλλαγή ονόματος χρήστη και/ή κωδικού.</translation>
    </message>
    <message>
        <source>3. No, go back and choose another country and/or service.</source>
        <translation>3. Όχι, πίσω για επιλογή άλλης χώρας και/ή υπηρεσίας.</translation>
    </message>
    <message>
        <source>No volumes available.</source>
        <translation>Δεν υπάρχουν διαθέσιμοι τόμοι.</translation>
    </message>
    <message>
        <source>%1. Refresh the volumes list</source>
        <translation>%1. Ανανέωση της λίστας τόμων</translation>
    </message>
    <message>
        <source>Choose a volume:</source>
        <translation>Επιλέξτε τόμο:</translation>
    </message>
    <message>
        <source>Error! Your modem is incompatible with 64 bit architecture.
If you want to use this modem, you have to install 32 bit
version of your system. Aborting...</source>
        <translation>Σφάλμα! Το μόντεμ σας δεν είναι συμβατό με την αρχιτεκτονική 64 bit.
Για να χρησιμοποιήσετε αυτό το μόντεμ, πρέπει να εγκαταστήσετε την έκδοση 32 bit
του συστήματός σας. Ματαίωση...</translation>
    </message>
    <message>
        <source>Please insert a disc into the drive and press Enter to refresh the list.</source>
        <translation>Τοποθετήστε έναν δίσκο στη μονάδα και πατήστε Enter για ανανέωση της λίστας.</translation>
    </message>
    <message>
        <source>1. Yes, install them without verification.</source>
        <translation>1. Ναι, εγκατάσταση χωρίς επαλήθευση.</translation>
    </message>
    <message>
        <source>2. No, do not install them.</source>
        <translation>2. Όχι, να μην εγκατασταθούν.</translation>
    </message>
</context>
<context>
    <name>Korvix_GUI</name>
    <message>
        <source>Welcome to Korvix - a tool that helps you configure your ADSL connection on Linux Operating System.

Before you start, please unplug your modem from the computer and press the &quot;Next&quot; button to continue.</source>
        <translation>Καλώς ήρθατε στο Korvix - ένα εργαλείο που σας βοηθά να ρυθμίσετε τη σύνδεση ADSL στο λειτουργικό σύστημα Linux.

Πριν ξεκινήσετε, αποσυνδέστε το μόντεμ από τον υπολογιστή και πατήστε το κουμπί «Επόμενο» για να συνεχίσετε.</translation>
    </message>
    <message>
        <source>All you have to do is choose your country and service from the lists on the right, type the service login and password and click &quot;Next&quot; to start the configuration.

It is possible that you will have to insert your system installation disc into the drive. Please do so when Korvix asks you for it.</source>
        <translation>Το μόνο που χρειάζεται είναι να επιλέξετε τη χώρα και την υπηρεσία σας από τις λίστες στα δεξιά, να πληκτρολογήσετε το όνομα χρήστη και τον κωδικό της υπηρεσίας και να πατήσετε «Επόμενο» για να ξεκινήσει η ρύθμιση.

Ίσως χρειαστεί να τοποθετήσετε τον δίσκο εγκατάστασης του συστήματός σας στη μονάδα. Κάντε το όταν σας το ζητήσει το Korvix.</translation>
    </message>
    <message>
        <source>Please be patient. The configuration may take from a few seconds to several minutes - it depends on your system and your modem.</source>
        <translation>Παρακαλούμε κάντε υπομονή. Η ρύθμιση μπορεί να διαρκέσει από λίγα δευτερόλεπτα έως αρκετά λεπτά - εξαρτάται από το σύστημα και το μόντεμ σας.</translation>
    </message>
    <message>
        <source>Configuration finished successfully. Press &quot;Quit&quot; to exit the application. It is strongly recommended to reboot your computer now because some modems need this.

You can easily manage your connection via the Connection Monitor provided with Korvix.</source>
        <translation>Η ρύθμιση ολοκληρώθηκε με επιτυχία. Πατήστε «Έξοδος» για να κλείσετε την εφαρμογή. Συνιστάται ιδιαίτερα να επανεκκινήσετε τώρα τον υπολογιστή, επειδή κάποια μόντεμ το χρειάζονται.

Μπορείτε εύκολα να διαχειρίζεστε τη σύνδεσή σας από την Παρακολούθηση σύνδεσης που συνοδεύει το Korvix.</translation>
    </message>
    <message>
        <source>Configuration finished, but these steps failed and the connection may not work:</source>
        <translation>Η ρύθμιση ολοκληρώθηκε, αλλά αυτά τα βήματα απέτυχαν και η σύνδεση ίσως να μη λειτουργεί:</translation>
    </message>
    <message>
        <source>Korvix %1</source>
        <translation>Korvix %1</translation>
    </message>
    <message>
        <source>Provider settings</source>
        <translation>Ρυθμίσεις παρόχου</translation>
    </message>
    <message>
        <source>Set OpenDNS servers as default</source>
        <translation>Ορισμός των διακομιστών OpenDNS ως προεπιλογής</translation>
    </message>
    <message>
        <source>Establish connection while booting system</source>
        <translation>Σύνδεση κατά την εκκίνηση του συστήματος</translation>
    </message>
    <message>
        <source>Establish connection when user plugs modem in</source>
        <translation>Σύνδεση όταν ο χρήστης συνδέει το μόντεμ</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Προσαρμοσμένες ρυθμίσεις</translation>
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
        <translation>Πρωτόκολλο:</translation>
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
        <source>&amp;Country:</source>
        <translation>Χώ&amp;ρα:</translation>
    </message>
    <message>
        <source>&amp;Service:</source>
        <translation>&amp;Υπηρεσία:</translation>
    </message>
    <message>
        <source>Please plug your modem in.</source>
        <translation>Παρακαλούμε συνδέστε το μόντεμ σας.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Login: %1</source>
        <translation>Όνομα χρήστη: %1</translation>
    </message>
    <message>
        <source>Password: %1</source>
        <translation>Κωδικός: %1</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>If the connection still does not work, press &quot;Generate Log&quot; and send the log to us at %1.</source>
        <translation>Αν η σύνδεση εξακολουθεί να μη λειτουργεί, πατήστε «Δημιουργία αρχείου καταγραφής» και στείλτε μας το αρχείο στη διεύθυνση %1.</translation>
    </message>
    <message>
        <source>Modem found:
%1.</source>
        <translation>Βρέθηκε μόντεμ:
%1.</translation>
    </message>
    <message>
        <source>Cannot quit!</source>
        <translation>Δεν είναι δυνατή η έξοδος!</translation>
    </message>
    <message>
        <source>The application cannot quit now because some important system actions are running...</source>
        <translation>Η εφαρμογή δεν μπορεί να κλείσει τώρα, επειδή εκτελούνται σημαντικές λειτουργίες του συστήματος...</translation>
    </message>
    <message>
        <source>Do you want to quit?</source>
        <translation>Θέλετε να κλείσετε;</translation>
    </message>
    <message>
        <source>Do you really want to quit the application?</source>
        <translation>Θέλετε πραγματικά να κλείσετε την εφαρμογή;</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ναι</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>Ό&amp;χι</translation>
    </message>
    <message>
        <source>introduction</source>
        <translation>εισαγωγή</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>ρυθμίσεις</translation>
    </message>
    <message>
        <source>configuration</source>
        <translation>διαμόρφωση</translation>
    </message>
    <message>
        <source>finish</source>
        <translation>ολοκλήρωση</translation>
    </message>
    <message>
        <source>Configuring...</source>
        <translation>Ρύθμιση...</translation>
    </message>
    <message>
        <source>Generate Log</source>
        <translation>Δημιουργία αρχείου καταγραφής</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Επόμενο</translation>
    </message>
    <message>
        <source>Korvix Diagnostic Log could not be started (%1).</source>
        <translation>Δεν ήταν δυνατή η εκκίνηση του «Διαγνωστικό αρχείο καταγραφής Korvix» (%1).</translation>
    </message>
    <message>
        <source>Configuration has been aborted because of an incompatible architecture - the modem&apos;s manufacturer does not provide any 64-bit compatible driver. You have to install the 32-bit version of your system. We are sorry...</source>
        <translation>Η ρύθμιση ματαιώθηκε λόγω μη συμβατής αρχιτεκτονικής - ο κατασκευαστής του μόντεμ δεν παρέχει οδηγό συμβατό με 64 bit. Πρέπει να εγκαταστήσετε την έκδοση 32 bit του συστήματός σας. Λυπούμαστε...</translation>
    </message>
</context>
<context>
    <name>Korvix_Thread</name>
    <message>
        <source>Getting system information...</source>
        <translation>Λήψη πληροφοριών συστήματος...</translation>
    </message>
    <message>
        <source>  Kernel: %1</source>
        <translation>  Πυρήνας: %1</translation>
    </message>
    <message>
        <source>  Architecture: %1</source>
        <translation>  Αρχιτεκτονική: %1</translation>
    </message>
    <message>
        <source>  System: %1 %2</source>
        <translation>  Σύστημα: %1 %2</translation>
    </message>
    <message>
        <source>Please plug your modem in</source>
        <translation>Παρακαλούμε συνδέστε το μόντεμ σας</translation>
    </message>
    <message>
        <source>Installing development packages...</source>
        <translation>Εγκατάσταση πακέτων ανάπτυξης...</translation>
    </message>
    <message>
        <source>Development packages from CD installed successfully</source>
        <translation>Τα πακέτα ανάπτυξης από το CD εγκαταστάθηκαν με επιτυχία</translation>
    </message>
    <message>
        <source>Basic packages from CD installed successfully</source>
        <translation>Τα βασικά πακέτα από το CD εγκαταστάθηκαν με επιτυχία</translation>
    </message>
    <message>
        <source>Development packages from CD installation failed!</source>
        <translation>Η εγκατάσταση των πακέτων ανάπτυξης από το CD απέτυχε!</translation>
    </message>
    <message>
        <source>Basic packages from CD installation failed!</source>
        <translation>Η εγκατάσταση των βασικών πακέτων από το CD απέτυχε!</translation>
    </message>
    <message>
        <source>Installing the development packages</source>
        <translation>Εγκατάσταση των πακέτων ανάπτυξης</translation>
    </message>
    <message>
        <source>Installing the basic packages</source>
        <translation>Εγκατάσταση των βασικών πακέτων</translation>
    </message>
    <message>
        <source>Make sure the package sources can be reached (or have the installation disc at hand), then run Korvix again.</source>
        <translation>Βεβαιωθείτε ότι οι πηγές πακέτων είναι προσβάσιμες (ή έχετε διαθέσιμο τον δίσκο εγκατάστασης) και εκτελέστε ξανά το Korvix.</translation>
    </message>
    <message>
        <source>Preparing driver...</source>
        <translation>Προετοιμασία οδηγού...</translation>
    </message>
    <message>
        <source>    No driver source is shipped in %1: the driver was not built!</source>
        <translation>    Δεν παρέχεται πηγαίος κώδικας οδηγού στο %1: ο οδηγός δεν μεταγλωττίστηκε!</translation>
    </message>
    <message>
        <source>Building the modem driver</source>
        <translation>Μεταγλώττιση του οδηγού του μόντεμ</translation>
    </message>
    <message>
        <source>This copy of Korvix carries no driver source for your modem: install the complete Korvix package, then run Korvix again.</source>
        <translation>Αυτό το αντίγραφο του Korvix δεν περιέχει τον πηγαίο κώδικα του οδηγού για το μόντεμ σας: εγκαταστήστε το πλήρες πακέτο Korvix και εκτελέστε ξανά το Korvix.</translation>
    </message>
    <message>
        <source>  Compiling driver...</source>
        <translation>  Μεταγλώττιση οδηγού...</translation>
    </message>
    <message>
        <source>    Driver compilation failed!</source>
        <translation>    Η μεταγλώττιση του οδηγού απέτυχε!</translation>
    </message>
    <message>
        <source>Check that the development packages for the running kernel are installed (the build log is in /opt/korvix/logs), then run Korvix again.</source>
        <translation>Ελέγξτε ότι είναι εγκατεστημένα τα πακέτα ανάπτυξης για τον πυρήνα που εκτελείται (το αρχείο καταγραφής της μεταγλώττισης βρίσκεται στο /opt/korvix/logs) και εκτελέστε ξανά το Korvix.</translation>
    </message>
    <message>
        <source>  Installing driver</source>
        <translation>  Εγκατάσταση οδηγού</translation>
    </message>
    <message>
        <source>    Driver installation failed!</source>
        <translation>    Η εγκατάσταση του οδηγού απέτυχε!</translation>
    </message>
    <message>
        <source>    Restoring old driver...</source>
        <translation>    Επαναφορά του παλιού οδηγού...</translation>
    </message>
    <message>
        <source>Installing the modem driver</source>
        <translation>Εγκατάσταση του οδηγού του μόντεμ</translation>
    </message>
    <message>
        <source>The previous driver was put back; restart the computer and run Korvix again.</source>
        <translation>Ο προηγούμενος οδηγός επαναφέρθηκε· επανεκκινήστε τον υπολογιστή και εκτελέστε ξανά το Korvix.</translation>
    </message>
    <message>
        <source>Installing firmware packages...</source>
        <translation>Εγκατάσταση πακέτων υλικολογισμικού...</translation>
    </message>
    <message>
        <source>  Could not install the firmware packages %1!</source>
        <translation>  Δεν ήταν δυνατή η εγκατάσταση των πακέτων υλικολογισμικού %1!</translation>
    </message>
    <message>
        <source>  Could not install the firmware packages %1: they are in the %2 component of the package sources. Add %2 to the components of your package sources (/etc/apt/sources.list or /etc/apt/sources.list.d/), run apt-get update, then run Korvix again.</source>
        <translation>  Δεν ήταν δυνατή η εγκατάσταση των πακέτων υλικολογισμικού %1: βρίσκονται στο τμήμα %2 των πηγών πακέτων. Προσθέστε το %2 στα τμήματα των πηγών πακέτων σας (/etc/apt/sources.list ή /etc/apt/sources.list.d/), εκτελέστε apt-get update και έπειτα εκτελέστε ξανά το Korvix.</translation>
    </message>
    <message>
        <source>Installing firmware...</source>
        <translation>Εγκατάσταση υλικολογισμικού...</translation>
    </message>
    <message>
        <source>    No firmware is shipped for %1 (%2 is empty)!</source>
        <translation>    Δεν παρέχεται υλικολογισμικό για το %1 (το %2 είναι κενό)!</translation>
    </message>
    <message>
        <source>    Failed to install firmware: %1!</source>
        <translation>    Η εγκατάσταση του υλικολογισμικού απέτυχε: %1!</translation>
    </message>
    <message>
        <source>Creating scripts...</source>
        <translation>Δημιουργία σεναρίων...</translation>
    </message>
    <message>
        <source>  Could not write ppp options script!</source>
        <translation>  Δεν ήταν δυνατή η εγγραφή του σεναρίου επιλογών ppp!</translation>
    </message>
    <message>
        <source>  Could not write authorization scripts!</source>
        <translation>  Δεν ήταν δυνατή η εγγραφή των σεναρίων ταυτοποίησης!</translation>
    </message>
    <message>
        <source>  Could not write unicorn connection script!</source>
        <translation>  Δεν ήταν δυνατή η εγγραφή του σεναρίου σύνδεσης unicorn!</translation>
    </message>
    <message>
        <source>  Could not write PPPoA connection script!</source>
        <translation>  Δεν ήταν δυνατή η εγγραφή του σεναρίου σύνδεσης PPPoA!</translation>
    </message>
    <message>
        <source>  Could not write PPPoE connection script!</source>
        <translation>  Δεν ήταν δυνατή η εγγραφή του σεναρίου σύνδεσης PPPoE!</translation>
    </message>
    <message>
        <source>Writing the connection files</source>
        <translation>Εγγραφή των αρχείων σύνδεσης</translation>
    </message>
    <message>
        <source>Check that /etc/ppp can be written by root (a full disk or a read-only file system prevents it), then run Korvix again.</source>
        <translation>Ελέγξτε ότι ο root μπορεί να γράψει στο /etc/ppp (ένας γεμάτος δίσκος ή ένα σύστημα αρχείων μόνο για ανάγνωση το εμποδίζει) και εκτελέστε ξανά το Korvix.</translation>
    </message>
    <message>
        <source>  Could not write the daemon settings (%1)!</source>
        <translation>  Δεν ήταν δυνατή η εγγραφή των ρυθμίσεων της υπηρεσίας (%1)!</translation>
    </message>
    <message>
        <source>Saving the connection settings</source>
        <translation>Αποθήκευση των ρυθμίσεων σύνδεσης</translation>
    </message>
    <message>
        <source>Check that %1 can be written by root, then run Korvix again.</source>
        <translation>Ελέγξτε ότι ο root μπορεί να γράψει το %1 και εκτελέστε ξανά το Korvix.</translation>
    </message>
    <message>
        <source>Setting OpenDNS as the default DNS servers...</source>
        <translation>Ορισμός του OpenDNS ως προεπιλεγμένων διακομιστών DNS...</translation>
    </message>
    <message>
        <source>  Could not set the DNS servers!</source>
        <translation>  Δεν ήταν δυνατός ο ορισμός των διακομιστών DNS!</translation>
    </message>
    <message>
        <source>Setting the DNS servers</source>
        <translation>Ορισμός των διακομιστών DNS</translation>
    </message>
    <message>
        <source>Check that /etc/resolv.conf can be written, then set the servers with &quot;korvix --set-opendns&quot;.</source>
        <translation>Ελέγξτε ότι το /etc/resolv.conf μπορεί να γραφτεί και ορίστε τους διακομιστές με την εντολή «korvix --set-opendns».</translation>
    </message>
    <message>
        <source>Loading the driver...</source>
        <translation>Φόρτωση του οδηγού...</translation>
    </message>
    <message>
        <source>Restarting the DBus daemon...</source>
        <translation>Επανεκκίνηση της υπηρεσίας DBus...</translation>
    </message>
    <message>
        <source>  Failed to restart the DBus daemon!</source>
        <translation>  Η επανεκκίνηση της υπηρεσίας DBus απέτυχε!</translation>
    </message>
    <message>
        <source>Starting the Korvix Daemon</source>
        <translation>Εκκίνηση της υπηρεσίας Korvix</translation>
    </message>
    <message>
        <source>Restart the computer: the daemon starts with the system.</source>
        <translation>Επανεκκινήστε τον υπολογιστή: η υπηρεσία ξεκινά μαζί με το σύστημα.</translation>
    </message>
    <message>
        <source>Running the Korvix Daemon...</source>
        <translation>Εκκίνηση της υπηρεσίας Korvix...</translation>
    </message>
    <message>
        <source>Reloading the DBus daemon...</source>
        <translation>Επαναφόρτωση της υπηρεσίας DBus...</translation>
    </message>
    <message>
        <source>  Failed to reload the DBus daemon!</source>
        <translation>  Η επαναφόρτωση της υπηρεσίας DBus απέτυχε!</translation>
    </message>
    <message>
        <source>  Failed to register the Korvix Daemon to start at boot!</source>
        <translation>  Η καταχώριση της υπηρεσίας Korvix για εκκίνηση με το σύστημα απέτυχε!</translation>
    </message>
    <message>
        <source>Registering the Korvix Daemon to start at boot</source>
        <translation>Καταχώριση της υπηρεσίας Korvix για εκκίνηση με το σύστημα</translation>
    </message>
    <message>
        <source>Run &quot;systemctl enable %1&quot; as root.</source>
        <translation>Εκτελέστε «systemctl enable %1» ως root.</translation>
    </message>
    <message>
        <source>  Failed to start the Korvix Daemon!</source>
        <translation>  Η εκκίνηση της υπηρεσίας Korvix απέτυχε!</translation>
    </message>
    <message>
        <source>Run &quot;systemctl status %1&quot; as root to see why, or restart the computer.</source>
        <translation>Εκτελέστε «systemctl status %1» ως root για να δείτε την αιτία ή επανεκκινήστε τον υπολογιστή.</translation>
    </message>
    <message>
        <source>Waiting for disc...</source>
        <translation>Αναμονή για δίσκο...</translation>
    </message>
    <message>
        <source>The chosen volume is no longer available.</source>
        <translation>Ο επιλεγμένος τόμος δεν είναι πλέον διαθέσιμος.</translation>
    </message>
    <message>
        <source>The chosen volume could not be mounted on %1.</source>
        <translation>Δεν ήταν δυνατή η προσάρτηση του επιλεγμένου τόμου στο %1.</translation>
    </message>
    <message>
        <source>These packages cannot be authenticated: %1.</source>
        <translation>Αυτά τα πακέτα δεν μπορούν να πιστοποιηθούν: %1.</translation>
    </message>
    <message>
        <source>The installation disc carries no valid signature: nobody can tell whether its packages were changed.</source>
        <translation>Ο δίσκος εγκατάστασης δεν φέρει έγκυρη υπογραφή: κανείς δεν μπορεί να πει αν τα πακέτα του έχουν αλλοιωθεί.</translation>
    </message>
    <message>
        <source>Their source carries no valid signature: nobody can tell whether they were changed.</source>
        <translation>Η πηγή τους δεν φέρει έγκυρη υπογραφή: κανείς δεν μπορεί να πει αν έχουν αλλοιωθεί.</translation>
    </message>
    <message>
        <source>the disc &quot;%1&quot;</source>
        <translation>ο δίσκος «%1»</translation>
    </message>
    <message>
        <source>Where the packages come from:</source>
        <translation>Από πού προέρχονται τα πακέτα:</translation>
    </message>
    <message>
        <source>  %1: %2</source>
        <translation>  %1: %2</translation>
    </message>
    <message>
        <source>Install them without verification?</source>
        <translation>Να εγκατασταθούν χωρίς επαλήθευση;</translation>
    </message>
    <message>
        <source>  Not installed, as they cannot be authenticated: %1.</source>
        <translation>  Δεν εγκαταστάθηκαν, επειδή δεν μπορούν να πιστοποιηθούν: %1.</translation>
    </message>
    <message>
        <source>  Installing without verification, as agreed: %1.</source>
        <translation>  Εγκατάσταση χωρίς επαλήθευση, όπως συμφωνήθηκε: %1.</translation>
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
        <translation>Korvix - ένα εργαλείο ρύθμισης σύνδεσης ADSL.
Μπορείτε να εκτελέσετε το Korvix με τα εξής ορίσματα:

    -h ή --help:            Εμφάνιση αυτής της βοήθειας
    -c ή --command-line:    Εκτέλεση σε λειτουργία κειμένου.
          --set-opendns:    Ορισμός διακομιστών OpenDNS.</translation>
    </message>
    <message>
        <source>Unknown argument: %1</source>
        <translation>Άγνωστο όρισμα: %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>άγνωστο</translation>
    </message>
    <message>
        <source>Unsupported system</source>
        <translation>Μη υποστηριζόμενο σύστημα</translation>
    </message>
    <message>
        <source>Your system (%1) is currently unsupported.

Korvix works on these systems: %2.

Application will now quit.</source>
        <translation>Το σύστημά σας (%1) δεν υποστηρίζεται προς το παρόν.

Το Korvix λειτουργεί σε αυτά τα συστήματα: %2.

Η εφαρμογή θα κλείσει τώρα.</translation>
    </message>
    <message>
        <source>Your system (%1) is unsupported.
Korvix works on these systems: %2.</source>
        <translation>Το σύστημά σας (%1) δεν υποστηρίζεται.
Το Korvix λειτουργεί σε αυτά τα συστήματα: %2.</translation>
    </message>
    <message>
        <source>Unsupported system (%1)</source>
        <translation>Μη υποστηριζόμενο σύστημα (%1)</translation>
    </message>
    <message>
        <source>You are not the administrator!
Korvix must be run with the administrator&apos;s privileges!</source>
        <translation>Δεν είστε ο διαχειριστής!
Το Korvix πρέπει να εκτελείται με δικαιώματα διαχειριστή!</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Κρίσιμο σφάλμα</translation>
    </message>
    <message>
        <source>Korvix has not been run with the administrator&apos;s privileges. Application will now quit.</source>
        <translation>Το Korvix δεν εκτελέστηκε με δικαιώματα διαχειριστή. Η εφαρμογή θα κλείσει τώρα.</translation>
    </message>
    <message>
        <source>Korvix has detected a running package manager like apt-get or synaptic. Application cannot work while it is running.

Please close all the package managers and then run Korvix again.</source>
        <translation>Το Korvix εντόπισε έναν διαχειριστή πακέτων σε λειτουργία, όπως το apt-get ή το synaptic. Η εφαρμογή δεν μπορεί να λειτουργήσει όσο εκτελείται.

Κλείστε όλους τους διαχειριστές πακέτων και εκτελέστε ξανά το Korvix.</translation>
    </message>
    <message>
        <source>The following DNS servers have been successfully set:
%1</source>
        <translation>Οι παρακάτω διακομιστές DNS ορίστηκαν με επιτυχία:
%1</translation>
    </message>
    <message>
        <source>An error occurred while setting the OpenDNS servers!</source>
        <translation>Παρουσιάστηκε σφάλμα κατά τον ορισμό των διακομιστών OpenDNS!</translation>
    </message>
    <message>
        <source>A working package manager was detected (apt-get or synaptic, or ...).
Korvix cannot work while a package manager is running. Please close it
 and then run Korvix again.</source>
        <translation>Εντοπίστηκε διαχειριστής πακέτων σε λειτουργία (apt-get, synaptic ή άλλος).
Το Korvix δεν μπορεί να λειτουργήσει όσο εκτελείται διαχειριστής πακέτων. Κλείστε τον
 και εκτελέστε ξανά το Korvix.</translation>
    </message>
</context>
<context>
    <name>VolumeSelector</name>
    <message>
        <source>&amp;Eject</source>
        <translation>Ε&amp;ξαγωγή</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Ακύρωση</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Volume Selector</source>
        <translation>Επιλογή τόμου</translation>
    </message>
    <message>
        <source>Please insert and select your system installation volume and press OK to continue:</source>
        <translation>Τοποθετήστε και επιλέξτε τον τόμο εγκατάστασης του συστήματός σας και πατήστε OK για να συνεχίσετε:</translation>
    </message>
    <message>
        <source>Untitled</source>
        <comment>For translators: &quot;Untitled&quot; - volume.</comment>
        <translation>Χωρίς τίτλο</translation>
    </message>
    <message>
        <source>The chosen volume is no longer available. Please choose another one.</source>
        <translation>Ο επιλεγμένος τόμος δεν είναι πλέον διαθέσιμος. Επιλέξτε άλλον.</translation>
    </message>
    <message>
        <source>Cancel dialog</source>
        <translation>Παράθυρο ακύρωσης</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Τι θέλετε να κάνετε;</translation>
    </message>
    <message>
        <source>Back to Volume Selector</source>
        <translation>Επιστροφή στην επιλογή τόμου</translation>
    </message>
    <message>
        <source>Abort Configuration</source>
        <translation>Ματαίωση ρύθμισης</translation>
    </message>
    <message>
        <source>Continue Without Disc</source>
        <translation>Συνέχεια χωρίς δίσκο</translation>
    </message>
    <message>
        <source>Unsigned packages</source>
        <translation>Μη υπογεγραμμένα πακέτα</translation>
    </message>
    <message>
        <source>Install Without Verification</source>
        <translation>Εγκατάσταση χωρίς επαλήθευση</translation>
    </message>
    <message>
        <source>Do Not Install</source>
        <translation>Να μην εγκατασταθούν</translation>
    </message>
</context>
</TS>
