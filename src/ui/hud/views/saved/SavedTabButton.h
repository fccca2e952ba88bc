#pragma once

#include "ui/hud/model/SavedTab.h"
#include "ui/kit/controls/Clickable.h"

namespace kestrun {

class Label;
class SymbolView;

/// One of the four buttons above the saved items.
class SavedTabButton : public Clickable {
public:
    SavedTabButton(SavedTab tab, std::function<void()> action);

    void setSelected(bool isSelected);

private:
    SymbolView* symbol_;
    Label* title_;
};

} // namespace kestrun
