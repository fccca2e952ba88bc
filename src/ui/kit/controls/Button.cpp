/*
 * Paints a push button by itself and measures it to match: `contentWidth` adds up symbol, title
 * and arrow, `sizeHint` puts margins around that, and `paintEvent` centres the content by the same
 * width. A change to what is painted therefore has to be made in `contentWidth` too.
 */
#include "ui/kit/controls/Button.h"

#include "ui/kit/PlainText.h"
#include "ui/kit/look/Font.h"
#include "ui/kit/look/Symbols.h"
#include "ui/kit/theme/ControlLook.h"

#include <QEvent>
#include <QPainter>

namespace kestrun {

namespace {

constexpr int symbolGap = 6;
constexpr int menuArrowWidth = 16;

Color fillOf(Button::Kind kind) {
    return kind == Button::Kind::prominent ? Color::accent : Color::clear;
}

Color inkOf(Button::Kind kind) {
    return kind == Button::Kind::standard ? Color::primary : Color::white;
}

} // namespace

Button::Button(std::string_view title, std::function<void()> action, Kind kind, ControlSize size)
    : kind_(kind), size_(size) {
    setFont(Font::scaled(size == ControlSize::small ? TextStyle::subheadline : TextStyle::callout));
    // Tab reaches the button, while a click leaves the keyboard where it was.
    setFocusPolicy(Qt::TabFocus);
    setTitle(title);
    // Calling an empty function would throw, so a button without an action stays unconnected.
    if (action) connect(this, &QPushButton::clicked, this, std::move(action));
}

// Painting uses `title_`, where "R&D" stays as it is, while Qt gets "R&&D", since it reads a
// single ampersand as a mnemonic. `setText` also asks for a new layout and a repaint.
void Button::setTitle(std::string_view title) {
    title_ = PlainText::singleLine(title);
    setText(PlainText::title(title));
}

void Button::setSymbol(std::string_view name) {
    symbol_ = name;
    updateGeometry();
    update();
}

// Only colours depend on the kind, so the layout needn't hear of it.
void Button::setKind(Kind kind) {
    kind_ = kind;
    update();
}

void Button::showMenuArrow() {
    hasMenuArrow_ = true;
    updateGeometry();
}

int Button::contentWidth() const {
    // A symbol is as wide as the font's pixel size, so the font must be set in pixels; one set in
    // points reports -1. With 13 pixels and a title of 40, the content takes 13 + 6 + 40 = 59, or
    // 75 with a menu arrow.
    const int symbol = symbol_.empty() ? 0 : font().pixelSize() + (title_.isEmpty() ? 0 : symbolGap);
    return symbol + fontMetrics().horizontalAdvance(title_) + (hasMenuArrow_ ? menuArrowWidth : 0);
}

QSize Button::sizeHint() const {
    const bool isSmall = size_ == ControlSize::small;
    return {contentWidth() + (isSmall ? 18 : 26), isSmall ? ControlLook::smallHeight : ControlLook::height};
}

bool Button::event(QEvent* event) {
    // A hidden widget is not told when the pointer leaves.
    const bool leaves = event->type() == QEvent::Leave || (event->type() == QEvent::Hide && underMouse());
    if (onHover && (event->type() == QEvent::Enter || leaves)) onHover(!leaves);
    // Last, because one of the events deletes the widget.
    return QPushButton::event(event);
}

void Button::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    ControlLook::dimIfDisabled(painter, isEnabled());
    const QStyle::State state = ControlLook::stateOf(*this).setFlag(QStyle::State_Sunken, isDown());
    // White on a faded colour couldn't be read, so a disabled button of any kind looks like a standard one.
    const Kind kind = isEnabled() ? kind_ : Kind::standard;
    ControlLook::paintBezel(painter, rect(), state, fillOf(kind));

    const Color ink = inkOf(kind);
    const int side = font().pixelSize();
    // A regular button at its hinted width gets 13 on each side. One narrower than its content
    // gets 0, and its title is elided.
    const int inset = std::max(0, (width() - contentWidth()) / 2);
    QRect room = rect().adjusted(inset, 0, 0, 0);
    if (!symbol_.empty()) {
        Symbols::paint(painter, symbol_, QRectF(inset, 0, side, height()), side, ink);
        room.adjust(side + symbolGap, 0, 0, 0);
    }
    if (hasMenuArrow_)
        ControlLook::paintChevron(painter, {width() - inset - 4.0, height() / 2.0}, Qt::DownArrow, ink);
    painter.setPen(ink.resolved());
    const QFontMetrics metrics = fontMetrics();
    // `drawText` takes the baseline, not the top: at height 28, with a font 16 high and an ascent
    // of 12, that is 6 + 12 = 18.
    painter.drawText(room.left(), (height() - metrics.height()) / 2 + metrics.ascent(),
                     metrics.elidedText(title_, Qt::ElideRight, room.width() + 1));
}

} // namespace kestrun
