// The texts of the desktop entry, the file type and the file managers' menus. Never
// compiled: lupdate reads it, so that they are translated in translations/*.ts with the
// program's own texts, and localise.py writes them into each file's localised keys.

//: Name of the file type of checksum lists (SHA256SUMS, *.md5, ...) in file managers
QT_TRANSLATE_NOOP("DesktopIntegration", "Checksum list");
//: File-manager menu item for any file: opens Kestrune on it, which finds the list beside
//: it or takes the checksum from the clipboard
QT_TRANSLATE_NOOP("DesktopIntegration", "Verify Checksum…");
//: Menu item for a checksum list, in file managers and in the program's launcher
QT_TRANSLATE_NOOP("DesktopIntegration", "Verify Checksum List");
//: File-manager menu item for one folder: opens Kestrune's Create Checksum List window,
//: which lists every file below it; the same words as the tool bar's action
QT_TRANSLATE_NOOP("DesktopIntegration", "Create Checksum List…");
