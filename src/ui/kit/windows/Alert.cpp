/*
 * Builds a dialog from an `Alert` and reports which button ended it. `present` creates the dialog
 * and leaves showing it to `Dialog::run`. Button presses and cancelling meet in `answer`, which
 * closes the dialog through `finish` and passes on the button's index with the state of the check
 * box.
 */
#include "ui/kit/windows/Alert.h"

#include "ui/kit/controls/Button.h"
#include "ui/kit/controls/CheckBox.h"
#include "ui/kit/labels/IconView.h"
#include "ui/kit/labels/Label.h"
#include "ui/kit/layout/Stack.h"
#include "ui/kit/look/AppIcon.h"
#include "ui/kit/windows/Dialog.h"

#include <QLineEdit>

namespace kestrun {

namespace {

constexpr int textWidth = 400;
constexpr int narrowestButton = 84;

class AlertDialog final : public Dialog {
public:
    // Needs at least one button, as the last index is computed from the count. A single button is
    // both the default and the cancel answer.
    AlertDialog(const UIContext& ui, const Alert& alert, std::function<void(Alert::Answer)> completion)
        : Dialog(ui, "alert", alert.message), completion_(std::move(completion)),
          cancelButton_(alert.buttons.size() - 1) {
        if (alert.suppressionTitle) suppression_ = new CheckBox(*alert.suppressionTitle, false);
        auto* details = Stack::widget(Stack::column(14, {texts(alert), alert.accessory, suppression_}));
        details->setFixedWidth(textWidth);
        auto* body =
            Stack::row(16, {{new IconView(appIcon(), 56), 0, Qt::AlignTop}, details, Stack::spacer()});
        setLayout(Stack::column(20, {body, buttons(alert)}));

        // Must come after `setLayout`, which makes the widgets children of the dialog; before that
        // the search would miss the accessory's field.
        if (auto* field = findChild<QLineEdit*>()) {
            field->setFocus();
            field->selectAll();
        }
    }

private:
    static QLayout* texts(const Alert& alert) {
        return Stack::column(
            6, {new Label(alert.message, TextStyle::headline, Color::primary, Label::Overflow::wrap),
                note(alert.note)});
    }

    // Returns null for an empty note, so no blank label is created.
    static Label* note(const std::string& text) {
        if (text.empty()) return nullptr;
        auto* label = new Label(text, TextStyle::callout, Color::primary.opacity(0.8), Label::Overflow::wrap);
        label->setLineSpacing(3);
        return label;
    }

    /// From the right, so that the default button is in the corner.
    QLayout* buttons(const Alert& alert) {
        auto* row = Stack::row(8, {Stack::spacer()});
        // The index is unsigned, so it is tested before it is lowered. Three buttons are added as
        // 2, 1, 0, which puts the default last, at the right.
        for (std::size_t index = alert.buttons.size(); index-- > 0;) {
            auto* button = new Button(alert.buttons[index], [this, index] { answer(index); });
            // Short titles share a width of 84, and longer ones keep the width they ask for.
            button->setMinimumWidth(std::max(narrowestButton, button->sizeHint().width()));
            button->setDefault(index == 0);
            if (index == 0) button->setKind(Button::Kind::prominent);
            row->addWidget(button);
        }
        return row;
    }

    void answer(std::size_t button) {
        // The check box is read inside the callback, so the dialog must still exist when it runs.
        // Without a check box the answer is never suppressed.
        finish([&] { completion_({button, suppression_ && suppression_->isChecked()}); });
    }

    // Cancelling counts as pressing the last button: index 1 of two.
    void cancel() override { answer(cancelButton_); }

    std::function<void(Alert::Answer)> completion_;
    std::size_t cancelButton_;
    CheckBox* suppression_ = nullptr;
};

} // namespace

Subscription Alert::present(const UIContext& ui, std::function<void(Answer)> completion) const {
    // `AlertDialog` reads the alert in its constructor and keeps no reference to it.
    return Dialog::run(makePanel<AlertDialog>(ui, *this, std::move(completion)), owner);
}

} // namespace kestrun
