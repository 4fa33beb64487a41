#include "listfinder.h"

#include "hashalgorithm.h"
#include "listreader.h"
#include "listsignature.h"
#include "platform.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace listfinder {

namespace {

// Of the checksums a folder gives for a file the longest digest is kept, the strongest of
// the algorithms lists use.
int strength(int algorithm)
{
    const AlgorithmInfo *info = algorithmInfo(algorithm);
    return info ? int(info->digestBytes) : -1;
}

std::string lowerCase(std::string_view text)
{
    std::string lower(text);
    for (char &c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return lower;
}

bool endsWith(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

struct Entry
{
    int algorithm;
    std::string checksum;
    std::size_t list;
};

// What the lists read so far say about the file: the first checksum of each algorithm.
struct Evidence
{
    std::vector<Entry> first;
    bool disagreement = false;

    void add(int algorithm, const std::string &checksum, std::size_t list)
    {
        for (const Entry &known : first) {
            if (known.algorithm == algorithm) {
                disagreement = disagreement || lowerCase(known.checksum) != lowerCase(checksum);
                return;
            }
        }
        first.push_back({algorithm, checksum, list});
    }
};

// A list beside the file that names it.
struct NamingList
{
    std::size_t candidate;
    signature::Verdict signature;
    // Its entries for the file: algorithm and checksum.
    std::vector<std::pair<int, std::string>> entries;
};

// The entries of one list that name the file.
std::vector<std::pair<int, std::string>> entriesNaming(std::string_view content,
                                                       std::string_view listName,
                                                       std::string_view fileName)
{
    std::vector<std::pair<int, std::string>> entries;
    checklist::ListReader reader(checklist::textRead(content),
                                 checklist::algorithmFromListName(listName));
    checklist::ListLine line;
    while (reader.next(line) == checklist::ListReader::Result::Line) {
        if (line.kind == checklist::ListLine::Kind::Entry
            && entryNamesFile(line.entry.name, fileName))
            entries.emplace_back(line.entry.algorithm, std::move(line.entry.hex));
    }
    return entries;
}

} // namespace

bool hasListName(std::string_view name)
{
    const std::string lower = lowerCase(name);
    // A suffix alone (".md5", "sums") names nothing.
    const auto endsIn = [&lower](const std::string &end) {
        return lower.size() > end.size() && endsWith(lower, end);
    };
    if (endsIn("sums") || lower.find("checksum") != std::string::npos)
        return true;
    for (const AlgorithmInfo &info : Algorithms) {
        for (const std::string &text : {std::string(info.word), std::string(info.listWord)}) {
            if (!text.empty()
                && (endsIn('.' + text) || lower == text + "sum.txt" || lower == text + "sums.txt"))
                return true;
        }
    }
    return false;
}

bool entryNamesFile(std::string_view entryName, std::string_view fileName)
{
    std::size_t start = 0;
    for (std::size_t i = 0; i < entryName.size(); ++i) {
        if (entryName[i] == '/')
            start = i + 1;
    }
    return !fileName.empty() && entryName.substr(start) == fileName;
}

Finding findBeside(const std::string &path)
{
    std::size_t nameStart = path.size();
    while (nameStart > 0 && !platform::isPathSeparator(path[nameStart - 1]))
        --nameStart;
    const std::string folder = path.substr(0, nameStart);
    const std::string fileName = path.substr(nameStart);
    Finding finding;
    if (fileName.empty())
        return finding;

    std::vector<std::string> candidates;
    platform::forEachFolderEntry(folder, [&](const std::string &name) {
        if (name != fileName && hasListName(name))
            candidates.push_back(name);
    });
    // The lists made for this one file first, then the folder's in a steady order.
    std::sort(candidates.begin(), candidates.end(), [&](const std::string &a, const std::string &b) {
        const bool aOwn = a.compare(0, fileName.size(), fileName) == 0;
        const bool bOwn = b.compare(0, fileName.size(), fileName) == 0;
        return aOwn != bOwn ? aOwn : a < b;
    });
    if (candidates.size() > std::size_t(MaximumCandidates))
        candidates.resize(MaximumCandidates);

    std::vector<NamingList> naming;
    std::unique_ptr<signature::Gpgv> gpgv;
    std::string content;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const std::string list = folder + candidates[i];
        if (!platform::readSmallRegularFile(list, MaximumListSize, content))
            continue;
        NamingList found{i, {}, entriesNaming(content, candidates[i], fileName)};
        // Only a list that names the file is worth a signature check.
        if (found.entries.empty())
            continue;
        if (!gpgv) {
            const std::string keys = signature::defaultKeyFolder();
            gpgv = std::make_unique<signature::Gpgv>(signature::findGpgv(),
                                                     signature::trustedKeyrings(keys), keys);
        }
        const signature::ListSignature checked = signature::checkListSignature(list, *gpgv);
        found.signature = checked.verdict;
        // A list changed after it was signed is used for nothing.
        if (checked.verdict.state == signature::State::Bad)
            continue;
        // Of a clear-signed list only what the signature covers counts.
        if (checked.clearSigned && !checked.signedText.empty())
            found.entries = entriesNaming(checked.signedText, candidates[i], fileName);
        naming.push_back(std::move(found));
    }

    // A list signed by a trusted key wins over the others.
    const bool anyTrusted = std::any_of(naming.begin(), naming.end(), [](const NamingList &list) {
        return signature::isAuthentic(list.signature.state);
    });
    Evidence evidence;
    for (const NamingList &list : naming) {
        if (anyTrusted && !signature::isAuthentic(list.signature.state))
            continue;
        for (const auto &[algorithm, checksum] : list.entries)
            evidence.add(algorithm, checksum, list.candidate);
    }
    if (evidence.disagreement) {
        finding.outcome = Finding::Outcome::Disagreement;
        return finding;
    }
    const auto best = std::max_element(evidence.first.begin(), evidence.first.end(),
                                       [](const Entry &a, const Entry &b) {
                                           return strength(a.algorithm) < strength(b.algorithm);
                                       });
    if (best != evidence.first.end()) {
        finding.outcome = Finding::Outcome::Found;
        finding.algorithm = best->algorithm;
        finding.checksum = best->checksum;
        finding.listName = candidates[best->list];
        for (const NamingList &list : naming) {
            if (list.candidate == best->list)
                finding.signature = list.signature;
        }
    }
    return finding;
}

} // namespace listfinder
