<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Applet</name>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Connecter</translation>
    </message>
    <message>
        <source>&amp;Reconnect</source>
        <translation>&amp;Reconnecter</translation>
    </message>
    <message>
        <source>&amp;Generate log</source>
        <translation>&amp;Générer un journal</translation>
    </message>
    <message>
        <source>&amp;Restart modem</source>
        <translation>Redé&amp;marrer le modem</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Establishing connection</source>
        <translation>Connexion en cours</translation>
    </message>
    <message>
        <source>Connection timeout</source>
        <translation>Délai de connexion dépassé</translation>
    </message>
    <message>
        <source>Restarting modem</source>
        <translation>Redémarrage du modem</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>Connexion terminée</translation>
    </message>
    <message>
        <source>Daemon error</source>
        <translation>Erreur du service</translation>
    </message>
    <message>
        <source>Incorrect DNS servers</source>
        <translation>Serveurs DNS incorrects</translation>
    </message>
    <message>
        <source>OpenDNS set</source>
        <translation>OpenDNS défini</translation>
    </message>
    <message>
        <source>Setting OpenDNS failed</source>
        <translation>Échec de la définition d&apos;OpenDNS</translation>
    </message>
    <message>
        <source>Waiting for synchronization</source>
        <translation>En attente de synchronisation</translation>
    </message>
    <message>
        <source>Synchronization failed</source>
        <translation>Échec de la synchronisation</translation>
    </message>
    <message>
        <source>Compiling driver</source>
        <translation>Compilation du pilote</translation>
    </message>
    <message>
        <source>Compilation failed!</source>
        <translation>La compilation a échoué !</translation>
    </message>
    <message>
        <source>Modem unplugged</source>
        <translation>Modem débranché</translation>
    </message>
    <message>
        <source>Daemon connection lost</source>
        <translation>Connexion au service perdue</translation>
    </message>
    <message>
        <source>Establishing connection...</source>
        <translation>Connexion en cours...</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Déconnecter</translation>
    </message>
    <message>
        <source>Connection established</source>
        <translation>Connexion établie</translation>
    </message>
    <message>
        <source>Interface:	%1
IP Address:	%2</source>
        <translation>Interface :	%1
Adresse IP :	%2</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Modem plugged</source>
        <translation>Modem branché</translation>
    </message>
    <message>
        <source>New modem plugged in</source>
        <translation>Nouveau modem branché</translation>
    </message>
    <message>
        <source>%1 has been plugged in.</source>
        <translation>%1 a été branché.</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>%1 has been plugged in. Do you want to set it as the default modem?</source>
        <translation>%1 a été branché. Voulez-vous en faire le modem par défaut ?</translation>
    </message>
    <message>
        <source>New modem unplugged</source>
        <translation>Nouveau modem débranché</translation>
    </message>
    <message>
        <source>Account data changed</source>
        <translation>Données du compte modifiées</translation>
    </message>
    <message>
        <source>Failed to change data</source>
        <translation>Échec de la modification</translation>
    </message>
    <message>
        <source>Invalid login and/or password!</source>
        <translation>Identifiant ou mot de passe incorrect !</translation>
    </message>
    <message>
        <source>S&amp;tart Korvix service</source>
        <translation>&amp;Démarrer le service Korvix</translation>
    </message>
    <message>
        <source>&amp;Show monitor</source>
        <translation>&amp;Afficher le moniteur</translation>
    </message>
    <message>
        <source>Korvix service not started</source>
        <translation>Le service Korvix n&apos;a pas démarré</translation>
    </message>
    <message>
        <source>The Korvix service is busy and does not answer</source>
        <translation>Le service Korvix est occupé et ne répond pas</translation>
    </message>
    <message>
        <source>Korvix service is not running</source>
        <translation>Le service Korvix n&apos;est pas lancé</translation>
    </message>
    <message>
        <source>The modem is not plugged in</source>
        <translation>Le modem n&apos;est pas branché</translation>
    </message>
    <message>
        <source>Wait until the Korvix service has finished its current task</source>
        <translation>Attendez que le service Korvix ait terminé sa tâche en cours</translation>
    </message>
    <message>
        <source>The modem is being restarted</source>
        <translation>Le modem est en cours de redémarrage</translation>
    </message>
    <message>
        <source>Korvix Diagnostic Log is running</source>
        <translation>Korvix Diagnostic Log est en cours d&apos;exécution</translation>
    </message>
    <message>
        <source>Korvix Diagnostic Log is not installed</source>
        <translation>Korvix Diagnostic Log n&apos;est pas installé</translation>
    </message>
    <message>
        <source>Korvix service is busy</source>
        <translation>Le service Korvix est occupé</translation>
    </message>
    <message>
        <source>Asking the Korvix service</source>
        <translation>Interrogation du service Korvix</translation>
    </message>
    <message>
        <source>Modem not plugged in</source>
        <translation>Modem non branché</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connexion en cours</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Connected — %1</source>
        <translation>Connecté — %1</translation>
    </message>
    <message>
        <source>The connection is being established.</source>
        <translation>La connexion est en cours d&apos;établissement.</translation>
    </message>
    <message>
        <source>Could not establish the connection: the provider does not respond.</source>
        <translation>Impossible d&apos;établir la connexion : le fournisseur ne répond pas.</translation>
    </message>
    <message>
        <source>The modem is being restarted.
This may take a few seconds.</source>
        <translation>Le modem est en cours de redémarrage.
Cela peut prendre quelques secondes.</translation>
    </message>
    <message>
        <source>The connection has been terminated.</source>
        <translation>La connexion a été interrompue.</translation>
    </message>
    <message>
        <source>The Korvix service is not running, so this applet cannot do anything. Start it with &quot;Start Korvix service&quot; in the applet&apos;s menu, or run: %1</source>
        <translation>Le service Korvix n&apos;est pas lancé : cette applet ne peut donc rien faire. Démarrez-le avec « Démarrer le service Korvix » dans le menu de l&apos;applet, ou lancez : %1</translation>
    </message>
    <message>
        <source>Korvix has found a damaged DNS server configuration and is setting OpenDNS as the default DNS servers.</source>
        <translation>Korvix a trouvé une configuration des serveurs DNS endommagée et définit OpenDNS comme serveurs DNS par défaut.</translation>
    </message>
    <message>
        <source>Korvix has set OpenDNS as the default DNS servers.</source>
        <translation>Korvix a défini OpenDNS comme serveurs DNS par défaut.</translation>
    </message>
    <message>
        <source>Korvix could not set OpenDNS as the default DNS servers.</source>
        <translation>Korvix n&apos;a pas pu définir OpenDNS comme serveurs DNS par défaut.</translation>
    </message>
    <message>
        <source>Please wait while the modem synchronizes with the line.</source>
        <translation>Veuillez patienter pendant que le modem se synchronise avec la ligne.</translation>
    </message>
    <message>
        <source>The connection could not be established because the modem failed to synchronize.</source>
        <translation>La connexion n&apos;a pas pu être établie car le modem n&apos;a pas réussi à se synchroniser.</translation>
    </message>
    <message>
        <source>Please wait while the modem&apos;s driver is being compiled.</source>
        <translation>Veuillez patienter pendant la compilation du pilote du modem.</translation>
    </message>
    <message>
        <source>The modem&apos;s driver could not be compiled, so most probably no connection can be established. Please make a log with Korvix Diagnostic Log (Generate log in the applet&apos;s menu) and send it to us: we will try to help you.</source>
        <translation>Le pilote du modem n&apos;a pas pu être compilé : aucune connexion ne pourra probablement être établie. Créez un journal avec Korvix Diagnostic Log (Générer un journal dans le menu de l&apos;applet) et envoyez-le-nous : nous essaierons de vous aider.</translation>
    </message>
    <message>
        <source>Compilation succeeded</source>
        <translation>Compilation réussie</translation>
    </message>
    <message>
        <source>The modem&apos;s driver has been compiled. You should now be able to connect.</source>
        <translation>Le pilote du modem a été compilé. Vous devriez maintenant pouvoir vous connecter.</translation>
    </message>
    <message>
        <source>The modem is not plugged in.</source>
        <translation>Le modem n&apos;est pas branché.</translation>
    </message>
    <message>
        <source>The applet has lost the connection with the Korvix service. Probably the service has been stopped.</source>
        <translation>L&apos;applet a perdu la connexion avec le service Korvix. Le service a probablement été arrêté.</translation>
    </message>
    <message>
        <source>Korvix Diagnostic Log</source>
        <translation>Korvix Diagnostic Log</translation>
    </message>
    <message>
        <source>Korvix Diagnostic Log could not be started (%1).</source>
        <translation>Impossible de lancer Korvix Diagnostic Log (%1).</translation>
    </message>
    <message>
        <source>The default modem is the one the Korvix service connects with.</source>
        <translation>Le modem par défaut est celui avec lequel le service Korvix se connecte.</translation>
    </message>
    <message>
        <source>The modem has been unplugged.</source>
        <translation>Le modem a été débranché.</translation>
    </message>
    <message>
        <source>The new modem has been unplugged.</source>
        <translation>Le nouveau modem a été débranché.</translation>
    </message>
    <message>
        <source>The account data has been changed.</source>
        <translation>Les données du compte ont été modifiées.</translation>
    </message>
    <message>
        <source>An error occurred while changing the account data.</source>
        <translation>Une erreur s&apos;est produite lors de la modification des données du compte.</translation>
    </message>
    <message>
        <source>The provider did not accept your login or password, so correct them in the settings and connect again.</source>
        <translation>Le fournisseur n&apos;a pas accepté votre identifiant ou votre mot de passe : corrigez-les dans les paramètres et reconnectez-vous.</translation>
    </message>
    <message>
        <source>&amp;Open settings</source>
        <translation>&amp;Ouvrir les paramètres</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Only root and members of the group netdev may change the settings.</source>
        <translation>Seuls root et les membres du groupe netdev peuvent modifier les paramètres.</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Korvix Help</source>
        <translation>Aide de Korvix</translation>
    </message>
    <message>
        <source>Problem:</source>
        <translation>Problème :</translation>
    </message>
    <message>
        <source>Solution:</source>
        <translation>Solution :</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&lt;center&gt;Failed to load help file!</source>
        <translation>&lt;center&gt;Impossible de charger le fichier d&apos;aide !</translation>
    </message>
</context>
<context>
    <name>LogViewer</name>
    <message>
        <source>Log viewer</source>
        <translation>Visionneuse de journal</translation>
    </message>
</context>
<context>
    <name>Monitor</name>
    <message>
        <source>Connection</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>État :</translation>
    </message>
    <message>
        <source>Interface:</source>
        <translation>Interface :</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>Adresse IP :</translation>
    </message>
    <message>
        <source>Default route:</source>
        <translation>Route par défaut :</translation>
    </message>
    <message>
        <source>Connection time:</source>
        <translation>Durée de connexion :</translation>
    </message>
    <message>
        <source>Traffic</source>
        <translation>Trafic</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Reçu</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Envoyé</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>Débit :</translation>
    </message>
    <message>
        <source>Errors:</source>
        <translation>Erreurs :</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total :</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Connecter</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>déconnecté</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>connecté</translation>
    </message>
    <message>
        <source>connecting</source>
        <translation>connexion en cours</translation>
    </message>
    <message>
        <source>About Korvix Applet</source>
        <translation>À propos de Korvix Applet</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 B/s</source>
        <translation>%1 o/s</translation>
    </message>
    <message>
        <source>%1 KB/s</source>
        <translation>%1 Ko/s</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>Connection Monitor</source>
        <translation>Moniteur de connexion</translation>
    </message>
    <message>
        <source>S&amp;tart Korvix service</source>
        <translation>&amp;Démarrer le service Korvix</translation>
    </message>
    <message>
        <source>Korvix service is not running</source>
        <translation>Le service Korvix n&apos;est pas lancé</translation>
    </message>
    <message>
        <source>Korvix service is busy</source>
        <translation>Le service Korvix est occupé</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Déconnecter</translation>
    </message>
</context>
<context>
    <name>ServiceStarter</name>
    <message>
        <source>pkexec is not installed; run as root: %1</source>
        <translation>pkexec n&apos;est pas installé ; lancez en tant que root : %1</translation>
    </message>
    <message>
        <source>You are not allowed to start the Korvix service.</source>
        <translation>Vous n&apos;êtes pas autorisé à démarrer le service Korvix.</translation>
    </message>
    <message>
        <source>The Korvix service could not be started.</source>
        <translation>Impossible de démarrer le service Korvix.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Abonnement</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protocole :</translation>
    </message>
    <message>
        <source>VPI:</source>
        <translation>VPI :</translation>
    </message>
    <message>
        <source>VCI:</source>
        <translation>VCI :</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>&amp;Login:</source>
        <translation>&amp;Identifiant :</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Mot de passe :</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Disconnect after idle time of</source>
        <translation>Déconnecter après une inactivité de</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Establish connection while booting system</source>
        <translation>Se connecter au démarrage du système</translation>
    </message>
    <message>
        <source>Establish connection after modem is plugged in</source>
        <translation>Se connecter dès que le modem est branché</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>data error</source>
        <translation>erreur de données</translation>
    </message>
    <message>
        <source>Sh&amp;ow password</source>
        <translation>Affic&amp;her le mot de passe</translation>
    </message>
    <message>
        <source>Korvix service is not running, so its settings cannot be shown or changed. Start it from the applet&apos;s menu.</source>
        <translation>Le service Korvix n&apos;est pas lancé : ses paramètres ne peuvent être ni affichés ni modifiés. Démarrez-le depuis le menu de l&apos;applet.</translation>
    </message>
    <message>
        <source>The Korvix service does not answer: it may be compiling the modem&apos;s driver. Try again in a minute.</source>
        <translation>Le service Korvix ne répond pas : il compile peut-être le pilote du modem. Réessayez dans une minute.</translation>
    </message>
    <message>
        <source>Only root and members of the group netdev may see the account and change the settings.</source>
        <translation>Seuls root et les membres du groupe netdev peuvent voir le compte et modifier les paramètres.</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1</source>
        <translation>Les paramètres n&apos;ont pas pu être enregistrés : %1</translation>
    </message>
</context>
</TS>
