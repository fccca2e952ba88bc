#include "platform/linux/services/DesktopEntries.h"

#include "core/text/Localization.h"
#include "platform/linux/services/gio/GLibOwned.h"
#include "platform/linux/services/gio/Launcher.h"

#include <gio/gdesktopappinfo.h>

#include <algorithm>
#include <array>
#include <tuple>
#include <unordered_map>

namespace kestrun {
namespace {

constexpr std::string_view entrySuffix = ".desktop";

/// What a window's names are compared with.
enum class Clue { id, exactWindowClass, windowClass, lastWordOfID, program, count };

struct Entry {
    InstalledApplication application;
    bool isListed = false;
    /// In the order of `Clue`. All but the exact one in lower case, since programs and their entries seldom
    /// agree on capitals.
    std::array<std::string, static_cast<std::size_t>(Clue::count)> clues;
};

std::string text(const char* optional) {
    return optional ? optional : "";
}

std::string lowercased(std::string name) {
    std::ranges::transform(name, name.begin(), g_ascii_tolower);
    return name;
}

std::string afterLast(char separator, const std::string& name) {
    return name.substr(name.rfind(separator) + 1);
}

/// Empty when the entry passes arguments other than the files to open: the program is then a terminal, an
/// interpreter or a browser, whose other windows are not this application's.
std::string programOf(GAppInfo* info) {
    const std::string command = text(g_app_info_get_commandline(info));
    const std::string program = text(g_app_info_get_executable(info));
    if (command != program && !command.starts_with(program + " %")) return {};
    return afterLast('/', program);
}

Entry readEntry(GAppInfo* info) {
    std::string id = text(g_app_info_get_id(info));
    if (id.ends_with(entrySuffix)) id.resize(id.size() - entrySuffix.size());

    auto* const icon = g_app_info_get_icon(info);
    const GLibOwned<char> iconName(icon ? g_icon_to_string(icon) : nullptr);
    const char* const windowClass = g_desktop_app_info_get_startup_wm_class(G_DESKTOP_APP_INFO(info));
    return {.application = {id, text(g_app_info_get_name(info)), text(iconName.get())},
            .isListed = g_app_info_should_show(info) != 0,
            .clues = {lowercased(id), text(windowClass), lowercased(text(windowClass)),
                      lowercased(afterLast('.', id)), lowercased(programOf(info))}};
}

/// Where several entries fit a window the first one wins: a listed one, and of those the plainest.
auto precedence(const Entry& entry) {
    const std::string_view id = entry.application.bundleID;
    return std::tuple(!entry.isListed, id.size(), id);
}

} // namespace

struct DesktopEntries::Index {
    Index() {
        const auto markStale =
            +[](GAppInfoMonitor*, gpointer self) { static_cast<Index*>(self)->isStale = true; };
        g_signal_connect(monitor.get(), "changed", G_CALLBACK(markStale), this);

        const GLibOwned<GList> infos(g_app_info_get_all());
        for (const GList* item = infos.get(); item; item = item->next)
            entries.push_back(readEntry(G_APP_INFO(item->data)));
        std::ranges::sort(entries, {}, precedence);
        // Every window's application is looked up on every query, so each clue leads straight to its entry.
        for (std::size_t i = 0; i < entries.size(); ++i)
            for (std::size_t clue = 0; clue < entries[i].clues.size(); ++clue)
                if (const auto& name = entries[i].clues[clue]; !name.empty())
                    byClue[clue].try_emplace(name, i);
    }

    ~Index() { g_signal_handlers_disconnect_by_data(monitor.get(), this); }

    const Entry* withClue(Clue clue, const std::string& name) const {
        const auto& names = byClue[static_cast<std::size_t>(clue)];
        const auto found = names.find(name);
        return found == names.end() ? nullptr : &entries[found->second];
    }

    GLibOwned<GAppInfoMonitor> monitor{g_app_info_monitor_get()};
    std::vector<Entry> entries;
    /// The first entry, in order of precedence, with each name.
    std::array<std::unordered_map<std::string, std::size_t>, static_cast<std::size_t>(Clue::count)> byClue;
    bool isStale = false;
};

DesktopEntries::DesktopEntries() = default;
DesktopEntries::~DesktopEntries() = default;

const DesktopEntries::Index& DesktopEntries::index() {
    if (!index_ || index_->isStale) index_ = std::make_unique<Index>();
    return *index_;
}

std::vector<InstalledApplication> DesktopEntries::all() {
    std::vector<InstalledApplication> listed;
    for (const auto& entry : index().entries)
        if (entry.isListed) listed.push_back(entry.application);
    return listed;
}

std::optional<InstalledApplication> DesktopEntries::find(std::string_view bundleID) {
    for (const auto& entry : index().entries)
        if (entry.application.bundleID == bundleID) return entry.application;
    return std::nullopt;
}

std::optional<std::string> DesktopEntries::launch(std::string_view bundleID) {
    // GIO is only ever asked for an id that it has listed itself.
    const auto known = find(bundleID);
    const GLibOwned<GAppInfo> info(
        known ? G_APP_INFO(g_desktop_app_info_new((known->bundleID + entrySuffix.data()).c_str())) : nullptr);
    if (!info) return L("アプリがインストールされていません", "The application is not installed");
    return Launcher::launch(*info);
}

std::optional<InstalledApplication> DesktopEntries::owning(const WindowIdentity& window) {
    const std::string instanceName = lowercased(window.instanceName);
    const std::string className = lowercased(window.className);
    // The instance comes before the class: a browser's web applications differ only in it.
    const std::pair<Clue, std::string> attempts[] = {
        {Clue::id, lowercased(window.applicationID)},
        {Clue::exactWindowClass, window.instanceName},
        {Clue::exactWindowClass, window.className},
        {Clue::windowClass, className},
        {Clue::id, instanceName},
        {Clue::id, className},
        {Clue::program, className},
        {Clue::program, instanceName},
        {Clue::lastWordOfID, className},
    };
    for (const auto& [clue, name] : attempts)
        if (const auto* entry = name.empty() ? nullptr : index().withClue(clue, name))
            return entry->application;
    return std::nullopt;
}

} // namespace kestrun
