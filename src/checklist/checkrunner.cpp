#include "checkrunner.h"

#include "checksumline.h"
#include "checksumsmatch.h"
#include "filehashing.h"
#include "hashalgorithm.h"
#include "linereader.h"
#include "namequoting.h"
#include "nativetext.h"
#include "verifierpool.h"

#include <QFile>
#include <QFileInfo>

#include <deque>
#include <memory>
#include <optional>

namespace checklist {

namespace {

const char ProgramName[] = "ksv";

// A name as the list holds it, byte for byte, so that names that are not UTF-8 open too.
QString nativeName(const QByteArray &name)
{
    return nativetext::fromNative(name.toStdString());
}

struct Options
{
    bool status = false;
    bool quiet = false;
    bool warn = false;
    bool strict = false;
    bool ignoreMissing = false;
    int jobs = 0;
    QStringList lists;
};

const char Usage[]
    = "Usage: ksv --check [OPTION]... [LIST]...\n"
      "Verifies every file that checksum lists name; the lists are read in the forms that\n"
      "md5sum, sha1sum, sha256sum and sha512sum write. No LIST, or -, is standard input.\n"
      "\n"
      "  -c, --check           the list mode (the first argument)\n"
      "      --ignore-missing  files that do not exist neither fail nor show\n"
      "      --quiet           no line for files that match\n"
      "      --status          nothing on standard output: the exit status tells\n"
      "      --strict          improperly formatted lines fail the run\n"
      "  -w, --warn            a warning for each improperly formatted line\n"
      "      --jobs N          N files at a time (default: one per processor core, one\n"
      "                        where they must be read from a rotational disk)\n"
      "      --help            this text\n"
      "\n"
      "Exit status: 0 when every listed file was read and matched, 1 otherwise.\n";

class Runner
{
public:
    Runner(const Options &chosen, std::FILE *output, std::FILE *errors)
        : options(chosen)
        , out(output)
        , err(errors)
    {
    }

    bool checkList(const QString &list);

private:
    enum class Kind { File, Improper, TooLong };

    // One line of the list on its way to the output, which keeps the list's order.
    struct Pending
    {
        Kind kind;
        qint64 lineNumber;
        ChecksumLine entry;
        // The algorithm the message about an improper line names; -1 for none.
        int algorithmHint;
    };

    struct Counts
    {
        qint64 misformatted = 0;
        qint64 unreadable = 0;
        qint64 mismatched = 0;
        bool properlyFormatted = false;
        bool matched = false;
    };

    void enqueue(Pending pending);
    void emitFront();
    void report(const Pending &pending, const FileOutcome &outcome);
    void warning(const QByteArray &text);
    void printName(const QByteArray &name);

    const Options &options;
    std::FILE *out;
    std::FILE *err;
    std::unique_ptr<OrderedVerifier> verifier;
    std::deque<Pending> pending;
    ChecksumLineParser parser;
    QByteArray quotedList;
    Counts counts;
};

void Runner::warning(const QByteArray &text)
{
    // What has gone to standard output comes first, as the lines were read in that order.
    std::fflush(out);
    std::fprintf(err, "%s: %s\n", ProgramName, text.constData());
}

void Runner::printName(const QByteArray &name)
{
    if (nameNeedsEscape(name)) {
        std::fputc('\\', out);
        const QByteArray escaped = escapeName(name);
        std::fwrite(escaped.constData(), 1, std::size_t(escaped.size()), out);
    } else {
        std::fwrite(name.constData(), 1, std::size_t(name.size()), out);
    }
}

void Runner::enqueue(Pending item)
{
    if (!verifier) {
        // Before the first file nothing waits, so a line's message can go out at once.
        if (item.kind != Kind::File) {
            report(item, FileOutcome());
            return;
        }
        // The first file tells where the list's files lie.
        const int workers = defaultWorkerCount(options.jobs, nativeName(item.entry.name));
        verifier = std::make_unique<OrderedVerifier>(workers);
    }
    // A full window drains to half, so that its files are handed out and their results
    // written in batches.
    if (pending.size() >= verifier->capacity()) {
        while (pending.size() > verifier->capacity() / 2)
            emitFront();
    }
    if (item.kind == Kind::File)
        verifier->push(item.entry.algorithm, nativeName(item.entry.name));
    pending.push_back(std::move(item));
}

void Runner::emitFront()
{
    const Pending item = std::move(pending.front());
    pending.pop_front();
    report(item, item.kind == Kind::File ? verifier->takeFront() : FileOutcome());
}

void Runner::report(const Pending &item, const FileOutcome &outcome)
{
    if (item.kind == Kind::TooLong) {
        if (!options.status)
            warning(quotedList + ": " + QByteArray::number(item.lineNumber) + ": line too long");
        return;
    }
    if (item.kind == Kind::Improper) {
        if (options.warn) {
            QByteArray text = quotedList + ": " + QByteArray::number(item.lineNumber)
                + ": improperly formatted ";
            if (item.algorithmHint >= 0) {
                const std::string_view tag = algorithmTag(item.algorithmHint);
                text += QByteArray(tag.data(), qsizetype(tag.size())) + ' ';
            }
            warning(text + "checksum line");
        }
        return;
    }

    if (outcome.state != FileOutcome::State::Computed) {
        if (options.ignoreMissing && outcome.state == FileOutcome::State::Missing)
            return;
        warning(quoteForMessage(item.entry.name) + ": " + outcome.reason.toLocal8Bit());
        ++counts.unreadable;
        if (!options.status) {
            printName(item.entry.name);
            std::fputs(": FAILED open or read\n", out);
        }
        return;
    }

    const bool match = checksumsMatch(outcome.checksum, QString::fromLatin1(item.entry.hex));
    if (match)
        counts.matched = true;
    else
        ++counts.mismatched;
    if (options.status || (match && options.quiet))
        return;
    printName(item.entry.name);
    std::fputs(match ? ": OK\n" : ": FAILED\n", out);
}

bool Runner::checkList(const QString &list)
{
    const bool isStdin = list == QLatin1String("-");
    QFile file;
    bool opened = false;
    if (isStdin) {
        opened = file.open(stdin, QIODevice::ReadOnly);
    } else {
        // By the bytes it was named with, UTF-8 or not.
        // QFile's own open, where that fails, gives the system's words for why.
        file.setFileName(list);
        opened = nativetext::openForReading(file, list) || file.open(QIODevice::ReadOnly);
    }
    quotedList = quoteForMessage(isStdin ? QByteArray("standard input")
                                         : QByteArray::fromStdString(nativetext::toNative(list)));
    if (!opened) {
        // A folder opens on some systems and fails on the first read on others.
        warning(quotedList + ": "
                + (QFileInfo(list).isDir() ? QByteArray("read error")
                                           : file.errorString().toLocal8Bit()));
        return false;
    }

    counts = Counts();
    const int listAlgorithm = isStdin ? -1 : algorithmFromListName(QFileInfo(list).fileName());
    int lastAlgorithm = -1;
    LineReader reader(file);
    QByteArray line;
    qint64 lineNumber = 0;
    bool readError = false;
    for (;;) {
        const LineReader::Result result = reader.next(line);
        if (result == LineReader::Result::End)
            break;
        if (result == LineReader::Result::ReadError) {
            readError = true;
            break;
        }
        ++lineNumber;
        if (line.startsWith('#'))
            continue;
        if (result == LineReader::Result::TooLong) {
            ++counts.misformatted;
            enqueue({Kind::TooLong, lineNumber, {}, -1});
            continue;
        }
        if (line.isEmpty())
            continue;

        std::optional<ChecksumLine> entry = parser.parse(line);
        if (!entry || (isStdin && entry->name == "-")) {
            ++counts.misformatted;
            const int hint = listAlgorithm >= 0 ? listAlgorithm : lastAlgorithm;
            enqueue({Kind::Improper, lineNumber, {}, hint});
            continue;
        }
        counts.properlyFormatted = true;
        lastAlgorithm = entry->algorithm;
        enqueue({Kind::File, lineNumber, std::move(*entry), -1});
    }
    while (!pending.empty())
        emitFront();

    if (readError) {
        warning(quotedList + ": read error");
        return false;
    }

    if (!counts.properlyFormatted) {
        warning(quotedList + ": no properly formatted checksum lines found");
        return false;
    }
    if (!options.status) {
        if (counts.misformatted)
            warning("WARNING: " + QByteArray::number(counts.misformatted)
                    + (counts.misformatted == 1 ? " line is" : " lines are")
                    + " improperly formatted");
        if (counts.unreadable)
            warning("WARNING: " + QByteArray::number(counts.unreadable)
                    + (counts.unreadable == 1 ? " listed file" : " listed files")
                    + " could not be read");
        if (counts.mismatched)
            warning("WARNING: " + QByteArray::number(counts.mismatched)
                    + (counts.mismatched == 1 ? " computed checksum" : " computed checksums")
                    + " did NOT match");
        if (options.ignoreMissing && !counts.matched)
            warning(quotedList + ": no file was verified");
    }
    return counts.matched && counts.mismatched == 0 && counts.unreadable == 0
        && (!options.strict || counts.misformatted == 0);
}

enum class Option { Check, IgnoreMissing, Quiet, Status, Strict, Warn, Jobs, Help };

struct LongOption
{
    const char *name;
    Option option;
};

constexpr LongOption LongOptions[] = {
    {"check", Option::Check},   {"ignore-missing", Option::IgnoreMissing},
    {"quiet", Option::Quiet},   {"status", Option::Status},
    {"strict", Option::Strict}, {"warn", Option::Warn},
    {"jobs", Option::Jobs},     {"help", Option::Help},
};

// The long option a name stands for: itself or, as GNU tools allow, an unambiguous
// abbreviation. Empty with the candidates in `possible` when there is none or several.
std::optional<Option> longOption(const QString &name, QByteArrayList &possible)
{
    for (const LongOption &entry : LongOptions) {
        if (name == QLatin1String(entry.name))
            return entry.option;
    }
    std::optional<Option> found;
    for (const LongOption &entry : LongOptions) {
        if (!name.isEmpty() && QLatin1String(entry.name).startsWith(name)) {
            possible << "'--" + QByteArray(entry.name) + "'";
            found = entry.option;
        }
    }
    return possible.size() == 1 ? found : std::nullopt;
}

void apply(Option option, Options &options, bool &help)
{
    // Of --quiet, --status and --warn the last one given counts.
    switch (option) {
    case Option::Check:
    case Option::Jobs:
        break;
    case Option::IgnoreMissing:
        options.ignoreMissing = true;
        break;
    case Option::Quiet:
        options.quiet = true;
        options.warn = options.status = false;
        break;
    case Option::Status:
        options.status = true;
        options.warn = options.quiet = false;
        break;
    case Option::Strict:
        options.strict = true;
        break;
    case Option::Warn:
        options.warn = true;
        options.quiet = options.status = false;
        break;
    case Option::Help:
        help = true;
        break;
    }
}

// Empty when the arguments are fine; else the message for standard error.
QByteArray parseOptions(const QStringList &arguments, Options &options, bool &help)
{
    bool onlyLists = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        const QByteArray text = argument.toLocal8Bit();
        if (onlyLists || argument == QLatin1String("-") || !argument.startsWith(QLatin1Char('-'))) {
            options.lists << argument;
            continue;
        }
        if (argument == QLatin1String("--")) {
            onlyLists = true;
            continue;
        }
        if (!argument.startsWith(QLatin1String("--"))) {
            for (const QChar letter : argument.mid(1)) {
                if (letter == QLatin1Char('c'))
                    apply(Option::Check, options, help);
                else if (letter == QLatin1Char('w'))
                    apply(Option::Warn, options, help);
                else
                    return "invalid option -- '" + QString(letter).toLocal8Bit() + "'";
            }
            continue;
        }

        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        const QString name = argument.mid(2, equals < 0 ? -1 : equals - 2);
        QByteArrayList possible;
        const std::optional<Option> option = longOption(name, possible);
        if (!option) {
            if (possible.isEmpty())
                return "unrecognized option '" + text + "'";
            return "option '" + text + "' is ambiguous; possibilities: " + possible.join(' ');
        }
        if (*option != Option::Jobs) {
            if (equals >= 0) {
                for (const LongOption &entry : LongOptions) {
                    if (entry.option == *option)
                        return "option '--" + QByteArray(entry.name)
                            + "' doesn't allow an argument";
                }
            }
            apply(*option, options, help);
            continue;
        }

        QString value;
        if (equals >= 0)
            value = argument.mid(equals + 1);
        else if (i + 1 < arguments.size())
            value = arguments.at(++i);
        else
            return "option '--jobs' requires an argument";
        bool ok = false;
        const int jobs = value.toInt(&ok);
        if (!ok || jobs < 1 || jobs > 1024)
            return "invalid number of jobs: " + quoteForMessage(value.toLocal8Bit())
                + " (from 1 to 1024)";
        options.jobs = jobs;
    }
    if (options.lists.isEmpty())
        options.lists << QStringLiteral("-");
    return {};
}

} // namespace

int runCheck(const QStringList &arguments, std::FILE *out, std::FILE *err)
{
    Options options;
    bool help = false;
    const QByteArray problem = parseOptions(arguments, options, help);
    if (!problem.isEmpty()) {
        std::fprintf(err, "%s: %s\nTry 'ksv --check --help' for more information.\n", ProgramName,
                     problem.constData());
        return 1;
    }
    if (help) {
        std::fputs(Usage, out);
        std::fflush(out);
        return 0;
    }

    Runner runner(options, out, err);
    bool allGood = true;
    for (const QString &list : std::as_const(options.lists))
        allGood = runner.checkList(list) && allGood;
    // A verdict that never reached its reader is no success.
    if (std::fflush(out) != 0 || std::ferror(out)) {
        std::fprintf(err, "%s: write error\n", ProgramName);
        return 1;
    }
    return allGood ? 0 : 1;
}

} // namespace checklist
