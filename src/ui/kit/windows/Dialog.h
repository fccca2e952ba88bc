#pragma once

#include "ui/kit/windows/Panel.h"

#include <QPointer>

namespace kestrun {

/// A panel that asks for one answer and then goes away.
class Dialog : public Panel {
public:
    /// Shows the dialog in the middle of the mouse's screen; `owner` (if any) takes no input meanwhile.
    /// It lasts until it is answered or the result is dropped.
    static Subscription run(PanelPtr<Dialog> dialog, QWidget* owner);

protected:
    static constexpr int padding = 20;

    Dialog(const UIContext& ui, std::string role, std::string_view title);

    /// Closes the dialog and then reports, unless it has an answer already.
    void finish(const std::function<void()>& report);

    /// Esc, or a request to close the window.
    virtual void cancel() = 0;

    /// Any free spot moves the dialog.
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPointer<QWidget> owner_;
    Subscription cancellations_;
};

} // namespace kestrun
