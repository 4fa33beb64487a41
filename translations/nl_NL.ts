<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>ChecklistModel</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algoritme</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Oordeel</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wacht</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Geldig</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Ongeldig</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Ontbreekt</translation>
    </message>
    <message>
        <source>Unreadable</source>
        <translation>Onleesbaar</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Geen gewoon bestand</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Niet gecontroleerd</translation>
    </message>
    <message>
        <source>Reading… %1 %</source>
        <translation>Lezen… %1 %</translation>
    </message>
</context>
<context>
    <name>ChecklistWindow</name>
    <message>
        <source>Checksum List</source>
        <translation>Controlesomlijst</translation>
    </message>
    <message>
        <source>Show only problems</source>
        <translation>Alleen problemen tonen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>The list could not be read.</source>
        <translation>De lijst kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>%1 valid</source>
        <translation>%1 geldig</translation>
    </message>
    <message>
        <source>%1 invalid</source>
        <translation>%1 ongeldig</translation>
    </message>
    <message>
        <source>%1 missing</source>
        <translation>%1 ontbrekend</translation>
    </message>
    <message>
        <source>%1 unreadable</source>
        <translation>%1 onleesbaar</translation>
    </message>
    <message>
        <source>lines not understood: %1</source>
        <translation>onbegrepen regels: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>%1 of %2 (%3 MB/s)</source>
        <translation>%1 van %2 (%3 MB/s)</translation>
    </message>
    <message>
        <source>%1 not checked</source>
        <translation>%1 niet gecontroleerd</translation>
    </message>
    <message>
        <source>No program is set to open folders</source>
        <translation>Er is geen programma ingesteld om mappen te openen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>No file was checked: the signature does not match the list.</source>
        <translation>Er is geen bestand gecontroleerd: de handtekening past niet bij de lijst.</translation>
    </message>
    <message>
        <source>lines outside the signature, not used: %1</source>
        <translation>regels buiten de handtekening, niet gebruikt: %1</translation>
    </message>
</context>
<context>
    <name>CreateListWindow</name>
    <message>
        <source>Create Checksum List</source>
        <translation>Controlesomlijst maken</translation>
    </message>
    <message>
        <source>Looking for files…</source>
        <translation>Bestanden zoeken…</translation>
    </message>
    <message>
        <source>Algorithm:</source>
        <translation>Algoritme:</translation>
    </message>
    <message>
        <source>Save as:</source>
        <translation>Opslaan als:</translation>
    </message>
    <message>
        <source>Choose where to save the list</source>
        <translation>Kiezen waar de lijst wordt opgeslagen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Maken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save the checksum list as</source>
        <translation>Controlesomlijst opslaan als</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 bestaat al. Vervangen?</translation>
    </message>
    <message>
        <source>Cancelled: no list was saved</source>
        <translation>Geannuleerd: er is geen lijst opgeslagen</translation>
    </message>
    <message>
        <source>The list could not be saved: %1</source>
        <translation>De lijst kon niet worden opgeslagen: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>%1 (%2 MB/s)</source>
        <translation>%1 (%2 MB/s)</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Opgeslagen als %1</translation>
    </message>
    <message>
        <source>Saved as %1 without the files that could not be read: %2</source>
        <translation>Opgeslagen als %1 zonder de bestanden die niet gelezen konden worden: %2</translation>
    </message>
    <message>
        <source>Files: %1 (%2)</source>
        <translation>Bestanden: %1 (%2)</translation>
    </message>
    <message>
        <source>special files left out: %1</source>
        <translation>overgeslagen speciale bestanden: %1</translation>
    </message>
    <message>
        <source>folders that could not be read: %1</source>
        <translation>mappen die niet gelezen konden worden: %1</translation>
    </message>
</context>
<context>
    <name>DesktopIntegration</name>
    <message>
        <source>Checksum list</source>
        <extracomment>Name of the file type of checksum lists (SHA256SUMS, *.md5, ...) in file managers</extracomment>
        <translation>Controlesomlijst</translation>
    </message>
    <message>
        <source>Verify Checksum…</source>
        <extracomment>File-manager menu item for any file: opens Kestrune on it, which finds the list beside it or takes the checksum from the clipboard</extracomment>
        <translation>Controlesom verifiëren…</translation>
    </message>
    <message>
        <source>Verify Checksum List</source>
        <extracomment>Menu item for a checksum list, in file managers and in the program&apos;s launcher</extracomment>
        <translation>Controlesomlijst verifiëren</translation>
    </message>
    <message>
        <source>Create Checksum List…</source>
        <extracomment>File-manager menu item for one folder: opens Kestrune&apos;s Create Checksum List window, which lists every file below it; the same words as the tool bar&apos;s action</extracomment>
        <translation>Controlesomlijst maken…</translation>
    </message>
</context>
<context>
    <name>DialogOptions</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Localisation</source>
        <translation>Lokalisatie</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Program Startup</source>
        <translation>Programmastart</translation>
    </message>
    <message>
        <source>Restore window layout</source>
        <translation>Vensterindeling herstellen</translation>
    </message>
    <message>
        <source>Restore window position</source>
        <translation>Vensterpositie herstellen</translation>
    </message>
    <message>
        <source>Disable splash screen</source>
        <translation>Opstartscherm uitschakelen</translation>
    </message>
    <message>
        <source>Check for new versions</source>
        <translation>Controleren op nieuwe versies</translation>
    </message>
    <message>
        <source>Automatically check for new versions </source>
        <translation>Automatisch controleren op nieuwe versies </translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Nu controleren</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Restart the application so the setting can take effect.</source>
        <translation>Start de toepassing opnieuw zodat de instelling van kracht wordt.</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Bezig met controleren…</translation>
    </message>
    <message>
        <source>Expected checksum</source>
        <translation>Verwachte controlesom</translation>
    </message>
    <message>
        <source>Look for a checksum list beside the file</source>
        <translation>Naast het bestand zoeken naar een controlesomlijst</translation>
    </message>
    <message>
        <source>Take a checksum from the clipboard</source>
        <translation>Een controlesom van het klembord overnemen</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Sleutels</translation>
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
        <translation>Taal</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Automatisch controleren op updates</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Volgende</translation>
    </message>
    <message>
        <source>We would like to thank you for your confidence and hope you&apos;ll enjoy our software.</source>
        <translation>Wij danken u voor uw vertrouwen en hopen dat u veel plezier hebt van onze software.</translation>
    </message>
    <message>
        <source>Discover more products from us:</source>
        <translation>Ontdek meer producten van ons:</translation>
    </message>
    <message>
        <source>We are looking for native speaking translators.</source>
        <translation>Wij zoeken vertalers die de taal als moedertaal spreken.</translation>
    </message>
    <message>
        <source>Please contact us at: </source>
        <translation>Neem contact met ons op via: </translation>
    </message>
</context>
<context>
    <name>FileSignatureStatus</name>
    <message>
        <source>Checking the signature…</source>
        <translation>Handtekening wordt gecontroleerd…</translation>
    </message>
    <message>
        <source>Trust this key…</source>
        <translation>Deze sleutel vertrouwen…</translation>
    </message>
</context>
<context>
    <name>KeyTrust</name>
    <message>
        <source>Key file of the publisher</source>
        <translation>Sleutelbestand van de uitgever</translation>
    </message>
    <message>
        <source>Key files (*.asc *.gpg *.key *.pgp *.pub KEYS);;All files (*)</source>
        <translation>Sleutelbestanden (*.asc *.gpg *.key *.pgp *.pub KEYS);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>The file holds this key:</source>
        <translation>Het bestand bevat deze sleutel:</translation>
    </message>
    <message>
        <source>The file holds these keys:</source>
        <translation>Het bestand bevat deze sleutels:</translation>
    </message>
    <message>
        <source>Fingerprint: %1</source>
        <translation>Vingerafdruk: %1</translation>
    </message>
    <message>
        <source>None of them made the signature, whose key is %1.</source>
        <translation>Geen van deze heeft de handtekening gezet; de sleutel daarvan is %1.</translation>
    </message>
    <message>
        <source>Compare the fingerprint with the one the publisher shows on its own web page. Trust this key for signatures from now on?</source>
        <translation>Vergelijk de vingerafdruk met die op de eigen webpagina van de uitgever. Deze sleutel voortaan vertrouwen voor handtekeningen?</translation>
    </message>
    <message>
        <source>The file holds no OpenPGP public key.</source>
        <translation>Het bestand bevat geen openbare OpenPGP-sleutel.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>De map %1 kan niet worden gemaakt.</translation>
    </message>
    <message>
        <source>The file is too large for a key file.</source>
        <translation>Het bestand is te groot voor een sleutelbestand.</translation>
    </message>
    <message>
        <source>Trust a key</source>
        <translation>Een sleutel vertrouwen</translation>
    </message>
</context>
<context>
    <name>KeysPage</name>
    <message>
        <source>Signatures of checksum lists and files count only when made by one of these keys.</source>
        <translation>Handtekeningen van checksumlijsten en bestanden tellen alleen als een van deze sleutels ze heeft gezet.</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Herkomst</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Toevoegen…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Added by you</source>
        <translation>Door u toegevoegd</translation>
    </message>
    <message>
        <source>Stop trusting this key?

%1</source>
        <translation>Deze sleutel niet langer vertrouwen?

%1</translation>
    </message>
    <message>
        <source>These keys were added together and are removed together:

%1

Stop trusting them?</source>
        <translation>Deze sleutels zijn samen toegevoegd en worden samen verwijderd:

%1

Ze niet langer vertrouwen?</translation>
    </message>
    <message>
        <source>Remove a key</source>
        <translation>Een sleutel verwijderen</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Sleutel</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Calculate Checksum</source>
        <translation>Controlesom berekenen</translation>
    </message>
    <message>
        <source>Algorithm:</source>
        <translation>Algoritme:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Pad:</translation>
    </message>
    <message>
        <source>Checksum:</source>
        <translation>Controlesom:</translation>
    </message>
    <message>
        <source>Available hash algorithms</source>
        <translation>Beschikbare hashalgoritmen</translation>
    </message>
    <message>
        <source>Generated hash value</source>
        <translation>Gegenereerde hashwaarde</translation>
    </message>
    <message>
        <source>Select target file</source>
        <translation>Doelbestand selecteren</translation>
    </message>
    <message>
        <source>Precalculated Checksum</source>
        <translation>Vooraf berekende controlesom</translation>
    </message>
    <message>
        <source>Paste verification hash value</source>
        <translation>Hashwaarde ter controle plakken</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Two checksums are needed for verification..</source>
        <translation>Voor de controle zijn twee controlesommen nodig..</translation>
    </message>
    <message>
        <source>VALID - Checksums do match</source>
        <translation>GELDIG - Controlesommen komen overeen</translation>
    </message>
    <message>
        <source>INVALID - Checksums do not match</source>
        <translation>ONGELDIG - Controlesommen komen niet overeen</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle bestanden</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Dekking</translation>
    </message>
    <message>
        <source>Stay On Top</source>
        <translation>Altijd op voorgrond</translation>
    </message>
    <message>
        <source>Calculating… %1 (%2 MB/s)</source>
        <translation>Berekenen… %1 (%2 MB/s)</translation>
    </message>
    <message>
        <source>Calculating… %1</source>
        <translation>Berekenen… %1</translation>
    </message>
    <message>
        <source>Calculating… %1 of %2 (%3 MB/s)</source>
        <translation>Berekenen… %1 van %2 (%3 MB/s)</translation>
    </message>
    <message>
        <source>Calculating… %1 of %2</source>
        <translation>Berekenen… %1 van %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Stop the calculation (Esc)</source>
        <translation>Berekening stoppen (Esc)</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Geen gewoon bestand</translation>
    </message>
    <message>
        <source>Calculation cancelled</source>
        <translation>Berekening geannuleerd</translation>
    </message>
    <message>
        <source>Algorithm set to %1 to match the pasted checksum.</source>
        <translation>Algoritme ingesteld op %1, passend bij de geplakte controlesom.</translation>
    </message>
    <message>
        <source>Open the maker&apos;s website</source>
        <translation>Website van de maker openen</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Kies een bestand</translation>
    </message>
    <message>
        <source>%1 of %2 digits</source>
        <translation>%1 van %2 cijfers</translation>
    </message>
    <message>
        <source>The file&apos;s checksum is in the pasted list, on the line for %1</source>
        <translation>De controlesom van het bestand staat in de geplakte lijst, op de regel voor %1</translation>
    </message>
    <message>
        <source>No line of the pasted list names this file, and none matches it</source>
        <translation>Geen regel van de geplakte lijst noemt dit bestand, en geen enkele komt ermee overeen</translation>
    </message>
    <message>
        <source>The checksum lists beside this file disagree</source>
        <translation>De controlesomlijsten naast dit bestand spreken elkaar tegen</translation>
    </message>
    <message>
        <source>Expected checksum from %1 beside the file</source>
        <translation>Verwachte controlesom uit %1 naast het bestand</translation>
    </message>
    <message>
        <source>Expected checksum taken from the clipboard</source>
        <translation>Verwachte controlesom overgenomen van het klembord</translation>
    </message>
    <message>
        <source>The checksum is a %1 checksum</source>
        <translation>De controlesom is een %1-controlesom</translation>
    </message>
    <message>
        <source>Create Checksum List…</source>
        <translation>Controlesomlijst maken…</translation>
    </message>
    <message>
        <source>Create a checksum list of a folder</source>
        <translation>Een controlesomlijst van een map maken</translation>
    </message>
    <message>
        <source>The two files differ</source>
        <translation>De twee bestanden verschillen</translation>
    </message>
    <message>
        <source>The two files are identical</source>
        <translation>De twee bestanden zijn identiek</translation>
    </message>
    <message>
        <source>Expected checksum from %1 beside the file (%2)</source>
        <translation>Verwachte controlesom uit %1 naast het bestand (%2)</translation>
    </message>
</context>
<context>
    <name>SignatureBanner</name>
    <message>
        <source>Trust this key…</source>
        <translation>Deze sleutel vertrouwen…</translation>
    </message>
</context>
<context>
    <name>SignatureText</name>
    <message>
        <source>gpgv is not installed</source>
        <translation>gpgv is niet geïnstalleerd</translation>
    </message>
    <message>
        <source>gpgv could not be started</source>
        <translation>gpgv kon niet worden gestart</translation>
    </message>
    <message>
        <source>gpgv did not finish within 30 seconds</source>
        <translation>gpgv was niet binnen 30 seconden klaar</translation>
    </message>
    <message>
        <source>gpgv wrote more than expected</source>
        <translation>gpgv schreef meer dan verwacht</translation>
    </message>
    <message>
        <source>gpgv ended abnormally</source>
        <translation>gpgv is abnormaal beëindigd</translation>
    </message>
    <message>
        <source>gpgv&apos;s answer was not understood</source>
        <translation>het antwoord van gpgv werd niet begrepen</translation>
    </message>
    <message>
        <source>the signature could not be read</source>
        <translation>de handtekening kon niet worden gelezen</translation>
    </message>
    <message>
        <source>the signature uses an unsupported algorithm</source>
        <translation>de handtekening gebruikt een niet-ondersteund algoritme</translation>
    </message>
    <message>
        <source>the signature file cannot be read</source>
        <translation>het handtekeningbestand kan niet worden gelezen</translation>
    </message>
    <message>
        <source>the signature file is too large</source>
        <translation>het handtekeningbestand is te groot</translation>
    </message>
    <message>
        <source>the list is too large</source>
        <translation>de lijst is te groot</translation>
    </message>
    <message>
        <source>the list cannot be read</source>
        <translation>de lijst kan niet worden gelezen</translation>
    </message>
    <message>
        <source>the check was stopped</source>
        <translation>de controle is gestopt</translation>
    </message>
    <message>
        <source>Signed by %1, fingerprint %2, on %3</source>
        <translation>Ondertekend door %1, vingerafdruk %2, op %3</translation>
    </message>
    <message>
        <source>Signed by %1, fingerprint %2, on %3, but the key has expired</source>
        <translation>Ondertekend door %1, vingerafdruk %2, op %3, maar de sleutel is verlopen</translation>
    </message>
    <message>
        <source>Signed by %1, fingerprint %2, on %3, but the key expired on %4</source>
        <translation>Ondertekend door %1, vingerafdruk %2, op %3, maar de sleutel is verlopen op %4</translation>
    </message>
    <message>
        <source>Signed by %1, fingerprint %2, on %3, but the key has been revoked</source>
        <translation>Ondertekend door %1, vingerafdruk %2, op %3, maar de sleutel is ingetrokken</translation>
    </message>
    <message>
        <source>Signed by a key you have not trusted: %1</source>
        <translation>Ondertekend met een sleutel die u niet vertrouwd hebt: %1</translation>
    </message>
    <message>
        <source>The signature does not match this list</source>
        <translation>De handtekening past niet bij deze lijst</translation>
    </message>
    <message>
        <source>The signature does not match this file</source>
        <translation>De handtekening past niet bij dit bestand</translation>
    </message>
    <message>
        <source>Not signed</source>
        <translation>Niet ondertekend</translation>
    </message>
    <message>
        <source>Signatures cannot be checked: %1</source>
        <translation>Handtekeningen kunnen niet worden gecontroleerd: %1</translation>
    </message>
    <message>
        <source>Signature: good (%1)</source>
        <translation>Handtekening: geldig (%1)</translation>
    </message>
    <message>
        <source>Signature: key expired</source>
        <translation>Handtekening: sleutel verlopen</translation>
    </message>
    <message>
        <source>Signature: key revoked</source>
        <translation>Handtekening: sleutel ingetrokken</translation>
    </message>
    <message>
        <source>Signature: unknown key</source>
        <translation>Handtekening: onbekende sleutel</translation>
    </message>
    <message>
        <source>Signature: BAD</source>
        <translation>Handtekening: ONGELDIG</translation>
    </message>
    <message>
        <source>Signature: not checked</source>
        <translation>Handtekening: niet gecontroleerd</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Version check failed</source>
        <translation>Versiecontrole mislukt</translation>
    </message>
    <message>
        <source>Could not connect to server.</source>
        <translation>Kan geen verbinding maken met de server.</translation>
    </message>
    <message>
        <source>Please check your internet/firewall settings or look for yourself at: %1 for a new version.</source>
        <translation>Controleer uw internet-/firewallinstellingen of kijk zelf op: %1 voor een nieuwe versie.</translation>
    </message>
    <message>
        <source>No updates are available.</source>
        <translation>Er zijn geen updates beschikbaar.</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>New version available:</source>
        <translation>Nieuwe versie beschikbaar:</translation>
    </message>
    <message>
        <source>Do you want to download the latest version from our website?</source>
        <translation>Wilt u de nieuwste versie van onze website downloaden?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>time-out</translation>
    </message>
</context>
</TS>
