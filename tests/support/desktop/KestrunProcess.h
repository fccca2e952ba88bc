#pragma once

#include "core/settings/AppSettings.h"
#include "support/desktop/Desktop.h"

namespace kestrun {

/// The real program on a `Desktop`. When dropped it is asked to quit, and the test fails unless it does so
/// cleanly and has logged nothing alarming.
class KestrunProcess {
public:
    static constexpr const char* program = KESTRUN_PROGRAM;
    static constexpr const char* tool = KESTRUN_TOOL;
    /// Relative to the desktop's home; write groups.json and the like there before starting.
    static inline const std::filesystem::path dataFolder = ".local/share/Kestrun";

    /// The defaults, in English, of a user who is past the welcome guide and the question about system
    /// tiling.
    static AppSettings usualSettings();

    struct Options {
        /// None leaves settings.json as it is, for a first start or a restart.
        std::optional<AppSettings> settings = usualSettings();
        ChildProcess::Arguments arguments;
        ChildProcess::Arguments environment;
    };

    /// Returns once the program has logged that it is launched.
    explicit KestrunProcess(const Desktop& desktop);
    KestrunProcess(const Desktop& desktop, const Options& options);
    ~KestrunProcess();

    /// Runs the command-line tool: `kstr({"tile", "--all"})`.
    static ChildProcess::Result kstr(ChildProcess::Arguments arguments);

    ChildProcess& process() { return *process_; }
    std::string log() const { return process_->errors(); }
    /// What settings.json holds now.
    AppSettings storedSettings() const;

    /// Without a tray the program says so in a toast as it starts, which would stand in for the toast that a
    /// test waits for. This waits until it is gone.
    void waitOutTrayNotice() const;

    /// Lines that contain this text are expected, and don't fail the test.
    void allowInLog(std::string text) { allowed_.push_back(std::move(text)); }

    /// It is going to end by itself, with this status.
    void expectStatus(int status) { expectedStatus_ = status; }

    /// Ends it as a crash would.
    void kill();

private:
    std::vector<std::string> alarmingLines() const;

    const Desktop& desktop_;
    std::optional<ChildProcess> process_;
    std::vector<std::string> allowed_;
    int expectedStatus_ = 0;
    std::chrono::steady_clock::time_point launched_;
};

} // namespace kestrun
