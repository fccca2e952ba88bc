#pragma once

#include <QWidget>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QMenu;
class QScrollArea;

/// Finds what a user would see. Hidden widgets, and those cleared for rebuilding, are not found.
namespace kestrun::Widgets {

/// Runs pending layouts, deletions and other queued events.
void settle();

/// Runs the event loop until the condition holds; false when it never does.
bool waitUntil(const std::function<bool()>& condition);

/// The shown window with this role, or null.
QWidget* window(std::string_view role);

/// The open menu, or null.
QMenu* openMenu();

/// The tooltip on screen, or null.
QWidget* shownToolTip();

/// In the order in which they were added.
template <typename T = QWidget>
std::vector<T*> all(const QWidget* root) {
    settle();
    std::vector<T*> found;
    for (auto* widget : root->findChildren<QWidget*>())
        if (auto* match = dynamic_cast<T*>(widget); match && widget->isVisibleTo(root))
            found.push_back(match);
    return found;
}

/// The texts of all labels, buttons, pickers and text fields.
std::vector<std::string> texts(const QWidget* root);

/// The labels that lack the room for their whole text.
std::vector<std::string> cutOffTexts(const QWidget* root);

/// The labels that lose some of their text without a "…": wrapped ones that lack the room for their lines,
/// others squeezed below their least width or laid over another, and any that stick out of a widget above
/// them that doesn't scroll them into view.
std::vector<std::string> clippedTexts(const QWidget* root);

/// The lists that scroll within another scrolling area and are squeezed there, lower than a few rows of what
/// they hold.
std::vector<const QScrollArea*> squeezedLists(const QWidget* root);

/// Whether all of the widget lies within its window, where the user can reach it without scrolling.
bool isWithinWindow(const QWidget* widget);

// The first match. Both throw when there is none, which fails the test with a list of what there is.
QWidget* withText(const QWidget* root, std::string_view text);
QWidget* withHelp(const QWidget* root, std::string_view toolTip);

/// The widget's tooltip as the user reads it.
std::string help(const QWidget* widget);

} // namespace kestrun::Widgets
