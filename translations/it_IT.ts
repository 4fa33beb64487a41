<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ChecklistModel</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algoritmo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Esito</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Valido</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Non valido</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Mancante</translation>
    </message>
    <message>
        <source>Unreadable</source>
        <translation>Illeggibile</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Non è un file regolare</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Non verificato</translation>
    </message>
    <message>
        <source>Reading… %1 %</source>
        <translation>Lettura… %1 %</translation>
    </message>
</context>
<context>
    <name>ChecklistWindow</name>
    <message>
        <source>Checksum List</source>
        <translation>Elenco di checksum</translation>
    </message>
    <message>
        <source>Show only problems</source>
        <translation>Mostra solo i problemi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The list could not be read.</source>
        <translation>Impossibile leggere l’elenco.</translation>
    </message>
    <message>
        <source>%1 valid</source>
        <translation>%1 validi</translation>
    </message>
    <message>
        <source>%1 invalid</source>
        <translation>%1 non validi</translation>
    </message>
    <message>
        <source>%1 missing</source>
        <translation>%1 mancanti</translation>
    </message>
    <message>
        <source>%1 unreadable</source>
        <translation>%1 illeggibili</translation>
    </message>
    <message>
        <source>lines not understood: %1</source>
        <translation>righe non riconosciute: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>%1 of %2 (%3 MB/s)</source>
        <translation>%1 di %2 (%3 MB/s)</translation>
    </message>
    <message>
        <source>%1 not checked</source>
        <translation>%1 non verificati</translation>
    </message>
    <message>
        <source>No program is set to open folders</source>
        <translation>Nessun programma è impostato per aprire le cartelle</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>No file was checked: the signature does not match the list.</source>
        <translation>Nessun file è stato verificato: la firma non corrisponde all&apos;elenco.</translation>
    </message>
    <message>
        <source>lines outside the signature, not used: %1</source>
        <translation>righe fuori dalla firma, non usate: %1</translation>
    </message>
</context>
<context>
    <name>CreateListWindow</name>
    <message>
        <source>Create Checksum List</source>
        <translation>Crea elenco di checksum</translation>
    </message>
    <message>
        <source>Looking for files…</source>
        <translation>Ricerca dei file…</translation>
    </message>
    <message>
        <source>Algorithm:</source>
        <translation>Algoritmo:</translation>
    </message>
    <message>
        <source>Save as:</source>
        <translation>Salva come:</translation>
    </message>
    <message>
        <source>Choose where to save the list</source>
        <translation>Scegli dove salvare l’elenco</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save the checksum list as</source>
        <translation>Salva l’elenco di checksum come</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 esiste già. Sostituirlo?</translation>
    </message>
    <message>
        <source>Cancelled: no list was saved</source>
        <translation>Annullato: nessun elenco è stato salvato</translation>
    </message>
    <message>
        <source>The list could not be saved: %1</source>
        <translation>Impossibile salvare l’elenco: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>%1 (%2 MB/s)</source>
        <translation>%1 (%2 MB/s)</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Salvato come %1</translation>
    </message>
    <message>
        <source>Saved as %1 without the files that could not be read: %2</source>
        <translation>Salvato come %1 senza i file non leggibili: %2</translation>
    </message>
    <message>
        <source>Files: %1 (%2)</source>
        <translation>File: %1 (%2)</translation>
    </message>
    <message>
        <source>special files left out: %1</source>
        <translation>file speciali esclusi: %1</translation>
    </message>
    <message>
        <source>folders that could not be read: %1</source>
        <translation>cartelle non leggibili: %1</translation>
    </message>
</context>
<context>
    <name>DesktopIntegration</name>
    <message>
        <source>Checksum list</source>
        <extracomment>Name of the file type of checksum lists (SHA256SUMS, *.md5, ...) in file managers</extracomment>
        <translation>Elenco di checksum</translation>
    </message>
    <message>
        <source>Verify Checksum…</source>
        <extracomment>File-manager menu item for any file: opens Kestrune on it, which finds the list beside it or takes the checksum from the clipboard</extracomment>
        <translation>Verifica checksum…</translation>
    </message>
    <message>
        <source>Verify Checksum List</source>
        <extracomment>Menu item for a checksum list, in file managers and in the program&apos;s launcher</extracomment>
        <translation>Verifica elenco di checksum</translation>
    </message>
    <message>
        <source>Create Checksum List…</source>
        <extracomment>File-manager menu item for one folder: opens Kestrune&apos;s Create Checksum List window, which lists every file below it; the same words as the tool bar&apos;s action</extracomment>
        <translation>Crea elenco di checksum…</translation>
    </message>
</context>
<context>
    <name>DialogOptions</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Localisation</source>
        <translation>Localizzazione</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Program Startup</source>
        <translation>Avvio del programma</translation>
    </message>
    <message>
        <source>Restore window layout</source>
        <translation>Ripristina il layout della finestra</translation>
    </message>
    <message>
        <source>Restore window position</source>
        <translation>Ripristina la posizione della finestra</translation>
    </message>
    <message>
        <source>Disable splash screen</source>
        <translation>Disattiva la schermata iniziale</translation>
    </message>
    <message>
        <source>Check for new versions</source>
        <translation>Cerca nuove versioni</translation>
    </message>
    <message>
        <source>Automatically check for new versions </source>
        <translation>Cerca automaticamente nuove versioni </translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Cerca ora</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Codice</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Paese</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Restart the application so the setting can take effect.</source>
        <translation>Riavvia l&apos;applicazione per rendere effettiva l&apos;impostazione.</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Ricerca in corso…</translation>
    </message>
    <message>
        <source>Expected checksum</source>
        <translation>Checksum atteso</translation>
    </message>
    <message>
        <source>Look for a checksum list beside the file</source>
        <translation>Cerca un elenco di checksum accanto al file</translation>
    </message>
    <message>
        <source>Take a checksum from the clipboard</source>
        <translation>Prendi un checksum dagli appunti</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Chiavi</translation>
    </message>
</context>
<context>
    <name>DialogStart</name>
    <message>
        <source>Code</source>
        <translation>Codice</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Paese</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Cerca automaticamente gli aggiornamenti</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Avanti</translation>
    </message>
    <message>
        <source>We would like to thank you for your confidence and hope you&apos;ll enjoy our software.</source>
        <translation>Ti ringraziamo per la fiducia e speriamo che il nostro software ti piaccia.</translation>
    </message>
    <message>
        <source>Discover more products from us:</source>
        <translation>Scopri gli altri nostri prodotti:</translation>
    </message>
    <message>
        <source>We are looking for native speaking translators.</source>
        <translation>Stiamo cercando traduttori madrelingua.</translation>
    </message>
    <message>
        <source>Please contact us at: </source>
        <translation>Contattaci all&apos;indirizzo: </translation>
    </message>
</context>
<context>
    <name>FileSignatureStatus</name>
    <message>
        <source>Checking the signature…</source>
        <translation>Verifica della firma…</translation>
    </message>
    <message>
        <source>Trust this key…</source>
        <translation>Fidati di questa chiave…</translation>
    </message>
</context>
<context>
    <name>KeyTrust</name>
    <message>
        <source>Key file of the publisher</source>
        <translation>File della chiave dell&apos;editore</translation>
    </message>
    <message>
        <source>Key files (*.asc *.gpg *.key *.pgp *.pub KEYS);;All files (*)</source>
        <translation>File di chiavi (*.asc *.gpg *.key *.pgp *.pub KEYS);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>The file holds this key:</source>
        <translation>Il file contiene questa chiave:</translation>
    </message>
    <message>
        <source>The file holds these keys:</source>
        <translation>Il file contiene queste chiavi:</translation>
    </message>
    <message>
        <source>Fingerprint: %1</source>
        <translation>Impronta: %1</translation>
    </message>
    <message>
        <source>None of them made the signature, whose key is %1.</source>
        <translation>Nessuna di esse ha creato la firma, la cui chiave è %1.</translation>
    </message>
    <message>
        <source>Compare the fingerprint with the one the publisher shows on its own web page. Trust this key for signatures from now on?</source>
        <translation>Confronta l&apos;impronta con quella che l&apos;editore mostra sulla propria pagina web. Fidarsi di questa chiave per le firme d&apos;ora in poi?</translation>
    </message>
    <message>
        <source>The file holds no OpenPGP public key.</source>
        <translation>Il file non contiene alcuna chiave pubblica OpenPGP.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>The file is too large for a key file.</source>
        <translation>Il file è troppo grande per essere un file di chiavi.</translation>
    </message>
    <message>
        <source>Trust a key</source>
        <translation>Fidarsi di una chiave</translation>
    </message>
</context>
<context>
    <name>KeysPage</name>
    <message>
        <source>Signatures of checksum lists and files count only when made by one of these keys.</source>
        <translation>Le firme di elenchi di checksum e di file contano solo se fatte da una di queste chiavi.</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Provenienza</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Aggiungi…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Added by you</source>
        <translation>Aggiunta da te</translation>
    </message>
    <message>
        <source>Stop trusting this key?

%1</source>
        <translation>Smettere di fidarsi di questa chiave?

%1</translation>
    </message>
    <message>
        <source>These keys were added together and are removed together:

%1

Stop trusting them?</source>
        <translation>Queste chiavi sono state aggiunte insieme e vengono rimosse insieme:

%1

Smettere di fidarsi di loro?</translation>
    </message>
    <message>
        <source>Remove a key</source>
        <translation>Rimuovi una chiave</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Chiave</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Calculate Checksum</source>
        <translation>Calcola checksum</translation>
    </message>
    <message>
        <source>Algorithm:</source>
        <translation>Algoritmo:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Percorso:</translation>
    </message>
    <message>
        <source>Checksum:</source>
        <translation>Checksum:</translation>
    </message>
    <message>
        <source>Available hash algorithms</source>
        <translation>Algoritmi di hash disponibili</translation>
    </message>
    <message>
        <source>Generated hash value</source>
        <translation>Valore hash generato</translation>
    </message>
    <message>
        <source>Select target file</source>
        <translation>Seleziona il file di destinazione</translation>
    </message>
    <message>
        <source>Precalculated Checksum</source>
        <translation>Checksum precalcolato</translation>
    </message>
    <message>
        <source>Paste verification hash value</source>
        <translation>Incolla il valore hash di verifica</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Two checksums are needed for verification..</source>
        <translation>Per la verifica sono necessari due checksum..</translation>
    </message>
    <message>
        <source>VALID - Checksums do match</source>
        <translation>VALIDO - I checksum corrispondono</translation>
    </message>
    <message>
        <source>INVALID - Checksums do not match</source>
        <translation>NON VALIDO - I checksum non corrispondono</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacità</translation>
    </message>
    <message>
        <source>Stay On Top</source>
        <translation>Sempre in primo piano</translation>
    </message>
    <message>
        <source>Calculating… %1 (%2 MB/s)</source>
        <translation>Calcolo… %1 (%2 MB/s)</translation>
    </message>
    <message>
        <source>Calculating… %1</source>
        <translation>Calcolo… %1</translation>
    </message>
    <message>
        <source>Calculating… %1 of %2 (%3 MB/s)</source>
        <translation>Calcolo… %1 di %2 (%3 MB/s)</translation>
    </message>
    <message>
        <source>Calculating… %1 of %2</source>
        <translation>Calcolo… %1 di %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Stop the calculation (Esc)</source>
        <translation>Interrompi il calcolo (Esc)</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Non è un file regolare</translation>
    </message>
    <message>
        <source>Calculation cancelled</source>
        <translation>Calcolo annullato</translation>
    </message>
    <message>
        <source>Algorithm set to %1 to match the pasted checksum.</source>
        <translation>Algoritmo impostato su %1 in base al checksum incollato.</translation>
    </message>
    <message>
        <source>Open the maker&apos;s website</source>
        <translation>Apri il sito web del produttore</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Scegli un file</translation>
    </message>
    <message>
        <source>%1 of %2 digits</source>
        <translation>%1 di %2 cifre</translation>
    </message>
    <message>
        <source>The file&apos;s checksum is in the pasted list, on the line for %1</source>
        <translation>Il checksum del file è nell&apos;elenco incollato, alla riga di %1</translation>
    </message>
    <message>
        <source>No line of the pasted list names this file, and none matches it</source>
        <translation>Nessuna riga dell&apos;elenco incollato nomina questo file e nessuna corrisponde</translation>
    </message>
    <message>
        <source>The checksum lists beside this file disagree</source>
        <translation>Gli elenchi di checksum accanto a questo file non concordano</translation>
    </message>
    <message>
        <source>Expected checksum from %1 beside the file</source>
        <translation>Checksum atteso da %1 accanto al file</translation>
    </message>
    <message>
        <source>Expected checksum taken from the clipboard</source>
        <translation>Checksum atteso preso dagli appunti</translation>
    </message>
    <message>
        <source>The checksum is a %1 checksum</source>
        <translation>Il checksum è un checksum %1</translation>
    </message>
    <message>
        <source>Create Checksum List…</source>
        <translation>Crea elenco di checksum…</translation>
    </message>
    <message>
        <source>Create a checksum list of a folder</source>
        <translation>Crea un elenco di checksum di una cartella</translation>
    </message>
    <message>
        <source>The two files differ</source>
        <translation>I due file sono diversi</translation>
    </message>
    <message>
        <source>The two files are identical</source>
        <translation>I due file sono identici</translation>
    </message>
    <message>
        <source>Expected checksum from %1 beside the file (%2)</source>
        <translation>Checksum atteso da %1 accanto al file (%2)</translation>
    </message>
</context>
<context>
    <name>SignatureBanner</name>
    <message>
        <source>Trust this key…</source>
        <translation>Fidati di questa chiave…</translation>
    </message>
</context>
<context>
    <name>SignatureText</name>
    <message>
        <source>gpgv is not installed</source>
        <translation>gpgv non è installato</translation>
    </message>
    <message>
        <source>gpgv could not be started</source>
        <translation>impossibile avviare gpgv</translation>
    </message>
    <message>
        <source>gpgv did not finish within 30 seconds</source>
        <translation>gpgv non ha terminato entro 30 secondi</translation>
    </message>
    <message>
        <source>gpgv wrote more than expected</source>
        <translation>gpgv ha scritto più del previsto</translation>
    </message>
    <message>
        <source>gpgv ended abnormally</source>
        <translation>gpgv è terminato in modo anomalo</translation>
    </message>
    <message>
        <source>gpgv&apos;s answer was not understood</source>
        <translation>la risposta di gpgv non è stata compresa</translation>
    </message>
    <message>
        <source>the signature could not be read</source>
        <translation>impossibile leggere la firma</translation>
    </message>
    <message>
        <source>the signature uses an unsupported algorithm</source>
        <translation>la firma usa un algoritmo non supportato</translation>
    </message>
    <message>
        <source>the signature file cannot be read</source>
        <translation>impossibile leggere il file della firma</translation>
    </message>
    <message>
        <source>the signature file is too large</source>
        <translation>il file della firma è troppo grande</translation>
    </message>
    <message>
        <source>the list is too large</source>
        <translation>l&apos;elenco è troppo grande</translation>
    </message>
    <message>
        <source>the list cannot be read</source>
        <translation>impossibile leggere l&apos;elenco</translation>
    </message>
    <message>
        <source>the check was stopped</source>
        <translation>la verifica è stata interrotta</translation>
    </message>
    <message>
        <source>Signed by %1, fingerprint %2, on %3</source>
        <translation>Firmato da %1, impronta %2, il %3</translation>
    </message>
    <message>
        <source>Signed by %1, fingerprint %2, on %3, but the key has expired</source>
        <translation>Firmato da %1, impronta %2, il %3, ma la chiave è scaduta</translation>
    </message>
    <message>
        <source>Signed by %1, fingerprint %2, on %3, but the key expired on %4</source>
        <translation>Firmato da %1, impronta %2, il %3, ma la chiave è scaduta il %4</translation>
    </message>
    <message>
        <source>Signed by %1, fingerprint %2, on %3, but the key has been revoked</source>
        <translation>Firmato da %1, impronta %2, il %3, ma la chiave è stata revocata</translation>
    </message>
    <message>
        <source>Signed by a key you have not trusted: %1</source>
        <translation>Firmato con una chiave di cui non ti sei fidato: %1</translation>
    </message>
    <message>
        <source>The signature does not match this list</source>
        <translation>La firma non corrisponde a questo elenco</translation>
    </message>
    <message>
        <source>The signature does not match this file</source>
        <translation>La firma non corrisponde a questo file</translation>
    </message>
    <message>
        <source>Not signed</source>
        <translation>Non firmato</translation>
    </message>
    <message>
        <source>Signatures cannot be checked: %1</source>
        <translation>Impossibile verificare le firme: %1</translation>
    </message>
    <message>
        <source>Signature: good (%1)</source>
        <translation>Firma: valida (%1)</translation>
    </message>
    <message>
        <source>Signature: key expired</source>
        <translation>Firma: chiave scaduta</translation>
    </message>
    <message>
        <source>Signature: key revoked</source>
        <translation>Firma: chiave revocata</translation>
    </message>
    <message>
        <source>Signature: unknown key</source>
        <translation>Firma: chiave sconosciuta</translation>
    </message>
    <message>
        <source>Signature: BAD</source>
        <translation>Firma: NON VALIDA</translation>
    </message>
    <message>
        <source>Signature: not checked</source>
        <translation>Firma: non verificata</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Version check failed</source>
        <translation>Controllo della versione non riuscito</translation>
    </message>
    <message>
        <source>Could not connect to server.</source>
        <translation>Impossibile connettersi al server.</translation>
    </message>
    <message>
        <source>Please check your internet/firewall settings or look for yourself at: %1 for a new version.</source>
        <translation>Controlla le impostazioni di Internet/firewall oppure verifica tu stesso su: %1 se è disponibile una nuova versione.</translation>
    </message>
    <message>
        <source>No updates are available.</source>
        <translation>Non sono disponibili aggiornamenti.</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>New version available:</source>
        <translation>Nuova versione disponibile:</translation>
    </message>
    <message>
        <source>Do you want to download the latest version from our website?</source>
        <translation>Vuoi scaricare l&apos;ultima versione dal nostro sito web?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>tempo scaduto</translation>
    </message>
</context>
</TS>
