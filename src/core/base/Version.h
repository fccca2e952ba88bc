#pragma once

#include <string_view>

namespace kestrun {

/// The version of the program and of `kstr`, such as "1.0.0".
std::string_view programVersion();

/// The number that a packager gave this build; usually empty.
std::string_view programBuild();

} // namespace kestrun
