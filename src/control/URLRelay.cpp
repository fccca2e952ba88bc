/*
 * Passes URLs between two processes through a socket in the data folder. `send` writes each URL as
 * one line and waits for the receipt; the running instance's server answers with it and then calls
 * `onURL`. Both ends must agree on the socket name, the escaping and the receipt.
 */
#include "control/URLRelay.h"

#include <algorithm>
#include <thread>

namespace kestrun {
namespace {

constexpr std::string_view receipt = "ok\n";
constexpr std::chrono::milliseconds retryInterval(20);

std::filesystem::path socketIn(const std::filesystem::path& dataFolder) {
    return dataFolder / "url.sock";
}

/// A line feed inside the URL travels as its percent-escape, which means the same.
std::string lineOf(std::string_view url) {
    std::string line;
    for (const char byte : url) line += byte == '\n' ? "%0A" : std::string(1, byte);
    return line + '\n';
}

std::optional<LineClient> connectOnceListening(const std::filesystem::path& socket,
                                               std::chrono::seconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;; std::this_thread::sleep_for(retryInterval)) {
        // Tried before the deadline is checked, so even zero patience gets one attempt.
        auto client = LineClient::connect(socket, patience, patience);
        // `errno` must be read straight after `connect`. A foreign server ends the wait at once,
        // as retrying is only for one that isn't listening yet.
        if (client || errno == LineClient::foreignServer || std::chrono::steady_clock::now() >= deadline)
            return client;
    }
}

} // namespace

URLRelay::URLRelay(Scheduler& scheduler, const std::filesystem::path& dataFolder,
                   std::function<void(const std::string& url)> onURL)
    : server_(scheduler, socketIn(dataFolder), Log("URL"),
              [onURL = std::move(onURL)](const std::string& bytes, const LineConnection::Reply& reply) {
                  // A URL that was cut short could still be a valid one, with another meaning.
                  const auto end = bytes.find('\n');
                  // An empty reply differs from the receipt, so the sender counts the URL as not
                  // taken.
                  if (end == std::string::npos) return reply("");
                  // Sent before `onURL` runs, so it confirms arrival, not that the URL was
                  // handled.
                  reply(std::string(receipt));
                  onURL(bytes.substr(0, end));
              }) {}

URLRelay::Handover URLRelay::send(const std::filesystem::path& dataFolder,
                                  const std::vector<std::string>& urls, std::chrono::seconds patience) {
    const auto fits = [](const std::string& url) { return lineOf(url).size() <= LineClient::longestLine; };
    if (!std::ranges::all_of(urls, fits)) return Handover::tooLong;
    const auto isTaken = [&](const std::string& url) {
        auto client = connectOnceListening(socketIn(dataFolder), patience);
        return client && client->send(lineOf(url)) && client->receiveLine() == receipt;
    };
    // Stops at the first URL without a receipt. If the second of three fails, the first has
    // already been delivered, though the result is `unanswered`.
    const bool answered = urls.empty() ? connectOnceListening(socketIn(dataFolder), patience).has_value()
                                       : std::ranges::all_of(urls, isTaken);
    return answered ? Handover::delivered : Handover::unanswered;
}

} // namespace kestrun
