<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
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
</context>
</TS>
