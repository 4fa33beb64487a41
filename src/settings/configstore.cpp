/*
 * Hands out the process's single settings store and fills the table that value() and setValue()
 * use to turn a ConfigKey into a key path. Construction reads no file; stored values appear only
 * after load().
 */
#include "configstore.h"

ConfigStore &ConfigStore::instance()
{
    static ConfigStore store;
    return store;
}

ConfigStore::ConfigStore()
    : XmlSettings(QString())
{
    // A key with no entry here has no path to look up. Changing a path orphans values already
    // stored under the old one, and readers then get their default.
    keys = {
        {ConfigKey::IsFirstStart, QStringLiteral("IsFirstStart")},
        {ConfigKey::Language, QStringLiteral("Language")},
        {ConfigKey::WindowOpacity, QStringLiteral("Window/Opacity")},
        {ConfigKey::WindowStayOnTop, QStringLiteral("Window/StayOnTop")},
        {ConfigKey::WindowState, QStringLiteral("Window/WndState")},
        {ConfigKey::RestoreLayout, QStringLiteral("Window/RestoreLayout")},
        {ConfigKey::RestoreGeometry, QStringLiteral("Window/RestoreGeometry")},
        {ConfigKey::WindowGeometry, QStringLiteral("Window/WndGeometry")},
        {ConfigKey::DisableSplashScreen, QStringLiteral("DisableSplashScreen")},
        {ConfigKey::VersionCheckAuto, QStringLiteral("VersionCheck/Auto")},
        {ConfigKey::VersionCheckTimeStamp, QStringLiteral("VersionCheck/TimeStamp")},
        {ConfigKey::LookForListBesideFile, QStringLiteral("ExpectedChecksum/ListBesideFile")},
        {ConfigKey::TakeChecksumFromClipboard, QStringLiteral("ExpectedChecksum/Clipboard")},
    };
}
