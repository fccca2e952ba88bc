/*
 * Displays one command's shortcut and toggles its recording on a click. The button has no
 * subscription of its own: its owner must call refresh after a change of the model. refresh keeps
 * the recording state in isRecording_ for paintEvent, so that label and frame show the same
 * moment; before the first call the label is empty.
 */
#include "ui/settings/shortcuts/RecorderButton.h"

#include "core/text/Concat.h"
#include "ui/kit/Conversions.h"
#include "ui/kit/PlainText.h"
#include "ui/kit/labels/Label.h"
#include "ui/kit/labels/TakenMark.h"
#include "ui/kit/layout/Stack.h"
#include "ui/kit/theme/ControlLook.h"
#include "ui/settings/shortcuts/ShortcutEditorModel.h"

#include <QPainter>

namespace kestrun {
namespace {

constexpr int labelWidth = 180;
constexpr int padding = 10;

} // namespace

RecorderButton::RecorderButton(ShortcutEditorModel& model, const Command& command)
    : Button({}, [&model, command] { model.toggleRecording(command); }), model_(model), command_(command),
      warning_(new TakenMark()), label_(new Label({}, TextStyle::callout)) {
    setLayout(Stack::row(4, {Stack::spacer(), warning_, label_, Stack::spacer()}));
    // 180 for the label and 10 on either side make 200, whatever the text, so the buttons line up
    // in the table and keep their width during a recording.
    setFixedSize(labelWidth + 2 * padding, Button::sizeHint().height());
}

void RecorderButton::refresh() {
    isRecording_ = model_.recording() == command_;
    const bool hasFailed = model_.hasFailed(command_);
    const auto name = model_.shortcutName(command_);

    // The mark gives way to the prompt while recording, but the help text goes on explaining the
    // failure.
    warning_->setVisible(hasFailed && !isRecording_);
    label_->setText(isRecording_ ? L("キーを押す…", "Press keys…") : name.value_or(L("なし", "None")));
    label_->setColor(isRecording_ ? Color::accent : name ? Color::primary : Color::secondary);
    setAccessibleName(toQt(concat(command_.title(), ": ", label_->text())));
    setHelp(this, hasFailed ? TakenMark::explanation() : "");
    // The background depends on isRecording_, so the button itself must be repainted, not just its
    // labels.
    update();
}

void RecorderButton::paintEvent(QPaintEvent* event) {
    if (!isRecording_) return Button::paintEvent(event);
    // Like a field that waits for input.
    QPainter painter(this);
    Surface{ControlLook::radius, Color::controlBackground, Color::accent, 2}.paint(painter, rect());
}

} // namespace kestrun
