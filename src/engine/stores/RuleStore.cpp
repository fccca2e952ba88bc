/*
 * Passes the base store the rules' codec, texts and log, with the reason of a failure marked
 * private.
 */
#include "engine/stores/RuleStore.h"

namespace kestrun {

RuleStore::RuleStore(std::filesystem::path fileURL)
    : ListStore({std::move(fileURL),
                 {.log = Log("Rules"), .subject = "rules", .reasonIsPrivate = true},
                 {"ルール", "rules", "ルール", "rules"}},
                {Rules::encode, Rules::decode}) {}

} // namespace kestrun
