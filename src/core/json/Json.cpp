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
    if (!value.is_object()) throw Error("expected an object", "オブジェクト { … } のはずです");
}

/// `offset` counts bytes from 0; lines and columns count from 1, and a column counts characters.
Error::Position positionOf(std::string_view text, std::size_t offset) {
    Error::Position position{1, 1, offset >= text.size()};
    for (std::size_t i = 0; i < std::min(offset, text.size()); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\n') {
            ++position.line;
            position.column = 1;
        } else if ((byte & 0xC0) != 0x80) {
            ++position.column;
        }
    }
    return position;
}

Error syntaxError(std::string_view text, std::size_t offset) {
    Error error("not valid JSON", "JSON ではありません");
    error.position = positionOf(text, offset);
    return error;
}

std::string placeOf(const Error& error, bool japanese) {
    std::string place;
    for (const auto& step : error.place) {
        if (!place.empty()) place += " › ";
        if (const auto* key = std::get_if<std::string>(&step))
            place += '"' + *key + '"';
        else if (japanese)
            place += std::to_string(std::get<std::size_t>(step) + 1) + " 番目の項目";
        else
            place += "item " + std::to_string(std::get<std::size_t>(step) + 1);
    }
    return place;
}

} // namespace

ReadFailure describe(const Error& error) {
    if (const auto& at = error.position) {
        const auto line = std::to_string(at->line), column = std::to_string(at->column);
        if (at->atEnd && at->line == 1 && at->column == 1) return {"空です", "it is empty"};
        if (at->atEnd)
            return {"JSON の途中で終わっています（" + line + " 行目の " + column + " 文字目）",
                    "it ends before its JSON does, at line " + line + ", column " + column};
        return {line + " 行目の " + column + " 文字目で JSON でなくなります",
                "it stops being JSON at line " + line + ", column " + column};
    }
    const auto ja = error.ja.empty() ? std::string(error.what()) : error.ja;
    if (error.place.empty())
        return {"形が違います（" + ja + "）", std::string("it has the wrong form (") + error.what() + ")"};
    return {"形が違います（" + placeOf(error, true) + "：" + ja + "）",
            "it has the wrong form (at " + placeOf(error, false) + ": " + error.what() + ")"};
}

Value parse(std::string_view text) {
    // The library would take a NUL for the end of the text and overlook what follows.
    if (const auto nul = text.find('\0'); nul != std::string_view::npos) throw syntaxError(text, nul);
    if (nestsTooDeeply(text)) throw Error("nested too deeply", "入れ子が深すぎます");
    // Its own error messages quote the text, which is the user's and must stay out of the log: only the
    // place where it stopped is taken from them.
    try {
        return Value::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        // The library counts the byte that it could not take from 1, and one more at the end of the text.
        throw syntaxError(text, error.byte > 0 ? error.byte - 1 : 0);
    } catch (const nlohmann::json::exception&) {
        // The one other failure: a number too large for a double.
        throw Error("a number is out of range", "大きすぎる数があります");
    }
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
        throw Error("Invalid number of keys found, expected one.", "キーがちょうど一つのはずです");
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
    if (!value.is_boolean()) throw Error("expected true or false", "true か false のはずです");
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
    throw Error("expected a whole number", "整数のはずです");
}

double Form<double>::read(const Value& value) {
    if (!value.is_number()) throw Error("expected a number", "数のはずです");
    return value.get<double>();
}

std::string Form<std::string>::read(const Value& value) {
    if (!value.is_string()) throw Error("expected a string", "文字列のはずです");
    return value.get<std::string>();
}

} // namespace kestrun::Json
