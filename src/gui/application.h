#pragma once

#include <QApplication>

class MainWindow;

class Application : public QApplication
{
public:
    // The toolkit sees only the program's name (window systems take its class name from it)
    // and no arguments, so none of its own switches apply.
    explicit Application(const char *programName = "ksv");
    // The teardown: saves the settings if this run loaded them, deletes the main window,
    // ends the language manager.
    ~Application() override;

    // Brings the windowed program up; returns when the main window is shown, or early
    // when the system asked the program to end meanwhile.
    void initialize();

    // Ends every running event loop, nested ones included, as closing the window would;
    // the teardown still runs. Safe to call from any thread.
    static void requestTermination();
    static bool terminationRequested();

    MainWindow *mainWindow = nullptr;

private:
    bool settingsLoaded = false;
};
