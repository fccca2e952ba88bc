#include "app/AppDelegate.h"
#include "app/ProgramArguments.h"
#include "app/QuitSignals.h"
#include "control/InstanceLock.h"
#include "control/PrivateFolder.h"
#include "core/base/Overloaded.h"
#include "core/base/Version.h"
#include "core/settings/PreferencesFile.h"
#include "core/settings/SettingsFile.h"
#include "core/text/Concat.h"
#include "core/text/Localization.h"
#include "core/text/Pieces.h"
#include "platform/Log.h"
#include "platform/linux/LinuxPlatform.h"
#include "ui/kit/look/AppIcon.h"
#include "ui/kit/look/Theme.h"

#include <QApplication>

#include <csignal>
#include <cstdio>

namespace kestrun {
namespace {

int fail(const char* reason) {
    std::fprintf(stderr, "kestrun: %s\n", reason);
    return 1;
}

void migrateFormerFolder() {
    const auto moved =
        SettingsFile::migrateLegacyDirectory(SettingsFile::legacyDirectory(), SettingsFile::directory());
    if (!moved.empty()) Log("Settings").info("migrated from Tessellane: " + joined(moved, ", "));
}

/// Only an instance that answers has taken the URLs, or stands for this start.
int handOver(const std::vector<std::string>& urls) {
    // No settings are loaded here, and a message may still be needed.
    Localization::setSettingLookup(SettingsFile::storedLanguage);
    switch (URLRelay::send(SettingsFile::directory(), urls)) {
    case URLRelay::Handover::tooLong:
        return fail(L(concat("リンクが長すぎるため（", URLRelay::longestURL,
                             " バイトまで）、動作中のインスタンスには何も渡していません"),
                      concat("the link is too long (at most ", URLRelay::longestURL,
                             " bytes), so nothing was handed over to the running instance"))
                        .c_str());
    case URLRelay::Handover::unanswered: return fail("the running instance does not answer");
    case URLRelay::Handover::delivered: break;
    }
    if (urls.empty()) Log("App").info("already running");
    return 0;
}

int runEventLoop(const std::vector<std::string>& urls) {
    // Qt gets arguments of our own: a URL must never be read as one of its options.
    char name[] = "kestrun", option[] = "-platform", plugin[] = "xcb";
    char* arguments[] = {name, option, plugin, nullptr};
    int count = 3;
    QApplication application(count, arguments);
    QApplication::setApplicationName("kestrun");
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(appIcon());
    Theme::install();

    LinuxPlatform desktop;
    const auto quit = [] { QApplication::exit(0); };
    const QuitSignals signals(desktop.platform().scheduler, quit);
    AppDelegate delegate(desktop.platform(),
                         {std::string(programVersion()), KESTRUN_UPDATE_FEED, KESTRUN_UPDATE_KEY}, quit);
    delegate.applicationDidFinishLaunching();
    for (const auto& url : urls) delegate.open(url);
    return QApplication::exec();
}

int run(const std::vector<std::string>& urls) {
    const auto& names = SettingsFile::dataFileNames;
    const auto lock = InstanceLock::acquire(SettingsFile::directory(), {names.begin(), names.end()});
    if (const auto* refused = std::get_if<InstanceLock::Refused>(&lock)) return fail(refused->reason.c_str());
    if (std::holds_alternative<InstanceLock::Taken>(lock)) return handOver(urls);
    // preferences.json is kept as the data files are, so its folder must be as safe.
    const auto preferences = PrivateFolder::open(
        PreferencesFile::url().parent_path(), "the preferences folder", {PreferencesFile::url().filename()});
    if (const auto* refused = std::get_if<std::string>(&preferences)) return fail(refused->c_str());
    if (!LinuxPlatform::canOpenDisplay()) return fail("cannot open an X display; is DISPLAY set?");

    // The terminal or pipe that takes our log may go away long before we do.
    std::signal(SIGPIPE, SIG_IGN);
    // A file that would pass the user's size limit is a failed save like any other.
    std::signal(SIGXFSZ, SIG_IGN);
    migrateFormerFolder();
    return runEventLoop(urls);
}

/// Options are answered before anything is made, connected or handed over, with or without a display.
int start(const std::vector<std::string>& words) {
    const auto print = [](const std::string& text) {
        return std::puts(text.c_str()) != EOF && std::fflush(stdout) == 0 ? 0 : 1;
    };
    const auto meaning = ProgramArguments::read(words);
    if (!std::holds_alternative<ProgramArguments::Links>(meaning))
        // Reading the stored language makes nothing.
        Localization::setSettingLookup(SettingsFile::storedLanguage);
    return std::visit(Overloaded{
                          [&](const ProgramArguments::Help&) { return print(ProgramArguments::usage()); },
                          [&](ProgramArguments::Version) { return print(ProgramArguments::versionLine()); },
                          [](const ProgramArguments::UsageError& error) {
                              std::fprintf(stderr, "kestrun: %s\n",
                                           ProgramArguments::complaint(error).c_str());
                              return 2;
                          },
                          [](const ProgramArguments::Links& links) { return run(links.urls); },
                      },
                      meaning);
}

} // namespace
} // namespace kestrun

int main(int argc, char** argv) {
    return kestrun::start({argv + 1, argv + argc});
}
