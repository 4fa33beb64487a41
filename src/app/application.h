#pragma once

#include <QApplication>

class MainWindow;

class Application : public QApplication
{
public:
    // The toolkit sees no arguments, so none of its own switches apply.
    Application();
    // The teardown: saves the settings if this run loaded them, deletes the main window,
    // ends the language manager.
    ~Application() override;

    // Brings the windowed program up; returns when the main window is shown.
    void initialize();

    MainWindow *mainWindow = nullptr;

private:
    bool settingsLoaded = false;
};
