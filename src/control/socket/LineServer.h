#pragma once

#include "control/socket/LineConnection.h"
#include "platform/Log.h"

#include <filesystem>
#include <vector>

namespace kestrun {

/// Listens on a socket that only the user can reach, for one line and one reply for each connection.
///
/// It runs on the main thread and never blocks it, so a silent or slow client holds up nobody.
class LineServer {
public:
    LineServer(Scheduler& scheduler, std::filesystem::path path, Log log, LineConnection::Handler handler);
    LineServer(const LineServer&) = delete;
    LineServer& operator=(const LineServer&) = delete;
    ~LineServer();

    /// Replaces whatever is at the path. A failure is only logged: the program is of use without it.
    void start();

    /// Drops the clients and removes the socket file, if it is listening.
    void stop();

private:
    FileDescriptor listen() const;
    void awaitClients();
    void accept();

    Scheduler& scheduler_;
    std::filesystem::path path_;
    Log log_;
    LineConnection::Handler handler_;
    FileDescriptor listener_;
    /// The watch on the listener, or the pause before it is watched again.
    Subscription waiting_;
    std::vector<std::shared_ptr<LineConnection>> connections_;
};

} // namespace kestrun
