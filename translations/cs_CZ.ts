<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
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
</context>
</TS>
