/*
 * Implements the platform layer's calls, the desktop ones included, with the Windows API and the C
 * runtime. Texts are UTF-8 at the layer's border, and toUtf8 and fromUtf8 convert them around the
 * wide-character calls. Files are handed out as C runtime descriptors, whose underlying handle is
 * fetched where only the Windows API can do the work. runChild builds one command line, starts the
 * child with pipes, lets two readPipe threads collect the output and watches the time meanwhile.
 * The one state kept between calls is the termination handler, set by installTerminationHandler
 * and read by onConsoleEvent.
 */
#include "platform.h"
#include "platform_desktop.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

namespace platform {

namespace {

// Atomic because the system calls onConsoleEvent on a thread of its own. It is set once and not
// cleared again.
std::atomic<void (*)()> terminationHandler{nullptr};

// Converts length wide characters, without needing or adding an ending NUL. The first call only
// measures, the second fills: a single "é" has length 1 and size 2. Empty input and a failed
// conversion both give an empty string.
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

// The counterpart of toUtf8, again measuring first and then filling. The length is passed as an
// int, so the text must stay below 2 GiB.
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

std::string lastErrorText()
{
    // Read before anything else, as the calls below may replace the code. For the same reason
    // callers must come here straight after the call that failed.
    const DWORD code = ::GetLastError();
    wchar_t *buffer = nullptr;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the system allocates the text and stores its address in
    // buffer, hence the cast; LocalFree gives it back. FORMAT_MESSAGE_IGNORE_INSERTS leaves
    // placeholders such as %1 alone, since no arguments are passed for them.
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t *>(&buffer), 0, nullptr);
    // A code without a system text still gives something to show, such as "error 126".
    std::string text = length ? toUtf8(buffer, static_cast<int>(length))
                              : "error " + std::to_string(code);
    ::LocalFree(buffer);
    // System messages end in a line break, which would split the caller's own text.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

// One argument as the C runtime's parser reads it back: quoted where it holds blanks or
// quotes, with the backslashes before a quote doubled.
void appendQuoted(std::wstring &line, const std::wstring &argument)
{
    // An empty argument needs quotes too, or it would vanish from the line.
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        line += argument;
        return;
    }
    line += L'"';
    // Backslashes are held back until the character after them is known, because only a following
    // quote gives them a special meaning.
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Before a quote, n backslashes become 2n + 1: the doubled ones stand for themselves and
        // the last one escapes the quote, so a\"b is written as "a\\\"b". Before any other
        // character they stay as they are.
        line.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        line += c;
    }
    line.append(backslashes * 2, L'\\');
    line += L'"';
}

// What one readPipe thread works on. It lies on the stack of runChild, which waits for its threads
// before it returns. Each thread has its own target, so appending needs no lock.
struct PipeReader
{
    HANDLE pipe;
    std::string *target;
    std::size_t limit;
    // Set when the output would have passed limit; runChild turns it into TooMuchOutput.
    bool overflow;
};

// Thread function that empties one pipe into its target. ReadFile fails once the last write end is
// closed, which is the normal end of the loop.
DWORD WINAPI readPipe(void *parameter)
{
    auto *reader = static_cast<PipeReader *>(parameter);
    char buffer[65536];
    DWORD n = 0;
    while (::ReadFile(reader->pipe, buffer, sizeof buffer, &n, nullptr) && n > 0) {
        // The block that would pass the limit is dropped whole, so target never holds more than
        // limit bytes.
        if (reader->target->size() + n > reader->limit) {
            reader->overflow = true;
            break;
        }
        reader->target->append(buffer, n);
    }
    return 0;
}

// Handles the closing of the console, logoff and shutdown. Windows may end the process as soon as
// this returns, so the handler has to do its work before it returns.
BOOL WINAPI onConsoleEvent(DWORD event)
{
    switch (event) {
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        if (void (*handler)() = terminationHandler.load())
            handler();
        return TRUE;
    // FALSE passes other events on, so Ctrl+C keeps the behaviour it had.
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
    // Skips the program's name, which ends at its closing quote, or at the first blank when it is
    // not quoted. From "C:\My App\a.exe" -x "b c" the result is -x "b c", with the quotes of the
    // arguments kept.
    if (*p == L'"') {
        ++p;
        while (*p && *p != L'"')
            ++p;
        if (*p == L'"')
            ++p;
    } else {
        // Control characters count as blanks here, and the ending NUL stops the loop as well.
        while (*p > L' ')
            ++p;
    }
    while (*p && *p <= L' ')
        ++p;
    return toUtf8(p, static_cast<int>(::lstrlenW(p)));
}

// False here because the command line's tail keeps its quotes and "/" is not the separator Windows
// itself writes; isPathSeparator still accepts it.
bool pathsContainSlash()
{
    return false;
}

std::string userDataFolder()
{
    // MAX_PATH characters is the room SHGetFolderPathW asks for.
    wchar_t buffer[MAX_PATH] = {};
    // On failure the buffer stays empty, which is the answer we want.
    static_cast<void>(::SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, 0, buffer));
    return toUtf8(buffer, static_cast<int>(::lstrlenW(buffer)));
}

void openLocalPath(const std::string &path, std::function<void(bool opened)> done)
{
    if (path.empty())
        return;
    const std::wstring widePath = fromUtf8(path);
    // Above 32 is success; the shell has found a program or said that there is none.
    const auto result = reinterpret_cast<INT_PTR>(
        ::ShellExecuteW(nullptr, L"open", widePath.c_str(), L"", nullptr, SW_SHOWNORMAL));
    // Runs before this function returns, on the caller's thread. For an empty path it is not
    // called at all.
    if (done)
        done(result > 32);
}

// There is no display server to look for, so nothing is tested.
bool hasDisplay()
{
    return true;
}

// Owners are not carried over on Windows.
void copyOwnership(const std::string &, int) {}

bool showFatalError(const char *caption, const char *text)
{
    ::MessageBoxA(nullptr, text, caption, MB_ICONERROR | MB_OK);
    // Reached only after the user has closed the box, as MessageBoxA waits for that.
    return true;
}

bool isStream(const std::string &path)
{
    // No access rights asked: this opens the entry only to learn its type.
    const HANDLE handle = ::CreateFileW(fromUtf8(path).c_str(), 0,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS,
                                        nullptr);
    // FILE_FLAG_BACKUP_SEMANTICS above lets a folder be opened too; its type is a disk file's, so
    // it is no stream. An entry that cannot be opened is none either.
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    const DWORD type = ::GetFileType(handle);
    ::CloseHandle(handle);
    return type == FILE_TYPE_CHAR || type == FILE_TYPE_PIPE;
}

void installTerminationHandler(void (*handler)())
{
    // Stores the handler only while none is set, in one atomic step, so the first caller wins and
    // onConsoleEvent is registered once. The handler is stored before the registration, so an
    // event finds it in place.
    void (*expected)() = nullptr;
    if (!handler || !terminationHandler.compare_exchange_strong(expected, handler))
        return;
    ::SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

bool pathExists(const std::string &path)
{
    // Reads the attributes of the entry itself, so a link counts even when its target is gone.
    return ::GetFileAttributesW(fromUtf8(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

int openForReading(const std::string &path)
{
    // _O_BINARY keeps line ends and Ctrl+Z bytes as they are in the file. _O_NOINHERIT keeps the
    // file out of children, which runChild starts with handle inheritance turned on.
    const int fd = ::_wopen(fromUtf8(path).c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    // Zeroed so that after a failed _fstat64 the mode does not look like a folder's.
    struct _stat64 status = {};
    if (fd >= 0 && (::_fstat64(fd, &status) != 0 || (status.st_mode & _S_IFDIR))) {
        // Kept aside because _close may change errno, which the caller is to read.
        const int error = (status.st_mode & _S_IFDIR) ? EISDIR : errno;
        ::_close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

int openToRead(const std::string &path)
{
    // A folder does not open here at all.
    return openForReading(path);
}

// Missing covers each failure to read the attributes, not only an absent entry.
EntryType entryType(const std::string &path)
{
    const DWORD attributes = ::GetFileAttributesW(fromUtf8(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return EntryType::Missing;
    // Tested before the folder flag, since a link to a folder carries both.
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return EntryType::Link;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return EntryType::Folder;
    // The attributes do not tell a device or pipe from a file, so isStream opens the entry to find
    // out.
    return isStream(path) ? EntryType::Special : EntryType::Regular;
}

int openRegularFile(const std::string &path)
{
    // The reparse point itself, not what it leads to: a link is then no regular file.
    const HANDLE handle = ::CreateFileW(fromUtf8(path).c_str(), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT,
                                        nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return -1;
    FILE_ATTRIBUTE_TAG_INFO tag = {};
    // Checks the open handle and not the name, which could lead elsewhere by now. Devices and
    // pipes fail the first test, folders and links the last.
    if (::GetFileType(handle) != FILE_TYPE_DISK
        || !::GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &tag, sizeof tag)
        || (tag.FileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))) {
        ::CloseHandle(handle);
        return -1;
    }
    // On success the descriptor owns the handle, and closeFile ends both. Only after a failure
    // must the handle be closed here.
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (fd < 0)
        ::CloseHandle(handle);
    return fd;
}

// Keeps the next opened file from becoming descriptor 0 and being taken for standard input, so it
// belongs before other files are opened. True means that it was found closed.
bool occupyClosedStandardInput()
{
    if (::_get_osfhandle(0) != -1)
        return false;
    const int fd = ::_open("NUL", _O_RDONLY | _O_BINARY);
    // _open takes the lowest free descriptor, so 0 is the expected result and stays open.
    if (fd > 0)
        ::_close(fd);
    return true;
}

// Must run before the first output to the stream, as setvbuf requires. A regular file keeps its
// default buffering.
void writeWholeLinesUnlessFile(std::FILE *stream)
{
    struct _stat64 status;
    if (::_fstat64(::_fileno(stream), &status) == 0 && (status.st_mode & _S_IFREG))
        return;
    // The C runtime here buffers such a stream as a whole, not by lines.
    std::setvbuf(stream, nullptr, _IOLBF, 64 * 1024);
}

std::size_t wholeWriteSize(std::FILE *)
{
    // A pipe here promises no write of several lines whole.
    return 0;
}

// -1 stands for a missing or other kind of entry, so that 0 is left to mean an empty file.
long long regularFileSize(const std::string &path)
{
    struct _stat64 status;
    if (::_wstat64(fromUtf8(path).c_str(), &status) != 0 || !(status.st_mode & _S_IFREG))
        return -1;
    return status.st_size;
}

// Also resolves "." and "..", which the POSIX version leaves in the path. Whatever fails, the path
// goes back unchanged.
std::string absolutePath(const std::string &path)
{
    const std::wstring wide = fromUtf8(path);
    // Asked for its size, the call counts the ending NUL; when it fills the buffer, it does not.
    // For a.txt in C:\w, size is 11 and length is 10.
    const DWORD size = ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (wide.empty() || size == 0)
        return path;
    std::wstring full(size, L'\0');
    const DWORD length = ::GetFullPathNameW(wide.c_str(), size, &full[0], nullptr);
    // length reaches size only if the result has grown between the two calls, for instance because
    // the current folder has changed.
    if (length == 0 || length >= size)
        return path;
    return toUtf8(full.c_str(), static_cast<int>(length));
}

long long readFile(int descriptor, char *buffer, long long size)
{
    // _read takes no count above INT_MAX. A larger request is cut to that and comes back short, so
    // a caller that needs all the bytes has to loop.
    const unsigned int count = size > INT_MAX ? INT_MAX : static_cast<unsigned int>(size);
    return ::_read(descriptor, buffer, count);
}

// Returns the bytes read, 0 at or past the end and -1 on an error. The offset travels in the
// OVERLAPPED structure, but on a handle opened for synchronous use ReadFile also moves the
// position, from which a later readFile would go on.
long long readFileAt(int descriptor, char *buffer, long long size, long long offset)
{
    const HANDLE file = reinterpret_cast<HANDLE>(::_get_osfhandle(descriptor));
    if (file == INVALID_HANDLE_VALUE)
        return -1;
    OVERLAPPED at = {};
    // The offset is split into two 32-bit halves: 5 GiB, 5368709120, becomes OffsetHigh 1 and
    // Offset 1073741824.
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(static_cast<unsigned long long>(offset) >> 32);
    const DWORD count = size > INT_MAX ? INT_MAX : static_cast<DWORD>(size);
    DWORD read = 0;
    // With an explicit offset, the end of the file is reported as an error; it becomes 0 here, as
    // readFile has it.
    if (!::ReadFile(file, buffer, count, &read, &at))
        return ::GetLastError() == ERROR_HANDLE_EOF ? 0 : -1;
    return read;
}

void closeFile(int descriptor)
{
    ::_close(descriptor);
}

void *loadLibrary(const char *baseName, std::string &error)
{
    // Only the program's own folder and the system's: never the current directory.
    const std::wstring file = fromUtf8(std::string(baseName) + ".dll");
    // A base name such as "core" becomes "core.dll", without the "lib" that the POSIX version puts
    // in front.
    HMODULE library = ::LoadLibraryExW(file.c_str(), nullptr,
                                       LOAD_LIBRARY_SEARCH_APPLICATION_DIR
                                           | LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
    if (!library)
        error = lastErrorText();
    return reinterpret_cast<void *>(library);
}

void *librarySymbol(void *library, const char *name, std::string &error)
{
    const FARPROC symbol = ::GetProcAddress(static_cast<HMODULE>(library), name);
    // The error text is fetched at once, before another call can replace the code.
    if (!symbol)
        error = lastErrorText();
    return reinterpret_cast<void *>(symbol);
}

bool isPathSeparator(char c)
{
    return c == '/' || c == '\\';
}

// Names come without the folder in front, in the order the system gives them. False means that the
// search could not be started.
bool forEachFolderEntry(const std::string &folder,
                        const std::function<void(const std::string &name)> &found)
{
    // An empty folder name means the current folder, so the pattern becomes ".\*"; "C:\w" becomes
    // "C:\w\*", and a separator already at the end is not doubled.
    std::string pattern = folder.empty() ? std::string(".") : folder;
    if (!isPathSeparator(pattern.back()))
        pattern += '\\';
    WIN32_FIND_DATAW entry;
    // FindExInfoBasic leaves out the short 8.3 names, which are not used here, and the large fetch
    // gets more entries with each query.
    const HANDLE search = ::FindFirstFileExW(fromUtf8(pattern + '*').c_str(), FindExInfoBasic,
                                             &entry, FindExSearchNameMatch, nullptr,
                                             FIND_FIRST_EX_LARGE_FETCH);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    // Starting the search already delivers the first entry, so it is handled before the next one
    // is asked for.
    do {
        const std::string name = toUtf8(entry.cFileName, static_cast<int>(wcslen(entry.cFileName)));
        if (name != "." && name != "..")
            found(name);
    } while (::FindNextFileW(search, &entry));
    ::FindClose(search);
    return true;
}

bool isOnRotationalDisk(const std::string &)
{
    // Asking the storage driver needs a handle to the volume; parallel reads are the
    // default there.
    return false;
}

std::string programFolder()
{
    wchar_t buffer[32768];
    const DWORD length = ::GetModuleFileNameW(nullptr, buffer, 32768);
    // A path that does not fit is cut and reported with the buffer's full size, so that result is
    // refused too.
    if (length == 0 || length >= 32768)
        return {};
    std::string program = toUtf8(buffer, static_cast<int>(length));
    // Drops the last separator and the program's name: C:\App\a.exe gives C:\App.
    return program.substr(0, program.find_last_of("\\/"));
}

// Settings and user data share one folder here; the XDG variables of the POSIX version play no
// part.
std::string configFolder()
{
    return userDataFolder();
}

bool isFileStartCached(const std::string &)
{
    // The system keeps no record a program can ask of which parts of a file it caches;
    // isOnRotationalDisk never asks for one worker here either.
    return false;
}

// Runs program to its end and collects its two outputs, each up to outputLimit bytes. When a pipe
// cannot be made or the child cannot be started, run goes back as it was constructed.
ChildRun runChild(const std::string &program, const std::vector<std::string> &arguments,
                  int timeoutMs, std::size_t outputLimit, const std::atomic<bool> *stop)
{
    ChildRun run;
    std::wstring line;
    // Windows passes a child one line and not a list, so each argument is quoted for the child to
    // split again. The program's name comes first, as argument 0.
    appendQuoted(line, fromUtf8(program));
    for (const std::string &argument : arguments) {
        line += L' ';
        appendQuoted(line, fromUtf8(argument));
    }

    // TRUE makes the handles created with it inheritable. That covers both ends of each pipe, so
    // the read ends are taken out again below.
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE outRead = nullptr, outWrite = nullptr, errRead = nullptr, errWrite = nullptr;
    if (!::CreatePipe(&outRead, &outWrite, &inherit, 0))
        return run;
    if (!::CreatePipe(&errRead, &errWrite, &inherit, 0)) {
        ::CloseHandle(outRead);
        ::CloseHandle(outWrite);
        return run;
    }
    // Only the child's ends are inherited.
    ::SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
    ::SetHandleInformation(errRead, HANDLE_FLAG_INHERIT, 0);
    // The child reads an empty input instead of sharing this process's standard input.
    const HANDLE input = ::CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                       &inherit, OPEN_EXISTING, 0, nullptr);

    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = outWrite;
    startup.hStdError = errWrite;
    PROCESS_INFORMATION process = {};
    const std::wstring wideProgram = fromUtf8(program);
    // CreateProcessW may write into the command line, so it gets the string's own buffer. The
    // program is also named apart from the line, so it is not worked out from the line's first
    // word. This process's write ends are closed right after, since readPipe would not see the end
    // of the output while one is open.
    const BOOL created = ::CreateProcessW(wideProgram.c_str(), &line[0], nullptr, nullptr, TRUE,
                                          CREATE_NO_WINDOW, nullptr, nullptr, &startup, &process);
    ::CloseHandle(outWrite);
    ::CloseHandle(errWrite);
    if (input != INVALID_HANDLE_VALUE)
        ::CloseHandle(input);
    if (!created) {
        ::CloseHandle(outRead);
        ::CloseHandle(errRead);
        return run;
    }
    ::CloseHandle(process.hThread);

    PipeReader readers[2] = {{outRead, &run.output, outputLimit, false},
                             {errRead, &run.errors, outputLimit, false}};
    // One thread for each pipe: reading them in turn could block on one while the child waits for
    // room in the other.
    HANDLE threads[2] = {::CreateThread(nullptr, 0, readPipe, &readers[0], 0, nullptr),
                         ::CreateThread(nullptr, 0, readPipe, &readers[1], 0, nullptr)};
    // GetTickCount64 counts from the system's start, so setting the clock does not move the
    // deadline.
    const ULONGLONG deadline = ::GetTickCount64() + static_cast<ULONGLONG>(timeoutMs);
    bool killed = false;
    // The threads are waited for one after the other. killed carries over, so after an early end
    // the second thread gets no further time.
    for (HANDLE thread : threads) {
        if (!thread) {
            killed = true;
            continue;
        }
        while (!killed) {
            const ULONGLONG now = ::GetTickCount64();
            // The values are unsigned, so a deadline already passed must become 0 and not a huge
            // difference.
            const DWORD left = now < deadline ? static_cast<DWORD>(deadline - now) : 0;
            // Waits at most 100 ms at a time so that stop is noticed soon. A finished thread
            // leaves the loop at once.
            if (::WaitForSingleObject(thread, left < 100 ? left : 100) != WAIT_TIMEOUT)
                break;
            if (stop && stop->load()) {
                run.end = ChildRun::End::Stopped;
                killed = true;
            } else if (left <= 100) {
                run.end = ChildRun::End::TimedOut;
                killed = true;
            }
        }
        if (readers[0].overflow || readers[1].overflow) {
            run.end = ChildRun::End::TooMuchOutput;
            killed = true;
        }
        if (killed)
            ::TerminateProcess(process.hProcess, 1);
        ::WaitForSingleObject(thread, INFINITE);
        ::CloseHandle(thread);
    }
    // A child may close its outputs and go on running; it gets what is left of its time.
    if (!killed) {
        const ULONGLONG now = ::GetTickCount64();
        const DWORD left = now < deadline ? static_cast<DWORD>(deadline - now) : 0;
        if (::WaitForSingleObject(process.hProcess, left) == WAIT_TIMEOUT) {
            run.end = ChildRun::End::TimedOut;
            killed = true;
            ::TerminateProcess(process.hProcess, 1);
        }
    }
    ::WaitForSingleObject(process.hProcess, INFINITE);
    // Read only after the wait above, because a running process reports a placeholder code.
    DWORD status = 0;
    if (!killed && ::GetExitCodeProcess(process.hProcess, &status)) {
        run.end = ChildRun::End::Exited;
        // A child ended by an unhandled exception also counts as Exited, with the exception's
        // code: 0xC0000005 becomes -1073741819. Crashed is left for a code that cannot be read.
        run.exitStatus = static_cast<int>(status);
    } else if (!killed) {
        run.end = ChildRun::End::Crashed;
    }
    ::CloseHandle(process.hProcess);
    ::CloseHandle(outRead);
    ::CloseHandle(errRead);
    return run;
}

bool isFolder(const std::string &path)
{
    const DWORD attributes = ::GetFileAttributesW(fromUtf8(path).c_str());
    // INVALID_FILE_ATTRIBUTES has all bits set, the folder bit too, so it must be ruled out first.
    // A link to a folder carries that bit and counts as a folder.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Volume serial number and file index together identify a file, so two hard links are the same
// file. The path is opened without asking for access rights, and with the flag that allows
// folders.
bool isSameFile(const std::string &path, int descriptor)
{
    const HANDLE named = ::CreateFileW(fromUtf8(path).c_str(), 0,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (named == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION a;
    BY_HANDLE_FILE_INFORMATION b;
    // This handle belongs to the descriptor and stays open; only the one opened here is closed.
    const auto open = reinterpret_cast<HANDLE>(::_get_osfhandle(descriptor));
    const bool same = open != INVALID_HANDLE_VALUE && ::GetFileInformationByHandle(named, &a)
        && ::GetFileInformationByHandle(open, &b)
        && a.dwVolumeSerialNumber == b.dwVolumeSerialNumber
        && a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
    ::CloseHandle(named);
    return same;
}

} // namespace platform
