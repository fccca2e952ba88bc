#pragma once

#include "support/ui/UITest.h"
#include "ui/editors/shared/RowList.h"
#include "ui/kit/controls/Clickable.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <gmock/gmock.h>

namespace kestrun {

/// Finds and works what the editors have in common.
struct EditorTest : UITest {
    using Texts = std::vector<std::string>;

    /// The sidebar's list is the first; the detail pane may hold a second.
    static RowList* listIn(const QWidget* window, std::size_t index = 0) {
        auto lists = Widgets::all<RowList>(window);
        std::ranges::sort(lists, {}, [&](const RowList* list) { return list->mapTo(window, QPoint()).x(); });
        return lists.at(index);
    }

    static std::vector<Clickable*> rows(const QWidget* window, std::size_t list = 0) {
        auto found = Widgets::all<Clickable>(listIn(window, list));
        std::erase_if(found, [](const Clickable* button) { return !button->layout(); });
        return found;
    }

    static Texts listed(const QWidget* window, std::size_t list = 0) {
        return Widgets::texts(listIn(window, list));
    }

    static QLineEdit* field(const QWidget* window) { return Widgets::all<QLineEdit>(window).at(0); }

    static void retype(QWidget* window, std::string_view text) {
        User::click(field(window));
        User::key(window, Qt::Key_A, Qt::ControlModifier);
        User::key(window, Qt::Key_Backspace);
        User::type(window, text);
    }

    /// Drops the row this many rows further down.
    static void dragRow(QWidget* row, int distance) {
        const QPoint grip(40, row->height() / 2);
        const int overshoot = distance < 0 ? -row->height() / 3 : row->height() / 3;
        User::drag(row, grip, grip + QPoint(0, distance * (row->height() + 2) + overshoot));
    }

    static void pick(QWidget* picker, const QString& title) {
        auto* box = qobject_cast<QComboBox*>(picker);
        ASSERT_GE(box->findText(title), 0) << title.toStdString();
        box->setCurrentText(title);
        Q_EMIT box->activated(box->currentIndex());
    }

    /// The items of the open menu, with "-" for a divider and a disabled one in brackets.
    static Texts menuItems() {
        Texts titles;
        for (const QAction* item : Widgets::openMenu()->actions()) {
            const std::string title = item->isSeparator() ? "-" : item->text().toStdString();
            titles.push_back(item->isEnabled() ? title : "(" + title + ")");
        }
        return titles;
    }
};

} // namespace kestrun
