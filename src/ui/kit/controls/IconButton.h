#pragma once

#include "ui/kit/controls/Clickable.h"

#include <string>
#include <string_view>

namespace kestrun {

/// A borderless symbol that lights up under the pointer. `help` is its tooltip and its spoken name.
class IconButton : public Clickable {
public:
    IconButton(std::string_view symbol, std::string_view help, std::function<void()> action, int size = 16,
               Color color = Color::secondary);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string symbol_;
    int size_;
    Color color_;
};

} // namespace kestrun
