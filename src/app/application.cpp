#include "application.h"

#include "buildconfig.h"

namespace {

int argumentCount = 0;
char emptyArgument[] = "";
char *argumentVector[] = {emptyArgument, nullptr};

} // namespace

Application::Application()
    : QApplication(argumentCount, argumentVector)
{
}

Application::~Application() = default;

void Application::initialize()
{
    setApplicationName(QString::fromLatin1(buildconfig::applicationName));
    setApplicationVersion(QString::fromLatin1(buildconfig::applicationVersion));
    setOrganizationName(QString::fromLatin1(buildconfig::organizationName));
    setOrganizationDomain(QString::fromLatin1(buildconfig::organizationDomain));
}
