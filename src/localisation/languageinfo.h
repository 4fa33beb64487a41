#pragma once

#include <QString>

// One language the interface can be shown in.
struct LanguageInfo
{
    QString language;
    QString country;
    QString fileName;
    QString flagPath;
    QString code;
};
