#pragma once

#include <QWidget>
#include <functional>

namespace kestrun {

/// The form for one record. It lives as long as the record stays selected and is brought up to date in
/// place, so a field keeps its caret, its selection and any unfinished input whatever else changes.
template <typename Record>
class DetailPane : public QWidget {
public:
    using OnChange = std::function<void(const Record&)>;

    /// Shows the record as it is stored now.
    void display(const Record& record) {
        record_ = record;
        redraw();
    }

    /// The record was chosen in the list, perhaps again.
    virtual void didChoose() {}

protected:
    DetailPane(Record record, OnChange onChange)
        : record_(std::move(record)), onChange_(std::move(onChange)) {}

    const Record& record() const { return record_; }
    virtual void redraw() = 0;

    /// Reports a changed copy, which comes back through `display` once it is stored.
    void edit(const std::function<void(Record&)>& change) {
        Record copy = record_;
        change(copy);
        onChange_(copy);
    }

private:
    Record record_;
    OnChange onChange_;
};

} // namespace kestrun
