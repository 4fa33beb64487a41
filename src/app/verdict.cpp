#include "verdict.h"

#include "checksumstream.h"
#include "hexmatch.h"
#include "platform.h"
#include "windowlibrary.h"

#include <cstdio>

namespace commandline {

namespace {

// The checksum of the file at path, in the system's own form; empty when it cannot be
// opened or read.
std::string checksumOf(int algorithm, const std::string &path)
{
    const int descriptor = platform::openForReading(path);
    if (descriptor < 0)
        return {};
    std::string checksum;
    try {
        // One file: all cores may read and hash it where the algorithm allows, unless they
        // would make a spinning disk seek.
        ChecksumReadAt readAt;
        if (platform::parallelReadsPay(path)) {
            readAt = [descriptor](char *buffer, long long size, long long offset) {
                return platform::readFileAt(descriptor, buffer, size, offset);
            };
        }
        checksum = streamChecksum(
            algorithm,
            [descriptor](char *buffer, long long size) {
                return platform::readFile(descriptor, buffer, size);
            },
            {}, readAt);
    } catch (...) {
        // A failed read, or no memory: no verdict.
    }
    platform::closeFile(descriptor);
    return checksum;
}

} // namespace

void showBoxOrText(BoxIcon icon, const std::string &title, const std::string &text, BoxFormat format)
{
    const std::string plain = format == BoxFormat::Plain ? text : plainTextOf(text);
    std::fprintf(stderr, "%s\n", plain.c_str());
    std::fflush(stderr);
    // A verification runs without the GUI; a box brings it up for as long as it is shown.
    if (!platform::hasDisplay())
        return;
    if (const WindowLibrary *gui = windowLibrary())
        gui->showBox(icon, title.c_str(), text.c_str(), format);
}

int reportArgumentError(const std::string &tail, BoxSink showBox)
{
    showBox(BoxIcon::Information, BoxTitle, argumentErrorText(tail), BoxFormat::Rich);
    return -1;
}

int runVerdict(const std::string &tail, Grammar grammar, BoxSink showBox)
{
    const std::optional<Arguments> arguments = parseTail(tail, grammar);
    if (!arguments)
        return reportArgumentError(tail, showBox);

    const std::string path = without(arguments->fileArgument, '"');
    if (!platform::pathExists(path)) {
        showBox(BoxIcon::Warning, BoxTitle, notFoundText(arguments->fileArgument), BoxFormat::Plain);
        return -1;
    }
    const std::string checksum = checksumOf(arguments->algorithm, path);
    if (checksum.empty())
        return -1;
    return checksumsMatch(checksum, arguments->expected) ? 0 : 1;
}

} // namespace commandline
