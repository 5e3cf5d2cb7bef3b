<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
        <source>The device confirmed %1 of %2 values before the transfer failed: %3
Check the connection and load the settings again.</source>
        <translation>L&apos;appareil a confirmé %1 valeurs sur %2 avant l&apos;échec du transfert : %3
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
        <source>Settings skipped</source>
        <translation>Réglages ignorés</translation>
    </message>
    <message>
        <source>%1 of %2 settings were not written: the device does not know them or their values are out of range.</source>
        <translation>%1 réglages sur %2 n&apos;ont pas été écrits : l&apos;appareil ne les connaît pas ou leurs valeurs sont hors limites.</translation>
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
