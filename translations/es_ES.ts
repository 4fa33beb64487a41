<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ChecklistModel</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algoritmo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Veredicto</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Válido</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>No válido</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Falta</translation>
    </message>
    <message>
        <source>Unreadable</source>
        <translation>Ilegible</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Sin comprobar</translation>
    </message>
    <message>
        <source>Reading… %1 %</source>
        <translation>Leyendo… %1 %</translation>
    </message>
</context>
<context>
    <name>ChecklistWindow</name>
    <message>
        <source>Checksum List</source>
        <translation>Lista de sumas de verificación</translation>
    </message>
    <message>
        <source>Show only problems</source>
        <translation>Mostrar solo problemas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The list could not be read.</source>
        <translation>No se pudo leer la lista.</translation>
    </message>
    <message>
        <source>%1 valid</source>
        <translation>%1 válidos</translation>
    </message>
    <message>
        <source>%1 invalid</source>
        <translation>%1 no válidos</translation>
    </message>
    <message>
        <source>%1 missing</source>
        <translation>%1 faltan</translation>
    </message>
    <message>
        <source>%1 unreadable</source>
        <translation>%1 ilegibles</translation>
    </message>
    <message>
        <source>lines not understood: %1</source>
        <translation>líneas no reconocidas: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%1 of %2 (%3 MB/s)</source>
        <translation>%1 de %2 (%3 MB/s)</translation>
    </message>
    <message>
        <source>%1 not checked</source>
        <translation>%1 sin comprobar</translation>
    </message>
    <message>
        <source>No program is set to open folders</source>
        <translation>No hay ningún programa configurado para abrir carpetas</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>No file was checked: the signature does not match the list.</source>
        <translation>No se comprobó ningún archivo: la firma no coincide con la lista.</translation>
    </message>
    <message>
        <source>lines outside the signature, not used: %1</source>
        <translation>líneas fuera de la firma, no usadas: %1</translation>
    </message>
</context>
<context>
    <name>CreateListWindow</name>
    <message>
        <source>Create Checksum List</source>
        <translation>Crear lista de sumas de verificación</translation>
    </message>
    <message>
        <source>Looking for files…</source>
        <translation>Buscando archivos…</translation>
    </message>
    <message>
        <source>Algorithm:</source>
        <translation>Algoritmo:</translation>
    </message>
    <message>
        <source>Save as:</source>
        <translation>Guardar como:</translation>
    </message>
    <message>
        <source>Choose where to save the list</source>
        <translation>Elegir dónde guardar la lista</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save the checksum list as</source>
        <translation>Guardar la lista de sumas de verificación como</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 ya existe. ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>Cancelled: no list was saved</source>
        <translation>Cancelado: no se guardó ninguna lista</translation>
    </message>
    <message>
        <source>The list could not be saved: %1</source>
        <translation>No se pudo guardar la lista: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1 (%2 MB/s)</source>
        <translation>%1 (%2 MB/s)</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Guardado como %1</translation>
    </message>
    <message>
        <source>Saved as %1 without the files that could not be read: %2</source>
        <translation>Guardado como %1 sin los archivos que no se pudieron leer: %2</translation>
    </message>
    <message>
        <source>Files: %1 (%2)</source>
        <translation>Archivos: %1 (%2)</translation>
    </message>
    <message>
        <source>special files left out: %1</source>
        <translation>archivos especiales omitidos: %1</translation>
    </message>
    <message>
        <source>folders that could not be read: %1</source>
        <translation>carpetas que no se pudieron leer: %1</translation>
    </message>
</context>
<context>
    <name>DesktopIntegration</name>
    <message>
        <source>Checksum list</source>
        <extracomment>Name of the file type of checksum lists (SHA256SUMS, *.md5, ...) in file managers</extracomment>
        <translation>Lista de sumas de verificación</translation>
    </message>
    <message>
        <source>Verify Checksum…</source>
        <extracomment>File-manager menu item for any file: opens Kestrune on it, which finds the list beside it or takes the checksum from the clipboard</extracomment>
        <translation>Comprobar suma de verificación…</translation>
    </message>
    <message>
        <source>Verify Checksum List</source>
        <extracomment>Menu item for a checksum list, in file managers and in the program&apos;s launcher</extracomment>
        <translation>Comprobar lista de sumas de verificación</translation>
    </message>
    <message>
        <source>Create Checksum List…</source>
        <extracomment>File-manager menu item for one folder: opens Kestrune&apos;s Create Checksum List window, which lists every file below it; the same words as the tool bar&apos;s action</extracomment>
        <translation>Crear lista de sumas de verificación…</translation>
    </message>
</context>
<context>
    <name>DialogOptions</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Localisation</source>
        <translation>Localización</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Program Startup</source>
        <translation>Inicio del programa</translation>
    </message>
    <message>
        <source>Restore window layout</source>
        <translation>Restaurar la disposición de la ventana</translation>
    </message>
    <message>
        <source>Restore window position</source>
        <translation>Restaurar la posición de la ventana</translation>
    </message>
    <message>
        <source>Disable splash screen</source>
        <translation>Desactivar la pantalla de bienvenida</translation>
    </message>
    <message>
        <source>Check for new versions</source>
        <translation>Buscar nuevas versiones</translation>
    </message>
    <message>
        <source>Automatically check for new versions </source>
        <translation>Buscar nuevas versiones automáticamente </translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Buscar ahora</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Restart the application so the setting can take effect.</source>
        <translation>Reinicie la aplicación para que la configuración surta efecto.</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>Expected checksum</source>
        <translation>Suma de comprobación esperada</translation>
    </message>
    <message>
        <source>Look for a checksum list beside the file</source>
        <translation>Buscar una lista de sumas de comprobación junto al archivo</translation>
    </message>
    <message>
        <source>Take a checksum from the clipboard</source>
        <translation>Tomar una suma de comprobación del portapapeles</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Claves</translation>
    </message>
</context>
<context>
    <name>DialogStart</name>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Buscar actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>We would like to thank you for your confidence and hope you&apos;ll enjoy our software.</source>
        <translation>Le agradecemos su confianza y esperamos que disfrute de nuestro software.</translation>
    </message>
    <message>
        <source>Discover more products from us:</source>
        <translation>Descubra otros productos nuestros:</translation>
    </message>
    <message>
        <source>We are looking for native speaking translators.</source>
        <translation>Buscamos traductores nativos.</translation>
    </message>
    <message>
        <source>Please contact us at: </source>
        <translation>Póngase en contacto con nosotros en: </translation>
    </message>
</context>
<context>
    <name>FileSignatureStatus</name>
    <message>
        <source>Checking the signature…</source>
        <translation>Comprobando la firma…</translation>
    </message>
    <message>
        <source>Trust this key…</source>
        <translation>Confiar en esta clave…</translation>
    </message>
</context>
<context>
    <name>KeyTrust</name>
    <message>
        <source>Key file of the publisher</source>
        <translation>Archivo de clave del editor</translation>
    </message>
    <message>
        <source>Key files (*.asc *.gpg *.key *.pgp *.pub KEYS);;All files (*)</source>
        <translation>Archivos de clave (*.asc *.gpg *.key *.pgp *.pub KEYS);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The file holds this key:</source>
        <translation>El archivo contiene esta clave:</translation>
    </message>
    <message>
        <source>The file holds these keys:</source>
        <translation>El archivo contiene estas claves:</translation>
    </message>
    <message>
        <source>Fingerprint: %1</source>
        <translation>Huella: %1</translation>
    </message>
    <message>
        <source>None of them made the signature, whose key is %1.</source>
        <translation>Ninguna de ellas hizo la firma, cuya clave es %1.</translation>
    </message>
    <message>
        <source>Compare the fingerprint with the one the publisher shows on its own web page. Trust this key for signatures from now on?</source>
        <translation>Compare la huella con la que el editor muestra en su propia página web. ¿Confiar en esta clave para las firmas a partir de ahora?</translation>
    </message>
    <message>
        <source>The file holds no OpenPGP public key.</source>
        <translation>El archivo no contiene ninguna clave pública OpenPGP.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>The file is too large for a key file.</source>
        <translation>El archivo es demasiado grande para ser un archivo de clave.</translation>
    </message>
    <message>
        <source>Trust a key</source>
        <translation>Confiar en una clave</translation>
    </message>
</context>
<context>
    <name>KeysPage</name>
    <message>
        <source>Signatures of checksum lists and files count only when made by one of these keys.</source>
        <translation>Las firmas de listas de sumas y de archivos solo cuentan si las hizo una de estas claves.</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Añadir…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Added by you</source>
        <translation>Añadida por usted</translation>
    </message>
    <message>
        <source>Stop trusting this key?

%1</source>
        <translation>¿Dejar de confiar en esta clave?

%1</translation>
    </message>
    <message>
        <source>These keys were added together and are removed together:

%1

Stop trusting them?</source>
        <translation>Estas claves se añadieron juntas y se quitan juntas:

%1

¿Dejar de confiar en ellas?</translation>
    </message>
    <message>
        <source>Remove a key</source>
        <translation>Quitar una clave</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Clave</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Calculate Checksum</source>
        <translation>Calcular suma de verificación</translation>
    </message>
    <message>
        <source>Algorithm:</source>
        <translation>Algoritmo:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Ruta:</translation>
    </message>
    <message>
        <source>Checksum:</source>
        <translation>Suma de verificación:</translation>
    </message>
    <message>
        <source>Available hash algorithms</source>
        <translation>Algoritmos hash disponibles</translation>
    </message>
    <message>
        <source>Generated hash value</source>
        <translation>Valor hash generado</translation>
    </message>
    <message>
        <source>Select target file</source>
        <translation>Seleccionar el archivo de destino</translation>
    </message>
    <message>
        <source>Precalculated Checksum</source>
        <translation>Suma de verificación precalculada</translation>
    </message>
    <message>
        <source>Paste verification hash value</source>
        <translation>Pegar el valor hash de verificación</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Two checksums are needed for verification..</source>
        <translation>Para la comprobación se necesitan dos sumas de verificación..</translation>
    </message>
    <message>
        <source>VALID - Checksums do match</source>
        <translation>VÁLIDO - Las sumas de verificación coinciden</translation>
    </message>
    <message>
        <source>INVALID - Checksums do not match</source>
        <translation>NO VÁLIDO - Las sumas de verificación no coinciden</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>Stay On Top</source>
        <translation>Siempre visible</translation>
    </message>
    <message>
        <source>Calculating… %1 (%2 MB/s)</source>
        <translation>Calculando… %1 (%2 MB/s)</translation>
    </message>
    <message>
        <source>Calculating… %1</source>
        <translation>Calculando… %1</translation>
    </message>
    <message>
        <source>Calculating… %1 of %2 (%3 MB/s)</source>
        <translation>Calculando… %1 de %2 (%3 MB/s)</translation>
    </message>
    <message>
        <source>Calculating… %1 of %2</source>
        <translation>Calculando… %1 de %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stop the calculation (Esc)</source>
        <translation>Detener el cálculo (Esc)</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>Calculation cancelled</source>
        <translation>Cálculo cancelado</translation>
    </message>
    <message>
        <source>Algorithm set to %1 to match the pasted checksum.</source>
        <translation>Algoritmo cambiado a %1 para coincidir con la suma de verificación pegada.</translation>
    </message>
    <message>
        <source>Open the maker&apos;s website</source>
        <translation>Abrir el sitio web del fabricante</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Elegir un archivo</translation>
    </message>
    <message>
        <source>%1 of %2 digits</source>
        <translation>%1 de %2 dígitos</translation>
    </message>
    <message>
        <source>The file&apos;s checksum is in the pasted list, on the line for %1</source>
        <translation>La suma de comprobación del archivo está en la lista pegada, en la línea de %1</translation>
    </message>
    <message>
        <source>No line of the pasted list names this file, and none matches it</source>
        <translation>Ninguna línea de la lista pegada nombra este archivo y ninguna coincide con él</translation>
    </message>
    <message>
        <source>The checksum lists beside this file disagree</source>
        <translation>Las listas de sumas de comprobación junto a este archivo no coinciden</translation>
    </message>
    <message>
        <source>Expected checksum from %1 beside the file</source>
        <translation>Suma de comprobación esperada de %1, junto al archivo</translation>
    </message>
    <message>
        <source>Expected checksum taken from the clipboard</source>
        <translation>Suma de comprobación esperada tomada del portapapeles</translation>
    </message>
    <message>
        <source>The checksum is a %1 checksum</source>
        <translation>La suma de comprobación es de tipo %1</translation>
    </message>
    <message>
        <source>Create Checksum List…</source>
        <translation>Crear lista de sumas de verificación…</translation>
    </message>
    <message>
        <source>Create a checksum list of a folder</source>
        <translation>Crear una lista de sumas de verificación de una carpeta</translation>
    </message>
    <message>
        <source>The two files differ</source>
        <translation>Los dos archivos son diferentes</translation>
    </message>
    <message>
        <source>The two files are identical</source>
        <translation>Los dos archivos son idénticos</translation>
    </message>
    <message>
        <source>Expected checksum from %1 beside the file (%2)</source>
        <translation>Suma de comprobación esperada de %1, junto al archivo (%2)</translation>
    </message>
</context>
<context>
    <name>SignatureBanner</name>
    <message>
        <source>Trust this key…</source>
        <translation>Confiar en esta clave…</translation>
    </message>
</context>
<context>
    <name>SignatureText</name>
    <message>
        <source>gpgv is not installed</source>
        <translation>gpgv no está instalado</translation>
    </message>
    <message>
        <source>gpgv could not be started</source>
        <translation>no se pudo iniciar gpgv</translation>
    </message>
    <message>
        <source>gpgv did not finish within 30 seconds</source>
        <translation>gpgv no terminó en 30 segundos</translation>
    </message>
    <message>
        <source>gpgv wrote more than expected</source>
        <translation>gpgv escribió más de lo esperado</translation>
    </message>
    <message>
        <source>gpgv ended abnormally</source>
        <translation>gpgv terminó de forma anómala</translation>
    </message>
    <message>
        <source>gpgv&apos;s answer was not understood</source>
        <translation>no se entendió la respuesta de gpgv</translation>
    </message>
    <message>
        <source>the signature could not be read</source>
        <translation>no se pudo leer la firma</translation>
    </message>
    <message>
        <source>the signature uses an unsupported algorithm</source>
        <translation>la firma usa un algoritmo no compatible</translation>
    </message>
    <message>
        <source>the signature file cannot be read</source>
        <translation>no se puede leer el archivo de firma</translation>
    </message>
    <message>
        <source>the signature file is too large</source>
        <translation>el archivo de firma es demasiado grande</translation>
    </message>
    <message>
        <source>the list is too large</source>
        <translation>la lista es demasiado grande</translation>
    </message>
    <message>
        <source>the list cannot be read</source>
        <translation>no se puede leer la lista</translation>
    </message>
    <message>
        <source>the check was stopped</source>
        <translation>se detuvo la comprobación</translation>
    </message>
    <message>
        <source>Signed by %1, fingerprint %2, on %3</source>
        <translation>Firmado por %1, huella %2, el %3</translation>
    </message>
    <message>
        <source>Signed by %1, fingerprint %2, on %3, but the key has expired</source>
        <translation>Firmado por %1, huella %2, el %3, pero la clave ha caducado</translation>
    </message>
    <message>
        <source>Signed by %1, fingerprint %2, on %3, but the key expired on %4</source>
        <translation>Firmado por %1, huella %2, el %3, pero la clave caducó el %4</translation>
    </message>
    <message>
        <source>Signed by %1, fingerprint %2, on %3, but the key has been revoked</source>
        <translation>Firmado por %1, huella %2, el %3, pero la clave ha sido revocada</translation>
    </message>
    <message>
        <source>Signed by a key you have not trusted: %1</source>
        <translation>Firmado con una clave en la que no ha confiado: %1</translation>
    </message>
    <message>
        <source>The signature does not match this list</source>
        <translation>La firma no coincide con esta lista</translation>
    </message>
    <message>
        <source>The signature does not match this file</source>
        <translation>La firma no coincide con este archivo</translation>
    </message>
    <message>
        <source>Not signed</source>
        <translation>Sin firmar</translation>
    </message>
    <message>
        <source>Signatures cannot be checked: %1</source>
        <translation>No se pueden comprobar las firmas: %1</translation>
    </message>
    <message>
        <source>Signature: good (%1)</source>
        <translation>Firma: válida (%1)</translation>
    </message>
    <message>
        <source>Signature: key expired</source>
        <translation>Firma: clave caducada</translation>
    </message>
    <message>
        <source>Signature: key revoked</source>
        <translation>Firma: clave revocada</translation>
    </message>
    <message>
        <source>Signature: unknown key</source>
        <translation>Firma: clave desconocida</translation>
    </message>
    <message>
        <source>Signature: BAD</source>
        <translation>Firma: INCORRECTA</translation>
    </message>
    <message>
        <source>Signature: not checked</source>
        <translation>Firma: sin comprobar</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Version check failed</source>
        <translation>Error al comprobar la versión</translation>
    </message>
    <message>
        <source>Could not connect to server.</source>
        <translation>No se pudo conectar con el servidor.</translation>
    </message>
    <message>
        <source>Please check your internet/firewall settings or look for yourself at: %1 for a new version.</source>
        <translation>Compruebe su configuración de Internet/cortafuegos o consulte usted mismo en: %1 si hay una nueva versión.</translation>
    </message>
    <message>
        <source>No updates are available.</source>
        <translation>No hay actualizaciones disponibles.</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>New version available:</source>
        <translation>Nueva versión disponible:</translation>
    </message>
    <message>
        <source>Do you want to download the latest version from our website?</source>
        <translation>¿Desea descargar la última versión desde nuestro sitio web?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>se agotó el tiempo de espera</translation>
    </message>
</context>
</TS>
