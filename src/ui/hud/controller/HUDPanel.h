#pragma once

#include "core/text/Localization.h"
#include "ui/kit/windows/Panel.h"

namespace kestrun {

class HUDModel;

/// The layout panel's window.
class HUDPanel : public Panel {
public:
    HUDPanel(const UIContext& ui, HUDModel& model);

    /// Its texts are in the language that was in use when it was built.
    bool isInCurrentLanguage() const { return language_ == Localization::current(); }
    /// Measured once: whatever is listed or selected, the sections keep their sizes.
    Size naturalSize() const { return naturalSize_; }

private:
    Size naturalSize_;
    ResolvedLanguage language_ = Localization::current();
};

} // namespace kestrun
