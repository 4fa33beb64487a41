#include "commandline.h"

#include "checksumsmatch.h"
#include "filechecksum.h"
#include "hashalgorithm.h"
#include "nativetext.h"
#include "platform.h"
#include "windowlibrary.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace commandline {

namespace {

const QString BoxTitle = QStringLiteral("Command Line Interface");

BoxPresenter &boxPresenter()
{
    static BoxPresenter presenter;
    return presenter;
}

void defaultPresenter(BoxIcon icon, const QString &title, const QString &text, Qt::TextFormat format)
{
    const QString plain = format == Qt::PlainText ? text : plainText(text);
    std::fprintf(stderr, "%s\n", plain.toLocal8Bit().constData());
    std::fflush(stderr);
    // A verification runs without the GUI; a box brings it up for as long as it is shown.
    if (!platform::hasDisplay())
        return;
    if (const WindowLibrary *gui = windowLibrary())
        gui->showBox(icon, title, text, format);
}

bool startsBlock(QStringView tag)
{
    static const QStringList blocks = {"p",  "div", "h1", "h2",  "h3",    "h4", "h5",        "h6",
                                       "ul", "ol",  "li", "pre", "table", "tr", "blockquote"};
    return blocks.contains(tag.toString(), Qt::CaseInsensitive);
}

QString decodedEntity(QStringView name)
{
    if (name == u"lt")
        return QStringLiteral("<");
    if (name == u"gt")
        return QStringLiteral(">");
    if (name == u"amp")
        return QStringLiteral("&");
    if (name == u"quot")
        return QStringLiteral("\"");
    if (name == u"apos")
        return QStringLiteral("'");
    if (name == u"nbsp")
        return QString(QChar::Nbsp);
    bool ok = false;
    const uint code = name.startsWith(u"#x", Qt::CaseInsensitive) ? name.mid(2).toUInt(&ok, 16)
        : name.startsWith(u'#')                                   ? name.mid(1).toUInt(&ok, 10)
                                                                  : 0;
    if (!ok || code == 0 || code > 0x10FFFF)
        return QString();
    const char32_t character = code;
    return QString::fromUcs4(&character, 1);
}

// The tail cut at every "/", empty parts dropped.
QStringList splitAtEverySlash(const QString &tail)
{
    return tail.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

// As above for the first two parts; the third is the rest of the tail.
QStringList splitFileToEnd(const QString &tail)
{
    QStringList parts;
    qsizetype pos = 0;
    while (parts.size() < 3) {
        while (pos < tail.size() && tail.at(pos) == QLatin1Char('/'))
            ++pos;
        if (pos >= tail.size())
            break;
        if (parts.size() == 2) {
            parts << tail.mid(pos);
            break;
        }
        const qsizetype end = tail.indexOf(QLatin1Char('/'), pos);
        parts << tail.mid(pos, end < 0 ? -1 : end - pos);
        pos = end < 0 ? tail.size() : end;
    }
    return parts;
}

bool hasSwitch(const QString &part, char letter)
{
    return !part.isEmpty() && part.at(0).toLower() == QLatin1Char(letter);
}

} // namespace

Grammar nativeGrammar()
{
    return platform::pathsContainSlash() ? Grammar::FileRunsToEnd : Grammar::CutAtEverySlash;
}

QString entryToOpen(const QString &tail)
{
    const std::string path = nativetext::toNative(tail);
    if (tail.isEmpty() || !platform::pathExists(path))
        return {};
    // QFileInfo would pass a relative name through UTF-8, losing the bytes that are not.
    return QDir::cleanPath(nativetext::fromNative(platform::absolutePath(path)));
}

std::optional<Request> parse(const QString &tail, Grammar grammar)
{
    const QStringList parts = grammar == Grammar::CutAtEverySlash ? splitAtEverySlash(tail)
                                                                  : splitFileToEnd(tail);
    if (parts.size() < 3)
        return std::nullopt;
    if (!hasSwitch(parts[0], 'a') || !hasSwitch(parts[1], 'c') || !hasSwitch(parts[2], 'f'))
        return std::nullopt;

    Request request;
    const QString algorithm = parts[0].mid(1).remove(QLatin1Char(' '));
    if (algorithm == QLatin1String("md5"))
        request.algorithm = HashAlgorithm::Md5;
    else if (algorithm == QLatin1String("sha1"))
        request.algorithm = HashAlgorithm::Sha1;
    else if (algorithm == QLatin1String("sha256"))
        request.algorithm = HashAlgorithm::Sha256;
    else if (algorithm == QLatin1String("sha512"))
        request.algorithm = HashAlgorithm::Sha512;
    else
        return std::nullopt;

    request.expected = parts[1].mid(1).remove(QLatin1Char(' '));

    QString file = parts[2].mid(1);
    qsizetype blanks = 0;
    while (blanks < file.size() && file.at(blanks) == QLatin1Char(' '))
        ++blanks;
    request.fileArgument = file.mid(blanks);
    return request;
}

QString plainText(const QString &richText)
{
    // As the toolkit's own conversion does it: blanks run together into one, a break
    // starts a line, and every block starts on a line of its own.
    QString plain;
    bool lineStart = true;
    qsizetype i = 0;
    const auto append = [&](const QString &part) {
        plain += part;
        lineStart = false;
    };
    const auto newLine = [&] {
        plain += QLatin1Char('\n');
        lineStart = true;
    };
    while (i < richText.size()) {
        const QChar c = richText.at(i);
        if (c == QLatin1Char('<')) {
            const qsizetype end = richText.indexOf(QLatin1Char('>'), i);
            if (end < 0)
                break;
            QStringView tag = QStringView(richText).mid(i + 1, end - i - 1).trimmed();
            if (tag.startsWith(u'/'))
                tag = tag.mid(1);
            qsizetype nameEnd = 0;
            while (nameEnd < tag.size() && tag.at(nameEnd).isLetterOrNumber())
                ++nameEnd;
            const QStringView name = tag.left(nameEnd);
            if (name.compare(u"br", Qt::CaseInsensitive) == 0 || (startsBlock(name) && !lineStart))
                newLine();
            i = end + 1;
        } else if (c == QLatin1Char('&')) {
            const qsizetype end = richText.indexOf(QLatin1Char(';'), i);
            const QString decoded = end > i && end - i <= 10
                ? decodedEntity(QStringView(richText).mid(i + 1, end - i - 1))
                : QString();
            if (decoded.isEmpty()) {
                append(QString(c));
                ++i;
            } else {
                append(decoded);
                i = end + 1;
            }
        } else if (c.isSpace()) {
            if (!lineStart && !plain.endsWith(QLatin1Char(' ')))
                append(QStringLiteral(" "));
            ++i;
        } else {
            append(QString(c));
            ++i;
        }
    }
    // A no-break space is kept apart from the blanks around it, and shown as a blank.
    return plain.replace(QChar::Nbsp, QLatin1Char(' '));
}

void setBoxPresenter(BoxPresenter presenter)
{
    boxPresenter() = std::move(presenter);
}

void presentBox(BoxIcon icon, const QString &title, const QString &text, Qt::TextFormat format)
{
    if (boxPresenter())
        boxPresenter()(icon, title, text, format);
    else
        defaultPresenter(icon, title, text, format);
}

} // namespace commandline

int showCommandLineError(const QString &tail)
{
    const QString text
        = QStringLiteral("<p>Error in arguments</b>: '%1'</p>")
              .arg(nativetext::forDisplay(tail).toHtmlEscaped())
        + QStringLiteral(
              "<b>Usage:</b><br/><em>start /wait ksv.exe /a ALGORITHM /c CHECKSUM /f FILE</em>"
              "<br/>Error Level: Valid=0 | Invalid=1 | Error=-1");
    commandline::presentBox(commandline::BoxIcon::Information, commandline::BoxTitle, text,
                            Qt::RichText);
    return -1;
}

int runCommandLine(const QString &tail)
{
    return runCommandLine(tail, commandline::nativeGrammar());
}

int runCommandLine(const QString &tail, commandline::Grammar grammar)
{
    const std::optional<commandline::Request> request = commandline::parse(tail, grammar);
    if (!request)
        return showCommandLineError(tail);

    // The bytes the system gave, which need not be UTF-8.
    const std::string path = nativetext::toNative(
        QString(request->fileArgument).remove(QLatin1Char('"')));
    if (!platform::pathExists(path)) {
        commandline::presentBox(commandline::BoxIcon::Warning, commandline::BoxTitle,
                                QStringLiteral("File '%1' not found.")
                                    .arg(nativetext::forDisplay(request->fileArgument)),
                                Qt::PlainText);
        return -1;
    }

    QString checksum;
    try {
        QFile file;
        const int descriptor = platform::openForReading(path);
        if (descriptor < 0
            || !file.open(descriptor, QIODevice::ReadOnly | QIODevice::Unbuffered,
                          QFileDevice::AutoCloseHandle))
            return -1;
        checksum = fileChecksum(request->algorithm, file);
    } catch (...) {
        return -1;
    }
    return checksumsMatch(checksum, request->expected) ? 0 : 1;
}
