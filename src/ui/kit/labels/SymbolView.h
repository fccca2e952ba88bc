#pragma once

#include "ui/kit/look/Color.h"

#include <QWidget>

#include <string>
#include <string_view>

namespace kestrun {

/// A symbol of side `size`. Give the view a larger fixed size to centre the symbol in a box.
class SymbolView : public QWidget {
public:
    SymbolView(std::string_view name, int size, Color color = Color::primary);

    void setColor(Color color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string name_;
    int size_;
    Color color_;
};

} // namespace kestrun
