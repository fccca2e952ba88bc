#pragma once

#include "core/base/Subscription.h"
#include "ui/guide/welcome/OnboardingPages.h"

#include <QWidget>

class QBoxLayout;
class QScrollArea;

namespace kestrun {

class Button;

/// The current page of the welcome guide over a footer that turns the pages.
class OnboardingView : public QWidget {
public:
    OnboardingView(OnboardingModel& model, OnboardingActions actions);

private:
    void refresh();
    void buildDots();
    void updateButtons();
    void proceed();

    OnboardingModel& model_;
    OnboardingActions actions_;
    QBoxLayout* page_;
    QScrollArea* pages_;
    QBoxLayout* dots_;
    Button* back_;
    Button* forward_;
    Subscription changes_;
};

} // namespace kestrun
