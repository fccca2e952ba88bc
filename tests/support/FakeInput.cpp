/*
 * Turns the calls of a test into the events and key presses that the program would get from a real
 * desktop. FakeInput keeps the set of held keys and derives the modifiers of each event from it,
 * then emits through one signal that all monitors share. FakeHotKeys keeps a signal for each
 * combination, and a combination counts as registered while its signal has a listener.
 */
#include "support/FakeInput.h"

#include "core/shortcuts/KeyCode.h"
#include "platform/Scheduler.h"

#include <algorithm>

namespace kestrun {

void FakeScreens::set(std::vector<Screen> screens) {
    screens_ = std::move(screens);
    changed.emit();
}

void FakeInput::modifierDown(std::int64_t keyCode) {
    // Changed before sending, so that the event already shows the key as held; modifierUp likewise
    // removes it first.
    held_.insert(keyCode);
    send(InputEvent::Type::flagsChanged, keyCode);
}

void FakeInput::modifierUp(std::int64_t keyCode) {
    held_.erase(keyCode);
    send(InputEvent::Type::flagsChanged, keyCode);
}

void FakeInput::tap(std::int64_t keyCode) {
    modifierDown(keyCode);
    modifierUp(keyCode);
}

void FakeInput::send(InputEvent::Type type, std::int64_t keyCode) {
    // A modifier stays on until both of its keys are up: with both shifts held, releasing one
    // still sends shift.
    const auto either = [this](auto left, auto right) {
        return held_.contains(left) || held_.contains(right);
    };
    const Modifiers modifiers{.command = either(KeyCode::command, KeyCode::rightCommand),
                              .control = either(KeyCode::control, KeyCode::rightControl),
                              .option = either(KeyCode::option, KeyCode::rightOption),
                              .shift = either(KeyCode::shift, KeyCode::rightShift)};
    events_.emit({type, modifiers, keyCode, held_.contains(keyCode), scheduler_.now()});
}

void FakeInput::sendAt(Point point, InputEvent::Type type) {
    // The mouse moves first, so a handler that asks for mouseLocation() finds it at the new point.
    screens_.mouse = point;
    send(type);
}

Subscription FakeInput::monitor(std::vector<InputEvent::Type> types, Handler handler) {
    if (!available) return {};
    return events_.connect([types = std::move(types), handler = std::move(handler)](const InputEvent& event) {
        if (std::ranges::count(types, event.type) > 0) handler(event);
    });
}

bool FakeHotKeys::press(const KeyCombo& combo) {
    if (!isRegistered(combo)) return false;
    keys_[{combo.keyCode, combo.modifierSymbols()}].emit();
    return true;
}

// An entry can outlast its registration, because the map keeps the signal when the connection
// ends. Finding the key is therefore not enough.
bool FakeHotKeys::isRegistered(const KeyCombo& combo) const {
    const auto key = keys_.find({combo.keyCode, combo.modifierSymbols()});
    return key != keys_.end() && !key->second.empty();
}

HotKeys::Registration FakeHotKeys::registerKey(std::int64_t keyCode, Modifiers modifiers,
                                               std::function<void()> action) {
    const KeyCombo combo{keyCode, modifiers.command, modifiers.control, modifiers.option, modifiers.shift};
    // Refused alike whether the program itself or another one holds the combination.
    if (isRegistered(combo) || std::ranges::count(taken, combo) > 0)
        return {.status = takenStatus, .taken = true};
    return {.grab = keys_[{keyCode, combo.modifierSymbols()}].connect(std::move(action))};
}

FakeKeyboardLayout::FakeKeyboardLayout() {
    // Each character stands at the index of its key code.
    constexpr std::string_view keys = "asdfhgzxcv bqweryt123465=97-80]ou[ip lj'k;\\,/nm.  `";
    for (std::size_t code = 0; code < keys.size(); ++code)
        if (keys[code] != ' ') characters[static_cast<std::int64_t>(code)] = keys.substr(code, 1);
}

std::optional<std::string> FakeKeyboardLayout::character(std::int64_t keyCode) {
    const auto found = characters.find(keyCode);
    if (found == characters.end()) return std::nullopt;
    return found->second;
}

std::optional<std::int64_t> FakeKeyboardLayout::keyCode(std::uint32_t scanCode) {
    // Scan code 1005 gives key code 5. Below the offset the unsigned subtraction would wrap round
    // to a huge code.
    if (scanCode < scanCodeOffset) return std::nullopt;
    return scanCode - scanCodeOffset;
}

} // namespace kestrun
