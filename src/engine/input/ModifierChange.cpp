/*
 * Translates raw input events into changes of a single modifier key, which detectTap passes on to
 * the tap detector, while everything else counts as other input.
 */
#include "engine/input/ModifierChange.h"

#include "core/shortcuts/KeyCode.h"

namespace kestrun {

namespace {

struct Sides {
    ModifierKey key;
    std::int64_t left;
    std::int64_t right;
    Modifiers alone;
};

constexpr Sides sides[] = {
    {ModifierKey::command, KeyCode::command, KeyCode::rightCommand, {.command = true}},
    {ModifierKey::option, KeyCode::option, KeyCode::rightOption, {.option = true}},
    {ModifierKey::control, KeyCode::control, KeyCode::rightControl, {.control = true}},
    {ModifierKey::shift, KeyCode::shift, KeyCode::rightShift, {.shift = true}},
};

} // namespace

std::optional<ModifierChange> ModifierChange::from(const InputEvent& event) {
    if (event.type != InputEvent::Type::flagsChanged) return std::nullopt;
    // Pressing left Shift while Command is held gives shift, not right, down and not alone,
    // because the event's modifiers then include both.
    for (const auto& [key, left, right, alone] : sides)
        if (event.keyCode == left || event.keyCode == right)
            return ModifierChange{key, event.keyCode == right, event.isDown, event.modifiers == alone};
    return std::nullopt;
}

std::optional<ModifierTap> detectTap(ModifierTapDetector& detector, const InputEvent& event) {
    if (const auto change = ModifierChange::from(event))
        return detector.modifier(change->key, change->right, change->down, change->alone, event.time);
    // Also reached by a flagsChanged event whose key is not in the table.
    detector.otherInput();
    return std::nullopt;
}

} // namespace kestrun
