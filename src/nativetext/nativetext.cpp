/*
 * Carries arbitrary bytes through a QString and back without loss. fromNative decodes the valid
 * stretches and maps each other byte to a lone low surrogate, which toNative recognises and turns
 * back into that byte. Display and file opening both start from the bytes toNative restores.
 */
#include "nativetext.h"

#include "nativebytes.h"
#include "platform.h"

namespace nativetext {

namespace {

constexpr char16_t KeptByteBase = 0xDC00;

// A kept byte is a low surrogate on its own; one after a high surrogate is half of a
// character outside the Basic Multilingual Plane.
bool isKeptByte(const QString &text, qsizetype i)
{
    const char16_t unit = text.at(i).unicode();
    // U+1F4A9 is stored as D83D DCA9; its second unit lies in the range but follows a high
    // surrogate, so it is left as text.
    return unit >= KeptByteBase + 0x80 && unit <= KeptByteBase + 0xFF
        && (i == 0 || !text.at(i - 1).isHighSurrogate());
}

} // namespace

QString fromNative(const std::string &bytes)
{
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
    const std::size_t size = bytes.size();
    QString text;
    std::size_t runStart = 0;
    std::size_t i = 0;
    while (i < size) {
        const std::size_t length = sequenceLength(data + i, size - i);
        if (length) {
            i += length;
            continue;
        }
        text += QString::fromUtf8(bytes.data() + runStart, qsizetype(i - runStart));
        // ASCII bytes are sequences of length 1, so a byte that gets here is at least 0x80: E9
        // becomes U+DCE9, within the range isKeptByte tests.
        text += QChar(char16_t(KeptByteBase + data[i]));
        runStart = ++i;
    }
    text += QString::fromUtf8(bytes.data() + runStart, qsizetype(size - runStart));
    return text;
}

std::string toNative(const QString &text)
{
    std::string bytes;
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isKeptByte(text, i))
            continue;
        bytes += text.mid(runStart, i - runStart).toStdString();
        bytes += char(text.at(i).unicode() - KeptByteBase);
        runStart = i + 1;
    }
    bytes += text.mid(runStart).toStdString();
    return bytes;
}

// One way only: the replaced bytes cannot be recovered from the result, so it must not be used to
// open a file.
QString forDisplay(const QString &text)
{
    return QString::fromStdString(displayBytes(toNative(text)));
}

bool openForReading(QFile &file, const QString &path, QIODevice::OpenMode mode)
{
    const int descriptor = platform::openForReading(toNative(path));
    // AutoCloseHandle hands the descriptor to the QFile, which closes it with itself.
    return descriptor >= 0
        && file.open(descriptor, mode | QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
}

} // namespace nativetext
