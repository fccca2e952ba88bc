/*
 * Makes random 16-byte identities and turns them into hyphenated hex text and back. Parsing and
 * printing share one rule for where the hyphens stand, so what `string` writes, `parse` reads back
 * to the same bytes.
 */
#include "core/base/Uuid.h"

#include <charconv>
#include <random>

namespace kestrun {
namespace {

constexpr std::size_t textLength = 36;

// Hyphens before these bytes give groups of 8, 4, 4, 4 and 12 digits.
bool followsHyphen(std::size_t byteIndex) {
    return byteIndex == 4 || byteIndex == 6 || byteIndex == 8 || byteIndex == 10;
}

} // namespace

Uuid Uuid::random() {
    std::random_device source;
    Uuid id;
    for (auto& byte : id.bytes) byte = static_cast<std::uint8_t>(source());
    // The version and variant bits that mark a UUID as random.
    id.bytes[6] = (id.bytes[6] & 0x0F) | 0x40;
    id.bytes[8] = (id.bytes[8] & 0x3F) | 0x80;
    return id;
}

std::optional<Uuid> Uuid::parse(std::string_view text) {
    // 32 digits and 4 hyphens: with the length settled, the loop cannot read past the end.
    if (text.size() != textLength) return std::nullopt;
    Uuid id;
    const char* next = text.data();
    for (std::size_t i = 0; i < id.bytes.size(); ++i, next += 2) {
        if (followsHyphen(i) && *next++ != '-') return std::nullopt;
        // The end pointer shows whether both digits were read: "4G" stops after one and is
        // refused.
        if (std::from_chars(next, next + 2, id.bytes[i], 16).ptr != next + 2) return std::nullopt;
    }
    return id;
}

std::string Uuid::string() const {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (followsHyphen(i)) text += '-';
        text += digits[bytes[i] / 16];
        text += digits[bytes[i] % 16];
    }
    return text;
}

} // namespace kestrun
