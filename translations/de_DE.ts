<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ChecklistModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algorithmus</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wartet</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Gültig</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Ungültig</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Fehlt</translation>
    </message>
    <message>
        <source>Unreadable</source>
        <translation>Nicht lesbar</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Nicht geprüft</translation>
    </message>
    <message>
        <source>Reading… %1 %</source>
        <translation>Lese… %1 %</translation>
    </message>
</context>
<context>
    <name>ChecklistWindow</name>
    <message>
        <source>Checksum List</source>
        <translation>Prüfsummenliste</translation>
    </message>
    <message>
        <source>Show only problems</source>
        <translation>Nur Probleme zeigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The list could not be read.</source>
        <translation>Die Liste konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 valid</source>
        <translation>%1 gültig</translation>
    </message>
    <message>
        <source>%1 invalid</source>
        <translation>%1 ungültig</translation>
    </message>
    <message>
        <source>%1 missing</source>
        <translation>%1 fehlend</translation>
    </message>
    <message>
        <source>%1 unreadable</source>
        <translation>%1 nicht lesbar</translation>
    </message>
    <message>
        <source>lines not understood: %1</source>
        <translation>nicht erkannte Zeilen: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1 of %2 (%3 MB/s)</source>
        <translation>%1 von %2 (%3 MB/s)</translation>
    </message>
    <message>
        <source>%1 not checked</source>
        <translation>%1 nicht geprüft</translation>
    </message>
    <message>
        <source>No program is set to open folders</source>
        <translation>Kein Programm zum Öffnen von Ordnern eingerichtet</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>No file was checked: the signature does not match the list.</source>
        <translation>Keine Datei wurde geprüft: Die Signatur passt nicht zur Liste.</translation>
    </message>
    <message>
        <source>lines outside the signature, not used: %1</source>
        <translation>Zeilen außerhalb der Signatur, nicht verwendet: %1</translation>
    </message>
</context>
<context>
    <name>CreateListWindow</name>
    <message>
        <source>Create Checksum List</source>
        <translation>Prüfsummenliste erstellen</translation>
    </message>
    <message>
        <source>Looking for files…</source>
        <translation>Dateien werden gesucht…</translation>
    </message>
    <message>
        <source>Algorithm:</source>
        <translation>Algorithmus:</translation>
    </message>
    <message>
        <source>Save as:</source>
        <translation>Speichern unter:</translation>
    </message>
    <message>
        <source>Choose where to save the list</source>
        <translation>Wählen, wo die Liste gespeichert wird</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save the checksum list as</source>
        <translation>Prüfsummenliste speichern unter</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 existiert bereits. Ersetzen?</translation>
    </message>
    <message>
        <source>Cancelled: no list was saved</source>
        <translation>Abgebrochen: keine Liste gespeichert</translation>
    </message>
    <message>
        <source>The list could not be saved: %1</source>
        <translation>Die Liste konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1 (%2 MB/s)</source>
        <translation>%1 (%2 MB/s)</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Gespeichert als %1</translation>
    </message>
    <message>
        <source>Saved as %1 without the files that could not be read: %2</source>
        <translation>Gespeichert als %1 ohne die Dateien, die nicht gelesen werden konnten: %2</translation>
    </message>
    <message>
        <source>Files: %1 (%2)</source>
        <translation>Dateien: %1 (%2)</translation>
    </message>
    <message>
        <source>special files left out: %1</source>
        <translation>ausgelassene Sonderdateien: %1</translation>
    </message>
    <message>
        <source>folders that could not be read: %1</source>
        <translation>Ordner, die nicht gelesen werden konnten: %1</translation>
    </message>
</context>
<context>
    <name>DesktopIntegration</name>
    <message>
        <source>Checksum list</source>
        <extracomment>Name of the file type of checksum lists (SHA256SUMS, *.md5, ...) in file managers</extracomment>
        <translation>Prüfsummenliste</translation>
    </message>
    <message>
        <source>Verify Checksum…</source>
        <extracomment>File-manager menu item for any file: opens Kestrune on it, which finds the list beside it or takes the checksum from the clipboard</extracomment>
        <translation>Prüfsumme prüfen…</translation>
    </message>
    <message>
        <source>Verify Checksum List</source>
        <extracomment>Menu item for a checksum list, in file managers and in the program&apos;s launcher</extracomment>
        <translation>Prüfsummenliste prüfen</translation>
    </message>
    <message>
        <source>Create Checksum List…</source>
        <extracomment>File-manager menu item for one folder: opens Kestrune&apos;s Create Checksum List window, which lists every file below it; the same words as the tool bar&apos;s action</extracomment>
        <translation>Prüfsummenliste erstellen…</translation>
    </message>
</context>
<context>
    <name>DialogOptions</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Localisation</source>
        <translation>Lokalisierung</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Program Startup</source>
        <translation>Programmstart</translation>
    </message>
    <message>
        <source>Restore window layout</source>
        <translation>Fensterlayout wiederherstellen</translation>
    </message>
    <message>
        <source>Restore window position</source>
        <translation>Fensterposition wiederherstellen</translation>
    </message>
    <message>
        <source>Disable splash screen</source>
        <translation>Startbildschirm deaktivieren</translation>
    </message>
    <message>
        <source>Check for new versions</source>
        <translation>Nach neuen Versionen suchen</translation>
    </message>
    <message>
        <source>Automatically check for new versions </source>
        <translation>Automatisch nach neuen Versionen suchen </translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Jetzt suchen</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Restart the application so the setting can take effect.</source>
        <translation>Starten Sie die Anwendung neu, damit die Einstellung wirksam wird.</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Suche läuft…</translation>
    </message>
    <message>
        <source>Expected checksum</source>
        <translation>Erwartete Prüfsumme</translation>
    </message>
    <message>
        <source>Look for a checksum list beside the file</source>
        <translation>Neben der Datei nach einer Prüfsummenliste suchen</translation>
    </message>
    <message>
        <source>Take a checksum from the clipboard</source>
        <translation>Prüfsumme aus der Zwischenablage übernehmen</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Schlüssel</translation>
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
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Automatisch nach Updates suchen</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>We would like to thank you for your confidence and hope you&apos;ll enjoy our software.</source>
        <translation>Wir bedanken uns für Ihr Vertrauen und wünschen Ihnen viel Freude mit unserer Software.</translation>
    </message>
    <message>
        <source>Discover more products from us:</source>
        <translation>Entdecken Sie weitere Produkte von uns:</translation>
    </message>
    <message>
        <source>We are looking for native speaking translators.</source>
        <translation>Wir suchen muttersprachliche Übersetzer.</translation>
    </message>
    <message>
        <source>Please contact us at: </source>
        <translation>Bitte kontaktieren Sie uns unter: </translation>
    </message>
</context>
<context>
    <name>FileSignatureStatus</name>
    <message>
        <source>Checking the signature…</source>
        <translation>Signatur wird geprüft…</translation>
    </message>
    <message>
        <source>Trust this key…</source>
        <translation>Diesem Schlüssel vertrauen…</translation>
    </message>
</context>
<context>
    <name>KeyTrust</name>
    <message>
        <source>Key file of the publisher</source>
        <translation>Schlüsseldatei des Herausgebers</translation>
    </message>
    <message>
        <source>Key files (*.asc *.gpg *.key *.pgp *.pub KEYS);;All files (*)</source>
        <translation>Schlüsseldateien (*.asc *.gpg *.key *.pgp *.pub KEYS);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The file holds this key:</source>
        <translation>Die Datei enthält diesen Schlüssel:</translation>
    </message>
    <message>
        <source>The file holds these keys:</source>
        <translation>Die Datei enthält diese Schlüssel:</translation>
    </message>
    <message>
        <source>Fingerprint: %1</source>
        <translation>Fingerabdruck: %1</translation>
    </message>
    <message>
        <source>None of them made the signature, whose key is %1.</source>
        <translation>Keiner davon hat die Signatur erstellt; ihr Schlüssel ist %1.</translation>
    </message>
    <message>
        <source>Compare the fingerprint with the one the publisher shows on its own web page. Trust this key for signatures from now on?</source>
        <translation>Vergleichen Sie den Fingerabdruck mit dem, den der Herausgeber auf seiner eigenen Webseite zeigt. Diesem Schlüssel ab jetzt für Signaturen vertrauen?</translation>
    </message>
    <message>
        <source>The file holds no OpenPGP public key.</source>
        <translation>Die Datei enthält keinen öffentlichen OpenPGP-Schlüssel.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The file is too large for a key file.</source>
        <translation>Die Datei ist für eine Schlüsseldatei zu groß.</translation>
    </message>
    <message>
        <source>Trust a key</source>
        <translation>Einem Schlüssel vertrauen</translation>
    </message>
</context>
<context>
    <name>KeysPage</name>
    <message>
        <source>Signatures of checksum lists and files count only when made by one of these keys.</source>
        <translation>Signaturen von Prüfsummenlisten und Dateien zählen nur, wenn einer dieser Schlüssel sie erstellt hat.</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Herkunft</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Hinzufügen…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Added by you</source>
        <translation>Von Ihnen hinzugefügt</translation>
    </message>
    <message>
        <source>Stop trusting this key?

%1</source>
        <translation>Diesem Schlüssel nicht mehr vertrauen?

%1</translation>
    </message>
    <message>
        <source>These keys were added together and are removed together:

%1

Stop trusting them?</source>
        <translation>Diese Schlüssel wurden zusammen hinzugefügt und werden zusammen entfernt:

%1

Ihnen nicht mehr vertrauen?</translation>
    </message>
    <message>
        <source>Remove a key</source>
        <translation>Einen Schlüssel entfernen</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Schlüssel</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Calculate Checksum</source>
        <translation>Prüfsumme berechnen</translation>
    </message>
    <message>
        <source>Algorithm:</source>
        <translation>Algorithmus:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Pfad:</translation>
    </message>
    <message>
        <source>Checksum:</source>
        <translation>Prüfsumme:</translation>
    </message>
    <message>
        <source>Available hash algorithms</source>
        <translation>Verfügbare Hash-Algorithmen</translation>
    </message>
    <message>
        <source>Generated hash value</source>
        <translation>Erzeugter Hashwert</translation>
    </message>
    <message>
        <source>Select target file</source>
        <translation>Zieldatei auswählen</translation>
    </message>
    <message>
        <source>Precalculated Checksum</source>
        <translation>Vorberechnete Prüfsumme</translation>
    </message>
    <message>
        <source>Paste verification hash value</source>
        <translation>Hashwert zur Überprüfung einfügen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Two checksums are needed for verification..</source>
        <translation>Zur Überprüfung werden zwei Prüfsummen benötigt..</translation>
    </message>
    <message>
        <source>VALID - Checksums do match</source>
        <translation>GÜLTIG - Prüfsummen stimmen überein</translation>
    </message>
    <message>
        <source>INVALID - Checksums do not match</source>
        <translation>UNGÜLTIG - Prüfsummen stimmen nicht überein</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Stay On Top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Calculating… %1 (%2 MB/s)</source>
        <translation>Berechnung… %1 (%2 MB/s)</translation>
    </message>
    <message>
        <source>Calculating… %1</source>
        <translation>Berechnung… %1</translation>
    </message>
    <message>
        <source>Calculating… %1 of %2 (%3 MB/s)</source>
        <translation>Berechnung… %1 von %2 (%3 MB/s)</translation>
    </message>
    <message>
        <source>Calculating… %1 of %2</source>
        <translation>Berechnung… %1 von %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stop the calculation (Esc)</source>
        <translation>Berechnung anhalten (Esc)</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>Calculation cancelled</source>
        <translation>Berechnung abgebrochen</translation>
    </message>
    <message>
        <source>Algorithm set to %1 to match the pasted checksum.</source>
        <translation>Algorithmus auf %1 gestellt, passend zur eingefügten Prüfsumme.</translation>
    </message>
    <message>
        <source>Open the maker&apos;s website</source>
        <translation>Website des Herstellers öffnen</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <source>%1 of %2 digits</source>
        <translation>%1 von %2 Ziffern</translation>
    </message>
    <message>
        <source>The file&apos;s checksum is in the pasted list, on the line for %1</source>
        <translation>Die Prüfsumme der Datei steht in der eingefügten Liste, in der Zeile für %1</translation>
    </message>
    <message>
        <source>No line of the pasted list names this file, and none matches it</source>
        <translation>Keine Zeile der eingefügten Liste nennt diese Datei, und keine passt zu ihr</translation>
    </message>
    <message>
        <source>The checksum lists beside this file disagree</source>
        <translation>Die Prüfsummenlisten neben dieser Datei widersprechen sich</translation>
    </message>
    <message>
        <source>Expected checksum from %1 beside the file</source>
        <translation>Erwartete Prüfsumme aus %1 neben der Datei</translation>
    </message>
    <message>
        <source>Expected checksum taken from the clipboard</source>
        <translation>Erwartete Prüfsumme aus der Zwischenablage übernommen</translation>
    </message>
    <message>
        <source>The checksum is a %1 checksum</source>
        <translation>Die Prüfsumme ist eine %1-Prüfsumme</translation>
    </message>
    <message>
        <source>Create Checksum List…</source>
        <translation>Prüfsummenliste erstellen…</translation>
    </message>
    <message>
        <source>Create a checksum list of a folder</source>
        <translation>Eine Prüfsummenliste für einen Ordner erstellen</translation>
    </message>
    <message>
        <source>The two files differ</source>
        <translation>Die beiden Dateien unterscheiden sich</translation>
    </message>
    <message>
        <source>The two files are identical</source>
        <translation>Die beiden Dateien sind identisch</translation>
    </message>
    <message>
        <source>Expected checksum from %1 beside the file (%2)</source>
        <translation>Erwartete Prüfsumme aus %1 neben der Datei (%2)</translation>
    </message>
</context>
<context>
    <name>SignatureBanner</name>
    <message>
        <source>Trust this key…</source>
        <translation>Diesem Schlüssel vertrauen…</translation>
    </message>
</context>
<context>
    <name>SignatureText</name>
    <message>
        <source>gpgv is not installed</source>
        <translation>gpgv ist nicht installiert</translation>
    </message>
    <message>
        <source>gpgv could not be started</source>
        <translation>gpgv konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>gpgv did not finish within 30 seconds</source>
        <translation>gpgv war nach 30 Sekunden nicht fertig</translation>
    </message>
    <message>
        <source>gpgv wrote more than expected</source>
        <translation>gpgv hat mehr ausgegeben als erwartet</translation>
    </message>
    <message>
        <source>gpgv ended abnormally</source>
        <translation>gpgv wurde unerwartet beendet</translation>
    </message>
    <message>
        <source>gpgv&apos;s answer was not understood</source>
        <translation>die Antwort von gpgv war unverständlich</translation>
    </message>
    <message>
        <source>the signature could not be read</source>
        <translation>die Signatur konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>the signature uses an unsupported algorithm</source>
        <translation>die Signatur verwendet ein nicht unterstütztes Verfahren</translation>
    </message>
    <message>
        <source>the signature file cannot be read</source>
        <translation>die Signaturdatei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the signature file is too large</source>
        <translation>die Signaturdatei ist zu groß</translation>
    </message>
    <message>
        <source>the list is too large</source>
        <translation>die Liste ist zu groß</translation>
    </message>
    <message>
        <source>the list cannot be read</source>
        <translation>die Liste kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the check was stopped</source>
        <translation>die Prüfung wurde abgebrochen</translation>
    </message>
    <message>
        <source>Signed by %1, fingerprint %2, on %3</source>
        <translation>Signiert von %1, Fingerabdruck %2, am %3</translation>
    </message>
    <message>
        <source>Signed by %1, fingerprint %2, on %3, but the key has expired</source>
        <translation>Signiert von %1, Fingerabdruck %2, am %3, aber der Schlüssel ist abgelaufen</translation>
    </message>
    <message>
        <source>Signed by %1, fingerprint %2, on %3, but the key expired on %4</source>
        <translation>Signiert von %1, Fingerabdruck %2, am %3, aber der Schlüssel ist am %4 abgelaufen</translation>
    </message>
    <message>
        <source>Signed by %1, fingerprint %2, on %3, but the key has been revoked</source>
        <translation>Signiert von %1, Fingerabdruck %2, am %3, aber der Schlüssel wurde widerrufen</translation>
    </message>
    <message>
        <source>Signed by a key you have not trusted: %1</source>
        <translation>Signiert mit einem Schlüssel, dem Sie nicht vertraut haben: %1</translation>
    </message>
    <message>
        <source>The signature does not match this list</source>
        <translation>Die Signatur passt nicht zu dieser Liste</translation>
    </message>
    <message>
        <source>The signature does not match this file</source>
        <translation>Die Signatur passt nicht zu dieser Datei</translation>
    </message>
    <message>
        <source>Not signed</source>
        <translation>Nicht signiert</translation>
    </message>
    <message>
        <source>Signatures cannot be checked: %1</source>
        <translation>Signaturen können nicht geprüft werden: %1</translation>
    </message>
    <message>
        <source>Signature: good (%1)</source>
        <translation>Signatur: gültig (%1)</translation>
    </message>
    <message>
        <source>Signature: key expired</source>
        <translation>Signatur: Schlüssel abgelaufen</translation>
    </message>
    <message>
        <source>Signature: key revoked</source>
        <translation>Signatur: Schlüssel widerrufen</translation>
    </message>
    <message>
        <source>Signature: unknown key</source>
        <translation>Signatur: unbekannter Schlüssel</translation>
    </message>
    <message>
        <source>Signature: BAD</source>
        <translation>Signatur: UNGÜLTIG</translation>
    </message>
    <message>
        <source>Signature: not checked</source>
        <translation>Signatur: nicht geprüft</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Version check failed</source>
        <translation>Versionsprüfung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Could not connect to server.</source>
        <translation>Es konnte keine Verbindung zum Server hergestellt werden.</translation>
    </message>
    <message>
        <source>Please check your internet/firewall settings or look for yourself at: %1 for a new version.</source>
        <translation>Bitte überprüfen Sie Ihre Internet-/Firewall-Einstellungen oder sehen Sie selbst unter: %1 nach einer neuen Version.</translation>
    </message>
    <message>
        <source>No updates are available.</source>
        <translation>Es sind keine Updates verfügbar.</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>New version available:</source>
        <translation>Neue Version verfügbar:</translation>
    </message>
    <message>
        <source>Do you want to download the latest version from our website?</source>
        <translation>Möchten Sie die neueste Version von unserer Website herunterladen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>Zeitüberschreitung</translation>
    </message>
</context>
</TS>
