#include "windowmodes.h"

#include "application.h"
#include "platform_desktop.h"
#include "resources.h"

#include <QGuiApplication>
#include <QMessageBox>

#include <memory>

namespace gui {

namespace {

bool nobodyCanSee()
{
    const QString name = QGuiApplication::platformName();
    return name == QLatin1String("offscreen") || name == QLatin1String("minimal");
}

} // namespace

int runWindowed(const QString &entry)
{
    resources::registerImages();
    // An exception ends it here too: the unwinding runs the teardown before any box.
    auto app = std::make_unique<Application>();

    if (!entry.isEmpty())
        app->setProperty("AUTO_ADD", entry);
    platform::installTerminationHandler(&Application::requestTermination);
    app->initialize();
    // A termination during start-up has already ended the loops it could reach.
    const int result = Application::terminationRequested() ? 0 : Application::exec();
    // The teardown still builds the hidden options dialog, whose form uses the pictures.
    app.reset();
    resources::releaseImages();
    return result;
}

void showCommandLineBox(commandline::BoxIcon icon, const QString &title, const QString &text,
                        Qt::TextFormat format)
{
    std::unique_ptr<Application> app;
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        app = std::make_unique<Application>();
    if (nobodyCanSee())
        return;
    QMessageBox box(icon == commandline::BoxIcon::Warning ? QMessageBox::Warning
                                                          : QMessageBox::Information,
                    title, text, QMessageBox::Ok);
    box.setTextFormat(format);
    box.setDefaultButton(QMessageBox::NoButton);
    box.exec();
}

void showFatalError(const char *caption, const char *text)
{
    if (QCoreApplication::instance())
        return;
    int argc = 1;
    char name[] = "ksv";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    if (nobodyCanSee())
        return;
    QMessageBox box(QMessageBox::Critical, QString::fromLocal8Bit(caption),
                    QString::fromLocal8Bit(text), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace gui
