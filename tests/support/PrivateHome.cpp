#include "support/PrivateHome.h"

#include "core/files/Files.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <thread>

namespace kestrun {
namespace {

constexpr std::pair<const char*, const char*> folders[] = {
    {"XDG_CONFIG_HOME", ".config"}, {"XDG_DATA_HOME", ".local/share"}, {"XDG_STATE_HOME", ".local/state"},
    {"XDG_CACHE_HOME", ".cache"},   {"XDG_RUNTIME_DIR", "run"},
};

/// Long enough for a program to save its settings, as one that is told to end does.
constexpr auto grace = std::chrono::seconds(3);

/// The processes, but ours and the spared, whose environment holds this entry. A zombie has none.
std::vector<pid_t> processesWith(const std::string& entry, const std::vector<pid_t>& spared) {
    std::vector<pid_t> found;
    std::error_code error;
    for (const auto& process : std::filesystem::directory_iterator("/proc", error)) {
        const auto name = process.path().filename().string();
        if (!std::ranges::all_of(name, [](char digit) { return digit >= '0' && digit <= '9'; })) continue;
        const auto pid = static_cast<pid_t>(std::stol(name));
        if (pid == ::getpid() || std::ranges::count(spared, pid) > 0) continue;
        // Each entry ends in a null character. Most processes are others', or gone by now.
        const auto environment = '\0' + Files::read(process.path() / "environ").value_or("");
        if (environment.find('\0' + entry + '\0') != std::string::npos) found.push_back(pid);
    }
    return found;
}

} // namespace

PrivateHome::PrivateHome() {
    environment_.emplace_back("HOME", folder_.path().c_str());
    for (const auto& [name, folder] : folders) {
        std::filesystem::create_directories(folder_ / folder);
        std::filesystem::permissions(folder_ / folder, std::filesystem::perms::owner_all);
        environment_.emplace_back(name, (folder_ / folder).c_str());
    }
}

PrivateHome::~PrivateHome() {
    endPrograms();
}

void PrivateHome::endPrograms(const std::vector<pid_t>& spared) const {
    using Clock = std::chrono::steady_clock;
    const auto entry = "HOME=" + folder_.path().string();
    const auto start = Clock::now();
    std::set<pid_t> asked;
    for (auto running = processesWith(entry, spared); !running.empty();
         running = processesWith(entry, spared)) {
        const auto waited = Clock::now() - start;
        // One that can't even be killed is stuck in the kernel, and waiting longer wouldn't help.
        if (waited > 2 * grace) return;
        for (const pid_t pid : running) {
            if (waited > grace)
                ::kill(pid, SIGKILL);
            else if (asked.insert(pid).second)
                ::kill(pid, SIGTERM);
            ::kill(pid, SIGCONT);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

} // namespace kestrun
