/*
 * Turns the bilingual texts of ManualProse into finished strings for the pages. Language and
 * shortcuts are filled in during the call, so a result doesn't follow later changes; a caller that
 * wants the new state has to ask again.
 */
#include "ui/guide/manual/ManualContent.h"

#include "ui/guide/ManualKeys.h"
#include "ui/guide/manual/ManualProse.h"

#include <algorithm>

namespace kestrun::ManualContent {

namespace {

std::string localized(const ManualProse::Text& text) {
    return L(text.ja, text.en);
}

std::vector<std::string> lines(const std::vector<ManualProse::Text>& texts, const ManualKeys& keys) {
    std::vector<std::string> result;
    for (const auto& text : texts) {
        std::string& line = result.emplace_back(localized(text));
        // Only the first placeholder in a line is replaced. With Shift as the drag key, "Hold
        // {dragKey} to show the guides." becomes "Hold Shift (⇧) to show the guides."
        if (const auto at = line.find(ManualProse::dragKey); at != std::string::npos)
            line.replace(at, ManualProse::dragKey.size(), keys.dragModifier());
    }
    return result;
}

std::vector<ManualKeyRow> keyRows(const std::vector<ManualProse::Key>& entries, const ManualKeys& keys) {
    std::vector<ManualKeyRow> rows;
    for (const auto& [command, label] : entries)
        rows.push_back({localized(label), keys.shortcut(command), keys.isTaken(command)});
    return rows;
}

} // namespace

std::vector<ManualRecommendation> recommendations() {
    std::vector<ManualRecommendation> rows;
    for (const auto& [section, text] : ManualProse::situations()) rows.push_back({localized(text), section});
    return rows;
}

std::vector<ManualKeyRow> quickStart(const ManualKeys& keys) {
    return keyRows(ManualProse::quickStart(), keys);
}

std::optional<ManualTopic> topic(ManualSection section, const ManualKeys& keys) {
    // Needs a variable of its own, because `found` points into it until the strings have been
    // copied out.
    const auto topics = ManualProse::topics();
    const auto found = std::ranges::find(topics, section, &ManualProse::Topic::section);
    if (found == topics.end()) return std::nullopt;
    return ManualTopic{localized(found->lead), lines(found->uses, keys), lines(found->steps, keys),
                       lines(found->tips, keys), keyRows(found->keys, keys)};
}

} // namespace kestrun::ManualContent
