<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>FinishPage</name>
    <message>
        <source>Finish</source>
        <translation>Завершение</translation>
    </message>
    <message>
        <source>Log has been successfully generated in &lt;u&gt;%2&lt;/u&gt;.</source>
        <translation>Журнал успешно сохранён в &lt;u&gt;%2&lt;/u&gt;.</translation>
    </message>
    <message>
        <source>Failed to generate log in &lt;u&gt;%2&lt;/u&gt;.</source>
        <translation>Не удалось сохранить журнал в &lt;u&gt;%2&lt;/u&gt;.</translation>
    </message>
    <message>
        <source>Press &lt;i&gt;Finish&lt;/i&gt; to quit.</source>
        <translation>Нажмите &lt;i&gt;Готово&lt;/i&gt;, чтобы выйти.</translation>
    </message>
    <message>
        <source>When the log has been generated, a message will be shown below.</source>
        <translation>Когда журнал будет создан, ниже появится сообщение.</translation>
    </message>
</context>
<context>
    <name>IntroPage</name>
    <message>
        <source>Introduction</source>
        <translation>Введение</translation>
    </message>
    <message>
        <source>This wizard will help you generate a log. All you have to do is answer a few questions.</source>
        <translation>Этот мастер поможет вам создать журнал. Вам нужно лишь ответить на несколько вопросов.</translation>
    </message>
</context>
<context>
    <name>QuestionYesNoPage</name>
    <message>
        <source>Question %1 of %2</source>
        <translation>Вопрос %1 из %2</translation>
    </message>
    <message>
        <source>Yes.</source>
        <translation>Да.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Нет.</translation>
    </message>
</context>
<context>
    <name>Quillet</name>
    <message>
        <source>Your system has been updated and the connection stopped working. True?</source>
        <translation>Ваша система была обновлена, и подключение перестало работать. Верно?</translation>
    </message>
    <message>
        <source>You can connect and browse web pages but it (browsing) is very slow. True?</source>
        <translation>Вы можете подключиться и открывать веб-страницы, но они загружаются очень медленно. Верно?</translation>
    </message>
    <message>
        <source>You can connect but you can &lt;b&gt;not&lt;/b&gt; browse web pages at all. True?</source>
        <translation>Вы можете подключиться, но совсем &lt;b&gt;не&lt;/b&gt; можете открывать веб-страницы. Верно?</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Далее</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Готово</translation>
    </message>
    <message>
        <source>Your modem does &lt;b&gt;not&lt;/b&gt; synchronize at all and you cannot connect. True?</source>
        <translation>Ваш модем вообще &lt;b&gt;не&lt;/b&gt; синхронизируется, и вы не можете подключиться. Верно?</translation>
    </message>
    <message>
        <source>You cannot connect, but on another system on the same computer the connection works properly. True?</source>
        <translation>Вы не можете подключиться, но в другой системе на этом же компьютере подключение работает нормально. Верно?</translation>
    </message>
    <message>
        <source>Korvix Diagnostic Log</source>
        <translation>Диагностический журнал Korvix</translation>
    </message>
</context>
<context>
    <name>ReviewPage</name>
    <message>
        <source>Review</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Ответ</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Below are your answers to the questions. If you want to change any answer, go back.</source>
        <translation>Ниже приведены ваши ответы на вопросы. Если хотите изменить какой-либо ответ, вернитесь назад.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(нет)</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
</context>
<context>
    <name>SummaryPage</name>
    <message>
        <source>Summary</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Here you can describe your problem in detail or, if you want to, express an opinion about Korvix.</source>
        <translation>Здесь вы можете подробно описать свою проблему или, если хотите, высказать мнение о Korvix.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Необязательно</translation>
    </message>
</context>
</TS>
