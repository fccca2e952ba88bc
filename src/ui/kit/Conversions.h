/*
 * Converts text and geometry between the core's own types and those of Qt, one overload for each
 * type and direction. Text is UTF-8 on the core's side.
 */
#pragma once

#include "core/geometry/Rect.h"
#include "core/text/Localization.h"

#include <QRectF>
#include <QString>

#include <string>
#include <string_view>

namespace kestrun {

inline QString toQt(std::string_view text) {
    // The length is passed along because a view need not end in a null character.
    return QString::fromUtf8(text.data(), std::ssize(text));
}
inline QPointF toQt(Point point) {
    return {point.x, point.y};
}
inline QRectF toQt(const Rect& rect) {
    // Both rectangle types are built from an origin and a size, so no corner has to be worked out.
    return {rect.x, rect.y, rect.width, rect.height};
}

inline std::string fromQt(const QString& text) {
    return text.toStdString();
}
inline Point fromQt(QPointF point) {
    return {point.x(), point.y()};
}
inline Rect fromQt(const QRectF& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

/// `L` for Qt's own functions. The kit's controls take `L` as it is.
inline QString QL(std::string_view ja, std::string_view en) {
    return toQt(L(ja, en));
}

} // namespace kestrun
