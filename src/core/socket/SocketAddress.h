#pragma once

#include <sys/socket.h>
#include <sys/un.h>

#include <filesystem>
#include <optional>

namespace kestrun {

/// The address of a Unix-domain socket file.
class SocketAddress {
public:
    /// In bytes; what every Unix can hold.
    static constexpr std::size_t longestPath = 103;

    /// None when the path is too long.
    static std::optional<SocketAddress> of(const std::filesystem::path& path) {
        if (path.native().size() > longestPath) return std::nullopt;
        SocketAddress address;
        path.native().copy(address.address_.sun_path, longestPath);
        return address;
    }

    const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&address_); }
    socklen_t size() const { return sizeof address_; }

private:
    sockaddr_un address_{.sun_family = AF_UNIX};
};

} // namespace kestrun
