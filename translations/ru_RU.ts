<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ChecklistModel</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Алгоритм</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Верно</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Неверно</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Отсутствует</translation>
    </message>
    <message>
        <source>Unreadable</source>
        <translation>Не читается</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Не обычный файл</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Не проверено</translation>
    </message>
    <message>
        <source>Reading… %1 %</source>
        <translation>Чтение… %1 %</translation>
    </message>
</context>
<context>
    <name>ChecklistWindow</name>
    <message>
        <source>Checksum List</source>
        <translation>Список контрольных сумм</translation>
    </message>
    <message>
        <source>Show only problems</source>
        <translation>Показывать только проблемы</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The list could not be read.</source>
        <translation>Не удалось прочитать список.</translation>
    </message>
    <message>
        <source>%1 valid</source>
        <translation>верных: %1</translation>
    </message>
    <message>
        <source>%1 invalid</source>
        <translation>неверных: %1</translation>
    </message>
    <message>
        <source>%1 missing</source>
        <translation>отсутствующих: %1</translation>
    </message>
    <message>
        <source>%1 unreadable</source>
        <translation>нечитаемых: %1</translation>
    </message>
    <message>
        <source>lines not understood: %1</source>
        <translation>нераспознанных строк: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>%1 of %2 (%3 MB/s)</source>
        <translation>%1 из %2 (%3 МБ/с)</translation>
    </message>
    <message>
        <source>%1 not checked</source>
        <translation>не проверено: %1</translation>
    </message>
    <message>
        <source>No program is set to open folders</source>
        <translation>Не задана программа для открытия папок</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>No file was checked: the signature does not match the list.</source>
        <translation>Ни один файл не проверен: подпись не соответствует списку.</translation>
    </message>
    <message>
        <source>lines outside the signature, not used: %1</source>
        <translation>строки вне подписи, не использованы: %1</translation>
    </message>
</context>
<context>
    <name>CreateListWindow</name>
    <message>
        <source>Create Checksum List</source>
        <translation>Создать список контрольных сумм</translation>
    </message>
    <message>
        <source>Looking for files…</source>
        <translation>Поиск файлов…</translation>
    </message>
    <message>
        <source>Algorithm:</source>
        <translation>Алгоритм:</translation>
    </message>
    <message>
        <source>Save as:</source>
        <translation>Сохранить как:</translation>
    </message>
    <message>
        <source>Choose where to save the list</source>
        <translation>Выбрать, куда сохранить список</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save the checksum list as</source>
        <translation>Сохранить список контрольных сумм как</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 уже существует. Заменить?</translation>
    </message>
    <message>
        <source>Cancelled: no list was saved</source>
        <translation>Отменено: список не сохранён</translation>
    </message>
    <message>
        <source>The list could not be saved: %1</source>
        <translation>Не удалось сохранить список: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>%1 (%2 MB/s)</source>
        <translation>%1 (%2 МБ/с)</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Сохранено как %1</translation>
    </message>
    <message>
        <source>Saved as %1 without the files that could not be read: %2</source>
        <translation>Сохранено как %1 без файлов, которые не удалось прочитать: %2</translation>
    </message>
    <message>
        <source>Files: %1 (%2)</source>
        <translation>Файлы: %1 (%2)</translation>
    </message>
    <message>
        <source>special files left out: %1</source>
        <translation>пропущено особых файлов: %1</translation>
    </message>
    <message>
        <source>folders that could not be read: %1</source>
        <translation>папки, которые не удалось прочитать: %1</translation>
    </message>
</context>
<context>
    <name>DesktopIntegration</name>
    <message>
        <source>Checksum list</source>
        <extracomment>Name of the file type of checksum lists (SHA256SUMS, *.md5, ...) in file managers</extracomment>
        <translation>Список контрольных сумм</translation>
    </message>
    <message>
        <source>Verify Checksum…</source>
        <extracomment>File-manager menu item for any file: opens Kestrune on it, which finds the list beside it or takes the checksum from the clipboard</extracomment>
        <translation>Проверить контрольную сумму…</translation>
    </message>
    <message>
        <source>Verify Checksum List</source>
        <extracomment>Menu item for a checksum list, in file managers and in the program&apos;s launcher</extracomment>
        <translation>Проверить список контрольных сумм</translation>
    </message>
    <message>
        <source>Create Checksum List…</source>
        <extracomment>File-manager menu item for one folder: opens Kestrune&apos;s Create Checksum List window, which lists every file below it; the same words as the tool bar&apos;s action</extracomment>
        <translation>Создать список контрольных сумм…</translation>
    </message>
</context>
<context>
    <name>DialogOptions</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Localisation</source>
        <translation>Локализация</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Сведения</translation>
    </message>
    <message>
        <source>Program Startup</source>
        <translation>Запуск программы</translation>
    </message>
    <message>
        <source>Restore window layout</source>
        <translation>Восстанавливать компоновку окна</translation>
    </message>
    <message>
        <source>Restore window position</source>
        <translation>Восстанавливать положение окна</translation>
    </message>
    <message>
        <source>Disable splash screen</source>
        <translation>Отключить заставку</translation>
    </message>
    <message>
        <source>Check for new versions</source>
        <translation>Проверка новых версий</translation>
    </message>
    <message>
        <source>Automatically check for new versions </source>
        <translation>Автоматически проверять наличие новых версий </translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Проверить сейчас</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Страна</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Restart the application so the setting can take effect.</source>
        <translation>Перезапустите приложение, чтобы настройка вступила в силу.</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Проверка…</translation>
    </message>
    <message>
        <source>Expected checksum</source>
        <translation>Ожидаемая контрольная сумма</translation>
    </message>
    <message>
        <source>Look for a checksum list beside the file</source>
        <translation>Искать список контрольных сумм рядом с файлом</translation>
    </message>
    <message>
        <source>Take a checksum from the clipboard</source>
        <translation>Брать контрольную сумму из буфера обмена</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Ключи</translation>
    </message>
</context>
<context>
    <name>DialogStart</name>
    <message>
        <source>Code</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Страна</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Автоматически проверять наличие обновлений</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Далее</translation>
    </message>
    <message>
        <source>We would like to thank you for your confidence and hope you&apos;ll enjoy our software.</source>
        <translation>Благодарим вас за доверие и надеемся, что наша программа вам понравится.</translation>
    </message>
    <message>
        <source>Discover more products from us:</source>
        <translation>Другие наши продукты:</translation>
    </message>
    <message>
        <source>We are looking for native speaking translators.</source>
        <translation>Мы ищем переводчиков — носителей языка.</translation>
    </message>
    <message>
        <source>Please contact us at: </source>
        <translation>Свяжитесь с нами по адресу: </translation>
    </message>
</context>
<context>
    <name>FileSignatureStatus</name>
    <message>
        <source>Checking the signature…</source>
        <translation>Проверка подписи…</translation>
    </message>
    <message>
        <source>Trust this key…</source>
        <translation>Доверять этому ключу…</translation>
    </message>
</context>
<context>
    <name>KeyTrust</name>
    <message>
        <source>Key file of the publisher</source>
        <translation>Файл ключа издателя</translation>
    </message>
    <message>
        <source>Key files (*.asc *.gpg *.key *.pgp *.pub KEYS);;All files (*)</source>
        <translation>Файлы ключей (*.asc *.gpg *.key *.pgp *.pub KEYS);;Все файлы (*)</translation>
    </message>
    <message>
        <source>The file holds this key:</source>
        <translation>Файл содержит этот ключ:</translation>
    </message>
    <message>
        <source>The file holds these keys:</source>
        <translation>Файл содержит эти ключи:</translation>
    </message>
    <message>
        <source>Fingerprint: %1</source>
        <translation>Отпечаток: %1</translation>
    </message>
    <message>
        <source>None of them made the signature, whose key is %1.</source>
        <translation>Ни один из них не создал подпись; её ключ — %1.</translation>
    </message>
    <message>
        <source>Compare the fingerprint with the one the publisher shows on its own web page. Trust this key for signatures from now on?</source>
        <translation>Сравните отпечаток с тем, который издатель показывает на своей собственной веб-странице. Доверять подписям этим ключом с этого момента?</translation>
    </message>
    <message>
        <source>The file holds no OpenPGP public key.</source>
        <translation>Файл не содержит открытого ключа OpenPGP.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Не удаётся создать папку %1.</translation>
    </message>
    <message>
        <source>The file is too large for a key file.</source>
        <translation>Файл слишком велик для файла ключа.</translation>
    </message>
    <message>
        <source>Trust a key</source>
        <translation>Доверять ключу</translation>
    </message>
</context>
<context>
    <name>KeysPage</name>
    <message>
        <source>Signatures of checksum lists and files count only when made by one of these keys.</source>
        <translation>Подписи списков контрольных сумм и файлов учитываются, только если их создал один из этих ключей.</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Добавить…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Added by you</source>
        <translation>Добавлен вами</translation>
    </message>
    <message>
        <source>Stop trusting this key?

%1</source>
        <translation>Перестать доверять этому ключу?

%1</translation>
    </message>
    <message>
        <source>These keys were added together and are removed together:

%1

Stop trusting them?</source>
        <translation>Эти ключи были добавлены вместе и удаляются вместе:

%1

Перестать им доверять?</translation>
    </message>
    <message>
        <source>Remove a key</source>
        <translation>Удалить ключ</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Ключ</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Calculate Checksum</source>
        <translation>Вычислить контрольную сумму</translation>
    </message>
    <message>
        <source>Algorithm:</source>
        <translation>Алгоритм:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Путь:</translation>
    </message>
    <message>
        <source>Checksum:</source>
        <translation>Контрольная сумма:</translation>
    </message>
    <message>
        <source>Available hash algorithms</source>
        <translation>Доступные алгоритмы хеширования</translation>
    </message>
    <message>
        <source>Generated hash value</source>
        <translation>Полученное хеш-значение</translation>
    </message>
    <message>
        <source>Select target file</source>
        <translation>Выбрать целевой файл</translation>
    </message>
    <message>
        <source>Precalculated Checksum</source>
        <translation>Заранее вычисленная контрольная сумма</translation>
    </message>
    <message>
        <source>Paste verification hash value</source>
        <translation>Вставить хеш-значение для проверки</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Two checksums are needed for verification..</source>
        <translation>Для проверки необходимы две контрольные суммы..</translation>
    </message>
    <message>
        <source>VALID - Checksums do match</source>
        <translation>ВЕРНО - Контрольные суммы совпадают</translation>
    </message>
    <message>
        <source>INVALID - Checksums do not match</source>
        <translation>НЕВЕРНО - Контрольные суммы не совпадают</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Непрозрачность</translation>
    </message>
    <message>
        <source>Stay On Top</source>
        <translation>Поверх всех окон</translation>
    </message>
    <message>
        <source>Calculating… %1 (%2 MB/s)</source>
        <translation>Вычисление… %1 (%2 МБ/с)</translation>
    </message>
    <message>
        <source>Calculating… %1</source>
        <translation>Вычисление… %1</translation>
    </message>
    <message>
        <source>Calculating… %1 of %2 (%3 MB/s)</source>
        <translation>Вычисление… %1 из %2 (%3 МБ/с)</translation>
    </message>
    <message>
        <source>Calculating… %1 of %2</source>
        <translation>Вычисление… %1 из %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Stop the calculation (Esc)</source>
        <translation>Остановить вычисление (Esc)</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Не обычный файл</translation>
    </message>
    <message>
        <source>Calculation cancelled</source>
        <translation>Вычисление отменено</translation>
    </message>
    <message>
        <source>Algorithm set to %1 to match the pasted checksum.</source>
        <translation>Выбран алгоритм %1 по вставленной контрольной сумме.</translation>
    </message>
    <message>
        <source>Open the maker&apos;s website</source>
        <translation>Открыть сайт разработчика</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Выбрать файл</translation>
    </message>
    <message>
        <source>%1 of %2 digits</source>
        <translation>%1 из %2 цифр</translation>
    </message>
    <message>
        <source>The file&apos;s checksum is in the pasted list, on the line for %1</source>
        <translation>Контрольная сумма файла есть во вставленном списке, в строке для %1</translation>
    </message>
    <message>
        <source>No line of the pasted list names this file, and none matches it</source>
        <translation>Ни одна строка вставленного списка не называет этот файл, и ни одна ему не соответствует</translation>
    </message>
    <message>
        <source>The checksum lists beside this file disagree</source>
        <translation>Списки контрольных сумм рядом с этим файлом противоречат друг другу</translation>
    </message>
    <message>
        <source>Expected checksum from %1 beside the file</source>
        <translation>Ожидаемая контрольная сумма из %1 рядом с файлом</translation>
    </message>
    <message>
        <source>Expected checksum taken from the clipboard</source>
        <translation>Ожидаемая контрольная сумма взята из буфера обмена</translation>
    </message>
    <message>
        <source>The checksum is a %1 checksum</source>
        <translation>Это контрольная сумма %1</translation>
    </message>
    <message>
        <source>Create Checksum List…</source>
        <translation>Создать список контрольных сумм…</translation>
    </message>
    <message>
        <source>Create a checksum list of a folder</source>
        <translation>Создать список контрольных сумм папки</translation>
    </message>
    <message>
        <source>The two files differ</source>
        <translation>Файлы различаются</translation>
    </message>
    <message>
        <source>The two files are identical</source>
        <translation>Файлы идентичны</translation>
    </message>
    <message>
        <source>Expected checksum from %1 beside the file (%2)</source>
        <translation>Ожидаемая контрольная сумма из %1 рядом с файлом (%2)</translation>
    </message>
</context>
<context>
    <name>SignatureBanner</name>
    <message>
        <source>Trust this key…</source>
        <translation>Доверять этому ключу…</translation>
    </message>
</context>
<context>
    <name>SignatureText</name>
    <message>
        <source>gpgv is not installed</source>
        <translation>gpgv не установлен</translation>
    </message>
    <message>
        <source>gpgv could not be started</source>
        <translation>не удалось запустить gpgv</translation>
    </message>
    <message>
        <source>gpgv did not finish within 30 seconds</source>
        <translation>gpgv не завершился за 30 секунд</translation>
    </message>
    <message>
        <source>gpgv wrote more than expected</source>
        <translation>gpgv вывел больше, чем ожидалось</translation>
    </message>
    <message>
        <source>gpgv ended abnormally</source>
        <translation>gpgv завершился аварийно</translation>
    </message>
    <message>
        <source>gpgv&apos;s answer was not understood</source>
        <translation>ответ gpgv не распознан</translation>
    </message>
    <message>
        <source>the signature could not be read</source>
        <translation>не удалось прочитать подпись</translation>
    </message>
    <message>
        <source>the signature uses an unsupported algorithm</source>
        <translation>подпись использует неподдерживаемый алгоритм</translation>
    </message>
    <message>
        <source>the signature file cannot be read</source>
        <translation>не удаётся прочитать файл подписи</translation>
    </message>
    <message>
        <source>the signature file is too large</source>
        <translation>файл подписи слишком велик</translation>
    </message>
    <message>
        <source>the list is too large</source>
        <translation>список слишком велик</translation>
    </message>
    <message>
        <source>the list cannot be read</source>
        <translation>не удаётся прочитать список</translation>
    </message>
    <message>
        <source>the check was stopped</source>
        <translation>проверка была остановлена</translation>
    </message>
    <message>
        <source>Signed by %1, fingerprint %2, on %3</source>
        <translation>Подписано: %1, отпечаток %2, %3</translation>
    </message>
    <message>
        <source>Signed by %1, fingerprint %2, on %3, but the key has expired</source>
        <translation>Подписано: %1, отпечаток %2, %3, но срок действия ключа истёк</translation>
    </message>
    <message>
        <source>Signed by %1, fingerprint %2, on %3, but the key expired on %4</source>
        <translation>Подписано: %1, отпечаток %2, %3, но срок действия ключа истёк %4</translation>
    </message>
    <message>
        <source>Signed by %1, fingerprint %2, on %3, but the key has been revoked</source>
        <translation>Подписано: %1, отпечаток %2, %3, но ключ отозван</translation>
    </message>
    <message>
        <source>Signed by a key you have not trusted: %1</source>
        <translation>Подписано ключом, которому вы не доверяли: %1</translation>
    </message>
    <message>
        <source>The signature does not match this list</source>
        <translation>Подпись не соответствует этому списку</translation>
    </message>
    <message>
        <source>The signature does not match this file</source>
        <translation>Подпись не соответствует этому файлу</translation>
    </message>
    <message>
        <source>Not signed</source>
        <translation>Не подписано</translation>
    </message>
    <message>
        <source>Signatures cannot be checked: %1</source>
        <translation>Подписи не могут быть проверены: %1</translation>
    </message>
    <message>
        <source>Signature: good (%1)</source>
        <translation>Подпись: верна (%1)</translation>
    </message>
    <message>
        <source>Signature: key expired</source>
        <translation>Подпись: срок ключа истёк</translation>
    </message>
    <message>
        <source>Signature: key revoked</source>
        <translation>Подпись: ключ отозван</translation>
    </message>
    <message>
        <source>Signature: unknown key</source>
        <translation>Подпись: неизвестный ключ</translation>
    </message>
    <message>
        <source>Signature: BAD</source>
        <translation>Подпись: НЕВЕРНА</translation>
    </message>
    <message>
        <source>Signature: not checked</source>
        <translation>Подпись: не проверена</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Version check failed</source>
        <translation>Не удалось проверить версию</translation>
    </message>
    <message>
        <source>Could not connect to server.</source>
        <translation>Не удалось подключиться к серверу.</translation>
    </message>
    <message>
        <source>Please check your internet/firewall settings or look for yourself at: %1 for a new version.</source>
        <translation>Проверьте настройки интернета/брандмауэра или самостоятельно поищите новую версию по адресу: %1.</translation>
    </message>
    <message>
        <source>No updates are available.</source>
        <translation>Обновлений нет.</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>New version available:</source>
        <translation>Доступна новая версия:</translation>
    </message>
    <message>
        <source>Do you want to download the latest version from our website?</source>
        <translation>Вы хотите загрузить последнюю версию с нашего сайта?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>время ожидания истекло</translation>
    </message>
</context>
</TS>
