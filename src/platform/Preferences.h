#pragma once

#include "core/settings/PreferenceValue.h"

namespace kestrun {

/// Small values that the program remembers beside its settings. A change is kept at once.
class Preferences {
public:
    virtual ~Preferences() = default;

    virtual std::optional<PreferenceValue> value(const std::string& key) const = 0;
    virtual void set(const std::string& key, PreferenceValue value) = 0;
    virtual void remove(const std::string& key) = 0;

    /// The value under `key`, if there is one and it is a `T`.
    template <typename T>
    std::optional<T> get(const std::string& key) const {
        return valueAs<T>(value(key));
    }
};

} // namespace kestrun
