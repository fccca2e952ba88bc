#pragma once

#include "ui/kit/labels/NoteText.h"
#include "ui/kit/layout/Stack.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace kestrun {

/// A row for each item, or a hint while there is none.
template <typename Item>
class SavedList : public QWidget {
public:
    using MakeRow = std::function<QWidget*(const Item&)>;

    SavedList(std::string_view hint, MakeRow makeRow)
        : makeRow_(std::move(makeRow)), hint_(new NoteText(hint)) {
        hint_->setContentsMargins(0, 4, 0, 0);
        setLayout(Stack::column(0, {hint_, stack_, Stack::spacer()}));
    }

    /// An item that is unchanged keeps its row, and with it a name being typed or a menu that is open.
    void setItems(const std::vector<Item>& items) {
        if (std::ranges::equal(rows_, items, {}, &Row::item)) return;
        auto old = std::exchange(rows_, {});
        for (const auto& item : items) {
            const auto kept = std::ranges::find(old, item, &Row::item);
            rows_.push_back({item, kept != old.end() ? kept->widget : makeRow_(item)});
            if (kept != old.end()) old.erase(kept);
        }

        for (const auto& row : rows_) stack_->removeWidget(row.widget);
        Stack::clear(stack_);
        for (const auto& row : rows_) stack_->addWidget(row.widget);
        hint_->setVisible(rows_.empty());
    }

private:
    struct Row {
        Item item;
        QWidget* widget;
    };

    MakeRow makeRow_;
    NoteText* hint_;
    QVBoxLayout* stack_ = Stack::column(2);
    std::vector<Row> rows_;
};

} // namespace kestrun
