<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>FftWidget</name>
    <message>
        <source>Max. ~</source>
        <translation>Max. ~</translation>
    </message>
    <message>
        <source> rpm</source>
        <translation> tr/min</translation>
    </message>
    <message>
        <source>0Hz</source>
        <translation>0 Hz</translation>
    </message>
    <message>
        <source>80Hz</source>
        <translation>80 Hz</translation>
    </message>
    <message>
        <source>160Hz</source>
        <translation>160 Hz</translation>
    </message>
    <message>
        <source>250Hz</source>
        <translation>250 Hz</translation>
    </message>
    <message>
        <source>330Hz</source>
        <translation>330 Hz</translation>
    </message>
    <message>
        <source>410Hz</source>
        <translation>410 Hz</translation>
    </message>
    <message>
        <source>500Hz</source>
        <translation>500 Hz</translation>
    </message>
</context>
<context>
    <name>RestorePointFiles</name>
    <message>
        <source>The restore point could not be written to %1.</source>
        <translation>Le point de restauration n&apos;a pas pu être écrit dans %1.</translation>
    </message>
    <message>
        <source>The file %1 could not be read. Nothing was imported.</source>
        <translation>Le fichier %1 n&apos;a pas pu être lu. Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>The file %1 is not a valid restore point: it is damaged, has been altered or is of an unknown version. Nothing was imported.</source>
        <translation>Le fichier %1 n&apos;est pas un point de restauration valide : il est endommagé, a été modifié ou est d&apos;une version inconnue. Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>The restore point could not be stored in %1. Nothing was imported.</source>
        <translation>Le point de restauration n&apos;a pas pu être enregistré dans %1. Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>Export RestorePoint</source>
        <translation>Exporter le point de restauration</translation>
    </message>
    <message>
        <source>Import RestorePoint</source>
        <translation>Importer un point de restauration</translation>
    </message>
</context>
<context>
    <name>RestorePointListWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>all appropriate RestorePoints</source>
        <translation>tous les points de restauration adaptés</translation>
    </message>
    <message>
        <source>this device&apos;s RestorePoints</source>
        <translation>points de restauration de cet appareil</translation>
    </message>
    <message>
        <source>all appropriate RestorePoint with this firmware version</source>
        <translation>tous les points de restauration adaptés avec cette version du firmware</translation>
    </message>
    <message>
        <source>this device&apos;s RestorePoints with this firmware version</source>
        <translation>points de restauration de cet appareil avec cette version du firmware</translation>
    </message>
    <message>
        <source>Load RestorePoint</source>
        <translation>Charger le point de restauration</translation>
    </message>
    <message>
        <source>Delete RestorePoint</source>
        <translation>Supprimer le point de restauration</translation>
    </message>
    <message>
        <source>Export RestorePoint to file...</source>
        <translation>Exporter le point de restauration vers un fichier...</translation>
    </message>
    <message>
        <source>Import RestorePoint from file...</source>
        <translation>Importer un point de restauration depuis un fichier...</translation>
    </message>
    <message>
        <source>Reload RestorePoint list</source>
        <translation>Recharger la liste des points de restauration</translation>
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
        <source>Export RestorePoint to file</source>
        <translation>Exporter le point de restauration vers un fichier</translation>
    </message>
    <message>
        <source>RestorePoints (*.rsp)</source>
        <translation>Points de restauration (*.rsp)</translation>
    </message>
    <message>
        <source>Import RestorePoint from file</source>
        <translation>Importer un point de restauration depuis un fichier</translation>
    </message>
</context>
<context>
    <name>RestorePointWidgetV2</name>
    <message>
        <source>Export RestorePoint to file</source>
        <translation>Exporter le point de restauration vers un fichier</translation>
    </message>
    <message>
        <source>RestorePoints (*.rsp)</source>
        <translation>Points de restauration (*.rsp)</translation>
    </message>
    <message>
        <source>Import RestorePoint from file</source>
        <translation>Importer un point de restauration depuis un fichier</translation>
    </message>
    <message>
        <source>Load RestorePoint</source>
        <translation>Charger le point de restauration</translation>
    </message>
    <message>
        <source>Change RestorePoint description</source>
        <translation>Modifier la description du point de restauration</translation>
    </message>
    <message>
        <source>The restore point %1 has been changed, damaged or removed since the list was read. Nothing was loaded; the list is read again.</source>
        <translation>Le point de restauration %1 a été modifié, endommagé ou supprimé depuis la lecture de la liste. Rien n&apos;a été chargé ; la liste est relue.</translation>
    </message>
    <message>
        <source>The restore point %1 has been changed, damaged or removed since the list was read. Nothing was exported; the list is read again.</source>
        <translation>Le point de restauration %1 a été modifié, endommagé ou supprimé depuis la lecture de la liste. Rien n&apos;a été exporté ; la liste est relue.</translation>
    </message>
    <message>
        <source>The restore point %1 has been changed, damaged or removed since the list was read. The description was not saved; the list is read again.</source>
        <translation>Le point de restauration %1 a été modifié, endommagé ou supprimé depuis la lecture de la liste. La description n&apos;a pas été enregistrée ; la liste est relue.</translation>
    </message>
</context>
<context>
    <name>RestorePointWidgetV2Form</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Export Restorepoint</source>
        <translation>Exporter le point</translation>
    </message>
    <message>
        <source>Import Restorepoint</source>
        <translation>Importer un point</translation>
    </message>
    <message>
        <source>Delete Restorepoint</source>
        <translation>Supprimer le point</translation>
    </message>
    <message>
        <source>Load Restorepoint</source>
        <translation>Charger le point de restauration</translation>
    </message>
    <message>
        <source>Create Restorepoint</source>
        <translation>Créer un point de restauration</translation>
    </message>
    <message>
        <source>Restorepoints</source>
        <translation>Points de restauration</translation>
    </message>
    <message>
        <source>Restorepoint description</source>
        <translation>Description du point de restauration</translation>
    </message>
</context>
<context>
    <name>TQAppButton</name>
    <message>
        <source>Decrease %1</source>
        <translation>Diminuer %1</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>Augmenter %1</translation>
    </message>
</context>
<context>
    <name>TQAppButtonWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
</context>
<context>
    <name>TQStackButton</name>
    <message>
        <source>Next page of %1</source>
        <translation>Page suivante de %1</translation>
    </message>
</context>
<context>
    <name>TQStackButtonWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
</TS>
