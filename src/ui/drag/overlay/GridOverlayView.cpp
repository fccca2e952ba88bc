/*
 * Paints the overlay in one window and keeps each repaint small. `setContent` compares the new
 * content with the old to find the dirty region, swaps the content, renews the window's shape and
 * only then asks for a repaint. `paintEvent` draws from back to front: shadow, zones, preview, and
 * then the label or the palette. Whether the window can blend decides both the looks and the
 * shape, so `reshape` also runs when the compositor changes.
 */
#include "ui/drag/overlay/GridOverlayView.h"

#include "platform/OwnWindows.h"
#include "ui/drag/Outline.h"
#include "ui/drag/Pill.h"
#include "ui/drag/overlay/LargeSurface.h"
#include "ui/drag/overlay/PaletteShadow.h"
#include "ui/drag/palette/PaletteCard.h"

#include <QPaintEvent>
#include <QPainter>

namespace kestrun {
namespace {

constexpr double cornerRadius = 10;
constexpr Surface zoneLook{cornerRadius, Color::black.opacity(0.13), Color::white.opacity(0.75), 1.5};
constexpr Surface previewLook{cornerRadius, Color::accent.opacity(0.18), Color::accent.opacity(0.9), 2.5};
/// With no tint to tell it from the zones, the preview needs a bolder outline.
constexpr Surface untintedPreviewLook{.radius = cornerRadius, .border = Color::accent, .borderWidth = 6};
constexpr Pill::Style labelStyle{
    .fontSize = 17, .weight = QFont::Medium, .padding = {14, 8}, .opacity = 0.76, .radius = 16};

QRect pixels(const Rect& rect) {
    // Rounds outwards, so that pixels that an edge covers only in part are repainted too.
    return toQt(rect).toAlignedRect();
}

std::optional<Pill> labelPill(const OverlayContent& content, Backdrop backdrop) {
    const auto label = content.label();
    if (!label) return std::nullopt;
    // `label` gives a text only if there is a `previewRect`, so that can be dereferenced here.
    return Pill(*label, content.previewRect->center(), labelStyle, backdrop);
}

std::optional<Rect> paletteFrame(const OverlayContent& content) {
    if (!content.session) return std::nullopt;
    return content.session->paletteFrame;
}

/// The label and the palette's card.
QRegion foregroundRegion(const OverlayContent& content) {
    QRegion region;
    // The label's size doesn't depend on what lies behind.
    if (const auto pill = labelPill(content, Backdrop::none)) region += pixels(pill->frame());
    if (const auto frame = paletteFrame(content)) region += pixels(*frame);
    return region;
}

/// Where two previews look different: everywhere on them but in the plain middle that they share.
QRegion previewDifference(const Rect& a, const Rect& b) {
    // The inset of 10 is wider than either preview outline, 2.5 or 6, and takes in the corners, so
    // only plain fill is left out. Previews spanning 0 to 100 and 50 to 150 shrink to 10 to 90 and
    // 60 to 140, and share 60 to 90.
    const Rect shared = a.insetBy(cornerRadius).intersection(b.insetBy(cornerRadius));
    return QRegion(pixels(a)) + pixels(b) - pixels(shared);
}

/// Painting is much quicker through one rectangle than through a ragged region that all but fills it.
QRegion simplified(const QRegion& region) {
    // The parts of a region don't overlap, so their areas can be summed. Two squares of 100 that
    // touch at a corner fill just half of their 200 by 200 box and stay a region; a third square
    // in that box would make it the box.
    const auto area = [](const QRect& rect) { return rect.width() * rect.height(); };
    int covered = 0;
    for (const QRect& part : region) covered += area(part);
    return 2 * covered > area(region.boundingRect()) ? region.boundingRect() : region;
}

} // namespace

GridOverlayView::GridOverlayView(const UIContext& ui)
    : Panel(ui, {.role = "overlay", .level = PanelLevel::status}),
      compositorChanges_(ui.ownWindows.compositorChanged.connect([this] { reshape(); })) {
    // `setContent` returns early for content that equals the initial one, so the first shape has
    // to be set here.
    reshape();
}

void GridOverlayView::setContent(OverlayContent content) {
    if (content == content_) return;
    // Has to come before the move below, as it compares `next` with the content still shown.
    const QRegion changed = changedRegion(content);
    // Without this `reshape` would go on using the outlines of the old zones.
    if (content.zones != content_.zones) zoneOutlines_.reset();
    content_ = std::move(content);
    reshape();
    update(simplified(changed));
}

QRegion GridOverlayView::changedRegion(const OverlayContent& next) const {
    if (next.zones != content_.zones || paletteFrame(next) != paletteFrame(content_)) return rect();
    // Both foregrounds count even if their frames are equal, because the caption or the session's
    // state may have changed inside them.
    QRegion region = foregroundRegion(content_) + foregroundRegion(next);
    if (next.shadowedCard != content_.shadowedCard)
        for (const auto& card : {content_.shadowedCard, next.shadowedCard})
            if (card) region += pixels(paletteShadowFrame(*card));
    if (next.previewRect != content_.previewRect)
        region += previewDifference(content_.previewRect.value_or(Rect{}), next.previewRect.value_or(Rect{}));
    return region;
}

void GridOverlayView::reshape() {
    const auto frame = paletteFrame(content_);
    const QRegion palette = frame ? roundedRegion(toQt(*frame), PaletteCard::cornerRadius) : QRegion();
    const auto pill = labelPill(content_, backdrop());
    // The label lies on the same material as the panels, blurred where the desktop blurs.
    setBlurShape(pill ? palette + pill->shape() : palette);
    if (canBlend()) return;
    // Built only when first needed without blending, and kept until `setContent` drops it for
    // other zones.
    if (!zoneOutlines_) {
        zoneOutlines_.emplace();
        for (const Rect& zone : content_.zones) *zoneOutlines_ += outlineRegion(zone, zoneLook);
    }
    // A copy, so that the preview, label and palette added below don't end up in the kept
    // outlines.
    QRegion shape = *zoneOutlines_;
    if (content_.previewRect) shape += outlineRegion(*content_.previewRect, untintedPreviewLook);
    if (pill) shape += pill->shape();
    shape += palette;
    setOpaqueShape(shape);
}

void GridOverlayView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (content_.shadowedCard && canBlend()) {
        // The shadow is drawn from the painter's origin. What follows is in the view's coordinates
        // again, so the shift must be undone.
        painter.save();
        painter.translate(toQt(content_.shadowedCard->origin()));
        paintPaletteShadow(painter, content_.shadowedCard->size());
        painter.restore();
    }
    paintZones(painter, event->region());
    if (content_.previewRect)
        LargeSurface(canBlend() ? previewLook : untintedPreviewLook, devicePixelRatio())
            .paint(painter, *content_.previewRect);
    if (const auto pill = labelPill(content_, backdrop())) pill->paint(painter);
    if (content_.session) paintPalette(painter);
}

void GridOverlayView::paintZones(QPainter& painter, const QRegion& dirty) const {
    // One instance serves all the zones, since its constructor does the costly smoothing. A zone
    // that the dirty region touches is painted whole, and the painter's clip keeps the rest of it
    // off the screen.
    const LargeSurface look(zoneLook, devicePixelRatio());
    // Nothing lies under the zones, which saves blending them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const Rect& zone : content_.zones)
        if (dirty.intersects(pixels(zone))) look.paint(painter, zone);
    // The preview and the label are translucent and must blend with the zones instead of replacing
    // them.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void GridOverlayView::paintPalette(QPainter& painter) const {
    // This shift is not undone, so the palette has to be the last thing that `paintEvent` draws.
    painter.translate(toQt(content_.session->paletteFrame.origin()));
    if (canBlend()) paintPaletteShadow(painter, DragPaletteLayout::size);
    PaletteCard card{.session = *content_.session, .backdrop = backdrop()};
    if (content_.previewRect) card.placementSize = content_.previewRect->size();
    card.paint(painter);
}

} // namespace kestrun
