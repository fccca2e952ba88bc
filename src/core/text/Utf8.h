#pragma once

#include <string_view>

namespace kestrun::Utf8 {

/// One character of a UTF-8 text. A byte that begins no well-formed character stands alone, as U+FFFD.
struct Character {
    char32_t code;
    /// As they stand in the text.
    std::string_view bytes;
    bool isWellFormed;
};

/// Removes the first character from a text that is not empty.
Character take(std::string_view& text);

} // namespace kestrun::Utf8
