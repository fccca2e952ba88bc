#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Text rules that need Unicode's tables. Texts are UTF-8; bytes that are not count as U+FFFD.
///
/// A program that calls any of these loads ICU, which `kstr` avoids so that it starts quickly.
namespace kestrun::Unicode {

/// The text with every malformed sequence replaced by U+FFFD.
std::string repaired(std::string_view text);

/// Without white space and line breaks at either end.
std::string trimmed(std::string_view text);

/// Without spaces and tabs at either end; line breaks stay.
std::string trimmedOfSpaces(std::string_view text);

/// The first `count` characters as a reader sees them: a flag or an accented letter is one.
std::string prefix(std::string_view text, std::size_t count);

std::string uppercased(std::string_view text);
std::string lowercased(std::string_view text);

/// Canonical equivalence: a composed "é" equals an "e" with a combining accent. Letter case counts.
bool equal(std::string_view a, std::string_view b);

/// Letter case is ignored, by the rules of the user's locale; accents count.
bool equalIgnoringCase(std::string_view a, std::string_view b);

/// Compares like `equalIgnoringCase`. No text contains the empty fragment.
bool containsIgnoringCase(std::string_view text, std::string_view fragment);

/// The order of names in a list: letter case is ignored and "Item 2" comes before "Item 10".
bool naturalLess(std::string_view a, std::string_view b);

} // namespace kestrun::Unicode
