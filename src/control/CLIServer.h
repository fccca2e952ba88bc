#pragma once

#include "control/socket/LineServer.h"
#include "core/cli/CLIRequest.h"
#include "core/cli/CLIResponse.h"

namespace kestrun {

/// The program's end of `kstr`'s socket. Destroying it stops it.
class CLIServer {
public:
    /// Runs on the main thread. The completion may be called later, even after the server is gone.
    using Handler = std::function<void(const CLIRequest&, CLIResponse::Completion)>;

    /// `url` is the socket file: `CLIProtocol::socketURL()`.
    CLIServer(Scheduler& scheduler, std::filesystem::path url, Handler handler);

    /// Takes the socket over, so only the holder of the `InstanceLock` may call it. Failures are logged.
    void start() { server_.start(); }
    void stop() { server_.stop(); }

private:
    void serve(const std::string& bytes, const LineConnection::Reply& reply) const;

    Handler handler_;
    LineServer server_;
};

} // namespace kestrun
