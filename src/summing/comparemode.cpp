/*
 * Compares two files byte by byte and answers with an exit status. runCompare() opens both,
 * settles the matter by size where it can, and otherwise reads them in step, block by block, until
 * they differ or end. OpenFile owns a descriptor and keeps the error of a failed open or read for
 * the message.
 */
#include "comparemode.h"

#include "namequoting.h"
#include "platform.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>

namespace summing {

namespace {

constexpr long long BlockSize = 256 * 1024;

class OpenFile
{
public:
    explicit OpenFile(const std::string &path)
        : descriptor(platform::openForReading(path))
        , error(descriptor < 0 ? errno : 0)
    {
    }
    ~OpenFile()
    {
        if (descriptor >= 0)
            platform::closeFile(descriptor);
    }
    // A copy would close the same descriptor a second time.
    OpenFile(const OpenFile &) = delete;
    OpenFile &operator=(const OpenFile &) = delete;

    // Fills buffer as far as the file goes: the number of bytes, fewer only at the end;
    // negative on a read error, which error then tells.
    long long fill(char *buffer, long long size)
    {
        // One read may return less than asked before the end, as a pipe does. Reading on until the
        // block is full keeps the blocks of both files aligned.
        long long filled = 0;
        while (filled < size) {
            const long long n = platform::readFile(descriptor, buffer + filled, size - filled);
            if (n < 0) {
                error = errno;
                return -1;
            }
            if (n == 0)
                break;
            filled += n;
        }
        return filled;
    }

    // Must stay declared before error: members are initialised in this order, and error takes
    // errno right after the open.
    const int descriptor;
    int error;
};

void complain(std::FILE *err, const std::string &name, int error)
{
    std::fprintf(err, "ksv: %s: %s\n", checklist::quoteForMessage(name).c_str(),
                 std::strerror(error ? error : EIO));
}

} // namespace

bool isCompareSwitch(const char *argument)
{
    // "--c" alone would also be "--check".
    const std::size_t length = argument ? std::strlen(argument) : 0;
    // Any longer beginning of the word fits, such as "--co"; "--compared" does not, as its tenth
    // character meets the end of "--compare". A null argument has length 0 and fails.
    return length > 3 && std::strncmp(argument, "--compare", length) == 0;
}

int runCompare(const std::vector<std::string> &arguments, std::FILE *err)
{
    if (arguments.size() != 3) {
        std::fputs("Usage: ksv --compare FILE1 FILE2\n"
                   "Exit status: 0 when the files are identical, 1 when they differ, 2 on an "
                   "error.\n",
                   err);
        return 2;
    }
    const std::string names[2] = {arguments[1], arguments[2]};
    OpenFile first(names[0]);
    OpenFile second(names[1]);
    bool failed = false;
    // Looks at both files before giving up, so two missing files get two messages.
    for (const OpenFile *file : {&first, &second}) {
        if (file->descriptor < 0) {
            complain(err, names[file == &first ? 0 : 1], file->error);
            failed = true;
        }
    }
    if (failed)
        return 2;

    const long long sizes[2] = {platform::regularFileSize(names[0]),
                                platform::regularFileSize(names[1])};
    // A negative size means that there is none to rely on, so such files are read.
    if (sizes[0] >= 0 && sizes[1] >= 0 && sizes[0] != sizes[1])
        return 1;

    const auto a = std::make_unique<char[]>(BlockSize);
    const auto b = std::make_unique<char[]>(BlockSize);
    for (;;) {
        const long long n = first.fill(a.get(), BlockSize);
        const long long m = second.fill(b.get(), BlockSize);
        if (n < 0 || m < 0) {
            if (n < 0)
                complain(err, names[0], first.error);
            if (m < 0)
                complain(err, names[1], second.error);
            return 2;
        }
        // The lengths come first, so memcmp() sees only bytes that were filled in both buffers.
        if (n != m || std::memcmp(a.get(), b.get(), std::size_t(n)) != 0)
            return 1;
        // Two equal files of 600 KiB end on their third block, of 88 KiB; at exactly 512 KiB the
        // third block is empty and ends the loop.
        if (n < BlockSize)
            return 0;
    }
}

} // namespace summing
