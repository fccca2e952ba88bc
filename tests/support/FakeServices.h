#pragma once

#include "platform/InstalledApplications.h"
#include "platform/LoginItem.h"
#include "platform/OwnWindows.h"
#include "platform/Shell.h"
#include "platform/SystemTiling.h"

#include <map>
#include <set>
#include <vector>

namespace kestrun {

class FakeInstalledApplications final : public InstalledApplications {
public:
    /// Installs "org.example.<name>". Launching it runs `onLaunch`, which may open its windows.
    void add(const std::string& name, std::function<void()> onLaunch = {}) {
        applications.push_back({"org.example." + name, name, ""});
        onLaunch_[applications.back().bundleID] = std::move(onLaunch);
    }

    std::vector<InstalledApplication> applications;
    /// The identifiers of the applications that were started.
    std::vector<std::string> launches;
    /// When set, every launch fails for this reason.
    std::optional<std::string> launchError;

    std::vector<InstalledApplication> all() override { return applications; }

    std::optional<InstalledApplication> find(std::string_view bundleID) override {
        for (const auto& application : applications)
            if (application.bundleID == bundleID) return application;
        return std::nullopt;
    }

    std::optional<std::string> launch(std::string_view bundleID) override {
        if (!find(bundleID)) return "not installed";
        if (launchError) return launchError;
        if (const auto& onLaunch = onLaunch_[launches.emplace_back(bundleID)]) onLaunch();
        return std::nullopt;
    }

private:
    std::map<std::string, std::function<void()>> onLaunch_;
};

class FakeOwnWindows final : public OwnWindows {
public:
    void setCompositor(bool running) {
        hasCompositor_ = running;
        compositorChanged.emit();
    }
    void setBlur(bool offered) {
        blursBehind_ = offered;
        compositorChanged.emit();
    }

    bool isNonActivating(Handle window) { return !nonActivating_[window].empty(); }

    std::map<Handle, std::string> roles;
    std::set<Handle> onAllDesktops;
    /// What each window asks to have blurred behind it; absent or empty asks for nothing.
    std::map<Handle, std::vector<Rect>> blurRegions;
    /// The window that was last given the keyboard.
    Handle focused = 0;
    bool tray = true;
    std::function<void(Handle)> onFocus;

    void setRole(Handle window, std::string_view role) override { roles[window] = role; }
    void joinAllDesktops(Handle window) override { onAllDesktops.insert(window); }
    Subscription makeNonActivating(Handle window) override { return nonActivating_[window].connect({}); }
    void focus(Handle window) override {
        focused = window;
        if (onFocus) onFocus(window);
    }
    bool hasCompositor() override { return hasCompositor_; }
    bool blursBehind() override { return hasCompositor_ && blursBehind_; }
    bool hasTray() override { return tray; }
    void setBlurRegion(Handle window, std::span<const Rect> region) override {
        blurRegions[window].assign(region.begin(), region.end());
    }

private:
    bool hasCompositor_ = true;
    bool blursBehind_ = false;
    /// Never emitted: a connection is simply a mark that ends with its handle.
    std::map<Handle, Signal<>> nonActivating_;
};

class FakeSystemTiling final : public SystemTiling {
public:
    /// The switches that this desktop has; none to begin with.
    std::map<SystemTilingFeature, bool> switches;
    /// True makes it ignore changes.
    bool locked = false;

    std::optional<bool> isEnabled(SystemTilingFeature feature) override {
        if (!switches.contains(feature)) return std::nullopt;
        return switches[feature];
    }

    void setEnabled(SystemTilingFeature feature, bool enabled) override {
        if (!locked && switches.contains(feature)) switches[feature] = enabled;
    }
};

class FakeLoginItem final : public LoginItem {
public:
    bool enabled = false;
    /// When set, every change fails for this reason.
    std::optional<std::string> error;

    bool isEnabled() override { return enabled; }

    std::optional<std::string> setEnabled(bool wanted) override {
        if (!error) enabled = wanted;
        return error;
    }
};

class FakeShell final : public Shell {
public:
    int beeps = 0;
    std::vector<std::filesystem::path> revealed;
    int settingsOpened = 0;

    void beep() override { ++beeps; }
    void reveal(const std::filesystem::path& file) override { revealed.push_back(file); }
    void openSystemSettings() override { ++settingsOpened; }
};

} // namespace kestrun
