#pragma once

#include "core/files/FileDescriptor.h"

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kestrun {

/// One connection to the running program's socket. Its calls block, so it is for other processes.
class LineClient {
public:
    /// In bytes, with its line feed: the program gives up on a client that sends more without one.
    static constexpr std::size_t longestLine = 65'535;

    /// What `errno` holds when the socket is another account's: not ours to talk to.
    static constexpr int foreignServer = EPERM;

    /// What `errno` holds when the program's queue of clients stayed full for all of `placeInQueue`: it runs,
    /// but takes nobody more.
    static constexpr int busyServer = EAGAIN;

    /// None, with the reason in `errno`, when nothing listens there, `foreignServer` when another account
    /// does or `busyServer`, before anything was sent. Waiting for a place in the program's queue takes at
    /// most `placeInQueue`; `patience` bounds every later wait.
    static std::optional<LineClient> connect(const std::filesystem::path& socket,
                                             std::chrono::seconds patience,
                                             std::chrono::seconds placeInQueue);

    /// Whether all the bytes went out.
    bool send(std::string_view bytes);

    /// The reply with its line feed; none when the connection ends or falls silent before that.
    std::optional<std::string> receiveLine();

private:
    explicit LineClient(FileDescriptor socket) : socket_(std::move(socket)) {}

    FileDescriptor socket_;
};

} // namespace kestrun
