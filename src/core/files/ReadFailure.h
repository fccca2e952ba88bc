#pragma once

#include <string>

namespace kestrun {

/// Why the contents of a file were not taken, as the user is told it: "it stops being JSON at line 3,
/// column 7". The log takes the English form.
struct ReadFailure {
    std::string ja, en;
    bool operator==(const ReadFailure&) const = default;
};

} // namespace kestrun
