#pragma once

#include "xmlsettings.h"

// The process-wide settings. Never saved by its own destruction.
class ConfigStore : public XmlSettings
{
public:
    static ConfigStore &instance();

private:
    ConfigStore();
};
