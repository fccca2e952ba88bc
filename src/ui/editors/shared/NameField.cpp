/*
 * Edits a name in place and reports each change of its cleaned form. storedName_ is the last name
 * known to both sides: commit() and setStoredName() compare with it, which keeps a report that
 * comes back from the store from touching the text.
 */
#include "ui/editors/shared/NameField.h"

#include "core/saved/AppGroup.h"
#include "ui/kit/Conversions.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

namespace kestrun {

NameField::NameField(std::string_view placeholder, std::function<void(const std::string&)> onRename)
    : onRename_(std::move(onRename)) {
    setPlaceholderText(toQt(placeholder));
    connect(this, &QLineEdit::textEdited, this, [this] { commit(); });
}

void NameField::setStoredName(const std::string& name) {
    // After typing "Work " the stored name is "Work". When the store sends "Work" back, nothing
    // differs and the typed space stays.
    if (std::exchange(storedName_, name) == name) return;
    // Text still being composed is not yet part of text() and need not have set the modified flag,
    // so it is tracked separately.
    const bool isTyping = hasFocus() && (isModified() || isComposing_);
    if (!isTyping) revert();
}

void NameField::revert() {
    setText(toQt(storedName_));
}

// Whoever types a name and presses Return means the name, not the window's default button.
void NameField::keyPressEvent(QKeyEvent* event) {
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!isReturn || !isModified()) return QLineEdit::keyPressEvent(event);
    commit();
    // Clears the draft state, so a second Return goes on to QLineEdit and from there to the
    // default button.
    setModified(false);
    selectAll();
}

void NameField::inputMethodEvent(QInputMethodEvent* event) {
    isComposing_ = !event->preeditString().isEmpty();
    QLineEdit::inputMethodEvent(event);
}

void NameField::commit() {
    const std::string name = AppGroups::sanitizedName(fromQt(text()), storedName_);
    // The new name is in place before the callback runs, since the callback may lead straight back
    // to setStoredName().
    if (std::exchange(storedName_, name) != name) onRename_(name);
}

} // namespace kestrun
