#pragma once

#include "core/shortcuts/Command.h"
#include "ui/guide/manual/ManualSection.h"

#include <vector>

/// The manual's words in both languages. Menu items, buttons and tabs go by the names they have on screen.
namespace kestrun::ManualProse {

struct Text {
    std::string_view ja;
    std::string_view en;
};

/// Stands in a list's text for the key that the user chose for drag-to-grid.
inline constexpr std::string_view dragKey = "{dragKey}";

struct Situation {
    ManualSection section;
    Text text;
};

struct Key {
    Command command;
    Text label;
};

struct Topic {
    ManualSection section;
    Text lead;
    std::vector<Text> uses;
    std::vector<Text> steps;
    std::vector<Text> tips;
    std::vector<Key> keys = {};
};

std::vector<Situation> situations();
std::vector<Key> quickStart();
std::vector<Topic> topics();

} // namespace kestrun::ManualProse
