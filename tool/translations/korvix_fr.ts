<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Account</name>
    <message>
        <source>It must not be empty.</source>
        <translation>Il ne doit pas être vide.</translation>
    </message>
    <message>
        <source>It must not begin with &quot;@&quot;: the connection would read it as the name of a file holding the password.</source>
        <translation>Il ne doit pas commencer par « @ » : la connexion le prendrait pour le nom d&apos;un fichier contenant le mot de passe.</translation>
    </message>
    <message>
        <source>It must not contain line breaks or other control characters.</source>
        <translation>Il ne doit contenir ni saut de ligne ni autre caractère de contrôle.</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; can not be written to the PPP secrets files; please use only Latin-1 characters.</source>
        <translation>Le caractère « %1 » ne peut pas être écrit dans les fichiers de secrets PPP ; veuillez n&apos;utiliser que des caractères Latin-1.</translation>
    </message>
    <message>
        <source>It must not be longer than %1 characters.</source>
        <translation>Il ne doit pas dépasser %1 caractères.</translation>
    </message>
</context>
<context>
    <name>Korvix_Cmd</name>
    <message>
        <source>No more input, the configuration is aborted.</source>
        <translation>Plus aucune entrée, la configuration est interrompue.</translation>
    </message>
    <message>
        <source>Enter login:</source>
        <translation>Saisissez l&apos;identifiant :</translation>
    </message>
    <message>
        <source>Enter password:</source>
        <translation>Saisissez le mot de passe :</translation>
    </message>
    <message>
        <source>Login cannot be empty!</source>
        <translation>L&apos;identifiant ne peut pas être vide !</translation>
    </message>
    <message>
        <source>Password cannot be empty!</source>
        <translation>Le mot de passe ne peut pas être vide !</translation>
    </message>
    <message>
        <source>Welcome to %1!</source>
        <translation>Bienvenue dans %1 !</translation>
    </message>
    <message>
        <source>Configuration finished, but these steps failed and the connection may not work:</source>
        <translation>La configuration est terminée, mais ces étapes ont échoué et la connexion risque de ne pas fonctionner :</translation>
    </message>
    <message>
        <source>If the connection still does not work, generate a diagnostic log with %1 and send it to us at %2.</source>
        <translation>Si la connexion ne fonctionne toujours pas, générez un journal de diagnostic avec %1 et envoyez-le-nous à %2.</translation>
    </message>
    <message>
        <source>No provider database could be read, the configuration is aborted.</source>
        <translation>Aucune base de fournisseurs n&apos;a pu être lue, la configuration est interrompue.</translation>
    </message>
    <message>
        <source>Please choose a country:</source>
        <translation>Veuillez choisir un pays :</translation>
    </message>
    <message>
        <source>0. Back and choose another country</source>
        <translation>0. Revenir et choisir un autre pays</translation>
    </message>
    <message>
        <source>Please choose a service:</source>
        <translation>Veuillez choisir un service :</translation>
    </message>
    <message>
        <source>Chosen country:	%1.</source>
        <translation>Pays choisi :	%1.</translation>
    </message>
    <message>
        <source>Chosen service:	%1.</source>
        <translation>Service choisi :	%1.</translation>
    </message>
    <message>
        <source>Service login:	%1.</source>
        <translation>Identifiant du service :	%1.</translation>
    </message>
    <message>
        <source>Service password:	%1.</source>
        <translation>Mot de passe du service :	%1.</translation>
    </message>
    <message>
        <source>Are the above settings correct?</source>
        <translation>Les paramètres ci-dessus sont-ils corrects ?</translation>
    </message>
    <message>
        <source>1. Yes, continue.</source>
        <translation>1. Oui, continuer.</translation>
    </message>
    <message>
        <source>2. No, change login and/or password.</source>
        <translation>2. Non, modifier l&apos;identifiant et/ou le mot de passe.</translation>
    </message>
    <message>
        <source>3. No, go back and choose another country and/or service.</source>
        <translation>3. Non, revenir et choisir un autre pays et/ou service.</translation>
    </message>
    <message>
        <source>No volumes available.</source>
        <translation>Aucun volume disponible.</translation>
    </message>
    <message>
        <source>%1. Refresh the volumes list</source>
        <translation>%1. Actualiser la liste des volumes</translation>
    </message>
    <message>
        <source>Choose a volume:</source>
        <translation>Choisissez un volume :</translation>
    </message>
    <message>
        <source>Error! Your modem is incompatible with 64 bit architecture.
If you want to use this modem, you have to install 32 bit
version of your system. Aborting...</source>
        <translation>Erreur ! Votre modem n&apos;est pas compatible avec l&apos;architecture 64 bits.
Pour utiliser ce modem, vous devez installer la version 32 bits
de votre système. Abandon...</translation>
    </message>
    <message>
        <source>Please insert a disc into the drive and press Enter to refresh the list.</source>
        <translation>Veuillez insérer un disque dans le lecteur et appuyer sur Entrée pour actualiser la liste.</translation>
    </message>
    <message>
        <source>1. Yes, install them without verification.</source>
        <translation>1. Oui, les installer sans vérification.</translation>
    </message>
    <message>
        <source>2. No, do not install them.</source>
        <translation>2. Non, ne pas les installer.</translation>
    </message>
</context>
<context>
    <name>Korvix_GUI</name>
    <message>
        <source>Welcome to Korvix - a tool that helps you configure your ADSL connection on Linux Operating System.

Before you start, please unplug your modem from the computer and press the &quot;Next&quot; button to continue.</source>
        <translation>Bienvenue dans Korvix, un outil qui vous aide à configurer votre connexion ADSL sous Linux.

Avant de commencer, veuillez débrancher votre modem de l&apos;ordinateur et appuyer sur le bouton « Suivant » pour continuer.</translation>
    </message>
    <message>
        <source>All you have to do is choose your country and service from the lists on the right, type the service login and password and click &quot;Next&quot; to start the configuration.

It is possible that you will have to insert your system installation disc into the drive. Please do so when Korvix asks you for it.</source>
        <translation>Il vous suffit de choisir votre pays et votre service dans les listes à droite, de saisir l&apos;identifiant et le mot de passe du service et de cliquer sur « Suivant » pour lancer la configuration.

Il se peut que vous deviez insérer le disque d&apos;installation de votre système dans le lecteur. Faites-le lorsque Korvix vous le demande.</translation>
    </message>
    <message>
        <source>Please be patient. The configuration may take from a few seconds to several minutes - it depends on your system and your modem.</source>
        <translation>Veuillez patienter. La configuration peut durer de quelques secondes à plusieurs minutes, selon votre système et votre modem.</translation>
    </message>
    <message>
        <source>Configuration finished successfully. Press &quot;Quit&quot; to exit the application. It is strongly recommended to reboot your computer now because some modems need this.

You can easily manage your connection via the Connection Monitor provided with Korvix.</source>
        <translation>La configuration s&apos;est terminée avec succès. Appuyez sur « Quitter » pour fermer l&apos;application. Il est fortement recommandé de redémarrer l&apos;ordinateur maintenant, car certains modems en ont besoin.

Vous pouvez facilement gérer votre connexion avec le Moniteur de connexion fourni avec Korvix.</translation>
    </message>
    <message>
        <source>Configuration finished, but these steps failed and the connection may not work:</source>
        <translation>La configuration est terminée, mais ces étapes ont échoué et la connexion risque de ne pas fonctionner :</translation>
    </message>
    <message>
        <source>Korvix %1</source>
        <translation>Korvix %1</translation>
    </message>
    <message>
        <source>Provider settings</source>
        <translation>Paramètres du fournisseur</translation>
    </message>
    <message>
        <source>Set OpenDNS servers as default</source>
        <translation>Utiliser les serveurs OpenDNS par défaut</translation>
    </message>
    <message>
        <source>Establish connection while booting system</source>
        <translation>Établir la connexion au démarrage du système</translation>
    </message>
    <message>
        <source>Establish connection when user plugs modem in</source>
        <translation>Établir la connexion au branchement du modem</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Paramètres personnalisés</translation>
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
        <source>Protocol:</source>
        <translation>Protocole :</translation>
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
        <source>&amp;Country:</source>
        <translation>&amp;Pays :</translation>
    </message>
    <message>
        <source>&amp;Service:</source>
        <translation>&amp;Service :</translation>
    </message>
    <message>
        <source>Please plug your modem in.</source>
        <translation>Veuillez brancher votre modem.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Login: %1</source>
        <translation>Identifiant : %1</translation>
    </message>
    <message>
        <source>Password: %1</source>
        <translation>Mot de passe : %1</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>If the connection still does not work, press &quot;Generate Log&quot; and send the log to us at %1.</source>
        <translation>Si la connexion ne fonctionne toujours pas, appuyez sur « Générer le journal » et envoyez-nous le journal à %1.</translation>
    </message>
    <message>
        <source>Modem found:
%1.</source>
        <translation>Modem trouvé :
%1.</translation>
    </message>
    <message>
        <source>Cannot quit!</source>
        <translation>Impossible de quitter !</translation>
    </message>
    <message>
        <source>The application cannot quit now because some important system actions are running...</source>
        <translation>L&apos;application ne peut pas se fermer maintenant, car des opérations système importantes sont en cours...</translation>
    </message>
    <message>
        <source>Do you want to quit?</source>
        <translation>Voulez-vous quitter ?</translation>
    </message>
    <message>
        <source>Do you really want to quit the application?</source>
        <translation>Voulez-vous vraiment quitter l&apos;application ?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>introduction</source>
        <translation>introduction</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>paramètres</translation>
    </message>
    <message>
        <source>configuration</source>
        <translation>configuration</translation>
    </message>
    <message>
        <source>finish</source>
        <translation>fin</translation>
    </message>
    <message>
        <source>Configuring...</source>
        <translation>Configuration...</translation>
    </message>
    <message>
        <source>Generate Log</source>
        <translation>Générer le journal</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Korvix Diagnostic Log could not be started (%1).</source>
        <translation>Impossible de lancer Journal de diagnostic Korvix (%1).</translation>
    </message>
    <message>
        <source>Configuration has been aborted because of an incompatible architecture - the modem&apos;s manufacturer does not provide any 64-bit compatible driver. You have to install the 32-bit version of your system. We are sorry...</source>
        <translation>La configuration a été interrompue à cause d&apos;une architecture incompatible : le fabricant du modem ne fournit aucun pilote compatible 64 bits. Vous devez installer la version 32 bits de votre système. Nous en sommes désolés...</translation>
    </message>
</context>
<context>
    <name>Korvix_Thread</name>
    <message>
        <source>Getting system information...</source>
        <translation>Récupération des informations système...</translation>
    </message>
    <message>
        <source>  Kernel: %1</source>
        <translation>  Noyau : %1</translation>
    </message>
    <message>
        <source>  Architecture: %1</source>
        <translation>  Architecture : %1</translation>
    </message>
    <message>
        <source>  System: %1 %2</source>
        <translation>  Système : %1 %2</translation>
    </message>
    <message>
        <source>Please plug your modem in</source>
        <translation>Veuillez brancher votre modem</translation>
    </message>
    <message>
        <source>Installing development packages...</source>
        <translation>Installation des paquets de développement...</translation>
    </message>
    <message>
        <source>Development packages from CD installed successfully</source>
        <translation>Paquets de développement du CD installés avec succès</translation>
    </message>
    <message>
        <source>Basic packages from CD installed successfully</source>
        <translation>Paquets de base du CD installés avec succès</translation>
    </message>
    <message>
        <source>Development packages from CD installation failed!</source>
        <translation>L&apos;installation des paquets de développement du CD a échoué !</translation>
    </message>
    <message>
        <source>Basic packages from CD installation failed!</source>
        <translation>L&apos;installation des paquets de base du CD a échoué !</translation>
    </message>
    <message>
        <source>Installing the development packages</source>
        <translation>Installation des paquets de développement</translation>
    </message>
    <message>
        <source>Installing the basic packages</source>
        <translation>Installation des paquets de base</translation>
    </message>
    <message>
        <source>Make sure the package sources can be reached (or have the installation disc at hand), then run Korvix again.</source>
        <translation>Vérifiez que les sources de paquets sont accessibles (ou préparez le disque d&apos;installation), puis relancez Korvix.</translation>
    </message>
    <message>
        <source>Preparing driver...</source>
        <translation>Préparation du pilote...</translation>
    </message>
    <message>
        <source>    No driver source is shipped in %1: the driver was not built!</source>
        <translation>    Aucune source de pilote n&apos;est fournie dans %1 : le pilote n&apos;a pas été compilé !</translation>
    </message>
    <message>
        <source>Building the modem driver</source>
        <translation>Compilation du pilote du modem</translation>
    </message>
    <message>
        <source>This copy of Korvix carries no driver source for your modem: install the complete Korvix package, then run Korvix again.</source>
        <translation>Cette copie de Korvix ne contient pas les sources du pilote de votre modem : installez le paquet Korvix complet, puis relancez Korvix.</translation>
    </message>
    <message>
        <source>  Compiling driver...</source>
        <translation>  Compilation du pilote...</translation>
    </message>
    <message>
        <source>    Driver compilation failed!</source>
        <translation>    La compilation du pilote a échoué !</translation>
    </message>
    <message>
        <source>Check that the development packages for the running kernel are installed (the build log is in /opt/korvix/logs), then run Korvix again.</source>
        <translation>Vérifiez que les paquets de développement du noyau en cours d&apos;exécution sont installés (le journal de compilation se trouve dans /opt/korvix/logs), puis relancez Korvix.</translation>
    </message>
    <message>
        <source>  Installing driver</source>
        <translation>  Installation du pilote</translation>
    </message>
    <message>
        <source>    Driver installation failed!</source>
        <translation>    L&apos;installation du pilote a échoué !</translation>
    </message>
    <message>
        <source>    Restoring old driver...</source>
        <translation>    Restauration de l&apos;ancien pilote...</translation>
    </message>
    <message>
        <source>Installing the modem driver</source>
        <translation>Installation du pilote du modem</translation>
    </message>
    <message>
        <source>The previous driver was put back; restart the computer and run Korvix again.</source>
        <translation>L&apos;ancien pilote a été rétabli ; redémarrez l&apos;ordinateur et relancez Korvix.</translation>
    </message>
    <message>
        <source>Installing firmware packages...</source>
        <translation>Installation des paquets de micrologiciel...</translation>
    </message>
    <message>
        <source>  Could not install the firmware packages %1!</source>
        <translation>  Impossible d&apos;installer les paquets de micrologiciel %1 !</translation>
    </message>
    <message>
        <source>  Could not install the firmware packages %1: they are in the %2 component of the package sources. Add %2 to the components of your package sources (/etc/apt/sources.list or /etc/apt/sources.list.d/), run apt-get update, then run Korvix again.</source>
        <translation>  Impossible d&apos;installer les paquets de micrologiciel %1 : ils se trouvent dans la composante %2 des sources de paquets. Ajoutez %2 aux composantes de vos sources de paquets (/etc/apt/sources.list ou /etc/apt/sources.list.d/), exécutez apt-get update, puis relancez Korvix.</translation>
    </message>
    <message>
        <source>Installing firmware...</source>
        <translation>Installation du micrologiciel...</translation>
    </message>
    <message>
        <source>    No firmware is shipped for %1 (%2 is empty)!</source>
        <translation>    Aucun micrologiciel n&apos;est fourni pour %1 (%2 est vide) !</translation>
    </message>
    <message>
        <source>    Failed to install firmware: %1!</source>
        <translation>    Impossible d&apos;installer le micrologiciel : %1 !</translation>
    </message>
    <message>
        <source>Creating scripts...</source>
        <translation>Création des scripts...</translation>
    </message>
    <message>
        <source>  Could not write ppp options script!</source>
        <translation>  Impossible d&apos;écrire le script d&apos;options ppp !</translation>
    </message>
    <message>
        <source>  Could not write authorization scripts!</source>
        <translation>  Impossible d&apos;écrire les scripts d&apos;authentification !</translation>
    </message>
    <message>
        <source>  Could not write unicorn connection script!</source>
        <translation>  Impossible d&apos;écrire le script de connexion unicorn !</translation>
    </message>
    <message>
        <source>  Could not write PPPoA connection script!</source>
        <translation>  Impossible d&apos;écrire le script de connexion PPPoA !</translation>
    </message>
    <message>
        <source>  Could not write PPPoE connection script!</source>
        <translation>  Impossible d&apos;écrire le script de connexion PPPoE !</translation>
    </message>
    <message>
        <source>Writing the connection files</source>
        <translation>Écriture des fichiers de connexion</translation>
    </message>
    <message>
        <source>Check that /etc/ppp can be written by root (a full disk or a read-only file system prevents it), then run Korvix again.</source>
        <translation>Vérifiez que root peut écrire dans /etc/ppp (un disque plein ou un système de fichiers en lecture seule l&apos;en empêche), puis relancez Korvix.</translation>
    </message>
    <message>
        <source>  Could not write the daemon settings (%1)!</source>
        <translation>  Impossible d&apos;écrire les paramètres du démon (%1) !</translation>
    </message>
    <message>
        <source>Saving the connection settings</source>
        <translation>Enregistrement des paramètres de connexion</translation>
    </message>
    <message>
        <source>Check that %1 can be written by root, then run Korvix again.</source>
        <translation>Vérifiez que root peut écrire %1, puis relancez Korvix.</translation>
    </message>
    <message>
        <source>Setting OpenDNS as the default DNS servers...</source>
        <translation>Utilisation d&apos;OpenDNS comme serveurs DNS par défaut...</translation>
    </message>
    <message>
        <source>  Could not set the DNS servers!</source>
        <translation>  Impossible de définir les serveurs DNS !</translation>
    </message>
    <message>
        <source>Setting the DNS servers</source>
        <translation>Définition des serveurs DNS</translation>
    </message>
    <message>
        <source>Check that /etc/resolv.conf can be written, then set the servers with &quot;korvix --set-opendns&quot;.</source>
        <translation>Vérifiez que /etc/resolv.conf peut être écrit, puis définissez les serveurs avec « korvix --set-opendns ».</translation>
    </message>
    <message>
        <source>Loading the driver...</source>
        <translation>Chargement du pilote...</translation>
    </message>
    <message>
        <source>Restarting the DBus daemon...</source>
        <translation>Redémarrage du démon DBus...</translation>
    </message>
    <message>
        <source>  Failed to restart the DBus daemon!</source>
        <translation>  Impossible de redémarrer le démon DBus !</translation>
    </message>
    <message>
        <source>Starting the Korvix Daemon</source>
        <translation>Démarrage du démon Korvix</translation>
    </message>
    <message>
        <source>Restart the computer: the daemon starts with the system.</source>
        <translation>Redémarrez l&apos;ordinateur : le démon démarre avec le système.</translation>
    </message>
    <message>
        <source>Running the Korvix Daemon...</source>
        <translation>Lancement du démon Korvix...</translation>
    </message>
    <message>
        <source>Reloading the DBus daemon...</source>
        <translation>Rechargement du démon DBus...</translation>
    </message>
    <message>
        <source>  Failed to reload the DBus daemon!</source>
        <translation>  Impossible de recharger le démon DBus !</translation>
    </message>
    <message>
        <source>  Failed to register the Korvix Daemon to start at boot!</source>
        <translation>  Impossible d&apos;inscrire le démon Korvix au démarrage du système !</translation>
    </message>
    <message>
        <source>Registering the Korvix Daemon to start at boot</source>
        <translation>Inscription du démon Korvix au démarrage du système</translation>
    </message>
    <message>
        <source>Run &quot;systemctl enable %1&quot; as root.</source>
        <translation>Exécutez « systemctl enable %1 » en tant que root.</translation>
    </message>
    <message>
        <source>  Failed to start the Korvix Daemon!</source>
        <translation>  Impossible de démarrer le démon Korvix !</translation>
    </message>
    <message>
        <source>Run &quot;systemctl status %1&quot; as root to see why, or restart the computer.</source>
        <translation>Exécutez « systemctl status %1 » en tant que root pour en voir la raison, ou redémarrez l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>Waiting for disc...</source>
        <translation>En attente du disque...</translation>
    </message>
    <message>
        <source>The chosen volume is no longer available.</source>
        <translation>Le volume choisi n&apos;est plus disponible.</translation>
    </message>
    <message>
        <source>The chosen volume could not be mounted on %1.</source>
        <translation>Le volume choisi n&apos;a pas pu être monté sur %1.</translation>
    </message>
    <message>
        <source>These packages cannot be authenticated: %1.</source>
        <translation>Ces paquets ne peuvent pas être authentifiés : %1.</translation>
    </message>
    <message>
        <source>The installation disc carries no valid signature: nobody can tell whether its packages were changed.</source>
        <translation>Le disque d&apos;installation ne porte aucune signature valide : personne ne peut dire si ses paquets ont été modifiés.</translation>
    </message>
    <message>
        <source>Their source carries no valid signature: nobody can tell whether they were changed.</source>
        <translation>Leur source ne porte aucune signature valide : personne ne peut dire s&apos;ils ont été modifiés.</translation>
    </message>
    <message>
        <source>the disc &quot;%1&quot;</source>
        <translation>le disque « %1 »</translation>
    </message>
    <message>
        <source>Where the packages come from:</source>
        <translation>Provenance des paquets :</translation>
    </message>
    <message>
        <source>  %1: %2</source>
        <translation>  %1 : %2</translation>
    </message>
    <message>
        <source>Install them without verification?</source>
        <translation>Les installer sans vérification ?</translation>
    </message>
    <message>
        <source>  Not installed, as they cannot be authenticated: %1.</source>
        <translation>  Non installés, car ils ne peuvent pas être authentifiés : %1.</translation>
    </message>
    <message>
        <source>  Installing without verification, as agreed: %1.</source>
        <translation>  Installation sans vérification, comme convenu : %1.</translation>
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
        <translation>Korvix - un outil de configuration de connexion ADSL.
Vous pouvez lancer Korvix avec les arguments suivants :

    -h ou --help :          Afficher cette aide
    -c ou --command-line :  Lancer en mode texte.
          --set-opendns :   Utiliser les serveurs OpenDNS.</translation>
    </message>
    <message>
        <source>Unknown argument: %1</source>
        <translation>Argument inconnu : %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>Unsupported system</source>
        <translation>Système non pris en charge</translation>
    </message>
    <message>
        <source>Your system (%1) is currently unsupported.

Korvix works on these systems: %2.

Application will now quit.</source>
        <translation>Votre système (%1) n&apos;est actuellement pas pris en charge.

Korvix fonctionne sur ces systèmes : %2.

L&apos;application va maintenant se fermer.</translation>
    </message>
    <message>
        <source>Your system (%1) is unsupported.
Korvix works on these systems: %2.</source>
        <translation>Votre système (%1) n&apos;est pas pris en charge.
Korvix fonctionne sur ces systèmes : %2.</translation>
    </message>
    <message>
        <source>Unsupported system (%1)</source>
        <translation>Système non pris en charge (%1)</translation>
    </message>
    <message>
        <source>You are not the administrator!
Korvix must be run with the administrator&apos;s privileges!</source>
        <translation>Vous n&apos;êtes pas l&apos;administrateur !
Korvix doit être lancé avec les privilèges de l&apos;administrateur !</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Erreur critique</translation>
    </message>
    <message>
        <source>Korvix has not been run with the administrator&apos;s privileges. Application will now quit.</source>
        <translation>Korvix n&apos;a pas été lancé avec les privilèges de l&apos;administrateur. L&apos;application va maintenant se fermer.</translation>
    </message>
    <message>
        <source>Korvix has detected a running package manager like apt-get or synaptic. Application cannot work while it is running.

Please close all the package managers and then run Korvix again.</source>
        <translation>Korvix a détecté un gestionnaire de paquets en cours d&apos;exécution, comme apt-get ou synaptic. L&apos;application ne peut pas fonctionner tant qu&apos;il tourne.

Veuillez fermer tous les gestionnaires de paquets, puis relancer Korvix.</translation>
    </message>
    <message>
        <source>The following DNS servers have been successfully set:
%1</source>
        <translation>Les serveurs DNS suivants ont été définis avec succès :
%1</translation>
    </message>
    <message>
        <source>An error occurred while setting the OpenDNS servers!</source>
        <translation>Une erreur s&apos;est produite lors de la définition des serveurs OpenDNS !</translation>
    </message>
    <message>
        <source>A working package manager was detected (apt-get or synaptic, or ...).
Korvix cannot work while a package manager is running. Please close it
 and then run Korvix again.</source>
        <translation>Un gestionnaire de paquets en cours d&apos;exécution a été détecté (apt-get, synaptic ou autre).
Korvix ne peut pas fonctionner tant qu&apos;un gestionnaire de paquets tourne. Veuillez le fermer
 puis relancer Korvix.</translation>
    </message>
</context>
<context>
    <name>VolumeSelector</name>
    <message>
        <source>&amp;Eject</source>
        <translation>É&amp;jecter</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Volume Selector</source>
        <translation>Sélection du volume</translation>
    </message>
    <message>
        <source>Please insert and select your system installation volume and press OK to continue:</source>
        <translation>Veuillez insérer et sélectionner le volume d&apos;installation de votre système, puis appuyer sur OK pour continuer :</translation>
    </message>
    <message>
        <source>Untitled</source>
        <comment>For translators: &quot;Untitled&quot; - volume.</comment>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>The chosen volume is no longer available. Please choose another one.</source>
        <translation>Le volume choisi n&apos;est plus disponible. Veuillez en choisir un autre.</translation>
    </message>
    <message>
        <source>Cancel dialog</source>
        <translation>Annulation</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Que voulez-vous faire ?</translation>
    </message>
    <message>
        <source>Back to Volume Selector</source>
        <translation>Revenir à la sélection du volume</translation>
    </message>
    <message>
        <source>Abort Configuration</source>
        <translation>Interrompre la configuration</translation>
    </message>
    <message>
        <source>Continue Without Disc</source>
        <translation>Continuer sans disque</translation>
    </message>
    <message>
        <source>Unsigned packages</source>
        <translation>Paquets non signés</translation>
    </message>
    <message>
        <source>Install Without Verification</source>
        <translation>Installer sans vérification</translation>
    </message>
    <message>
        <source>Do Not Install</source>
        <translation>Ne pas installer</translation>
    </message>
</context>
</TS>
