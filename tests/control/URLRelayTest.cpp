/*
 * Runs the relay and its sender against each other over a socket in a temporary folder. The relay
 * works on the test's own thread, and only while the scheduler is polled; the sender blocks, so
 * tests that need an answer run it on a second thread and poll until its future is ready. What the
 * relay delivers lands in the fixture's list of received URLs. A relay takes part only after it is
 * started, which lets some tests leave it silent.
 */
#include "control/URLRelay.h"

#include "control/TestClient.h"
#include "support/LogCapture.h"
#include "support/OtherAccount.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

#include <future>

namespace kestrun {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct URLRelayTest : testing::Test {
    LogCapture log;
    TempDir folder;
    ManualScheduler scheduler;
    std::vector<std::string> received;
    // Declared last, so it is destroyed first, while the scheduler, the folder and the list that
    // its callback fills still exist.
    URLRelay relay{scheduler, folder.path(), [this](const std::string& url) { received.push_back(url); }};
};

TEST_F(URLRelayTest, DeliversInOrderToAnInstanceThatIsStillStarting) {
    auto sent = std::async(std::launch::async, [this] {
        // The wire has one URL per line, so the newline inside the second URL has to arrive as
        // %0A; sent raw, it would become a second command. The byte that isn't UTF-8 passes
        // through unchanged.
        return URLRelay::send(folder.path(), {"kestrun://secret", "kestrun://a\nkestrun://undo", "\xFF"},
                              20s);
    });
    // The relay hasn't started, so the sender must still be trying after 50 ms instead of giving
    // up at once.
    EXPECT_EQ(sent.wait_for(50ms), std::future_status::timeout);
    relay.start();

    ASSERT_TRUE(scheduler.pollUntil([&] { return sent.wait_for(0s) == std::future_status::ready; }));
    EXPECT_EQ(sent.get(), URLRelay::Handover::delivered);
    EXPECT_THAT(received, testing::ElementsAre("kestrun://secret", "kestrun://a%0Akestrun://undo", "\xFF"));
    // URLs can carry private text, so what was delivered must not show up in the log.
    EXPECT_THAT(log.lines(), testing::Each(testing::Not(testing::HasSubstr("secret"))));
}

TEST_F(URLRelayTest, TheSenderGivesUpWhenNobodyListens) {
    EXPECT_EQ(URLRelay::send(folder.path(), {"kestrun://undo"}, 0s), URLRelay::Handover::unanswered);
    EXPECT_EQ(URLRelay::send(folder.path(), {}, 0s), URLRelay::Handover::unanswered)
        << "nobody answered, so nobody took over";
}

TEST_F(URLRelayTest, WithoutURLsTheSenderOnlyAsksForAnAnswer) {
    relay.start();
    auto answered = std::async(std::launch::async, [this] { return URLRelay::send(folder.path(), {}, 20s); });
    ASSERT_TRUE(scheduler.pollUntil([&] { return answered.wait_for(0s) == std::future_status::ready; }));
    EXPECT_EQ(answered.get(), URLRelay::Handover::delivered);
    EXPECT_TRUE(received.empty());
}

TEST_F(URLRelayTest, TheSenderSendsNothingToAnotherAccount) {
    if (!OtherAccount::available()) GTEST_SKIP() << "needs root, to act as another account";
    // The other account must be able to create its socket in this folder.
    fs::permissions(folder.path(), fs::perms::all);
    const auto address = SocketAddress::of(folder / "url.sock").value();
    const OtherAccount other([&] {
        const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ::bind(server, address.get(), address.size());
        ::listen(server, 8);
    });
    // Each call may wait 20 s. Both together ending within 10 s shows that a listener of another
    // account is refused at once.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(URLRelay::send(folder.path(), {"kestrun://undo"}, 20s), URLRelay::Handover::unanswered);
    EXPECT_EQ(URLRelay::send(folder.path(), {}, 20s), URLRelay::Handover::unanswered);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s) << "it waited for a server of its own";
}

TEST_F(URLRelayTest, AURLTooLongForTheLineIsToldApartAndNothingIsSent) {
    relay.start();
    // Pads with the letter a, so that the whole URL, end included, has exactly the given length.
    const auto of = [](std::size_t length, const std::string& end) {
        const std::string start = "kestrun://undo?";
        return start + std::string(length - start.size() - end.size(), 'a') + end;
    };
    // The limit applies after escaping: a newline grows from one byte to three, so 65,532 becomes
    // 65,534 and still fits, while 65,533 becomes 65,535 and doesn't.
    const std::pair<std::string, URLRelay::Handover> cases[] = {
        {of(65'534, ""), URLRelay::Handover::delivered},
        {of(65'532, "\n"), URLRelay::Handover::delivered},
        {of(65'535, ""), URLRelay::Handover::tooLong},
        {of(65'533, "\n"), URLRelay::Handover::tooLong},
    };
    for (const auto& [url, handover] : cases) {
        auto sent = std::async(std::launch::async, [&] {
            return URLRelay::send(folder.path(), {"x", url}, 20s);
        });
        ASSERT_TRUE(scheduler.pollUntil([&] { return sent.wait_for(0s) == std::future_status::ready; }));
        EXPECT_EQ(sent.get(), handover) << url.size();
    }
    // The two accepted cases deliver "x" and the URL, which makes four. In the refused ones not
    // even the "x" ahead of the long URL is sent.
    EXPECT_EQ(received.size(), 4u) << "each line that fits arrives, and with a URL too long nothing does";
}

TEST_F(URLRelayTest, AURLThatWasCutShortIsDropped) {
    relay.start();
    TestClient client(scheduler, folder / "url.sock");
    // There is no newline at the end. What arrived would be a valid command by itself, yet it may
    // be only the start of a longer one, so it must not run.
    client.send("kestrun://tile");
    client.stopSending();
    EXPECT_EQ(client.reply(), "");
    EXPECT_TRUE(received.empty());
}

} // namespace
} // namespace kestrun
