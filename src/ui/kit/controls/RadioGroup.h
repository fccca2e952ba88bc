#pragma once

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QButtonGroup;

namespace kestrun {

/// A column of radio buttons. `onChange` reports the user's clicks only, also one on the selected button.
class RadioGroup : public QWidget {
public:
    RadioGroup(const std::vector<std::string>& titles, int spacing, std::function<void(int)> onChange);

    void setSelected(int index);

private:
    QButtonGroup* buttons_;
};

} // namespace kestrun
