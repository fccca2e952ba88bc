#pragma once

#include "ui/kit/labels/Label.h"

namespace kestrun {

/// One line that takes the width it is given, and gets smaller before it is cut short.
class ShrinkingLabel : public Label {
public:
    ShrinkingLabel(std::string_view text, const QFont& font, double minimumScale,
                   Color color = Color::primary);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QFont fullFont_;
    int smallestSize_;
};

} // namespace kestrun
