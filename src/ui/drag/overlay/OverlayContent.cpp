/*
 * Shifts the content to other coordinates and chooses the label's text.
 */
#include "ui/drag/overlay/OverlayContent.h"

#include "core/text/Concat.h"
#include "core/text/Localization.h"

namespace kestrun {

// Each field that holds a position must be shifted here, or it would stay behind in the old
// coordinates.
OverlayContent OverlayContent::offsetBy(double dx, double dy) const {
    OverlayContent moved = *this;
    for (Rect& zone : moved.zones) zone = zone.offsetBy(dx, dy);
    if (previewRect) moved.previewRect = previewRect->offsetBy(dx, dy);
    if (session) moved.session->paletteFrame = session->paletteFrame.offsetBy(dx, dy);
    if (shadowedCard) moved.shadowedCard = shadowedCard->offsetBy(dx, dy);
    return moved;
}

std::optional<std::string> OverlayContent::label() const {
    // The label is centred on the preview, and its users dereference `previewRect` once they have
    // a text.
    if (session || !previewRect || !showsLabel) return std::nullopt;
    if (caption) return concat(*caption, "    ", L("マウスを離して配置", "Release to place"));
    return L("マウスを離して配置    ⇧⌥ 詳細", "Release to place    ⇧⌥ More");
}

} // namespace kestrun
