#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrun {

struct Release {
    /// Numbers joined by dots.
    std::string version;
    /// The https page where the user can get it.
    std::string url;
    bool operator==(const Release&) const = default;

    bool isNewerThan(std::string_view otherVersion) const;
};

/// A feed is one line with the Base64 Ed25519 signature of all that follows it, then
/// `{"version": "1.2.0", "url": "https://…"}`.
namespace UpdateFeed {

/// None unless the feed is well formed and signed by the holder of `publicKey` (Base64).
std::optional<Release> verify(std::string_view feed, std::string_view publicKey);

} // namespace UpdateFeed
} // namespace kestrun
