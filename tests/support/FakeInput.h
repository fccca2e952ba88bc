#pragma once

#include "core/base/Signal.h"
#include "core/shortcuts/KeyCombo.h"
#include "platform/HotKeys.h"
#include "platform/InputMonitor.h"
#include "platform/KeyboardLayout.h"
#include "platform/Screens.h"

#include <map>
#include <set>

namespace kestrun {

class Scheduler;

/// The displays and the mouse on them. There is one display until a test says otherwise.
class FakeScreens final : public Screens {
public:
    /// 1440 by 900, with a panel of 25 along the top.
    static Screen primary() { return {"eDP-1", {0, 0, 1440, 900}, {0, 25, 1440, 875}}; }
    /// 1920 by 1080 and without a panel, to the right of the primary display.
    static Screen secondary() { return {"HDMI-1", {1440, 0, 1920, 1080}, {1440, 0, 1920, 1080}}; }

    /// Replaces the displays and announces it.
    void set(std::vector<Screen> screens);
    void addSecondary() { set({primary(), secondary()}); }

    Point mouse{720, 450};

    std::vector<Screen> all() override { return screens_; }
    Point mouseLocation() override { return mouse; }

private:
    std::vector<Screen> screens_{primary()};
};

/// The user's hands. Every event reaches the monitors at once, stamped with the clock and the held modifiers.
class FakeInput final : public InputMonitor {
public:
    FakeInput(Scheduler& scheduler, FakeScreens& screens) : scheduler_(scheduler), screens_(screens) {}

    void mouseDown(Point at) { sendAt(at, InputEvent::Type::leftMouseDown); }
    void dragTo(Point to) { sendAt(to, InputEvent::Type::leftMouseDragged); }
    void mouseUp() { send(InputEvent::Type::leftMouseUp); }

    /// `keyCode` is a modifier's, such as `KeyCode::shift`.
    void modifierDown(std::int64_t keyCode);
    void modifierUp(std::int64_t keyCode);
    void tap(std::int64_t keyCode);

    void send(InputEvent::Type type, std::int64_t keyCode = -1);

    bool isMonitored() const { return !events_.empty(); }
    /// False makes it refuse monitors.
    bool available = true;

    Subscription monitor(std::vector<InputEvent::Type> types, Handler handler) override;

private:
    void sendAt(Point point, InputEvent::Type type);

    Scheduler& scheduler_;
    FakeScreens& screens_;
    std::set<std::int64_t> held_;
    Signal<const InputEvent&> events_;
};

class FakeHotKeys final : public HotKeys {
public:
    /// The status with which a key that somebody holds already is refused.
    static constexpr int takenStatus = 10;

    /// Presses the keys; false when they are not registered.
    bool press(const KeyCombo& combo);
    bool isRegistered(const KeyCombo& combo) const;

    /// The combinations that other programs hold.
    std::vector<KeyCombo> taken;
    int handlerStatus = 0;

    int installHandler() override { return handlerStatus; }
    Registration registerKey(std::int64_t keyCode, Modifiers modifiers,
                             std::function<void()> action) override;

private:
    /// By key code and modifier symbols.
    std::map<std::pair<std::int64_t, std::string>, Signal<>> keys_;
};

/// The letters and digits of a US keyboard. A scan code is the key code plus `scanCodeOffset`.
class FakeKeyboardLayout final : public KeyboardLayout {
public:
    static constexpr std::uint32_t scanCodeOffset = 1000;
    static std::uint32_t scanCode(std::int64_t keyCode) {
        return static_cast<std::uint32_t>(keyCode) + scanCodeOffset;
    }

    FakeKeyboardLayout();

    std::map<std::int64_t, std::string> characters;

    std::optional<std::string> character(std::int64_t keyCode) override;
    std::optional<std::int64_t> keyCode(std::uint32_t scanCode) override;
};

} // namespace kestrun
