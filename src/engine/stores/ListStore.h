#pragma once

#include "core/base/Signal.h"
#include "core/base/Uuid.h"
#include "platform/DataFile.h"

#include <algorithm>
#include <set>
#include <vector>

namespace kestrun {

/// The user's ordered list of records, in a file that is rewritten on every change.
///
/// Each change returns whether the file was written. After a failure, which is logged, the list keeps the
/// change and the next successful save includes it.
template <typename Record>
class ListStore {
public:
    using List = std::vector<Record>;

    virtual ~ListStore() = default;

    /// After the list has changed, and before the file is written.
    Signal<> changed;

    const std::filesystem::path& fileURL() const { return file_.path(); }

    const List& records() const { return records_; }

    std::optional<std::size_t> indexOf(Uuid id) const {
        const auto stored = std::ranges::find(records_, id, &Record::id);
        if (stored == records_.end()) return std::nullopt;
        return static_cast<std::size_t>(stored - records_.begin());
    }

    bool add(Record record) {
        records_.push_back(std::move(record));
        return commit();
    }

    /// Replaces the first record with the same id. Without one nothing happens.
    bool update(Record record) {
        const auto stored = std::ranges::find(records_, record.id, &Record::id);
        if (stored == records_.end()) return false;
        *stored = std::move(record);
        return commit();
    }

    bool remove(Uuid id) {
        std::erase_if(records_, [id](const Record& record) { return record.id == id; });
        return commit();
    }

    /// Puts the records at `fromOffsets`, in their order, before the one that is now at `toOffset`.
    bool move(const std::set<std::size_t>& fromOffsets, std::size_t toOffset) {
        List before, moved, after;
        for (std::size_t i = 0; i < records_.size(); ++i) {
            auto& unmoved = i < toOffset ? before : after;
            (fromOffsets.contains(i) ? moved : unmoved).push_back(std::move(records_[i]));
        }
        records_ = std::move(before);
        records_.insert(records_.end(), moved.begin(), moved.end());
        records_.insert(records_.end(), after.begin(), after.end());
        return commit();
    }

protected:
    struct Format {
        std::string (*encode)(const List&);
        std::optional<List> (*decode)(std::string_view);
    };

    /// A file that is missing or unreadable gives an empty list; loading neither logs nor writes.
    ListStore(DataFile file, Format format)
        : file_(std::move(file)), format_(format), records_(file_.load(format.decode).value_or(List{})) {}

    std::optional<Record> find(Uuid id) const {
        const auto index = indexOf(id);
        if (!index) return std::nullopt;
        return records_[*index];
    }

    bool replaceAll(List records) {
        records_ = std::move(records);
        return commit();
    }

    /// After every successful write.
    virtual void didSave() {}

private:
    bool commit() {
        changed.emit();
        const bool saved = file_.save(format_.encode(records_));
        if (saved) didSave();
        return saved;
    }

    DataFile file_;
    Format format_;
    List records_;
};

} // namespace kestrun
