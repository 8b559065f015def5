<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>FinishPage</name>
    <message>
        <source>Finish</source>
        <translation>Ολοκλήρωση</translation>
    </message>
    <message>
        <source>Log has been successfully generated in &lt;u&gt;%2&lt;/u&gt;.</source>
        <translation>Το αρχείο καταγραφής δημιουργήθηκε με επιτυχία στο &lt;u&gt;%2&lt;/u&gt;.</translation>
    </message>
    <message>
        <source>Failed to generate log in &lt;u&gt;%2&lt;/u&gt;.</source>
        <translation>Η δημιουργία του αρχείου καταγραφής στο &lt;u&gt;%2&lt;/u&gt; απέτυχε.</translation>
    </message>
    <message>
        <source>Press &lt;i&gt;Finish&lt;/i&gt; to quit.</source>
        <translation>Πατήστε &lt;i&gt;Τέλος&lt;/i&gt; για έξοδο.</translation>
    </message>
    <message>
        <source>When the log has been generated, a message will be shown below.</source>
        <translation>Μόλις δημιουργηθεί το αρχείο καταγραφής, θα εμφανιστεί ένα μήνυμα παρακάτω.</translation>
    </message>
</context>
<context>
    <name>IntroPage</name>
    <message>
        <source>Introduction</source>
        <translation>Εισαγωγή</translation>
    </message>
    <message>
        <source>This wizard will help you generate a log. All you have to do is answer a few questions.</source>
        <translation>Αυτός ο οδηγός θα σας βοηθήσει να δημιουργήσετε ένα αρχείο καταγραφής. Το μόνο που χρειάζεται είναι να απαντήσετε σε λίγες ερωτήσεις.</translation>
    </message>
</context>
<context>
    <name>QuestionYesNoPage</name>
    <message>
        <source>Question %1 of %2</source>
        <translation>Ερώτηση %1 από %2</translation>
    </message>
    <message>
        <source>Yes.</source>
        <translation>Ναι.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Όχι.</translation>
    </message>
</context>
<context>
    <name>Quillet</name>
    <message>
        <source>Your system has been updated and the connection stopped working. True?</source>
        <translation>Το σύστημά σας ενημερώθηκε και η σύνδεση σταμάτησε να λειτουργεί. Ισχύει;</translation>
    </message>
    <message>
        <source>You can connect and browse web pages but it (browsing) is very slow. True?</source>
        <translation>Μπορείτε να συνδεθείτε και να περιηγηθείτε σε ιστοσελίδες, αλλά η περιήγηση είναι πολύ αργή. Ισχύει;</translation>
    </message>
    <message>
        <source>You can connect but you can &lt;b&gt;not&lt;/b&gt; browse web pages at all. True?</source>
        <translation>Μπορείτε να συνδεθείτε, αλλά &lt;b&gt;δεν&lt;/b&gt; μπορείτε να περιηγηθείτε καθόλου σε ιστοσελίδες. Ισχύει;</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Πίσω</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Επόμενο</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Ακύρωση</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Τέλος</translation>
    </message>
    <message>
        <source>Your modem does &lt;b&gt;not&lt;/b&gt; synchronize at all and you cannot connect. True?</source>
        <translation>Το μόντεμ σας &lt;b&gt;δεν&lt;/b&gt; συγχρονίζεται καθόλου και δεν μπορείτε να συνδεθείτε. Ισχύει;</translation>
    </message>
    <message>
        <source>You cannot connect, but on another system on the same computer the connection works properly. True?</source>
        <translation>Δεν μπορείτε να συνδεθείτε, αλλά σε άλλο σύστημα στον ίδιο υπολογιστή η σύνδεση λειτουργεί κανονικά. Ισχύει;</translation>
    </message>
    <message>
        <source>Korvix Diagnostic Log</source>
        <translation>Διαγνωστικό αρχείο καταγραφής Korvix</translation>
    </message>
</context>
<context>
    <name>ReviewPage</name>
    <message>
        <source>Review</source>
        <translation>Επισκόπηση</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Ερώτηση</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Απάντηση</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Below are your answers to the questions. If you want to change any answer, go back.</source>
        <translation>Παρακάτω βρίσκονται οι απαντήσεις σας στις ερωτήσεις. Αν θέλετε να αλλάξετε κάποια απάντηση, επιστρέψτε πίσω.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(καμία)</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
</context>
<context>
    <name>SummaryPage</name>
    <message>
        <source>Summary</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Here you can describe your problem in detail or, if you want to, express an opinion about Korvix.</source>
        <translation>Εδώ μπορείτε να περιγράψετε αναλυτικά το πρόβλημά σας ή, αν θέλετε, να εκφράσετε τη γνώμη σας για το Korvix.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Προαιρετικό</translation>
    </message>
</context>
</TS>
