#pragma once

#include <QColor>

namespace kestrun {

/// A colour named by its meaning. It becomes a `QColor` when it is painted, so whatever keeps a `Color`
/// follows the desktop from light to dark.
class Color {
public:
    static const Color primary, secondary, tertiary, accent, windowBackground, controlBackground, separator,
        orange, green, red, white, black, clear;

    constexpr Color() = default;
    bool operator==(const Color&) const = default;

    /// This colour with its opacity multiplied by `factor`.
    constexpr Color opacity(double factor) const { return {role_, opacity_ * factor}; }

    /// The value in the present appearance.
    QColor resolved() const;

private:
    enum class Role { text, accent, window, control, orange, green, red, white, black };

    constexpr Color(Role role, double opacity = 1) : role_(role), opacity_(opacity) {}

    Role role_ = Role::black;
    double opacity_ = 0;
};

inline constexpr Color Color::primary{Role::text};
inline constexpr Color Color::secondary{Role::text, 0.64};
inline constexpr Color Color::tertiary{Role::text, 0.34};
inline constexpr Color Color::accent{Role::accent};
inline constexpr Color Color::windowBackground{Role::window};
inline constexpr Color Color::controlBackground{Role::control};
inline constexpr Color Color::separator{Role::text, 0.12};
inline constexpr Color Color::orange{Role::orange};
inline constexpr Color Color::green{Role::green};
inline constexpr Color Color::red{Role::red};
inline constexpr Color Color::white{Role::white};
inline constexpr Color Color::black{Role::black};
inline constexpr Color Color::clear{};

} // namespace kestrun
