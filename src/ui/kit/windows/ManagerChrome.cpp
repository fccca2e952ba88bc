#include "ui/kit/windows/ManagerChrome.h"

#include "ui/kit/Conversions.h"
#include "ui/kit/PlainText.h"
#include "ui/kit/controls/IconButton.h"
#include "ui/kit/labels/Label.h"
#include "ui/kit/labels/SymbolView.h"
#include "ui/kit/layout/Divider.h"
#include "ui/kit/layout/Stack.h"
#include "ui/kit/windows/PanelDragHandle.h"

#include <QEvent>

#include <cmath>

namespace kestrun {

namespace {

constexpr double scale = 1.2;
constexpr int padding = 14;
constexpr int spacing = 10;

/// Holds the content of a window at least at its smallest size, below which its controls would overlap. It
/// may be as short as that: its lists and pages scroll by themselves, and only what is left over scrolls
/// with the whole window.
///
/// It has no layout, as a scrolling area would hold a layout whose height follows its width at the height
/// that it prefers.
class Sheet final : public QWidget {
public:
    explicit Sheet(QWidget* content) : content_(content) { content->setParent(this); }

    QSize sizeHint() const override { return content_->sizeHint(); }
    QSize minimumSizeHint() const override {
        return content_->minimumSizeHint().expandedTo(content_->minimumSize());
    }

protected:
    bool event(QEvent* event) override {
        // The content asks for another size.
        if (event->type() == QEvent::LayoutRequest) updateGeometry();
        return QWidget::event(event);
    }
    void resizeEvent(QResizeEvent*) override { content_->setGeometry(rect()); }

private:
    QWidget* content_;
};

} // namespace

ManagerChrome::ManagerChrome(std::string_view title, std::string_view systemImage,
                             std::function<void()> onClose, Size size, QWidget* content)
    : preferredSize_{std::round(size.width * scale), std::round(size.height * scale)} {
    setWindowTitle(PlainText::singleLine(title));
    setFont(Font::scaled(TextStyle::body));

    auto* close = new IconButton("xmark.circle.fill", L("閉じる（Esc）", "Close (Esc)"), std::move(onClose));
    auto* header = new PanelDragHandle(Stack::row(
        8, {new SymbolView(systemImage, 16), new Label(title, TextStyle::headline), Stack::spacer(), close}));

    // On a display that is too small for the window, such as a scaled one, the content keeps the room that
    // its texts need and scrolls, in either direction, under the header that moves and closes the window.
    auto* scroller = Stack::scrolling(new Sheet(content));

    constexpr int overhang = PanelDragHandle::overhang;
    auto* body = Stack::column(spacing, {new Divider, {scroller, 1}});
    body->setContentsMargins(overhang, 0, overhang, overhang);
    setLayout(Stack::column(spacing - overhang, {header, {body, 1}}));
    setContentsMargins(QMargins() + (padding - overhang));
}

} // namespace kestrun
