/*
 * Paints the display in small with the frames from HUDPreview. It does not follow the model
 * itself, so its owner must call update() when the model or the hover changes.
 */
#include "ui/hud/views/place/LivePreview.h"

#include "ui/hud/model/HUDModel.h"
#include "ui/hud/model/HUDPreview.h"
#include "ui/kit/Conversions.h"
#include "ui/kit/look/Miniature.h"

#include <QPainter>

namespace kestrun {

void LivePreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Surface{10, Color::primary.opacity(0.06)}.paint(painter, rect());
    const Surface window{.radius = 6,
                         .fill = Color::accent.opacity(model_.hover() ? 0.28 : 0.13),
                         .border = Color::accent,
                         .borderWidth = 2};
    Miniature(painter, fromQt(QRectF(rect())).insetBy(3))
        .windows(HUDPreview::rectangles(model_), model_.area(), window);
}

} // namespace kestrun
