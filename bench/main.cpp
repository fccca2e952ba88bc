/*
 * Runs the benchmark named by the single argument, or lists the names when there isn't exactly
 * one. An unknown name or an exception ends in exit code 1; a missed goal doesn't, as it is only
 * printed.
 */
#include "Benchmarks.h"

#include <cstdio>
#include <exception>
#include <string_view>

int main(int argc, char** argv) {
    using namespace kestrun::bench;
    constexpr std::pair<std::string_view, void (*)()> benchmarks[] = {
        {"command-line", commandLine}, {"scaling", scaling}, {"hot-key", hotKey}, {"panel", panel},
        {"overlay", overlay},          {"idle", idle},       {"growth", growth},
    };

    // One to a process, because Qt can't move on to another display.
    for (const auto& [name, run] : benchmarks) {
        if (argc != 2) {
            std::puts(name.data());
        } else if (name == argv[1]) {
            try {
                run();
                return 0;
            } catch (const std::exception& error) {
                std::fprintf(stderr, "%s: %s\n", argv[1], error.what());
            }
        }
    }
    return argc == 2 ? 1 : 0;
}
