/*
 * Paints one symbol over the surfaces of `Clickable`, which also handles the pointer and the
 * clicks.
 */
#include "ui/kit/controls/IconButton.h"

#include "ui/kit/Conversions.h"
#include "ui/kit/PlainText.h"
#include "ui/kit/look/Symbols.h"
#include "ui/kit/theme/ControlLook.h"

#include <QPainter>

namespace kestrun {

IconButton::IconButton(std::string_view symbol, std::string_view help, std::function<void()> action, int size,
                       Color color)
    : Clickable(std::move(action)), symbol_(symbol), size_(size), color_(color) {
    // Leaves 4 pixels around the symbol on each side: a size of 16 makes a square of 24.
    setFixedSize(size + 8, size + 8);
    setSurfaces({}, {ControlLook::radius, Color::primary.opacity(0.08)});
    setHelp(this, help);
    setAccessibleName(toQt(help));
}

void IconButton::paintEvent(QPaintEvent* event) {
    // First, so that the surface lies under the symbol. Its dimming ends with its own painter and
    // is set again below.
    Clickable::paintEvent(event);
    QPainter painter(this);
    ControlLook::dimIfDisabled(painter, isEnabled());
    // Only the secondary colour brightens; a button given another one keeps it under the pointer.
    const bool isLit = isHovered() && isEnabled() && color_ == Color::secondary;
    Symbols::paint(painter, symbol_, rect(), size_, isLit ? Color::primary : color_);
}

} // namespace kestrun
