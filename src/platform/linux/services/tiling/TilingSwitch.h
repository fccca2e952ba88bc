#pragma once

#include <optional>
#include <variant>

namespace kestrun {

// The places where window managers keep a switch. `read` gives none when the place can't be reached; a write
// that fails leaves the switch as it was.

struct GSettingsSwitch {
    const char* schema;
    const char* key;

    std::optional<bool> read() const;
    void write(bool enabled) const;
};

struct XfconfSwitch {
    const char* channel;
    const char* property;

    std::optional<bool> read() const;
    void write(bool enabled) const;
};

/// A key in the "Windows" group of kwinrc; on unless the file says otherwise.
struct KWinSwitch {
    const char* key;

    std::optional<bool> read() const;
    void write(bool enabled) const;
};

using TilingSwitch = std::variant<GSettingsSwitch, XfconfSwitch, KWinSwitch>;

} // namespace kestrun
