#pragma once

#include "support/desktop/Desktop.h"

#include <initializer_list>

namespace kestrun::bench {

// The X key codes of Xvfb's keyboard.
enum class Key : std::uint8_t { escape = 9, control = 37, b = 56, alt = 64, space = 65, left = 113 };

/// Presses the keys in order and releases them, without starting a program for it.
void strike(const XClient& x, std::initializer_list<Key> keys);

/// Opens windows of as many real programs, each a process of its own.
std::vector<WindowID> openWindows(Desktop& desktop, int count);

/// A line of /proc/<pid>/status or of a thread's, such as "VmRSS".
double statusValue(const std::filesystem::path& process, std::string_view name);

} // namespace kestrun::bench
