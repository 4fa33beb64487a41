/*
 * Brings the toolkit up with an empty argument list, then sets identity, style, data directory and
 * settings in that order; the destructor saves the settings only if loading them was reached.
 */
#include "application.h"

#include "buildconfig.h"
#include "configstore.h"
#include "datadirectory.h"

namespace {

// QApplication keeps a reference to the count and uses the vector later, so both must outlive the
// object.
int argumentCount = 0;
char emptyArgument[] = "";
char *argumentVector[] = {emptyArgument, nullptr};

} // namespace

Application::Application()
    : QApplication(argumentCount, argumentVector)
{
}

Application::~Application()
{
    if (settingsLoaded)
        ConfigStore::instance().save();
}

void Application::initialize()
{
    setApplicationName(QString::fromLatin1(buildconfig::applicationName));
    setApplicationVersion(QString::fromLatin1(buildconfig::applicationVersion));
    setOrganizationName(QString::fromLatin1(buildconfig::organizationName));
    setOrganizationDomain(QString::fromLatin1(buildconfig::organizationDomain));
    // The closest built-in relative of the style the look was designed on.
    setStyle(QStringLiteral("Fusion"));

    prepareDataDirectory();

    ConfigStore &settings = ConfigStore::instance();
    settings.setFileName(QStringLiteral("global"));
    settings.load();
    // Set last: when an earlier step throws, the destructor leaves the stored settings alone.
    settingsLoaded = true;
}
