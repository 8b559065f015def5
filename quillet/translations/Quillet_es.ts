<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>FinishPage</name>
    <message>
        <source>Finish</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Log has been successfully generated in &lt;u&gt;%2&lt;/u&gt;.</source>
        <translation>El registro se ha generado correctamente en &lt;u&gt;%2&lt;/u&gt;.</translation>
    </message>
    <message>
        <source>Failed to generate log in &lt;u&gt;%2&lt;/u&gt;.</source>
        <translation>No se pudo generar el registro en &lt;u&gt;%2&lt;/u&gt;.</translation>
    </message>
    <message>
        <source>Press &lt;i&gt;Finish&lt;/i&gt; to quit.</source>
        <translation>Pulse &lt;i&gt;Finalizar&lt;/i&gt; para salir.</translation>
    </message>
    <message>
        <source>When the log has been generated, a message will be shown below.</source>
        <translation>Cuando el registro se haya generado, aparecerá un mensaje debajo.</translation>
    </message>
</context>
<context>
    <name>IntroPage</name>
    <message>
        <source>Introduction</source>
        <translation>Introducción</translation>
    </message>
    <message>
        <source>This wizard will help you generate a log. All you have to do is answer a few questions.</source>
        <translation>Este asistente le ayudará a generar un registro. Solo tiene que responder a unas pocas preguntas.</translation>
    </message>
</context>
<context>
    <name>QuestionYesNoPage</name>
    <message>
        <source>Question %1 of %2</source>
        <translation>Pregunta %1 de %2</translation>
    </message>
    <message>
        <source>Yes.</source>
        <translation>Sí.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
</context>
<context>
    <name>Quillet</name>
    <message>
        <source>Your system has been updated and the connection stopped working. True?</source>
        <translation>Su sistema se ha actualizado y la conexión ha dejado de funcionar. ¿Es cierto?</translation>
    </message>
    <message>
        <source>You can connect and browse web pages but it (browsing) is very slow. True?</source>
        <translation>Puede conectarse y navegar por páginas web, pero la navegación es muy lenta. ¿Es cierto?</translation>
    </message>
    <message>
        <source>You can connect but you can &lt;b&gt;not&lt;/b&gt; browse web pages at all. True?</source>
        <translation>Puede conectarse, pero &lt;b&gt;no&lt;/b&gt; puede navegar por ninguna página web. ¿Es cierto?</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Finalizar</translation>
    </message>
    <message>
        <source>Your modem does &lt;b&gt;not&lt;/b&gt; synchronize at all and you cannot connect. True?</source>
        <translation>Su módem &lt;b&gt;no&lt;/b&gt; se sincroniza en absoluto y no puede conectarse. ¿Es cierto?</translation>
    </message>
    <message>
        <source>You cannot connect, but on another system on the same computer the connection works properly. True?</source>
        <translation>No puede conectarse, pero en otro sistema del mismo ordenador la conexión funciona correctamente. ¿Es cierto?</translation>
    </message>
    <message>
        <source>Korvix Diagnostic Log</source>
        <translation>Registro de diagnóstico de Korvix</translation>
    </message>
</context>
<context>
    <name>ReviewPage</name>
    <message>
        <source>Review</source>
        <translation>Revisión</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Below are your answers to the questions. If you want to change any answer, go back.</source>
        <translation>A continuación se muestran sus respuestas a las preguntas. Si desea cambiar alguna respuesta, vuelva atrás.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguna)</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>SummaryPage</name>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Here you can describe your problem in detail or, if you want to, express an opinion about Korvix.</source>
        <translation>Aquí puede describir su problema en detalle o, si lo desea, dar su opinión sobre Korvix.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcional</translation>
    </message>
</context>
</TS>
