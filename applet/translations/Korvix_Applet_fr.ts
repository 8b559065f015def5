<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
  <context>
    <name>Applet</name>
    <message>
      <source>&amp;Show</source>
      <translation>&amp;Afficher</translation>
    </message>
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
      <source>Connection is being established...</source>
      <translation>La connexion est en cours d'établissement...</translation>
    </message>
    <message>
      <source>Connection timeout</source>
      <translation>Délai de connexion dépassé</translation>
    </message>
    <message>
      <source>Could not establish connection - provider does not respond.</source>
      <translation>Impossible d'établir la connexion : le fournisseur ne répond pas.</translation>
    </message>
    <message>
      <source>Restarting modem</source>
      <translation>Redémarrage du modem</translation>
    </message>
    <message>
      <source>Modem is being restarted.
This may take few seconds...</source>
      <translation>Le modem redémarre.
Cela peut prendre quelques secondes...</translation>
    </message>
    <message>
      <source>Connection terminated</source>
      <translation>Connexion terminée</translation>
    </message>
    <message>
      <source>Connection has been terminated...</source>
      <translation>La connexion a été interrompue...</translation>
    </message>
    <message>
      <source>Daemon error</source>
      <translation>Erreur du service</translation>
    </message>
    <message>
      <source>Probably the Korvix Daemon is not running. Please run it if you want to use this applet.</source>
      <translation>Le service Korvix n'est probablement pas lancé. Lancez-le si vous voulez utiliser cette applet.</translation>
    </message>
    <message>
      <source>Incorrect DNS servers</source>
      <translation>Serveurs DNS incorrects</translation>
    </message>
    <message>
      <source>Korvix has detected damaged DNS servers configuration. Trying to set OpenDNS as the default DNS servers...</source>
      <translation>Korvix a détecté une configuration des serveurs DNS endommagée. Tentative de définir OpenDNS comme serveurs DNS par défaut...</translation>
    </message>
    <message>
      <source>OpenDNS set</source>
      <translation>OpenDNS défini</translation>
    </message>
    <message>
      <source>Korvix has successfully set OpenDNS as the default DNS servers...</source>
      <translation>Korvix a défini OpenDNS comme serveurs DNS par défaut...</translation>
    </message>
    <message>
      <source>Setting OpenDNS failed</source>
      <translation>Échec de la définition d'OpenDNS</translation>
    </message>
    <message>
      <source>Korvix could not set OpenDNS as the default DNS servers...</source>
      <translation>Korvix n'a pas pu définir OpenDNS comme serveurs DNS par défaut...</translation>
    </message>
    <message>
      <source>Waiting for synchronization</source>
      <translation>En attente de synchronisation</translation>
    </message>
    <message>
      <source>Please wait while modem is now synchronizing...</source>
      <translation>Veuillez patienter pendant la synchronisation du modem...</translation>
    </message>
    <message>
      <source>Synchronization failed</source>
      <translation>Échec de la synchronisation</translation>
    </message>
    <message>
      <source>Connection could not be established because modem failed to synchronize...</source>
      <translation>La connexion n'a pas pu être établie car le modem n'a pas réussi à se synchroniser...</translation>
    </message>
    <message>
      <source>Compiling driver</source>
      <translation>Compilation du pilote</translation>
    </message>
    <message>
      <source>Please wait while the modem's driver is being compiled...</source>
      <translation>Veuillez patienter pendant la compilation du pilote du modem...</translation>
    </message>
    <message>
      <source>Compilation failed!</source>
      <translation>La compilation a échoué !</translation>
    </message>
    <message>
      <source>Compilation has failed and most probably you will not be able to establish connection. Please generate and send us the log - we will try to help you out.</source>
      <translation>La compilation a échoué et vous ne pourrez probablement pas établir la connexion. Générez le journal et envoyez-le-nous : nous essaierons de vous aider.</translation>
    </message>
    <message>
      <source>Compilation succeed</source>
      <translation>Compilation réussie</translation>
    </message>
    <message>
      <source>Compilation has been finished successfully. You should now be able to establish connection...</source>
      <translation>La compilation s'est terminée avec succès. Vous devriez maintenant pouvoir établir la connexion...</translation>
    </message>
    <message>
      <source>&amp;Hide</source>
      <translation>&amp;Masquer</translation>
    </message>
    <message>
      <source>Modem is unplugged...</source>
      <translation>Le modem est débranché...</translation>
    </message>
    <message>
      <source>Modem unplugged</source>
      <translation>Modem débranché</translation>
    </message>
    <message>
      <source>Failed to connect to the daemon!</source>
      <translation>Impossible de joindre le service !</translation>
    </message>
    <message>
      <source>Daemon connection lost</source>
      <translation>Connexion au service perdue</translation>
    </message>
    <message>
      <source>The applet has lost the connection with Korvix daemon. Probably the daemon had been terminated.</source>
      <translation>L'applet a perdu la connexion avec le service Korvix. Le service a probablement été arrêté.</translation>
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
      <source>%1 has been plugged in...</source>
      <translation>%1 a été branché...</translation>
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
      <source>Modem has been unplugged...</source>
      <translation>Le modem a été débranché...</translation>
    </message>
    <message>
      <source>New modem unplugged</source>
      <translation>Nouveau modem débranché</translation>
    </message>
    <message>
      <source>New modem has been unplugged...</source>
      <translation>Le nouveau modem a été débranché...</translation>
    </message>
    <message>
      <source>Account data changed</source>
      <translation>Données du compte modifiées</translation>
    </message>
    <message>
      <source>Account data changed successfully...</source>
      <translation>Les données du compte ont été modifiées...</translation>
    </message>
    <message>
      <source>Failed to change data</source>
      <translation>Échec de la modification</translation>
    </message>
    <message>
      <source>An error has occured while changing the account data...</source>
      <translation>Une erreur s'est produite lors de la modification des données du compte...</translation>
    </message>
    <message>
      <source>Invalid login and/or password!</source>
      <translation>Identifiant ou mot de passe incorrect !</translation>
    </message>
    <message>
      <source>You have entered an invalid login and/or password and the connection could not be established. Please open the Settings dialog (right click on the Applet's icon and choose the right position from the menu, or, click the Open Settings button below) and change your service's login and pssword to correct ones. After you did this, you can try to connect again.</source>
      <translation>Vous avez saisi un identifiant ou un mot de passe incorrect et la connexion n'a pas pu être établie. Ouvrez les paramètres (clic droit sur l'icône de l'applet puis l'entrée du menu, ou le bouton Ouvrir les paramètres ci-dessous) et corrigez l'identifiant et le mot de passe de votre abonnement. Vous pourrez ensuite réessayer de vous connecter.</translation>
    </message>
    <message>
      <source>&amp;Open Settings</source>
      <translation>&amp;Ouvrir les paramètres</translation>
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
      <translation>&lt;center&gt;Impossible de charger le fichier d'aide !</translation>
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
      <source>Korvix Monitor</source>
      <translation>Moniteur Korvix</translation>
    </message>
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
      <source>error</source>
      <translation>erreur</translation>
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
  </context>
</TS>