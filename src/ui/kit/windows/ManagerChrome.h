#pragma once

#include "core/geometry/Rect.h"

#include <QWidget>

#include <functional>
#include <string_view>

namespace kestrun {

/// The frame around the content of every auxiliary window: a header to drag it by, a close button, a divider.
class ManagerChrome : public QWidget {
public:
    /// `size` is the design size, which grows by the same 1.2 as the text. Takes over `content`.
    ManagerChrome(std::string_view title, std::string_view systemImage, std::function<void()> onClose,
                  Size size, QWidget* content);

    /// The design size grown by 1.2. On a display too small for it the window is smaller: the content
    /// shrinks as far as its texts allow, then scrolls.
    Size preferredSize() const { return preferredSize_; }

private:
    Size preferredSize_;
};

} // namespace kestrun
