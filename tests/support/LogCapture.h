#pragma once

#include "core/text/Concat.h"
#include "platform/Log.h"

#include <string>
#include <vector>

namespace kestrun {

/// Collects what is logged while it lives, each line as "Category: message".
class LogCapture {
public:
    LogCapture() = default;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// The lines of every level.
    const std::vector<std::string>& lines() const { return lines_; }
    const std::vector<std::string>& errors() const { return errors_; }

    void clear() {
        lines_.clear();
        errors_.clear();
    }

private:
    std::vector<std::string> lines_;
    std::vector<std::string> errors_;
    Subscription redirection_ =
        Log::redirect([this](Log::Level level, std::string_view category, std::string_view message) {
            lines_.push_back(concat(category, ": ", message));
            if (level == Log::Level::error) errors_.push_back(lines_.back());
        });
};

} // namespace kestrun
