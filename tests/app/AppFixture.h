/*
 * Holds what a test of the whole application needs: a fake desktop, a temporary data folder, a
 * captured log and the app itself. The constructor writes the settings, the test may then change
 * files and desktop, and `launch` starts the app on them.
 */
#pragma once

#include "app/AppDelegate.h"
#include "core/settings/SettingsFile.h"
#include "support/FakeDesktop.h"
#include "support/LogCapture.h"
#include "support/ScopedVariable.h"
#include "support/TempDir.h"
#include "support/ui/User.h"
#include "support/ui/Widgets.h"

#include <gmock/gmock.h>

namespace kestrun {

/// The whole application on a fake desktop, in English and past its first run.
struct AppFixture : testing::Test {
    AppFixture() {
        // Focusing one of the app's own windows on the fake desktop activates the Qt widget behind
        // it.
        desktop.ownWindows.onFocus = [](OwnWindows::Handle handle) {
            if (QWidget* window = QWidget::find(handle)) window->activateWindow();
        };
        writeSettings(R"({"language": "en", "onboardingCompleted": true})");
    }

    ~AppFixture() override {
        // The app must end while the desktop it uses still exists.
        app.reset();
        Widgets::settle();
    }

    void writeSettings(std::string_view json) { dataHome.write("Kestrun/settings.json", json); }
    AppSettings storedSettings() {
        return SettingsFile::decode(dataHome.read("Kestrun/settings.json")).value();
    }

    void launch() {
        // Destroys a former app before it builds the new one.
        app.emplace(desktop.platform(), BundleInfo{"1.0.0"}, [] {});
        app->applicationDidFinishLaunching();
    }

    void press(const Command& command) {
        // A failed assertion here leaves `press` but not the calling test, which runs on.
        ASSERT_TRUE(desktop.hotKeys.press(command.defaultShortcut().value()));
    }

    /// The message on screen; empty without one.
    static std::string toast() {
        const auto* window = Widgets::window("toast");
        return window ? Widgets::texts(window).at(0) : "";
    }

    static QWidget* alert() { return Widgets::window("alert"); }
    static void answer(std::string_view button) { User::click(Widgets::withText(alert(), button)); }

    LogCapture log;
    TempDir dataHome;
    // Set before `app` exists, and after `dataHome`, whose path it needs.
    ScopedVariable dataHomeVariable{"XDG_DATA_HOME", dataHome.path().c_str()};
    FakeDesktop desktop;
    std::optional<AppDelegate> app;
};

} // namespace kestrun
