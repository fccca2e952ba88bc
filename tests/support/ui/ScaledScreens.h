#pragma once

#include "platform/Screens.h"

#include <vector>

namespace kestrun {

/// Common displays at 1.5 and 2 pixels a point, each with a dock of 32 pixels along the bottom.
inline std::vector<Screen> scaledScreens() {
    return {
        {"1366x768@1.5", {0, 0, 1366 / 1.5, 768 / 1.5}, {0, 0, 1366 / 1.5, 736 / 1.5}},
        {"1920x1080@2", {0, 0, 960, 540}, {0, 0, 960, 524}},
        {"1280x720@2", {0, 0, 640, 360}, {0, 0, 640, 344}},
    };
}

} // namespace kestrun
