/*
 * Lists the commands with their recorder and reset buttons, above a message line and a button that
 * resets them all. Clicks go to the model, and its changed signal comes back to refresh, which
 * reads the state anew. table() fills rows_ and footer() sets resetAll_, so both must have run
 * before refresh does.
 */
#include "ui/settings/shortcuts/ShortcutEditorContent.h"

#include "ui/kit/PlainText.h"
#include "ui/kit/labels/NoteText.h"
#include "ui/kit/layout/Card.h"
#include "ui/kit/layout/ListScroller.h"
#include "ui/kit/layout/Stack.h"
#include "ui/settings/shortcuts/RecorderButton.h"
#include "ui/settings/shortcuts/ShortcutEditorModel.h"

namespace kestrun {

// changes_ is the last member and so the first to be destroyed, which ends the subscription while
// the rows that refresh uses still exist.
ShortcutEditorContent::ShortcutEditorContent(ShortcutEditorModel& model)
    : model_(model), message_(new Label({}, TextStyle::callout, Color::secondary, Label::Overflow::wrap)),
      changes_(model.changed.connect([this] { refresh(); })) {
    // Two lines high at least, so that the table doesn't move when a message comes or goes, and more where
    // a narrow window wraps it further.
    message_->setMinimumHeight(std::max(34, 2 * message_->fontMetrics().height()));
    // A message of one line stays at the top of the room for two instead of sitting in the middle.
    message_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* note = new NoteText(L(
        "ボタンをクリックしてから、割り当てたいキーを押します。⌘ を含む組み合わせも使えます。"
        "修飾キーだけにするなら、すばやく 2 回押すか（⌘⌘ など）、右側の修飾キーを 1 回押します（右⌘ など）。",
        "Click a button, then press the keys to assign. Combinations with ⌘ work too. For a modifier alone, "
        "tap it twice quickly (⌘⌘) or tap the right-side key once (Right ⌘)."));
    setLayout(Stack::column(12, {note, {table(), 1}, message_, footer()}));
    // Fills in what the widgets were made without: the recorders' labels, the message and which
    // buttons are enabled.
    refresh();
}

// Also records each row in rows_ for refresh, so it may run just once; a second call would add the
// commands again.
QWidget* ShortcutEditorContent::table() {
    auto* column = Stack::column(6);
    for (const auto& command : Command::allCases()) {
        auto* recorder = new RecorderButton(model_, command);
        // The command is copied into the handler, as the loop variable is gone by the time of a
        // click.
        auto* reset = new Button(L("既定", "Default"), [this, command] { model_.reset(command); });
        setHelp(reset, L("既定のショートカットに戻す", "Restore the default shortcut"));
        auto* title = new Label(command.title(), TextStyle::callout);
        // A name shortened to its first letter says nothing; a window too narrow for it scrolls instead.
        title->setMinimumWidth(title->sizeHint().width());
        column->addLayout(Stack::row(12, {{title, 1}, recorder, reset}));
        rows_.push_back({command, recorder, reset});
    }
    // Keeps the rows together at the top when they are lower than the visible area.
    column->addStretch();
    auto* rows = new ListScroller(Stack::widget(column, QMargins() + 4));
    return new Card({8, Color::primary.opacity(0.04)}, Stack::column(0, {rows}), QMargins() + 8);
}

QLayout* ShortcutEditorContent::footer() {
    auto* note =
        new NoteText(L("Spotlight（⌘Space）など macOS が使っているキーは、"
                       "先にシステム設定の「キーボード」→「キーボードショートカット」で外してください。",
                       "Keys macOS already uses, such as ⌘Space for Spotlight, must first be turned off in "
                       "System Settings > Keyboard > Keyboard Shortcuts."));
    resetAll_ = new Button(L("すべて既定に戻す", "Reset All"), [this] { model_.resetAll(); });
    return Stack::row(24, {{note, 1}, {resetAll_, 0, Qt::AlignTop}});
}

// Goes through all the rows, as one recording can alter several: assigning a taken shortcut
// removes it from the other command, and registering again can change which ones failed.
void ShortcutEditorContent::refresh() {
    for (const auto& [command, recorder, reset] : rows_) {
        recorder->refresh();
        reset->setEnabled(!model_.isDefault(command));
    }
    message_->setText(model_.message().text);
    message_->setColor(model_.message().isWarning ? Color::orange : Color::secondary);
    resetAll_->setEnabled(model_.hasChanges());
}

} // namespace kestrun
