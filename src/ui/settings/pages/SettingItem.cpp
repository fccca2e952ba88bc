/*
 * Stacks a title, a control and a note, and passes the title on to the control as its accessible
 * name.
 */
#include "ui/settings/pages/SettingItem.h"

#include "ui/kit/Conversions.h"
#include "ui/kit/labels/NoteText.h"

namespace kestrun {

SettingItem::SettingItem(std::string_view title, const Stack::Item& control, std::string_view note)
    : note_(new NoteText({})) {
    // A control given as a layout, like that of the gap row, has no widget to name.
    if (control.widget) control.widget->setAccessibleName(toQt(title));
    setLayout(Stack::column(
        8, {new Label(title, Font::scaled(TextStyle::callout, QFont::DemiBold)), control, note_}));
    // Comes after setLayout: by then the note has a parent, without which showing it would open a
    // window of its own.
    setNote(note);
}

void SettingItem::setNote(std::string_view note) {
    note_->setText(note);
    note_->setVisible(!note.empty());
}

} // namespace kestrun
