#pragma once

#include "core/base/Signal.h"
#include "platform/Attribute.h"

#include <functional>
#include <optional>
#include <type_traits>

namespace kestrun {

/// Reads and moves the windows of other programs on the current virtual desktop.
///
/// Nothing here fails loudly: what cannot be read is absent and what cannot be written is dropped. A read
/// sees every write made before it. Writes cost least in a batch, all of them before the first read.
class Accessibility {
public:
    enum class Notification { windowCreated, focusedWindowChanged };

    virtual ~Accessibility() = default;

    /// Whether windows can be moved at all; on X11, whether a window manager is running.
    virtual bool isTrusted() = 0;
    Signal<> trustChanged;

    /// Waits for the writes so far. False when the desktop doesn't answer in time; it may still make them.
    virtual bool confirmWrites() = 0;

    template <typename Value>
    std::optional<Value> value(Element element, Attribute<Value> attribute) {
        auto found = read(element, attribute.name);
        if (auto* typed = std::get_if<Value>(&found)) return std::move(*typed);
        return std::nullopt;
    }

    template <typename Value>
    void setValue(Element element, Attribute<Value> attribute, std::type_identity_t<Value> value) {
        write(element, attribute.name, std::move(value));
    }

    /// Whether the user could change the window's size.
    virtual bool isSizeSettable(Element window) = 0;

    /// Puts the window on top of the others and makes it its application's focused window. On X11 that also
    /// activates the application.
    virtual void raise(Element window) = 0;

    virtual std::optional<Pid> pid(Element element) = 0;

    /// The frontmost window at a point, resize borders included, also invisible ones.
    virtual std::optional<Element> windowAt(Point point) = 0;

    /// The ordinary windows that are not minimised, front to back.
    virtual std::vector<Element> onScreenWindows() = 0;

    /// Calls `handler` from the event loop with the window concerned. Empty when the process can't be
    /// watched.
    virtual Subscription observe(Pid pid, Notification notification,
                                 std::function<void(Element)> handler) = 0;

protected:
    virtual AttributeValue read(Element element, std::string_view attribute) = 0;
    virtual void write(Element element, std::string_view attribute, AttributeValue value) = 0;
};

} // namespace kestrun
