#pragma once

#include "core/shortcuts/Command.h"
#include "ui/kit/controls/Button.h"

namespace kestrun {

class Label;
class ShortcutEditorModel;

/// Shows a command's shortcut, and starts or ends its recording.
class RecorderButton : public Button {
public:
    RecorderButton(ShortcutEditorModel& model, const Command& command);

    void refresh();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ShortcutEditorModel& model_;
    Command command_;
    QWidget* warning_;
    Label* label_;
    bool isRecording_ = false;
};

} // namespace kestrun
