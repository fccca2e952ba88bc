/*
 * Stacks a symbol over a short title to make one tab button, and recolours both together with the
 * background when the selection changes. The button does not select itself on a click; its owner
 * calls setSelected.
 */
#include "ui/hud/views/saved/SavedTabButton.h"

#include "ui/hud/views/ShrinkingLabel.h"
#include "ui/kit/PlainText.h"
#include "ui/kit/labels/SymbolView.h"
#include "ui/kit/layout/Stack.h"

namespace kestrun {

SavedTabButton::SavedTabButton(SavedTab tab, std::function<void()> action)
    : Clickable(std::move(action)), symbol_(new SymbolView(SavedTabs::symbol(tab), 17)),
      title_(new ShrinkingLabel(SavedTabs::shortTitle(tab), Font::system(12), 0.8)) {
    title_->setAlignment(Qt::AlignHCenter);
    setLayout(Stack::column(3, {{symbol_, 0, Qt::AlignHCenter}, title_}));
    layout()->setContentsMargins(0, 5, 0, 5);
    // The label shows the short title, so the help gives the one from titleOf.
    setHelp(this, titleOf(tab));
}

void SavedTabButton::setSelected(bool isSelected) {
    constexpr double radius = 7;
    constexpr Surface selected{radius, Color::accent.opacity(0.85)};
    // A selected button has the same surface in both states, so the pointer does not alter it. An
    // unselected one gets its tint under the pointer only.
    if (isSelected)
        setSurfaces(selected, selected);
    else
        setSurfaces({radius}, {radius, Color::primary.opacity(0.08)});
    const Color ink = isSelected ? Color::white : Color::primary;
    symbol_->setColor(ink);
    title_->setColor(ink);
}

} // namespace kestrun
