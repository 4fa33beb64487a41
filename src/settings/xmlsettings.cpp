#include "xmlsettings.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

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

XmlSettings::XmlSettings(const QString &baseName)
    : extension(QStringLiteral(".xml"))
{
    document.appendChild(document.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"utf-8\"")));
    root = document.createElement(QStringLiteral("Settings"));
    document.appendChild(root);
    setFileName(baseName);
}

XmlSettings::~XmlSettings() = default;

void XmlSettings::setFileName(const QString &baseName)
{
    QDir current;
    if (!current.exists(QStringLiteral("config")))
        current.mkpath(QStringLiteral("config"));
    filePath = QDir::currentPath() + QStringLiteral("/config/") + baseName + extension;
}

void XmlSettings::load()
{
    QMutexLocker locker(&mutex);
    // A missing or unreadable file yields no bytes and leaves the store as it is.
    QFile file(filePath);
    QDomDocument parsed;
    if (file.open(QIODevice::ReadOnly))
        parsed.setContent(file.readAll());
    file.close();

    for (QDomNode node = parsed.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QDomElement element = node.toElement();
        if (!element.isNull() && element.tagName() == QLatin1String("Settings")) {
            const QDomElement imported = document.importNode(element, true).toElement();
            document.replaceChild(imported, root);
            root = imported;
            return;
        }
    }
}

void XmlSettings::save()
{
    QMutexLocker locker(&mutex);
    root.setAttribute(QStringLiteral("version"), QCoreApplication::applicationVersion());

    // Written beside the old file and swapped in only when complete, so an interrupted
    // save never leaves a truncated settings file.
    QSaveFile file(filePath);
    // Unbuffered, so that a short write shows in write() and not only in a later flush.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        qDebug().noquote() << QStringLiteral("could not save: ") + filePath;
        return;
    }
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
