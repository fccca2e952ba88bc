/*
 * Builds one string from mixed arguments, appending them in order and choosing each conversion by
 * type at compile time.
 */
#pragma once

#include <concepts>
#include <string>

namespace kestrun {

/// Joins texts and whole numbers: `concat("Arranged ", 3, " window(s)")`.
template <typename... Pieces>
std::string concat(const Pieces&... pieces) {
    std::string text;
    // The exact type decides: a `char` stays a letter, while the other integers, `unsigned char`
    // included, are written as digits.
    const auto append = [&text]<typename Piece>(const Piece& piece) {
        static_assert(!std::floating_point<Piece>, "round or format the number first");
        if constexpr (std::same_as<Piece, bool>)
            text += piece ? "true" : "false";
        else if constexpr (std::integral<Piece> && !std::same_as<Piece, char>)
            text += std::to_string(piece);
        else
            text += piece;
    };
    (append(pieces), ...);
    return text;
}

} // namespace kestrun
