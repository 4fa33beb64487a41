#include "checkmode.h"

#include <cstring>

namespace checklist {

bool isCheckSwitch(const char *argument)
{
    if (!argument || argument[0] != '-')
        return false;
    // "--check" or an abbreviation of it; no other long option starts with "c".
    if (argument[1] == '-')
        return argument[2] == 'c' && std::strncmp(argument, "--check", std::strlen(argument)) == 0;
    // A cluster of short options, such as "-c" or "-cw", that holds the check switch.
    const std::size_t letters = std::strspn(argument + 1, "cw");
    return letters > 0 && argument[1 + letters] == '\0' && std::strchr(argument + 1, 'c');
}

} // namespace checklist
