/*
 * Puts a switch beside its title and note, and gives it the title as accessible name, since the
 * visible title is a separate label.
 */
#include "ui/settings/pages/SettingToggle.h"

#include "ui/kit/Conversions.h"
#include "ui/kit/labels/NoteText.h"
#include "ui/kit/layout/Stack.h"

namespace kestrun {

SettingToggle::SettingToggle(std::string_view title, QWidget* control, std::string_view note)
    : note_(new NoteText(note)) {
    control->setAccessibleName(toQt(title));
    auto* texts =
        Stack::column(4, {new Label(title, Font::scaled(TextStyle::callout, QFont::DemiBold)), note_});
    // The texts take the spare width, so the switch stays at the right, level with the title
    // however far the note wraps.
    setLayout(Stack::row(24, {{texts, 1}, {control, 0, Qt::AlignTop}}));
    setMaximumWidth(624);
}

void SettingToggle::setNote(std::string_view note) {
    note_->setText(note);
}

} // namespace kestrun
