#pragma once

#include "core/settings/PreferenceValue.h"
#include "platform/UnreadableFile.h"

#include <optional>

namespace kestrun {

/// Small values that the program remembers beside its settings. A change is kept at once.
class Preferences {
public:
    virtual ~Preferences() = default;

    virtual std::optional<PreferenceValue> value(const std::string& key) const = 0;
    virtual void set(const std::string& key, PreferenceValue value) = 0;
    virtual void remove(const std::string& key) = 0;

    /// Where they are kept, if it could not be read as the program started.
    virtual std::optional<UnreadableFile> unreadable() const { return std::nullopt; }

    /// The value under `key`, if there is one and it is a `T`.
    template <typename T>
    std::optional<T> get(const std::string& key) const {
        return valueAs<T>(value(key));
    }
};

} // namespace kestrun
