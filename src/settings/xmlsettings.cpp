#include "xmlsettings.h"

#include "platform.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamReader>

namespace {

// The program's own file is a few kilobytes and three levels deep. Larger or deeper files
// are refused before the DOM sees them: its parser and writer recurse once per level, and
// a deep file would overflow the stack on every save.
constexpr qint64 maximumFileSize = 1024 * 1024;
constexpr int maximumDepth = 16;

bool withinDepth(const QByteArray &content)
{
    QXmlStreamReader reader(content);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement && ++depth > maximumDepth)
            return false;
        if (token == QXmlStreamReader::EndElement)
            --depth;
    }
    return !reader.hasError();
}

// QDomNode::firstChildElement treats an empty name as "any element"; key paths must match
// exactly.
QDomElement firstChildNamed(const QDomElement &parent, const QString &name)
{
    for (QDomElement child = parent.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (child.tagName() == name)
            return child;
    }
    return {};
}

} // namespace

XmlSettings::XmlSettings(const QString &path)
{
    document.appendChild(document.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"utf-8\"")));
    root = document.createElement(QStringLiteral("Settings"));
    document.appendChild(root);
    setFileName(path);
}

XmlSettings::~XmlSettings() = default;

void XmlSettings::setFileName(const QString &path)
{
    filePath = path;
    // Only a file this store failed to load is kept aside.
    unreadable = false;
}

void XmlSettings::load()
{
    QMutexLocker locker(&mutex);
    unreadable = false;
    // A missing file leaves the store as it is; so does a file that is there but cannot be
    // used, which is kept aside at the next save. A link, a folder, a FIFO or a device is
    // not ours to read: opening a FIFO alone would wait for a writer for ever.
    if (refusesEntry())
        return;
    const std::string native = QFile::encodeName(filePath).toStdString();
    const int fd = platform::openRegularFile(native);
    QFile file;
    if (fd >= 0 && file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        unreadable = !loadFrom(file);
    else
        unreadable = platform::pathExists(native);
}

bool XmlSettings::refusesEntry() const
{
    const platform::EntryType type = platform::entryType(QFile::encodeName(filePath).toStdString());
    if (type == platform::EntryType::Missing || type == platform::EntryType::Regular)
        return false;
    qDebug().noquote() << QStringLiteral("settings file is not a regular file: ") + filePath;
    return true;
}

bool XmlSettings::loadFrom(QFile &file)
{
    // Read one byte past the limit: the size a file reports may be out of date or zero.
    const QByteArray content = file.read(maximumFileSize + 1);
    if (content.size() > maximumFileSize || !withinDepth(content))
        return false;
    QDomDocument parsed;
    if (!parsed.setContent(content))
        return false;

    for (QDomNode node = parsed.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QDomElement element = node.toElement();
        if (!element.isNull() && element.tagName() == QLatin1String("Settings")) {
            const QDomElement imported = document.importNode(element, true).toElement();
            document.replaceChild(imported, root);
            root = imported;
            return true;
        }
    }
    return false;
}

bool XmlSettings::keepUnreadableFile()
{
    const QString kept = filePath + QStringLiteral(".bad");
    const QString keptName = QFileInfo(kept).fileName();
    QFile::remove(kept);
    // A file the process may not read can still be moved aside.
    if (!copyFile(kept) && !QFile::rename(filePath, kept)) {
        qDebug().noquote() << QStringLiteral("could not keep unreadable settings as ") + keptName;
        return false;
    }
    unreadable = false;
    qDebug().noquote() << QStringLiteral("kept unreadable settings as ") + keptName;
    return true;
}

bool XmlSettings::copyFile(const QString &copyPath) const
{
    const int fd = platform::openRegularFile(QFile::encodeName(filePath).toStdString());
    QFile source;
    if (fd < 0 || !source.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return false;
    // A new file only: a link planted under the copy's name is not written through.
    QFile copy(copyPath);
    if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    char buffer[64 * 1024];
    for (;;) {
        const qint64 n = source.read(buffer, sizeof buffer);
        if (n == 0 && copy.flush())
            return true;
        if (n < 0 || copy.write(buffer, n) != n)
            break;
    }
    copy.remove();
    return false;
}

void XmlSettings::save()
{
    QMutexLocker locker(&mutex);
    root.setAttribute(QStringLiteral("version"), QCoreApplication::applicationVersion());
    // Checked again: a link may have been planted since the file was read.
    if (refusesEntry())
        return;
    // Rather no save than the only copy of the user's settings overwritten.
    if (unreadable && !keepUnreadableFile())
        return;

    // The first save of a new data folder makes the file's folder.
    const QString folder = QFileInfo(filePath).absolutePath();
    if (!QFileInfo(folder).isDir())
        QDir().mkpath(folder);
    // Written beside the old file and swapped in only when complete, so an interrupted
    // save never leaves a truncated settings file. Where the folder takes no new file but
    // the file itself may be written, it is written in place.
    QSaveFile file(filePath);
    file.setDirectWriteFallback(true);
    // Unbuffered, so that a short write shows in write() and not only in a later flush.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        qDebug().noquote() << QStringLiteral("could not save: ") + filePath;
        return;
    }
    // A run by another user (an administrator) leaves the file with its owner.
    platform::copyOwnership(QFile::encodeName(filePath).toStdString(), file.handle());
    const QByteArray data = document.toByteArray(2);
    if (file.write(data) != data.size() || !file.commit()) {
        file.cancelWriting();
        qDebug().noquote() << QStringLiteral("could not save all data in: ") + filePath;
    }
}

QVariant XmlSettings::valueAt(const QString &keyPath, const QVariant &defaultValue)
{
    QMutexLocker locker(&mutex);
    QDomElement element = root;
    for (const QString &part : keyPath.split(QLatin1Char('/'))) {
        element = firstChildNamed(element, part);
        if (element.isNull())
            return defaultValue;
    }
    if (element.hasAttribute(QStringLiteral("id")))
        return defaultValue;
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isText())
            return QVariant(node.toText().data());
    }
    return defaultValue;
}

void XmlSettings::setValueAt(const QString &keyPath, const QVariant &value)
{
    QMutexLocker locker(&mutex);
    QDomElement element = root;
    for (const QString &part : keyPath.split(QLatin1Char('/'))) {
        QDomElement child = firstChildNamed(element, part);
        if (child.isNull()) {
            child = document.createElement(part);
            element.appendChild(child);
        }
        element = child;
    }
    for (QDomNode node = element.firstChild(); !node.isNull();) {
        const QDomNode next = node.nextSibling();
        if (node.isText())
            element.removeChild(node);
        node = next;
    }
    element.appendChild(document.createTextNode(value.toString()));
}

QVariant XmlSettings::value(ConfigKey key, const QVariant &defaultValue)
{
    return valueAt(keys.value(key), defaultValue);
}

void XmlSettings::setValue(ConfigKey key, const QVariant &value)
{
    setValueAt(keys.value(key), value);
}
