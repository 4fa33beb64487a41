#include "gpgv.h"

#include "gpgstatus.h"
#include "platform.h"

#include <cstdlib>

namespace signature {

const char *const ReleaseKeyrings[2] = {
    "/usr/share/keyrings/debian-role-keys.gpg",
    "/usr/share/keyrings/archlinux.gpg",
};

namespace {

const char ClearSignedHeader[] = "-----BEGIN PGP SIGNED MESSAGE-----";
const char SignatureHeader[] = "-----BEGIN PGP SIGNATURE-----";
const char SignatureFooter[] = "-----END PGP SIGNATURE-----";

// gpg reads "-" as standard input even after "--", and a name that starts with "-" might
// be taken for an option by a stand-in: such names get "./" in front.
std::string safeArgument(const std::string &path)
{
    return !path.empty() && path[0] == '-' ? "./" + path : path;
}

std::string firstExisting(const std::string &base, std::initializer_list<const char *> endings)
{
    for (const char *ending : endings) {
        const std::string candidate = base + ending;
        if (platform::regularFileSize(candidate) >= 0)
            return candidate;
    }
    return {};
}

} // namespace

bool readStoredFile(const std::string &path, long long limit, std::string &content)
{
    // A list or keyring may be a link; only what it leads to must be a stored file.
    if (platform::regularFileSize(path) < 0)
        return false;
    const int descriptor = platform::openForReading(path);
    if (descriptor < 0)
        return false;
    content.clear();
    char buffer[65536];
    long long n = 0;
    while ((n = platform::readFile(descriptor, buffer, sizeof buffer)) > 0
           && static_cast<long long>(content.size()) + n <= limit)
        content.append(buffer, static_cast<std::size_t>(n));
    platform::closeFile(descriptor);
    return n == 0;
}

namespace {

bool lineIs(const std::string &line, const char *text)
{
    std::string trimmed = line;
    while (!trimmed.empty() && (trimmed.back() == '\r' || trimmed.back() == ' ' || trimmed.back() == '\t'))
        trimmed.pop_back();
    return trimmed == text;
}

std::vector<long long> linesOutsideSignedBlocks(const std::string &content)
{
    std::vector<long long> outside;
    bool inside = false;
    long long number = 0;
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        if (end == std::string::npos)
            end = content.size();
        const std::string line = content.substr(start, end - start);
        ++number;
        if (!inside && lineIs(line, ClearSignedHeader))
            inside = true;
        else if (inside && lineIs(line, SignatureFooter))
            inside = false;
        else if (!inside && line.find_first_not_of(" \t\r") != std::string::npos)
            outside.push_back(number);
        start = end + 1;
    }
    return outside;
}

// The text of the clear-signed blocks as they are written, for when gpgv cannot say what
// it covers: armour headers left out and dash-escaped lines restored.
std::string textOfSignedBlocks(const std::string &content)
{
    enum class Part { Outside, Headers, Text, Signature } part = Part::Outside;
    std::string text;
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        if (end == std::string::npos)
            end = content.size();
        const std::string line = content.substr(start, end - start);
        start = end + 1;
        switch (part) {
        case Part::Outside:
            if (lineIs(line, ClearSignedHeader))
                part = Part::Headers;
            break;
        case Part::Headers:
            if (line.find_first_not_of(" \t\r") == std::string::npos)
                part = Part::Text;
            break;
        case Part::Text:
            if (lineIs(line, SignatureHeader))
                part = Part::Signature;
            else
                text += (line.compare(0, 2, "- ") == 0 ? line.substr(2) : line) + '\n';
            break;
        case Part::Signature:
            if (lineIs(line, SignatureFooter))
                part = Part::Outside;
            break;
        }
    }
    return text;
}

Verdict cannotCheck(const std::string &reason)
{
    Verdict verdict;
    verdict.state = State::CannotCheck;
    verdict.reason = reason;
    return verdict;
}

} // namespace

std::string findGpgv()
{
    const char *chosen = std::getenv("KESTRUNE_GPGV");
    const std::string program = chosen && *chosen ? chosen : "/usr/bin/gpgv";
    return platform::regularFileSize(program) >= 0 ? program : std::string();
}

std::vector<std::string> trustedKeyrings(const std::string &keyFolder,
                                         const std::vector<std::string> &extra)
{
    std::vector<std::string> keyrings;
    if (!keyFolder.empty()) {
        platform::forEachFolderEntry(keyFolder, [&](const std::string &name) {
            // Editors' and gpg's own temporary and lock files are no keyrings.
            const std::string path = keyFolder + '/' + name;
            if (name[0] != '.' && name.back() != '~' && name.find(".lock") == std::string::npos
                && platform::regularFileSize(path) >= 0)
                keyrings.push_back(path);
        });
    }
    for (const char *keyring : ReleaseKeyrings) {
        if (platform::regularFileSize(keyring) >= 0)
            keyrings.push_back(keyring);
    }
    keyrings.insert(keyrings.end(), extra.begin(), extra.end());
    return keyrings;
}

std::string listSignatureOf(const std::string &list)
{
    return firstExisting(list, {".sign", ".sig", ".gpg", ".asc"});
}

std::string fileSignatureOf(const std::string &file)
{
    return firstExisting(file, {".sig", ".asc"});
}

bool isClearSigned(const std::string &file)
{
    // Only stored files: reading a FIFO's beginning here would take it from the list reader.
    if (platform::regularFileSize(file) < 0)
        return false;
    const int descriptor = platform::openForReading(file);
    if (descriptor < 0)
        return false;
    std::string head(65536, '\0');
    std::size_t filled = 0;
    while (filled < head.size()) {
        const long long n = platform::readFile(descriptor, &head[filled],
                                               static_cast<long long>(head.size() - filled));
        if (n <= 0)
            break;
        filled += static_cast<std::size_t>(n);
    }
    platform::closeFile(descriptor);
    head.resize(filled);
    for (std::size_t start = 0; start < head.size();) {
        std::size_t end = head.find('\n', start);
        if (end == std::string::npos)
            end = head.size();
        if (lineIs(head.substr(start, end - start), ClearSignedHeader))
            return true;
        start = end + 1;
    }
    return false;
}

struct Gpgv::Run
{
    Verdict verdict;
    std::string text;
};

Gpgv::Gpgv(std::string gpgvProgram, std::vector<std::string> trusted, std::string home)
    : program(std::move(gpgvProgram))
    , keyrings(std::move(trusted))
    , homeFolder(std::move(home))
{
}

Gpgv::Run Gpgv::run(const std::vector<std::string> &files, bool wantText) const
{
    Run result;
    if (program.empty()) {
        result.verdict = cannotCheck("gpgv is not installed");
        return result;
    }
    // Status lines go to standard error beside gpgv's own messages, so that standard
    // output stays free for the signed text; only "[GNUPG:] " lines are read.
    // The home folder is given so that gpgv never falls back on the user's own keyrings,
    // which it does when no keyring is named.
    std::vector<std::string> arguments = {"--status-fd", "2", "--homedir", homeFolder};
    for (const std::string &keyring : keyrings) {
        arguments.push_back("--keyring");
        // A name without a slash would be looked up in the home folder.
        arguments.push_back(platform::absolutePath(keyring));
    }
    if (wantText) {
        arguments.push_back("--output");
        arguments.push_back("-");
    }
    arguments.push_back("--");
    for (const std::string &file : files)
        arguments.push_back(safeArgument(file));

    const std::size_t limit = static_cast<std::size_t>(ClearSignedSizeLimit) + (1 << 20);
    const platform::ChildRun child = platform::runChild(program, arguments, timeLimit, limit, stop);
    switch (child.end) {
    case platform::ChildRun::End::Exited:
        break;
    case platform::ChildRun::End::NotStarted:
        result.verdict = cannotCheck("gpgv could not be started");
        return result;
    case platform::ChildRun::End::TimedOut:
        result.verdict = cannotCheck("gpgv did not finish within "
                                     + std::to_string(timeLimit / 1000) + " seconds");
        return result;
    case platform::ChildRun::End::TooMuchOutput:
        result.verdict = cannotCheck("gpgv wrote more than expected");
        return result;
    case platform::ChildRun::End::Crashed:
        result.verdict = cannotCheck("gpgv ended abnormally");
        return result;
    case platform::ChildRun::End::Stopped:
        result.verdict = cannotCheck("the check was stopped");
        return result;
    }
    result.verdict = verdictFromStatus(child.errors);
    // gpgv ends with status 0 only for good signatures; with another status the lines
    // still tell what it found (a bad signature, an unknown key), but a 0 never comes
    // with anything else.
    const State state = result.verdict.state;
    if (child.exitStatus == 0 && state != State::Trusted && state != State::KeyExpired
        && state != State::KeyRevoked)
        result.verdict = cannotCheck("gpgv's answer was not understood");
    result.text = child.output;
    return result;
}

Verdict Gpgv::checkDetached(const std::string &signatureFile, const std::string &dataFile) const
{
    const long long size = platform::regularFileSize(signatureFile);
    if (size < 0)
        return cannotCheck("the signature file cannot be read");
    if (size > SignatureSizeLimit)
        return cannotCheck("the signature file is too large");
    return run({signatureFile, dataFile}, false).verdict;
}

ClearSigned Gpgv::checkClearSigned(const std::string &file) const
{
    ClearSigned result;
    std::string content;
    if (!readStoredFile(file, ClearSignedSizeLimit, content)) {
        result.verdict = cannotCheck(platform::regularFileSize(file) > ClearSignedSizeLimit
                                         ? "the list is too large"
                                         : "the list cannot be read");
        return result;
    }
    result.outsideLines = linesOutsideSignedBlocks(content);
    Run checked = run({file}, true);
    result.verdict = checked.verdict;
    if (result.verdict.state == State::CannotCheck)
        result.signedText = textOfSignedBlocks(content);
    else if (result.verdict.state != State::Bad)
        result.signedText = std::move(checked.text);
    return result;
}

} // namespace signature
