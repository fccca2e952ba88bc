#pragma once

#include "control/socket/LineServer.h"
#include "core/socket/LineClient.h"

#include <chrono>

namespace kestrun {

/// Carries URLs from a second start of the program to the running instance. Destroying it stops it.
///
/// It has a socket of its own and carries only text, so that a URL, which any web page can ask to have
/// opened, never gains the rights of a `kstr` request. It logs no URL.
class URLRelay {
public:
    /// `onURL` gets each URL unchecked, on the main thread.
    URLRelay(Scheduler& scheduler, const std::filesystem::path& dataFolder,
             std::function<void(const std::string& url)> onURL);

    /// Takes the socket over, so only the holder of the `InstanceLock` may call it. Failures are logged.
    void start() { server_.start(); }

    /// The most that a URL may have, in bytes, to fit on the line; a line feed in it takes three.
    static constexpr std::size_t longestURL = LineClient::longestLine - 1;

    enum class Handover {
        /// The instance took them all, or answers when there were none.
        delivered,
        /// A URL would not fit on a line, so none was sent: the instance would have hung up on it.
        tooLong,
        unanswered,
    };

    /// Hands the URLs over in order. It blocks, for up to `patience` when the instance is still starting.
    [[nodiscard]] static Handover send(const std::filesystem::path& dataFolder,
                                       const std::vector<std::string>& urls,
                                       std::chrono::seconds patience = std::chrono::seconds(10));

private:
    LineServer server_;
};

} // namespace kestrun
