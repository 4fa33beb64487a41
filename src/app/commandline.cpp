#include "commandline.h"

#include "nativetext.h"
#include "platform.h"
#include "verdict.h"

#include <QDir>

namespace commandline {

namespace {

BoxPresenter &boxPresenter()
{
    static BoxPresenter presenter;
    return presenter;
}

QString fromUtf8(const std::string &text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The verdict's boxes, passed to the presenter of the moment.
void presentVerdictBox(BoxIcon icon, const std::string &title, const std::string &text,
                       BoxFormat format)
{
    presentBox(icon, fromUtf8(title), fromUtf8(text),
               format == BoxFormat::Rich ? Qt::RichText : Qt::PlainText);
}

} // namespace

QString entryToOpen(const QString &tail)
{
    const std::string path = nativetext::toNative(tail);
    if (!tailNamesEntry(path))
        return {};
    // QFileInfo would pass a relative name through UTF-8, losing the bytes that are not.
    return QDir::cleanPath(nativetext::fromNative(platform::absolutePath(path)));
}

QString plainText(const QString &richText)
{
    return fromUtf8(plainTextOf(richText.toStdString()));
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
        showBoxOrText(icon, title.toStdString(), text.toStdString(),
                      format == Qt::PlainText ? BoxFormat::Plain : BoxFormat::Rich);
}

} // namespace commandline

int showCommandLineError(const QString &tail)
{
    return commandline::reportArgumentError(nativetext::toNative(tail),
                                            commandline::presentVerdictBox);
}

int runCommandLine(const QString &tail, commandline::Grammar grammar)
{
    return commandline::runVerdict(nativetext::toNative(tail), grammar,
                                   commandline::presentVerdictBox);
}
