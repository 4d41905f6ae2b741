// The single-instance guard over its real socket, in a private runtime folder.

#include "app/single_instance.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace orln7a;

namespace {

sockaddr_un AddressOf(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

// A plain socket of the test's own, closed when the test ends.
struct RawSocket {
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ~RawSocket() { ::close(fd); }
    bool Bind(const std::string& path) {
        const sockaddr_un a = AddressOf(path);
        return ::bind(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0;
    }
    bool Connect(const std::string& path) {
        const sockaddr_un a = AddressOf(path);
        return ::connect(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0;
    }
};

bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// True once the other end has closed the connection (with or without reading all it was sent).
bool Ended(int fd) {
    char byte;
    const ssize_t n = ::recv(fd, &byte, 1, MSG_DONTWAIT);
    return n == 0 || (n < 0 && errno == ECONNRESET);
}

// The descriptor of this process that listens on path, or -1.
int ListenerOn(const std::string& path) {
    const QStringList fds = QDir("/proc/self/fd").entryList(QDir::Files | QDir::System);
    for (const QString& name : fds) {
        const int fd = name.toInt();
        sockaddr_un a{};
        socklen_t size = sizeof a;
        int listening = 0;
        socklen_t flag_size = sizeof listening;
        if (::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size) == 0 &&
            a.sun_family == AF_UNIX && path == a.sun_path &&
            ::getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &flag_size) == 0 && listening)
            return fd;
    }
    return -1;
}

} // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> runtime_;
    std::string path_;

private slots:
    void init() {
        runtime_ = std::make_unique<QTemporaryDir>();
        QVERIFY(runtime_->isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_->path()));
        path_ = SingleInstanceGuard::SocketPath();
        QCOMPARE(QString::fromStdString(path_),
                 runtime_->filePath(SingleInstanceGuard::kGuardTitle));
    }

    void secondStartAsksTheFirstToShow() {
        {
            SingleInstanceGuard first;
            QVERIFY(!first.AskRunningInstanceToShow()); // nobody there yet
            QVERIFY(first.Listen());
            QSignalSpy shown(&first, &SingleInstanceGuard::showRequested);

            // Only the user may use the socket, and programs the editor starts do not inherit
            // it: one of them outliving the editor would keep answering for it.
            struct stat st {};
            QVERIFY(::lstat(path_.c_str(), &st) == 0);
            QVERIFY(S_ISSOCK(st.st_mode));
            QCOMPARE(st.st_mode & 077, 0u);
            const int fd = ListenerOn(path_);
            QVERIFY(fd >= 0);
            QVERIFY(::fcntl(fd, F_GETFD) & FD_CLOEXEC);
            QVERIFY(::fcntl(fd, F_GETFL) & O_NONBLOCK);

            SingleInstanceGuard second;
            QVERIFY(second.AskRunningInstanceToShow());
            QVERIFY(shown.wait());
            QCOMPARE(shown.count(), 1);
            QVERIFY(!second.Listen()); // the first keeps its socket
        }
        // An editor that ends cleanly leaves no file behind.
        QVERIFY(!Exists(path_));
    }

    void socketOfACrashedEditorIsTakenOver() {
        {
            RawSocket crashed;
            QVERIFY(crashed.Bind(path_));
            QVERIFY(::listen(crashed.fd, 1) == 0);
        } // closed without removing its file
        QVERIFY(Exists(path_));

        SingleInstanceGuard first;
        QVERIFY(!first.AskRunningInstanceToShow());
        QVERIFY(first.Listen());
        QSignalSpy shown(&first, &SingleInstanceGuard::showRequested);
        SingleInstanceGuard second;
        QVERIFY(second.AskRunningInstanceToShow());
        QVERIFY(shown.wait());
    }

    void somethingElseInItsPlaceIsLeftAlone() {
        QFile other(QString::fromStdString(path_));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("not a socket");
        other.close();
        SingleInstanceGuard guard;
        QVERIFY(!guard.AskRunningInstanceToShow());
        QVERIFY(!guard.Listen());
        QVERIFY(other.open(QIODevice::ReadOnly));
        QCOMPARE(other.readAll(), QByteArray("not a socket"));
    }

    void aStuckEditorDoesNotHangTheSecondStart() {
        // An editor that listens but never accepts: its queue fills up.
        RawSocket stuck;
        QVERIFY(stuck.Bind(path_));
        QVERIFY(::listen(stuck.fd, 0) == 0);
        std::vector<std::unique_ptr<RawSocket>> queued;
        for (int i = 0; i < 64; ++i) {
            auto client = std::make_unique<RawSocket>();
            QVERIFY(::fcntl(client->fd, F_SETFL, O_NONBLOCK) == 0);
            if (!client->Connect(path_)) {
                QCOMPARE(errno, EAGAIN);
                break;
            }
            queued.push_back(std::move(client));
        }
        SingleInstanceGuard guard;
        QVERIFY(!guard.AskRunningInstanceToShow());
        QVERIFY(!guard.Listen()); // someone is there: not taken over
        QVERIFY(Exists(path_));
    }

    void silentAndJunkClientsDoNotBlockTheEditor() {
        SingleInstanceGuard first;
        QVERIFY(first.Listen());
        QSignalSpy shown(&first, &SingleInstanceGuard::showRequested);

        RawSocket silent;
        QVERIFY(silent.Connect(path_));
        RawSocket endless; // junk and no end of line
        QVERIFY(endless.Connect(path_));
        const QByteArray junk(4096, 'x');
        QCOMPARE(::send(endless.fd, junk.data(), junk.size(), MSG_NOSIGNAL), junk.size());
        RawSocket wrong;
        QVERIFY(wrong.Connect(path_));
        QCOMPARE(::send(wrong.fd, "shower\n", 7, MSG_NOSIGNAL), 7);
        // The editor lets both junk senders go, and asks for nothing.
        QTRY_VERIFY(Ended(endless.fd));
        QTRY_VERIFY(Ended(wrong.fd));
        QCOMPARE(shown.count(), 0);

        // With the silent client still connected, the editor answers the next start.
        SingleInstanceGuard second;
        QVERIFY(second.AskRunningInstanceToShow());
        QVERIFY(shown.wait());
        QCOMPARE(shown.count(), 1);
    }

    void longOrSharedRuntimeFolderIsNotUsed() {
        // Too long for a socket address: the path must still fit, never be cut.
        QString deep = runtime_->path();
        while (deep.size() < 120)
            deep += "/folder";
        QVERIFY(QDir().mkpath(deep));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(deep));
        std::string path = SingleInstanceGuard::SocketPath();
        QVERIFY(!path.empty());
        QVERIFY(path.size() < sizeof(sockaddr_un::sun_path));
        QVERIFY(path.rfind(runtime_->path().toStdString(), 0) != 0);
        QVERIFY(path.rfind("/tmp/orln7a-editor-" + std::to_string(::getuid()) + "/", 0) == 0);

        // Others may write there: someone else could put a socket in its place.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_->path() + "/folder"));
        QVERIFY(::chmod(QFile::encodeName(runtime_->path() + "/folder").constData(), 0777) == 0);
        path = SingleInstanceGuard::SocketPath();
        QVERIFY(!path.empty());
        QVERIFY(path.rfind(runtime_->path().toStdString(), 0) != 0);
    }
};

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
