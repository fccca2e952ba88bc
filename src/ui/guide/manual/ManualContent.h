#pragma once

#include "ui/guide/manual/ManualSection.h"

#include <vector>

namespace kestrun {

class ManualKeys;

/// Something the user wants to do, and the section that tells how.
struct ManualRecommendation {
    std::string situation;
    ManualSection section;
};

/// A text and the shortcut that goes with it.
struct ManualKeyRow {
    std::string label;
    std::string shortcut;
    /// Another program holds the shortcut.
    bool taken = false;
};

/// The page about one feature.
struct ManualTopic {
    std::string lead;
    std::vector<std::string> uses;
    std::vector<std::string> steps;
    std::vector<std::string> tips;
    std::vector<ManualKeyRow> keys;
};

/// What the manual says, in the current language and with the user's own keys.
namespace ManualContent {

std::vector<ManualRecommendation> recommendations();
std::vector<ManualKeyRow> quickStart(const ManualKeys& keys);

/// None for the start page.
std::optional<ManualTopic> topic(ManualSection section, const ManualKeys& keys);

} // namespace ManualContent

} // namespace kestrun
