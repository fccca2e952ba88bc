/*
 * Times actions on the steady clock, runs other programs to their end and prints figures beside
 * their goals. medians() runs the trials in turn and trusts each to return its own time, so a
 * trial can prepare and clean up outside what it measures.
 */
#include "Measure.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace kestrun::bench {

double millisecondsFor(const Action& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void runProgram(const std::vector<std::string>& command) {
    std::vector<char*> arguments;
    // The pointers lead into the caller's strings, which outlive the call. The cast is there
    // because posix_spawnp() takes its arguments as non-const.
    for (const auto& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int status = posix_spawnp(&pid, arguments[0], &quiet, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    // `status` first holds the error number of the spawn, then what waitpid() reports, so the one
    // check below covers a program that can't start, exits with another code than 0 or dies of a
    // signal.
    if (status == 0) waitpid(pid, &status, 0);
    if (status != 0) throw std::runtime_error(command[0] + " failed");
}

void rest() {
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
}

std::vector<double> medians(int rounds, const std::vector<Trial>& trials) {
    std::vector<std::vector<double>> samples(trials.size());
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t i = 0; i < trials.size(); ++i) {
            rest();
            samples[i].push_back(trials[i]());
        }
    }
    std::vector<double> middles;
    for (auto& times : samples) {
        std::ranges::sort(times);
        // Of 101 sorted samples this is the one at index 50. It needs at least one round.
        middles.push_back(times[times.size() / 2]);
    }
    return middles;
}

void report(const std::string& what, double figure, double atMost, const std::string& details) {
    std::printf("%-58s %7.2f  at most %5.2f  %-6s  %s\n", what.c_str(), figure, atMost,
                figure <= atMost ? "met" : "MISSED", details.c_str());
    std::fflush(stdout);
}

void reportRatio(const std::string& what, double ours, double reference, double atMost) {
    char details[64];
    std::snprintf(details, sizeof details, "%.3f ms against %.3f ms", ours, reference);
    report(what, ours / reference, atMost, details);
}

} // namespace kestrun::bench
