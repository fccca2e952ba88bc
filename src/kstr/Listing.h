#pragma once

#include "core/cli/CLIResponse.h"

namespace kestrun::Listing {

/// The items as aligned columns under a row of headings, ready for the terminal. Empty for no items.
std::string table(const std::vector<CLIResponse::Item>& items);

} // namespace kestrun::Listing
