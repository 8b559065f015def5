<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>FinishPage</name>
    <message>
        <source>Finish</source>
        <translation>Zakończenie</translation>
    </message>
    <message>
        <source>Log has been successfully generated in &lt;u&gt;%2&lt;/u&gt;.</source>
        <translation>Log został pomyślnie wygenerowany w &lt;u&gt;%2&lt;/u&gt;.</translation>
    </message>
    <message>
        <source>Failed to generate log in &lt;u&gt;%2&lt;/u&gt;.</source>
        <translation>Nie udało się wygenerować logu w &lt;u&gt;%2&lt;/u&gt;.</translation>
    </message>
    <message>
        <source>Press &lt;i&gt;Finish&lt;/i&gt; to quit.</source>
        <translation>Naciśnij &lt;i&gt;Zakończ&lt;/i&gt;, aby wyjść.</translation>
    </message>
    <message>
        <source>When the log has been generated, a message will be shown below.</source>
        <translation>Po wygenerowaniu logu poniżej pojawi się komunikat.</translation>
    </message>
</context>
<context>
    <name>IntroPage</name>
    <message>
        <source>Introduction</source>
        <translation>Wprowadzenie</translation>
    </message>
    <message>
        <source>This wizard will help you generate a log. All you have to do is answer a few questions.</source>
        <translation>Ten kreator pomoże Ci wygenerować log. Wystarczy, że odpowiesz na kilka pytań.</translation>
    </message>
</context>
<context>
    <name>QuestionYesNoPage</name>
    <message>
        <source>Question %1 of %2</source>
        <translation>Pytanie %1 z %2</translation>
    </message>
    <message>
        <source>Yes.</source>
        <translation>Tak.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nie.</translation>
    </message>
</context>
<context>
    <name>Quillet</name>
    <message>
        <source>Your system has been updated and the connection stopped working. True?</source>
        <translation>Twój system został zaktualizowany i połączenie przestało działać. Prawda?</translation>
    </message>
    <message>
        <source>You can connect and browse web pages but it (browsing) is very slow. True?</source>
        <translation>Możesz się połączyć i przeglądać strony internetowe, ale przeglądanie jest bardzo wolne. Prawda?</translation>
    </message>
    <message>
        <source>You can connect but you can &lt;b&gt;not&lt;/b&gt; browse web pages at all. True?</source>
        <translation>Możesz się połączyć, ale w ogóle &lt;b&gt;nie&lt;/b&gt; możesz przeglądać stron internetowych. Prawda?</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Wstecz</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Dalej</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Your modem does &lt;b&gt;not&lt;/b&gt; synchronize at all and you cannot connect. True?</source>
        <translation>Twój modem w ogóle &lt;b&gt;nie&lt;/b&gt; synchronizuje się i nie możesz się połączyć. Prawda?</translation>
    </message>
    <message>
        <source>You cannot connect, but on another system on the same computer the connection works properly. True?</source>
        <translation>Nie możesz się połączyć, ale w innym systemie na tym samym komputerze połączenie działa prawidłowo. Prawda?</translation>
    </message>
    <message>
        <source>Korvix Diagnostic Log</source>
        <translation>Log diagnostyczny Korvix</translation>
    </message>
</context>
<context>
    <name>ReviewPage</name>
    <message>
        <source>Review</source>
        <translation>Przegląd</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Odpowiedź</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Below are your answers to the questions. If you want to change any answer, go back.</source>
        <translation>Poniżej znajdują się Twoje odpowiedzi na pytania. Jeśli chcesz zmienić którąś odpowiedź, wróć.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(brak)</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
</context>
<context>
    <name>SummaryPage</name>
    <message>
        <source>Summary</source>
        <translation>Opis problemu</translation>
    </message>
    <message>
        <source>Here you can describe your problem in detail or, if you want to, express an opinion about Korvix.</source>
        <translation>Tutaj możesz szczegółowo opisać swój problem lub, jeśli chcesz, wyrazić opinię o Korvix.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcjonalnie</translation>
    </message>
</context>
</TS>
