/*
 * Fixes the generic list store to rules; changing, saving and signalling are inherited, and
 * lookups copy the record found.
 */
#pragma once

#include "core/saved/Rule.h"
#include "engine/stores/ListStore.h"

namespace kestrun {

/// The user's rules, in rules.json.
class RuleStore final : public ListStore<Rule> {
public:
    explicit RuleStore(std::filesystem::path fileURL);

    const std::vector<Rule>& rules() const { return records(); }
    std::optional<Rule> rule(Uuid id) const { return find(id); }
};

} // namespace kestrun
