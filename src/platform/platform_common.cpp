#include "platform.h"

#include <algorithm>

// What every system does alike, on top of the calls each implements.
namespace platform {

bool readSmallRegularFile(const std::string &path, long long limit, std::string &content)
{
    const int fd = openRegularFile(path);
    if (fd < 0)
        return false;
    // Up to one byte more than allowed, which tells a larger file, without asking its size:
    // it may grow meanwhile.
    content.clear();
    constexpr long long Step = 64 * 1024;
    long long n = 0;
    do {
        const std::size_t filled = content.size();
        const long long wanted = std::min(Step, limit + 1 - static_cast<long long>(filled));
        content.resize(filled + static_cast<std::size_t>(wanted));
        n = readFile(fd, &content[filled], wanted);
        content.resize(filled + static_cast<std::size_t>(n > 0 ? n : 0));
    } while (n > 0 && static_cast<long long>(content.size()) <= limit);
    closeFile(fd);
    return n == 0 && static_cast<long long>(content.size()) <= limit;
}

bool parallelReadsPay(const std::string &path)
{
    return !isOnRotationalDisk(path) || isFileStartCached(path);
}

} // namespace platform
