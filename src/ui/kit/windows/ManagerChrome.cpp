#include "ui/kit/windows/ManagerChrome.h"

#include "ui/kit/Conversions.h"
#include "ui/kit/controls/IconButton.h"
#include "ui/kit/labels/Label.h"
#include "ui/kit/labels/SymbolView.h"
#include "ui/kit/layout/Divider.h"
#include "ui/kit/layout/Stack.h"
#include "ui/kit/windows/PanelDragHandle.h"

#include <cmath>

namespace kestrun {

namespace {

constexpr double scale = 1.2;
constexpr int padding = 14;
constexpr int spacing = 10;

} // namespace

ManagerChrome::ManagerChrome(std::string_view title, std::string_view systemImage,
                             std::function<void()> onClose, Size size, QWidget* content)
    : preferredSize_{std::round(size.width * scale), std::round(size.height * scale)} {
    setWindowTitle(toQt(title));
    setFont(Font::scaled(TextStyle::body));

    auto* close = new IconButton("xmark.circle.fill", L("閉じる（Esc）", "Close (Esc)"), std::move(onClose));
    auto* header = new PanelDragHandle(Stack::row(
        8, {new SymbolView(systemImage, 16), new Label(title, TextStyle::headline), Stack::spacer(), close}));

    constexpr int overhang = PanelDragHandle::overhang;
    auto* body = Stack::column(spacing, {new Divider, {content, 1}});
    body->setContentsMargins(overhang, 0, overhang, overhang);
    setLayout(Stack::column(spacing - overhang, {header, {body, 1}}));
    setContentsMargins(QMargins() + (padding - overhang));
}

} // namespace kestrun
