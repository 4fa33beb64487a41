<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>ChecklistModel</name>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algoritma</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Sonuç</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Bekliyor</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Geçerli</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Geçersiz</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Eksik</translation>
    </message>
    <message>
        <source>Unreadable</source>
        <translation>Okunamıyor</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Normal bir dosya değil</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Denetlenmedi</translation>
    </message>
    <message>
        <source>Reading… %1 %</source>
        <translation>Okunuyor… %1 %</translation>
    </message>
</context>
<context>
    <name>ChecklistWindow</name>
    <message>
        <source>Checksum List</source>
        <translation>Sağlama toplamı listesi</translation>
    </message>
    <message>
        <source>Show only problems</source>
        <translation>Yalnızca sorunları göster</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>The list could not be read.</source>
        <translation>Liste okunamadı.</translation>
    </message>
    <message>
        <source>%1 valid</source>
        <translation>%1 geçerli</translation>
    </message>
    <message>
        <source>%1 invalid</source>
        <translation>%1 geçersiz</translation>
    </message>
    <message>
        <source>%1 missing</source>
        <translation>%1 eksik</translation>
    </message>
    <message>
        <source>%1 unreadable</source>
        <translation>%1 okunamayan</translation>
    </message>
    <message>
        <source>lines not understood: %1</source>
        <translation>anlaşılamayan satırlar: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>%1 of %2 (%3 MB/s)</source>
        <translation>%1 / %2 (%3 MB/sn)</translation>
    </message>
    <message>
        <source>%1 not checked</source>
        <translation>%1 denetlenmedi</translation>
    </message>
    <message>
        <source>No program is set to open folders</source>
        <translation>Klasörleri açmak için ayarlanmış bir program yok</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>No file was checked: the signature does not match the list.</source>
        <translation>Hiçbir dosya denetlenmedi: imza listeyle eşleşmiyor.</translation>
    </message>
    <message>
        <source>lines outside the signature, not used: %1</source>
        <translation>imzanın dışındaki satırlar, kullanılmadı: %1</translation>
    </message>
</context>
<context>
    <name>CreateListWindow</name>
    <message>
        <source>Create Checksum List</source>
        <translation>Sağlama toplamı listesi oluştur</translation>
    </message>
    <message>
        <source>Looking for files…</source>
        <translation>Dosyalar aranıyor…</translation>
    </message>
    <message>
        <source>Algorithm:</source>
        <translation>Algoritma:</translation>
    </message>
    <message>
        <source>Save as:</source>
        <translation>Farklı kaydet:</translation>
    </message>
    <message>
        <source>Choose where to save the list</source>
        <translation>Listenin kaydedileceği yeri seç</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Save the checksum list as</source>
        <translation>Sağlama toplamı listesini farklı kaydet</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 zaten var. Değiştirilsin mi?</translation>
    </message>
    <message>
        <source>Cancelled: no list was saved</source>
        <translation>İptal edildi: liste kaydedilmedi</translation>
    </message>
    <message>
        <source>The list could not be saved: %1</source>
        <translation>Liste kaydedilemedi: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 (%2 MB/s)</source>
        <translation>%1 (%2 MB/sn)</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>%1 olarak kaydedildi</translation>
    </message>
    <message>
        <source>Saved as %1 without the files that could not be read: %2</source>
        <translation>Okunamayan dosyalar olmadan %1 olarak kaydedildi: %2</translation>
    </message>
    <message>
        <source>Files: %1 (%2)</source>
        <translation>Dosyalar: %1 (%2)</translation>
    </message>
    <message>
        <source>special files left out: %1</source>
        <translation>dışarıda bırakılan özel dosyalar: %1</translation>
    </message>
    <message>
        <source>folders that could not be read: %1</source>
        <translation>okunamayan klasörler: %1</translation>
    </message>
</context>
<context>
    <name>DesktopIntegration</name>
    <message>
        <source>Checksum list</source>
        <extracomment>Name of the file type of checksum lists (SHA256SUMS, *.md5, ...) in file managers</extracomment>
        <translation>Sağlama toplamı listesi</translation>
    </message>
    <message>
        <source>Verify Checksum…</source>
        <extracomment>File-manager menu item for any file: opens Kestrune on it, which finds the list beside it or takes the checksum from the clipboard</extracomment>
        <translation>Sağlama toplamını doğrula…</translation>
    </message>
    <message>
        <source>Verify Checksum List</source>
        <extracomment>Menu item for a checksum list, in file managers and in the program&apos;s launcher</extracomment>
        <translation>Sağlama toplamı listesini doğrula</translation>
    </message>
    <message>
        <source>Create Checksum List…</source>
        <extracomment>File-manager menu item for one folder: opens Kestrune&apos;s Create Checksum List window, which lists every file below it; the same words as the tool bar&apos;s action</extracomment>
        <translation>Sağlama toplamı listesi oluştur…</translation>
    </message>
</context>
<context>
    <name>DialogOptions</name>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Localisation</source>
        <translation>Yerelleştirme</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Program Startup</source>
        <translation>Program başlangıcı</translation>
    </message>
    <message>
        <source>Restore window layout</source>
        <translation>Pencere düzenini geri yükle</translation>
    </message>
    <message>
        <source>Restore window position</source>
        <translation>Pencere konumunu geri yükle</translation>
    </message>
    <message>
        <source>Disable splash screen</source>
        <translation>Açılış ekranını devre dışı bırak</translation>
    </message>
    <message>
        <source>Check for new versions</source>
        <translation>Yeni sürümleri denetle</translation>
    </message>
    <message>
        <source>Automatically check for new versions </source>
        <translation>Yeni sürümleri otomatik olarak denetle </translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Şimdi denetle</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Ülke</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Restart the application so the setting can take effect.</source>
        <translation>Ayarın etkili olması için uygulamayı yeniden başlatın.</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Denetleniyor…</translation>
    </message>
    <message>
        <source>Expected checksum</source>
        <translation>Beklenen sağlama toplamı</translation>
    </message>
    <message>
        <source>Look for a checksum list beside the file</source>
        <translation>Dosyanın yanında sağlama toplamı listesi ara</translation>
    </message>
    <message>
        <source>Take a checksum from the clipboard</source>
        <translation>Sağlama toplamını panodan al</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Anahtarlar</translation>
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
        <translation>Dil</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Ülke</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Güncellemeleri otomatik olarak denetle</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;İleri</translation>
    </message>
    <message>
        <source>We would like to thank you for your confidence and hope you&apos;ll enjoy our software.</source>
        <translation>Bize güvendiğiniz için teşekkür eder, yazılımımızı beğeneceğinizi umarız.</translation>
    </message>
    <message>
        <source>Discover more products from us:</source>
        <translation>Diğer ürünlerimizi keşfedin:</translation>
    </message>
    <message>
        <source>We are looking for native speaking translators.</source>
        <translation>Anadili düzeyinde dil bilen çevirmenler arıyoruz.</translation>
    </message>
    <message>
        <source>Please contact us at: </source>
        <translation>Lütfen bizimle şu adresten iletişime geçin: </translation>
    </message>
</context>
<context>
    <name>FileSignatureStatus</name>
    <message>
        <source>Checking the signature…</source>
        <translation>İmza denetleniyor…</translation>
    </message>
    <message>
        <source>Trust this key…</source>
        <translation>Bu anahtara güven…</translation>
    </message>
</context>
<context>
    <name>KeyTrust</name>
    <message>
        <source>Key file of the publisher</source>
        <translation>Yayıncının anahtar dosyası</translation>
    </message>
    <message>
        <source>Key files (*.asc *.gpg *.key *.pgp *.pub KEYS);;All files (*)</source>
        <translation>Anahtar dosyaları (*.asc *.gpg *.key *.pgp *.pub KEYS);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>The file holds this key:</source>
        <translation>Dosya şu anahtarı içeriyor:</translation>
    </message>
    <message>
        <source>The file holds these keys:</source>
        <translation>Dosya şu anahtarları içeriyor:</translation>
    </message>
    <message>
        <source>Fingerprint: %1</source>
        <translation>Parmak izi: %1</translation>
    </message>
    <message>
        <source>None of them made the signature, whose key is %1.</source>
        <translation>İmzayı bunlardan hiçbiri atmadı; imzanın anahtarı %1.</translation>
    </message>
    <message>
        <source>Compare the fingerprint with the one the publisher shows on its own web page. Trust this key for signatures from now on?</source>
        <translation>Parmak izini yayıncının kendi web sayfasında gösterdiğiyle karşılaştırın. Bundan sonra imzalar için bu anahtara güvenilsin mi?</translation>
    </message>
    <message>
        <source>The file holds no OpenPGP public key.</source>
        <translation>Dosyada OpenPGP ortak anahtarı yok.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>%1 klasörü oluşturulamıyor.</translation>
    </message>
    <message>
        <source>The file is too large for a key file.</source>
        <translation>Dosya bir anahtar dosyası için fazla büyük.</translation>
    </message>
    <message>
        <source>Trust a key</source>
        <translation>Bir anahtara güven</translation>
    </message>
</context>
<context>
    <name>KeysPage</name>
    <message>
        <source>Signatures of checksum lists and files count only when made by one of these keys.</source>
        <translation>Sağlama listelerinin ve dosyaların imzaları yalnızca bu anahtarlardan biriyle atılmışsa geçerlidir.</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Kaynak</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Ekle…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Added by you</source>
        <translation>Sizin eklediğiniz</translation>
    </message>
    <message>
        <source>Stop trusting this key?

%1</source>
        <translation>Bu anahtara güvenmeyi bırakmak istiyor musunuz?

%1</translation>
    </message>
    <message>
        <source>These keys were added together and are removed together:

%1

Stop trusting them?</source>
        <translation>Bu anahtarlar birlikte eklendi ve birlikte kaldırılır:

%1

Onlara güvenmeyi bırakmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Remove a key</source>
        <translation>Bir anahtarı kaldır</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Anahtar</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Calculate Checksum</source>
        <translation>Sağlama toplamını hesapla</translation>
    </message>
    <message>
        <source>Algorithm:</source>
        <translation>Algoritma:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Yol:</translation>
    </message>
    <message>
        <source>Checksum:</source>
        <translation>Sağlama toplamı:</translation>
    </message>
    <message>
        <source>Available hash algorithms</source>
        <translation>Kullanılabilir karma algoritmaları</translation>
    </message>
    <message>
        <source>Generated hash value</source>
        <translation>Oluşturulan karma değeri</translation>
    </message>
    <message>
        <source>Select target file</source>
        <translation>Hedef dosyayı seç</translation>
    </message>
    <message>
        <source>Precalculated Checksum</source>
        <translation>Önceden hesaplanmış sağlama toplamı</translation>
    </message>
    <message>
        <source>Paste verification hash value</source>
        <translation>Doğrulama için karma değerini yapıştır</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Two checksums are needed for verification..</source>
        <translation>Doğrulama için iki sağlama toplamı gereklidir..</translation>
    </message>
    <message>
        <source>VALID - Checksums do match</source>
        <translation>GEÇERLİ - Sağlama toplamları eşleşiyor</translation>
    </message>
    <message>
        <source>INVALID - Checksums do not match</source>
        <translation>GEÇERSİZ - Sağlama toplamları eşleşmiyor</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tüm dosyalar</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opaklık</translation>
    </message>
    <message>
        <source>Stay On Top</source>
        <translation>Her zaman üstte</translation>
    </message>
    <message>
        <source>Calculating… %1 (%2 MB/s)</source>
        <translation>Hesaplanıyor… %1 (%2 MB/sn)</translation>
    </message>
    <message>
        <source>Calculating… %1</source>
        <translation>Hesaplanıyor… %1</translation>
    </message>
    <message>
        <source>Calculating… %1 of %2 (%3 MB/s)</source>
        <translation>Hesaplanıyor… %1 / %2 (%3 MB/sn)</translation>
    </message>
    <message>
        <source>Calculating… %1 of %2</source>
        <translation>Hesaplanıyor… %1 / %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Stop the calculation (Esc)</source>
        <translation>Hesaplamayı durdur (Esc)</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Normal bir dosya değil</translation>
    </message>
    <message>
        <source>Calculation cancelled</source>
        <translation>Hesaplama iptal edildi</translation>
    </message>
    <message>
        <source>Algorithm set to %1 to match the pasted checksum.</source>
        <translation>Algoritma, yapıştırılan sağlama toplamına uygun olarak %1 olarak ayarlandı.</translation>
    </message>
    <message>
        <source>Open the maker&apos;s website</source>
        <translation>Üreticinin web sitesini aç</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Bir dosya seç</translation>
    </message>
    <message>
        <source>%1 of %2 digits</source>
        <translation>%2 basamaktan %1</translation>
    </message>
    <message>
        <source>The file&apos;s checksum is in the pasted list, on the line for %1</source>
        <translation>Dosyanın sağlama toplamı yapıştırılan listede, %1 satırında</translation>
    </message>
    <message>
        <source>No line of the pasted list names this file, and none matches it</source>
        <translation>Yapıştırılan listenin hiçbir satırı bu dosyayı anmıyor ve hiçbiri onunla eşleşmiyor</translation>
    </message>
    <message>
        <source>The checksum lists beside this file disagree</source>
        <translation>Bu dosyanın yanındaki sağlama toplamı listeleri birbirini tutmuyor</translation>
    </message>
    <message>
        <source>Expected checksum from %1 beside the file</source>
        <translation>Beklenen sağlama toplamı dosyanın yanındaki %1 dosyasından</translation>
    </message>
    <message>
        <source>Expected checksum taken from the clipboard</source>
        <translation>Beklenen sağlama toplamı panodan alındı</translation>
    </message>
    <message>
        <source>The checksum is a %1 checksum</source>
        <translation>Sağlama toplamı bir %1 sağlama toplamıdır</translation>
    </message>
    <message>
        <source>Create Checksum List…</source>
        <translation>Sağlama toplamı listesi oluştur…</translation>
    </message>
    <message>
        <source>Create a checksum list of a folder</source>
        <translation>Bir klasörün sağlama toplamı listesini oluştur</translation>
    </message>
    <message>
        <source>The two files differ</source>
        <translation>İki dosya farklı</translation>
    </message>
    <message>
        <source>The two files are identical</source>
        <translation>İki dosya aynı</translation>
    </message>
    <message>
        <source>Expected checksum from %1 beside the file (%2)</source>
        <translation>Beklenen sağlama toplamı dosyanın yanındaki %1 dosyasından (%2)</translation>
    </message>
</context>
<context>
    <name>SignatureBanner</name>
    <message>
        <source>Trust this key…</source>
        <translation>Bu anahtara güven…</translation>
    </message>
</context>
<context>
    <name>SignatureText</name>
    <message>
        <source>gpgv is not installed</source>
        <translation>gpgv kurulu değil</translation>
    </message>
    <message>
        <source>gpgv could not be started</source>
        <translation>gpgv başlatılamadı</translation>
    </message>
    <message>
        <source>gpgv did not finish within 30 seconds</source>
        <translation>gpgv 30 saniye içinde bitmedi</translation>
    </message>
    <message>
        <source>gpgv wrote more than expected</source>
        <translation>gpgv beklenenden fazla çıktı verdi</translation>
    </message>
    <message>
        <source>gpgv ended abnormally</source>
        <translation>gpgv olağan dışı sonlandı</translation>
    </message>
    <message>
        <source>gpgv&apos;s answer was not understood</source>
        <translation>gpgv yanıtı anlaşılamadı</translation>
    </message>
    <message>
        <source>the signature could not be read</source>
        <translation>imza okunamadı</translation>
    </message>
    <message>
        <source>the signature uses an unsupported algorithm</source>
        <translation>imza desteklenmeyen bir algoritma kullanıyor</translation>
    </message>
    <message>
        <source>the signature file cannot be read</source>
        <translation>imza dosyası okunamıyor</translation>
    </message>
    <message>
        <source>the signature file is too large</source>
        <translation>imza dosyası çok büyük</translation>
    </message>
    <message>
        <source>the list is too large</source>
        <translation>liste çok büyük</translation>
    </message>
    <message>
        <source>the list cannot be read</source>
        <translation>liste okunamıyor</translation>
    </message>
    <message>
        <source>the check was stopped</source>
        <translation>denetim durduruldu</translation>
    </message>
    <message>
        <source>Signed by %1, fingerprint %2, on %3</source>
        <translation>İmzalayan %1, parmak izi %2, tarih %3</translation>
    </message>
    <message>
        <source>Signed by %1, fingerprint %2, on %3, but the key has expired</source>
        <translation>İmzalayan %1, parmak izi %2, tarih %3, ancak anahtarın süresi doldu</translation>
    </message>
    <message>
        <source>Signed by %1, fingerprint %2, on %3, but the key expired on %4</source>
        <translation>İmzalayan %1, parmak izi %2, tarih %3, ancak anahtarın süresi %4 tarihinde doldu</translation>
    </message>
    <message>
        <source>Signed by %1, fingerprint %2, on %3, but the key has been revoked</source>
        <translation>İmzalayan %1, parmak izi %2, tarih %3, ancak anahtar iptal edildi</translation>
    </message>
    <message>
        <source>Signed by a key you have not trusted: %1</source>
        <translation>Güvenmediğiniz bir anahtarla imzalanmış: %1</translation>
    </message>
    <message>
        <source>The signature does not match this list</source>
        <translation>İmza bu listeyle eşleşmiyor</translation>
    </message>
    <message>
        <source>The signature does not match this file</source>
        <translation>İmza bu dosyayla eşleşmiyor</translation>
    </message>
    <message>
        <source>Not signed</source>
        <translation>İmzasız</translation>
    </message>
    <message>
        <source>Signatures cannot be checked: %1</source>
        <translation>İmzalar denetlenemiyor: %1</translation>
    </message>
    <message>
        <source>Signature: good (%1)</source>
        <translation>İmza: geçerli (%1)</translation>
    </message>
    <message>
        <source>Signature: key expired</source>
        <translation>İmza: anahtarın süresi doldu</translation>
    </message>
    <message>
        <source>Signature: key revoked</source>
        <translation>İmza: anahtar iptal edildi</translation>
    </message>
    <message>
        <source>Signature: unknown key</source>
        <translation>İmza: bilinmeyen anahtar</translation>
    </message>
    <message>
        <source>Signature: BAD</source>
        <translation>İmza: GEÇERSİZ</translation>
    </message>
    <message>
        <source>Signature: not checked</source>
        <translation>İmza: denetlenmedi</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Version check failed</source>
        <translation>Sürüm denetimi başarısız oldu</translation>
    </message>
    <message>
        <source>Could not connect to server.</source>
        <translation>Sunucuya bağlanılamadı.</translation>
    </message>
    <message>
        <source>Please check your internet/firewall settings or look for yourself at: %1 for a new version.</source>
        <translation>Lütfen internet/güvenlik duvarı ayarlarınızı denetleyin veya yeni bir sürüm için kendiniz şu adrese bakın: %1.</translation>
    </message>
    <message>
        <source>No updates are available.</source>
        <translation>Kullanılabilir güncelleme yok.</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>New version available:</source>
        <translation>Yeni sürüm mevcut:</translation>
    </message>
    <message>
        <source>Do you want to download the latest version from our website?</source>
        <translation>En son sürümü web sitemizden indirmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>zaman aşımı</translation>
    </message>
</context>
</TS>
