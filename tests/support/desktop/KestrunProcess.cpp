/*
 * Starts the program on a desktop, waits for its launch line in the log, and judges it when the
 * object is destroyed. That verdict compares the exit status with `expectedStatus_` and the log
 * with `allowed_`, so a test must adjust both before then. Settings travel through a file in the
 * desktop's home, written before the start and read back on request.
 */
#include "support/desktop/KestrunProcess.h"

#include "core/settings/SettingsFile.h"
#include "core/text/Pieces.h"
#include "support/desktop/Eventually.h"

#include <csignal>

namespace kestrun {

AppSettings KestrunProcess::usualSettings() {
    return {.checkSystemTiling = false, .onboardingCompleted = true, .language = AppLanguage::english};
}

KestrunProcess::KestrunProcess(const Desktop& desktop) : KestrunProcess(desktop, Options{}) {}

KestrunProcess::KestrunProcess(const Desktop& desktop, const Options& options) : desktop_(desktop) {
    if (options.settings)
        desktop.home().write(dataFolder / "settings.json", SettingsFile::encode(*options.settings));
    auto command = options.arguments;
    command.insert(command.begin(), program);
    process_.emplace(command, options.environment);

    const auto isLaunched = [this] { return log().find("info [App] launched") != std::string::npos; };
    // An early exit ends the wait at once instead of using up the timeout. The second look at the
    // log tells the two outcomes apart.
    if (!eventually([&] { return isLaunched() || process_->exitStatus(); }) || !isLaunched())
        throw std::runtime_error("kestrun did not launch:\n" + log());
    launched_ = std::chrono::steady_clock::now();
}

KestrunProcess::~KestrunProcess() {
    process_->signal(SIGTERM);
    // Waiting comes before the log is read, so lines written during shutdown are judged too. The
    // log is printed last, so that a failure of either check here also brings it out.
    EXPECT_EQ(process_->wait(), expectedStatus_) << "kestrun's exit status";
    EXPECT_THAT(alarmingLines(), testing::IsEmpty());
    if (testing::Test::HasFailure() || std::uncaught_exceptions() > 0)
        std::cerr << "kestrun's log:\n" << log();
}

ChildProcess::Result KestrunProcess::kstr(ChildProcess::Arguments arguments) {
    arguments.insert(arguments.begin(), tool);
    return ChildProcess::run(std::move(arguments));
}

AppSettings KestrunProcess::storedSettings() const {
    // Text that can't be decoded gives default settings, not an error.
    return SettingsFile::decode(desktop_.home().read(dataFolder / "settings.json")).value_or(AppSettings{});
}

void KestrunProcess::waitOutTrayNotice() const {
    if (log().find("[App] no tray is running") == std::string::npos) return;
    // It is shown as the program starts, and stays for ten seconds.
    const auto over = launched_ + std::chrono::seconds(12);
    // The time limit covers a toast that has already come and gone: called 15 seconds after
    // launch, this returns at once, and so does the next wait if no toast is up.
    waitUntil("the notice of the missing tray shows",
              [&] { return desktop_.shows("toast") || std::chrono::steady_clock::now() > over; });
    waitUntil("the notice of the missing tray is gone", [this] { return !desktop_.shows("toast"); });
}

void KestrunProcess::kill() {
    process_->signal(SIGKILL);
    process_->wait();
    // 128 + 9 = 137, the shell's way to report death by SIGKILL; the destructor then expects that
    // instead of 0.
    expectedStatus_ = 128 + SIGKILL;
}

/// Whatever is not one of our own calm lines: errors, the toolkit's warnings and sanitizer reports.
std::vector<std::string> KestrunProcess::alarmingLines() const {
    std::vector<std::string> lines;
    const std::string text = log();
    for (const auto line : split(text, "\n")) {
        // Calm lines are skipped by how they start, whereas allowed text may stand anywhere in a
        // line.
        if (line.starts_with("info [") || line.starts_with("debug [")) continue;
        if (std::ranges::none_of(allowed_,
                                 [&](const auto& allowed) { return line.find(allowed) != line.npos; }))
            lines.emplace_back(line);
    }
    return lines;
}

} // namespace kestrun
