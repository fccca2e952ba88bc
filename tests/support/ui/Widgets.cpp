/*
 * Finds widgets by what a user can read on them and checks that a layout leaves room for its
 * texts. withText() and withHelp() throw when nothing matches, while window(), openMenu() and
 * shownToolTip() return null. These last three settle the interface first; the checks and text
 * lookups take the layout as it stands, so pending changes must be settled before them.
 */
#include "support/ui/Widgets.h"

#include "core/text/Concat.h"
#include "ui/kit/Conversions.h"
#include "ui/kit/labels/Label.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QTextDocumentFragment>
#include <QtCore/qtestsupport_core.h>

#include <algorithm>
#include <stdexcept>

namespace kestrun::Widgets {

namespace {

// Gives an empty string for other kinds of widget, which texts() and find() pass over.
std::string textOf(const QWidget* widget) {
    if (const auto* label = dynamic_cast<const Label*>(widget)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return fromQt(button->text().replace("&&", "&"));
    if (const auto* picker = qobject_cast<const QComboBox*>(widget)) return fromQt(picker->currentText());
    if (const auto* field = qobject_cast<const QLineEdit*>(widget)) return fromQt(field->text());
    return {};
}

// Wants the whole text and returns the first match. The texts met on the way are kept for the
// exception, so that a failed test shows what was there.
QWidget* find(const QWidget* root, std::string_view wanted, std::string (*read)(const QWidget*)) {
    if (!root) throw std::runtime_error(concat("No window to look for \"", wanted, "\" in"));
    std::string seen;
    for (QWidget* widget : all(root)) {
        const std::string text = read(widget);
        if (text == wanted) return widget;
        if (!text.empty()) seen += concat("\n  ", text);
    }
    throw std::runtime_error(concat("No \"", wanted, "\" among:", seen));
}

} // namespace

void settle() {
    // Each round may queue more: a layout passes a new size up by one level at a time.
    for (int round = 0; round < 8; ++round) {
        QApplication::processEvents();
        // processEvents() leaves deferred deletions pending when called outside an event loop, so
        // they are sent explicitly.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

bool waitUntil(const std::function<bool()>& condition) {
    // Handles events while it waits, and gives false after 20 seconds.
    return QTest::qWaitFor(condition, 20'000);
}

QWidget* window(std::string_view role) {
    settle();
    for (QWidget* candidate : QApplication::topLevelWidgets())
        if (candidate->isVisible() && candidate->objectName() == toQt(role)) return candidate;
    return nullptr;
}

QMenu* openMenu() {
    settle();
    // With submenus open, this is the innermost one. A popup of another kind, such as a picker's
    // list, gives null.
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QWidget* shownToolTip() {
    settle();
    for (QWidget* candidate : QApplication::topLevelWidgets())
        if (candidate->isVisible() && candidate->inherits("QTipLabel")) return candidate;
    return nullptr;
}

std::vector<std::string> texts(const QWidget* root) {
    std::vector<std::string> found;
    for (const QWidget* widget : all(root))
        if (auto text = textOf(widget); !text.empty()) found.push_back(std::move(text));
    return found;
}

// Stricter than clippedTexts() about width: a single line that wants 120 but has 80 counts here,
// even if it is shortened neatly. A wrapped label counts when its text needs more height at its
// present width.
std::vector<std::string> cutOffTexts(const QWidget* root) {
    std::vector<std::string> found;
    for (const Label* label : all<Label>(root)) {
        const bool fits = label->hasHeightForWidth()
                              ? label->heightForWidth(label->width()) <= label->height()
                              : label->sizeHint().width() <= label->width();
        if (!fits) found.push_back(label->text());
    }
    return found;
}

// A label counts once if it is too small, overlaps a visible sibling label or sticks out of a
// widget above it.
std::vector<std::string> clippedTexts(const QWidget* root) {
    std::vector<std::string> found;
    for (const Label* label : all<Label>(root)) {
        // Narrower than its least, a label has no room even for the "…".
        bool clipped = label->hasHeightForWidth() ? label->heightForWidth(label->width()) > label->height()
                                                  : label->width() < label->minimumSizeHint().width();
        // Laid over another, as in a row that is narrower than it can be.
        for (const auto* sibling : label->parentWidget()->findChildren<Label*>(Qt::FindDirectChildrenOnly))
            clipped = clipped || (sibling != label && sibling->isVisible() &&
                                  sibling->geometry().intersects(label->geometry()));
        // Climbs to the window and stops at the first ancestor that cuts the label off.
        for (const QWidget* above = label; !clipped && !above->isWindow(); above = above->parentWidget()) {
            const QWidget* parent = above->parentWidget();
            // What a scrolling area hides, it shows when scrolled.
            if (qobject_cast<const QAbstractScrollArea*>(parent->parentWidget())) break;
            // In a parent 100 wide, a label 30 wide at x 90 ends at 120 and is clipped.
            clipped = !parent->rect().contains(QRect(label->mapTo(parent, QPoint()), label->size()));
        }
        if (clipped) found.push_back(label->text());
    }
    return found;
}

// Looks only at lists inside another scrolling area, where the outer one could scroll instead.
std::vector<const QScrollArea*> squeezedLists(const QWidget* root) {
    std::vector<const QScrollArea*> found;
    for (const QScrollArea* list : all<QScrollArea>(root)) {
        bool isNested = false;
        for (const QWidget* above = list->parentWidget(); above && !isNested; above = above->parentWidget())
            isNested = qobject_cast<const QScrollArea*>(above) != nullptr;
        if (!isNested || !list->widget()) continue;
        constexpr int fewRows = 100;
        const int shown = list->viewport()->height();
        // Content 300 high must show at least 100, and content 60 high all 60.
        if (shown < std::min(list->widget()->sizeHint().height(), fewRows)) found.push_back(list);
    }
    return found;
}

// Unlike clippedTexts(), this also counts a widget that is merely scrolled out of view as outside.
bool isWithinWindow(const QWidget* widget) {
    // Every widget above it clips it, a scrolling area's viewport among them.
    for (const QWidget* above = widget; !above->isWindow(); above = above->parentWidget()) {
        const QWidget* parent = above->parentWidget();
        if (!parent->rect().contains(QRect(widget->mapTo(parent, QPoint()), widget->size()))) return false;
    }
    return true;
}

QWidget* withText(const QWidget* root, std::string_view text) {
    return find(root, text, textOf);
}

QWidget* withHelp(const QWidget* root, std::string_view toolTip) {
    return find(root, toolTip, help);
}

std::string help(const QWidget* widget) {
    if (widget->toolTip().isEmpty()) return {};
    // A long one is laid out in a table, which adds a line break before and after.
    return fromQt(QTextDocumentFragment::fromHtml(widget->toolTip()).toPlainText().trimmed());
}

} // namespace kestrun::Widgets
