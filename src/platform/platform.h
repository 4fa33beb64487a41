#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <cstdio>
#include <string>
#include <vector>

// The few services that differ between operating systems. The interface uses plain C++
// types only, so that each implementation compiles on its own; texts are UTF-8, and paths
// are in the system's own form: the bytes the system gave under POSIX, UTF-8 under Windows.
namespace platform {

// The text that follows the program's name on the command line, as the system gave it.
std::string commandLineTail(int argc, char *argv[]);

// True where file paths are written with "/", which the command-line grammar also uses
// to separate its switches.
bool pathsContainSlash();

// False when no person can see a window: no display server accepts a connection and no
// windowing backend without a display was chosen by the user.
bool hasDisplay();

// Gives the open file behind descriptor the owner and group of the file at path, where
// they differ and the process may change them; otherwise nothing changes. The path is in
// the system's own encoding.
void copyOwnership(const std::string &path, int descriptor);

// Shows the last-resort error where the system has a box of its own, and returns true;
// elsewhere writes it to standard error and returns false. Works without an application
// object.
bool showFatalError(const char *caption, const char *text);

// True when the path names a stream rather than stored data: a FIFO, a socket or a
// character device. Such a thing may never end, and opening a FIFO waits for a writer.
bool isStream(const std::string &path);

// True when the path names an existing entry of any kind.
bool pathExists(const std::string &path);

// Opens a file, not a folder, for reading; the descriptor, or -1 with errno telling why
// (EISDIR for a folder).
int openForReading(const std::string &path);
// As openForReading, one system call cheaper for a caller that reads anyway: a folder may
// open, and then its first read fails with errno EISDIR.
int openToRead(const std::string &path);

// What lies at path, a final symbolic link not followed: Special is a FIFO, a device or
// a socket.
enum class EntryType { Missing, Regular, Folder, Link, Special };
EntryType entryType(const std::string &path);

// Opens the regular file at path for reading, never through a symbolic link and never
// waiting for a FIFO's writer: the descriptor, or -1 for anything else.
int openRegularFile(const std::string &path);

// Where standard input is closed, opens the null device in its place, so that no file
// opened later gets its descriptor and is read as standard input; true then.
bool occupyClosedStandardInput();

// Where stream does not lead to a regular file (a pipe that other processes write to as
// well, a terminal), each of its lines goes out whole in one write from here on. Call
// before anything is written to it.
void writeWholeLinesUnlessFile(std::FILE *stream);
// The most bytes one write to stream keeps whole, so that several lines may go out
// together uncut, where stream leads to a pipe or a device that is no terminal (PIPE_BUF);
// 0 for a regular file, a terminal (a person reads line by line), and where the system
// promises nothing.
std::size_t wholeWriteSize(std::FILE *stream);

// The size in bytes of the regular file at path; -1 for anything else or nothing.
long long regularFileSize(const std::string &path);

// The path joined to the current folder unless it is absolute already; "." and ".." are
// left in place under POSIX. The path itself on failure.
std::string absolutePath(const std::string &path);
// Reads at most size bytes from a descriptor of openForReading, again when a signal cut
// the read short: the number read, 0 at the end, negative with errno set on failure.
long long readFile(int descriptor, char *buffer, long long size);
// As readFile, at offset, and safe from several threads at once on one descriptor.
long long readFileAt(int descriptor, char *buffer, long long size, long long offset);
void closeFile(int descriptor);

// Loads the shared library of this base name ("kestrune-gui" is libkestrune-gui.so or
// kestrune-gui.dll) as the program's run path finds it. Null on failure, with the
// loader's own message in error.
void *loadLibrary(const char *baseName, std::string &error);

// An exported function of a loaded library; null on failure, with the loader's message.
void *librarySymbol(void *library, const char *name, std::string &error);
// True for a character that separates the folders of a path: "/", and "\\" too on Windows.
bool isPathSeparator(char c);

// Calls found with the name of each entry of the folder ("." and ".." left out), in the
// order the system lists them, reading the folder once; false when it cannot be read.
bool forEachFolderEntry(const std::string &folder,
                        const std::function<void(const std::string &name)> &found);

// Reads the regular file at path whole into content when it holds at most limit bytes;
// false for anything else (a folder, a stream, a link, a larger file, no access). Opens
// through openRegularFile, so it never waits for a FIFO's writer.
bool readSmallRegularFile(const std::string &path, long long limit, std::string &content);

// True when the file or folder at path lies on a rotational (spinning) disk; false when it
// does not or the system cannot tell.
bool isOnRotationalDisk(const std::string &path);

// True when the first block of the regular file at path is in the system's page cache, so
// that reading it waits for no disk (and for an empty file); false when it is not, for
// anything but a regular file, and where the system cannot tell. Never waits for a FIFO's
// writer, and reads nothing of the file.
bool isFileStartCached(const std::string &path);
// Whether reading a file with several threads at once costs no seeks: false where it lies
// on a rotational disk and its start is not in the page cache (as the two calls above
// tell), since a spinning disk would seek between the threads' places.
bool parallelReadsPay(const std::string &path);

// The folder that holds the running program's own file, links resolved; empty when the
// system does not tell.
std::string programFolder();

// The per-user configuration folder as the desktop defines it ($XDG_CONFIG_HOME, else
// ~/.config; the roaming application data on Windows), found without Qt for the command
// line; empty when unknown. userDataFolder (platform_desktop.h) is the same folder through
// Qt, whose test mode moves it.
std::string configFolder();

// What became of a child process run by runChild.
struct ChildRun
{
    enum class End {
        Exited,        // ended by itself; exitStatus holds its status
        NotStarted,    // the program could not be run
        TimedOut,      // killed at the time limit
        TooMuchOutput, // killed when one of its outputs passed the limit
        Crashed,       // ended by a signal or an exception
        Stopped,       // killed when the caller asked
    };
    End end = End::NotStarted;
    int exitStatus = -1;
    std::string output; // its standard output
    std::string errors; // its standard error
};

// Runs the program at an absolute path with these arguments (not counting its own name),
// never through a shell, with empty standard input and the environment of this process.
// Collects its standard output and error; a child that writes more than outputLimit bytes
// to either, or runs longer than timeoutMs, is killed; so is one still running when stop,
// where given, turns true (it is looked at every tenth of a second).
ChildRun runChild(const std::string &program, const std::vector<std::string> &arguments,
                  int timeoutMs, std::size_t outputLimit,
                  const std::atomic<bool> *stop = nullptr);

// True when the path names a folder, following links.
bool isFolder(const std::string &path);

// True when the path names the very file that the open descriptor is.
bool isSameFile(const std::string &path, int descriptor);

} // namespace platform
