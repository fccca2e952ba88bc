#pragma once

#include "ui/kit/labels/SymbolView.h"

namespace kestrun {

/// Stands beside a shortcut that another program holds, wherever one is shown, and says so when pointed at.
class TakenMark : public SymbolView {
public:
    TakenMark();

    /// What pointing at the mark, or at the shortcut beside it, tells.
    static std::string explanation();
};

} // namespace kestrun
