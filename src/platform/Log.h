#pragma once

#include "core/base/Subscription.h"

#include <functional>
#include <string_view>

namespace kestrun {

/// One category of the program's log, which goes to standard error a line at a time.
class Log {
public:
    enum class Level { debug, info, warning, error };
    using Sink = std::function<void(Level level, std::string_view category, std::string_view message)>;

    /// Stands in a message for the user's own data, such as a URL.
    static constexpr std::string_view privateValue = "<private>";

    constexpr explicit Log(std::string_view category) : category_(category) {}

    /// Printed only when KESTRUN_DEBUG is set.
    void debug(std::string_view message) const;
    void info(std::string_view message) const;
    /// Something that the user may want to mend, while the program goes on as well as it can.
    void warning(std::string_view message) const;
    void error(std::string_view message) const;

    /// Sends every line to `sink` instead, for as long as the result is kept.
    static Subscription redirect(Sink sink);

private:
    std::string_view category_;
};

} // namespace kestrun
