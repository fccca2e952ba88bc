#include "core/json/Json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace kestrun::Json {
namespace {

constexpr int maxDepth = 512;
constexpr int indentation = 2;

/// Copying, comparing and printing a value recurse, so a hostile depth is refused before one is built.
bool nestsTooDeeply(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && depth <= maxDepth; ++i) {
        switch (text[i]) {
        case '\\': ++i; break;
        case '"': inString = !inString; break;
        case '[':
        case '{': depth += inString ? 0 : 1; break;
        case ']':
        case '}': depth -= inString ? 0 : 1; break;
        default: break;
        }
    }
    return depth > maxDepth;
}

/// In printed JSON a slash can only stand inside a string.
std::string withEscapedSlashes(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '/') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

void requireObject(const Value& value) {
    if (!value.is_object()) throw Error("expected an object");
}

} // namespace

Value parse(std::string_view text) {
    // The library would take a NUL for the end of the text and overlook what follows.
    if (text.find('\0') != std::string_view::npos) throw Error("not valid JSON");
    if (nestsTooDeeply(text)) throw Error("nested too deeply");
    // Its own error messages quote the text, which is the user's and must stay out of the log.
    auto value = Value::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) throw Error("not valid JSON");
    return value;
}

std::optional<Value> parseMember(std::string_view text, std::string_view key) {
    if (text.find('\0') != std::string_view::npos || nestsTooDeeply(text)) return std::nullopt;
    // The other members are skipped as they are read, so a large file costs no more memory than a small one.
    bool isWanted = false;
    const auto keep = [&](int depth, Value::parse_event_t event, Value& parsed) {
        if (depth == 0) return true;
        if (depth == 1 && event == Value::parse_event_t::key)
            isWanted = parsed.get_ref<const std::string&>() == key;
        return isWanted;
    };
    auto value = Value::parse(text, keep, /*allow_exceptions=*/false);
    if (value.is_discarded() || !value.is_object()) return std::nullopt;
    return value;
}

std::string print(const Value& value, Style style) {
    constexpr auto repair = Value::error_handler_t::replace;
    if (style == Style::compact) return value.dump(-1, ' ', false, repair);
    const auto text = value.dump(indentation, ' ', false, repair) + '\n';
    return style == Style::prettyWithEscapedSlashes ? withEscapedSlashes(text) : text;
}

const Value* member(const Value& object, std::string_view key) {
    requireObject(object);
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

Case readCase(const Value& value, const std::vector<std::string_view>& names) {
    requireObject(value);
    const auto isPresent = [&](std::string_view name) { return value.contains(name); };
    if (std::ranges::count_if(names, isPresent) != 1)
        throw Error("Invalid number of keys found, expected one.");
    const auto name = *std::ranges::find_if(names, isPresent);
    const auto& payload = *value.find(name);
    requireObject(payload);
    return {name, payload};
}

Value writeCase(std::string_view name, Value payload) {
    auto object = Value::object();
    object[name] = std::move(payload);
    return object;
}

bool Form<bool>::read(const Value& value) {
    if (!value.is_boolean()) throw Error("expected true or false");
    return value.get<bool>();
}

std::int64_t Form<std::int64_t>::read(const Value& value) {
    if (value.is_number_unsigned()) {
        if (std::in_range<std::int64_t>(value.get<std::uint64_t>())) return value.get<std::int64_t>();
    } else if (value.is_number_integer()) {
        return value.get<std::int64_t>();
    } else if (value.is_number_float()) {
        const auto number = value.get<double>();
        constexpr auto limit = -static_cast<double>(std::numeric_limits<std::int64_t>::min());
        if (number == std::trunc(number) && std::abs(number) < limit)
            return static_cast<std::int64_t>(number);
    }
    throw Error("expected a whole number");
}

double Form<double>::read(const Value& value) {
    if (!value.is_number()) throw Error("expected a number");
    return value.get<double>();
}

std::string Form<std::string>::read(const Value& value) {
    if (!value.is_string()) throw Error("expected a string");
    return value.get<std::string>();
}

} // namespace kestrun::Json
