<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>ChecklistModel</name>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algoritmus</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Výsledek</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Čeká</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Platný</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Neplatný</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Chybí</translation>
    </message>
    <message>
        <source>Unreadable</source>
        <translation>Nečitelný</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Není běžný soubor</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Neověřeno</translation>
    </message>
    <message>
        <source>Reading… %1 %</source>
        <translation>Čtení… %1 %</translation>
    </message>
</context>
<context>
    <name>ChecklistWindow</name>
    <message>
        <source>Checksum List</source>
        <translation>Seznam kontrolních součtů</translation>
    </message>
    <message>
        <source>Show only problems</source>
        <translation>Zobrazit jen problémy</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>The list could not be read.</source>
        <translation>Seznam nelze přečíst.</translation>
    </message>
    <message>
        <source>%1 valid</source>
        <translation>platné: %1</translation>
    </message>
    <message>
        <source>%1 invalid</source>
        <translation>neplatné: %1</translation>
    </message>
    <message>
        <source>%1 missing</source>
        <translation>chybějící: %1</translation>
    </message>
    <message>
        <source>%1 unreadable</source>
        <translation>nečitelné: %1</translation>
    </message>
    <message>
        <source>lines not understood: %1</source>
        <translation>nerozpoznané řádky: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>%1 of %2 (%3 MB/s)</source>
        <translation>%1 z %2 (%3 MB/s)</translation>
    </message>
    <message>
        <source>%1 not checked</source>
        <translation>%1 neověřeno</translation>
    </message>
    <message>
        <source>No program is set to open folders</source>
        <translation>Pro otevírání složek není nastaven žádný program</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>No file was checked: the signature does not match the list.</source>
        <translation>Žádný soubor nebyl zkontrolován: podpis neodpovídá seznamu.</translation>
    </message>
    <message>
        <source>lines outside the signature, not used: %1</source>
        <translation>řádky mimo podpis, nepoužity: %1</translation>
    </message>
</context>
<context>
    <name>CreateListWindow</name>
    <message>
        <source>Create Checksum List</source>
        <translation>Vytvořit seznam kontrolních součtů</translation>
    </message>
    <message>
        <source>Looking for files…</source>
        <translation>Hledají se soubory…</translation>
    </message>
    <message>
        <source>Algorithm:</source>
        <translation>Algoritmus:</translation>
    </message>
    <message>
        <source>Save as:</source>
        <translation>Uložit jako:</translation>
    </message>
    <message>
        <source>Choose where to save the list</source>
        <translation>Zvolit, kam seznam uložit</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Vytvořit</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Save the checksum list as</source>
        <translation>Uložit seznam kontrolních součtů jako</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 již existuje. Nahradit?</translation>
    </message>
    <message>
        <source>Cancelled: no list was saved</source>
        <translation>Zrušeno: žádný seznam nebyl uložen</translation>
    </message>
    <message>
        <source>The list could not be saved: %1</source>
        <translation>Seznam nelze uložit: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>%1 (%2 MB/s)</source>
        <translation>%1 (%2 MB/s)</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Uloženo jako %1</translation>
    </message>
    <message>
        <source>Saved as %1 without the files that could not be read: %2</source>
        <translation>Uloženo jako %1 bez souborů, které nelze přečíst: %2</translation>
    </message>
    <message>
        <source>Files: %1 (%2)</source>
        <translation>Soubory: %1 (%2)</translation>
    </message>
    <message>
        <source>special files left out: %1</source>
        <translation>vynechané zvláštní soubory: %1</translation>
    </message>
    <message>
        <source>folders that could not be read: %1</source>
        <translation>složky, které nelze přečíst: %1</translation>
    </message>
</context>
<context>
    <name>DesktopIntegration</name>
    <message>
        <source>Checksum list</source>
        <extracomment>Name of the file type of checksum lists (SHA256SUMS, *.md5, ...) in file managers</extracomment>
        <translation>Seznam kontrolních součtů</translation>
    </message>
    <message>
        <source>Verify Checksum…</source>
        <extracomment>File-manager menu item for any file: opens Kestrune on it, which finds the list beside it or takes the checksum from the clipboard</extracomment>
        <translation>Ověřit kontrolní součet…</translation>
    </message>
    <message>
        <source>Verify Checksum List</source>
        <extracomment>Menu item for a checksum list, in file managers and in the program&apos;s launcher</extracomment>
        <translation>Ověřit seznam kontrolních součtů</translation>
    </message>
    <message>
        <source>Create Checksum List…</source>
        <extracomment>File-manager menu item for one folder: opens Kestrune&apos;s Create Checksum List window, which lists every file below it; the same words as the tool bar&apos;s action</extracomment>
        <translation>Vytvořit seznam kontrolních součtů…</translation>
    </message>
</context>
<context>
    <name>DialogOptions</name>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Localisation</source>
        <translation>Lokalizace</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Program Startup</source>
        <translation>Spuštění programu</translation>
    </message>
    <message>
        <source>Restore window layout</source>
        <translation>Obnovit rozvržení okna</translation>
    </message>
    <message>
        <source>Restore window position</source>
        <translation>Obnovit polohu okna</translation>
    </message>
    <message>
        <source>Disable splash screen</source>
        <translation>Vypnout úvodní obrazovku</translation>
    </message>
    <message>
        <source>Check for new versions</source>
        <translation>Kontrola nových verzí</translation>
    </message>
    <message>
        <source>Automatically check for new versions </source>
        <translation>Automaticky kontrolovat nové verze </translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Zkontrolovat nyní</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kód</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Země</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Restart the application so the setting can take effect.</source>
        <translation>Restartujte aplikaci, aby se nastavení projevilo.</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Kontroluje se…</translation>
    </message>
    <message>
        <source>Expected checksum</source>
        <translation>Očekávaný kontrolní součet</translation>
    </message>
    <message>
        <source>Look for a checksum list beside the file</source>
        <translation>Hledat seznam kontrolních součtů vedle souboru</translation>
    </message>
    <message>
        <source>Take a checksum from the clipboard</source>
        <translation>Převzít kontrolní součet ze schránky</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klíče</translation>
    </message>
</context>
<context>
    <name>DialogStart</name>
    <message>
        <source>Code</source>
        <translation>Kód</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Země</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Automaticky kontrolovat aktualizace</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Další</translation>
    </message>
    <message>
        <source>We would like to thank you for your confidence and hope you&apos;ll enjoy our software.</source>
        <translation>Děkujeme vám za důvěru a doufáme, že se vám náš software bude líbit.</translation>
    </message>
    <message>
        <source>Discover more products from us:</source>
        <translation>Objevte další naše produkty:</translation>
    </message>
    <message>
        <source>We are looking for native speaking translators.</source>
        <translation>Hledáme překladatele, kteří jsou rodilými mluvčími.</translation>
    </message>
    <message>
        <source>Please contact us at: </source>
        <translation>Kontaktujte nás prosím na adrese: </translation>
    </message>
</context>
<context>
    <name>FileSignatureStatus</name>
    <message>
        <source>Checking the signature…</source>
        <translation>Ověřuje se podpis…</translation>
    </message>
    <message>
        <source>Trust this key…</source>
        <translation>Důvěřovat tomuto klíči…</translation>
    </message>
</context>
<context>
    <name>KeyTrust</name>
    <message>
        <source>Key file of the publisher</source>
        <translation>Soubor s klíčem vydavatele</translation>
    </message>
    <message>
        <source>Key files (*.asc *.gpg *.key *.pgp *.pub KEYS);;All files (*)</source>
        <translation>Soubory klíčů (*.asc *.gpg *.key *.pgp *.pub KEYS);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>The file holds this key:</source>
        <translation>Soubor obsahuje tento klíč:</translation>
    </message>
    <message>
        <source>The file holds these keys:</source>
        <translation>Soubor obsahuje tyto klíče:</translation>
    </message>
    <message>
        <source>Fingerprint: %1</source>
        <translation>Otisk: %1</translation>
    </message>
    <message>
        <source>None of them made the signature, whose key is %1.</source>
        <translation>Žádný z nich nevytvořil podpis, jehož klíč je %1.</translation>
    </message>
    <message>
        <source>Compare the fingerprint with the one the publisher shows on its own web page. Trust this key for signatures from now on?</source>
        <translation>Porovnejte otisk s tím, který vydavatel uvádí na svých vlastních webových stránkách. Důvěřovat od nynějška podpisům tímto klíčem?</translation>
    </message>
    <message>
        <source>The file holds no OpenPGP public key.</source>
        <translation>Soubor neobsahuje žádný veřejný klíč OpenPGP.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Složku %1 nelze vytvořit.</translation>
    </message>
    <message>
        <source>The file is too large for a key file.</source>
        <translation>Soubor je na soubor s klíčem příliš velký.</translation>
    </message>
    <message>
        <source>Trust a key</source>
        <translation>Důvěřovat klíči</translation>
    </message>
</context>
<context>
    <name>KeysPage</name>
    <message>
        <source>Signatures of checksum lists and files count only when made by one of these keys.</source>
        <translation>Podpisy seznamů kontrolních součtů a souborů platí, jen když je vytvořil jeden z těchto klíčů.</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Odkud</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Přidat…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Added by you</source>
        <translation>Přidáno vámi</translation>
    </message>
    <message>
        <source>Stop trusting this key?

%1</source>
        <translation>Přestat důvěřovat tomuto klíči?

%1</translation>
    </message>
    <message>
        <source>These keys were added together and are removed together:

%1

Stop trusting them?</source>
        <translation>Tyto klíče byly přidány společně a odeberou se společně:

%1

Přestat jim důvěřovat?</translation>
    </message>
    <message>
        <source>Remove a key</source>
        <translation>Odebrat klíč</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Klíč</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Calculate Checksum</source>
        <translation>Vypočítat kontrolní součet</translation>
    </message>
    <message>
        <source>Algorithm:</source>
        <translation>Algoritmus:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Cesta:</translation>
    </message>
    <message>
        <source>Checksum:</source>
        <translation>Kontrolní součet:</translation>
    </message>
    <message>
        <source>Available hash algorithms</source>
        <translation>Dostupné hashovací algoritmy</translation>
    </message>
    <message>
        <source>Generated hash value</source>
        <translation>Vygenerovaná hodnota hashe</translation>
    </message>
    <message>
        <source>Select target file</source>
        <translation>Vybrat cílový soubor</translation>
    </message>
    <message>
        <source>Precalculated Checksum</source>
        <translation>Předem vypočítaný kontrolní součet</translation>
    </message>
    <message>
        <source>Paste verification hash value</source>
        <translation>Vložit hodnotu hashe pro ověření</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Two checksums are needed for verification..</source>
        <translation>K ověření jsou potřeba dva kontrolní součty..</translation>
    </message>
    <message>
        <source>VALID - Checksums do match</source>
        <translation>PLATNÉ - Kontrolní součty se shodují</translation>
    </message>
    <message>
        <source>INVALID - Checksums do not match</source>
        <translation>NEPLATNÉ - Kontrolní součty se neshodují</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Všechny soubory</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Neprůhlednost</translation>
    </message>
    <message>
        <source>Stay On Top</source>
        <translation>Vždy navrchu</translation>
    </message>
    <message>
        <source>Calculating… %1 (%2 MB/s)</source>
        <translation>Výpočet… %1 (%2 MB/s)</translation>
    </message>
    <message>
        <source>Calculating… %1</source>
        <translation>Výpočet… %1</translation>
    </message>
    <message>
        <source>Calculating… %1 of %2 (%3 MB/s)</source>
        <translation>Výpočet… %1 z %2 (%3 MB/s)</translation>
    </message>
    <message>
        <source>Calculating… %1 of %2</source>
        <translation>Výpočet… %1 z %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Stop the calculation (Esc)</source>
        <translation>Zastavit výpočet (Esc)</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Není běžný soubor</translation>
    </message>
    <message>
        <source>Calculation cancelled</source>
        <translation>Výpočet zrušen</translation>
    </message>
    <message>
        <source>Algorithm set to %1 to match the pasted checksum.</source>
        <translation>Algoritmus nastaven na %1 podle vloženého kontrolního součtu.</translation>
    </message>
    <message>
        <source>Open the maker&apos;s website</source>
        <translation>Otevřít web výrobce</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Vybrat soubor</translation>
    </message>
    <message>
        <source>%1 of %2 digits</source>
        <translation>%1 z %2 číslic</translation>
    </message>
    <message>
        <source>The file&apos;s checksum is in the pasted list, on the line for %1</source>
        <translation>Kontrolní součet souboru je ve vloženém seznamu, na řádku pro %1</translation>
    </message>
    <message>
        <source>No line of the pasted list names this file, and none matches it</source>
        <translation>Žádný řádek vloženého seznamu neuvádí tento soubor a žádný mu neodpovídá</translation>
    </message>
    <message>
        <source>The checksum lists beside this file disagree</source>
        <translation>Seznamy kontrolních součtů vedle tohoto souboru si odporují</translation>
    </message>
    <message>
        <source>Expected checksum from %1 beside the file</source>
        <translation>Očekávaný kontrolní součet z %1 vedle souboru</translation>
    </message>
    <message>
        <source>Expected checksum taken from the clipboard</source>
        <translation>Očekávaný kontrolní součet převzat ze schránky</translation>
    </message>
    <message>
        <source>The checksum is a %1 checksum</source>
        <translation>Kontrolní součet je typu %1</translation>
    </message>
    <message>
        <source>Create Checksum List…</source>
        <translation>Vytvořit seznam kontrolních součtů…</translation>
    </message>
    <message>
        <source>Create a checksum list of a folder</source>
        <translation>Vytvořit seznam kontrolních součtů složky</translation>
    </message>
    <message>
        <source>The two files differ</source>
        <translation>Oba soubory se liší</translation>
    </message>
    <message>
        <source>The two files are identical</source>
        <translation>Oba soubory jsou totožné</translation>
    </message>
    <message>
        <source>Expected checksum from %1 beside the file (%2)</source>
        <translation>Očekávaný kontrolní součet z %1 vedle souboru (%2)</translation>
    </message>
</context>
<context>
    <name>SignatureBanner</name>
    <message>
        <source>Trust this key…</source>
        <translation>Důvěřovat tomuto klíči…</translation>
    </message>
</context>
<context>
    <name>SignatureText</name>
    <message>
        <source>gpgv is not installed</source>
        <translation>gpgv není nainstalován</translation>
    </message>
    <message>
        <source>gpgv could not be started</source>
        <translation>gpgv nelze spustit</translation>
    </message>
    <message>
        <source>gpgv did not finish within 30 seconds</source>
        <translation>gpgv neskončil do 30 sekund</translation>
    </message>
    <message>
        <source>gpgv wrote more than expected</source>
        <translation>gpgv vypsal více, než se čekalo</translation>
    </message>
    <message>
        <source>gpgv ended abnormally</source>
        <translation>gpgv skončil neobvykle</translation>
    </message>
    <message>
        <source>gpgv&apos;s answer was not understood</source>
        <translation>odpovědi gpgv nebylo porozuměno</translation>
    </message>
    <message>
        <source>the signature could not be read</source>
        <translation>podpis nelze přečíst</translation>
    </message>
    <message>
        <source>the signature uses an unsupported algorithm</source>
        <translation>podpis používá nepodporovaný algoritmus</translation>
    </message>
    <message>
        <source>the signature file cannot be read</source>
        <translation>soubor s podpisem nelze přečíst</translation>
    </message>
    <message>
        <source>the signature file is too large</source>
        <translation>soubor s podpisem je příliš velký</translation>
    </message>
    <message>
        <source>the list is too large</source>
        <translation>seznam je příliš velký</translation>
    </message>
    <message>
        <source>the list cannot be read</source>
        <translation>seznam nelze přečíst</translation>
    </message>
    <message>
        <source>the check was stopped</source>
        <translation>kontrola byla zastavena</translation>
    </message>
    <message>
        <source>Signed by %1, fingerprint %2, on %3</source>
        <translation>Podepsal %1, otisk %2, dne %3</translation>
    </message>
    <message>
        <source>Signed by %1, fingerprint %2, on %3, but the key has expired</source>
        <translation>Podepsal %1, otisk %2, dne %3, ale platnost klíče vypršela</translation>
    </message>
    <message>
        <source>Signed by %1, fingerprint %2, on %3, but the key expired on %4</source>
        <translation>Podepsal %1, otisk %2, dne %3, ale platnost klíče vypršela %4</translation>
    </message>
    <message>
        <source>Signed by %1, fingerprint %2, on %3, but the key has been revoked</source>
        <translation>Podepsal %1, otisk %2, dne %3, ale klíč byl odvolán</translation>
    </message>
    <message>
        <source>Signed by a key you have not trusted: %1</source>
        <translation>Podepsáno klíčem, kterému jste nedůvěřovali: %1</translation>
    </message>
    <message>
        <source>The signature does not match this list</source>
        <translation>Podpis neodpovídá tomuto seznamu</translation>
    </message>
    <message>
        <source>The signature does not match this file</source>
        <translation>Podpis neodpovídá tomuto souboru</translation>
    </message>
    <message>
        <source>Not signed</source>
        <translation>Nepodepsáno</translation>
    </message>
    <message>
        <source>Signatures cannot be checked: %1</source>
        <translation>Podpisy nelze ověřit: %1</translation>
    </message>
    <message>
        <source>Signature: good (%1)</source>
        <translation>Podpis: platný (%1)</translation>
    </message>
    <message>
        <source>Signature: key expired</source>
        <translation>Podpis: klíč vypršel</translation>
    </message>
    <message>
        <source>Signature: key revoked</source>
        <translation>Podpis: klíč odvolán</translation>
    </message>
    <message>
        <source>Signature: unknown key</source>
        <translation>Podpis: neznámý klíč</translation>
    </message>
    <message>
        <source>Signature: BAD</source>
        <translation>Podpis: NEPLATNÝ</translation>
    </message>
    <message>
        <source>Signature: not checked</source>
        <translation>Podpis: neověřen</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Version check failed</source>
        <translation>Kontrola verze se nezdařila</translation>
    </message>
    <message>
        <source>Could not connect to server.</source>
        <translation>Nelze se připojit k serveru.</translation>
    </message>
    <message>
        <source>Please check your internet/firewall settings or look for yourself at: %1 for a new version.</source>
        <translation>Zkontrolujte nastavení internetu/brány firewall nebo se sami podívejte na: %1, zda není k dispozici nová verze.</translation>
    </message>
    <message>
        <source>No updates are available.</source>
        <translation>Nejsou k dispozici žádné aktualizace.</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>New version available:</source>
        <translation>K dispozici je nová verze:</translation>
    </message>
    <message>
        <source>Do you want to download the latest version from our website?</source>
        <translation>Chcete stáhnout nejnovější verzi z našich webových stránek?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>vypršel časový limit</translation>
    </message>
</context>
</TS>
