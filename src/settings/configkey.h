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
};
