/*
 * Watches the application's events and takes over the editing keys and the context menu of enabled
 * line edits. One table describes the commands; `performKey` looks up a key press in it and `fill`
 * builds the menu from it, so both follow the same rules for what is available. Events that match
 * neither go on to their receiver untouched.
 */
#include "ui/kit/input/EditMenu.h"

#include "core/text/Localization.h"
#include "ui/kit/controls/Menus.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>

namespace kestrun::EditMenu {

namespace {

// Takes a field only to fit `Item::applies`; the answer depends on the clipboard alone.
bool hasTextToPaste(const QLineEdit&) {
    return !QApplication::clipboard()->text().isEmpty();
}

// An editing command: its titles, its key, what it does and when it can be used. The functions are
// plain pointers, so the lambdas in the table can't capture anything.
struct Item {
    const char* ja;
    const char* en;
    Qt::Key key;
    bool needsShift;
    bool changesText;
    void (*perform)(QLineEdit&);
    bool (*applies)(const QLineEdit&);

    bool isEnabled(const QLineEdit& field) const {
        // A read-only field refuses the commands that change text, but still allows Copy and
        // Select All.
        return !(changesText && field.isReadOnly()) && applies(field);
    }
};

// The order is that of the menu. Undo and Redo share a key and differ in `needsShift`.
constexpr Item items[] = {
    {"取り消す", "Undo", Qt::Key_Z, false, true, [](auto& field) { field.undo(); },
     [](auto& field) { return field.isUndoAvailable(); }},
    {"やり直す", "Redo", Qt::Key_Z, true, true, [](auto& field) { field.redo(); },
     [](auto& field) { return field.isRedoAvailable(); }},
    {"カット", "Cut", Qt::Key_X, false, true, [](auto& field) { field.cut(); },
     [](auto& field) { return field.hasSelectedText(); }},
    {"コピー", "Copy", Qt::Key_C, false, false, [](auto& field) { field.copy(); },
     [](auto& field) { return field.hasSelectedText(); }},
    {"ペースト", "Paste", Qt::Key_V, false, true, [](auto& field) { field.paste(); }, hasTextToPaste},
    {"すべてを選択", "Select All", Qt::Key_A, false, false, [](auto& field) { field.selectAll(); },
     [](auto& field) { return !field.text().isEmpty(); }},
};

bool performKey(QLineEdit& field, const QKeyEvent& event) {
    // Shift is set aside here and compared for each item below. Exactly Super or Ctrl must remain:
    // Ctrl+Alt+V, or Super and Ctrl together, is left to the field.
    const auto held = event.modifiers() & ~Qt::ShiftModifier;
    if (held != Qt::MetaModifier && held != Qt::ControlModifier) return false;
    for (const Item& item : items) {
        if (item.key != event.key() || item.needsShift != event.modifiers().testFlag(Qt::ShiftModifier))
            continue;
        if (item.isEnabled(field)) item.perform(field);
        // Counts as handled even when the command isn't available, so the field's own shortcut
        // doesn't run in its place.
        return true;
    }
    return false;
}

void fill(QMenu& menu, QLineEdit& field) {
    for (const Item& item : items) {
        // Cut starts the second group, after Undo and Redo.
        if (item.key == Qt::Key_X) menu.addSeparator();
        // Whether an item is enabled is decided once, while the menu is being filled. The action
        // refers to the table's entry and the field itself, not to a copy.
        Menus::add(menu, L(item.ja, item.en), [&] {
            item.perform(field);
        })->setEnabled(item.isEnabled(field));
    }
}

class Filter final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* receiver, QEvent* event) override {
        // Every event of the application passes through here, so the other types leave before the
        // cast.
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ContextMenu) return false;
        auto* field = qobject_cast<QLineEdit*>(receiver);
        if (!field || !field->isEnabled()) return false;
        if (event->type() == QEvent::KeyPress) return performKey(*field, *static_cast<QKeyEvent*>(event));
        Menus::popUp(*field, static_cast<QContextMenuEvent*>(event)->pos(),
                     [&](QMenu& menu) { fill(menu, *field); });
        event->accept();
        // Stops the event here, so that the line edit doesn't open its own menu as well.
        return true;
    }
};

} // namespace

void install() {
    // The application must exist by now; as the filter's parent, it also deletes it.
    qApp->installEventFilter(new Filter(qApp));
}

} // namespace kestrun::EditMenu
