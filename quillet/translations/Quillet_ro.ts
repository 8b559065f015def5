<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name>FinishPage</name>
    <message>
        <source>Finish</source>
        <translation>Încheiere</translation>
    </message>
    <message>
        <source>Log has been successfully generated in &lt;u&gt;%2&lt;/u&gt;.</source>
        <translation>Jurnalul a fost generat cu succes în &lt;u&gt;%2&lt;/u&gt;.</translation>
    </message>
    <message>
        <source>Failed to generate log in &lt;u&gt;%2&lt;/u&gt;.</source>
        <translation>Generarea jurnalului în &lt;u&gt;%2&lt;/u&gt; a eșuat.</translation>
    </message>
    <message>
        <source>Press &lt;i&gt;Finish&lt;/i&gt; to quit.</source>
        <translation>Apăsați &lt;i&gt;Terminare&lt;/i&gt; pentru a ieși.</translation>
    </message>
    <message>
        <source>When the log has been generated, a message will be shown below.</source>
        <translation>După ce jurnalul va fi generat, mai jos va apărea un mesaj.</translation>
    </message>
</context>
<context>
    <name>IntroPage</name>
    <message>
        <source>Introduction</source>
        <translation>Introducere</translation>
    </message>
    <message>
        <source>This wizard will help you generate a log. All you have to do is answer a few questions.</source>
        <translation>Acest asistent vă va ajuta să generați un jurnal. Tot ce trebuie să faceți este să răspundeți la câteva întrebări.</translation>
    </message>
</context>
<context>
    <name>QuestionYesNoPage</name>
    <message>
        <source>Question %1 of %2</source>
        <translation>Întrebarea %1 din %2</translation>
    </message>
    <message>
        <source>Yes.</source>
        <translation>Da.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nu.</translation>
    </message>
</context>
<context>
    <name>Quillet</name>
    <message>
        <source>Your system has been updated and the connection stopped working. True?</source>
        <translation>Sistemul dumneavoastră a fost actualizat și conexiunea a încetat să funcționeze. Adevărat?</translation>
    </message>
    <message>
        <source>You can connect and browse web pages but it (browsing) is very slow. True?</source>
        <translation>Vă puteți conecta și puteți naviga pe pagini web, dar navigarea este foarte lentă. Adevărat?</translation>
    </message>
    <message>
        <source>You can connect but you can &lt;b&gt;not&lt;/b&gt; browse web pages at all. True?</source>
        <translation>Vă puteți conecta, dar &lt;b&gt;nu&lt;/b&gt; puteți naviga deloc pe pagini web. Adevărat?</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>Î&amp;napoi</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>Îna&amp;inte</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anulare</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Terminare</translation>
    </message>
    <message>
        <source>Your modem does &lt;b&gt;not&lt;/b&gt; synchronize at all and you cannot connect. True?</source>
        <translation>Modemul dumneavoastră &lt;b&gt;nu&lt;/b&gt; se sincronizează deloc și nu vă puteți conecta. Adevărat?</translation>
    </message>
    <message>
        <source>You cannot connect, but on another system on the same computer the connection works properly. True?</source>
        <translation>Nu vă puteți conecta, dar pe un alt sistem de pe același calculator conexiunea funcționează corect. Adevărat?</translation>
    </message>
    <message>
        <source>Korvix Diagnostic Log</source>
        <translation>Jurnal de diagnosticare Korvix</translation>
    </message>
</context>
<context>
    <name>ReviewPage</name>
    <message>
        <source>Review</source>
        <translation>Verificare</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Întrebare</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Răspuns</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Below are your answers to the questions. If you want to change any answer, go back.</source>
        <translation>Mai jos sunt răspunsurile dumneavoastră la întrebări. Dacă doriți să schimbați vreun răspuns, mergeți înapoi.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(niciuna)</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
</context>
<context>
    <name>SummaryPage</name>
    <message>
        <source>Summary</source>
        <translation>Rezumat</translation>
    </message>
    <message>
        <source>Here you can describe your problem in detail or, if you want to, express an opinion about Korvix.</source>
        <translation>Aici puteți descrie problema în detaliu sau, dacă doriți, vă puteți exprima părerea despre Korvix.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opțional</translation>
    </message>
</context>
</TS>
