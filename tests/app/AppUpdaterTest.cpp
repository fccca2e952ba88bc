/*
 * Checks for updates against a small HTTP server on this machine and reads the outcome from the
 * alert. `Publisher` signs the feeds, and `Updates` gives its public key to the controller. A test
 * sets `feed`, starts a check by hand or by moving the clock, and then calls `result`, which waits
 * for the check to end.
 */
#include "app/update/AppUpdater.h"

#include "app/update/FeedUpdateController.h"
#include "support/ui/UITest.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <gmock/gmock.h>
#include <sodium.h>

#include <span>

namespace kestrun {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Owns a fresh key pair, so a second instance stands for a stranger whose signature is well formed
// but made with the wrong key.
class Publisher {
public:
    Publisher() {
        if (sodium_init() < 0) throw std::runtime_error("libsodium does not start");
        crypto_sign_keypair(publicKey_.data(), secretKey_.data());
    }

    std::string publicKey() const { return base64(publicKey_); }

    // The first line is the signature in Base64, and the rest is the payload. The signature covers
    // the payload's exact bytes, its final line break included.
    std::string feed(const std::string& version, const std::string& url = "https://example.org/get") const {
        const auto payload = concat(R"({"version": ")", version, R"(", "url": ")", url, "\"}\n");
        std::array<unsigned char, crypto_sign_BYTES> signature;
        crypto_sign_detached(signature.data(), nullptr,
                             reinterpret_cast<const unsigned char*>(payload.data()), payload.size(),
                             secretKey_.data());
        return base64(signature) + "\n" + payload;
    }

private:
    static std::string base64(std::span<const unsigned char> bytes) {
        return QByteArrayView(bytes.data(), std::ssize(bytes)).toByteArray().toBase64().toStdString();
    }

    std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> publicKey_;
    std::array<unsigned char, crypto_sign_SECRETKEYBYTES> secretKey_;
};

struct Updates : UITest {
    Updates() {
        // The system picks a free port, so the address can be put together only after this call.
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            auto* client = server.nextPendingConnection();
            // Reads `feed` at the moment of the answer, which lets a test change it between two
            // checks.
            QObject::connect(client, &QTcpSocket::readyRead, [this, client] {
                ++requests;
                client->write(
                    concat("HTTP/1.0 200 OK\r\nContent-Length: ", feed.size(), "\r\n\r\n", feed).c_str());
                client->disconnectFromHost();
            });
        });
        const auto url = concat("http://127.0.0.1:", server.serverPort(), "/feed");
        // The controller gets a plain http address, which `AppUpdater::isConfigured` would refuse.
        controller.emplace(ui, desktop.preferences, BundleInfo{"1.9.0", url, publisher.publicKey()});
    }

    /// What the user is told once the running check has ended.
    std::vector<std::string> result() {
        EXPECT_TRUE(Widgets::waitUntil([this] { return controller->canCheckForUpdates(); }));
        const auto* alert = Widgets::window("alert");
        return alert ? Widgets::texts(alert) : std::vector<std::string>{};
    }

    Publisher publisher;
    std::string feed;
    int requests = 0;
    QTcpServer server;
    std::optional<FeedUpdateController> controller;
};

TEST(AppUpdater, NeedsAnHTTPSFeedAndAKey) {
    EXPECT_TRUE(AppUpdater::isConfigured({"1", "https://example.org/feed", "key"}));
    // No address, no encryption, a scheme in capitals, and no host.
    for (const char* feed : {"", "http://example.org/feed", "HTTPS://example.org/feed", "https:///feed"})
        EXPECT_FALSE(AppUpdater::isConfigured({"1", feed, "key"})) << feed;
    EXPECT_FALSE(AppUpdater::isConfigured({"1", "https://example.org/feed", " \t"}));
}

TEST_F(Updates, BelieveOnlyAFeedWithOurSignature) {
    auto tampered = publisher.feed("1.10.0");
    // The last "example" is the one in the payload's URL. The swap keeps the length and the JSON
    // intact, so only the signature can give it away.
    tampered.replace(tampered.rfind("example"), 7, "exampel");
    // 1.10.0 is newer than the running 1.9.0 by number, though not as text, and 1.9 counts as
    // equal to it. The file URL and the endless version are refused in spite of a valid signature.
    const std::pair<std::string, std::string> cases[] = {
        {publisher.feed("1.10.0"), "Kestrun 1.10.0 is available"},
        {publisher.feed("1.10.0"), "https://example.org/get"},
        {publisher.feed("1.9"), "You're up to date"},
        {Publisher().feed("2.0.0"), "Couldn't check for updates"},
        {tampered, "Couldn't check for updates"},
        {publisher.feed("2.0.0", "file:///usr/bin/xterm"), "Couldn't check for updates"},
        {publisher.feed(std::string(200'000, '9')), "Couldn't check for updates"},
    };
    for (const auto& [served, expected] : cases) {
        feed = served;
        controller->checkForUpdates();
        // The answer can't have arrived yet, as no events have been handled since the check began.
        EXPECT_FALSE(controller->canCheckForUpdates());
        EXPECT_THAT(result(), Contains(HasSubstr(expected)));
    }
}

TEST_F(Updates, AutomaticChecksSpeakOnlyOfANewerVersionAndCanBeSwitchedOff) {
    constexpr double day = 24 * 60 * 60;
    feed = publisher.feed("1.9.0");
    desktop.advance(60);
    EXPECT_THAT(result(), testing::IsEmpty());
    feed = publisher.feed("2.0.0");
    desktop.advance(day);
    EXPECT_THAT(result(), Contains("Kestrun 2.0.0 is available"));
    // The first check said nothing; the count proves that it took place.
    EXPECT_EQ(requests, 2);

    controller->setAutomaticallyChecksForUpdates(false);
    // The new controller reads the same preferences, so the switch must have been stored there.
    controller.emplace(ui, desktop.preferences, BundleInfo{});
    EXPECT_FALSE(controller->automaticallyChecksForUpdates());
    EXPECT_EQ(desktop.scheduler.pendingCount(), 0u);
}

} // namespace
} // namespace kestrun
