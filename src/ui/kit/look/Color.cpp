/*
 * Turns a role and an opacity into a concrete QColor, from the application's palette or from a
 * light and dark pair. Nothing is kept between calls, so each one reflects the palette of that
 * moment.
 */
#include "ui/kit/look/Color.h"

#include "ui/kit/look/Theme.h"

#include <QGuiApplication>
#include <QPalette>

namespace kestrun {

QColor Color::resolved() const {
    const auto opaque = [this]() -> QColor {
        const QPalette palette = QGuiApplication::palette();
        switch (role_) {
        // The Active group is named so that colours stay the same in a window without focus.
        case Role::text: return palette.color(QPalette::Active, QPalette::WindowText);
        case Role::accent: return palette.color(QPalette::Active, QPalette::Highlight);
        case Role::window: return palette.color(QPalette::Active, QPalette::Window);
        case Role::control: return palette.color(QPalette::Active, QPalette::Base);
        case Role::orange: return Theme::isDark() ? 0xffa53d : 0xd96d00;
        case Role::green: return Theme::isDark() ? 0x45cf6e : 0x1d9445;
        case Role::red: return Theme::isDark() ? 0xf2574f : 0xd9342b;
        case Role::white: return Qt::white;
        case Role::black: break;
        }
        return Qt::black;
    };
    QColor color = opaque();
    // Factors multiply unchecked, so the product is clamped here: secondary at half gives 0.32,
    // accent at double still 1.
    color.setAlphaF(static_cast<float>(std::clamp(opacity_, 0.0, 1.0)));
    return color;
}

} // namespace kestrun
