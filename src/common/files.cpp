#include "common/files.h"

#include "common/unique_fd.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace orln7a {

namespace {

std::string SystemError(const std::string& what, const std::filesystem::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

} // namespace

Result<Bytes> ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes) {
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0)
        return MakeError("", SystemError("cannot open", path));
    Bytes data;
    std::uint8_t chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return MakeError("", SystemError("cannot read", path));
        }
        if (n == 0)
            break;
        if (data.size() + static_cast<std::size_t>(n) > maxBytes)
            return MakeError("", path.string() + " is larger than " + std::to_string(maxBytes) +
                                     " bytes");
        data.insert(data.end(), chunk, chunk + n);
    }
    return data;
}

namespace {

constexpr int kMaxLinkHops = 40;

// The file a chain of symbolic links ends at (the path itself when it is no link), which need
// not exist yet.
Result<std::filesystem::path> FollowLinks(std::filesystem::path path) {
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        std::error_code ec;
        const auto target = std::filesystem::read_symlink(path, ec);
        if (ec)
            return MakeError("", "cannot follow the link " + path.string() + ": " + ec.message());
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return MakeError("", "cannot follow the link " + path.string() + ": too many levels of links");
}

} // namespace

Status WriteFileAtomically(const std::filesystem::path& requested, ByteView bytes) {
    const auto resolved = FollowLinks(requested);
    if (!resolved)
        return resolved.error();
    const std::filesystem::path& path = *resolved;
    const std::string named =
        path == requested ? path.string() : requested.string() + " (" + path.string() + ")";

    mode_t mode = 0666; // less the umask, as open() applies it
    bool existing = false;
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode))
            return MakeError("", "cannot replace " + named + ": it is not a regular file");
        if ((st.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0)
            return MakeError("", "cannot replace " + named + ": it is write-protected");
        mode = st.st_mode & 07777;
        existing = true;
    } else if (errno != ENOENT) {
        return MakeError("", SystemError("cannot look at", path));
    }

    std::filesystem::path temp = path;
    temp += ".tmp-" + std::to_string(::getpid());
    UniqueFd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (fd.get() < 0)
        return MakeError("", SystemError("cannot create", temp));
    auto fail = [&](const std::string& what, const std::filesystem::path& at) {
        const auto error = SystemError(what, at);
        ::unlink(temp.c_str());
        return MakeError("", error);
    };
    // The umask must not narrow the mode of a file that had it already.
    if (existing && ::fchmod(fd.get(), mode) != 0)
        return fail("cannot set the mode of", temp);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail("cannot write", temp);
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd.get()) != 0 || ::close(fd.release()) != 0)
        return fail("cannot flush", temp);
    if (::rename(temp.c_str(), path.c_str()) != 0)
        return fail("cannot replace", path);
    return Ok();
}

} // namespace orln7a
