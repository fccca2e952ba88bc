/*
 * A check box with a plain-text title that Tab reaches but a click doesn't focus, and that listens
 * to Qt's `clicked` rather than `toggled`.
 */
#include "ui/kit/controls/CheckBox.h"

#include "ui/kit/PlainText.h"

namespace kestrun {

CheckBox::CheckBox(std::string_view title, bool isOn, std::function<void(bool)> onChange)
    : QCheckBox(PlainText::title(title)) {
    setChecked(isOn);
    setFocusPolicy(Qt::TabFocus);
    if (onChange)
        connect(this, &QCheckBox::clicked, this, [onChange = std::move(onChange)](bool on) { onChange(on); });
}

} // namespace kestrun
