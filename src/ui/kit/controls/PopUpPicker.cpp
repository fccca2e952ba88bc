/*
 * Fills a combo box from a list of titles and passes the index that the user picks to a callback.
 * The constructor fills the list through the same `setChoices` that replaces it later.
 */
#include "ui/kit/controls/PopUpPicker.h"

#include "ui/kit/PlainText.h"
#include "ui/kit/look/Font.h"

#include <QWheelEvent>

namespace kestrun {

PopUpPicker::PopUpPicker(const std::vector<std::string>& titles, int selected,
                         std::function<void(int)> onChange) {
    setFont(Font::scaled(TextStyle::callout));
    setFocusPolicy(Qt::TabFocus);
    setSizeAdjustPolicy(AdjustToContents);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    setChoices(titles, selected);
    // `activated` comes from the user's picks alone, so a refill by `setChoices` stays silent;
    // picking the current entry again is reported too.
    connect(this, &QComboBox::activated, this,
            [onChange = std::move(onChange)](int index) { onChange(index); });
}

void PopUpPicker::setChoices(const std::vector<std::string>& titles, int selected) {
    clear();
    for (const std::string& title : titles) addItem(PlainText::singleLine(title));
    setCurrentIndex(selected);
}

void PopUpPicker::wheelEvent(QWheelEvent* event) {
    // An ignored event goes on to the parent, which can then scroll.
    event->ignore();
}

} // namespace kestrun
