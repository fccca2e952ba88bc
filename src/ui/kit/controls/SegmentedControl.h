#pragma once

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QButtonGroup;

namespace kestrun {

/// A few choices side by side. An index of -1 is no choice; `onChange` reports the user's changes only.
class SegmentedControl : public QWidget {
public:
    SegmentedControl(const std::vector<std::string>& titles, int selected, std::function<void(int)> onChange);

    int selected() const;
    void setSelected(int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QButtonGroup* segments_;
};

} // namespace kestrun
