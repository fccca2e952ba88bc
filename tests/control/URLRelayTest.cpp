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
    URLRelay relay{scheduler, folder.path(), [this](const std::string& url) { received.push_back(url); }};
};

TEST_F(URLRelayTest, DeliversInOrderToAnInstanceThatIsStillStarting) {
    auto sent = std::async(std::launch::async, [this] {
        return URLRelay::send(folder.path(), {"kestrun://secret", "kestrun://a\nkestrun://undo", "\xFF"},
                              20s);
    });
    EXPECT_EQ(sent.wait_for(50ms), std::future_status::timeout);
    relay.start();

    ASSERT_TRUE(scheduler.pollUntil([&] { return sent.wait_for(0s) == std::future_status::ready; }));
    EXPECT_TRUE(sent.get());
    EXPECT_THAT(received, testing::ElementsAre("kestrun://secret", "kestrun://a%0Akestrun://undo", "\xFF"));
    EXPECT_THAT(log.lines(), testing::Each(testing::Not(testing::HasSubstr("secret"))));
}

TEST_F(URLRelayTest, TheSenderGivesUpWhenNobodyListens) {
    EXPECT_FALSE(URLRelay::send(folder.path(), {"kestrun://undo"}, 0s));
    EXPECT_FALSE(URLRelay::send(folder.path(), {}, 0s)) << "nobody answered, so nobody took over";
}

TEST_F(URLRelayTest, WithoutURLsTheSenderOnlyAsksForAnAnswer) {
    relay.start();
    auto answered = std::async(std::launch::async, [this] { return URLRelay::send(folder.path(), {}, 20s); });
    ASSERT_TRUE(scheduler.pollUntil([&] { return answered.wait_for(0s) == std::future_status::ready; }));
    EXPECT_TRUE(answered.get());
    EXPECT_TRUE(received.empty());
}

TEST_F(URLRelayTest, TheSenderSendsNothingToAnotherAccount) {
    if (!OtherAccount::available()) GTEST_SKIP() << "needs root, to act as another account";
    fs::permissions(folder.path(), fs::perms::all);
    const auto address = SocketAddress::of(folder / "url.sock").value();
    const OtherAccount other([&] {
        const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ::bind(server, address.get(), address.size());
        ::listen(server, 8);
    });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(URLRelay::send(folder.path(), {"kestrun://undo"}, 20s));
    EXPECT_FALSE(URLRelay::send(folder.path(), {}, 20s));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s) << "it waited for a server of its own";
}

TEST_F(URLRelayTest, AURLThatWasCutShortIsDropped) {
    relay.start();
    TestClient client(scheduler, folder / "url.sock");
    client.send("kestrun://tile");
    client.stopSending();
    EXPECT_EQ(client.reply(), "");
    EXPECT_TRUE(received.empty());
}

} // namespace
} // namespace kestrun
