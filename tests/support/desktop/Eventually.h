#pragma once

#include "core/base/Signal.h"

#include <chrono>
#include <gmock/gmock.h>

namespace kestrun {

/// Generous, because it is only ever used up by a test that fails.
inline constexpr std::chrono::seconds patience{20};

/// Looks again and again until the condition holds; false when it never did.
[[nodiscard]] bool eventually(const std::function<bool()>& condition,
                              std::chrono::milliseconds timeout = patience);

/// For setting a test up: throws, naming what was awaited, when the condition never holds.
void waitUntil(std::string_view what, const std::function<bool()>& condition);

/// Sent between two looks, for a test that has an event loop of its own to turn.
Signal<>& whileWaiting();

/// The first value that matches, or else the last one read.
template <typename Read, typename Matcher>
auto awaitMatch(Read read, const Matcher& matcher) {
    auto value = read();
    std::ignore =
        eventually([&] { return testing::Value(value, matcher) || testing::Value(value = read(), matcher); });
    return value;
}

} // namespace kestrun

/// EXPECT_THAT for a value that may take a while: `EXPECT_EVENTUALLY(desktop.frame(w), Rect{8, 8, 948,
/// 1064})`.
#define EXPECT_EVENTUALLY(value, ...)                                                                        \
    EXPECT_THAT(::kestrun::awaitMatch([&] { return value; }, (__VA_ARGS__)), (__VA_ARGS__)) << #value
#define ASSERT_EVENTUALLY(value, ...)                                                                        \
    ASSERT_THAT(::kestrun::awaitMatch([&] { return value; }, (__VA_ARGS__)), (__VA_ARGS__)) << #value
