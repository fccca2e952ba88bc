#pragma once

#include "core/base/Signal.h"
#include "core/settings/PanelBackground.h"

namespace kestrun {

/// How every floating panel paints its background: the user's settings, and what the desktop can show.
class PanelAppearance {
public:
    static PanelAppearance& shared();

    /// After any of the four values has changed.
    Signal<> changed;

    PanelBackground background() const { return background_; }
    void setBackground(PanelBackground background) { assign(background_, background); }

    double translucency() const { return translucency_; }
    void setTranslucency(double translucency) { assign(translucency_, translucency); }

    /// On while the desktop doesn't blur behind our windows: with nothing to make a material of, "Automatic"
    /// is solid.
    bool reduceTransparency() const { return reduceTransparency_; }
    void setReduceTransparency(bool reduce) { assign(reduceTransparency_, reduce); }

    /// Off while no compositor runs: nothing can show through a window then, and every panel is solid.
    bool canBlend() const { return canBlend_; }
    void setCanBlend(bool canBlend) { assign(canBlend_, canBlend); }

    /// Whether panels are solid, with no material under their tint.
    bool isOpaque() const;
    double tintOpacity() const;

private:
    template <typename T>
    void assign(T& field, T value) {
        if (std::exchange(field, value) != value) changed.emit();
    }

    PanelBackground background_ = PanelBackground::automatic;
    double translucency_ = PanelBackgrounds::defaultTranslucency;
    bool reduceTransparency_ = false;
    bool canBlend_ = true;
};

} // namespace kestrun
