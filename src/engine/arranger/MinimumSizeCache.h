#pragma once

#include "core/geometry/Rect.h"

#include <map>
#include <optional>
#include <string>

namespace kestrun {

class Preferences;

/// The smallest size that each application's windows are known to accept, kept in the preferences.
class MinimumSizeCache {
public:
    explicit MinimumSizeCache(Preferences& preferences);

    /// Width and height are learnt apart; 0 means that nothing is known.
    Size known(const std::string& bundleID) const;

    /// Raises an axis on which a window stayed larger than asked, and lowers one on which it got smaller than
    /// was thought possible.
    void learn(const std::optional<std::string>& bundleID, Size requested, Size actual);

    /// Makes sure that the learnt size is not above one that a window of the application has.
    void lower(const std::optional<std::string>& bundleID, Size toAtMost);

private:
    void store(const std::string& bundleID, Size size);

    Preferences& preferences_;
    std::map<std::string, Size> sizes_;
};

} // namespace kestrun
