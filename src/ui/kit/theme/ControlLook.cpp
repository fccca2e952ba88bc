/*
 * Paints the shapes that the style and self-painting controls share, in whatever painter and
 * coordinates the caller passes in. Filled shapes are built up as layers of `Surface`, while
 * chevrons and check marks go through `stroke`, which restores the painter afterwards. No state is
 * kept between calls; a widget without a style option gets its flags from `stateOf` and passes
 * them on.
 */
#include "ui/kit/theme/ControlLook.h"

#include "ui/kit/look/Theme.h"

#include <QPainter>
#include <QStyleOption>

namespace kestrun::ControlLook {

namespace {

void stroke(QPainter& painter, const QPolygonF& line, Color color, double width) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color.resolved(), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(line);
    painter.restore();
}

} // namespace

QStyle::State stateOf(const QWidget& widget) {
    QStyleOption option;
    option.initFrom(&widget);
    return option.state;
}

// Sets the opacity outright rather than multiplying it, so a nested call doesn't dim twice.
// Nothing is restored here: the caller has to save the painter before and restore it after.
void dimIfDisabled(QPainter& painter, bool isEnabled) {
    if (!isEnabled) painter.setOpacity(Theme::disabledOpacity);
}

void paintBezel(QPainter& painter, const QRectF& rect, QStyle::State state, Color fill) {
    const bool isDark = Theme::isDark();
    // A clear fill stands for the plain look, which has its own face, border and hover shade.
    const bool isPlain = fill == Color::clear;
    if (isPlain)
        Surface{radius, Color::white.opacity(isDark ? 0.13 : 0.95),
                Color::primary.opacity(isDark ? 0.07 : 0.17)}
            .paint(painter, rect);
    else
        Surface{radius, fill}.paint(painter, rect);

    // The shade lies over the finished face, so one rule serves every fill colour. Pressed wins
    // over hover, 0.14 against 0.06, and a disabled control gets neither.
    if (state.testFlag(QStyle::State_Enabled) &&
        state.testAnyFlags(QStyle::State_Sunken | QStyle::State_MouseOver)) {
        const Color shade = isPlain ? Color::primary : Color::black;
        Surface{radius, shade.opacity(state.testFlag(QStyle::State_Sunken) ? 0.14 : 0.06)}.paint(painter,
                                                                                                 rect);
    }
    paintFocusRing(painter, rect, radius, state);
}

void paintKnob(QPainter& painter, const QRectF& rect) {
    // The shadow reaches 1 below the knob but only 0.5 above it, as if lit from the top.
    Surface{Surface::capsule, Color::black.opacity(0.16)}.paint(painter, rect.adjusted(-0.75, -0.5, 0.75, 1));
    // The track must not show through a dimmed knob.
    painter.save();
    painter.setOpacity(1);
    Surface{Surface::capsule, Color::windowBackground}.paint(painter, rect);
    painter.restore();
    Surface{Surface::capsule, Color::white}.paint(painter, rect);
}

void paintFocusRing(QPainter& painter, const QRectF& rect, double cornerRadius, QStyle::State state) {
    // `testFlags` asks for both bits, so focus gained by a click draws nothing.
    if (!state.testFlags(QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange)) return;
    // The inner line keeps the ring visible on a control that is filled with the accent colour.
    Surface{cornerRadius, Color::clear, Color::windowBackground, 3}.paint(painter, rect);
    Surface{cornerRadius, Color::clear, Color::accent, 2}.paint(painter, rect);
}

void paintChevron(QPainter& painter, QPointF center, Qt::ArrowType direction, Color color) {
    // The points describe a chevron pointing down, centred on the origin. Turning by -90 takes its
    // tip from (0, 1.6) to (1.6, 0), which is right; a direction other than up or right stays
    // down.
    QTransform placed = QTransform::fromTranslate(center.x(), center.y());
    placed.rotate(direction == Qt::UpArrow ? 180 : direction == Qt::RightArrow ? -90 : 0);
    stroke(painter, placed.map(QPolygonF({{-3.25, -1.6}, {0, 1.6}, {3.25, -1.6}})), color, 1.5);
}

void paintCheckMark(QPainter& painter, QPointF center, Color color) {
    stroke(painter, QPolygonF({{-4, 0.25}, {-1.25, 3.25}, {4, -3.25}}).translated(center), color, 1.8);
}

} // namespace kestrun::ControlLook
