#pragma once

#include "core/base/Subscription.h"
#include "core/shortcuts/Command.h"

#include <QWidget>

namespace kestrun {

class Label;
class RecorderButton;
class ShortcutEditorModel;

/// The table of all commands with their shortcuts, and the line that reports on a recording.
class ShortcutEditorContent : public QWidget {
public:
    explicit ShortcutEditorContent(ShortcutEditorModel& model);

private:
    struct Row {
        Command command;
        RecorderButton* recorder;
        QWidget* reset;
    };

    QWidget* table();
    QLayout* footer();
    void refresh();

    ShortcutEditorModel& model_;
    std::vector<Row> rows_;
    Label* message_;
    QWidget* resetAll_ = nullptr;
    Subscription changes_;
};

} // namespace kestrun
