#pragma once

#include "ui/kit/labels/Label.h"

namespace kestrun {

/// A shortcut on a key cap.
class KeyChip : public Label {
public:
    explicit KeyChip(std::string_view text);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kestrun
