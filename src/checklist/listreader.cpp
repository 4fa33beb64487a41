/*
 * Cuts a byte source into lines and passes them to a ChecksumLineParser. next asks nextRaw for a
 * line in text, gives comments to the parser, which may change its section, skips empty lines and
 * has the rest parsed. nextRaw takes its bytes from buffer between start and end and calls fill
 * when they run out, so a line may span several reads.
 */
#include "listreader.h"

#include "platform.h"

#include <algorithm>
#include <cstring>

namespace checklist {

namespace {

constexpr std::size_t ReadSize = 64 * 1024;

} // namespace

ChecksumRead descriptorRead(int descriptor)
{
    return [descriptor](char *into, long long size) {
        return platform::readFile(descriptor, into, size);
    };
}

ChecksumRead textRead(std::string_view text)
{
    return [text, offset = std::size_t(0)](char *into, long long size) mutable {
        const std::size_t n = std::min(static_cast<std::size_t>(size), text.size() - offset);
        std::memcpy(into, text.data() + offset, n);
        offset += n;
        return static_cast<long long>(n);
    };
}

// ownParser is not built yet when it is passed on; the constructor called only binds a reference
// to it.
ListReader::ListReader(ChecksumRead source)
    : ListReader(std::move(source), ownParser)
{
}

ListReader::ListReader(ChecksumRead source, int nameAlgorithm)
    : ListReader(std::move(source), ownParser)
{
    ownParser.startList(nameAlgorithm);
}

// lineParser is held by reference and must outlive the reader.
ListReader::ListReader(ChecksumRead source, ChecksumLineParser &lineParser)
    : read(std::move(source))
    , parser(lineParser)
    , buffer(ReadSize, '\0')
{
}

bool ListReader::fill()
{
    start = end = 0;
    // Both flags stick: once the source has ended or failed it is not read again.
    if (atEnd || failed)
        return false;
    const long long n = read(&buffer[0], static_cast<long long>(buffer.size()));
    if (n < 0)
        failed = true;
    else if (n == 0)
        atEnd = true;
    else
        end = static_cast<std::size_t>(n);
    return n > 0;
}

ListReader::Raw ListReader::nextRaw()
{
    // Up to one byte more than the limit is held. A line is too long when more follows
    // that, even just its line end; at the very end the byte over the limit ends it.
    constexpr std::size_t Held = MaximumLineLength + 1;
    text.clear();
    bool tooLong = false;
    bool started = false;
    for (;;) {
        if (start == end && !fill()) {
            if (failed)
                return Raw::ReadError;
            // Bytes without a final line break still make a last line; only an end before the
            // first byte is the end of the list.
            if (!started)
                return Raw::End;
            break;
        }
        started = true;
        const char *from = buffer.data() + start;
        const auto *lineEnd = static_cast<const char *>(std::memchr(from, '\n', end - start));
        const std::size_t length = lineEnd ? std::size_t(lineEnd - from) : end - start;
        if (!tooLong) {
            const std::size_t kept = std::min(length, Held - text.size());
            text.append(from, kept);
            tooLong = kept < length;
        }
        start += length;
        if (lineEnd) {
            ++start;
            // With 16384 bytes and a "\r" before the "\n", text reaches 16385 and the line is too
            // long.
            tooLong = tooLong || text.size() == Held;
            break;
        }
    }
    if (tooLong) {
        // Only its first byte is looked at: whether it is a comment.
        text.resize(1);
        return Raw::TooLong;
    }
    if (!text.empty() && text.back() == '\r')
        text.pop_back();
    return Raw::Line;
}

ListReader::Result ListReader::next(ListLine &line)
{
    for (;;) {
        const Raw raw = nextRaw();
        if (raw == Raw::End)
            return Result::End;
        if (raw == Raw::ReadError)
            return Result::ReadError;
        // Counted before anything is skipped, so numbers match the lines of the file.
        ++number;
        // Tested before the length, so an overlong comment is skipped too; text is then just "#",
        // which starts no section.
        if (!text.empty() && text[0] == '#') {
            parser.takeComment(text);
            continue;
        }
        line.number = number;
        // line.entry keeps what the caller's last line left in it, so kind has to be checked
        // first.
        if (raw == Raw::TooLong) {
            line.kind = ListLine::Kind::TooLong;
            return Result::Line;
        }
        if (text.empty())
            continue;
        std::optional<ChecksumLine> entry = parser.parse(text);
        line.kind = entry ? ListLine::Kind::Entry : ListLine::Kind::Improper;
        line.entry = entry ? std::move(*entry) : ChecksumLine();
        return Result::Line;
    }
}

} // namespace checklist
