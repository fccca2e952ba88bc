/*
 * Hands each message to one program-wide sink, which starts as `print` and which `redirect`
 * replaces for as long as its result is kept.
 */
#include "platform/Log.h"

#include "core/text/Concat.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

namespace kestrun {
namespace {

void print(Log::Level level, std::string_view category, std::string_view message) {
    if (level == Log::Level::debug && !std::getenv("KESTRUN_DEBUG")) return;
    constexpr std::array levels{"debug", "info", "warning", "error"};
    // The names stand in the order of `Log::Level`, whose value is the index: `warning` is 2 and
    // picks the third.
    auto line = concat(levels[static_cast<std::size_t>(level)], " [", category, "] ", message);
    // Messages quote outside input, which must neither forge a line nor steer the terminal.
    std::ranges::replace_if(
        line, [](unsigned char byte) { return byte < 0x20 || byte == 0x7F; }, ' ');
    // Added after the replacement above, which would turn it into a space.
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

Log::Sink& sink() {
    static Log::Sink current = print;
    return current;
}

} // namespace

void Log::debug(std::string_view message) const {
    sink()(Level::debug, category_, message);
}

void Log::info(std::string_view message) const {
    sink()(Level::info, category_, message);
}

void Log::warning(std::string_view message) const {
    sink()(Level::warning, category_, message);
}

void Log::error(std::string_view message) const {
    sink()(Level::error, category_, message);
}

Subscription Log::redirect(Sink replacement) {
    // Nested redirections must end in reverse order, since each puts back the sink that it found.
    return Subscription([previous = std::exchange(sink(), std::move(replacement))] { sink() = previous; });
}

} // namespace kestrun
