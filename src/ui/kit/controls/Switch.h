#pragma once

#include <QAbstractButton>

#include <functional>

namespace kestrun {

/// An on/off switch without a label. `onChange` reports the user's changes only, not `setChecked`.
class Switch : public QAbstractButton {
public:
    Switch(bool isOn, std::function<void(bool)> onChange);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kestrun
