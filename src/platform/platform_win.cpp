#include "platform.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>

#include <atomic>

namespace platform {

namespace {

std::atomic<void (*)()> terminationHandler{nullptr};

std::string toUtf8(const wchar_t *text, int length)
{
    if (length <= 0)
        return {};
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    if (size <= 0)
        return {};
    std::string result(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text, length, &result[0], size, nullptr, nullptr);
    return result;
}

std::wstring fromUtf8(const std::string &text)
{
    if (text.empty())
        return {};
    const int length = static_cast<int>(text.size());
    const int size = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
    if (size <= 0)
        return {};
    std::wstring result(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), length, &result[0], size);
    return result;
}

BOOL WINAPI onConsoleEvent(DWORD event)
{
    switch (event) {
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        if (void (*handler)() = terminationHandler.load())
            handler();
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

// argv went through the C runtime's quote rules; the grammar wants the raw text.
std::string commandLineTail(int, char *[])
{
    const wchar_t *p = ::GetCommandLineW();
    if (!p)
        return {};
    if (*p == L'"') {
        ++p;
        while (*p && *p != L'"')
            ++p;
        if (*p == L'"')
            ++p;
    } else {
        while (*p > L' ')
            ++p;
    }
    while (*p && *p <= L' ')
        ++p;
    return toUtf8(p, static_cast<int>(::lstrlenW(p)));
}

bool pathsContainSlash()
{
    return false;
}

std::string userDataFolder()
{
    wchar_t buffer[MAX_PATH] = {};
    // On failure the buffer stays empty, which is the answer we want.
    static_cast<void>(::SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, 0, buffer));
    return toUtf8(buffer, static_cast<int>(::lstrlenW(buffer)));
}

void openLocalPath(const std::string &path)
{
    if (path.empty())
        return;
    const std::wstring widePath = fromUtf8(path);
    ::ShellExecuteW(nullptr, L"open", widePath.c_str(), L"", nullptr, SW_SHOWNORMAL);
}

bool hasDisplay()
{
    return true;
}

void useHeadlessBackend() {}

void showFatalError(const char *caption, const char *text)
{
    ::MessageBoxA(nullptr, text, caption, MB_ICONERROR | MB_OK);
}

void installTerminationHandler(void (*handler)())
{
    void (*expected)() = nullptr;
    if (!handler || !terminationHandler.compare_exchange_strong(expected, handler))
        return;
    ::SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

bool isOnRotationalDisk(const std::string &)
{
    // Asking the storage driver needs a handle to the volume; parallel reads are the
    // default there.
    return false;
}

} // namespace platform
