#pragma once

#include <string>

namespace kestrun {

/// JSON text without its spaces and line breaks, so that a test can compare keys, order and escapes.
inline std::string squeezed(std::string json) {
    std::erase_if(json, [](char c) { return c == ' ' || c == '\n'; });
    return json;
}

} // namespace kestrun
