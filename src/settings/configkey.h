#pragma once

// Names a setting; the store maps each to its key path ("Window/Opacity").
enum class ConfigKey : int {
    IsFirstStart,
    Language,
    WindowOpacity,
    WindowStayOnTop,
    WindowState,
    RestoreLayout,
    RestoreGeometry,
    WindowGeometry,
    DisableSplashScreen,
    VersionCheckAuto,
    VersionCheckTimeStamp,
    LookForListBesideFile,
    TakeChecksumFromClipboard,
};

// The value of a setting the file does not hold, one per key that has one; every reader
// of the key passes it: value(ConfigKey::IsFirstStart, configdefault::isFirstStart).
namespace configdefault {
inline constexpr bool isFirstStart = true;
inline constexpr double windowOpacity = 1.0;
inline constexpr bool windowStayOnTop = false;
inline constexpr bool restoreLayout = false;
inline constexpr bool restoreGeometry = false;
inline constexpr bool disableSplashScreen = false;
inline constexpr bool versionCheckAuto = true;
inline constexpr bool lookForListBesideFile = true;
inline constexpr bool takeChecksumFromClipboard = true;
} // namespace configdefault
