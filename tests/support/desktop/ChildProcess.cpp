/*
 * Starts a program with fork and exec, its output going to two in-memory files that can be read at
 * any time, even after it has ended. Waiting only looks at the exit status; the process is reaped
 * in the destructor alone, so its id stays valid for as long as the object lives.
 */
#include "support/desktop/ChildProcess.h"

#include "core/text/Concat.h"
#include "core/text/Pieces.h"
#include "support/desktop/Eventually.h"

#include <csignal>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>

namespace kestrun {
namespace {

/// Unlike a pipe, a file never makes the writer wait for us.
FileDescriptor memoryFile() {
    FileDescriptor file(memfd_create("output", MFD_CLOEXEC));
    fcntl(file.get(), F_SETFL, O_APPEND);
    return file;
}

std::string contents(const FileDescriptor& file) {
    std::string text;
    char buffer[4096];
    // Each call reads from the start. pread leaves alone the file offset, which the child shares.
    for (ssize_t count; (count = pread(file.get(), buffer, sizeof buffer, std::ssize(text))) > 0;)
        text.append(buffer, static_cast<std::size_t>(count));
    return text;
}

std::vector<char*> pointersTo(ChildProcess::Arguments& words) {
    std::vector<char*> pointers;
    for (auto& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

ChildProcess::Arguments withInherited(const ChildProcess::Arguments& own) {
    auto all = own;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view inherited = *entry;
        // The name keeps its equals sign, so a given "HOME=/x" replaces the inherited HOME but not
        // HOMEPAGE.
        const auto name = inherited.substr(0, inherited.find('=') + 1);
        if (std::ranges::none_of(own, [&](const auto& given) { return given.starts_with(name); }))
            all.emplace_back(inherited);
    }
    return all;
}

} // namespace

ChildProcess::ChildProcess(Arguments command, Arguments environment)
    : output_(memoryFile()), errors_(memoryFile()) {
    environment = withInherited(environment);
    // The pointers are made before the fork, to spare the child any allocation, and they lead into
    // the strings of both lists, which must not change from here on.
    const auto argumentPointers = pointersTo(command);
    const auto environmentPointers = pointersTo(environment);
    const FileDescriptor nothing(open("/dev/null", O_RDONLY | O_CLOEXEC));
    const pid_t parent = getpid();

    pid_ = fork();
    if (pid_ < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (pid_ > 0) return;
    // A new session also makes a new process group whose id is the child's pid, which the
    // destructor relies on.
    setsid();
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The copies made by dup2 stay open across exec, while the originals close.
    dup2(nothing.get(), STDIN_FILENO);
    dup2(output_.get(), STDOUT_FILENO);
    dup2(errors_.get(), STDERR_FILENO);
    // The death signal covers only a parent that dies after it was set. One that died before shows
    // in a changed parent id, and then nothing is started.
    if (getppid() == parent)
        execvpe(argumentPointers[0], argumentPointers.data(), environmentPointers.data());
    constexpr int notFound = 127;
    // Reached when exec fails too. Unlike exit, this doesn't run the exit handlers or flush the
    // buffers copied from the parent.
    _exit(notFound);
}

ChildProcess::~ChildProcess() {
    // A moment's grace lets a server remove its socket.
    signal(SIGTERM);
    // A stopped process acts on SIGTERM only once it is continued.
    signal(SIGCONT);
    std::ignore = eventually([this] { return exitStatus().has_value(); }, std::chrono::milliseconds(500));
    // The negative id reaches the whole group. The next call is for a child that hasn't made its
    // group yet.
    kill(-pid_, SIGKILL);
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

ChildProcess::Result ChildProcess::run(Arguments command, Arguments environment) {
    // Taken now, since the command is moved away on the next line.
    const std::string line = joined(command, " ");
    ChildProcess process(std::move(command), std::move(environment));
    const auto status = process.wait();
    if (!status) throw std::runtime_error(concat(line, " did not end"));
    return {*status, process.output(), process.errors()};
}

std::string ChildProcess::check(const Arguments& command) {
    const auto result = run(command);
    if (result.status != 0)
        throw std::runtime_error(
            concat(joined(command, " "), " ended with ", result.status, ": ", result.errors));
    return result.output;
}

void ChildProcess::signal(int number) {
    kill(pid_, number);
}

std::optional<int> ChildProcess::exitStatus() {
    // The process is left unreaped, so that its id can't pass to a stranger while we may still signal it.
    siginfo_t info{};
    // While the program runs, waitid succeeds but leaves the process id at zero.
    if (waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid == 0)
        return std::nullopt;
    // Exiting with 3 gives 3; being killed by signal 9 gives 137.
    return info.si_code == CLD_EXITED ? info.si_status : 128 + info.si_status;
}

std::optional<int> ChildProcess::wait() {
    std::ignore = eventually([this] { return exitStatus().has_value(); });
    return exitStatus();
}

std::string ChildProcess::output() const {
    return contents(output_);
}

std::string ChildProcess::errors() const {
    return contents(errors_);
}

} // namespace kestrun
