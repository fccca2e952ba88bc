#pragma once

#include "core/base/Signal.h"
#include "core/shortcuts/Command.h"
#include "core/shortcuts/ModifierTapDetector.h"
#include "ui/kit/UIContext.h"

class QKeyEvent;

namespace kestrun {

class InputMonitor;
class Settings;

/// Records, clears and resets the commands' shortcuts.
///
/// The global shortcuts are off during a recording, so that pressing one records it. Every way out of a
/// recording leads through `finish`, which brings them back.
class ShortcutEditorModel {
public:
    struct Registration {
        /// Registers every shortcut anew, and gives the commands whose shortcut was refused.
        std::function<std::vector<Command>()> apply;
        /// Unregisters them all.
        std::function<void()> suspend;
    };

    /// A prompt, a result or a warning; empty when there is nothing to say.
    struct Message {
        std::string text;
        bool isWarning = false;
    };

    ShortcutEditorModel(const UIContext& ui, InputMonitor& input, Settings& settings,
                        Registration registration);

    Signal<> changed;

    const std::optional<Command>& recording() const { return recording_; }
    const Message& message() const { return message_; }

    /// The name of the shortcut in effect.
    std::optional<std::string> shortcutName(const Command& command) const;
    bool hasFailed(const Command& command) const;
    bool isDefault(const Command& command) const;
    bool hasChanges() const;

    /// Forgets the message, and finds out anew which shortcuts are refused.
    void refresh() { finish({}); }

    void toggleRecording(const Command& command);
    void cancelRecording();
    void reset(const Command& command);
    void resetAll();

    /// True when the key was meant for a recording, and must reach no control.
    bool keyDown(const QKeyEvent& event);

private:
    void listenForTaps();
    void clear(Command command);
    void assign(const KeyCombo& combo, Command command);
    void refuseKey();
    void finish(Message message);
    void show(Message message);

    UIContext ui_;
    InputMonitor& input_;
    Settings& settings_;
    Registration registration_;
    std::optional<Command> recording_;
    Message message_;
    std::vector<Command> failed_;
    ModifierTapDetector tapDetector_;
    Subscription monitor_;
};

} // namespace kestrun
