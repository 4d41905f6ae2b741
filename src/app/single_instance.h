#pragma once

#include <QObject>

#include <cstdint>
#include <string>
#include <vector>

#include <sys/types.h>

class QSocketNotifier;

namespace orln7a {

// Only one editor runs per user. The first one listens on a local (AF_UNIX) stream socket named
// after the guard title; a second start connects, writes "show\n" to ask the first to come to
// the front, and exits. A socket file that nobody listens on any more (an editor that crashed)
// is taken over.
class SingleInstanceGuard : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kGuardTitle = "ORLN7A Gaming Mouse v1.0";

    explicit SingleInstanceGuard(QObject* parent = nullptr);
    ~SingleInstanceGuard() override;
    SingleInstanceGuard(const SingleInstanceGuard&) = delete;
    SingleInstanceGuard& operator=(const SingleInstanceGuard&) = delete;

    // True when another editor answered and was asked to come to the front. Waits about half a
    // second at most, however the other end behaves.
    bool AskRunningInstanceToShow();
    // Starts listening; false if the socket cannot be taken (another editor has it, or there is
    // no safe place for it).
    bool Listen();

    // Where this user's editors meet: the guard title in $XDG_RUNTIME_DIR when that folder is
    // the user's own and the path fits a socket address; otherwise the guard title in
    // /tmp/orln7a-editor-<uid>, a folder only the user can enter, made when missing. Empty when
    // neither is safe to use.
    static std::string SocketPath();

signals:
    void showRequested();

private:
    struct Client {
        std::uint64_t id = 0;
        int fd = -1;
        QSocketNotifier* notifier = nullptr;
        std::string pending; // bytes received after the last full line
    };

    void AcceptClients();
    void ReadClient(std::uint64_t id);
    void DropClient(std::uint64_t id);

    int listen_fd_ = -1;
    QSocketNotifier* listener_ = nullptr;
    std::string socket_path_;
    // The socket file this guard made, so that it is removed only while it is still that one.
    dev_t socket_dev_ = 0;
    ino_t socket_ino_ = 0;
    std::vector<Client> clients_;
    std::uint64_t next_client_id_ = 1;
};

} // namespace orln7a
