/*
 * Builds the controls of a settings page and keeps them in step with their values. Input goes from
 * a control straight to its binding's setter; the way back runs through follow, which sets the
 * control on creation and again after each change. Bindings are copied into these updates, while
 * the signal is held by reference and must outlive the form. Controls start without a parent and
 * get one when the layout holding them is set.
 */
#include "ui/settings/pages/SettingsForm.h"

#include "ui/kit/controls/CheckBox.h"
#include "ui/kit/controls/PopUpPicker.h"
#include "ui/kit/controls/RadioGroup.h"
#include "ui/kit/controls/SegmentedControl.h"
#include "ui/kit/controls/Switch.h"
#include "ui/kit/look/Font.h"

#include <QSlider>

namespace kestrun {

QWidget* SettingsForm::withRows(const std::vector<Stack::Item>& rows) {
    setLayout(Stack::column(rowSpacing, rows));
    return this;
}

// The subscriptions are members, so they are destroyed before the QWidget base deletes the
// controls that the updates point to.
void SettingsForm::follow(const std::function<void()>& update) {
    followers_.push_back(changed_.follow(update));
}

QWidget* SettingsForm::toggle(const Binding<bool>& isOn) {
    auto* control = new Switch(false, isOn.set);
    follow([=] { control->setChecked(isOn.get()); });
    return control;
}

QWidget* SettingsForm::checkBox(std::string_view title, const Binding<bool>& isOn) {
    auto* control = new CheckBox(title, false, isOn.set);
    control->setFont(Font::scaled(TextStyle::callout));
    follow([=] { control->setChecked(isOn.get()); });
    return control;
}

QWidget* SettingsForm::popUp(const Choice& choice) {
    auto* control = new PopUpPicker({}, -1, choice.index.set);
    // Titles are fetched again at each change, so this control suits a list that can vary;
    // segments and radioGroup read theirs once.
    follow([=] { control->setChoices(choice.titles(), choice.index.get()); });
    return control;
}

QWidget* SettingsForm::segments(const Choice& choice) {
    auto* control = new SegmentedControl(choice.titles(), -1, choice.index.set);
    follow([=] { control->setSelected(choice.index.get()); });
    return control;
}

QWidget* SettingsForm::radioGroup(const Choice& choice) {
    auto* control = new RadioGroup(choice.titles(), 6, choice.index.set);
    follow([=] { control->setSelected(choice.index.get()); });
    return control;
}

QWidget* SettingsForm::slider(const Binding<double>& value) {
    constexpr int steps = 1000;
    auto* control = new QSlider(Qt::Horizontal);
    control->setRange(0, steps);
    // A single step is 20, or 0.02 of the value, and a page step 100, or 0.1.
    control->setSingleStep(steps / 50);
    control->setPageStep(steps / 10);
    connect(control, &QSlider::valueChanged, control,
            [=](int step) { value.set(static_cast<double>(step) / steps); });
    follow([=] {
        // setValue would otherwise emit valueChanged and store the rounded value: 0.3334 becomes
        // step 333 and would be saved as 0.333.
        const QSignalBlocker silence(control);
        control->setValue(qRound(value.get() * steps));
    });
    return control;
}

} // namespace kestrun
