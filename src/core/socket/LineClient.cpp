/*
 * Opens a blocking Unix-domain stream connection, makes sure that the same account answers, then
 * sends bytes and collects a reply line. The time-outs are set on the socket itself, so `send` and
 * `receiveLine` inherit them from `connect`.
 */
#include "core/socket/LineClient.h"

#include "core/socket/SameAccount.h"
#include "core/socket/SocketAddress.h"

#include <sys/time.h>

#include <array>
#include <cerrno>

namespace kestrun {

std::optional<LineClient> LineClient::connect(const std::filesystem::path& socket,
                                              std::chrono::seconds patience,
                                              std::chrono::seconds placeInQueue) {
    const auto address = SocketAddress::of(socket);
    if (!address) {
        // No system call has failed here, so the reason that the caller reads from `errno` has to
        // be supplied.
        errno = ENAMETOOLONG;
        return std::nullopt;
    }
    FileDescriptor connection(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!connection) return std::nullopt;

    const auto limitWaits = [&connection](std::chrono::seconds limit) {
        // Zero seconds would switch the socket's time-out off and let a wait last for ever.
        const timeval time{.tv_sec = limit.count()};
        for (const int option : {SO_RCVTIMEO, SO_SNDTIMEO})
            ::setsockopt(connection.get(), SOL_SOCKET, option, &time, sizeof time);
    };
    // While the queue is full, connecting waits as long as sending may.
    limitWaits(placeInQueue);
    if (TEMP_FAILURE_RETRY(::connect(connection.get(), address->get(), address->size())) != 0)
        return std::nullopt;
    // The limit holds for a single wait, not for a whole reply: each `recv` that brings bytes
    // starts it afresh.
    limitWaits(patience);
    if (!isSameAccount(connection.get())) {
        errno = foreignServer;
        return std::nullopt;
    }
    return LineClient(std::move(connection));
}

bool LineClient::send(std::string_view bytes) {
    while (!bytes.empty()) {
        // MSG_NOSIGNAL turns a closed peer into an error result; otherwise SIGPIPE would end the
        // process by default. A call may accept only part of the bytes, and the loop goes on with
        // the rest.
        const auto sent = TEMP_FAILURE_RETRY(::send(socket_.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL));
        if (sent <= 0) return false;
        bytes.remove_prefix(sent);
    }
    return true;
}

std::optional<std::string> LineClient::receiveLine() {
    std::string line;
    std::array<char, 4096> buffer;
    while (!line.ends_with('\n')) {
        const auto count = TEMP_FAILURE_RETRY(::recv(socket_.get(), buffer.data(), buffer.size(), 0));
        // Zero is the peer's orderly close, a negative count an error or a time-out. Either way
        // the part of a line received so far is dropped.
        if (count <= 0) return std::nullopt;
        line.append(buffer.data(), count);
    }
    return line;
}

} // namespace kestrun
