<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
</TS>
