#pragma once

#include <sys/socket.h>
#include <unistd.h>

namespace kestrun {

/// Whether the process at the other end of a connected Unix-domain socket runs as our own account.
///
/// Anyone who could put a socket in our place could read what we send or answer in our name, so both
/// ends ask this before a byte goes either way. An end that can't be asked counts as somebody else.
inline bool isSameAccount(int socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer &&
           peer.uid == ::geteuid();
}

} // namespace kestrun
