#pragma once

#include "core/files/FileDescriptor.h"
#include "platform/Scheduler.h"

#include <memory>
#include <string>

namespace kestrun {

/// One accepted client: reads its line, writes the reply and ends, without ever blocking.
class LineConnection : public std::enable_shared_from_this<LineConnection> {
public:
    /// Sends the reply and ends the connection. Does nothing once the connection is gone.
    using Reply = std::function<void(std::string bytes)>;
    /// `bytes` holds a line feed, unless the client stopped sending before it.
    using Handler = std::function<void(const std::string& bytes, Reply reply)>;

    /// `onEnd` tells the owner to drop the connection.
    LineConnection(Scheduler& scheduler, FileDescriptor socket, Handler handler,
                   std::function<void(LineConnection&)> onEnd);

    void start();

private:
    using Step = void (LineConnection::*)();

    void awaitMore();
    void read();
    void deliver();
    void write();
    void end();

    /// `step` as an action for the scheduler.
    std::function<void()> step(Step step);
    void stopWaiting();

    Scheduler& scheduler_;
    FileDescriptor socket_;
    Handler handler_;
    std::function<void(LineConnection&)> onEnd_;
    std::string received_;
    std::string unsent_;
    Subscription watch_;
    /// While reading, the deadline for the whole line; while writing, for the client to take in more.
    Subscription timeout_;
};

} // namespace kestrun
