#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kestrun::bench {

using Action = std::function<void()>;

/// One side of a comparison: does a round and gives the milliseconds of the part that counts.
using Trial = std::function<double()>;

double millisecondsFor(const Action& action);

/// Runs a program to its end, with as little around it as can be. Throws when it fails.
void runProgram(const std::vector<std::string>& command);

/// Lets the desktop finish what a round left it to do, so that the next round isn't charged for it.
void rest();

/// The median of each trial. They take turns, so that a noisy machine weighs on all alike.
std::vector<double> medians(int rounds, const std::vector<Trial>& trials);

/// Prints a figure beside its goal.
void report(const std::string& what, double figure, double atMost, const std::string& details);
void reportRatio(const std::string& what, double ours, double reference, double atMost);

} // namespace kestrun::bench
