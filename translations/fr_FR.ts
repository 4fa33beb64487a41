<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ChecklistModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algorithme</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Valide</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Invalide</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Manquant</translation>
    </message>
    <message>
        <source>Unreadable</source>
        <translation>Illisible</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Non vérifié</translation>
    </message>
    <message>
        <source>Reading… %1 %</source>
        <translation>Lecture… %1 %</translation>
    </message>
</context>
<context>
    <name>ChecklistWindow</name>
    <message>
        <source>Checksum List</source>
        <translation>Liste de sommes de contrôle</translation>
    </message>
    <message>
        <source>Show only problems</source>
        <translation>Afficher uniquement les problèmes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The list could not be read.</source>
        <translation>La liste n’a pas pu être lue.</translation>
    </message>
    <message>
        <source>%1 valid</source>
        <translation>%1 valides</translation>
    </message>
    <message>
        <source>%1 invalid</source>
        <translation>%1 invalides</translation>
    </message>
    <message>
        <source>%1 missing</source>
        <translation>%1 manquants</translation>
    </message>
    <message>
        <source>%1 unreadable</source>
        <translation>%1 illisibles</translation>
    </message>
    <message>
        <source>lines not understood: %1</source>
        <translation>lignes non comprises : %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1 of %2 (%3 MB/s)</source>
        <translation>%1 sur %2 (%3 Mo/s)</translation>
    </message>
    <message>
        <source>%1 not checked</source>
        <translation>%1 non vérifiés</translation>
    </message>
    <message>
        <source>No program is set to open folders</source>
        <translation>Aucun programme n’est défini pour ouvrir les dossiers</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>No file was checked: the signature does not match the list.</source>
        <translation>Aucun fichier n&apos;a été vérifié : la signature ne correspond pas à la liste.</translation>
    </message>
    <message>
        <source>lines outside the signature, not used: %1</source>
        <translation>lignes hors de la signature, non utilisées : %1</translation>
    </message>
</context>
<context>
    <name>CreateListWindow</name>
    <message>
        <source>Create Checksum List</source>
        <translation>Créer une liste de sommes de contrôle</translation>
    </message>
    <message>
        <source>Looking for files…</source>
        <translation>Recherche des fichiers…</translation>
    </message>
    <message>
        <source>Algorithm:</source>
        <translation>Algorithme&#xa0;:</translation>
    </message>
    <message>
        <source>Save as:</source>
        <translation>Enregistrer sous&#xa0;:</translation>
    </message>
    <message>
        <source>Choose where to save the list</source>
        <translation>Choisir où enregistrer la liste</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save the checksum list as</source>
        <translation>Enregistrer la liste de sommes de contrôle sous</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 existe déjà. Le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Cancelled: no list was saved</source>
        <translation>Annulé&#xa0;: aucune liste n’a été enregistrée</translation>
    </message>
    <message>
        <source>The list could not be saved: %1</source>
        <translation>La liste n’a pas pu être enregistrée&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>%1 (%2 MB/s)</source>
        <translation>%1 (%2 Mo/s)</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Enregistré sous %1</translation>
    </message>
    <message>
        <source>Saved as %1 without the files that could not be read: %2</source>
        <translation>Enregistré sous %1 sans les fichiers illisibles&#xa0;: %2</translation>
    </message>
    <message>
        <source>Files: %1 (%2)</source>
        <translation>Fichiers&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>special files left out: %1</source>
        <translation>fichiers spéciaux ignorés&#xa0;: %1</translation>
    </message>
    <message>
        <source>folders that could not be read: %1</source>
        <translation>dossiers illisibles&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>DesktopIntegration</name>
    <message>
        <source>Checksum list</source>
        <extracomment>Name of the file type of checksum lists (SHA256SUMS, *.md5, ...) in file managers</extracomment>
        <translation>Liste de sommes de contrôle</translation>
    </message>
    <message>
        <source>Verify Checksum…</source>
        <extracomment>File-manager menu item for any file: opens Kestrune on it, which finds the list beside it or takes the checksum from the clipboard</extracomment>
        <translation>Vérifier la somme de contrôle…</translation>
    </message>
    <message>
        <source>Verify Checksum List</source>
        <extracomment>Menu item for a checksum list, in file managers and in the program&apos;s launcher</extracomment>
        <translation>Vérifier la liste de sommes de contrôle</translation>
    </message>
    <message>
        <source>Create Checksum List…</source>
        <extracomment>File-manager menu item for one folder: opens Kestrune&apos;s Create Checksum List window, which lists every file below it; the same words as the tool bar&apos;s action</extracomment>
        <translation>Créer une liste de sommes de contrôle…</translation>
    </message>
</context>
<context>
    <name>DialogOptions</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Localisation</source>
        <translation>Localisation</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Program Startup</source>
        <translation>Démarrage du programme</translation>
    </message>
    <message>
        <source>Restore window layout</source>
        <translation>Restaurer la disposition de la fenêtre</translation>
    </message>
    <message>
        <source>Restore window position</source>
        <translation>Restaurer la position de la fenêtre</translation>
    </message>
    <message>
        <source>Disable splash screen</source>
        <translation>Désactiver l&apos;écran de démarrage</translation>
    </message>
    <message>
        <source>Check for new versions</source>
        <translation>Rechercher de nouvelles versions</translation>
    </message>
    <message>
        <source>Automatically check for new versions </source>
        <translation>Rechercher automatiquement de nouvelles versions </translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Rechercher maintenant</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Restart the application so the setting can take effect.</source>
        <translation>Redémarrez l&apos;application pour que le paramètre prenne effet.</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Recherche en cours…</translation>
    </message>
    <message>
        <source>Expected checksum</source>
        <translation>Somme de contrôle attendue</translation>
    </message>
    <message>
        <source>Look for a checksum list beside the file</source>
        <translation>Chercher une liste de sommes de contrôle à côté du fichier</translation>
    </message>
    <message>
        <source>Take a checksum from the clipboard</source>
        <translation>Prendre une somme de contrôle dans le presse-papiers</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Clés</translation>
    </message>
</context>
<context>
    <name>DialogStart</name>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Rechercher automatiquement les mises à jour</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>We would like to thank you for your confidence and hope you&apos;ll enjoy our software.</source>
        <translation>Nous vous remercions de votre confiance et espérons que notre logiciel vous plaira.</translation>
    </message>
    <message>
        <source>Discover more products from us:</source>
        <translation>Découvrez nos autres produits&#xa0;:</translation>
    </message>
    <message>
        <source>We are looking for native speaking translators.</source>
        <translation>Nous recherchons des traducteurs de langue maternelle.</translation>
    </message>
    <message>
        <source>Please contact us at: </source>
        <translation>Contactez-nous à l&apos;adresse&#xa0;: </translation>
    </message>
</context>
<context>
    <name>FileSignatureStatus</name>
    <message>
        <source>Checking the signature…</source>
        <translation>Vérification de la signature…</translation>
    </message>
    <message>
        <source>Trust this key…</source>
        <translation>Faire confiance à cette clé…</translation>
    </message>
</context>
<context>
    <name>KeyTrust</name>
    <message>
        <source>Key file of the publisher</source>
        <translation>Fichier de clé de l&apos;éditeur</translation>
    </message>
    <message>
        <source>Key files (*.asc *.gpg *.key *.pgp *.pub KEYS);;All files (*)</source>
        <translation>Fichiers de clé (*.asc *.gpg *.key *.pgp *.pub KEYS);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The file holds this key:</source>
        <translation>Le fichier contient cette clé :</translation>
    </message>
    <message>
        <source>The file holds these keys:</source>
        <translation>Le fichier contient ces clés :</translation>
    </message>
    <message>
        <source>Fingerprint: %1</source>
        <translation>Empreinte : %1</translation>
    </message>
    <message>
        <source>None of them made the signature, whose key is %1.</source>
        <translation>Aucune d&apos;elles n&apos;a fait la signature, dont la clé est %1.</translation>
    </message>
    <message>
        <source>Compare the fingerprint with the one the publisher shows on its own web page. Trust this key for signatures from now on?</source>
        <translation>Comparez l&apos;empreinte avec celle que l&apos;éditeur affiche sur sa propre page web. Faire confiance à cette clé pour les signatures désormais ?</translation>
    </message>
    <message>
        <source>The file holds no OpenPGP public key.</source>
        <translation>Le fichier ne contient aucune clé publique OpenPGP.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Le dossier %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The file is too large for a key file.</source>
        <translation>Le fichier est trop grand pour un fichier de clé.</translation>
    </message>
    <message>
        <source>Trust a key</source>
        <translation>Faire confiance à une clé</translation>
    </message>
</context>
<context>
    <name>KeysPage</name>
    <message>
        <source>Signatures of checksum lists and files count only when made by one of these keys.</source>
        <translation>Les signatures des listes de sommes et des fichiers ne comptent que si l&apos;une de ces clés les a faites.</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Provenance</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Ajouter…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Added by you</source>
        <translation>Ajoutée par vous</translation>
    </message>
    <message>
        <source>Stop trusting this key?

%1</source>
        <translation>Ne plus faire confiance à cette clé ?

%1</translation>
    </message>
    <message>
        <source>These keys were added together and are removed together:

%1

Stop trusting them?</source>
        <translation>Ces clés ont été ajoutées ensemble et sont retirées ensemble :

%1

Ne plus leur faire confiance ?</translation>
    </message>
    <message>
        <source>Remove a key</source>
        <translation>Retirer une clé</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Clé</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Calculate Checksum</source>
        <translation>Calculer la somme de contrôle</translation>
    </message>
    <message>
        <source>Algorithm:</source>
        <translation>Algorithme&#xa0;:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Chemin&#xa0;:</translation>
    </message>
    <message>
        <source>Checksum:</source>
        <translation>Somme de contrôle&#xa0;:</translation>
    </message>
    <message>
        <source>Available hash algorithms</source>
        <translation>Algorithmes de hachage disponibles</translation>
    </message>
    <message>
        <source>Generated hash value</source>
        <translation>Valeur de hachage générée</translation>
    </message>
    <message>
        <source>Select target file</source>
        <translation>Sélectionner le fichier cible</translation>
    </message>
    <message>
        <source>Precalculated Checksum</source>
        <translation>Somme de contrôle précalculée</translation>
    </message>
    <message>
        <source>Paste verification hash value</source>
        <translation>Coller la valeur de hachage de vérification</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Two checksums are needed for verification..</source>
        <translation>Deux sommes de contrôle sont nécessaires à la vérification..</translation>
    </message>
    <message>
        <source>VALID - Checksums do match</source>
        <translation>VALIDE - Les sommes de contrôle correspondent</translation>
    </message>
    <message>
        <source>INVALID - Checksums do not match</source>
        <translation>INVALIDE - Les sommes de contrôle ne correspondent pas</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Stay On Top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>Calculating… %1 (%2 MB/s)</source>
        <translation>Calcul… %1 (%2 Mo/s)</translation>
    </message>
    <message>
        <source>Calculating… %1</source>
        <translation>Calcul… %1</translation>
    </message>
    <message>
        <source>Calculating… %1 of %2 (%3 MB/s)</source>
        <translation>Calcul… %1 sur %2 (%3 Mo/s)</translation>
    </message>
    <message>
        <source>Calculating… %1 of %2</source>
        <translation>Calcul… %1 sur %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stop the calculation (Esc)</source>
        <translation>Arrêter le calcul (Échap)</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Calculation cancelled</source>
        <translation>Calcul annulé</translation>
    </message>
    <message>
        <source>Algorithm set to %1 to match the pasted checksum.</source>
        <translation>Algorithme réglé sur %1 pour correspondre à la somme de contrôle collée.</translation>
    </message>
    <message>
        <source>Open the maker&apos;s website</source>
        <translation>Ouvrir le site web de l&apos;éditeur</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Choisir un fichier</translation>
    </message>
    <message>
        <source>%1 of %2 digits</source>
        <translation>%1 chiffres sur %2</translation>
    </message>
    <message>
        <source>The file&apos;s checksum is in the pasted list, on the line for %1</source>
        <translation>La somme de contrôle du fichier figure dans la liste collée, à la ligne de %1</translation>
    </message>
    <message>
        <source>No line of the pasted list names this file, and none matches it</source>
        <translation>Aucune ligne de la liste collée ne nomme ce fichier, et aucune ne lui correspond</translation>
    </message>
    <message>
        <source>The checksum lists beside this file disagree</source>
        <translation>Les listes de sommes de contrôle à côté de ce fichier se contredisent</translation>
    </message>
    <message>
        <source>Expected checksum from %1 beside the file</source>
        <translation>Somme de contrôle attendue tirée de %1, à côté du fichier</translation>
    </message>
    <message>
        <source>Expected checksum taken from the clipboard</source>
        <translation>Somme de contrôle attendue prise dans le presse-papiers</translation>
    </message>
    <message>
        <source>The checksum is a %1 checksum</source>
        <translation>La somme de contrôle est une somme %1</translation>
    </message>
    <message>
        <source>Create Checksum List…</source>
        <translation>Créer une liste de sommes de contrôle…</translation>
    </message>
    <message>
        <source>Create a checksum list of a folder</source>
        <translation>Créer une liste de sommes de contrôle d’un dossier</translation>
    </message>
    <message>
        <source>The two files differ</source>
        <translation>Les deux fichiers diffèrent</translation>
    </message>
    <message>
        <source>The two files are identical</source>
        <translation>Les deux fichiers sont identiques</translation>
    </message>
    <message>
        <source>Expected checksum from %1 beside the file (%2)</source>
        <translation>Somme de contrôle attendue tirée de %1, à côté du fichier (%2)</translation>
    </message>
</context>
<context>
    <name>SignatureBanner</name>
    <message>
        <source>Trust this key…</source>
        <translation>Faire confiance à cette clé…</translation>
    </message>
</context>
<context>
    <name>SignatureText</name>
    <message>
        <source>gpgv is not installed</source>
        <translation>gpgv n&apos;est pas installé</translation>
    </message>
    <message>
        <source>gpgv could not be started</source>
        <translation>gpgv n&apos;a pas pu être lancé</translation>
    </message>
    <message>
        <source>gpgv did not finish within 30 seconds</source>
        <translation>gpgv n&apos;a pas terminé en 30 secondes</translation>
    </message>
    <message>
        <source>gpgv wrote more than expected</source>
        <translation>gpgv a écrit plus que prévu</translation>
    </message>
    <message>
        <source>gpgv ended abnormally</source>
        <translation>gpgv s&apos;est terminé anormalement</translation>
    </message>
    <message>
        <source>gpgv&apos;s answer was not understood</source>
        <translation>la réponse de gpgv n&apos;a pas été comprise</translation>
    </message>
    <message>
        <source>the signature could not be read</source>
        <translation>la signature n&apos;a pas pu être lue</translation>
    </message>
    <message>
        <source>the signature uses an unsupported algorithm</source>
        <translation>la signature utilise un algorithme non pris en charge</translation>
    </message>
    <message>
        <source>the signature file cannot be read</source>
        <translation>le fichier de signature ne peut pas être lu</translation>
    </message>
    <message>
        <source>the signature file is too large</source>
        <translation>le fichier de signature est trop grand</translation>
    </message>
    <message>
        <source>the list is too large</source>
        <translation>la liste est trop grande</translation>
    </message>
    <message>
        <source>the list cannot be read</source>
        <translation>la liste ne peut pas être lue</translation>
    </message>
    <message>
        <source>the check was stopped</source>
        <translation>la vérification a été arrêtée</translation>
    </message>
    <message>
        <source>Signed by %1, fingerprint %2, on %3</source>
        <translation>Signé par %1, empreinte %2, le %3</translation>
    </message>
    <message>
        <source>Signed by %1, fingerprint %2, on %3, but the key has expired</source>
        <translation>Signé par %1, empreinte %2, le %3, mais la clé a expiré</translation>
    </message>
    <message>
        <source>Signed by %1, fingerprint %2, on %3, but the key expired on %4</source>
        <translation>Signé par %1, empreinte %2, le %3, mais la clé a expiré le %4</translation>
    </message>
    <message>
        <source>Signed by %1, fingerprint %2, on %3, but the key has been revoked</source>
        <translation>Signé par %1, empreinte %2, le %3, mais la clé a été révoquée</translation>
    </message>
    <message>
        <source>Signed by a key you have not trusted: %1</source>
        <translation>Signé par une clé à laquelle vous n&apos;avez pas fait confiance : %1</translation>
    </message>
    <message>
        <source>The signature does not match this list</source>
        <translation>La signature ne correspond pas à cette liste</translation>
    </message>
    <message>
        <source>The signature does not match this file</source>
        <translation>La signature ne correspond pas à ce fichier</translation>
    </message>
    <message>
        <source>Not signed</source>
        <translation>Non signé</translation>
    </message>
    <message>
        <source>Signatures cannot be checked: %1</source>
        <translation>Les signatures ne peuvent pas être vérifiées : %1</translation>
    </message>
    <message>
        <source>Signature: good (%1)</source>
        <translation>Signature : valide (%1)</translation>
    </message>
    <message>
        <source>Signature: key expired</source>
        <translation>Signature : clé expirée</translation>
    </message>
    <message>
        <source>Signature: key revoked</source>
        <translation>Signature : clé révoquée</translation>
    </message>
    <message>
        <source>Signature: unknown key</source>
        <translation>Signature : clé inconnue</translation>
    </message>
    <message>
        <source>Signature: BAD</source>
        <translation>Signature : INCORRECTE</translation>
    </message>
    <message>
        <source>Signature: not checked</source>
        <translation>Signature : non vérifiée</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Version check failed</source>
        <translation>Échec de la vérification de version</translation>
    </message>
    <message>
        <source>Could not connect to server.</source>
        <translation>Impossible de se connecter au serveur.</translation>
    </message>
    <message>
        <source>Please check your internet/firewall settings or look for yourself at: %1 for a new version.</source>
        <translation>Veuillez vérifier vos paramètres Internet/pare-feu ou consultez vous-même&#xa0;: %1 pour trouver une nouvelle version.</translation>
    </message>
    <message>
        <source>No updates are available.</source>
        <translation>Aucune mise à jour n&apos;est disponible.</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>New version available:</source>
        <translation>Nouvelle version disponible&#xa0;:</translation>
    </message>
    <message>
        <source>Do you want to download the latest version from our website?</source>
        <translation>Voulez-vous télécharger la dernière version depuis notre site web&#xa0;?</translation>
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
        <source>timed out</source>
        <translation>délai dépassé</translation>
    </message>
</context>
</TS>
