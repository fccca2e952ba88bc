/*
 * Checks a feed's signature before parsing it, so that unsigned content never reaches the JSON
 * parser, and compares version numbers.
 */
#include "app/update/UpdateFeed.h"

#include "ui/kit/Conversions.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QVersionNumber>

#include <sodium.h>

namespace kestrun {
namespace {

QByteArray fromBase64(std::string_view text) {
    return QByteArray::fromBase64(QByteArray(text.data(), std::ssize(text)));
}

bool isSigned(std::string_view payload, const QByteArray& signature, const QByteArray& key) {
    // The sodium call takes bare pointers and expects these exact sizes, so a shorter buffer would
    // be read past its end.
    if (signature.size() != crypto_sign_BYTES || key.size() != crypto_sign_PUBLICKEYBYTES) return false;
    const auto bytes = [](const auto& data) { return reinterpret_cast<const unsigned char*>(data.data()); };
    // sodium_init returns 1 when it has run before, which is no failure.
    return sodium_init() >= 0 &&
           crypto_sign_verify_detached(bytes(signature), bytes(payload), payload.size(), bytes(key)) == 0;
}

QVersionNumber number(std::string_view version) {
    // Normalizing drops trailing zeros; otherwise 1.2.0 would count as newer than 1.2.
    return QVersionNumber::fromString(toQt(version)).normalized();
}

} // namespace

bool Release::isNewerThan(std::string_view otherVersion) const {
    return number(version) > number(otherVersion);
}

std::optional<Release> UpdateFeed::verify(std::string_view feed, std::string_view publicKey) {
    const auto lineEnd = feed.find('\n');
    if (lineEnd == std::string_view::npos) return std::nullopt;
    const auto payload = feed.substr(lineEnd + 1);
    if (!isSigned(payload, fromBase64(feed.substr(0, lineEnd)), fromBase64(publicKey))) return std::nullopt;

    // A payload that is no JSON object gives an empty one, whose empty version then fails the
    // check below.
    const auto fields = QJsonDocument::fromJson(QByteArray(payload.data(), std::ssize(payload))).object();
    Release release{fromQt(fields["version"].toString()), fromQt(fields["url"].toString())};
    if (number(release.version).isNull() || QUrl(toQt(release.url)).scheme() != "https") return std::nullopt;
    return release;
}

} // namespace kestrun
