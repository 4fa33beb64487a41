<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>ChecklistModel</name>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algoritm</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Väntar</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Giltig</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Ogiltig</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Saknas</translation>
    </message>
    <message>
        <source>Unreadable</source>
        <translation>Oläslig</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Inte en vanlig fil</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Inte kontrollerad</translation>
    </message>
    <message>
        <source>Reading… %1 %</source>
        <translation>Läser… %1 %</translation>
    </message>
</context>
<context>
    <name>ChecklistWindow</name>
    <message>
        <source>Checksum List</source>
        <translation>Kontrollsummelista</translation>
    </message>
    <message>
        <source>Show only problems</source>
        <translation>Visa bara problem</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>The list could not be read.</source>
        <translation>Listan kunde inte läsas.</translation>
    </message>
    <message>
        <source>%1 valid</source>
        <translation>%1 giltiga</translation>
    </message>
    <message>
        <source>%1 invalid</source>
        <translation>%1 ogiltiga</translation>
    </message>
    <message>
        <source>%1 missing</source>
        <translation>%1 saknas</translation>
    </message>
    <message>
        <source>%1 unreadable</source>
        <translation>%1 oläsliga</translation>
    </message>
    <message>
        <source>lines not understood: %1</source>
        <translation>rader som inte förstods: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>%1 of %2 (%3 MB/s)</source>
        <translation>%1 av %2 (%3 MB/s)</translation>
    </message>
    <message>
        <source>%1 not checked</source>
        <translation>%1 inte kontrollerade</translation>
    </message>
    <message>
        <source>No program is set to open folders</source>
        <translation>Inget program är inställt för att öppna mappar</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 av %2</translation>
    </message>
    <message>
        <source>No file was checked: the signature does not match the list.</source>
        <translation>Ingen fil kontrollerades: signaturen stämmer inte med listan.</translation>
    </message>
    <message>
        <source>lines outside the signature, not used: %1</source>
        <translation>rader utanför signaturen, används inte: %1</translation>
    </message>
</context>
<context>
    <name>CreateListWindow</name>
    <message>
        <source>Create Checksum List</source>
        <translation>Skapa kontrollsummelista</translation>
    </message>
    <message>
        <source>Looking for files…</source>
        <translation>Letar efter filer…</translation>
    </message>
    <message>
        <source>Algorithm:</source>
        <translation>Algoritm:</translation>
    </message>
    <message>
        <source>Save as:</source>
        <translation>Spara som:</translation>
    </message>
    <message>
        <source>Choose where to save the list</source>
        <translation>Välj var listan ska sparas</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Skapa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Save the checksum list as</source>
        <translation>Spara kontrollsummelistan som</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 finns redan. Ersätta den?</translation>
    </message>
    <message>
        <source>Cancelled: no list was saved</source>
        <translation>Avbrutet: ingen lista sparades</translation>
    </message>
    <message>
        <source>The list could not be saved: %1</source>
        <translation>Listan kunde inte sparas: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 av %2</translation>
    </message>
    <message>
        <source>%1 (%2 MB/s)</source>
        <translation>%1 (%2 MB/s)</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Sparad som %1</translation>
    </message>
    <message>
        <source>Saved as %1 without the files that could not be read: %2</source>
        <translation>Sparad som %1 utan filerna som inte kunde läsas: %2</translation>
    </message>
    <message>
        <source>Files: %1 (%2)</source>
        <translation>Filer: %1 (%2)</translation>
    </message>
    <message>
        <source>special files left out: %1</source>
        <translation>utelämnade specialfiler: %1</translation>
    </message>
    <message>
        <source>folders that could not be read: %1</source>
        <translation>mappar som inte kunde läsas: %1</translation>
    </message>
</context>
<context>
    <name>DesktopIntegration</name>
    <message>
        <source>Checksum list</source>
        <extracomment>Name of the file type of checksum lists (SHA256SUMS, *.md5, ...) in file managers</extracomment>
        <translation>Kontrollsummelista</translation>
    </message>
    <message>
        <source>Verify Checksum…</source>
        <extracomment>File-manager menu item for any file: opens Kestrune on it, which finds the list beside it or takes the checksum from the clipboard</extracomment>
        <translation>Verifiera kontrollsumma…</translation>
    </message>
    <message>
        <source>Verify Checksum List</source>
        <extracomment>Menu item for a checksum list, in file managers and in the program&apos;s launcher</extracomment>
        <translation>Verifiera kontrollsummelista</translation>
    </message>
    <message>
        <source>Create Checksum List…</source>
        <extracomment>File-manager menu item for one folder: opens Kestrune&apos;s Create Checksum List window, which lists every file below it; the same words as the tool bar&apos;s action</extracomment>
        <translation>Skapa kontrollsummelista…</translation>
    </message>
</context>
<context>
    <name>DialogOptions</name>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Localisation</source>
        <translation>Lokalisering</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Program Startup</source>
        <translation>Programstart</translation>
    </message>
    <message>
        <source>Restore window layout</source>
        <translation>Återställ fönsterlayout</translation>
    </message>
    <message>
        <source>Restore window position</source>
        <translation>Återställ fönsterposition</translation>
    </message>
    <message>
        <source>Disable splash screen</source>
        <translation>Inaktivera startskärm</translation>
    </message>
    <message>
        <source>Check for new versions</source>
        <translation>Sök efter nya versioner</translation>
    </message>
    <message>
        <source>Automatically check for new versions </source>
        <translation>Sök automatiskt efter nya versioner </translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Sök nu</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Restart the application so the setting can take effect.</source>
        <translation>Starta om programmet för att inställningen ska börja gälla.</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Söker…</translation>
    </message>
    <message>
        <source>Expected checksum</source>
        <translation>Förväntad kontrollsumma</translation>
    </message>
    <message>
        <source>Look for a checksum list beside the file</source>
        <translation>Leta efter en kontrollsummelista bredvid filen</translation>
    </message>
    <message>
        <source>Take a checksum from the clipboard</source>
        <translation>Hämta en kontrollsumma från urklipp</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Nycklar</translation>
    </message>
</context>
<context>
    <name>DialogStart</name>
    <message>
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Sök automatiskt efter uppdateringar</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Nästa</translation>
    </message>
    <message>
        <source>We would like to thank you for your confidence and hope you&apos;ll enjoy our software.</source>
        <translation>Vi vill tacka dig för ditt förtroende och hoppas att du kommer att gilla vår programvara.</translation>
    </message>
    <message>
        <source>Discover more products from us:</source>
        <translation>Upptäck fler produkter från oss:</translation>
    </message>
    <message>
        <source>We are looking for native speaking translators.</source>
        <translation>Vi söker översättare som har språket som modersmål.</translation>
    </message>
    <message>
        <source>Please contact us at: </source>
        <translation>Kontakta oss på: </translation>
    </message>
</context>
<context>
    <name>FileSignatureStatus</name>
    <message>
        <source>Checking the signature…</source>
        <translation>Signaturen kontrolleras…</translation>
    </message>
    <message>
        <source>Trust this key…</source>
        <translation>Lita på den här nyckeln…</translation>
    </message>
</context>
<context>
    <name>KeyTrust</name>
    <message>
        <source>Key file of the publisher</source>
        <translation>Utgivarens nyckelfil</translation>
    </message>
    <message>
        <source>Key files (*.asc *.gpg *.key *.pgp *.pub KEYS);;All files (*)</source>
        <translation>Nyckelfiler (*.asc *.gpg *.key *.pgp *.pub KEYS);;Alla filer (*)</translation>
    </message>
    <message>
        <source>The file holds this key:</source>
        <translation>Filen innehåller den här nyckeln:</translation>
    </message>
    <message>
        <source>The file holds these keys:</source>
        <translation>Filen innehåller de här nycklarna:</translation>
    </message>
    <message>
        <source>Fingerprint: %1</source>
        <translation>Fingeravtryck: %1</translation>
    </message>
    <message>
        <source>None of them made the signature, whose key is %1.</source>
        <translation>Ingen av dem gjorde signaturen, vars nyckel är %1.</translation>
    </message>
    <message>
        <source>Compare the fingerprint with the one the publisher shows on its own web page. Trust this key for signatures from now on?</source>
        <translation>Jämför fingeravtrycket med det som utgivaren visar på sin egen webbsida. Lita på den här nyckeln för signaturer från och med nu?</translation>
    </message>
    <message>
        <source>The file holds no OpenPGP public key.</source>
        <translation>Filen innehåller ingen offentlig OpenPGP-nyckel.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Mappen %1 kan inte skapas.</translation>
    </message>
    <message>
        <source>The file is too large for a key file.</source>
        <translation>Filen är för stor för en nyckelfil.</translation>
    </message>
    <message>
        <source>Trust a key</source>
        <translation>Lita på en nyckel</translation>
    </message>
</context>
<context>
    <name>KeysPage</name>
    <message>
        <source>Signatures of checksum lists and files count only when made by one of these keys.</source>
        <translation>Signaturer på kontrollsummelistor och filer räknas bara när en av de här nycklarna har gjort dem.</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Källa</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Lägg till…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Added by you</source>
        <translation>Tillagd av dig</translation>
    </message>
    <message>
        <source>Stop trusting this key?

%1</source>
        <translation>Sluta lita på den här nyckeln?

%1</translation>
    </message>
    <message>
        <source>These keys were added together and are removed together:

%1

Stop trusting them?</source>
        <translation>De här nycklarna lades till tillsammans och tas bort tillsammans:

%1

Sluta lita på dem?</translation>
    </message>
    <message>
        <source>Remove a key</source>
        <translation>Ta bort en nyckel</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Nyckel</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Calculate Checksum</source>
        <translation>Beräkna kontrollsumma</translation>
    </message>
    <message>
        <source>Algorithm:</source>
        <translation>Algoritm:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Sökväg:</translation>
    </message>
    <message>
        <source>Checksum:</source>
        <translation>Kontrollsumma:</translation>
    </message>
    <message>
        <source>Available hash algorithms</source>
        <translation>Tillgängliga hashalgoritmer</translation>
    </message>
    <message>
        <source>Generated hash value</source>
        <translation>Genererat hashvärde</translation>
    </message>
    <message>
        <source>Select target file</source>
        <translation>Välj målfil</translation>
    </message>
    <message>
        <source>Precalculated Checksum</source>
        <translation>Förberäknad kontrollsumma</translation>
    </message>
    <message>
        <source>Paste verification hash value</source>
        <translation>Klistra in hashvärde för verifiering</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Two checksums are needed for verification..</source>
        <translation>Två kontrollsummor krävs för verifiering..</translation>
    </message>
    <message>
        <source>VALID - Checksums do match</source>
        <translation>GILTIG - Kontrollsummorna stämmer överens</translation>
    </message>
    <message>
        <source>INVALID - Checksums do not match</source>
        <translation>OGILTIG - Kontrollsummorna stämmer inte överens</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alla filer</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacitet</translation>
    </message>
    <message>
        <source>Stay On Top</source>
        <translation>Alltid överst</translation>
    </message>
    <message>
        <source>Calculating… %1 (%2 MB/s)</source>
        <translation>Beräknar… %1 (%2 MB/s)</translation>
    </message>
    <message>
        <source>Calculating… %1</source>
        <translation>Beräknar… %1</translation>
    </message>
    <message>
        <source>Calculating… %1 of %2 (%3 MB/s)</source>
        <translation>Beräknar… %1 av %2 (%3 MB/s)</translation>
    </message>
    <message>
        <source>Calculating… %1 of %2</source>
        <translation>Beräknar… %1 av %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Stop the calculation (Esc)</source>
        <translation>Stoppa beräkningen (Esc)</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Inte en vanlig fil</translation>
    </message>
    <message>
        <source>Calculation cancelled</source>
        <translation>Beräkningen avbröts</translation>
    </message>
    <message>
        <source>Algorithm set to %1 to match the pasted checksum.</source>
        <translation>Algoritmen ändrades till %1 för att passa den inklistrade kontrollsumman.</translation>
    </message>
    <message>
        <source>Open the maker&apos;s website</source>
        <translation>Öppna tillverkarens webbplats</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Välj en fil</translation>
    </message>
    <message>
        <source>%1 of %2 digits</source>
        <translation>%1 av %2 siffror</translation>
    </message>
    <message>
        <source>The file&apos;s checksum is in the pasted list, on the line for %1</source>
        <translation>Filens kontrollsumma finns i den inklistrade listan, på raden för %1</translation>
    </message>
    <message>
        <source>No line of the pasted list names this file, and none matches it</source>
        <translation>Ingen rad i den inklistrade listan nämner filen, och ingen stämmer med den</translation>
    </message>
    <message>
        <source>The checksum lists beside this file disagree</source>
        <translation>Kontrollsummelistorna bredvid filen säger emot varandra</translation>
    </message>
    <message>
        <source>Expected checksum from %1 beside the file</source>
        <translation>Förväntad kontrollsumma från %1 bredvid filen</translation>
    </message>
    <message>
        <source>Expected checksum taken from the clipboard</source>
        <translation>Förväntad kontrollsumma hämtad från urklipp</translation>
    </message>
    <message>
        <source>The checksum is a %1 checksum</source>
        <translation>Kontrollsumman är en %1-kontrollsumma</translation>
    </message>
    <message>
        <source>Create Checksum List…</source>
        <translation>Skapa kontrollsummelista…</translation>
    </message>
    <message>
        <source>Create a checksum list of a folder</source>
        <translation>Skapa en kontrollsummelista för en mapp</translation>
    </message>
    <message>
        <source>The two files differ</source>
        <translation>De två filerna skiljer sig åt</translation>
    </message>
    <message>
        <source>The two files are identical</source>
        <translation>De två filerna är identiska</translation>
    </message>
    <message>
        <source>Expected checksum from %1 beside the file (%2)</source>
        <translation>Förväntad kontrollsumma från %1 bredvid filen (%2)</translation>
    </message>
</context>
<context>
    <name>SignatureBanner</name>
    <message>
        <source>Trust this key…</source>
        <translation>Lita på den här nyckeln…</translation>
    </message>
</context>
<context>
    <name>SignatureText</name>
    <message>
        <source>gpgv is not installed</source>
        <translation>gpgv är inte installerat</translation>
    </message>
    <message>
        <source>gpgv could not be started</source>
        <translation>gpgv kunde inte startas</translation>
    </message>
    <message>
        <source>gpgv did not finish within 30 seconds</source>
        <translation>gpgv blev inte klart inom 30 sekunder</translation>
    </message>
    <message>
        <source>gpgv wrote more than expected</source>
        <translation>gpgv skrev mer än väntat</translation>
    </message>
    <message>
        <source>gpgv ended abnormally</source>
        <translation>gpgv avslutades onormalt</translation>
    </message>
    <message>
        <source>gpgv&apos;s answer was not understood</source>
        <translation>svaret från gpgv kunde inte tolkas</translation>
    </message>
    <message>
        <source>the signature could not be read</source>
        <translation>signaturen kunde inte läsas</translation>
    </message>
    <message>
        <source>the signature uses an unsupported algorithm</source>
        <translation>signaturen använder en algoritm som inte stöds</translation>
    </message>
    <message>
        <source>the signature file cannot be read</source>
        <translation>signaturfilen kan inte läsas</translation>
    </message>
    <message>
        <source>the signature file is too large</source>
        <translation>signaturfilen är för stor</translation>
    </message>
    <message>
        <source>the list is too large</source>
        <translation>listan är för stor</translation>
    </message>
    <message>
        <source>the list cannot be read</source>
        <translation>listan kan inte läsas</translation>
    </message>
    <message>
        <source>the check was stopped</source>
        <translation>kontrollen avbröts</translation>
    </message>
    <message>
        <source>Signed by %1, fingerprint %2, on %3</source>
        <translation>Signerad av %1, fingeravtryck %2, den %3</translation>
    </message>
    <message>
        <source>Signed by %1, fingerprint %2, on %3, but the key has expired</source>
        <translation>Signerad av %1, fingeravtryck %2, den %3, men nyckeln har gått ut</translation>
    </message>
    <message>
        <source>Signed by %1, fingerprint %2, on %3, but the key expired on %4</source>
        <translation>Signerad av %1, fingeravtryck %2, den %3, men nyckeln gick ut den %4</translation>
    </message>
    <message>
        <source>Signed by %1, fingerprint %2, on %3, but the key has been revoked</source>
        <translation>Signerad av %1, fingeravtryck %2, den %3, men nyckeln har återkallats</translation>
    </message>
    <message>
        <source>Signed by a key you have not trusted: %1</source>
        <translation>Signerad med en nyckel som du inte har litat på: %1</translation>
    </message>
    <message>
        <source>The signature does not match this list</source>
        <translation>Signaturen stämmer inte med den här listan</translation>
    </message>
    <message>
        <source>The signature does not match this file</source>
        <translation>Signaturen stämmer inte med den här filen</translation>
    </message>
    <message>
        <source>Not signed</source>
        <translation>Inte signerad</translation>
    </message>
    <message>
        <source>Signatures cannot be checked: %1</source>
        <translation>Signaturer kan inte kontrolleras: %1</translation>
    </message>
    <message>
        <source>Signature: good (%1)</source>
        <translation>Signatur: giltig (%1)</translation>
    </message>
    <message>
        <source>Signature: key expired</source>
        <translation>Signatur: nyckeln har gått ut</translation>
    </message>
    <message>
        <source>Signature: key revoked</source>
        <translation>Signatur: nyckeln återkallad</translation>
    </message>
    <message>
        <source>Signature: unknown key</source>
        <translation>Signatur: okänd nyckel</translation>
    </message>
    <message>
        <source>Signature: BAD</source>
        <translation>Signatur: OGILTIG</translation>
    </message>
    <message>
        <source>Signature: not checked</source>
        <translation>Signatur: inte kontrollerad</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Version check failed</source>
        <translation>Versionskontrollen misslyckades</translation>
    </message>
    <message>
        <source>Could not connect to server.</source>
        <translation>Det gick inte att ansluta till servern.</translation>
    </message>
    <message>
        <source>Please check your internet/firewall settings or look for yourself at: %1 for a new version.</source>
        <translation>Kontrollera dina internet-/brandväggsinställningar eller leta själv efter en ny version på: %1.</translation>
    </message>
    <message>
        <source>No updates are available.</source>
        <translation>Inga uppdateringar är tillgängliga.</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>New version available:</source>
        <translation>Ny version tillgänglig:</translation>
    </message>
    <message>
        <source>Do you want to download the latest version from our website?</source>
        <translation>Vill du ladda ned den senaste versionen från vår webbplats?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>tidsgränsen överskreds</translation>
    </message>
</context>
</TS>
