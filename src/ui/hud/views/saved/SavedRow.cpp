/*
 * Supplies the frame that the saved rows are built in: a surface that lights up under the pointer,
 * and a content widget inside it that can be dimmed on its own. A derived row sets its content
 * first and may change the opacity after that.
 */
#include "ui/hud/views/saved/SavedRow.h"

#include "ui/kit/labels/SymbolView.h"

#include <QGraphicsOpacityEffect>

namespace kestrun {

SavedRow::SavedRow(std::function<void()> action) : Clickable(std::move(action)) {
    setSurfaces({}, highlight);
}

Label* SavedRow::nameLabel(std::string_view name) {
    return new Label(name, TextStyle::callout, Color::primary, Label::Overflow::elideMiddle);
}

QWidget* SavedRow::symbol(std::string_view name) {
    auto* view = new SymbolView(name, 18, Color::accent);
    view->setFixedSize(30, 20);
    return view;
}

void SavedRow::setContent(int spacing, int verticalPadding, const std::vector<Stack::Item>& items) {
    // The line of items gets a widget of its own because a graphics effect applies to a whole
    // widget, and on the row it would dim the highlight too.
    content_ = Stack::widget(Stack::row(spacing, items), {6, verticalPadding, 6, verticalPadding});
    setLayout(Stack::column(0, {content_}));
}

void SavedRow::setContentOpacity(double opacity) {
    // Rows may call this on each model change, so an equal value returns before a new effect is
    // made. A row that starts at 1 and is set to 1 gets none.
    if (std::exchange(opacity_, opacity) == opacity) return;
    auto* effect = new QGraphicsOpacityEffect(content_);
    effect->setOpacity(opacity);
    // Qt deletes the effect that was set before and gives the new one to the widget.
    content_->setGraphicsEffect(effect);
}

} // namespace kestrun
