<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>VelkorAccessibleNames</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Diminuer</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Augmenter</translation>
    </message>
    <message>
        <source>Switch view</source>
        <translation>Changer de vue</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>VelkorBackupView</name>
    <message>
        <source>VelkorBackupView</source>
        <translation>VelkorBackupView</translation>
    </message>
    <message>
        <source>Heli specific presets</source>
        <translation>Préréglages spécifiques à l&apos;hélicoptère</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Load a preset to your TARVO when used in a helicopter with the given specification and equipment.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/VelkorM:HeliPresets/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Chargez un préréglage dans votre TARVO lorsqu&apos;il est utilisé dans un hélicoptère ayant les caractéristiques et l&apos;équipement indiqués.&lt;/p&gt;&lt;p&gt;Pour plus d&apos;informations, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/VelkorM:HeliPresets/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Load Preset</source>
        <translation>Charger le préréglage</translation>
    </message>
    <message>
        <source>Backup / Restore settings</source>
        <translation>Sauvegarder / restaurer les réglages</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Save the current setup of your device to a file for later reference.&lt;/p&gt;&lt;p&gt; For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/VelkorM:BackupRestore/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enregistrez la configuration actuelle de votre appareil dans un fichier pour vous y référer plus tard.&lt;/p&gt;&lt;p&gt; Pour plus d&apos;informations, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/VelkorM:BackupRestore/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>Réinitialisation d&apos;usine</translation>
    </message>
    <message>
        <source>Click the button to reset all settings to factory default. Please note that settings related to Control Setup (i.e. receiver type, function assignment, motor failsafe) will not change for safety reason.</source>
        <translation>Cliquez sur le bouton pour rétablir tous les réglages d&apos;usine. Veuillez noter que, pour des raisons de sécurité, les réglages du Control Setup (type de récepteur, affectation des fonctions, sécurité moteur) ne sont pas modifiés.</translation>
    </message>
    <message>
        <source>Really?</source>
        <translation>Vraiment ?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Writing settings failed</source>
        <translation>Échec de l&apos;écriture des réglages</translation>
    </message>
    <message>
        <source>The device confirmed %1 of %2 values before the transfer failed: %3.
Check the connection and load the settings again.</source>
        <translation>L&apos;appareil a confirmé %1 valeurs sur %2 avant l&apos;échec du transfert : %3.
Vérifiez la connexion et chargez à nouveau les réglages.</translation>
    </message>
    <message>
        <source>The device confirmed only %1 of %2 values in time.
Check the connection and load the settings again.</source>
        <translation>L&apos;appareil n&apos;a confirmé que %1 valeurs sur %2 à temps.
Vérifiez la connexion et chargez à nouveau les réglages.</translation>
    </message>
    <message>
        <source>Yes, reset now!</source>
        <translation>Oui, réinitialiser maintenant !</translation>
    </message>
    <message>
        <source> Restore Point
</source>
        <translation> Point de restauration
</translation>
    </message>
    <message>
        <source>
Serial Nr.: </source>
        <translation>
N° de série : </translation>
    </message>
    <message>
        <source>
Firmware: </source>
        <translation>
Firmware : </translation>
    </message>
    <message>
        <source>
Date: </source>
        <translation>
Date : </translation>
    </message>
    <message>
        <source>Creating RestorePoint failed</source>
        <translation>Échec de la création du point de restauration</translation>
    </message>
    <message>
        <source>Make sure the VelkorM app has write privileges!</source>
        <translation>Assurez-vous que l&apos;application VelkorM dispose des droits d&apos;écriture !</translation>
    </message>
    <message>
        <source>Are you sure you want to load %1 settings from this RestorePoint?</source>
        <translation>Voulez-vous vraiment charger %1 réglages depuis ce point de restauration ?</translation>
    </message>
    <message>
        <source>Load RestorePoint data</source>
        <translation>Charger les données du point de restauration</translation>
    </message>
    <message>
        <source>Warning: The settings are from a different firmware version or even another device!</source>
        <translation>Attention : les réglages proviennent d&apos;une autre version du firmware, voire d&apos;un autre appareil !</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected RestorePoint?</source>
        <translation>Voulez-vous vraiment supprimer le point de restauration sélectionné ?</translation>
    </message>
    <message>
        <source>You have changed the description for the current RestorePoint. Do you want to save it?</source>
        <translation>Vous avez modifié la description du point de restauration actuel. Voulez-vous l&apos;enregistrer ?</translation>
    </message>
    <message>
        <source>Updating RestorePoint failed</source>
        <translation>Échec de la mise à jour du point de restauration</translation>
    </message>
    <message>
        <source>The description is too long: it has %1 characters, and a restore point holds at most %2. The restore point keeps its old description.</source>
        <translation>La description est trop longue : elle compte %1 caractères, et un point de restauration en contient au plus %2. Le point de restauration garde son ancienne description.</translation>
    </message>
    <message>
        <source>Settings skipped</source>
        <translation>Réglages ignorés</translation>
    </message>
    <message>
        <source>%1 of %2 settings were not written: the device does not know them or their values are out of range.</source>
        <translation>%1 réglages sur %2 n&apos;ont pas été écrits : l&apos;appareil ne les connaît pas ou leurs valeurs sont hors limites.</translation>
    </message>
    <message>
        <source>The device confirmed %1 of %2 values and kept its own value for these settings:
%3
Check them before the next flight.</source>
        <translation>L&apos;appareil a confirmé %1 valeurs sur %2 et a gardé sa propre valeur pour ces réglages :
%3
Vérifiez-les avant le prochain vol.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 autres</translation>
    </message>
    <message>
        <source>It kept its own value for: %1</source>
        <translation>Il a gardé sa propre valeur pour : %1</translation>
    </message>
    <message>
        <source>The device did not perform the reset; its settings are unchanged.</source>
        <translation>L&apos;appareil n&apos;a pas effectué la réinitialisation ; ses réglages sont inchangés.</translation>
    </message>
</context>
<context>
    <name>VelkorCredentialStore</name>
    <message>
        <source>The credential store is not available.</source>
        <translation>Le magasin d&apos;identifiants n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>No password is saved for this account.</source>
        <translation>Aucun mot de passe n&apos;est enregistré pour ce compte.</translation>
    </message>
    <message>
        <source>No account name was given.</source>
        <translation>Aucun nom de compte n&apos;a été indiqué.</translation>
    </message>
</context>
<context>
    <name>VelkorDevice</name>
    <message>
        <source>The firmware update failed before it was complete. Connect the controller again: if its firmware is incomplete, it opens in recovery mode, from which the firmware can be flashed again.</source>
        <translation>La mise à jour du firmware a échoué avant d&apos;être terminée. Reconnectez le contrôleur : si son firmware est incomplet, il démarre en mode de récupération, depuis lequel le firmware peut être écrit à nouveau.</translation>
    </message>
    <message>
        <source>The last change did not reach the controller, or the controller did not confirm it. Connect again and check the setting before the next flight.</source>
        <translation>La dernière modification n&apos;a pas atteint le contrôleur, ou le contrôleur ne l&apos;a pas confirmée. Reconnectez-le et vérifiez le réglage avant le prochain vol.</translation>
    </message>
    <message>
        <source>The last %1 changes did not reach the controller, or the controller did not confirm them. Connect again and check the settings before the next flight.</source>
        <translation>Les %1 dernières modifications n&apos;ont pas atteint le contrôleur, ou le contrôleur ne les a pas confirmées. Reconnectez-le et vérifiez les réglages avant le prochain vol.</translation>
    </message>
    <message>
        <source>The factory reset did not reach the controller, or the controller did not confirm it. Connect again and reset the controller once more.</source>
        <translation>La réinitialisation d&apos;usine n&apos;a pas atteint le contrôleur, ou le contrôleur ne l&apos;a pas confirmée. Reconnectez-le et réinitialisez-le une nouvelle fois.</translation>
    </message>
    <message>
        <source>the connection to the controller was lost</source>
        <translation>la connexion au contrôleur a été perdue</translation>
    </message>
    <message>
        <source>the connection to the controller was closed</source>
        <translation>la connexion au contrôleur a été fermée</translation>
    </message>
    <message>
        <source>the controller&apos;s answer did not fit the request</source>
        <translation>la réponse du contrôleur ne correspondait pas à la demande</translation>
    </message>
</context>
<context>
    <name>VelkorParameterBinding</name>
    <message>
        <source>Value refused</source>
        <translation>Valeur refusée</translation>
    </message>
    <message>
        <source>The controller did not accept the new setting. The page shows the setting the controller keeps.</source>
        <translation>Le contrôleur n&apos;a pas accepté le nouveau réglage. La page affiche le réglage que le contrôleur conserve.</translation>
    </message>
</context>
<context>
    <name>VelkorRecoveryView</name>
    <message>
        <source>ZR5400Recovery</source>
        <translation>ZR5400Recovery</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Matériel</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;b&gt;&lt;p style=&quot;color: red&quot;&gt;Ooops, something went wrong here!&lt;/p&gt;&lt;/b&gt;This device seems to be stuck in flash mode. If this is the first time you see this, please restart. Maybe it will start over in normal operation again. Otherwise click the button below to boot into recovery mode and flash a new firmware to the device in the next step!&lt;/html&gt; </source>
        <translation>&lt;html&gt;&lt;b&gt;&lt;p style=&quot;color: red&quot;&gt;Oups, quelque chose s&apos;est mal passé !&lt;/p&gt;&lt;/b&gt;Cet appareil semble bloqué en mode de programmation. Si c&apos;est la première fois que vous voyez ceci, veuillez le redémarrer. Il reprendra peut-être un fonctionnement normal. Sinon, cliquez sur le bouton ci-dessous pour démarrer en mode de récupération et écrire un nouveau firmware dans l&apos;appareil à l&apos;étape suivante !&lt;/html&gt; </translation>
    </message>
    <message>
        <source>Start recovery</source>
        <translation>Récupération</translation>
    </message>
    <message>
        <source>Please wait, recovery mode will start soon...</source>
        <translation>Veuillez patienter, le mode de récupération va démarrer...</translation>
    </message>
</context>
<context>
    <name>VelkorUpdateView</name>
    <message>
        <source>dvNetwork Login</source>
        <translation>Connexion dvNetwork</translation>
    </message>
    <message>
        <source>Login (Email)</source>
        <translation>Identifiant (e-mail)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Enregistrer le mot de passe</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Mot de passe oublié ?</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Create Account</source>
        <translation>Créer un compte</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>&lt;p&gt;Log on to the dorvane Network to reach online content and firmware updates for your device. An internet connection is needed.&lt;/p&gt;&lt;p&gt;If you have no account yet, create one with the &quot;Create account&quot; button. We only ask for a valid e-mail address, for verification; no personal data is collected.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;https://wiki.dorvane.net/index.php/VelkorM:dvNetwork/en?setlang=en&quot;&gt;Online manual&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Connectez-vous au dorvane Network pour accéder au contenu en ligne et aux mises à jour du micrologiciel de votre appareil. Une connexion Internet est nécessaire.&lt;/p&gt;&lt;p&gt;Si vous n&apos;avez pas encore de compte, créez-en un avec le bouton « Créer un compte ». Nous ne demandons qu&apos;une adresse e-mail valide, pour vérification ; aucune donnée personnelle n&apos;est collectée.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;https://wiki.dorvane.net/index.php/VelkorM:dvNetwork/en?setlang=en&quot;&gt;Manuel en ligne&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Recover your Password</source>
        <translation>Récupérer votre mot de passe</translation>
    </message>
    <message>
        <source>Login (eMail)</source>
        <translation>Identifiant (e-mail)</translation>
    </message>
    <message>
        <source>Start Password Recovery</source>
        <translation>Lancer la récupération du mot de passe</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Mot de passe actuel</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Confirmer le mot de passe</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Supprimer le compte</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Create a new Account</source>
        <translation>Créer un nouveau compte</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Confirmer le mot de passe</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>S&apos;inscrire</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose the latest firmware file below. Switch additional features on or off if needed and request the file from the server. After a few seconds it is ready for download and can be flashed to your device.&lt;/p&gt;&lt;p&gt;Some features may not be available for your device.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;https://wiki.dorvane.net/index.php/VelkorM:dvNetwork/en?setlang=en&quot;&gt;Online manual&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Choisissez ci-dessous le fichier de micrologiciel le plus récent. Activez ou désactivez des fonctions supplémentaires si nécessaire et demandez le fichier au serveur. Après quelques secondes, il est prêt à être téléchargé et flashé sur votre appareil.&lt;/p&gt;&lt;p&gt;Certaines fonctions peuvent ne pas être disponibles pour votre appareil.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;https://wiki.dorvane.net/index.php/VelkorM:dvNetwork/en?setlang=en&quot;&gt;Manuel en ligne&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The dorvane Network is operated by</source>
        <translation>Le dorvane Network est exploité par</translation>
    </message>
    <message>
        <source>Terms and Conditions</source>
        <translation>Conditions générales</translation>
    </message>
    <message>
        <source>Your account will be deleted from the dorvane Network with all its data according to our privacy policy. Afterwards no updates can be requested for your devices, and a new owner of one of your devices must request a device transfer.

Do you really want to delete the account?</source>
        <translation>Votre compte sera supprimé du dorvane Network avec toutes ses données, conformément à notre politique de confidentialité. Ensuite, aucune mise à jour ne pourra plus être demandée pour vos appareils, et le nouveau propriétaire de l&apos;un de vos appareils devra demander un transfert de l&apos;appareil.

Voulez-vous vraiment supprimer le compte ?</translation>
    </message>
    <message>
        <source>Password not saved</source>
        <translation>Mot de passe non enregistré</translation>
    </message>
    <message>
        <source>The saved password could not be moved into the system&apos;s credential store (%1). It has been removed; please enter it again.</source>
        <translation>Le mot de passe enregistré n&apos;a pas pu être transféré dans le magasin d&apos;identifiants du système (%1). Il a été supprimé ; veuillez le saisir à nouveau.</translation>
    </message>
    <message>
        <source>Your password could not be saved because no credential store is available (%1). Please enter it again next time.</source>
        <translation>Votre mot de passe n&apos;a pas pu être enregistré car aucun magasin d&apos;identifiants n&apos;est disponible (%1). Veuillez le saisir à nouveau la prochaine fois.</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Échec de l&apos;authentification</translation>
    </message>
    <message>
        <source>Could not connect to server!</source>
        <translation>Impossible de se connecter au serveur !</translation>
    </message>
    <message>
        <source>Wrong username or password or account not activated!</source>
        <translation>Nom d&apos;utilisateur ou mot de passe incorrect, ou compte non activé !</translation>
    </message>
    <message>
        <source>Invalid Login</source>
        <translation>Identifiant invalide</translation>
    </message>
    <message>
        <source>Please enter a valid eMail address.</source>
        <translation>Veuillez saisir une adresse e-mail valide.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Succès</translation>
    </message>
    <message>
        <source>Password Recovery started. Please check your eMails.</source>
        <translation>La récupération du mot de passe a commencé. Veuillez consulter vos e-mails.</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Password Recovery started, but sending eMail failed. Please contact support.</source>
        <translation>La récupération du mot de passe a commencé, mais l&apos;envoi de l&apos;e-mail a échoué. Veuillez contacter le support.</translation>
    </message>
    <message>
        <source>Password Recovery failed with error %1. Please contact support.</source>
        <translation>La récupération du mot de passe a échoué avec l&apos;erreur %1. Veuillez contacter le support.</translation>
    </message>
    <message>
        <source>Password failure</source>
        <translation>Erreur de mot de passe</translation>
    </message>
    <message>
        <source>The passwords don&apos;t match.</source>
        <translation>Les mots de passe ne correspondent pas.</translation>
    </message>
    <message>
        <source>Insecure password</source>
        <translation>Mot de passe non sécurisé</translation>
    </message>
    <message>
        <source>Your password is too short.</source>
        <translation>Votre mot de passe est trop court.</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>Non autorisé</translation>
    </message>
    <message>
        <source>Please don&apos;t use the &apos;&amp;&apos; symbol.</source>
        <translation>Veuillez ne pas utiliser le symbole &apos;&amp;&apos;.</translation>
    </message>
    <message>
        <source>Account created</source>
        <translation>Compte créé</translation>
    </message>
    <message>
        <source>the account was created successfully. Please check your eMails.</source>
        <translation>le compte a été créé avec succès. Veuillez consulter vos e-mails.</translation>
    </message>
    <message>
        <source>The account was created, but sending mail failed. Please contact support.</source>
        <translation>Le compte a été créé, mais l&apos;envoi de l&apos;e-mail a échoué. Veuillez contacter le support.</translation>
    </message>
    <message>
        <source>This login is already in use.</source>
        <translation>Cet identifiant est déjà utilisé.</translation>
    </message>
    <message>
        <source>Account creation failed with error %1. Please contact support.</source>
        <translation>La création du compte a échoué avec l&apos;erreur %1. Veuillez contacter le support.</translation>
    </message>
    <message>
        <source>The new passwords don&apos;t match.</source>
        <translation>Les nouveaux mots de passe ne correspondent pas.</translation>
    </message>
    <message>
        <source>You are not signed in.</source>
        <translation>Vous n&apos;êtes pas connecté.</translation>
    </message>
    <message>
        <source>Your current password is not correct.</source>
        <translation>Votre mot de passe actuel est incorrect.</translation>
    </message>
    <message>
        <source>Password changed</source>
        <translation>Mot de passe modifié</translation>
    </message>
    <message>
        <source>You password was changed successfully.</source>
        <translation>Votre mot de passe a été modifié avec succès.</translation>
    </message>
    <message>
        <source>Change password failed with error %1. Please contact support.</source>
        <translation>La modification du mot de passe a échoué avec l&apos;erreur %1. Veuillez contacter le support.</translation>
    </message>
    <message>
        <source>Really sure?</source>
        <translation>Vraiment sûr ?</translation>
    </message>
    <message>
        <source>Do it!</source>
        <translation>Allez-y !</translation>
    </message>
    <message>
        <source>Not logged in</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Erreur de connexion</translation>
    </message>
    <message>
        <source>Sorry,

but you are not connected to the dorvane Network.
Please make sure you have a connection to the internet.</source>
        <translation>Désolé,

mais vous n&apos;êtes pas connecté au dorvane Network.
Veuillez vérifier que vous disposez d&apos;une connexion Internet.</translation>
    </message>
    <message>
        <source>Error Message</source>
        <translation>Message d&apos;erreur</translation>
    </message>
    <message>
        <source>Server Message</source>
        <translation>Message du serveur</translation>
    </message>
    <message>
        <source>Connectivity Problem</source>
        <translation>Problème de connexion</translation>
    </message>
    <message>
        <source>We are so sorry,

but a connection to the dorvane Network could not be established.
Check your internet connection and any program which could limit your connectivity or try again later.

If the problem persists contact</source>
        <translation>Nous sommes vraiment désolés,

mais aucune connexion au dorvane Network n&apos;a pu être établie.
Vérifiez votre connexion Internet et tout programme susceptible de la limiter, ou réessayez plus tard.

Si le problème persiste, contactez</translation>
    </message>
    <message>
        <source>No device is connected. Nothing was flashed.</source>
        <translation>Aucun appareil n&apos;est connecté. Rien n&apos;a été flashé.</translation>
    </message>
    <message>
        <source>The downloaded file is not a valid firmware update file. Nothing was flashed.</source>
        <translation>Le fichier téléchargé n&apos;est pas un fichier de mise à jour du micrologiciel valide. Rien n&apos;a été flashé.</translation>
    </message>
    <message>
        <source>The downloaded firmware update file holds no firmware. Nothing was flashed.</source>
        <translation>Le fichier de mise à jour téléchargé ne contient aucun micrologiciel. Rien n&apos;a été flashé.</translation>
    </message>
    <message>
        <source>The downloaded firmware update file is truncated. Nothing was flashed.</source>
        <translation>Le fichier de mise à jour téléchargé est tronqué. Rien n&apos;a été flashé.</translation>
    </message>
    <message>
        <source>The downloaded firmware is made for other hardware (%1). Nothing was flashed.</source>
        <translation>Le micrologiciel téléchargé est destiné à un autre matériel (%1). Rien n&apos;a été flashé.</translation>
    </message>
</context>
<context>
    <name>VelkorViewModel</name>
    <message>
        <source>View Name</source>
        <translation>Nom de la page</translation>
    </message>
</context>
</TS>
