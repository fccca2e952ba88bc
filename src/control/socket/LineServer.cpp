#include "control/socket/LineServer.h"

#include "core/files/Files.h"
#include "core/socket/SameAccount.h"
#include "core/socket/SocketAddress.h"
#include "core/text/Concat.h"

#include <sys/stat.h>

#include <cerrno>

namespace kestrun {
namespace {

constexpr int backlog = 8;
/// Further clients wait their turn, so that they cannot use up the program's descriptors.
constexpr std::size_t mostConnections = 64;
constexpr double acceptPause = 0.1;

/// A socket left by an earlier run goes. Anything else is set aside: it keeps the socket from being made,
/// and may be something that the user wants back.
void clearPlaceFor(const std::filesystem::path& socket) {
    struct stat status {};
    if (::lstat(socket.c_str(), &status) != 0) return;
    if (S_ISSOCK(status.st_mode))
        ::unlink(socket.c_str());
    else
        Files::setAside(socket);
}

} // namespace

LineServer::LineServer(Scheduler& scheduler, std::filesystem::path path, Log log,
                       LineConnection::Handler handler)
    : scheduler_(scheduler), path_(std::move(path)), log_(log), handler_(std::move(handler)) {}

LineServer::~LineServer() {
    stop();
}

void LineServer::start() {
    if (const auto error = Files::createFolders(path_.parent_path()))
        return log_.error("cannot create socket folder: " + error.message());
    listener_ = listen();
    if (!listener_) return;
    log_.info("listening on " + path_.string());
    awaitClients();
}

void LineServer::stop() {
    if (!listener_) return;
    waiting_.reset();
    connections_.clear();
    listener_.reset();
    ::unlink(path_.c_str());
}

FileDescriptor LineServer::listen() const {
    const auto failure = [this](const char* what, const auto& reason) {
        log_.error(concat(what, ": ", reason));
        return FileDescriptor();
    };
    FileDescriptor listener(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!listener) return failure("socket() failed", errno);
    const auto address = SocketAddress::of(path_);
    if (!address) return failure("socket path too long", path_.string());

    clearPlaceFor(path_);
    if (::bind(listener.get(), address->get(), address->size()) != 0) return failure("bind() failed", errno);
    // Nobody can connect before `listen`, so there is no moment at which others could get in.
    ::chmod(path_.c_str(), S_IRUSR | S_IWUSR);
    if (::listen(listener.get(), backlog) != 0) return failure("listen() failed", errno);
    return listener;
}

void LineServer::awaitClients() {
    waiting_ = scheduler_.watch(listener_.get(), Scheduler::Readiness::read, [this] { accept(); });
}

void LineServer::accept() {
    FileDescriptor client;
    if (connections_.size() < mostConnections)
        client = FileDescriptor(::accept4(listener_.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
    if (!client) {
        // The listener stays readable while a client cannot be taken, so watching it would spin.
        waiting_ = scheduler_.after(acceptPause, [this] { awaitClients(); });
        return;
    }
    if (!isSameAccount(client.get())) {
        // The socket file is for the user alone, but its permissions can be changed behind our back.
        log_.error("refused a connection from another account");
        return;
    }
    const auto drop = [this](LineConnection& ended) { std::erase(connections_, ended.shared_from_this()); };
    connections_.push_back(std::make_shared<LineConnection>(scheduler_, std::move(client), handler_, drop));
    connections_.back()->start();
}

} // namespace kestrun
