<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>ChecklistModel</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algorytm</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Oczekuje</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Prawidłowy</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Nieprawidłowy</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Brak pliku</translation>
    </message>
    <message>
        <source>Unreadable</source>
        <translation>Nieczytelny</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>To nie jest zwykły plik</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Niesprawdzony</translation>
    </message>
    <message>
        <source>Reading… %1 %</source>
        <translation>Odczyt… %1 %</translation>
    </message>
</context>
<context>
    <name>ChecklistWindow</name>
    <message>
        <source>Checksum List</source>
        <translation>Lista sum kontrolnych</translation>
    </message>
    <message>
        <source>Show only problems</source>
        <translation>Pokaż tylko problemy</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>The list could not be read.</source>
        <translation>Nie można odczytać listy.</translation>
    </message>
    <message>
        <source>%1 valid</source>
        <translation>prawidłowe: %1</translation>
    </message>
    <message>
        <source>%1 invalid</source>
        <translation>nieprawidłowe: %1</translation>
    </message>
    <message>
        <source>%1 missing</source>
        <translation>brakujące: %1</translation>
    </message>
    <message>
        <source>%1 unreadable</source>
        <translation>nieczytelne: %1</translation>
    </message>
    <message>
        <source>lines not understood: %1</source>
        <translation>niezrozumiałe wiersze: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>%1 of %2 (%3 MB/s)</source>
        <translation>%1 z %2 (%3 MB/s)</translation>
    </message>
    <message>
        <source>%1 not checked</source>
        <translation>niesprawdzone: %1</translation>
    </message>
    <message>
        <source>No program is set to open folders</source>
        <translation>Nie ustawiono programu do otwierania folderów</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>No file was checked: the signature does not match the list.</source>
        <translation>Nie sprawdzono żadnego pliku: podpis nie pasuje do listy.</translation>
    </message>
    <message>
        <source>lines outside the signature, not used: %1</source>
        <translation>wiersze poza podpisem, nieużyte: %1</translation>
    </message>
</context>
<context>
    <name>CreateListWindow</name>
    <message>
        <source>Create Checksum List</source>
        <translation>Utwórz listę sum kontrolnych</translation>
    </message>
    <message>
        <source>Looking for files…</source>
        <translation>Wyszukiwanie plików…</translation>
    </message>
    <message>
        <source>Algorithm:</source>
        <translation>Algorytm:</translation>
    </message>
    <message>
        <source>Save as:</source>
        <translation>Zapisz jako:</translation>
    </message>
    <message>
        <source>Choose where to save the list</source>
        <translation>Wybierz, gdzie zapisać listę</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Utwórz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Save the checksum list as</source>
        <translation>Zapisz listę sum kontrolnych jako</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 już istnieje. Zastąpić?</translation>
    </message>
    <message>
        <source>Cancelled: no list was saved</source>
        <translation>Anulowano: nie zapisano listy</translation>
    </message>
    <message>
        <source>The list could not be saved: %1</source>
        <translation>Nie można zapisać listy: %1</translation>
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
        <translation>Zapisano jako %1</translation>
    </message>
    <message>
        <source>Saved as %1 without the files that could not be read: %2</source>
        <translation>Zapisano jako %1 bez plików, których nie można odczytać: %2</translation>
    </message>
    <message>
        <source>Files: %1 (%2)</source>
        <translation>Pliki: %1 (%2)</translation>
    </message>
    <message>
        <source>special files left out: %1</source>
        <translation>pominięte pliki specjalne: %1</translation>
    </message>
    <message>
        <source>folders that could not be read: %1</source>
        <translation>foldery, których nie można odczytać: %1</translation>
    </message>
</context>
<context>
    <name>DesktopIntegration</name>
    <message>
        <source>Checksum list</source>
        <extracomment>Name of the file type of checksum lists (SHA256SUMS, *.md5, ...) in file managers</extracomment>
        <translation>Lista sum kontrolnych</translation>
    </message>
    <message>
        <source>Verify Checksum…</source>
        <extracomment>File-manager menu item for any file: opens Kestrune on it, which finds the list beside it or takes the checksum from the clipboard</extracomment>
        <translation>Weryfikuj sumę kontrolną…</translation>
    </message>
    <message>
        <source>Verify Checksum List</source>
        <extracomment>Menu item for a checksum list, in file managers and in the program&apos;s launcher</extracomment>
        <translation>Weryfikuj listę sum kontrolnych</translation>
    </message>
    <message>
        <source>Create Checksum List…</source>
        <extracomment>File-manager menu item for one folder: opens Kestrune&apos;s Create Checksum List window, which lists every file below it; the same words as the tool bar&apos;s action</extracomment>
        <translation>Utwórz listę sum kontrolnych…</translation>
    </message>
</context>
<context>
    <name>DialogOptions</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Localisation</source>
        <translation>Lokalizacja</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Program Startup</source>
        <translation>Uruchamianie programu</translation>
    </message>
    <message>
        <source>Restore window layout</source>
        <translation>Przywracaj układ okna</translation>
    </message>
    <message>
        <source>Restore window position</source>
        <translation>Przywracaj położenie okna</translation>
    </message>
    <message>
        <source>Disable splash screen</source>
        <translation>Wyłącz ekran powitalny</translation>
    </message>
    <message>
        <source>Check for new versions</source>
        <translation>Sprawdzanie nowych wersji</translation>
    </message>
    <message>
        <source>Automatically check for new versions </source>
        <translation>Automatycznie sprawdzaj dostępność nowych wersji </translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Sprawdź teraz</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Kraj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Restart the application so the setting can take effect.</source>
        <translation>Uruchom ponownie aplikację, aby ustawienie zaczęło obowiązywać.</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Sprawdzanie…</translation>
    </message>
    <message>
        <source>Expected checksum</source>
        <translation>Oczekiwana suma kontrolna</translation>
    </message>
    <message>
        <source>Look for a checksum list beside the file</source>
        <translation>Szukaj listy sum kontrolnych obok pliku</translation>
    </message>
    <message>
        <source>Take a checksum from the clipboard</source>
        <translation>Pobierz sumę kontrolną ze schowka</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klucze</translation>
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
        <translation>Język</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Kraj</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Automatycznie sprawdzaj dostępność aktualizacji</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Dalej</translation>
    </message>
    <message>
        <source>We would like to thank you for your confidence and hope you&apos;ll enjoy our software.</source>
        <translation>Dziękujemy za zaufanie i mamy nadzieję, że nasze oprogramowanie przypadnie Ci do gustu.</translation>
    </message>
    <message>
        <source>Discover more products from us:</source>
        <translation>Poznaj inne nasze produkty:</translation>
    </message>
    <message>
        <source>We are looking for native speaking translators.</source>
        <translation>Szukamy tłumaczy, dla których dany język jest językiem ojczystym.</translation>
    </message>
    <message>
        <source>Please contact us at: </source>
        <translation>Skontaktuj się z nami pod adresem: </translation>
    </message>
</context>
<context>
    <name>FileSignatureStatus</name>
    <message>
        <source>Checking the signature…</source>
        <translation>Sprawdzanie podpisu…</translation>
    </message>
    <message>
        <source>Trust this key…</source>
        <translation>Zaufaj temu kluczowi…</translation>
    </message>
</context>
<context>
    <name>KeyTrust</name>
    <message>
        <source>Key file of the publisher</source>
        <translation>Plik klucza wydawcy</translation>
    </message>
    <message>
        <source>Key files (*.asc *.gpg *.key *.pgp *.pub KEYS);;All files (*)</source>
        <translation>Pliki kluczy (*.asc *.gpg *.key *.pgp *.pub KEYS);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>The file holds this key:</source>
        <translation>Plik zawiera ten klucz:</translation>
    </message>
    <message>
        <source>The file holds these keys:</source>
        <translation>Plik zawiera te klucze:</translation>
    </message>
    <message>
        <source>Fingerprint: %1</source>
        <translation>Odcisk: %1</translation>
    </message>
    <message>
        <source>None of them made the signature, whose key is %1.</source>
        <translation>Żaden z nich nie złożył podpisu, którego klucz to %1.</translation>
    </message>
    <message>
        <source>Compare the fingerprint with the one the publisher shows on its own web page. Trust this key for signatures from now on?</source>
        <translation>Porównaj odcisk z tym, który wydawca podaje na własnej stronie internetowej. Ufać odtąd podpisom tym kluczem?</translation>
    </message>
    <message>
        <source>The file holds no OpenPGP public key.</source>
        <translation>Plik nie zawiera klucza publicznego OpenPGP.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Nie można utworzyć folderu %1.</translation>
    </message>
    <message>
        <source>The file is too large for a key file.</source>
        <translation>Plik jest za duży jak na plik klucza.</translation>
    </message>
    <message>
        <source>Trust a key</source>
        <translation>Zaufaj kluczowi</translation>
    </message>
</context>
<context>
    <name>KeysPage</name>
    <message>
        <source>Signatures of checksum lists and files count only when made by one of these keys.</source>
        <translation>Podpisy list sum kontrolnych i plików liczą się tylko wtedy, gdy złożył je jeden z tych kluczy.</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Źródło</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Dodaj…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Added by you</source>
        <translation>Dodany przez ciebie</translation>
    </message>
    <message>
        <source>Stop trusting this key?

%1</source>
        <translation>Przestać ufać temu kluczowi?

%1</translation>
    </message>
    <message>
        <source>These keys were added together and are removed together:

%1

Stop trusting them?</source>
        <translation>Te klucze dodano razem i razem zostaną usunięte:

%1

Przestać im ufać?</translation>
    </message>
    <message>
        <source>Remove a key</source>
        <translation>Usuń klucz</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Klucz</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Calculate Checksum</source>
        <translation>Oblicz sumę kontrolną</translation>
    </message>
    <message>
        <source>Algorithm:</source>
        <translation>Algorytm:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Ścieżka:</translation>
    </message>
    <message>
        <source>Checksum:</source>
        <translation>Suma kontrolna:</translation>
    </message>
    <message>
        <source>Available hash algorithms</source>
        <translation>Dostępne algorytmy skrótu</translation>
    </message>
    <message>
        <source>Generated hash value</source>
        <translation>Wygenerowana wartość skrótu</translation>
    </message>
    <message>
        <source>Select target file</source>
        <translation>Wybierz plik docelowy</translation>
    </message>
    <message>
        <source>Precalculated Checksum</source>
        <translation>Wcześniej obliczona suma kontrolna</translation>
    </message>
    <message>
        <source>Paste verification hash value</source>
        <translation>Wklej wartość skrótu do weryfikacji</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Two checksums are needed for verification..</source>
        <translation>Do weryfikacji potrzebne są dwie sumy kontrolne..</translation>
    </message>
    <message>
        <source>VALID - Checksums do match</source>
        <translation>PRAWIDŁOWE - Sumy kontrolne są zgodne</translation>
    </message>
    <message>
        <source>INVALID - Checksums do not match</source>
        <translation>NIEPRAWIDŁOWE - Sumy kontrolne nie są zgodne</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Wszystkie pliki</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Krycie</translation>
    </message>
    <message>
        <source>Stay On Top</source>
        <translation>Zawsze na wierzchu</translation>
    </message>
    <message>
        <source>Calculating… %1 (%2 MB/s)</source>
        <translation>Obliczanie… %1 (%2 MB/s)</translation>
    </message>
    <message>
        <source>Calculating… %1</source>
        <translation>Obliczanie… %1</translation>
    </message>
    <message>
        <source>Calculating… %1 of %2 (%3 MB/s)</source>
        <translation>Obliczanie… %1 z %2 (%3 MB/s)</translation>
    </message>
    <message>
        <source>Calculating… %1 of %2</source>
        <translation>Obliczanie… %1 z %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Stop the calculation (Esc)</source>
        <translation>Zatrzymaj obliczanie (Esc)</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>To nie jest zwykły plik</translation>
    </message>
    <message>
        <source>Calculation cancelled</source>
        <translation>Obliczanie anulowane</translation>
    </message>
    <message>
        <source>Algorithm set to %1 to match the pasted checksum.</source>
        <translation>Ustawiono algorytm %1 zgodnie z wklejoną sumą kontrolną.</translation>
    </message>
    <message>
        <source>Open the maker&apos;s website</source>
        <translation>Otwórz stronę internetową producenta</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Wybierz plik</translation>
    </message>
    <message>
        <source>%1 of %2 digits</source>
        <translation>%1 z %2 cyfr</translation>
    </message>
    <message>
        <source>The file&apos;s checksum is in the pasted list, on the line for %1</source>
        <translation>Suma kontrolna pliku jest na wklejonej liście, w wierszu dla %1</translation>
    </message>
    <message>
        <source>No line of the pasted list names this file, and none matches it</source>
        <translation>Żaden wiersz wklejonej listy nie wymienia tego pliku i żaden do niego nie pasuje</translation>
    </message>
    <message>
        <source>The checksum lists beside this file disagree</source>
        <translation>Listy sum kontrolnych obok tego pliku są ze sobą sprzeczne</translation>
    </message>
    <message>
        <source>Expected checksum from %1 beside the file</source>
        <translation>Oczekiwana suma kontrolna z %1 obok pliku</translation>
    </message>
    <message>
        <source>Expected checksum taken from the clipboard</source>
        <translation>Oczekiwana suma kontrolna pobrana ze schowka</translation>
    </message>
    <message>
        <source>The checksum is a %1 checksum</source>
        <translation>Suma kontrolna jest sumą %1</translation>
    </message>
    <message>
        <source>Create Checksum List…</source>
        <translation>Utwórz listę sum kontrolnych…</translation>
    </message>
    <message>
        <source>Create a checksum list of a folder</source>
        <translation>Utwórz listę sum kontrolnych folderu</translation>
    </message>
    <message>
        <source>The two files differ</source>
        <translation>Oba pliki się różnią</translation>
    </message>
    <message>
        <source>The two files are identical</source>
        <translation>Oba pliki są identyczne</translation>
    </message>
    <message>
        <source>Expected checksum from %1 beside the file (%2)</source>
        <translation>Oczekiwana suma kontrolna z %1 obok pliku (%2)</translation>
    </message>
</context>
<context>
    <name>SignatureBanner</name>
    <message>
        <source>Trust this key…</source>
        <translation>Zaufaj temu kluczowi…</translation>
    </message>
</context>
<context>
    <name>SignatureText</name>
    <message>
        <source>gpgv is not installed</source>
        <translation>gpgv nie jest zainstalowany</translation>
    </message>
    <message>
        <source>gpgv could not be started</source>
        <translation>nie można uruchomić gpgv</translation>
    </message>
    <message>
        <source>gpgv did not finish within 30 seconds</source>
        <translation>gpgv nie zakończył pracy w ciągu 30 sekund</translation>
    </message>
    <message>
        <source>gpgv wrote more than expected</source>
        <translation>gpgv wypisał więcej niż oczekiwano</translation>
    </message>
    <message>
        <source>gpgv ended abnormally</source>
        <translation>gpgv zakończył się nieprawidłowo</translation>
    </message>
    <message>
        <source>gpgv&apos;s answer was not understood</source>
        <translation>nie zrozumiano odpowiedzi gpgv</translation>
    </message>
    <message>
        <source>the signature could not be read</source>
        <translation>nie można odczytać podpisu</translation>
    </message>
    <message>
        <source>the signature uses an unsupported algorithm</source>
        <translation>podpis używa nieobsługiwanego algorytmu</translation>
    </message>
    <message>
        <source>the signature file cannot be read</source>
        <translation>nie można odczytać pliku podpisu</translation>
    </message>
    <message>
        <source>the signature file is too large</source>
        <translation>plik podpisu jest za duży</translation>
    </message>
    <message>
        <source>the list is too large</source>
        <translation>lista jest za duża</translation>
    </message>
    <message>
        <source>the list cannot be read</source>
        <translation>nie można odczytać listy</translation>
    </message>
    <message>
        <source>the check was stopped</source>
        <translation>sprawdzanie zostało przerwane</translation>
    </message>
    <message>
        <source>Signed by %1, fingerprint %2, on %3</source>
        <translation>Podpisane przez %1, odcisk %2, dnia %3</translation>
    </message>
    <message>
        <source>Signed by %1, fingerprint %2, on %3, but the key has expired</source>
        <translation>Podpisane przez %1, odcisk %2, dnia %3, ale klucz wygasł</translation>
    </message>
    <message>
        <source>Signed by %1, fingerprint %2, on %3, but the key expired on %4</source>
        <translation>Podpisane przez %1, odcisk %2, dnia %3, ale klucz wygasł %4</translation>
    </message>
    <message>
        <source>Signed by %1, fingerprint %2, on %3, but the key has been revoked</source>
        <translation>Podpisane przez %1, odcisk %2, dnia %3, ale klucz został unieważniony</translation>
    </message>
    <message>
        <source>Signed by a key you have not trusted: %1</source>
        <translation>Podpisane kluczem, któremu nie zaufano: %1</translation>
    </message>
    <message>
        <source>The signature does not match this list</source>
        <translation>Podpis nie pasuje do tej listy</translation>
    </message>
    <message>
        <source>The signature does not match this file</source>
        <translation>Podpis nie pasuje do tego pliku</translation>
    </message>
    <message>
        <source>Not signed</source>
        <translation>Niepodpisane</translation>
    </message>
    <message>
        <source>Signatures cannot be checked: %1</source>
        <translation>Nie można sprawdzić podpisów: %1</translation>
    </message>
    <message>
        <source>Signature: good (%1)</source>
        <translation>Podpis: poprawny (%1)</translation>
    </message>
    <message>
        <source>Signature: key expired</source>
        <translation>Podpis: klucz wygasł</translation>
    </message>
    <message>
        <source>Signature: key revoked</source>
        <translation>Podpis: klucz unieważniony</translation>
    </message>
    <message>
        <source>Signature: unknown key</source>
        <translation>Podpis: nieznany klucz</translation>
    </message>
    <message>
        <source>Signature: BAD</source>
        <translation>Podpis: NIEPOPRAWNY</translation>
    </message>
    <message>
        <source>Signature: not checked</source>
        <translation>Podpis: niesprawdzony</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Version check failed</source>
        <translation>Sprawdzanie wersji nie powiodło się</translation>
    </message>
    <message>
        <source>Could not connect to server.</source>
        <translation>Nie można połączyć się z serwerem.</translation>
    </message>
    <message>
        <source>Please check your internet/firewall settings or look for yourself at: %1 for a new version.</source>
        <translation>Sprawdź ustawienia internetu/zapory sieciowej lub sprawdź samodzielnie na: %1, czy jest dostępna nowa wersja.</translation>
    </message>
    <message>
        <source>No updates are available.</source>
        <translation>Brak dostępnych aktualizacji.</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>New version available:</source>
        <translation>Dostępna jest nowa wersja:</translation>
    </message>
    <message>
        <source>Do you want to download the latest version from our website?</source>
        <translation>Czy chcesz pobrać najnowszą wersję z naszej witryny?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>przekroczono limit czasu</translation>
    </message>
</context>
</TS>
