/*
 * Pairs saved slots with open windows in two passes, by application and title, then by application
 * alone. Both passes share the matches and the taken marks, so no window is given out twice.
 */
#include "core/saved/WorkspaceMatcher.h"

#include "core/text/Unicode.h"

namespace kestrun::WorkspaceMatcher {
namespace {

bool sameApp(const WorkspaceSlot& slot, const Candidate& window) {
    return window.bundleID == slot.app;
}

bool sameAppAndTitle(const WorkspaceSlot& slot, const Candidate& window) {
    return sameApp(slot, window) && slot.titleContains && window.title &&
           Unicode::containsIgnoringCase(*window.title, *slot.titleContains);
}

} // namespace

std::map<std::size_t, std::size_t> match(const std::vector<WorkspaceSlot>& slots,
                                         const std::vector<Candidate>& candidates) {
    std::map<std::size_t, std::size_t> matches;
    std::vector<bool> taken(candidates.size());
    // Say slot 0 wants any window of an application and slot 1 its "Draft" window, which is listed
    // first. The title pass gives that window to slot 1; a single pass would have let slot 0 take
    // it.
    for (const auto fits : {sameAppAndTitle, sameApp}) {
        for (std::size_t slot = 0; slot < slots.size(); ++slot) {
            // The `contains` test stops at the first hit and also skips slots settled in the
            // earlier pass.
            for (std::size_t window = 0; window < candidates.size() && !matches.contains(slot); ++window) {
                if (taken[window] || !fits(slots[slot], candidates[window])) continue;
                matches[slot] = window;
                taken[window] = true;
            }
        }
    }
    return matches;
}

} // namespace kestrun::WorkspaceMatcher
