#include "app/replacefile.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// While it lives, a write past the file-size limit fails with EFBIG rather
// than raising SIGXFSZ, whose default action ends the process.
class FileSizeSignalIgnored {
public:
    FileSizeSignalIgnored() { m_previous = std::signal(SIGXFSZ, SIG_IGN); }
    ~FileSizeSignalIgnored() { std::signal(SIGXFSZ, m_previous); }

    FileSizeSignalIgnored(const FileSizeSignalIgnored &) = delete;
    FileSizeSignalIgnored &operator=(const FileSizeSignalIgnored &) = delete;

private:
    void (*m_previous)(int) = SIG_DFL;
};

int writeAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? errno : EIO;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// The permissions of the file to write: those of the one replaced, or what a
// new file gets.
mode_t permissionsFor(const struct stat *replaced)
{
    if (replaced != nullptr)
        return replaced->st_mode & 0777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Writes, flushes to the disk and closes the temporary file; 0 or errno.
int fillTemporary(int descriptor, std::string_view bytes, mode_t permissions)
{
    int error = ::fchmod(descriptor, permissions) == 0 ? 0 : errno;
    if (error == 0)
        error = writeAll(descriptor, bytes);
    if (error == 0 && ::fsync(descriptor) != 0)
        error = errno;
    if (::close(descriptor) != 0 && error == 0)
        error = errno;
    return error;
}

// Writes into a device or a pipe, which cannot be replaced.
int writeInPlace(const std::string &path, std::string_view bytes)
{
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0)
        return errno;
    int error = writeAll(descriptor, bytes);
    if (::close(descriptor) != 0 && error == 0)
        error = errno;
    return error;
}

} // namespace

int replaceFile(const std::string &given, std::string_view bytes)
{
    const FileSizeSignalIgnored sizeLimit;
    // As the window's save: a link is followed to the file it names, which is
    // the one replaced.
    std::string path = given;
    struct stat link {};
    if (::lstat(given.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        char *resolved = ::realpath(given.c_str(), nullptr);
        if (resolved == nullptr)
            return errno;
        path = resolved;
        std::free(resolved);
    }
    struct stat existing {};
    const bool exists = ::stat(path.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        return EISDIR;
    if (exists && !S_ISREG(existing.st_mode))
        return writeInPlace(path, bytes);
    // As the window's save: a file the user may not write is not replaced.
    if (exists && ::access(path.c_str(), W_OK) != 0)
        return errno;

    const std::size_t slash = path.rfind('/');
    std::string temporary = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + ".oscilora-XXXXXX";
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0)
        return errno;
    int error = fillTemporary(descriptor, bytes, permissionsFor(exists ? &existing : nullptr));
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0)
        error = errno;
    if (error != 0)
        ::unlink(temporary.c_str());
    return error;
}

int writeStandardOutput(std::string_view bytes)
{
    const FileSizeSignalIgnored sizeLimit;
    return writeAll(STDOUT_FILENO, bytes);
}
