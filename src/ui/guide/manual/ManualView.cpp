/*
 * Shows a fixed-width sidebar of sections beside a page that takes the remaining width. The
 * constructor makes the two columns once, and after that select() only empties and refills them.
 * Both builders read section_, which is the one record of what is chosen.
 */
#include "ui/guide/manual/ManualView.h"

#include "ui/guide/manual/ManualPages.h"
#include "ui/kit/controls/SidebarRow.h"
#include "ui/kit/layout/Divider.h"
#include "ui/kit/layout/Stack.h"

#include <QScrollArea>

namespace kestrun {

ManualView::ManualView(ManualKeys keys)
    : keys_(std::move(keys)), sidebar_(Stack::column(2)), page_(Stack::column(0)) {
    auto* sidebar = Stack::widget(sidebar_);
    sidebar->setFixedWidth(228);
    setLayout(Stack::row(16, {sidebar, new Divider(Qt::Vertical), {page_, 1}}));
    buildSidebar();
    buildPage();
}

// The sidebar is built anew too, so that it is never in another language than the page.
void ManualView::select(ManualSection section) {
    // section_ must hold the new value before the builders run. Choosing the section already shown
    // rebuilds nothing.
    if (std::exchange(section_, section) == section) return;
    buildSidebar();
    buildPage();
}

void ManualView::buildSidebar() {
    Stack::clear(sidebar_);
    for (const ManualSection section : allCases<ManualSection>()) {
        sidebar_->addWidget(new SidebarRow(titleOf(section), systemImage(section), section == section_,
                                           [this, section] { select(section); }));
        if (section == ManualSection::guide)
            sidebar_->addWidget(Stack::widget(Stack::column(0, {new Divider}), {0, 4, 0, 4}));
    }
    sidebar_->addStretch(1);
}

void ManualView::buildPage() {
    Stack::clear(page_);
    // A section without a topic gets the start page, which is handed select() so that it can lead
    // to other sections.
    const auto topic = ManualContent::topic(section_, keys_);
    QWidget* page = topic ? ManualPages::topic(section_, *topic)
                          : ManualPages::start(keys_, std::bind_front(&ManualView::select, this));
    page_->addWidget(Stack::scrolling(page));
}

} // namespace kestrun
