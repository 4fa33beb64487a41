#pragma once

#include "signaturestate.h"

#include <atomic>
#include <string>
#include <vector>

namespace signature {

// The distributions' release keyrings that are trusted where the system has them.
extern const char *const ReleaseKeyrings[2];

// The gpgv program: the path in KESTRUNE_GPGV when that is set, else /usr/bin/gpgv; empty
// when the file does not exist.
std::string findGpgv();

// The keyrings to trust: the files in keyFolder (the data directory's "keys"), the release
// keyrings that exist, and extra (those named for one run).
std::vector<std::string> trustedKeyrings(const std::string &keyFolder,
                                         const std::vector<std::string> &extra = {});

// The detached signature beside a list (LIST.sign, LIST.sig, LIST.gpg, LIST.asc) or beside
// a file of its own (FILE.sig, FILE.asc); empty when there is none.
std::string listSignatureOf(const std::string &list);
std::string fileSignatureOf(const std::string &file);

// True when the beginning of the file, a regular one, holds the start of a clear-signed
// message.
bool isClearSigned(const std::string &file);

// Reads a regular file, or one a link leads to, whole when it holds at most limit bytes.
bool readStoredFile(const std::string &path, long long limit, std::string &content);

// A clear-signed list after gpgv checked it.
struct ClearSigned
{
    Verdict verdict;
    // Only the text gpgv reports as signed; empty for a bad signature. Where the signature
    // cannot be checked, the text inside the armour as it is written.
    std::string signedText;
    // The line numbers (from 1) of the file's non-blank lines outside every signed block,
    // not counting the armour lines themselves.
    std::vector<long long> outsideLines;
};

// Runs gpgv as a child process on the trusted keyrings alone: never the user's own
// keyrings, never a keyserver. A missing gpgv, a time-out or an unreadable signature gives
// CannotCheck with the reason, never a good verdict.
class Gpgv
{
public:
    Gpgv(std::string program, std::vector<std::string> keyrings, std::string homeFolder);

    Verdict checkDetached(const std::string &signatureFile, const std::string &dataFile) const;
    ClearSigned checkClearSigned(const std::string &file) const;

    void setTimeLimit(int milliseconds) { timeLimit = milliseconds; }
    // A flag that ends a check under way when it turns true, as a window closes.
    void setStopFlag(const std::atomic<bool> *flag) { stop = flag; }

    // Larger detached signatures are refused unread; real ones take a few hundred bytes.
    static constexpr long long SignatureSizeLimit = 1 << 20;
    // The largest clear-signed list whose signed text is read back.
    static constexpr long long ClearSignedSizeLimit = 64LL << 20;

private:
    struct Run;
    Run run(const std::vector<std::string> &files, bool wantText) const;

    std::string program;
    std::vector<std::string> keyrings;
    std::string homeFolder;
    int timeLimit = 30000;
    const std::atomic<bool> *stop = nullptr;
};

} // namespace signature
