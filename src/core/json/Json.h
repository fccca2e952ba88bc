#pragma once

// Private to the source files of `core`: no header includes it, so nobody else compiles the JSON library.

#include "core/base/EnumTable.h"
#include "core/files/ReadFailure.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Strict reading and plain writing of JSON. Readers throw `Error`; `decode` turns that into "none".
namespace kestrun::Json {

using Value = nlohmann::json;

/// `what()` is in English, as the log and the command-line tool show it.
struct Error : std::runtime_error {
    explicit Error(const std::string& en, std::string ja = {}) : std::runtime_error(en), ja(std::move(ja)) {}

    /// What was expected, for a Japanese reader.
    std::string ja;
    /// From the top of the document down to the value that is wrong: keys, and positions counted from 0.
    std::vector<std::variant<std::size_t, std::string>> place;

    /// Where the text stops being JSON; none for a text that is JSON, but of the wrong form.
    struct Position {
        std::size_t line, column;
        bool atEnd;
    };
    std::optional<Position> position;

    /// Adds a step above those in `place`, as the error leaves the value that holds it.
    Error& within(std::variant<std::size_t, std::string> step) {
        place.insert(place.begin(), std::move(step));
        return *this;
    }
};

/// The error told as a person would: where the text stops being JSON, or what was expected where.
ReadFailure describe(const Error& error);

/// Exactly one value in valid UTF-8, of a sane depth.
Value parse(std::string_view text);

/// The text as `parse` reads it, keeping only the one member of the top-level object: a JSON object is
/// given back that holds that member or nothing, and none for a text that is not a JSON object.
std::optional<Value> parseMember(std::string_view text, std::string_view key);

enum class Style { compact, pretty, prettyWithEscapedSlashes };

/// Keys come out sorted and malformed UTF-8 as U+FFFD. The pretty styles end in a line feed.
std::string print(const Value& value, Style style);

/// A type's JSON form. Specialise it with `static T read(const Value&)` and `static Value write(const T&)`.
template <typename T>
struct Form;

template <typename T>
T read(const Value& value) {
    return Form<T>::read(value);
}

template <typename T>
Value write(const T& value) {
    return Form<T>::write(value);
}

/// None when the value does not have the form of a `T`.
template <typename T>
std::optional<T> tryRead(const Value& value) {
    try {
        return read<T>(value);
    } catch (const Error&) {
        return std::nullopt;
    }
}

/// None when the text is not JSON, or not a `T`; then `failure`, if given, says why.
template <typename T>
std::optional<T> decode(std::string_view text, ReadFailure* failure = nullptr) {
    try {
        return read<T>(parse(text));
    } catch (const Error& error) {
        if (failure) *failure = describe(error);
        return std::nullopt;
    }
}

/// The member of that name, or null when it is missing or a JSON null. Throws unless `object` is one.
const Value* member(const Value& object, std::string_view key);

/// A value inside another, read as a `T`: an error in it names the key or position that it stands at.
template <typename T>
T readWithin(const Value& value, const std::variant<std::size_t, std::string>& step) {
    try {
        return read<T>(value);
    } catch (Error& error) {
        error.within(step);
        throw;
    }
}

template <typename T>
T required(const Value& object, std::string_view key) {
    const auto* value = member(object, key);
    const auto quoted = '"' + std::string(key) + '"';
    if (!value) throw Error("missing key " + quoted, quoted + " がありません");
    return readWithin<T>(*value, std::string(key));
}

/// A member that may be missing, but not malformed.
template <typename T>
std::optional<T> ifPresent(const Value& object, std::string_view key) {
    const auto* value = member(object, key);
    return value ? std::optional(readWithin<T>(*value, std::string(key))) : std::nullopt;
}

/// A member that counts as missing when it is malformed.
template <typename T>
std::optional<T> ifValid(const Value& object, std::string_view key) {
    const auto* value = member(object, key);
    return value ? tryRead<T>(*value) : std::nullopt;
}

/// "None" is written by leaving the key out.
template <typename T>
void setIfPresent(Value& object, std::string_view key, const std::optional<T>& value) {
    if (value) object[key] = write(*value);
}

/// One case of a choice with payloads, stored as `{"name": {payload}}`.
struct Case {
    std::string_view name;
    const Value& payload;
};

/// The key of a payload that has no label.
inline constexpr const char* unlabeled = "_0";

/// Exactly one of `names` must be a key of `value`, and hold an object; other keys are ignored.
Case readCase(const Value& value, const std::vector<std::string_view>& names);
Value writeCase(std::string_view name, Value payload = Value::object());

template <>
struct Form<bool> {
    static bool read(const Value& value);
    static Value write(bool value) { return value; }
};

/// Takes 8 and 8.0, but neither 8.5 nor a number that does not fit.
template <>
struct Form<std::int64_t> {
    static std::int64_t read(const Value& value);
    static Value write(std::int64_t value) { return value; }
};

template <>
struct Form<double> {
    static double read(const Value& value);
    static Value write(double value) { return value; }
};

template <>
struct Form<std::string> {
    static std::string read(const Value& value);
    static Value write(const std::string& value) { return value; }
};

template <TabledEnum Enum>
struct Form<Enum> {
    static Enum read(const Value& value) {
        const auto known = fromRawValue<Enum>(Json::read<std::string>(value));
        if (!known) throw Error("unknown case", "知らない値です");
        return *known;
    }
    static Value write(Enum value) { return std::string(rawValue(value)); }
};

template <typename T>
struct Form<std::vector<T>> {
    static std::vector<T> read(const Value& value) {
        if (!value.is_array()) throw Error("expected an array", "配列 [ … ] のはずです");
        std::vector<T> list;
        for (const auto& element : value) list.push_back(readWithin<T>(element, list.size()));
        return list;
    }
    static Value write(const std::vector<T>& list) {
        auto array = Value::array();
        for (const auto& element : list) array.push_back(Json::write(element));
        return array;
    }
};

template <typename T, typename Order>
struct Form<std::map<std::string, T, Order>> {
    using Map = std::map<std::string, T, Order>;
    static Map read(const Value& value) {
        if (!value.is_object()) throw Error("expected an object", "オブジェクト { … } のはずです");
        Map map;
        for (const auto& [key, element] : value.items()) map.emplace(key, readWithin<T>(element, key));
        return map;
    }
    static Value write(const Map& map) {
        auto object = Value::object();
        for (const auto& [key, element] : map) object[key] = Json::write(element);
        return object;
    }
};

} // namespace kestrun::Json
