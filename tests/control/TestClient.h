#pragma once

#include "core/files/FileDescriptor.h"
#include "core/socket/SocketAddress.h"
#include "support/ManualScheduler.h"

#include <gtest/gtest.h>

#include <array>

namespace kestrun {

/// A client of a server that runs on the test's own thread, and which therefore must not block.
class TestClient {
public:
    TestClient(ManualScheduler& scheduler, const std::filesystem::path& path) : scheduler_(scheduler) {
        const auto address = SocketAddress::of(path).value();
        EXPECT_EQ(::connect(socket_.get(), address.get(), address.size()), 0);
    }

    /// Returns when the server has done all that it can.
    void send(std::string_view bytes) {
        EXPECT_EQ(::send(socket_.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
        while (scheduler_.poll()) {
        }
    }

    void stopSending() { ::shutdown(socket_.get(), SHUT_WR); }

    /// Takes in what has arrived, and tells whether the server has closed the connection.
    bool isClosed() {
        std::array<char, 65536> buffer{};
        ssize_t count = 0;
        while ((count = ::recv(socket_.get(), buffer.data(), buffer.size(), 0)) > 0)
            received_.append(buffer.data(), count);
        return count == 0 || errno != EAGAIN;
    }

    /// Everything that the server sends before it closes the connection.
    const std::string& reply() {
        EXPECT_TRUE(scheduler_.pollUntil([this] { return isClosed(); }));
        return received_;
    }

private:
    ManualScheduler& scheduler_;
    FileDescriptor socket_{::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)};
    std::string received_;
};

} // namespace kestrun
