#pragma once

#include <QByteArray>

#include <fcntl.h>
#include <unistd.h>

// Writes a file named by the system's own bytes: Qt's file functions would take the name
// as UTF-8 and lose its other bytes.
[[nodiscard]] inline bool writeNativeFile(const QByteArray &path, const QByteArray &content)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, content.constData(), std::size_t(content.size()))
        == content.size();
    return ::close(fd) == 0 && written;
}
