/*
 * Implements the platform layer's calls with POSIX and Linux system calls, reporting failure
 * through return values, errno or an error string. hasDisplay walks from the environment's
 * settings down to a trial connection to a display server's socket. The file calls hand out plain
 * descriptors, which the read calls use and closeFile ends; checks that matter are made on the
 * open descriptor, so that they hold for what is then read. loadLibrary examines a library beside
 * the program before it lets the loader map it. runChild goes through a fixed order: start the
 * child, drain its two pipes, kill its group if a limit is hit, then reap it.
 */
#include "platform.h"

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <fstream>
#include <link.h>
#include <netdb.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#if defined(__linux__)
#include <sys/mman.h>
#include <sys/sysmacros.h>
#endif

// POSIX leaves this declaration to the program; runChild passes it on, so a child gets this
// process's environment.
extern char **environ;

namespace platform {

namespace {

// An unset variable and an empty one both come back as an empty string, and the callers treat the
// two alike.
std::string environment(const char *name)
{
    const char *value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// A server that accepts the connection is there; what it says is the toolkit's business.
bool acceptsConnection(int fd, const sockaddr *address, socklen_t length)
{
    // Takes over fd and closes it on every path past this test, so callers can pass the result of
    // socket() straight in, a failed one included.
    if (fd < 0)
        return false;
    // A blocking socket gives its answer here. A non-blocking one, as connectsToHost makes,
    // usually fails with EINPROGRESS and is waited for below.
    bool connected = ::connect(fd, address, length) == 0;
    if (!connected && errno == EINPROGRESS) {
        // A forwarded display on another host: wait a moment, not forever.
        pollfd entry = {fd, POLLOUT, 0};
        int error = 0;
        socklen_t size = sizeof error;
        // poll also reports a refused connection as ready, so only SO_ERROR being 0 tells that the
        // connection was made.
        connected = ::poll(&entry, 1, 1000) == 1
            && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
    }
    ::close(fd);
    return connected;
}

// Linux also offers the X socket in the abstract namespace, which a leading NUL selects.
bool connectsToLocalSocket(const std::string &path, bool abstract = false)
{
    // Zeroed, which supplies both the NUL that ends a path and the leading NUL of an abstract
    // name.
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0;
    // Keeps room for one NUL, the ending one or the leading one, so the copy below cannot pass the
    // end of sun_path.
    if (path.empty() || offset + path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path + offset, path.data(), path.size());
    // The length counts the ending NUL for a path. An abstract name has none, and each byte
    // counted would be part of the name. With "/tmp/.X11-unix/X0", 17 bytes, the part after the
    // family field is 18 bytes long either way: 17 + 1 for the ending NUL, or 1 + 17 for the
    // leading one.
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset
                                               + path.size() + (abstract ? 0 : 1));
    return acceptsConnection(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0),
                             reinterpret_cast<const sockaddr *>(&address), length);
}

// Tries each address the name resolves to until one accepts. The sockets are non-blocking, so an
// address that does not answer costs the one second of acceptsConnection, and several such
// addresses add up.
bool connectsToHost(const std::string &host, int port)
{
    addrinfo hints = {};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
        return false;
    bool connected = false;
    // The list is freed only after the loop, since each a->ai_addr points into it.
    for (addrinfo *a = found; a && !connected; a = a->ai_next) {
        const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK,
                                a->ai_protocol);
        connected = acceptsConnection(fd, a->ai_addr, a->ai_addrlen);
    }
    ::freeaddrinfo(found);
    return connected;
}

// DISPLAY is [protocol/][host]:number[.screen]; no host, or "unix", means the local socket.
bool x11Reachable()
{
    // A copy, as the protocol prefix is cut off it below.
    std::string display = environment("DISPLAY");
    if (display.empty())
        return false;
    // A value that starts with a slash is taken as the path of a socket, first whole, then without
    // what follows its last colon, which may be a display number.
    if (display[0] == '/') {
        const std::size_t colon = display.rfind(':');
        return connectsToLocalSocket(display)
            || (colon != std::string::npos && connectsToLocalSocket(display.substr(0, colon)));
    }
    const std::size_t slash = display.find('/');
    if (slash != std::string::npos)
        display.erase(0, slash + 1);
    // The last colon, since the host part may hold colons itself.
    const std::size_t colon = display.rfind(':');
    if (colon == std::string::npos)
        return false;
    const std::string host = display.substr(0, colon);
    // With "localhost:10.0" the colon is at 9 and the dot at 12, which gives 12 - 9 - 1 = 2
    // characters, "10". Without a dot, find returns npos and substr stops at the end of the text.
    const std::string number = display.substr(colon + 1, display.find('.', colon) - colon - 1);
    // Digits only and at most five of them, so that atoi below cannot overflow.
    if (number.empty() || number.size() > 5
        || number.find_first_not_of("0123456789") != std::string::npos)
        return false;
    if (host.empty() || host == "unix") {
        // The abstract socket is tried first, then the one in the file system; either is enough.
        const std::string path = "/tmp/.X11-unix/X" + number;
        return connectsToLocalSocket(path, true) || connectsToLocalSocket(path);
    }
    // Display n listens on TCP port 6000 + n, so "localhost:10.0" leads to port 6010.
    return connectsToHost(host, 6000 + std::atoi(number.c_str()));
}

// An absolute WAYLAND_DISPLAY is the socket itself; any other value is a name inside
// XDG_RUNTIME_DIR, without which it cannot be found.
bool waylandReachable()
{
    const std::string name = environment("WAYLAND_DISPLAY");
    if (name.empty())
        return false;
    if (name[0] == '/')
        return connectsToLocalSocket(name);
    const std::string runtime = environment("XDG_RUNTIME_DIR");
    return !runtime.empty() && connectsToLocalSocket(runtime + '/' + name);
}

// Backends other than the two display servers need none ("offscreen", "vnc", ...).
bool backendUsable(const std::string &name)
{
    if (name == "xcb")
        return x11Reachable();
    // Compares the first seven characters only, so variants such as "wayland-egl" count as well.
    if (name.compare(0, 7, "wayland") == 0)
        return waylandReachable();
    // An empty name, as a stray ";" in the list leaves behind, is not a backend.
    return !name.empty();
}

// True when length bytes from offset lie within a file of size bytes.
bool withinFile(std::uint64_t offset, std::uint64_t length, std::uint64_t size)
{
    // Subtracts instead of adding, as offset + length could wrap around with values read from a
    // damaged file. With offset 64, length 100 and size 150, 100 is more than the 86 bytes left,
    // so the answer is false. The first test must come first: it keeps size - offset from
    // wrapping.
    return offset <= size && length <= size - offset;
}

// The loader maps a library and faults on a page the file lacks, so a library cut short
// ends the program with a bus error. Checked before: a regular ELF file whose size covers
// its program headers, what they load and its section table. Never waits on a FIFO.
bool isCompleteLibrary(const std::string &path, std::string &error)
{
    // O_NONBLOCK lets the open of a FIFO return at once; the type test then turns it away.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    // error is written only when the answer is false.
    if (fd < 0) {
        error = path + ": " + std::strerror(errno);
        return false;
    }
    struct stat status;
    ElfW(Ehdr) header;
    // Stays null while nothing is wrong. Each failure sets it instead of returning, so that the
    // descriptor is closed in one place.
    const char *problem = nullptr;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        problem = "not a regular file";
    } else if (::pread(fd, &header, sizeof header, 0) != static_cast<ssize_t>(sizeof header)
               || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) {
        problem = "not an ELF file";
    } else {
        const auto size = static_cast<std::uint64_t>(status.st_size);
        // The loop below reads entries of sizeof(ElfW(Phdr)), so the file must use that same entry
        // size. The products are worked out in 64 bits before they are compared with the size.
        bool complete = header.e_phentsize == sizeof(ElfW(Phdr))
            && withinFile(header.e_phoff, std::uint64_t(header.e_phnum) * header.e_phentsize, size)
            && withinFile(header.e_shoff, std::uint64_t(header.e_shnum) * header.e_shentsize, size);
        // Stops at the first bad entry. An entry that cannot be read in full counts as truncated
        // too.
        for (unsigned i = 0; complete && i < header.e_phnum; ++i) {
            ElfW(Phdr) segment;
            complete = ::pread(fd, &segment, sizeof segment,
                               static_cast<off_t>(header.e_phoff + i * sizeof segment))
                    == static_cast<ssize_t>(sizeof segment)
                && (segment.p_type != PT_LOAD
                    || withinFile(segment.p_offset, segment.p_filesz, size));
        }
        if (!complete)
            problem = "file is truncated";
    }
    ::close(fd);
    if (problem)
        error = path + ": " + problem;
    return !problem;
}

} // namespace

// Joins the arguments after the program's name with single blanks. The shell has already removed
// the quotes, so the arguments "-x" and "a b" give "-x a b", and the border between them is no
// longer visible.
std::string commandLineTail(int argc, char *argv[])
{
    std::string tail;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            tail += ' ';
        tail += argv[i];
    }
    return tail;
}

bool pathsContainSlash()
{
    return true;
}

// Without a choice, either display server will do. With one, the answer is true as soon as one
// entry of the list is usable, and entries are tried from left to right.
bool hasDisplay()
{
    // The user's choice of backend, possibly a list tried in turn ("wayland;xcb").
    const std::string chosen = environment("QT_QPA_PLATFORM");
    if (chosen.empty())
        return waylandReachable() || x11Reachable();
    std::size_t start = 0;
    for (;;) {
        // The last entry has no ";" after it: find gives npos, which min turns into the text's
        // size. For "wayland;xcb" the ends are 7 and then 11, the size, where the loop stops.
        const std::size_t end = std::min(chosen.find(';', start), chosen.size());
        const std::string entry = chosen.substr(start, end - start);
        // What follows a colon are options for the backend, not part of its name.
        if (backendUsable(entry.substr(0, entry.find(':'))))
            return true;
        if (end == chosen.size())
            return false;
        start = end + 1;
    }
}

// Gives the open file the owner and group of path. It is a best effort: nothing tells the caller
// when a step fails.
void copyOwnership(const std::string &path, int descriptor)
{
    struct stat original = {};
    struct stat current = {};
    // lstat takes the owner of a link itself, not that of the file it leads to.
    if (descriptor < 0 || ::lstat(path.c_str(), &original) != 0 || ::fstat(descriptor, &current) != 0)
        return;
    // Equal owners need no call, which spares an fchown that could only be refused or change
    // nothing.
    if (original.st_uid != current.st_uid || original.st_gid != current.st_gid) {
        // Refused where the process may not give the file away; it stays as it is then.
        [[maybe_unused]] const int result = ::fchown(descriptor, original.st_uid, original.st_gid);
    }
}

// Writes to standard error and returns false, where the Windows version shows a message box and
// returns true.
bool showFatalError(const char *caption, const char *text)
{
    std::fprintf(stderr, "%s\n%s\n", caption, text);
    std::fflush(stderr);
    return false;
}

// Follows links, so a link to a FIFO counts as a stream. The entry is not opened, which on a FIFO
// could wait for a writer.
bool isStream(const std::string &path)
{
    struct stat status;
    if (::stat(path.c_str(), &status) != 0)
        return false;
    return S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode) || S_ISCHR(status.st_mode);
}

// Follows links: a link whose target is gone does not exist by this test, though entryType reports
// it as a link.
bool pathExists(const std::string &path)
{
    struct stat status;
    return ::stat(path.c_str(), &status) == 0;
}

// Opens anything but a folder. POSIX lets a folder be opened for reading and only fails the read,
// so it is refused here with EISDIR, as early as any other error. A FIFO makes the open wait for a
// writer.
int openForReading(const std::string &path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // Zeroed so that after a failed fstat the mode does not look like a folder's, and errno is
    // reported instead.
    struct stat status = {};
    if (fd >= 0 && (::fstat(fd, &status) != 0 || S_ISDIR(status.st_mode))) {
        // Kept aside because close may overwrite errno, which the caller is to read.
        const int error = S_ISDIR(status.st_mode) ? EISDIR : errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

// Unlike openForReading, this returns a descriptor for a folder too.
int openToRead(const std::string &path)
{
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

// Looks at the entry itself, so a link is a Link whatever it leads to. Missing covers each failure
// of lstat, such as a parent folder that may not be searched.
EntryType entryType(const std::string &path)
{
    struct stat status;
    if (::lstat(path.c_str(), &status) != 0)
        return EntryType::Missing;
    if (S_ISREG(status.st_mode))
        return EntryType::Regular;
    if (S_ISDIR(status.st_mode))
        return EntryType::Folder;
    return S_ISLNK(status.st_mode) ? EntryType::Link : EntryType::Special;
}

// Opens first and then checks the descriptor; a check by name could be about another file by the
// time of the open.
int openRegularFile(const std::string &path)
{
    // O_NOFOLLOW refuses a link as the last part of the path, while links among the folders before
    // it are still followed. O_NONBLOCK keeps a FIFO from holding up the open, and changes nothing
    // for reads of a regular file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    struct stat status;
    if (fd >= 0 && (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// With standard input closed, the next file opened would become descriptor 0 and be taken for it.
// Call this before anything else is opened. True means that it was found closed.
bool occupyClosedStandardInput()
{
    // Only EBADF says that the descriptor is closed.
    if (::fcntl(STDIN_FILENO, F_GETFD) != -1 || errno != EBADF)
        return false;
    // The lowest free descriptor, which is standard input's.
    const int fd = ::open("/dev/null", O_RDONLY);
    // Descriptor 0 is kept open for the life of the process; any higher one is of no use here.
    if (fd > STDIN_FILENO)
        ::close(fd);
    return true;
}

// Must run before the first output to the stream, as setvbuf requires. A regular file keeps its
// default buffering.
void writeWholeLinesUnlessFile(std::FILE *stream)
{
    struct stat status;
    if (::fstat(::fileno(stream), &status) == 0 && S_ISREG(status.st_mode))
        return;
    // Room for the longest line the list mode writes: a name of a 16 KiB list line with
    // every byte escaped, and the verdict after it.
    std::setvbuf(stream, nullptr, _IOLBF, 64 * 1024);
}

// The largest write that arrives in one piece, not mixed with what other processes write to the
// same pipe, or 0 where the caller gets no such size: a regular file, a terminal or a stream that
// cannot be examined.
std::size_t wholeWriteSize(std::FILE *stream)
{
    struct stat status;
    const int descriptor = ::fileno(stream);
    if (::fstat(descriptor, &status) != 0 || S_ISREG(status.st_mode) || ::isatty(descriptor))
        return 0;
    return PIPE_BUF;
}

// Follows links. -1 stands for a missing or other kind of entry, so that 0 is left to mean an
// empty file.
long long regularFileSize(const std::string &path)
{
    struct stat status;
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return -1;
    return status.st_size;
}

// Only puts the current folder in front: "." and ".." stay in the path and links are not resolved.
std::string absolutePath(const std::string &path)
{
    if (path.empty() || path.front() == '/')
        return path;
    std::string folder(256, '\0');
    // ERANGE means that the buffer is too small, so it doubles: 256, 512, 1024 and so on. After
    // any other error the path goes back unchanged.
    while (!::getcwd(&folder[0], folder.size())) {
        if (errno != ERANGE)
            return path;
        folder.resize(folder.size() * 2);
    }
    // Cuts the unused rest of the buffer, which would otherwise end up in the middle of the path.
    folder.resize(std::strlen(folder.c_str()));
    // In the root folder "/" already ends the text, so "a" becomes "/a" and not "//a".
    return folder + (folder.back() == '/' ? "" : "/") + path;
}

// Returns the bytes read, 0 at the end and -1 on an error. It may return fewer bytes than asked
// for before the end, so a caller that needs them all has to loop. size must not be negative.
long long readFile(int descriptor, char *buffer, long long size)
{
    ssize_t n;
    do
        n = ::read(descriptor, buffer, static_cast<std::size_t>(size));
    while (n < 0 && errno == EINTR);
    return n;
}

// pread neither uses nor moves the descriptor's position, so threads can read different parts
// through one descriptor.
long long readFileAt(int descriptor, char *buffer, long long size, long long offset)
{
    ssize_t n;
    do
        n = ::pread(descriptor, buffer, static_cast<std::size_t>(size), off_t(offset));
    while (n < 0 && errno == EINTR);
    return n;
}

void closeFile(int descriptor)
{
    ::close(descriptor);
}

// Turns a base name such as "core" into "libcore.so".
void *loadLibrary(const char *baseName, std::string &error)
{
    std::string file = std::string("lib") + baseName + ".so";
    // The one beside the program is named in full: an interposed dlopen (a sanitizer's, a
    // preloaded library's) would search from its own run path instead of the program's.
    // Elsewhere the run path decides.
    const std::string folder = programFolder();
    if (!folder.empty()) {
        const std::string beside = folder + '/' + file;
        if (pathExists(beside)) {
            // A damaged library beside the program ends the attempt; another one from the run path
            // is not taken in its place.
            if (!isCompleteLibrary(beside, error))
                return nullptr;
            file = beside;
        }
    }
    // RTLD_NOW makes a missing symbol fail here, with a message, and not in the middle of a later
    // call. RTLD_LOCAL keeps the library's names from serving libraries loaded afterwards.
    void *library = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        error = ::dlerror();
    return library;
}

void *librarySymbol(void *library, const char *name, std::string &error)
{
    ::dlerror();
    // The call before this clears any older message, so that the one read below belongs to this
    // lookup.
    void *symbol = ::dlsym(library, name);
    if (!symbol) {
        const char *message = ::dlerror();
        // dlerror stays silent when a symbol exists but its address is null; such a symbol counts
        // as missing as well.
        error = message ? message : std::string(name) + ": no such symbol";
    }
    return symbol;
}

bool isPathSeparator(char c)
{
    return c == '/';
}

// An empty folder name means the current folder. Names come in the order the system gives them,
// without the folder in front. False means that the folder could not be opened.
bool forEachFolderEntry(const std::string &folder,
                        const std::function<void(const std::string &name)> &found)
{
    DIR *entries = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!entries)
        return false;
    while (const dirent *entry = ::readdir(entries)) {
        // Copied before found runs, because the next readdir may overwrite the entry.
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            found(name);
    }
    ::closedir(entries);
    return true;
}

// False also stands for "not known", as with a file system that has no block device behind it.
bool isOnRotationalDisk(const std::string &path)
{
#if defined(__linux__)
    struct stat info = {};
    if (::stat(path.c_str(), &info) != 0)
        return false;
    // The block device's own folder holds the queue; a partition's lies in its parent.
    const std::string device = "/sys/dev/block/" + std::to_string(major(info.st_dev)) + ':'
        + std::to_string(minor(info.st_dev));
    // For a partition such as 8:1 the first path does not exist. The system resolves the link 8:1
    // before it applies "..", so the second path ends in the folder of the whole disk.
    for (const char *queue : {"/queue/rotational", "/../queue/rotational"}) {
        std::ifstream flag(device + queue);
        char value = 0;
        if (flag >> value)
            return value == '1';
    }
#else
    (void)path;
#endif
    return false;
}

std::string programFolder()
{
    char self[4096];
    // readlink writes no ending NUL, so the text is built from the returned length.
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0)
        return {};
    const std::string program(self, static_cast<std::size_t>(length));
    return program.substr(0, program.rfind('/'));
}

// A relative XDG_CONFIG_HOME is ignored, and $HOME/.config takes its place. The result is empty
// when HOME is not set either.
std::string configFolder()
{
    const std::string chosen = environment("XDG_CONFIG_HOME");
    if (!chosen.empty() && chosen[0] == '/')
        return chosen;
    const std::string home = environment("HOME");
    return home.empty() ? std::string() : home + "/.config";
}

// Tells whether the first page of a regular file is in memory; each failure gives false.
// parallelReadsPay asks this only for a file on a rotational disk.
bool isFileStartCached(const std::string &path)
{
#if defined(__linux__)
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return false;
    }
    // A file of length 0 has no page to ask about, and nothing of it would have to come from the
    // disk.
    if (status.st_size == 0) {
        ::close(fd);
        return true;
    }
    // mincore reads the kernel's record of a mapping without reading the file. A read with
    // RWF_NOWAIT would not do: it starts reading a page that is missing, and a fast virtual
    // disk delivers it before the read gives up.
    const std::size_t page = std::size_t(::sysconf(_SC_PAGESIZE));
    // One page is enough for the start of the file, even if the file is shorter. The mapping stays
    // valid after the descriptor is closed.
    void *map = ::mmap(nullptr, page, PROT_READ, MAP_SHARED, fd, 0);
    ::close(fd);
    if (map == MAP_FAILED)
        return false;
    unsigned char resident = 0;
    // mincore fills one byte for each page, and only its lowest bit says whether the page is
    // resident.
    const bool cached = ::mincore(map, page, &resident) == 0 && (resident & 1);
    ::munmap(map, page);
    return cached;
#else
    (void)path;
    return false;
#endif
}

// Runs program to its end and collects its two outputs, each up to outputLimit bytes. program is
// used as a path and not searched for in PATH. When the child cannot be started, run goes back as
// it was constructed.
ChildRun runChild(const std::string &program, const std::vector<std::string> &arguments,
                  int timeoutMs, std::size_t outputLimit, const std::atomic<bool> *stop)
{
    ChildRun run;
    int outPipe[2];
    int errPipe[2];
    // O_CLOEXEC keeps the pipes out of the child except for the copies made as descriptors 1 and
    // 2. A write end left open elsewhere would keep the end of the output from ever showing.
    if (::pipe2(outPipe, O_CLOEXEC) != 0)
        return run;
    if (::pipe2(errPipe, O_CLOEXEC) != 0) {
        ::close(outPipe[0]);
        ::close(outPipe[1]);
        return run;
    }
    std::vector<char *> argv;
    // The program's path is argument 0. The pointers lead into program and arguments, which
    // outlive the spawn; the casts only suit the signature.
    argv.push_back(const_cast<char *>(program.c_str()));
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
    // A group of its own, so that a stand-in that starts children of its own ends with them.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    // 0 makes the child's own process id the id of the new group, which is why kill below takes
    // -pid.
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t pid = -1;
    const int spawned
        = ::posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(outPipe[1]);
    ::close(errPipe[1]);
    // This process's write ends are closed by now, whether or not the start worked: otherwise the
    // reads below would not see the end.
    if (spawned != 0) {
        ::close(outPipe[0]);
        ::close(errPipe[0]);
        return run;
    }

    // A steady clock, so that setting the system's time neither shortens nor lengthens the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    pollfd entries[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    std::string *targets[2] = {&run.output, &run.errors};
    int open = 2;
    bool killed = false;
    char buffer[65536];
    while (open > 0 && !killed) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0) {
            run.end = ChildRun::End::TimedOut;
            killed = true;
            break;
        }
        if (stop && stop->load()) {
            run.end = ChildRun::End::Stopped;
            killed = true;
            break;
        }
        // Waits at most 100 ms at a time so that stop is noticed soon. With 250 ms left and no
        // output, the waits are about 100, 100 and 50 ms.
        const int ready = ::poll(entries, 2, static_cast<int>(std::min<long long>(left, 100)));
        if (ready < 0 && errno != EINTR)
            break;
        for (int i = 0; i < 2 && ready > 0; ++i) {
            // POLLHUP leads to a read as well, since data may still lie in the pipe after the
            // child has closed it.
            if (entries[i].fd < 0 || !(entries[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            const ssize_t n = ::read(entries[i].fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                ::close(entries[i].fd);
                // poll skips entries with a negative descriptor, and the cleanup below sees that
                // this one is closed already.
                entries[i].fd = -1;
                --open;
                continue;
            }
            // The limit holds for each output alone. With a limit of 1000 and 900 bytes kept, a
            // read of 200 ends the run, and none of those 200 are added.
            if (targets[i]->size() + static_cast<std::size_t>(n) > outputLimit) {
                run.end = ChildRun::End::TooMuchOutput;
                killed = true;
                break;
            }
            targets[i]->append(buffer, static_cast<std::size_t>(n));
        }
    }
    if (killed)
        ::kill(-pid, SIGKILL);
    // After an early end, one or both read ends are still open.
    for (const pollfd &entry : entries) {
        if (entry.fd >= 0)
            ::close(entry.fd);
    }
    int status = 0;
    pid_t waited = 0;
    // A child that closed its outputs may still run: it gets what is left of its time.
    while (!killed) {
        // WNOHANG returns 0 while the child runs, so the loop can look at stop and the deadline
        // between its short sleeps.
        waited = ::waitpid(pid, &status, WNOHANG);
        if (waited != 0 && !(waited < 0 && errno == EINTR))
            break;
        const bool stopped = stop && stop->load();
        if (stopped || std::chrono::steady_clock::now() >= deadline) {
            run.end = stopped ? ChildRun::End::Stopped : ChildRun::End::TimedOut;
            killed = true;
            ::kill(-pid, SIGKILL);
            break;
        }
        ::usleep(2000);
    }
    // A killed child still has to be reaped, or it would stay behind as a zombie. This wait may
    // block, because SIGKILL cannot be caught or ignored.
    if (killed) {
        do
            waited = ::waitpid(pid, &status, 0);
        while (waited < 0 && errno == EINTR);
    }
    // A killed run already carries its reason in run.end. Otherwise waitpid failed and status
    // means nothing, which is reported as Crashed.
    if (killed || waited != pid) {
        if (!killed)
            run.end = ChildRun::End::Crashed;
        return run;
    }
    // A child ended by a signal has no exit status, so run.exitStatus is set only for a normal
    // exit.
    if (WIFEXITED(status)) {
        run.end = ChildRun::End::Exited;
        run.exitStatus = WEXITSTATUS(status);
    } else {
        run.end = ChildRun::End::Crashed;
    }
    return run;
}

// Follows links, so a link to a folder is a folder here, while entryType calls it a Link.
bool isFolder(const std::string &path)
{
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Device and inode together identify a file, so two hard links, or a link and its target, are the
// same file. Either number alone may repeat.
bool isSameFile(const std::string &path, int descriptor)
{
    struct stat named;
    struct stat open;
    return ::stat(path.c_str(), &named) == 0 && ::fstat(descriptor, &open) == 0
        && named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

} // namespace platform
