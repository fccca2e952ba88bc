#pragma once

#include "ui/kit/controls/Clickable.h"
#include "ui/kit/labels/Label.h"
#include "ui/kit/layout/Stack.h"

namespace kestrun {

/// The look that all rows of the saved section share: their content in a line, lit under the pointer.
class SavedRow : public Clickable {
public:
    static constexpr Surface highlight{6, Color::primary.opacity(0.1)};

    explicit SavedRow(std::function<void()> action);

    static Label* nameLabel(std::string_view name);
    /// A symbol as wide as a favourite's miniature, so that names line up from tab to tab.
    static QWidget* symbol(std::string_view name);

    /// Call once.
    void setContent(int spacing, int verticalPadding, const std::vector<Stack::Item>& items);
    /// Dims the content but not the highlight. Unlike a disabled row, a dimmed one keeps its context menu.
    void setContentOpacity(double opacity);

private:
    QWidget* content_ = nullptr;
    double opacity_ = 1;
};

} // namespace kestrun
