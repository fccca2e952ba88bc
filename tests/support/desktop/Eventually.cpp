/*
 * Polls on the calling thread: between two failed looks it sleeps 5 ms and then emits one signal
 * shared by the whole process.
 */
#include "support/desktop/Eventually.h"

#include "core/text/Concat.h"

#include <thread>

namespace kestrun {

bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        // Checked only after a failed look, so even a zero timeout looks once.
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        whileWaiting().emit();
    }
    return true;
}

void waitUntil(std::string_view what, const std::function<bool()>& condition) {
    if (!eventually(condition)) throw std::runtime_error(concat("gave up waiting until ", what));
}

Signal<>& whileWaiting() {
    static Signal<> signal;
    return signal;
}

} // namespace kestrun
