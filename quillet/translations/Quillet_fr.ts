<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>FinishPage</name>
    <message>
        <source>Finish</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>When the log has been generated, a message will be shown below.</source>
        <translation>Une fois le journal généré, un message s&apos;affichera ci-dessous.</translation>
    </message>
    <message>
        <source>Log has been successfully generated in &lt;u&gt;%2&lt;/u&gt;.</source>
        <translation>Le journal a été généré avec succès dans &lt;u&gt;%2&lt;/u&gt;.</translation>
    </message>
    <message>
        <source>Failed to generate log in &lt;u&gt;%2&lt;/u&gt;.</source>
        <translation>Impossible de générer le journal dans &lt;u&gt;%2&lt;/u&gt;.</translation>
    </message>
    <message>
        <source>Press &lt;i&gt;Finish&lt;/i&gt; to quit.</source>
        <translation>Appuyez sur &lt;i&gt;Terminer&lt;/i&gt; pour quitter.</translation>
    </message>
</context>
<context>
    <name>IntroPage</name>
    <message>
        <source>Introduction</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>This wizard will help you generate a log. All you have to do is answer a few questions.</source>
        <translation>Cet assistant vous aidera à générer un journal. Il vous suffit de répondre à quelques questions.</translation>
    </message>
</context>
<context>
    <name>QuestionYesNoPage</name>
    <message>
        <source>Question %1 of %2</source>
        <translation>Question %1 sur %2</translation>
    </message>
    <message>
        <source>Yes.</source>
        <translation>Oui.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Non.</translation>
    </message>
</context>
<context>
    <name>Quillet</name>
    <message>
        <source>Your modem does &lt;b&gt;not&lt;/b&gt; synchronize at all and you cannot connect. True?</source>
        <translation>Votre modem ne se synchronise &lt;b&gt;pas&lt;/b&gt; du tout et vous ne pouvez pas vous connecter. Est-ce exact ?</translation>
    </message>
    <message>
        <source>Your system has been updated and the connection stopped working. True?</source>
        <translation>Votre système a été mis à jour et la connexion a cessé de fonctionner. Est-ce exact ?</translation>
    </message>
    <message>
        <source>You cannot connect, but on another system on the same computer the connection works properly. True?</source>
        <translation>Vous ne pouvez pas vous connecter, mais sur un autre système du même ordinateur la connexion fonctionne correctement. Est-ce exact ?</translation>
    </message>
    <message>
        <source>You can connect and browse web pages but it (browsing) is very slow. True?</source>
        <translation>Vous pouvez vous connecter et consulter des pages web, mais la navigation est très lente. Est-ce exact ?</translation>
    </message>
    <message>
        <source>You can connect but you can &lt;b&gt;not&lt;/b&gt; browse web pages at all. True?</source>
        <translation>Vous pouvez vous connecter, mais vous ne pouvez &lt;b&gt;pas&lt;/b&gt; consulter de pages web du tout. Est-ce exact ?</translation>
    </message>
    <message>
        <source>Korvix Diagnostic Log</source>
        <translation>Journal de diagnostic Korvix</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Terminer</translation>
    </message>
</context>
<context>
    <name>ReviewPage</name>
    <message>
        <source>Review</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <source>Below are your answers to the questions. If you want to change any answer, go back.</source>
        <translation>Voici vos réponses aux questions. Si vous souhaitez modifier une réponse, revenez en arrière.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucune)</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>SummaryPage</name>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Here you can describe your problem in detail or, if you want to, express an opinion about Korvix.</source>
        <translation>Vous pouvez décrire ici votre problème en détail ou, si vous le souhaitez, donner votre avis sur Korvix.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Facultatif</translation>
    </message>
</context>
</TS>
