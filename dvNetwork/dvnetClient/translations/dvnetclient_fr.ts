<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ConnectionDialog</name>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
</context>
<context>
    <name>ConnectionDlg</name>
    <message>
        <source>dorvane Network Connection Configuration</source>
        <translation>dorvane Network – configuration de la connexion</translation>
    </message>
    <message>
        <source>Connection Status</source>
        <translation>État de la connexion</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Pilote</translation>
    </message>
    <message>
        <source>Host Name</source>
        <translation>Nom d’hôte</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Clé</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Server Message</source>
        <translation>Message du serveur</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
</context>
<context>
    <name>DVNetClient</name>
    <message>
        <source>%1 using %2(%3)</source>
        <translation>%1 avec %2(%3)</translation>
    </message>
</context>
<context>
    <name>DVNetDataListModel</name>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Content Type</source>
        <translation>Type de contenu</translation>
    </message>
    <message>
        <source>Caching</source>
        <translation>Mise en cache</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nom de fichier</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Somme de contrôle</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Créé</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Dernière modification</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Fonctions</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Micrologiciel</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>Document PDF</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Inconnu (%1)</translation>
    </message>
    <message>
        <source>Can Cache</source>
        <translation>Mise en cache possible</translation>
    </message>
    <message>
        <source>Locally Cached Only</source>
        <translation>En cache local uniquement</translation>
    </message>
    <message>
        <source>Is Cached</source>
        <translation>En cache</translation>
    </message>
    <message>
        <source>Is UpToDate</source>
        <translation>À jour</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Commun</translation>
    </message>
    <message>
        <source>Custom Catalog</source>
        <translation>Catalogue personnalisé</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>prêt</translation>
    </message>
    <message>
        <source>available</source>
        <translation>disponible</translation>
    </message>
    <message>
        <source>requested</source>
        <translation>demandé</translation>
    </message>
    <message>
        <source>in Progress</source>
        <translation>en cours</translation>
    </message>
    <message>
        <source>free</source>
        <translation>gratuit</translation>
    </message>
    <message>
        <source> EUR </source>
        <translation> EUR </translation>
    </message>
</context>
<context>
    <name>DVNetDeviceRegistration</name>
    <message>
        <source>This device is registered to another dorvane Network user account.</source>
        <translation>Cet appareil est enregistré sur un autre compte utilisateur dorvane Network.</translation>
    </message>
    <message>
        <source> If this is your device please contact </source>
        <translation> S’il s’agit de votre appareil, veuillez contacter </translation>
    </message>
    <message>
        <source>the dorvane Network support</source>
        <translation>le support dorvane Network</translation>
    </message>
    <message>
        <source> to move registration.</source>
        <translation> pour transférer l’enregistrement.</translation>
    </message>
</context>
<context>
    <name>DVNetDeviceTypeDict</name>
    <message>
        <source>Unkown (%1)</source>
        <translation>Inconnu (%1)</translation>
    </message>
</context>
<context>
    <name>DVNetDriver</name>
    <message>
        <source>Not Connected</source>
        <translation>Non connecté</translation>
    </message>
</context>
<context>
    <name>DVNetFlashRefusal</name>
    <message>
        <source>The service sent an empty file. Nothing was flashed.</source>
        <translation>Le service a envoyé un fichier vide. Rien n&apos;a été flashé.</translation>
    </message>
    <message>
        <source>The downloaded file is damaged (its checksum does not match). Nothing was flashed.</source>
        <translation>Le fichier téléchargé est endommagé (sa somme de contrôle ne correspond pas). Rien n&apos;a été flashé.</translation>
    </message>
</context>
<context>
    <name>DVNetMWDriver</name>
    <message>
        <source>Not connected.</source>
        <translation>Non connecté.</translation>
    </message>
    <message>
        <source>No online service is configured.</source>
        <translation>Aucun service en ligne n&apos;est configuré.</translation>
    </message>
    <message>
        <source>Operation did not accomplish successfully</source>
        <translation>L&apos;opération n&apos;a pas abouti</translation>
    </message>
    <message>
        <source>Client/Server version mismatch.</source>
        <translation>Les versions du client et du serveur ne correspondent pas.</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>The service did not answer in time.</source>
        <translation>Le service n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The reply of the service is too large.</source>
        <translation>La réponse du service est trop volumineuse.</translation>
    </message>
    <message>
        <source>The connection was closed.</source>
        <translation>La connexion a été fermée.</translation>
    </message>
    <message>
        <source>Unexpected reply from the service</source>
        <translation>Réponse inattendue du service</translation>
    </message>
    <message>
        <source>The reply holds no result code.</source>
        <translation>La réponse ne contient aucun code de résultat.</translation>
    </message>
    <message>
        <source>Sending email failed</source>
        <translation>L&apos;envoi du courriel a échoué</translation>
    </message>
    <message>
        <source>Login already taken</source>
        <translation>Identifiant déjà utilisé</translation>
    </message>
    <message>
        <source>Unknown Error (%1)</source>
        <translation>Erreur inconnue (%1)</translation>
    </message>
    <message>
        <source>Not Implemented</source>
        <translation>Non implémenté</translation>
    </message>
    <message>
        <source>Unknown user</source>
        <translation>Utilisateur inconnu</translation>
    </message>
    <message>
        <source>Already exists</source>
        <translation>Existe déjà</translation>
    </message>
    <message>
        <source>Already removed</source>
        <translation>Déjà supprimé</translation>
    </message>
    <message>
        <source>jsonExchange failed</source>
        <translation>L&apos;échange de données a échoué</translation>
    </message>
</context>
<context>
    <name>DVNetOnlineContent</name>
    <message>
        <source>The list of online content could not be loaded (%1).</source>
        <translation>La liste des contenus en ligne n’a pas pu être chargée (%1).</translation>
    </message>
    <message>
        <source>The device could not be registered to your account.</source>
        <translation>L’appareil n’a pas pu être enregistré sur votre compte.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Open local copy...</source>
        <translation>Ouvrir la copie locale...</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <source>Open outdated local copy...</source>
        <translation>Ouvrir la copie locale obsolète...</translation>
    </message>
    <message>
        <source>Delete local copy</source>
        <translation>Supprimer la copie locale</translation>
    </message>
    <message>
        <source>Update and open...</source>
        <translation>Mettre à jour et ouvrir...</translation>
    </message>
    <message>
        <source>Download and open...</source>
        <translation>Télécharger et ouvrir...</translation>
    </message>
    <message>
        <source>Request</source>
        <translation>Demander</translation>
    </message>
    <message>
        <source>Update firmware...</source>
        <translation>Mettre à jour le firmware...</translation>
    </message>
    <message>
        <source>Open on the fly...</source>
        <translation>Ouvrir directement...</translation>
    </message>
    <message>
        <source>Show Error</source>
        <translation>Afficher l’erreur</translation>
    </message>
    <message>
        <source>The service sent no data.</source>
        <translation>Le service n’a envoyé aucune donnée.</translation>
    </message>
    <message>
        <source>The data do not match their checksum; nothing was kept or opened.</source>
        <translation>Les données ne correspondent pas à leur somme de contrôle ; rien n’a été conservé ni ouvert.</translation>
    </message>
    <message>
        <source>The folder of local copies could not be changed: %1</source>
        <translation>Le dossier des copies locales n’a pas pu être modifié : %1</translation>
    </message>
    <message>
        <source>The entry could not be requested.</source>
        <translation>L’entrée n’a pas pu être demandée.</translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation>Le téléchargement a échoué.</translation>
    </message>
    <message>
        <source>The local copy could not be deleted.</source>
        <translation>La copie locale n’a pas pu être supprimée.</translation>
    </message>
    <message>
        <source>The system names no folder for local copies.</source>
        <translation>Le système n’indique aucun dossier pour les copies locales.</translation>
    </message>
    <message>
        <source>The local copy is gone or has been changed since the list was made; nothing was opened.</source>
        <translation>La copie locale a disparu ou a été modifiée depuis l’établissement de la liste ; rien n’a été ouvert.</translation>
    </message>
</context>
<context>
    <name>DVNetOnlineContentMinimized</name>
    <message>
        <source>Starting update...</source>
        <translation>Démarrage de la mise à jour...</translation>
    </message>
    <message>
        <source>Update in progress...</source>
        <translation>Mise à jour en cours...</translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation>Terminé !</translation>
    </message>
    <message>
        <source>Error :-(</source>
        <translation>Erreur :-(</translation>
    </message>
    <message>
        <source>Please choose features and version!</source>
        <translation>Veuillez choisir les fonctions et la version !</translation>
    </message>
    <message>
        <source>
Status: </source>
        <translation>
État : </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Flash to device</source>
        <translation>Flasher sur l&apos;appareil</translation>
    </message>
    <message>
        <source>The chosen firmware is no longer ready. Nothing was flashed; please choose again.</source>
        <translation>Le micrologiciel choisi n&apos;est plus prêt. Rien n&apos;a été flashé ; veuillez choisir à nouveau.</translation>
    </message>
    <message>
        <source>The download failed. Nothing was flashed.</source>
        <translation>Le téléchargement a échoué. Rien n&apos;a été flashé.</translation>
    </message>
    <message>
        <source>The download failed (%1). Nothing was flashed.</source>
        <translation>Le téléchargement a échoué (%1). Rien n&apos;a été flashé.</translation>
    </message>
</context>
<context>
    <name>DVNetOnlineContentMinimizedWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>This device is not registered! Firmware updates are not available. Please click the &lt;b&gt;Register&lt;/b&gt; button below to link the device to your account.</source>
        <translation>Cet appareil n&apos;est pas enregistré ! Les mises à jour du micrologiciel ne sont pas disponibles. Veuillez cliquer sur le bouton &lt;b&gt;Enregistrer&lt;/b&gt; ci-dessous pour lier l&apos;appareil à votre compte.</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>&lt;p&gt;Are you ready to update the device firmware?&lt;/p&gt;&lt;p&gt;Please note:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;When major version number changes all settings will be erased and you must perform the complete setup procedure before you can fly the model!&lt;/li&gt;&lt;li&gt;It is highly recommended to disconnect motor and servos for the update procedure as the output ports of the device will be disabled when the update is running!&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;Êtes-vous prêt à mettre à jour le micrologiciel de l&apos;appareil ?&lt;/p&gt;&lt;p&gt;Remarque :&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Lorsque le numéro de version majeure change, tous les réglages sont effacés et vous devez refaire la configuration complète avant de pouvoir faire voler le modèle !&lt;/li&gt;&lt;li&gt;Il est fortement recommandé de débrancher le moteur et les servos pendant la mise à jour, car les sorties de l&apos;appareil sont désactivées pendant son déroulement !&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Your device:</source>
        <translation>Votre appareil :</translation>
    </message>
    <message>
        <source>Features:</source>
        <translation>Fonctions :</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Télémétrie</translation>
    </message>
    <message>
        <source>Governor</source>
        <translation>Régulateur</translation>
    </message>
    <message>
        <source>Rescue/Banks</source>
        <translation>Sauvetage/banques</translation>
    </message>
    <message>
        <source>Tail motor</source>
        <translation>Moteur de queue</translation>
    </message>
    <message>
        <source>Heli special</source>
        <translation>Spécial hélico</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Bêta</translation>
    </message>
    <message>
        <source>Flash to device</source>
        <translation>Flasher sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Update in progress...</source>
        <translation>Mise à jour en cours...</translation>
    </message>
    <message>
        <source>This device is associated with another user account. Only this user is authorized to request updates. Please press the button to request registration for your account. Processing can take a few hours.</source>
        <translation>Cet appareil est associé à un autre compte utilisateur. Seul cet utilisateur est autorisé à demander des mises à jour. Veuillez appuyer sur le bouton pour demander l&apos;enregistrement sur votre compte. Le traitement peut prendre quelques heures.</translation>
    </message>
    <message>
        <source>This device is associated with another user account. You have requested registration for your account. Please wait until registration process has finished. This can take a few hours. Thanks for your patience!</source>
        <translation>Cet appareil est associé à un autre compte utilisateur. Vous avez demandé l&apos;enregistrement sur votre compte. Veuillez patienter jusqu&apos;à la fin de l&apos;enregistrement. Cela peut prendre quelques heures. Merci de votre patience !</translation>
    </message>
    <message>
        <source>&lt;p&gt;Firmware updates are not available for this device. Please contact the TORQEN service team if you need assistance.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Aucune mise à jour du micrologiciel n&apos;est disponible pour cet appareil. Veuillez contacter l&apos;équipe de service TORQEN si vous avez besoin d&apos;aide.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>DVNetUser</name>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
</context>
<context>
    <name>DVNetUserList</name>
    <message>
        <source>Login</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Roles</source>
        <translation>Rôles</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Créé</translation>
    </message>
</context>
<context>
    <name>DeviceRegistrationWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Erreur :</translation>
    </message>
    <message>
        <source>An unknown error occured while checking your device&apos;s registration status. Please check again later.</source>
        <translation>Une erreur inconnue s’est produite lors de la vérification de l’enregistrement de votre appareil. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Information :</translation>
    </message>
    <message>
        <source>This device is registered to your dorvane Network account.</source>
        <translation>Cet appareil est enregistré sur votre compte dorvane Network.</translation>
    </message>
    <message>
        <source>Important advice:</source>
        <translation>Conseil important :</translation>
    </message>
    <message>
        <source>Register Device</source>
        <translation>Enregistrer l’appareil</translation>
    </message>
    <message>
        <source>This device is not registered to your dorvane Network account yet, thus online content options might be limited.
Do you want to register this device?</source>
        <translation>Cet appareil n’est pas encore enregistré sur votre compte dorvane Network ; les contenus en ligne peuvent donc être limités.
Voulez-vous enregistrer cet appareil ?</translation>
    </message>
    <message>
        <source>Important information:</source>
        <translation>Information importante :</translation>
    </message>
    <message>
        <source>This device is registered to another dorvane Network user account.&lt;br/&gt;If this is your device please contact &lt;a href=&quot;mailto:support@dorvane.net?subject=Move%20registration%20SN%3A%20&quot;&gt;support@dorvane.net&lt;/a&gt; to move registration.</source>
        <translation>Cet appareil est enregistré sur un autre compte utilisateur dorvane Network.&lt;br/&gt;S’il s’agit de votre appareil, veuillez contacter &lt;a href=&quot;mailto:support@dorvane.net?subject=Move%20registration%20SN%3A%20&quot;&gt;support@dorvane.net&lt;/a&gt; pour transférer l’enregistrement.</translation>
    </message>
</context>
<context>
    <name>DeviceTypeView</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>UID Descriptor</source>
        <translation>Descripteur d&apos;UID</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Créé</translation>
    </message>
</context>
<context>
    <name>DvnFpBatchList</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>ID du fournisseur</translation>
    </message>
</context>
<context>
    <name>DvnFpDataList</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Type d&apos;appareil</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Programming Mode</source>
        <translation>Mode de programmation</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Créé</translation>
    </message>
    <message>
        <source>Last Modification</source>
        <translation>Dernière modification</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Fonctions</translation>
    </message>
</context>
<context>
    <name>DvnFpVendorList</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Fournisseur</translation>
    </message>
</context>
<context>
    <name>FPDataSelectorWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Connection Warning:</source>
        <translation>Avertissement de connexion :</translation>
    </message>
    <message>
        <source>You are not logged into the dorvane Network.</source>
        <translation>Vous n’êtes pas connecté au dorvane Network.</translation>
    </message>
    <message>
        <source>This Factory Programming Data is available for your Device Type:</source>
        <translation>Ces données de programmation d’usine sont disponibles pour votre type d’appareil :</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
</context>
<context>
    <name>LogonDialog</name>
    <message>
        <source>Error Message</source>
        <translation>Message d&apos;erreur</translation>
    </message>
    <message>
        <source>Server Message</source>
        <translation>Message du serveur</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Erreur de connexion</translation>
    </message>
    <message>
        <source>Sorry,

but you are not connected to the dorvane Network.
Please try again later.</source>
        <translation>Désolé,

mais vous n’êtes pas connecté au dorvane Network.
Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>User logged in</source>
        <translation>Utilisateur connecté</translation>
    </message>
    <message>
        <source>User logged out</source>
        <translation>Utilisateur déconnecté</translation>
    </message>
    <message>
        <source>Authentication failed! Wrong password or user not activated.</source>
        <translation>Échec de l’authentification ! Mot de passe incorrect ou utilisateur non activé.</translation>
    </message>
    <message>
        <source>Password Recovery started. Please check your mails.</source>
        <translation>Récupération du mot de passe lancée. Veuillez consulter vos e-mails.</translation>
    </message>
    <message>
        <source>Password Recovery started, but sending mail failed. Please contact support.</source>
        <translation>Récupération du mot de passe lancée, mais l’envoi de l’e-mail a échoué. Veuillez contacter le support.</translation>
    </message>
    <message>
        <source>Password Recovery failed (%1). Please contact support.</source>
        <translation>Échec de la récupération du mot de passe (%1). Veuillez contacter le support.</translation>
    </message>
    <message>
        <source>The passwords don&apos;t match.</source>
        <translation>Les mots de passe ne correspondent pas.</translation>
    </message>
    <message>
        <source>Your password is too short.</source>
        <translation>Votre mot de passe est trop court.</translation>
    </message>
    <message>
        <source>You are not logged in.</source>
        <translation>Vous n’êtes pas connecté.</translation>
    </message>
    <message>
        <source>Your current password could not be checked (%1).</source>
        <translation>Votre mot de passe actuel n’a pas pu être vérifié (%1).</translation>
    </message>
    <message>
        <source>Your current password is not correct.</source>
        <translation>Votre mot de passe actuel est incorrect.</translation>
    </message>
    <message>
        <source>Password changed successfully.</source>
        <translation>Mot de passe modifié avec succès.</translation>
    </message>
    <message>
        <source>Changing Password failed (%1). Please contact support.</source>
        <translation>Échec de la modification du mot de passe (%1). Veuillez contacter le support.</translation>
    </message>
    <message>
        <source>Please enter a valid eMail address as Login.</source>
        <translation>Veuillez saisir une adresse e-mail valide comme identifiant.</translation>
    </message>
    <message>
        <source>Account created. Please check your mails to activate!</source>
        <translation>Compte créé. Veuillez consulter vos e-mails pour l’activer !</translation>
    </message>
    <message>
        <source>Account created, but sending mail failed. Please contact support.</source>
        <translation>Compte créé, mais l’envoi de l’e-mail a échoué. Veuillez contacter le support.</translation>
    </message>
    <message>
        <source>This login is already in use.</source>
        <translation>Cet identifiant est déjà utilisé.</translation>
    </message>
    <message>
        <source>Account creation failed (%1). Please contact support.</source>
        <translation>Échec de la création du compte (%1). Veuillez contacter le support.</translation>
    </message>
</context>
<context>
    <name>LogonDlg</name>
    <message>
        <source>dorvane Network Login</source>
        <translation>dorvane Network – connexion</translation>
    </message>
    <message>
        <source>Client:</source>
        <translation>Client :</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Version du client</translation>
    </message>
    <message>
        <source>Driver:</source>
        <translation>Pilote :</translation>
    </message>
    <message>
        <source>Driver Version</source>
        <translation>Version du pilote</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Serveur :</translation>
    </message>
    <message>
        <source>Server Version</source>
        <translation>Version du serveur</translation>
    </message>
    <message>
        <source>Login Status</source>
        <translation>État de connexion</translation>
    </message>
    <message>
        <source>Current User:</source>
        <translation>Utilisateur actuel :</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Déconnexion</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Login Message</source>
        <translation>Message de connexion</translation>
    </message>
    <message>
        <source>Recover Password</source>
        <translation>Récupérer le mot de passe</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Modifier le mot de passe</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Mot de passe actuel</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>Change Password Message</source>
        <translation>Message de modification du mot de passe</translation>
    </message>
    <message>
        <source>Create New Account</source>
        <translation>Créer un compte</translation>
    </message>
    <message>
        <source>Create New Account Message</source>
        <translation>Message de création de compte</translation>
    </message>
    <message>
        <source>Create Account</source>
        <translation>Créer le compte</translation>
    </message>
    <message>
        <source>Legal Information</source>
        <translation>Mentions légales</translation>
    </message>
    <message>
        <source>General Terms and Conditions</source>
        <translation>Conditions générales</translation>
    </message>
    <message>
        <source>Clear entries</source>
        <translation>Effacer les entrées</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>field label</comment>
        <translation>Identifiant</translation>
    </message>
</context>
<context>
    <name>OnlineContentWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Connection Warning:</source>
        <translation>Avertissement de connexion :</translation>
    </message>
    <message>
        <source>You are not logged into the dorvane Network.</source>
        <translation>Vous n’êtes pas connecté au dorvane Network.</translation>
    </message>
    <message>
        <source>Create your dorvane Network account today and get instant access to available online content like manuals, firmware updates and much more.
If you already have a dorvane Network account login now. </source>
        <translation>Créez dès aujourd’hui votre compte dorvane Network et accédez immédiatement aux contenus en ligne : manuels, mises à jour du firmware et bien plus.
Si vous avez déjà un compte dorvane Network, connectez-vous maintenant. </translation>
    </message>
    <message>
        <source>This content is available for your device:</source>
        <translation>Ces contenus sont disponibles pour votre appareil :</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Prices include VAT</source>
        <translation>Prix TTC</translation>
    </message>
</context>
</TS>
