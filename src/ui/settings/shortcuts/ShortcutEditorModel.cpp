/*
 * Records shortcuts, stores them and reports the outcome. toggleRecording suspends the
 * registration and starts listening; keys then arrive through keyDown and modifier taps through
 * the input monitor, and both can lead to assign. Assigning, clearing, resetting and cancelling
 * end in finish, which stops listening and applies the registration again, whereas a refused key
 * leaves the recording open. Views follow through changed, which show emits once the state is set.
 */
#include "ui/settings/shortcuts/ShortcutEditorModel.h"

#include "core/shortcuts/KeyCode.h"
#include "core/text/Concat.h"
#include "engine/input/KeyNames.h"
#include "engine/input/ModifierChange.h"
#include "engine/stores/Settings.h"
#include "platform/Shell.h"
#include "ui/kit/input/KeyEvents.h"

#include <QKeyEvent>

#include <algorithm>

namespace kestrun {
namespace {

/// Keys that only change what other keys mean.
bool isModifierKey(const QKeyEvent& event, KeyboardLayout& layout) {
    // These are told by their Qt key. Other modifiers are recognized below, by whether their key
    // code yields a modifier change.
    constexpr std::array unusual{Qt::Key_CapsLock,    Qt::Key_NumLock, Qt::Key_AltGr,
                                 Qt::Key_Mode_switch, Qt::Key_Hyper_L, Qt::Key_Hyper_R};
    if (std::ranges::find(unusual, event.key()) != unusual.end()) return true;
    const auto code = KeyEvents::keyCode(event, layout);
    return code && ModifierChange::from({.type = InputEvent::Type::flagsChanged, .keyCode = *code});
}

std::string prompt() {
    return L(
        "割り当てるキーを押してください。修飾キーだけなら、2 回すばやく押すと ⌘⌘、"
        "右側のキーを 1 回押すと 右⌘ のようになります（Esc で取り消し、Delete で割り当てなし）",
        "Press the keys to assign. For a modifier alone, tap it twice (⌘⌘) or tap the right-side key once "
        "(Right ⌘). Esc cancels, Delete clears");
}

/// What else the shortcut is likely to get in the way of.
std::string caveat(const KeyCombo& combo) {
    // Shift isn't looked at, so ⌘⇧K gets this warning as ⌘K does, while ⌃⌘K doesn't. The text
    // starts with a full stop because assign appends it to its own sentence.
    if (combo.command && !combo.control && !combo.option)
        return L("。⌘ だけの組み合わせは、ほかのアプリの同じショートカットより優先されます",
                 ". A ⌘-only shortcut overrides the same shortcut in other apps");
    if (combo.tap == ModifierTap{ModifierTap::Kind::doubleTap, ModifierKey::control})
        return L("。⌃ を 2 回押すと、macOS の音声入力が始まる設定のときは両方が動きます",
                 ". If macOS Dictation is set to Control twice, both will respond");
    return {};
}

} // namespace

ShortcutEditorModel::ShortcutEditorModel(const UIContext& ui, InputMonitor& input, Settings& settings,
                                         Registration registration)
    : ui_(ui), input_(input), settings_(settings), registration_(std::move(registration)) {}

std::optional<std::string> ShortcutEditorModel::shortcutName(const Command& command) const {
    const auto combo = settings_.shortcut(command);
    if (!combo) return std::nullopt;
    return KeyNames::displayName(*combo, ui_.keyboardLayout);
}

// Speaks of the last registration, since failed_ is renewed in finish.
bool ShortcutEditorModel::hasFailed(const Command& command) const {
    return std::ranges::find(failed_, command) != failed_.end();
}

bool ShortcutEditorModel::isDefault(const Command& command) const {
    // Both sides may be empty: a cleared shortcut counts as the default for a command that has
    // none by default, and as a change for the others.
    return settings_.shortcut(command) == command.defaultShortcut();
}

bool ShortcutEditorModel::hasChanges() const {
    return !settings_.shortcuts().isEmpty();
}

void ShortcutEditorModel::toggleRecording(const Command& command) {
    // A second click on the same command cancels. A click on another one moves the recording there
    // without going through finish, so suspend can be called twice in a row, and the new monitor
    // replaces the old.
    if (recording_ == command) return cancelRecording();
    recording_ = command;
    registration_.suspend();
    listenForTaps();
    show({prompt()});
}

void ShortcutEditorModel::cancelRecording() {
    // A warning, such as the one about a refused key, outlives the cancelling, while the prompt is
    // cleared. With no recording under way the last message stays.
    if (recording_) finish(message_.isWarning ? message_ : Message{});
}

void ShortcutEditorModel::reset(const Command& command) {
    settings_.resetShortcut(command);
    // Also ends a recording, even of another command; finish is needed here to register the
    // restored shortcut.
    finish({L(concat("「", command.title(), "」を既定に戻しました"),
              concat("Reset \"", command.title(), "\""))});
}

void ShortcutEditorModel::resetAll() {
    settings_.resetAllShortcuts();
    finish({L("すべて既定に戻しました", "Reset all shortcuts")});
}

// Tells the caller whether the key was taken. During a recording the answer is yes for any key,
// including those that have no effect.
bool ShortcutEditorModel::keyDown(const QKeyEvent& event) {
    if (!recording_) return false;
    // A held key that can't be assigned would otherwise beep over and over. A modifier going down
    // is just the start of a combination, or a tap, which the monitor detects.
    if (event.isAutoRepeat() || isModifierKey(event, ui_.keyboardLayout)) return true;

    const auto combo = KeyEvents::combo(event, ui_.keyboardLayout);
    const bool isPlain = KeyEvents::modifiers(event) == Modifiers{};
    // Stays empty while a modifier is held, so ⌘ with Delete doesn't clear the shortcut but goes
    // on to the check for an assignable combination.
    const auto plainKey = isPlain ? KeyEvents::keyCode(event, ui_.keyboardLayout) : std::nullopt;
    if (plainKey == KeyCode::backspace || plainKey == KeyCode::forwardDelete)
        clear(*recording_);
    else if (plainKey == KeyCode::escape)
        finish({});
    else if (combo && combo->isAssignable())
        assign(*combo, *recording_);
    else
        refuseKey();
    return true;
}

// Taps are taken from the same source as when they fire, so that what can be recorded will also work.
void ShortcutEditorModel::listenForTaps() {
    // Right-side taps are set for all modifier keys, not just for those that a shortcut uses
    // already, so that a new one can be recorded.
    constexpr auto keys = allCases<ModifierKey>();
    tapDetector_.setRightTaps({keys.begin(), keys.end()});
    tapDetector_.otherInput();
    monitor_ = input_.monitor({InputEvent::Type::flagsChanged, InputEvent::Type::keyDown},
                              [this](const InputEvent& event) {
                                  const auto tap = detectTap(tapDetector_, event);
                                  if (tap && recording_) assign(KeyCombo::from(*tap), *recording_);
                              });
}

void ShortcutEditorModel::clear(Command command) {
    settings_.setShortcut(std::nullopt, command);
    finish({L(concat("「", command.title(), "」の割り当てを外しました"),
              concat("Cleared \"", command.title(), "\""))});
}

// The command comes by value: callers pass the content of recording_, which finish empties, and it
// is still needed after that.
void ShortcutEditorModel::assign(const KeyCombo& combo, Command command) {
    const auto name = KeyNames::displayName(combo, ui_.keyboardLayout);
    auto text = L(concat("「", command.title(), "」を ", name, " にしました"),
                  concat("Set \"", command.title(), "\" to ", name));
    // Another command with the same shortcut loses it first, and the message says so, as in: Set
    // "A" to ⌃K (removed from "B").
    if (const auto other = settings_.command(combo, command)) {
        settings_.setShortcut(std::nullopt, *other);
        text += L(concat("（「", other->title(), "」からは外しました）"),
                  concat(" (removed from \"", other->title(), "\")"));
    }
    settings_.setShortcut(combo, command);
    finish({text + caveat(combo)});

    // Whether registering worked is known once finish has applied it, so the success message is
    // shown first and then replaced. The shortcut stays stored even if it failed.
    if (hasFailed(command))
        show({name + L(" は macOS かほかのアプリが使っているため、登録できませんでした",
                       " is used by macOS or another app and couldn't be registered"),
              true});
}

// Doesn't call finish, so the user can try another key at once.
void ShortcutEditorModel::refuseKey() {
    ui_.shell.beep();
    show(
        {L("⌘・⌃・⌥ のどれかと一緒に押してください（F キーは単独でも使えます。修飾キーだけなら 2 回か右側を 1 回）",
           "Include ⌘, ⌃ or ⌥ (F keys work alone; for a modifier alone, tap twice or tap the right side)"),
         true});
}

void ShortcutEditorModel::finish(Message message) {
    // The recording ends, and failed_ is renewed, before show emits changed, because the views
    // read both when they refresh.
    monitor_.reset();
    recording_.reset();
    failed_ = registration_.apply();
    show(std::move(message));
}

void ShortcutEditorModel::show(Message message) {
    // Set before the signal, as listeners fetch the message from the model.
    message_ = std::move(message);
    changed.emit();
}

} // namespace kestrun
