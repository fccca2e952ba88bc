#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kestrun {

struct CLIResponse {
    using Item = std::map<std::string, std::string>;
    /// Takes the reply to a request, once, now or later.
    using Completion = std::function<void(const CLIResponse&)>;

    bool ok = false;
    /// Already in the user's language.
    std::string message;
    /// The rows of a listing; none in every other reply.
    std::optional<std::vector<Item>> items;
    bool operator==(const CLIResponse&) const = default;

    static CLIResponse success(std::string message) { return {true, std::move(message), std::nullopt}; }
    static CLIResponse failure(std::string message) { return {false, std::move(message), std::nullopt}; }
};

} // namespace kestrun
