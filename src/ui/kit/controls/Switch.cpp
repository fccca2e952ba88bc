/*
 * Paints a checkable button as a capsule with a knob at one end. `QAbstractButton` keeps the state
 * and handles clicks and keys; the code here adds the look and the callback.
 */
#include "ui/kit/controls/Switch.h"

#include "ui/kit/theme/ControlLook.h"

#include <QPainter>

namespace kestrun {

Switch::Switch(bool isOn, std::function<void(bool)> onChange) {
    setCheckable(true);
    setChecked(isOn);
    setFixedSize(36, 20);
    setFocusPolicy(Qt::TabFocus);
    // `clicked` carries the state after the click, and `setChecked` doesn't emit it.
    connect(this, &QAbstractButton::clicked, this,
            [onChange = std::move(onChange)](bool on) { onChange(on); });
}

void Switch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    ControlLook::dimIfDisabled(painter, isEnabled());
    Surface{Surface::capsule, isChecked() ? Color::accent : Color::primary.opacity(0.2)}.paint(painter,
                                                                                               rect());
    // Leaves 2 on every side of the knob: in 36 by 20 it is 16 across, at x = 2 when off and 36 -
    // 16 - 2 = 18 when on.
    const int side = height() - 4;
    ControlLook::paintKnob(painter, QRectF(isChecked() ? width() - side - 2 : 2, 2, side, side));
    ControlLook::paintFocusRing(painter, rect(), Surface::capsule, ControlLook::stateOf(*this));
}

} // namespace kestrun
