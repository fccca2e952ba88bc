#pragma once

#include <QPushButton>

#include <functional>
#include <string_view>

namespace kestrun {

enum class ControlSize { regular, small };

/// A push button. `setDefault(true)` makes Return press it.
class Button : public QPushButton {
public:
    enum class Kind { standard, prominent };

    Button(std::string_view title, std::function<void()> action, Kind kind = Kind::standard,
           ControlSize size = ControlSize::regular);

    void setTitle(std::string_view title);
    /// Shown before the title, or alone when that is empty.
    void setSymbol(std::string_view name);
    void setKind(Kind kind);
    /// Marks a button whose action opens a menu.
    void showMenuArrow();

    /// The pointer entered (true) or left.
    std::function<void(bool)> onHover;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int contentWidth() const;

    QString title_;
    std::string symbol_;
    Kind kind_;
    ControlSize size_;
    bool hasMenuArrow_ = false;
};

} // namespace kestrun
