#include "control/socket/LineConnection.h"

#include "core/socket/LineClient.h"

#include <sys/socket.h>

#include <array>
#include <cerrno>

namespace kestrun {
namespace {

/// How long a client has for its whole request line, and then for each part of the reply that it takes in.
constexpr double patience = 5;

bool mustWait(ssize_t result) {
    return result < 0 && (errno == EAGAIN || errno == EINTR);
}

} // namespace

LineConnection::LineConnection(Scheduler& scheduler, FileDescriptor socket, Handler handler,
                               std::function<void(LineConnection&)> onEnd)
    : scheduler_(scheduler), socket_(std::move(socket)), handler_(std::move(handler)),
      onEnd_(std::move(onEnd)) {}

// A client sends its line straight after connecting, so it is usually here already: waiting for the socket
// would cost a turn of the event loop.
void LineConnection::start() {
    const auto self = shared_from_this();
    // One deadline for the whole line, not a time-out that each byte starts again: a client that sends a
    // blank now and then must not keep its place for ever, and with it everybody else out.
    timeout_ = scheduler_.after(patience, step(&LineConnection::deliver));
    read();
}

void LineConnection::awaitMore() {
    watch_ = scheduler_.watch(socket_.get(), Scheduler::Readiness::read, step(&LineConnection::read));
}

void LineConnection::read() {
    std::array<char, 4096> buffer;
    const auto count = ::recv(socket_.get(), buffer.data(), buffer.size(), 0);
    if (mustWait(count)) return awaitMore();
    if (count <= 0) return deliver();

    const std::string_view bytes(buffer.data(), count);
    received_ += bytes;
    if (bytes.find('\n') != std::string_view::npos) return deliver();
    if (received_.size() > LineClient::longestLine) return end();
    awaitMore();
}

void LineConnection::deliver() {
    if (received_.empty()) return end();
    stopWaiting();
    handler_(received_, [weak = weak_from_this()](std::string bytes) {
        const auto self = weak.lock();
        if (!self) return;
        self->unsent_ = std::move(bytes);
        self->write();
    });
}

void LineConnection::write() {
    const auto count = ::send(socket_.get(), unsent_.data(), unsent_.size(), MSG_NOSIGNAL);
    if (count < 0 && !mustWait(count)) return end();
    if (count > 0) unsent_.erase(0, count);
    if (unsent_.empty()) return end();
    watch_ = scheduler_.watch(socket_.get(), Scheduler::Readiness::write, step(&LineConnection::write));
    timeout_ = scheduler_.after(patience, step(&LineConnection::end));
}

void LineConnection::end() {
    stopWaiting();
    socket_.reset();
    onEnd_(*this);
}

std::function<void()> LineConnection::step(Step step) {
    // A step may make the owner drop the connection, which must then last until the step returns.
    return [this, step] { (*shared_from_this().*step)(); };
}

void LineConnection::stopWaiting() {
    watch_.reset();
    timeout_.reset();
}

} // namespace kestrun
