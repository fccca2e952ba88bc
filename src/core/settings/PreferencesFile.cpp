/*
 * Converts between the map of preferences and JSON text. Both directions run through the
 * `Json::Form` below, which has to be specialized before `encode` and `decode` use it.
 */
#include "core/settings/PreferencesFile.h"

#include "core/files/UserFolders.h"
#include "core/json/Json.h"

namespace kestrun {

template <>
struct Json::Form<PreferencesFile::Values> {
    static PreferencesFile::Values read(const Value& object) {
        if (!object.is_object()) throw Error("expected an object", "オブジェクト { … } のはずです");
        PreferencesFile::Values values;
        for (const auto& [key, stored] : object.items())
            if (auto value = preference(stored)) values.emplace(key, std::move(*value));
        return values;
    }

    static Value write(const PreferencesFile::Values& values) {
        // Starting from an object lets an empty map be written as something that `read` accepts.
        auto object = Value::object();
        for (const auto& [key, value] : values)
            object[key] = std::visit([](const auto& held) { return Json::write(held); }, value);
        return object;
    }

private:
    static std::optional<PreferenceValue> preference(const Value& value) {
        if (value.is_boolean()) return tryRead<bool>(value);
        // The kind of number picks the alternative: 3 is held as an integer and 3.5 as a double,
        // so `valueAs<double>` gives none for the 3.
        if (value.is_number_integer()) return tryRead<std::int64_t>(value);
        if (value.is_number_float()) return tryRead<double>(value);
        if (value.is_string()) return tryRead<std::string>(value);
        if (value.is_array()) return tryRead<std::vector<std::string>>(value);
        // An object gets this far because each test above has failed for it, and number lists are
        // the one alternative stored as an object.
        return tryRead<NumberLists>(value);
    }
};

std::filesystem::path PreferencesFile::url() {
    return UserFolders::config() / "Kestrun" / "preferences.json";
}

std::string PreferencesFile::encode(const Values& values) {
    return Json::print(Json::write(values), Json::Style::pretty);
}

std::optional<PreferencesFile::Values> PreferencesFile::decode(std::string_view text, ReadFailure* failure) {
    return Json::decode<Values>(text, failure);
}

} // namespace kestrun
