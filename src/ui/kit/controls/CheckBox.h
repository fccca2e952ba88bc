#pragma once

#include <QCheckBox>

#include <functional>
#include <string_view>

namespace kestrun {

/// `onChange` reports the user's changes only, not `setChecked`.
class CheckBox : public QCheckBox {
public:
    CheckBox(std::string_view title, bool isOn, std::function<void(bool)> onChange = {});
};

} // namespace kestrun
