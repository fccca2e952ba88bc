/*
 * Paints a rounded cap and lets `Label` draw the text over it. The cap fills the whole widget,
 * while the text keeps within the contents margins.
 */
#include "ui/kit/labels/KeyChip.h"

#include "ui/kit/theme/ControlLook.h"

#include <QPainter>

namespace kestrun {

KeyChip::KeyChip(std::string_view text) : Label(text, Font::system(14, QFont::Medium)) {
    setContentsMargins(8, 2, 8, 2);
    setAlignment(Qt::AlignHCenter);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void KeyChip::paintEvent(QPaintEvent* event) {
    {
        // This painter must end before `Label::paintEvent` opens its own, as a widget can have
        // only one active painter at a time; hence the inner block.
        QPainter painter(this);
        ControlLook::dimIfDisabled(painter, isEnabled());
        Surface{5, Color::primary.opacity(0.08), Color::primary.opacity(0.15)}.paint(painter, rect());
    }
    Label::paintEvent(event);
}

} // namespace kestrun
