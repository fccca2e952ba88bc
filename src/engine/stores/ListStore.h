#pragma once

#include "core/base/Signal.h"
#include "core/base/Uuid.h"
#include "core/text/Localization.h"
#include "platform/DataFile.h"

#include <algorithm>
#include <set>
#include <vector>

namespace kestrun {

/// The user's ordered list of records, in a file that is rewritten on every change.
///
/// A change is made only if the file takes it: the list stays as it is on disk. Each change returns whether
/// it was saved, and if not, why; the failure is also logged. Otherwise a change that the user was told had
/// failed would still be listed, and a later save would write it after all.
template <typename Record>
class ListStore {
public:
    using List = std::vector<Record>;
    using SaveResult = DataFile::SaveResult;

    virtual ~ListStore() = default;

    /// After each change, once it is saved, and also after one that was refused: whoever showed it before
    /// it was stored must show the list as it is again.
    Signal<> changed;

    const std::filesystem::path& fileURL() const { return file_.path(); }

    const List& records() const { return records_; }

    /// The file as the start found it, if it could not be read.
    std::optional<UnreadableFile> unreadable() const { return file_.unreadable(); }

    std::optional<std::size_t> indexOf(Uuid id) const {
        const auto stored = std::ranges::find(records_, id, &Record::id);
        if (stored == records_.end()) return std::nullopt;
        return static_cast<std::size_t>(stored - records_.begin());
    }

    SaveResult add(Record record) {
        auto records = records_;
        records.push_back(std::move(record));
        return commit(std::move(records));
    }

    /// Replaces the first record with the same id. Without one nothing happens, which is a failure too.
    SaveResult update(Record record) {
        auto records = records_;
        const auto stored = std::ranges::find(records, record.id, &Record::id);
        if (stored == records.end()) return {L("もうありません", "it no longer exists")};
        *stored = std::move(record);
        return commit(std::move(records));
    }

    SaveResult remove(Uuid id) {
        auto records = records_;
        std::erase_if(records, [id](const Record& record) { return record.id == id; });
        return commit(std::move(records));
    }

    /// Puts the records at `fromOffsets`, in their order, before the one that is now at `toOffset`.
    SaveResult move(const std::set<std::size_t>& fromOffsets, std::size_t toOffset) {
        List before, moved, after;
        for (std::size_t i = 0; i < records_.size(); ++i) {
            auto& unmoved = i < toOffset ? before : after;
            (fromOffsets.contains(i) ? moved : unmoved).push_back(records_[i]);
        }
        before.insert(before.end(), moved.begin(), moved.end());
        before.insert(before.end(), after.begin(), after.end());
        return commit(std::move(before));
    }

protected:
    struct Format {
        std::string (*encode)(const List&);
        std::optional<List> (*decode)(std::string_view, ReadFailure*);
    };

    /// A file that is missing or unreadable gives an empty list; loading neither logs nor writes, but
    /// `unreadable` tells why.
    ListStore(DataFile file, Format format)
        : file_(std::move(file)), format_(format), records_(file_.load(format.decode).value_or(List{})) {}

    std::optional<Record> find(Uuid id) const {
        const auto index = indexOf(id);
        if (!index) return std::nullopt;
        return records_[*index];
    }

    /// Takes over records that are stored elsewhere, as an earlier version kept them. Unlike a change, they
    /// stay in the list when the file can't be written, since they are still stored where they were.
    SaveResult adopt(List records) {
        records_ = std::move(records);
        return save();
    }

    /// After every successful write.
    virtual void didSave() {}

private:
    SaveResult commit(List records) {
        const auto saved = file_.save(format_.encode(records));
        if (saved) records_ = std::move(records);
        announce(saved);
        return saved;
    }

    SaveResult save() {
        const auto saved = file_.save(format_.encode(records_));
        announce(saved);
        return saved;
    }

    void announce(const SaveResult& saved) {
        if (saved) didSave();
        changed.emit();
    }

    DataFile file_;
    Format format_;
    List records_;
};

} // namespace kestrun
