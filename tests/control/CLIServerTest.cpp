/*
 * Tests the socket server that takes one request line from each client, hands it to a handler and
 * writes back one reply line. Real sockets in a temporary folder are combined with a manual
 * scheduler, so deadlines pass only when a test advances the time. The fixture's handler records
 * each request and answers it, but keeps the completion of a restore until the test calls it. The
 * tests cover slow, silent, malformed and numerous clients, replies that come too late, and what
 * is found at the socket's path on starting.
 */
#include "control/CLIServer.h"

#include "control/TestClient.h"
#include "core/cli/CLIProtocol.h"
#include "core/socket/SocketAddress.h"
#include "support/LogCapture.h"
#include "support/OtherAccount.h"
#include "support/ScopedLanguage.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <list>

namespace kestrun {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::StartsWith;

const std::string undoLine = "{\"undo\":{}}\n";
const std::string restoreLine = "{\"restoreWorkspace\":{\"name\":\"Dev\"}}\n";

/// Answers at once, except that a restore waits for the test.
struct CLIServerTest : testing::Test {
    // The server is declared last, so it is built after everything its handler touches and
    // destroyed before it.
    CLIServerTest() { server.start(); }

    TestClient connect() { return {scheduler, path}; }
    std::string done() const { return CLIProtocol::encodeLine(response); }

    ScopedLanguage language{AppLanguage::english};
    LogCapture log;
    TempDir folder;
    ManualScheduler scheduler;
    // The folders "a" and "b" don't exist yet, so starting has to make them.
    fs::path path = folder / "a/b/kstr.sock";
    CLIResponse response = CLIResponse::success("Done");
    std::vector<CLIRequest> requests;
    CLIResponse::Completion finishRestore;
    CLIServer server{scheduler, path, [this](const CLIRequest& request, CLIResponse::Completion completion) {
                         requests.push_back(request);
                         if (!std::holds_alternative<CLIRequests::RestoreWorkspace>(request))
                             return completion(response);
                         // Keeps the connection waiting. Each new restore replaces the completion
                         // held here, so a test must finish one before it sends the next.
                         finishRestore = std::move(completion);
                     }};
};

TEST_F(CLIServerTest, AnswersTheFirstLineAndCloses) {
    auto client = connect();
    client.send("{\"un");
    // The first line is complete only with this second piece, and what follows its line feed is
    // ignored: one reply and one recorded request.
    client.send("do\":{}}\n{\"status\":{}}\n");
    EXPECT_EQ(client.reply(), done());
    EXPECT_THAT(requests, ElementsAre(CLIRequests::Undo{}));
}

TEST_F(CLIServerTest, ARequestWithoutLineFeedEndsWithTheStreamOrFiveSecondsAfterConnecting) {
    auto closing = connect();
    closing.send(R"({"undo":{}})");
    // Closes only the sending side, so the end of the stream can stand for the line feed and the
    // reply can still be read.
    closing.stopSending();
    EXPECT_EQ(closing.reply(), done());

    auto slow = connect();
    slow.send(R"({"undo")");
    scheduler.advance(2.5);
    slow.send(":{}}");
    // 2.5 + 2.4 = 4.9 seconds after connecting, just inside the limit; the next 0.1 reaches it.
    // The bytes sent at 2.5 must not have moved it, and what has arrived by then is taken as the
    // whole request.
    scheduler.advance(2.4);
    EXPECT_FALSE(slow.isClosed());
    scheduler.advance(0.1);
    EXPECT_TRUE(slow.isClosed()) << "each byte started the wait again";
    EXPECT_EQ(slow.reply(), done());
}

TEST_F(CLIServerTest, NeitherASilentClientNorAWaitingRestoreHoldsUpTheNext) {
    auto silent = connect();
    auto restoring = connect();
    restoring.send(restoreLine);
    auto next = connect();
    next.send(undoLine);
    EXPECT_EQ(next.reply(), done());

    EXPECT_FALSE(silent.isClosed());
    // Well past the five seconds for sending a request. That limit ends the silent client without
    // a reply, but not the restore, whose request is complete.
    scheduler.advance(12);
    EXPECT_EQ(silent.reply(), "");
    finishRestore(response);
    EXPECT_EQ(restoring.reply(), done());
}

TEST_F(CLIServerTest, HostileInputNeverReachesTheHandler) {
    // An empty line, bytes that are not text, and deep nesting. The length is given for the second
    // because the zero byte would otherwise end the string.
    for (const auto& line : {std::string(), std::string("\xFF\0{", 3), std::string(65'535, '[')}) {
        auto client = connect();
        client.send(line + '\n');
        EXPECT_EQ(
            CLIProtocol::decodeLine<CLIResponse>(client.reply()),
            CLIResponse::failure("Couldn't read the request (kstr and the app may be different versions)"));
    }
    auto endless = connect();
    // Valid at its start, but about 70,000 bytes without a line feed. It is dropped without a
    // reply and without a log line, which is why only three errors are expected below.
    endless.send(R"({"undo":{}})" + std::string(70'000, ' '));
    EXPECT_EQ(endless.reply(), "");

    EXPECT_TRUE(requests.empty());
    EXPECT_THAT(log.errors(),
                testing::AllOf(testing::SizeIs(3), testing::Each(StartsWith("CLI: bad request: "))));
}

TEST_F(CLIServerTest, ALongReplyWaitsForItsReaderButNotForEver) {
    response.message.assign(1'000'000, 'x');
    auto reading = connect();
    reading.send(undoLine);
    // Compared inside EXPECT_TRUE so that a failure doesn't print a million characters twice.
    EXPECT_TRUE(reading.reply() == done());

    auto stalled = connect();
    stalled.send(undoLine);
    // This client reads nothing in the meantime. After five seconds the server gives up, so only
    // the part that was already on its way is left to read.
    scheduler.advance(5);
    EXPECT_LT(stalled.reply().size(), response.message.size());
}

TEST_F(CLIServerTest, AReplyToAClientOrFromAServerThatIsGoneIsDropped) {
    // The client is a temporary and is gone at the end of this statement, before the restore is
    // finished.
    connect().send(restoreLine);
    finishRestore(response);

    auto client = connect();
    client.send(restoreLine);
    server.stop();
    finishRestore(response);
    EXPECT_EQ(client.reply(), "");
    EXPECT_FALSE(fs::exists(path));
    // Stopping must also take back the timers, or one could still fire for a connection that no
    // longer exists.
    EXPECT_EQ(scheduler.pendingCount(), 0U);
}

TEST_F(CLIServerTest, GoesOnWithoutSpinningAfterRunningOutOfDescriptors) {
    auto client = connect();
    // The sanitizers need descriptors for their first look at a type, so the same road is taken once before.
    client.send(undoLine);
    client.reply();

    auto waiting = connect();
    rlimit normal{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &normal), 0);
    // dup() returns the lowest free number, and the wrapper closes it again at once. With that
    // number as the limit no further descriptor can be opened, so accepting the waiting client has
    // to fail.
    const rlimit scarce{static_cast<rlim_t>(FileDescriptor(::dup(STDERR_FILENO)).get()), normal.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &scarce), 0);
    const bool tried = scheduler.poll();
    // The client is still waiting, so a server that kept watching the socket would have work again
    // at once. It must pause instead and try again within a second.
    const bool triedAgain = scheduler.poll();
    ::setrlimit(RLIMIT_NOFILE, &normal);
    EXPECT_TRUE(tried);
    EXPECT_FALSE(triedAgain);

    waiting.send(undoLine);
    EXPECT_FALSE(waiting.isClosed());
    scheduler.advance(1);
    EXPECT_EQ(waiting.reply(), done());
}

TEST_F(CLIServerTest, ACrowdOfClientsTakesTurns) {
    std::list<TestClient> crowd;
    // These take up all the places without completing a request, so the next client's line stays
    // unread.
    for (int i = 0; i < 64; ++i) crowd.emplace_back(scheduler, path).send("");
    auto last = connect();
    last.send(undoLine);
    EXPECT_TRUE(requests.empty());
    // The silent clients are turned away after five seconds, which frees places for the one that
    // has something to ask.
    scheduler.advance(6);
    EXPECT_EQ(last.reply(), done());
}

TEST_F(CLIServerTest, ACrowdThatTricklesOutItsLinesIsTurnedAwayOnTime) {
    std::list<TestClient> crowd;
    for (int i = 0; i < 64; ++i) crowd.emplace_back(scheduler, path).send("{");
    auto last = connect();
    last.send(undoLine);
    // Each client sends another byte every two seconds, and six seconds pass in all. The limit of
    // five counts from connecting, so it falls within the third step however busy they are.
    for (int beat = 0; beat < 3; ++beat) {
        scheduler.advance(2);
        for (auto& client : crowd)
            if (!client.isClosed()) client.send(" ");
    }
    EXPECT_EQ(last.reply(), done());
    const auto refusal =
        CLIResponse::failure("Couldn't read the request (kstr and the app may be different versions)");
    // A brace and some spaces are no request, so each of the 64 is told so, and each leaves a line
    // in the log.
    for (auto& client : crowd) EXPECT_EQ(CLIProtocol::decodeLine<CLIResponse>(client.reply()), refusal);
    EXPECT_THAT(requests, ElementsAre(CLIRequests::Undo{}));
    EXPECT_THAT(log.errors(),
                testing::AllOf(testing::SizeIs(64), testing::Each(StartsWith("CLI: bad request: "))));
}

TEST_F(CLIServerTest, ReplacesAnOldSocketAndSetsAsideAnythingElseInItsPlace) {
    server.stop();
    const auto leaveSocket = [this] {
        fs::create_directories(path.parent_path());
        // The descriptor closes at the end of the lambda, but the socket's file stays, as after a
        // program that ended without tidying up.
        const FileDescriptor old(::socket(AF_UNIX, SOCK_STREAM, 0));
        const auto address = SocketAddress::of(path).value();
        ASSERT_EQ(::bind(old.get(), address.get(), address.size()), 0);
    };
    // The last field tells whether the find is kept under another name: a stale socket holds
    // nothing and is replaced, anything else is moved aside.
    const std::tuple<const char*, std::function<void()>, bool> cases[] = {
        {"an old socket", leaveSocket, false},
        {"a file", [this] { folder.write("a/b/kstr.sock", "stale"); }, true},
        {"a folder", [this] { folder.write("a/b/kstr.sock/inside", "kept"); }, true},
    };
    for (const auto& [what, plant, isSetAside] : cases) {
        // Clears what the case before set aside, so each case is judged by its own result. The
        // folder comes last because its contents are read after the loop.
        fs::remove_all(folder / "a/b");
        plant();
        server.start();
        EXPECT_TRUE(fs::is_socket(path)) << what;
        EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write) << what;
        EXPECT_EQ(fs::exists(folder / "a/b/kstr.sock.unreadable"), isSetAside) << what;
        auto client = connect();
        client.send(undoLine);
        EXPECT_EQ(client.reply(), done()) << what;
        server.stop();
    }
    EXPECT_EQ(folder.read("a/b/kstr.sock.unreadable/inside"), "kept");
    // Only "a/b" is removed between the cases, so this is still the folder that the first start
    // made, open to its owner alone.
    EXPECT_EQ(fs::status(folder / "a").permissions(), fs::perms::owner_all);
}

TEST_F(CLIServerTest, TurnsAwayClientsOfAnotherAccount) {
    if (!OtherAccount::available()) GTEST_SKIP() << "needs root, to act as another account";
    // Only a socket opened up by hand lets them reach it at all.
    for (const auto& folderOnTheWay : {folder.path(), folder / "a", folder / "a/b"})
        fs::permissions(folderOnTheWay, fs::perms::others_exec, fs::perm_options::add);
    fs::permissions(path, fs::perms(0666));

    // Worked out beforehand, so that the other account only has to connect and send.
    const auto address = SocketAddress::of(path).value();
    const OtherAccount other([&] {
        const int client = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::connect(client, address.get(), address.size()) == 0)
            ::send(client, undoLine.data(), undoLine.size(), MSG_NOSIGNAL);
    });
    EXPECT_TRUE(scheduler.pollUntil([this] { return !log.errors().empty(); }));
    EXPECT_THAT(log.errors(), ElementsAre("CLI: refused a connection from another account"));
    EXPECT_TRUE(requests.empty());

    auto ours = connect();
    ours.send(undoLine);
    EXPECT_EQ(ours.reply(), done());
}

TEST_F(CLIServerTest, AFailedStartIsOnlyLogged) {
    const auto ofLength = [this](std::size_t length) {
        // The 1 is for the slash between the folder and the name. The length must exceed that of
        // the temporary folder's path, or the subtraction would wrap round.
        return folder / std::string(length - folder.path().native().size() - 1, 's');
    };
    folder.write("file", "");
    // A path of 103 characters is accepted and adds nothing to the log, and one of 104 is too
    // long. The third needs a folder where a file stands. The empty handler is never called, since
    // nobody connects.
    for (const auto& socket : {ofLength(103), ofLength(104), folder / "file/sub/kstr.sock"})
        CLIServer(scheduler, socket, {}).start();
    EXPECT_THAT(log.errors(), ElementsAre("CLI: socket path too long: " + ofLength(104).string(),
                                          StartsWith("CLI: cannot create socket folder: ")));
}

} // namespace
} // namespace kestrun
