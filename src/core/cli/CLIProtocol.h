#pragma once

#include "core/cli/CLIRequest.h"
#include "core/cli/CLIResponse.h"

#include <filesystem>
#include <stdexcept>

/// What travels between `kstr` and the program: one JSON line each way for each connection.
namespace kestrun::CLIProtocol {

struct DecodingError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// kstr.sock in the data folder.
std::filesystem::path socketURL();

/// Ends in a line feed, and holds no other.
std::string encodeLine(const CLIRequest& request);
std::string encodeLine(const CLIResponse& response);

/// Reads the first line that is not empty, or throws `DecodingError`. Numbers are taken as they are,
/// whatever their range.
template <typename Value>
Value decodeLine(std::string_view data);
template <>
CLIRequest decodeLine(std::string_view data);
template <>
CLIResponse decodeLine(std::string_view data);

} // namespace kestrun::CLIProtocol
