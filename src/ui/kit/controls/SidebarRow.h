#pragma once

#include "ui/kit/controls/Clickable.h"

#include <string_view>

namespace kestrun {

class Label;
class SymbolView;

/// An entry of a sidebar of sections.
class SidebarRow : public Clickable {
public:
    SidebarRow(std::string_view title, std::string_view systemImage, bool isSelected,
               std::function<void()> action);

    void setSelected(bool isSelected);

private:
    SymbolView* symbol_;
    Label* title_;
};

} // namespace kestrun
