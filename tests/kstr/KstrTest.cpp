/*
 * Starts the command line tool as a separate process and checks its exit code, output and error
 * text. The fixture's server records each request and answers with whatever the test has put in
 * the reply, while some tests stop it and put another listener, or none, at the same socket path.
 * Exit code 0 stands for success, 1 for a failed command or an unusable result, 2 for wrong usage
 * and 3 for a server that couldn't be used.
 */
#include "control/CLIServer.h"
#include "core/base/Version.h"
#include "core/files/Files.h"
#include "core/socket/SocketAddress.h"
#include "support/LogCapture.h"
#include "support/ManualScheduler.h"
#include "support/OtherAccount.h"
#include "support/TempDir.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

namespace kestrun {
namespace {

using testing::FieldsAre;
using testing::HasSubstr;
using testing::StartsWith;
using Items = std::vector<CLIResponse::Item>;

// Builds the null-terminated array that posix_spawn expects. The pointers lead into the given
// strings, which must stay alive and unchanged until the call is over.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (auto& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

/// Runs the real tool against a real server, which gives every request the same reply.
struct Kstr : testing::Test {
    Kstr() { server.start(); }

    /// The exit code, the standard output and the standard error.
    std::tuple<int, std::string, std::string> run(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), KSTR_PATH);
        // This is the child's whole environment, so settings and locale of the account that runs
        // the tests have no influence. XDG_DATA_HOME leads the tool to this test's settings and
        // socket.
        std::vector<std::string> environment{"XDG_DATA_HOME=" + home.path().string(), "LC_ALL=xx_XX.missing"};
        posix_spawn_file_actions_t files;
        ::posix_spawn_file_actions_init(&files);
        // Truncating lets a test run the tool several times without reading leftovers of an
        // earlier run. A symbolic link already at one of these names is followed, which the test
        // of lost output relies on.
        for (const auto& [descriptor, name] : {std::pair{STDOUT_FILENO, "out"}, {STDERR_FILENO, "err"}})
            ::posix_spawn_file_actions_addopen(&files, descriptor, (home / name).c_str(),
                                               O_WRONLY | O_CREAT | O_TRUNC, S_IRWXU);
        pid_t pid = 0;
        // Both temporary arrays live until the end of this statement, which is long enough because
        // the child has its own copy by then. A failure is returned as a number, not through
        // errno.
        const int error = ::posix_spawn(&pid, KSTR_PATH, &files, nullptr, pointersTo(arguments).data(),
                                        pointersTo(environment).data());
        ::posix_spawn_file_actions_destroy(&files);

        int status = 0;
        // The server works through the same scheduler, so polling gives it the chance to answer
        // while the tool runs. A blocking waitpid would hold up this thread instead.
        const bool ended =
            error == 0 && scheduler.pollUntil([&] { return ::waitpid(pid, &status, WNOHANG) == pid; });
        // Real exit codes are never negative, so -1 clearly marks a tool that didn't start, didn't
        // end in time or was killed by a signal.
        return {ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1, home.read("out"), home.read("err")};
    }

    LogCapture log;
    TempDir home;
    ManualScheduler scheduler;
    std::filesystem::path socket = home / "Kestrun/kstr.sock";
    CLIResponse reply = CLIResponse::success("Done");
    std::vector<CLIRequest> requests;
    // Declared last because it uses the members above: they exist before it and outlive it. The
    // reply is read at each request, so a test can change it between runs.
    CLIServer server{scheduler, socket,
                     [this](const CLIRequest& request, const CLIResponse::Completion& completion) {
                         requests.push_back(request);
                         completion(reply);
                     }};
};

TEST_F(Kstr, PrintsSuccessesToTheOutputAndFailuresToTheErrors) {
    EXPECT_THAT(run({"ws", "save", "My Layout"}), FieldsAre(0, "Done\n", ""));
    EXPECT_THAT(requests, testing::ElementsAre(CLIRequests::SaveWorkspace{"My Layout"}));

    reply = CLIResponse::failure("Nothing to undo");
    EXPECT_THAT(run({"undo"}), FieldsAre(1, "", "Nothing to undo\n"));
    // With --json even a failure goes to the standard output, so that a script finds the result in
    // one place; only the exit code still tells it apart.
    EXPECT_THAT(run({"undo", "--json"}),
                FieldsAre(1, "{\"message\":\"Nothing to undo\",\"ok\":false}\n", ""));
}

TEST_F(Kstr, HelpVersionAndUsageErrorsNeedNoServer) {
    server.stop();
    EXPECT_THAT(run({}),
                FieldsAre(0, StartsWith("kstr — control Kestrun from the command line\n\nUsage"), ""));
    EXPECT_THAT(run({"-v"}), FieldsAre(0, concat("kstr ", programVersion(), '\n'), ""));
    // The escape character becomes a space, which explains the second space after the colon. The
    // last two bytes aren't valid UTF-8, and each becomes one replacement character.
    EXPECT_THAT(run({"undo", "\x1B[2J\xC0\x9B"}),
                FieldsAre(2, "", "Unknown argument for undo:  [2J\uFFFD\uFFFD\n"));
    // Exit code 2 instead of 3 shows that the length is checked before the tool tries to connect,
    // as the server is stopped.
    EXPECT_THAT(run({"ws", "restore", std::string(70'000, 'a')}),
                FieldsAre(2, "", "The request is too long (at most 65535 bytes)\n"));

    home.write("Kestrun/settings.json", R"({"language":"ja"})");
    EXPECT_THAT(run({"tile", "--app"}), FieldsAre(2, "", "--app の値がありません\n"));
}

TEST_F(Kstr, TakesTheLanguageOnlyFromASettingsFileOfARealSize) {
    std::string settings = R"({"favorites": [], "language": "ja"})";
    for (const auto& [size, message] : {std::pair{Files::largestFile, "--app の値がありません\n"},
                                        {Files::largestFile + 1, "--app needs a value\n"}}) {
        // Trailing spaces keep the JSON valid, so size is the only difference. A file of exactly
        // the largest size still sets the language; one byte more and the message falls back to
        // English.
        settings.resize(size, ' ');
        home.write("Kestrun/settings.json", settings);
        EXPECT_THAT(run({"tile", "--app"}), FieldsAre(2, "", message)) << size;
    }
}

TEST_F(Kstr, TellsAnAbsentSilentOrForeignServerApart) {
    server.stop();
    EXPECT_THAT(
        run({"status"}),
        FieldsAre(3, "", testing::AllOf(StartsWith("Can't connect to Kestrun"), HasSubstr("kestrun &"))));

    // This reply breaks off inside a key and has no line end, so it counts as none: exit code 3.
    // The later "[]" is a complete line and valid JSON but not a reply, which gives 1. The
    // callback holds the text by reference, so assigning it changes what is sent next.
    std::string bytes = R"({"ok":true,"mess)";
    LineServer other(scheduler, socket, Log("Test"), [&](const auto&, const auto& send) { send(bytes); });
    other.start();
    EXPECT_THAT(run({"status"}), FieldsAre(3, "", "Kestrun didn't reply\n"));
    bytes = "[]\n";
    EXPECT_THAT(run({"status"}), FieldsAre(1, "", StartsWith("Couldn't read the reply")));
}

TEST_F(Kstr, AProgramThatTakesNobodyMoreIsBusyNotStopped) {
    server.stop();
    // As a program behind a flood of clients: it listens, and its queue is full.
    const auto address = SocketAddress::of(socket).value();
    const FileDescriptor listener(::socket(AF_UNIX, SOCK_STREAM, 0));
    ASSERT_EQ(::bind(listener.get(), address.get(), address.size()), 0);
    ASSERT_EQ(::listen(listener.get(), 0), 0);
    // Keeps the waiting connections open, so that their places in the queue stay taken while the
    // tool tries.
    std::vector<FileDescriptor> queue;
    for (;;) {
        FileDescriptor client(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0));
        if (::connect(client.get(), address.get(), address.size()) != 0) break;
        queue.push_back(std::move(client));
    }
    // On Linux a non-blocking connect to a Unix socket gives EAGAIN when the queue is full. A
    // different error would mean that the set-up failed for some other reason.
    ASSERT_EQ(errno, EAGAIN);

    // kstr waits a while for a place first.
    EXPECT_THAT(
        run({"status"}),
        FieldsAre(3, "",
                  "Kestrun is busy with other requests and didn't take this one; try again in a moment\n"));
}

TEST_F(Kstr, SendsNothingToASocketOfAnotherAccount) {
    if (!OtherAccount::available()) GTEST_SKIP() << "needs root, to act as another account";
    server.stop();
    // Binding creates a file, so the other account needs to enter these folders and write there.
    for (const auto& folder : {home.path(), socket.parent_path()})
        std::filesystem::permissions(folder, std::filesystem::perms::all);
    const auto address = SocketAddress::of(socket).value();
    const OtherAccount other([&] {
        const int stand = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ::bind(stand, address.get(), address.size());
        ::listen(stand, 8);
    });
    EXPECT_THAT(run({"ws", "save", "Dev"}),
                FieldsAre(3, "", socket.native() + " belongs to another account; nothing was sent\n"));
}

TEST_F(Kstr, AlignsListingsByTheWidthOfTheirCharacters) {
    // The names take 6, 4 and 2 columns: a wide character or emoji counts 2, a combining accent 0.
    // The column is therefore 6 wide plus 2 spaces, whatever the number of bytes. An empty last
    // cell leaves no spaces at the line's end.
    reply = {true, "3 group(s)",
             Items{{{"name", "開発用"}, {"running", "2"}, {"apps", "a,b"}},
                   {{"name", "Cafe\u0301"}, {"running", "0"}, {"apps", ""}},
                   {{"name", "🚀"}, {"running", "10"}, {"apps", "c"}}}};
    EXPECT_THAT(run({"groups"}), FieldsAre(0,
                                           "NAME    RUNNING  APPS\n"
                                           "開発用  2        a,b\n"
                                           "Cafe\u0301    0\n"
                                           "🚀      10       c\n"
                                           "3 group(s)\n",
                                           ""));
    // Without items there is no heading either, just the message.
    reply = {true, "0 group(s)", Items{}};
    EXPECT_THAT(run({"groups"}), FieldsAre(0, "0 group(s)\n", ""));
}

TEST_F(Kstr, ControlCharactersNeverReachTheTerminal) {
    // In the table each control or direction character, the line feed included, becomes one space,
    // so an item stays on one line. JSON escapes them instead and loses nothing.
    reply = {true, "1\a", Items{{{"title", "a\x1B[2J\nb\u009Bc\x7F\u202E\u2066."}}}};
    EXPECT_THAT(run({"windows"}), FieldsAre(0, "TITLE\na [2J b c   .\n1 \n", ""));
    EXPECT_THAT(
        run({"windows", "--json"}),
        FieldsAre(0,
                  R"({"items":[{"title":"a\u001b[2J\nb\u009bc\u007f\u202e\u2066."}],"message":"1\u0007",)"
                  R"("ok":true})"
                  "\n",
                  ""));
}

TEST_F(Kstr, LostOutputIsAFailure) {
    // Opening /dev/full succeeds but each write to it fails as if the disk were full, so the tool
    // has to check its writes to notice.
    std::filesystem::create_symlink("/dev/full", home / "out");
    EXPECT_THAT(run({"status"}), FieldsAre(1, "", StartsWith("Couldn't write the result")));
}

} // namespace
} // namespace kestrun
