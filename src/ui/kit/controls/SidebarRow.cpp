/*
 * Shows a symbol and a title in a clickable row, and recolours both, with the surface behind them,
 * when the selection changes. A click runs the action given to `Clickable`; nothing here selects
 * the row in response, so its owner calls `setSelected`.
 */
#include "ui/kit/controls/SidebarRow.h"

#include "ui/kit/Conversions.h"
#include "ui/kit/labels/Label.h"
#include "ui/kit/labels/SymbolView.h"
#include "ui/kit/layout/Stack.h"

namespace kestrun {

SidebarRow::SidebarRow(std::string_view title, std::string_view systemImage, bool isSelected,
                       std::function<void()> action)
    : Clickable(std::move(action)), symbol_(new SymbolView(systemImage, 16)),
      title_(new Label(title, TextStyle::callout)) {
    symbol_->setFixedSize(18, 18);
    setLayout(Stack::row(8, {symbol_, {title_, 1}}));
    setContentsMargins(8, 5, 8, 5);
    setAccessibleName(toQt(title));
    setSelected(isSelected);
}

// The state isn't stored, only turned into surfaces and colours. It covers both cases in full, so
// calls may come in any order or repeat.
void SidebarRow::setSelected(bool isSelected) {
    constexpr Surface selected{6, Color::accent.opacity(0.85)};
    if (isSelected)
        setSurfaces(selected, selected);
    else
        setSurfaces({}, {6, Color::primary.opacity(0.06)});
    symbol_->setColor(isSelected ? Color::white : Color::accent);
    title_->setColor(isSelected ? Color::white : Color::primary);
}

} // namespace kestrun
