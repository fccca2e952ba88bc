#pragma once

#include "core/geometry/Rect.h"

#include <string>
#include <vector>

namespace kestrun {

class HUDModel;

/// What the panel shows of the control under the pointer. All of it is computed from the list as it was
/// loaded; no window is read or moved.
namespace HUDPreview {

/// Where windows would go, in the model's area; with nothing under the pointer, where the selection is.
std::vector<Rect> rectangles(const HUDModel& model);
/// The heading above the miniature.
std::string placeTitle(const HUDModel& model);
/// False while the miniature shows a tiling, which the cells would only obscure.
bool showsGridPad(const HUDModel& model);

} // namespace HUDPreview
} // namespace kestrun
