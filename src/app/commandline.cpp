#include "commandline.h"

#include "application.h"
#include "checksumsmatch.h"
#include "filechecksum.h"
#include "hashalgorithm.h"
#include "platform.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextDocumentFragment>

#include <cstdio>
#include <memory>

namespace commandline {

namespace {

const QString BoxTitle = QStringLiteral("Command Line Interface");

BoxPresenter &boxPresenter()
{
    static BoxPresenter presenter;
    return presenter;
}

bool nobodyCanSee()
{
    const QString name = QGuiApplication::platformName();
    return name == QLatin1String("offscreen") || name == QLatin1String("minimal");
}

void defaultPresenter(QMessageBox::Icon icon, const QString &title, const QString &text,
                      Qt::TextFormat format)
{
    // A verification runs without the GUI; a box brings it up for as long as it is shown.
    std::unique_ptr<Application> gui;
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        gui = std::make_unique<Application>();

    const QString plain = format == Qt::PlainText
        ? text
        : QTextDocumentFragment::fromHtml(text).toPlainText();
    std::fprintf(stderr, "%s\n", plain.toLocal8Bit().constData());
    std::fflush(stderr);
    if (nobodyCanSee())
        return;
    QMessageBox box(icon, title, text, QMessageBox::Ok);
    box.setTextFormat(format);
    box.setDefaultButton(QMessageBox::NoButton);
    box.exec();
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
    if (tail.isEmpty() || !QFileInfo::exists(tail))
        return {};
    return QFileInfo(tail).absoluteFilePath();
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

void setBoxPresenter(BoxPresenter presenter)
{
    boxPresenter() = std::move(presenter);
}

void presentBox(QMessageBox::Icon icon, const QString &title, const QString &text,
                Qt::TextFormat format)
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
        = QStringLiteral("<p>Error in arguments</b>: '%1'</p>").arg(tail.toHtmlEscaped())
        + QStringLiteral(
              "<b>Usage:</b><br/><em>start /wait ksv.exe /a ALGORITHM /c CHECKSUM /f FILE</em>"
              "<br/>Error Level: Valid=0 | Invalid=1 | Error=-1");
    commandline::presentBox(QMessageBox::Information, commandline::BoxTitle, text, Qt::RichText);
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

    const QString path = QString(request->fileArgument).remove(QLatin1Char('"'));
    if (!QFileInfo::exists(path)) {
        commandline::presentBox(QMessageBox::Warning, commandline::BoxTitle,
                                QStringLiteral("File '%1' not found.").arg(request->fileArgument),
                                Qt::PlainText);
        return -1;
    }

    QString checksum;
    try {
        checksum = fileChecksum(request->algorithm, path);
    } catch (...) {
        return -1;
    }
    return checksumsMatch(checksum, request->expected) ? 0 : 1;
}
