/*
 * Looks in a file's own folder for checksum lists that name it and settles on one checksum, or
 * reports that the lists contradict each other. findBeside splits the path, gets the list-like
 * names and the parsed lists from the cache, and merges what they say in Evidence. The cache
 * remembers folder listings, parsed lists and signature verdicts for its whole life, so later
 * changes on disk go unnoticed by calls that share it. Checking a signature can empty or narrow a
 * list, so its entries count only after ListCache::Data::list has returned.
 */
#include "listfinder.h"

#include "hashalgorithm.h"
#include "listreader.h"
#include "listsignature.h"
#include "platform.h"

#include <algorithm>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace listfinder {

namespace {

// Of the checksums a folder gives for a file the longest digest is kept, the strongest of
// the algorithms lists use.
int strength(int algorithm)
{
    const AlgorithmInfo *info = algorithmInfo(algorithm);
    // An algorithm without a description ranks below all that have one.
    return info ? int(info->digestBytes) : -1;
}

// Changes ASCII letters only, so the result doesn't depend on the locale and the bytes of UTF-8
// names stay intact.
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
    // The size comparison must come first: with a shorter text the subtraction would wrap round
    // and substr would throw.
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

struct Entry
{
    int algorithm;
    std::string checksum;
    // Index into the sorted candidates of findBeside, which turns it back into the list's name.
    std::size_t list;
};

// What the lists read so far say about the file: the first checksum of each algorithm.
struct Evidence
{
    std::vector<Entry> first;
    bool disagreement = false;

    // Only checksums of the same algorithm can contradict each other, and the case of the digits
    // doesn't matter: "AB12" and "ab12" agree. A repeated algorithm never replaces the first
    // entry, and a disagreement once found stays.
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

struct ListedEntry
{
    int algorithm;
    std::string checksum;
};

// One list as far as it has been looked at.
struct CachedList
{
    bool readable = false;
    // Its entries by their names after any folder prefix.
    std::unordered_multimap<std::string, ListedEntry> byName;
    bool signatureChecked = false;
    signature::Verdict signature;
};

// "iso/a.img" gives "a.img", and a name ending in a slash gives an empty view. The result points
// into the argument and must not outlive it.
std::string_view nameAfterFolders(std::string_view entryName)
{
    const std::size_t slash = entryName.rfind('/');
    return slash == std::string_view::npos ? entryName : entryName.substr(slash + 1);
}

// A multimap, because one list may give a file several algorithms, and "x/a.img" and "y/a.img"
// both land under "a.img". All of them are kept, so that contradictions come out in Evidence.
std::unordered_multimap<std::string, ListedEntry> entriesByName(std::string_view content,
                                                                std::string_view listName)
{
    std::unordered_multimap<std::string, ListedEntry> entries;
    checklist::ListReader reader(checklist::textRead(content),
                                 checklist::algorithmFromListName(listName));
    checklist::ListLine line;
    while (reader.next(line) == checklist::ListReader::Result::Line) {
        if (line.kind == checklist::ListLine::Kind::Entry)
            entries.emplace(std::string(nameAfterFolders(line.entry.name)),
                            ListedEntry{line.entry.algorithm, std::move(line.entry.hex)});
    }
    return entries;
}

} // namespace

struct ListCache::Data
{
    // The names of a folder's entries that lists may have.
    std::map<std::string, std::vector<std::string>> listNames;
    // Inserting into a map leaves its other elements in place; findBeside relies on this, holding
    // pointers to earlier lists while it loads more.
    std::map<std::string, CachedList> lists;
    std::unique_ptr<signature::Gpgv> gpgv;

    const std::vector<std::string> &listNamesIn(const std::string &folder);
    // The list at path, read once; its signature checked once it names a file.
    const CachedList &list(const std::string &path, const std::string &name,
                           const std::string &fileName);
};

const std::vector<std::string> &ListCache::Data::listNamesIn(const std::string &folder)
{
    // A folder without list names is remembered as well, as an empty vector, and isn't walked
    // again.
    const auto known = listNames.find(folder);
    if (known != listNames.end())
        return known->second;
    std::vector<std::string> &names = listNames[folder];
    platform::forEachFolderEntry(folder, [&names](const std::string &name) {
        if (hasListName(name))
            names.push_back(name);
    });
    return names;
}

const CachedList &ListCache::Data::list(const std::string &path, const std::string &name,
                                        const std::string &fileName)
{
    // A list that can't be read stays here without entries, so it is neither read again nor has
    // its signature checked.
    auto [place, fresh] = lists.try_emplace(path);
    CachedList &cached = place->second;
    if (fresh) {
        std::string content;
        cached.readable = platform::readSmallRegularFile(path, MaximumListSize, content);
        if (cached.readable)
            cached.byName = entriesByName(content, name);
    }
    // Only a list that names a file is worth a signature check.
    if (cached.signatureChecked || cached.byName.count(fileName) == 0)
        return cached;
    // Set whatever the outcome, so a list is verified at most once per cache, even when later
    // calls ask about other files.
    cached.signatureChecked = true;
    if (!gpgv) {
        const std::string keys = signature::defaultKeyFolder();
        gpgv = std::make_unique<signature::Gpgv>(signature::findGpgv(),
                                                 signature::trustedKeyrings(keys), keys);
    }
    const signature::ListSignature checked = signature::checkListSignature(path, *gpgv);
    cached.signature = checked.verdict;
    // Without entries the list drops out for this and every later file, as if it named none.
    if (checked.verdict.state == signature::State::Bad)
        cached.byName.clear();
    // Of a clear-signed list only what the signature covers counts.
    else if (checked.clearSigned && !checked.signedText.empty())
        cached.byName = entriesByName(checked.signedText, name);
    return cached;
}

ListCache::ListCache()
    : data(std::make_unique<Data>())
{
}

ListCache::~ListCache() = default;

bool hasListName(std::string_view name)
{
    // Built once: a folder of many thousand files asks for each of them.
    struct Names
    {
        std::vector<std::string> suffixes{"sums"};
        std::vector<std::string> whole;
        Names()
        {
            for (const AlgorithmInfo &info : Algorithms) {
                for (const std::string_view word : {info.word, info.listWord}) {
                    // An empty word would add the suffix ".", and every longer name ending in a
                    // dot would pass for a list.
                    if (word.empty())
                        continue;
                    suffixes.push_back('.' + std::string(word));
                    whole.push_back(std::string(word) + "sum.txt");
                    whole.push_back(std::string(word) + "sums.txt");
                }
            }
        }
    };
    static const Names names;

    // "SHA256SUMS" becomes "sha256sums" and passes by its ending "sums".
    const std::string lower = lowerCase(name);
    if (lower.find("checksum") != std::string::npos
        || std::find(names.whole.begin(), names.whole.end(), lower) != names.whole.end())
        return true;
    // A suffix alone (".md5", "sums") names nothing.
    return std::any_of(names.suffixes.begin(), names.suffixes.end(),
                       [&lower](const std::string &end) {
                           return lower.size() > end.size() && endsWith(lower, end);
                       });
}

bool entryNamesFile(std::string_view entryName, std::string_view fileName)
{
    // The comparison is exact, case included. An empty file name is refused because it would match
    // entries ending in a slash.
    return !fileName.empty() && nameAfterFolders(entryName) == fileName;
}

Finding findBeside(const std::string &path)
{
    // This cache ends with the call; to look up many files, share one through the other overload.
    ListCache cache;
    return findBeside(path, cache);
}

Finding findBeside(const std::string &path, ListCache &cache)
{
    // For "/tmp/a.img" nameStart goes from 10 down to 5, giving "/tmp/" and "a.img". The folder
    // keeps its separator, so a list's name can simply be appended.
    std::size_t nameStart = path.size();
    while (nameStart > 0 && !platform::isPathSeparator(path[nameStart - 1]))
        --nameStart;
    const std::string folder = path.substr(0, nameStart);
    const std::string fileName = path.substr(nameStart);
    Finding finding;
    if (fileName.empty())
        return finding;

    std::vector<std::string> candidates;
    for (const std::string &name : cache.data->listNamesIn(folder)) {
        // The file may itself look like a list, but it is no evidence about itself.
        if (name != fileName)
            candidates.push_back(name);
    }
    // The lists made for this one file first, then the folder's in a steady order.
    std::sort(candidates.begin(), candidates.end(), [&](const std::string &a, const std::string &b) {
        const bool aOwn = a.compare(0, fileName.size(), fileName) == 0;
        const bool bOwn = b.compare(0, fileName.size(), fileName) == 0;
        return aOwn != bOwn ? aOwn : a < b;
    });
    // Cut only after sorting, so the lists named after the file are the last to go.
    if (candidates.size() > std::size_t(MaximumCandidates))
        candidates.resize(MaximumCandidates);

    std::vector<std::pair<std::size_t, const CachedList *>> naming;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const CachedList &list = cache.data->list(folder + candidates[i], candidates[i], fileName);
        if (list.byName.count(fileName) > 0)
            naming.emplace_back(i, &list);
    }

    // A list signed by a trusted key wins over the others.
    const auto trusted = [](const CachedList *list) {
        return signature::isAuthentic(list->signature.state);
    };
    const bool anyTrusted = std::any_of(naming.begin(), naming.end(),
                                        [&](const auto &list) { return trusted(list.second); });
    Evidence evidence;
    for (const auto &[candidate, list] : naming) {
        // Once one list is authentic, the others can neither supply a checksum nor cause a
        // disagreement; authentic lists can still contradict each other.
        if (anyTrusted && !trusted(list))
            continue;
        const auto [first, last] = list->byName.equal_range(fileName);
        for (auto entry = first; entry != last; ++entry)
            evidence.add(entry->second.algorithm, entry->second.checksum, candidate);
    }
    // One contradiction is enough, even in a weaker algorithm: lists that agree on SHA-256 but
    // differ on MD5 yield no checksum.
    if (evidence.disagreement) {
        finding.outcome = Finding::Outcome::Disagreement;
        return finding;
    }
    // Of equally long digests the one added first wins. Without evidence this is the end iterator,
    // and the finding is returned as it was constructed.
    const auto best = std::max_element(evidence.first.begin(), evidence.first.end(),
                                       [](const Entry &a, const Entry &b) {
                                           return strength(a.algorithm) < strength(b.algorithm);
                                       });
    if (best != evidence.first.end()) {
        finding.outcome = Finding::Outcome::Found;
        finding.algorithm = best->algorithm;
        finding.checksum = best->checksum;
        finding.listName = candidates[best->list];
        for (const auto &[candidate, list] : naming) {
            if (candidate == best->list)
                finding.signature = list->signature;
        }
    }
    return finding;
}

} // namespace listfinder
