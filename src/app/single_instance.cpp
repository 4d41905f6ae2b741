#include "app/single_instance.h"

#include "common/unique_fd.h"

#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace orln7a {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// How long a second start waits for the running editor, whatever state its socket is in.
constexpr milliseconds kConnectWait{500};
// While the running editor's queue of connections is full, the next try comes this much later.
constexpr milliseconds kBusyRetry{10};
// A client that has not sent its request by then is let go.
constexpr int kClientWaitMs = 2000;
// After running out of file descriptors, accepting starts again this much later.
constexpr int kAcceptRetryMs = 1000;
constexpr int kBacklog = 8;
// Clients served at once; the oldest goes when one more arrives.
constexpr std::size_t kMaxClients = 8;
// A request is one short line; longer input is junk.
constexpr std::size_t kMaxRequest = 64;
constexpr std::string_view kShowRequest = "show\n";

struct Address {
    sockaddr_un un{};
    socklen_t size = 0;
    const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&un); }
};

// False when the path does not fit a socket address (with its terminating zero).
bool MakeAddress(const std::string& path, Address& address) {
    if (path.empty() || path.size() >= sizeof(address.un.sun_path))
        return false;
    address.un.sun_family = AF_UNIX;
    std::memcpy(address.un.sun_path, path.data(), path.size());
    address.size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + 1);
    return true;
}

int NewSocket() {
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
}

int MillisecondsLeft(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, kConnectWait.count()));
}

// Waits for the events on fd until the deadline; false when they did not come.
bool PollUntil(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        pollfd p{fd, events, 0};
        const int n = ::poll(&p, 1, MillisecondsLeft(deadline));
        if (n > 0)
            return true;
        if (n == 0 || errno != EINTR)
            return false;
    }
}

enum class Reach {
    Connected,
    Absent,  // no such file
    Refused, // a file, but nobody listens on it
    Busy,    // someone holds it but did not take the connection in time
    Failed,
};

// Connects a new non-blocking socket to the address, giving up at the deadline. Returns the
// connected socket (or -1) and what was found there.
int ConnectUntil(const Address& address, Clock::time_point deadline, Reach& reach) {
    UniqueFd fd(NewSocket());
    reach = Reach::Failed;
    if (fd.get() < 0)
        return -1;
    for (;;) {
        if (::connect(fd.get(), address.get(), address.size) == 0) {
            reach = Reach::Connected;
            return fd.release();
        }
        switch (errno) {
        case ENOENT:
            reach = Reach::Absent;
            return -1;
        case ECONNREFUSED:
            reach = Reach::Refused;
            return -1;
        case EAGAIN:
            // The listener's queue is full: it is there but not accepting yet.
            if (Clock::now() >= deadline) {
                reach = Reach::Busy;
                return -1;
            }
            std::this_thread::sleep_for(kBusyRetry);
            continue;
        case EINPROGRESS:
        case EALREADY:
        case EINTR: {
            if (!PollUntil(fd.get(), POLLOUT, deadline)) {
                reach = Reach::Busy;
                return -1;
            }
            int error = 0;
            socklen_t size = sizeof error;
            if (::getsockopt(fd.get(), SOL_SOCKET, SO_ERROR, &error, &size) != 0)
                return -1;
            if (error == 0) {
                reach = Reach::Connected;
                return fd.release();
            }
            reach = error == ECONNREFUSED ? Reach::Refused : Reach::Failed;
            return -1;
        }
        default:
            return -1;
        }
    }
}

// Writes all of data before the deadline; false when the peer went away or stayed full.
bool SendUntil(int fd, std::string_view data, Clock::time_point deadline) {
    while (!data.empty()) {
        const ssize_t n = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (n > 0) {
            data.remove_prefix(static_cast<std::size_t>(n));
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!PollUntil(fd, POLLOUT, deadline))
                return false;
        } else {
            return false;
        }
    }
    return true;
}

// The path is taken: by a running editor, by a socket file whose editor is gone, or by
// something else. True when it is free now: it vanished, or it was this user's own socket file
// with nobody listening, and it was removed. Anything else is left alone.
bool FreeStaleSocket(const std::string& path, const Address& address) {
    Reach reach;
    if (const UniqueFd live(ConnectUntil(address, Clock::now() + kConnectWait, reach));
        live.get() >= 0)
        return false;
    if (reach == Reach::Absent)
        return true;
    if (reach != Reach::Refused)
        return false;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return errno == ENOENT;
    if (!S_ISSOCK(st.st_mode) || st.st_uid != ::getuid())
        return false;
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

// The request of one client: its first line, or all it sent before closing.
bool IsShowRequest(std::string_view line) {
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line == kShowRequest.substr(0, kShowRequest.size() - 1);
}

} // namespace

SingleInstanceGuard::SingleInstanceGuard(QObject* parent) : QObject(parent) {}

SingleInstanceGuard::~SingleInstanceGuard() {
    for (Client& client : clients_) {
        delete client.notifier;
        ::close(client.fd);
    }
    delete listener_;
    if (listen_fd_ < 0)
        return;
    // The next editor finds no file (unless the file is no longer the one this guard made).
    struct stat st {};
    if (::lstat(socket_path_.c_str(), &st) == 0 && st.st_dev == socket_dev_ &&
        st.st_ino == socket_ino_)
        ::unlink(socket_path_.c_str());
    ::close(listen_fd_);
}

std::string SingleInstanceGuard::SocketPath() {
    const uid_t uid = ::getuid();
    const std::size_t max_size = sizeof(sockaddr_un::sun_path) - 1;
    // The runtime folder only when it is the user's own and nobody else may write to it.
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && runtime[0] == '/') {
        struct stat st {};
        if (::stat(runtime, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == uid &&
            (st.st_mode & (S_IWGRP | S_IWOTH)) == 0) {
            std::string path = std::string(runtime) + '/' + kGuardTitle;
            if (path.size() <= max_size)
                return path;
        }
    }
    // Otherwise a folder of the user's own in /tmp. One that is a link, or belongs to someone
    // else, is not used: the editor then runs without the guard.
    const std::string folder = "/tmp/orln7a-editor-" + std::to_string(uid);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return {};
    const UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (dir.get() < 0)
        return {};
    struct stat st {};
    if (::fstat(dir.get(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != uid)
        return {};
    if ((st.st_mode & 077) != 0 && ::fchmod(dir.get(), 0700) != 0)
        return {};
    return folder + '/' + kGuardTitle;
}

bool SingleInstanceGuard::AskRunningInstanceToShow() {
    Address address;
    if (!MakeAddress(SocketPath(), address))
        return false;
    const auto deadline = Clock::now() + kConnectWait;
    Reach reach;
    const UniqueFd fd(ConnectUntil(address, deadline, reach));
    return fd.get() >= 0 && SendUntil(fd.get(), kShowRequest, deadline);
}

bool SingleInstanceGuard::Listen() {
    if (listen_fd_ >= 0)
        return true;
    const std::string path = SocketPath();
    Address address;
    if (!MakeAddress(path, address))
        return false;
    UniqueFd fd(NewSocket());
    if (fd.get() < 0)
        return false;
    bool bound = ::bind(fd.get(), address.get(), address.size) == 0;
    // A socket left behind by an editor that crashed: nobody answers, so take it over.
    if (!bound && errno == EADDRINUSE && FreeStaleSocket(path, address))
        bound = ::bind(fd.get(), address.get(), address.size) == 0;
    if (!bound)
        return false;
    struct stat st {};
    if (::chmod(path.c_str(), 0600) != 0 || ::lstat(path.c_str(), &st) != 0 ||
        ::listen(fd.get(), kBacklog) != 0) {
        ::unlink(path.c_str());
        return false;
    }
    socket_path_ = path;
    socket_dev_ = st.st_dev;
    socket_ino_ = st.st_ino;
    listen_fd_ = fd.release();
    listener_ = new QSocketNotifier(listen_fd_, QSocketNotifier::Read, this);
    connect(listener_, &QSocketNotifier::activated, this, [this] { AcceptClients(); });
    return true;
}

void SingleInstanceGuard::AcceptClients() {
    for (;;) {
        const int fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                // Out of descriptors, most likely: the connection stays queued, so stop
                // listening for a while instead of waking up for it again and again.
                listener_->setEnabled(false);
                QTimer::singleShot(kAcceptRetryMs, listener_,
                                   [notifier = listener_] { notifier->setEnabled(true); });
            }
            return;
        }
        if (clients_.size() >= kMaxClients)
            DropClient(clients_.front().id);
        Client client;
        client.id = next_client_id_++;
        client.fd = fd;
        client.notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        const std::uint64_t id = client.id;
        connect(client.notifier, &QSocketNotifier::activated, this, [this, id] { ReadClient(id); });
        // A client that stays silent is let go; the timer goes with the notifier.
        QTimer::singleShot(kClientWaitMs, client.notifier, [this, id] { DropClient(id); });
        clients_.push_back(std::move(client));
    }
}

void SingleInstanceGuard::ReadClient(std::uint64_t id) {
    const auto it = std::find_if(clients_.begin(), clients_.end(),
                                 [id](const Client& c) { return c.id == id; });
    if (it == clients_.end())
        return;
    Client& client = *it;
    char buffer[256];
    for (;;) {
        const ssize_t n = ::recv(client.fd, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return; // the rest of the line comes later
        if (n > 0) {
            client.pending.append(buffer, static_cast<std::size_t>(n));
            const std::size_t end = client.pending.find('\n');
            if (end == std::string::npos && client.pending.size() <= kMaxRequest)
                continue;
            // One request per connection: the first line decides, junk is dropped.
            const bool show = end != std::string::npos && end <= kMaxRequest &&
                              IsShowRequest(std::string_view(client.pending).substr(0, end));
            DropClient(id);
            if (show)
                emit showRequested();
            return;
        }
        // Closed (or broken) before a full line: what came is the request.
        const bool show = n == 0 && IsShowRequest(client.pending);
        DropClient(id);
        if (show)
            emit showRequested();
        return;
    }
}

void SingleInstanceGuard::DropClient(std::uint64_t id) {
    const auto it = std::find_if(clients_.begin(), clients_.end(),
                                 [id](const Client& c) { return c.id == id; });
    if (it == clients_.end())
        return;
    // This may run inside the notifier's own signal: it goes once that has returned.
    it->notifier->setEnabled(false);
    it->notifier->deleteLater();
    ::close(it->fd);
    clients_.erase(it);
}

} // namespace orln7a
