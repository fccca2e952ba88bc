#pragma once

#include "ui/kit/look/Surface.h"

#include <QStyle>

/// The shapes that Qt's controls and our own have in common.
namespace kestrun::ControlLook {

inline constexpr double radius = 6;
inline constexpr int height = 28;
inline constexpr int smallHeight = 24;

/// The state of a widget that paints itself.
QStyle::State stateOf(const QWidget& widget);

/// Makes everything painted afterwards faint when the control is disabled.
void dimIfDisabled(QPainter& painter, bool isEnabled);

/// The raised face of a button, plain or in a colour, with its hover, pressed and focus looks.
void paintBezel(QPainter& painter, const QRectF& rect, QStyle::State state, Color fill = Color::clear);

/// The round handle of a slider or a switch.
void paintKnob(QPainter& painter, const QRectF& rect);

/// Only for focus that came by the keyboard: a click needs no reminder of where it went.
void paintFocusRing(QPainter& painter, const QRectF& rect, double cornerRadius, QStyle::State state);

void paintChevron(QPainter& painter, QPointF center, Qt::ArrowType direction, Color color);
void paintCheckMark(QPainter& painter, QPointF center, Color color);

} // namespace kestrun::ControlLook
