/*
 * Chooses the rule for a window and converts rules to and from JSON. A rule is tested for its
 * application first and then for its title condition, which is trimmed at each test while the
 * stored text stays as typed. A rule with a condition outranks one without, whatever their order
 * in the list. In JSON an action is a named case with a payload, so its reader and writer have to
 * agree on names and keys.
 */
#include "core/saved/Rule.h"

#include "core/base/Overloaded.h"
#include "core/json/ModelForms.h"
#include "core/text/Unicode.h"

namespace kestrun {
namespace {

/// Empty when any title will do.
std::string titleCondition(const Rule& rule) {
    return Unicode::trimmedOfSpaces(rule.titleContains.value_or(""));
}

} // namespace

bool Rule::matches(const std::optional<std::string>& bundleID,
                   const std::optional<std::string>& title) const {
    // A window without a bundle identifier never matches, since an empty optional differs from
    // every string.
    if (!enabled || bundleID != app) return false;
    const auto fragment = titleCondition(*this);
    // With a condition set, an untitled window is turned down; without one, the title isn't looked
    // at.
    return fragment.empty() || (title && Unicode::containsIgnoringCase(*title, fragment));
}

std::optional<Rule> Rules::firstMatch(const std::vector<Rule>& rules,
                                      const std::optional<std::string>& bundleID,
                                      const std::optional<std::string>& title) {
    std::optional<Rule> general;
    for (const auto& rule : rules) {
        if (!rule.matches(bundleID, title)) continue;
        // Take a rule for any title followed by one for "draft": for the title "Draft 2" the first
        // is held as `general`, and the second is returned here.
        if (!titleCondition(rule).empty()) return rule;
        // Later rules without a condition don't replace the first, so list order decides among
        // them.
        if (!general) general = rule;
    }
    return general;
}

std::set<std::string> Rules::watchedApps(const std::vector<Rule>& rules) {
    std::set<std::string> apps;
    for (const auto& rule : rules)
        if (rule.enabled) apps.insert(rule.app);
    return apps;
}

template <>
struct Json::Form<RuleAction> {
    static RuleAction read(const Value& value) {
        const auto [name, payload] = readCase(value, {"retile", "preset", "slot"});
        if (name == "retile") return RuleAction::Retile{};
        if (name == "preset") return required<PresetCommand>(payload, unlabeled);
        // Whatever name is left after the two tests above is read as a slot, so a new case needs
        // its own branch before this line.
        return RuleAction::Slot{required<GridSlot>(payload, unlabeled),
                                ifPresent<std::string>(payload, "screen")};
    }

    static Value write(const RuleAction& action) {
        return std::visit(Overloaded{
                              [](RuleAction::Retile) { return writeCase("retile"); },
                              [](PresetCommand preset) {
                                  return writeCase("preset", {{unlabeled, Json::write(preset)}});
                              },
                              [](const RuleAction::Slot& slot) {
                                  Value payload{{unlabeled, Json::write(slot.slot)}};
                                  setIfPresent(payload, "screen", slot.screen);
                                  return writeCase("slot", std::move(payload));
                              },
                          },
                          action.value);
    }
};

template <>
struct Json::Form<Rule> {
    static Rule read(const Value& value) {
        return {required<Uuid>(value, "id"), required<bool>(value, "enabled"),
                required<std::string>(value, "app"), ifPresent<std::string>(value, "titleContains"),
                required<RuleAction>(value, "action")};
    }

    static Value write(const Rule& rule) {
        Value object{{"id", Json::write(rule.id)},
                     {"enabled", rule.enabled},
                     {"app", rule.app},
                     {"action", Json::write(rule.action)}};
        // A rule without a title condition gets no such key, which `read` takes back as none.
        setIfPresent(object, "titleContains", rule.titleContains);
        return object;
    }
};

std::string Rules::encode(const std::vector<Rule>& rules) {
    return Json::print(Json::write(rules), Json::Style::pretty);
}

std::optional<std::vector<Rule>> Rules::decode(std::string_view text, ReadFailure* failure) {
    return Json::decode<std::vector<Rule>>(text, failure);
}

} // namespace kestrun
