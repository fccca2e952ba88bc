/*
 * Defines how requests and responses travel between `kstr` and the app: one JSON value on one
 * line. The `Form` specializations translate each type to and from a JSON value, and the larger
 * ones build on those for targets and rectangles. `encodeLine` writes such a value and ends it
 * with a line feed; `decodeLine` reads the first line back and reports any JSON error as a
 * `DecodingError`. Reading and writing must stay in step, since each side relies on the other's
 * keys and case names.
 */
#include "core/cli/CLIProtocol.h"

#include "core/base/Overloaded.h"
#include "core/json/ModelForms.h"
#include "core/settings/SettingsFile.h"
#include "core/text/Pieces.h"

namespace kestrun {
namespace Json {

/// `[[x, y], [width, height]]`.
template <>
struct Form<Rect> {
    using Pairs = std::vector<std::vector<double>>;

    // The nested lists may have any length, so the counts are checked before indexing. Only the
    // shape matters here: unlike `CLIParser::parseRect`, this lets a width of zero pass.
    static Rect read(const Value& value) {
        const auto pairs = Json::read<Pairs>(value);
        if (pairs.size() != 2 || pairs[0].size() != 2 || pairs[1].size() != 2)
            throw Error("expected a rectangle", "長方形のはずです");
        return {pairs[0][0], pairs[0][1], pairs[1][0], pairs[1][1]};
    }

    // x 10, y 20, width 300 and height 200 become `[[10, 20], [300, 200]]`.
    static Value write(const Rect& rect) {
        return Json::write(Pairs{{rect.x, rect.y}, {rect.width, rect.height}});
    }
};

// A target is written as its case name with a payload: the text for an app or a group, an empty
// object for the other two.
template <>
struct Form<CLITarget> {
    /// In the order of the variant.
    static constexpr std::array<std::string_view, std::variant_size_v<CLITarget>> names{"frontmost", "app",
                                                                                        "group", "all"};

    static CLITarget read(const Value& value) {
        const auto [name, payload] = readCase(value, {names.begin(), names.end()});
        if (name == "app") return CLITargets::App{required<std::string>(payload, unlabeled)};
        if (name == "group") return CLITargets::Group{required<std::string>(payload, unlabeled)};
        if (name == "all") return CLITargets::All{};
        // Stands for "frontmost", the one name not tested above. A name added to the list needs
        // its own line before this, or it would be read as this case.
        return CLITargets::Frontmost{};
    }

    static Value write(const CLITarget& target) {
        auto payload = Value::object();
        // `get_if` gives null for the cases that are not held, so at most one of these two lines
        // fills the payload.
        if (const auto* app = std::get_if<CLITargets::App>(&target)) payload[unlabeled] = app->text;
        if (const auto* group = std::get_if<CLITargets::Group>(&target)) payload[unlabeled] = group->name;
        return writeCase(names[target.index()], std::move(payload));
    }
};

// A request is written as its case name with its fields as the payload. Optional fields that are
// not set are left out, and reading takes their absence as unset.
template <>
struct Form<CLIRequest> {
    /// In the order of the variant.
    static constexpr std::array<std::string_view, std::variant_size_v<CLIRequest>> names{
        "status", "windows", "tile",       "preset",           "nextScreen",   "place",
        "undo",   "groups",  "workspaces", "restoreWorkspace", "saveWorkspace"};

    static CLIRequest read(const Value& value) {
        using namespace CLIRequests;
        const auto [name, payload] = readCase(value, {names.begin(), names.end()});
        // Cases without a required target have to return before `target` is read below, or a plain
        // `status` would fail for lacking one. `windows` belongs here too, as its target is
        // optional.
        if (name == "status") return Status{};
        if (name == "undo") return Undo{};
        if (name == "groups") return Groups{};
        if (name == "workspaces") return Workspaces{};
        if (name == "windows") return Windows{ifPresent<CLITarget>(payload, "target")};
        if (name == "restoreWorkspace") return RestoreWorkspace{required<std::string>(payload, "name")};
        if (name == "saveWorkspace")
            return SaveWorkspace{required<std::string>(payload, "name"),
                                 required<bool>(payload, "launchMissingApps")};

        const auto target = required<CLITarget>(payload, "target");
        if (name == "tile") return Tile{target, ifPresent<Rect>(payload, "area")};
        if (name == "preset") return Preset{required<PresetCommand>(payload, unlabeled), target};
        if (name == "nextScreen") return NextScreen{target};
        // What remains is "place". As with the targets, a new case needs a line of its own above.
        return Place{target, ifPresent<std::string>(payload, "title"), required<GridSlot>(payload, "slot"),
                     ifPresent<std::string>(payload, "screen")};
    }

    static Value write(const CLIRequest& request) {
        using namespace CLIRequests;
        auto payload = Value::object();
        // The last lambda accepts any type that has none of its own, but compiles only for empty
        // ones. A request that gains a field therefore stops the build until it is given a lambda,
        // instead of losing the field on its way.
        std::visit(Overloaded{
                       [&](const Windows& windows) { setIfPresent(payload, "target", windows.target); },
                       [&](const Tile& tile) {
                           payload["target"] = Json::write(tile.target);
                           setIfPresent(payload, "area", tile.area);
                       },
                       [&](const Preset& preset) {
                           payload[unlabeled] = Json::write(preset.preset);
                           payload["target"] = Json::write(preset.target);
                       },
                       [&](const NextScreen& next) { payload["target"] = Json::write(next.target); },
                       [&](const Place& place) {
                           payload["target"] = Json::write(place.target);
                           payload["slot"] = Json::write(place.slot);
                           setIfPresent(payload, "title", place.title);
                           setIfPresent(payload, "screen", place.screen);
                       },
                       [&](const RestoreWorkspace& restore) { payload["name"] = restore.name; },
                       [&](const SaveWorkspace& save) {
                           payload["name"] = save.name;
                           payload["launchMissingApps"] = save.launchMissingApps;
                       },
                       []<typename Bare>(const Bare&) { static_assert(std::is_empty_v<Bare>); },
                   },
                   request);
        // The variant's index picks the name, so a case inserted in the variant but not at the
        // same place in `names` would send the wrong one.
        return writeCase(names[request.index()], std::move(payload));
    }
};

template <>
struct Form<CLIResponse> {
    // `ok` and `message` must be there; `items` may be missing, which differs from an empty list.
    static CLIResponse read(const Value& value) {
        return {required<bool>(value, "ok"), required<std::string>(value, "message"),
                ifPresent<std::vector<CLIResponse::Item>>(value, "items")};
    }

    static Value write(const CLIResponse& response) {
        Value object{{"ok", response.ok}, {"message", response.message}};
        setIfPresent(object, "items", response.items);
        return object;
    }
};

} // namespace Json

namespace {

// The line feed marks the end of the message: `LineConnection` reads until it finds one. Line
// breaks within strings do no harm, because JSON escapes them.
template <typename Value>
std::string lineOf(const Value& value) {
    return Json::print(Json::write(value), Json::Style::compact) + '\n';
}

// Reads the first line and ignores anything after it.
template <typename Value>
Value firstValueIn(std::string_view data) {
    const auto lines = split(data, "\n");
    try {
        // Parsing and reading share one `try`, so broken JSON and well-formed JSON of the wrong
        // shape reach the caller as the same type of error.
        return Json::read<Value>(Json::parse(lines.empty() ? "" : lines.front()));
    } catch (const Json::Error& error) {
        throw CLIProtocol::DecodingError(error.what());
    }
}

} // namespace

// Unix socket addresses hold only a short path, so the length of the settings directory counts
// here.
std::filesystem::path CLIProtocol::socketURL() {
    return SettingsFile::directory() / "kstr.sock";
}

std::string CLIProtocol::encodeLine(const CLIRequest& request) {
    return lineOf(request);
}

std::string CLIProtocol::encodeLine(const CLIResponse& response) {
    return lineOf(response);
}

// `decodeLine` cannot deduce its type from the text, so the caller names it, and each type has its
// own specialization.
template <>
CLIRequest CLIProtocol::decodeLine(std::string_view data) {
    return firstValueIn<CLIRequest>(data);
}

template <>
CLIResponse CLIProtocol::decodeLine(std::string_view data) {
    return firstValueIn<CLIResponse>(data);
}

} // namespace kestrun
