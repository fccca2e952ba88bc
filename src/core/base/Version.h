#pragma once

#include <string_view>

namespace kestrun {

/// The version of the program and of `kstr`, such as "1.0.0".
std::string_view programVersion();

} // namespace kestrun
