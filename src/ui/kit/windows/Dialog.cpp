/*
 * Gives a dialog's ownership to the returned subscription, so it ends either by an answer through
 * `finish` or when that subscription is dropped. Both ways lead to `Deleter`, which hides the
 * dialog at once, deletes it later and ignores a second call.
 */
#include "ui/kit/windows/Dialog.h"

#include "platform/OwnWindows.h"
#include "ui/kit/PlainText.h"

#include <QMouseEvent>
#include <QWindow>

namespace kestrun {

Dialog::Dialog(const UIContext& ui, std::string role, std::string_view title)
    : Panel(ui, {std::move(role), PanelLevel::floating, 16}),
      cancellations_(cancelled.connect([this] { cancel(); })) {
    setWindowTitle(PlainText::singleLine(title));
    setContentsMargins(QMargins() + padding);
}

Subscription Dialog::run(PanelPtr<Dialog> dialog, QWidget* owner) {
    dialog->centerOnMouseScreen(dialog->fittingSize());
    // Never modal to the whole program: a hot key could then open a panel that no key or click would close.
    if (owner) {
        dialog->owner_ = owner->window();
        dialog->setWindowModality(Qt::WindowModal);
        // `windowHandle()` is null until the native window exists, and `present` would create that
        // too late.
        dialog->create();
        dialog->windowHandle()->setTransientParent(owner->window()->windowHandle());
    }
    dialog->present();
    return Subscription([open = QPointer<QWidget>(dialog.release())] {
        if (open) Deleter()(static_cast<Dialog*>(open.data()));
    });
}

void Dialog::finish(const std::function<void()>& report) {
    if (!isVisible()) return;
    Deleter()(this);
    // `owner_` can still be read here, as the deletion waits for the event loop.
    if (owner_ && owner_->isVisible()) ui().ownWindows.focus(owner_->winId());
    report();
}

void Dialog::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) beginDrag(*event);
}

} // namespace kestrun
