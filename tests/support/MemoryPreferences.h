/*
 * Keeps preferences in a public map, so that a test can fill in or inspect values without going
 * through the interface. Reading a key that was never set gives nullopt and adds no entry.
 */
#pragma once

#include "platform/Preferences.h"

namespace kestrun {

/// Preferences that last as long as the test.
class MemoryPreferences final : public Preferences {
public:
    std::map<std::string, PreferenceValue> values;

    std::optional<PreferenceValue> value(const std::string& key) const override {
        if (!values.contains(key)) return std::nullopt;
        return values.at(key);
    }
    void set(const std::string& key, PreferenceValue value) override { values[key] = std::move(value); }
    void remove(const std::string& key) override { values.erase(key); }
};

} // namespace kestrun
