#pragma once

#include "core/files/ReadFailure.h"
#include "platform/Log.h"

#include <string>
#include <string_view>

namespace kestrun {

/// A data file that a start could not read, or not in full, and what becomes of its contents.
struct UnreadableFile {
    enum class Kept {
        /// Renamed to `keptAs` already.
        already,
        /// Renamed to `keptAs` before the first save, which it would otherwise overwrite.
        atNextSave,
        /// It can't be renamed, so it stays as it is and nothing is saved over it.
        inPlace,
    };

    /// "groups.json".
    std::string name;
    ReadFailure why;
    /// Some of it was read.
    bool partly = false;
    Kept kept = Kept::atNextSave;
    /// "groups.json.unreadable", in the same folder.
    std::string keptAs;
    /// What it holds: "グループ" and "groups".
    std::string_view whatJa, whatEn;
    Log log{"Settings"};

    /// Three lines for the user: what was wrong, that Kestrun goes on without it, and where the file is.
    std::string notice() const;
    /// The same in one line, in English.
    std::string logLine() const;
};

} // namespace kestrun
