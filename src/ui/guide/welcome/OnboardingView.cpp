#include "ui/guide/welcome/OnboardingView.h"

#include "ui/guide/welcome/OnboardingModel.h"
#include "ui/kit/PlainText.h"
#include "ui/kit/controls/Button.h"
#include "ui/kit/labels/SymbolView.h"
#include "ui/kit/layout/Stack.h"

#include <QScrollBar>

namespace kestrun {

OnboardingView::OnboardingView(OnboardingModel& model, OnboardingActions actions)
    : model_(model), actions_(std::move(actions)), page_(Stack::column(0)), dots_(Stack::row(6)),
      back_(new Button("", [this] { model_.move(-1); })), forward_(new Button("", [this] { proceed(); })),
      changes_(model.changed.connect([this] { refresh(); })) {
    // A page that is taller than a small display scrolls above the footer, which stays in reach.
    pages_ = Stack::scrolling(Stack::widget(page_));
    setLayout(Stack::column(10, {{pages_, 1}, Stack::row(8, {dots_, Stack::spacer(), back_, forward_})}));
    refresh();
}

void OnboardingView::refresh() {
    Stack::clear(page_);
    page_->addWidget(Stack::widget(OnboardingPages::current(model_, actions_)));
    page_->addStretch();
    pages_->verticalScrollBar()->setValue(0);
    buildDots();
    updateButtons();
}

void OnboardingView::buildDots() {
    Stack::clear(dots_);
    for (int index = 0; index < onboardingStepCount; ++index) {
        const bool isCurrent = index == static_cast<int>(model_.step());
        dots_->addWidget(
            new SymbolView("circle.fill", 7, isCurrent ? Color::accent : Color::primary.opacity(0.2)));
    }
}

// The buttons outlive the pages, so that they stay under the pointer and keep the keyboard.
void OnboardingView::updateButtons() {
    back_->setTitle(L("戻る", "Back"));
    back_->setVisible(model_.step() != OnboardingStep::welcome);

    // Going on without the permission is allowed, but shouldn't happen by a stray Return.
    const bool postpones = model_.step() == OnboardingStep::permission && !model_.trusted();
    forward_->setTitle(postpones                               ? L("あとで", "Later")
                       : model_.step() == OnboardingStep::done ? L("はじめる", "Get Started")
                                                               : L("次へ", "Next"));
    forward_->setKind(postpones ? Button::Kind::standard : Button::Kind::prominent);
    forward_->setDefault(!postpones);
    setHelp(forward_, postpones ? L("許可するまで、ウインドウは動かせません",
                                    "Windows can't be moved until access is granted")
                                : "");
}

void OnboardingView::proceed() {
    if (model_.step() == OnboardingStep::done)
        actions_.onClose();
    else
        model_.move(+1);
}

} // namespace kestrun
