/*
 * Shows one named symbol centred in a fixed square. A new colour only schedules a repaint, and the
 * symbol is drawn from the stored name, size and colour each time.
 */
#include "ui/kit/labels/SymbolView.h"

#include "ui/kit/look/Symbols.h"
#include "ui/kit/theme/ControlLook.h"

#include <QPainter>

namespace kestrun {

SymbolView::SymbolView(std::string_view name, int size, Color color)
    : name_(name), size_(size), color_(color) {
    setFixedSize(size, size);
}

void SymbolView::setColor(Color color) {
    color_ = color;
    update();
}

void SymbolView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    ControlLook::dimIfDisabled(painter, isEnabled());
    Symbols::paint(painter, name_, rect(), size_, color_);
}

} // namespace kestrun
