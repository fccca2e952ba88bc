#include "ui/settings/shortcuts/RecorderButton.h"

#include "core/text/Concat.h"
#include "ui/kit/Conversions.h"
#include "ui/kit/PlainText.h"
#include "ui/kit/labels/Label.h"
#include "ui/kit/labels/SymbolView.h"
#include "ui/kit/layout/Stack.h"
#include "ui/settings/shortcuts/ShortcutEditorModel.h"

namespace kestrun {
namespace {

constexpr int labelWidth = 180;
constexpr int padding = 10;

} // namespace

RecorderButton::RecorderButton(ShortcutEditorModel& model, const Command& command)
    : Button({}, [&model, command] { model.toggleRecording(command); }), model_(model), command_(command),
      warning_(new SymbolView("exclamationmark.triangle.fill", 14, Color::orange)),
      label_(new Label({}, TextStyle::callout)) {
    setLayout(Stack::row(4, {Stack::spacer(), warning_, label_, Stack::spacer()}));
    setFixedSize(labelWidth + 2 * padding, Button::sizeHint().height());
}

void RecorderButton::refresh() {
    const bool isRecording = model_.recording() == command_;
    const bool hasFailed = model_.hasFailed(command_);
    const auto name = model_.shortcutName(command_);

    warning_->setVisible(hasFailed && !isRecording);
    label_->setText(isRecording ? L("キーを押す…", "Press keys…") : name.value_or(L("なし", "None")));
    label_->setColor(isRecording ? Color::accent : name ? Color::primary : Color::secondary);
    setAccessibleName(toQt(concat(command_.title(), ": ", label_->text())));
    setHelp(this, hasFailed ? L("macOS かほかのアプリが使っているため登録できませんでした",
                                "Taken by macOS or another app")
                            : "");
}

} // namespace kestrun
