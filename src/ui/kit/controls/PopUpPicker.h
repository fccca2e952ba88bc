#pragma once

#include <QComboBox>

#include <functional>
#include <string>
#include <vector>

namespace kestrun {

/// A choice from a pop-up list, at its natural size. An index of -1 is no choice; `onChange` reports the
/// user's changes only, not `setCurrentIndex`.
class PopUpPicker : public QComboBox {
public:
    PopUpPicker(const std::vector<std::string>& titles, int selected, std::function<void(int)> onChange);

    void setChoices(const std::vector<std::string>& titles, int selected);

protected:
    /// Scrolling a page must not change the settings that pass under the pointer.
    void wheelEvent(QWheelEvent* event) override;
};

} // namespace kestrun
