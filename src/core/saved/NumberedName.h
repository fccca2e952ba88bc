#pragma once

#include "core/text/Concat.h"
#include "core/text/Unicode.h"

#include <algorithm>
#include <vector>

namespace kestrun {

/// The first of "<base> 1", "<base> 2", … that none of the records bears.
template <typename Record>
std::string numberedName(const std::vector<Record>& existing, std::string_view base) {
    for (int number = 1;; ++number) {
        auto name = concat(base, " ", number);
        const auto bearsName = [&](const Record& record) { return Unicode::equal(record.name, name); };
        if (std::ranges::none_of(existing, bearsName)) return name;
    }
}

} // namespace kestrun
