/*
 * Switches between the pages of saved items as the model's chosen tab changes. A tab button only
 * tells the model; the change comes back through the subscription, and showTab then marks the
 * button and swaps the pages.
 */
#include "ui/hud/views/saved/SavedSection.h"

#include "ui/hud/model/HUDModel.h"
#include "ui/hud/views/saved/SavedPage.h"
#include "ui/hud/views/saved/SavedTabButton.h"
#include "ui/kit/layout/Divider.h"
#include "ui/kit/layout/Stack.h"

namespace kestrun {

SavedSection::SavedSection(HUDModel& model, const AppInfo& appInfo)
    : model_(model), appInfo_(appInfo), column_(Stack::column(8)) {
    auto* bar = Stack::row(2);
    for (const auto tab : allCases<SavedTab>()) {
        buttons_[tab] = new SavedTabButton(tab, [&model, tab] { model.setSavedTab(tab); });
        bar->addWidget(buttons_[tab], 1);
    }
    column_->addLayout(bar);
    column_->addWidget(new Divider);
    setLayout(column_);
    // Subscribing comes last because showTab needs the buttons and the column in place.
    changes_ = model.changed.follow([this] { showTab(model_.savedTab()); });
}

void SavedSection::showTab(SavedTab tab) {
    // The model reports other changes as well, and those end here. Since shownTab_ starts empty,
    // the first call goes through whichever tab it names.
    if (std::exchange(shownTab_, tab) == tab) return;
    for (const auto& [each, button] : buttons_) button->setSelected(each == tab);

    for (const auto& [each, page] : pages_) {
        if (each == tab) continue;
        // A control that vanishes with its page would pass the keyboard on to some button.
        if (page->isAncestorOf(window()->focusWidget())) window()->setFocus();
        page->hide();
    }
    auto& page = pages_[tab];
    // The lookup above adds a null entry for a tab not seen before. It is filled through the
    // reference at once, so the loop over the pages does not meet a null one.
    if (!page) {
        page = new SavedPage(tab, model_, appInfo_);
        column_->addWidget(page, 1);
    }
    page->show();
}

} // namespace kestrun
