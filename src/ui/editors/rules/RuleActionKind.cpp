/*
 * Converts between a rule's action and its bare kind: one direction drops the options, the other
 * supplies starting ones.
 */
#include "ui/editors/rules/RuleActionKind.h"

#include "core/base/Overloaded.h"

namespace kestrun {

RuleActionKind RuleActionKinds::of(const RuleAction& action) {
    // The visit needs a handler for each alternative, so a new form of action will not compile
    // until it has a kind here.
    return std::visit(Overloaded{
                          [](RuleAction::Retile) { return RuleActionKind::retile; },
                          [](PresetCommand) { return RuleActionKind::preset; },
                          [](const RuleAction::Slot&) { return RuleActionKind::slot; },
                      },
                      action.value);
}

RuleAction RuleActionKinds::freshAction(RuleActionKind kind) {
    switch (kind) {
    case RuleActionKind::preset: return PresetCommand::left;
    // Two columns by one row; the remaining members keep their defaults.
    case RuleActionKind::slot: return RuleAction::Slot{.slot = {.grid = {2, 1}}};
    case RuleActionKind::retile: break;
    }
    return RuleAction::Retile{};
}

} // namespace kestrun
