/*
 * Decides between the program's own folder and the per-user one by looking for two marker entries;
 * it creates nothing.
 */
#include "datafolder.h"

#include "platform.h"

namespace datafolder {

bool isPortable(const std::string &programFolder)
{
    // An empty folder name would otherwise look for "/portable" at the root.
    return !programFolder.empty()
        && (platform::pathExists(programFolder + "/portable")
            || platform::pathExists(programFolder + "/portable.txt"));
}

std::string dataFolder(const std::string &programFolder, const std::string &userFolder)
{
    if (isPortable(programFolder))
        return programFolder;
    return (userFolder.empty() ? std::string(".") : userFolder) + "/Tarnwick/Kestrune";
}

} // namespace datafolder
