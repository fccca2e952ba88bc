#pragma once

#include "engine/stores/ListStore.h"
#include "ui/editors/shared/DetailPane.h"
#include "ui/editors/shared/ListDetailFrame.h"
#include "ui/editors/shared/RowList.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QInputMethod>
#include <QShowEvent>

namespace kestrun {

/// What the editors have in common: a store's records in a list, one of them selected and shown beside it.
/// Changes go to the store and come back from it, so those made elsewhere show in the same way.
template <typename Record>
class ListEditor : public ListDetailFrame {
protected:
    ListEditor(ListStore<Record>& store, const Metrics& metrics, RowList::Options options)
        : ListDetailFrame(metrics), store_(store) {
        options.onChoose = [this](std::size_t row) { select(store_.records()[row].id); };
        list_ = new RowList(std::move(options));
    }

    virtual QLayout* makeRow(const Record& record, bool isSelected) const = 0;
    virtual DetailPane<Record>* makeDetail(const Record& record,
                                           typename DetailPane<Record>::OnChange onChange) = 0;
    virtual QWidget* makeEmptyState() = 0;

    /// Shows each change of the store.
    virtual void storeDidChange() { refresh(); }

    /// Ends the construction. `sidebar` holds `list()` and `deleteButton`, which is given its action here.
    void start(QLayout* sidebar, QAbstractButton* deleteButton) {
        setSidebar(sidebar);
        deleteButton_ = deleteButton;
        connect(deleteButton, &QAbstractButton::clicked, this, [this] { deleteSelected(); });
        changes_ = store_.changed.connect([this] { storeDidChange(); });
        selectNearest(0);
    }

    RowList* list() const { return list_; }

    std::optional<std::size_t> selectedRow() const {
        return selection_ ? store_.indexOf(*selection_) : std::nullopt;
    }

    void select(std::optional<Uuid> id) {
        // Unfinished input belongs to the record that it was typed for.
        QGuiApplication::inputMethod()->commit();
        selection_ = id;
        refresh();
        list_->scrollToChosen();
        if (detail_) detail_->didChoose();
    }

    /// Selects the record in that row, else the last one, else nothing.
    void selectNearest(std::size_t row) {
        const auto& records = store_.records();
        select(records.empty() ? std::nullopt : std::optional(records[std::min(row, records.size() - 1)].id));
    }

    void refresh() {
        const auto& records = store_.records();
        const auto selected = selectedRow();
        std::vector<QLayout*> rows;
        for (const Record& record : records) rows.push_back(makeRow(record, rows.size() == selected));
        list_->setRows(rows, selected);
        deleteButton_->setEnabled(selected.has_value());
        showDetail(selected ? std::optional(records[*selected]) : std::nullopt);
    }

private:
    /// Only in its window can the editor hand out the keyboard: to the list, unless the pane wants it.
    void showEvent(QShowEvent* event) override {
        if (event->spontaneous()) return;
        list_->setFocus();
        if (detail_) detail_->didChoose();
    }

    void showDetail(const std::optional<Record>& record) {
        if (!record) {
            detail_ = nullptr;
            return setDetail(makeEmptyState());
        }
        if (detail_ && detailID_ == record->id) return detail_->display(*record);
        detailID_ = record->id;
        detail_ = makeDetail(*record, [this](const Record& changed) { store_.update(changed); });
        detail_->display(*record);
        setDetail(detail_);
    }

    void deleteSelected() {
        const auto row = selectedRow();
        if (!row) return;
        store_.remove(*selection_);
        selectNearest(*row);
    }

    ListStore<Record>& store_;
    std::optional<Uuid> selection_;
    RowList* list_;
    QAbstractButton* deleteButton_ = nullptr;
    DetailPane<Record>* detail_ = nullptr;
    Uuid detailID_;
    Subscription changes_;
};

} // namespace kestrun
