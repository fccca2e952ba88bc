#include "platform/linux/services/AutostartEntry.h"

#include "core/files/Files.h"
#include "core/files/UserFolders.h"
#include "core/text/Concat.h"
#include "platform/linux/services/gio/GLibOwned.h"

namespace kestrun {
namespace {

namespace fs = std::filesystem;

constexpr const char* group = G_KEY_FILE_DESKTOP_GROUP;

/// One argument of an Exec line.
std::string quotedArgument(std::string_view argument) {
    std::string text = "\"";
    for (const char character : argument) {
        if (std::string_view("\"`$\\").find(character) != std::string_view::npos) text += '\\';
        if (character == '%') text += '%';
        text += character;
    }
    return text + '"';
}

std::string commandLine(const std::string& executable) {
    if (executable.find_first_of("%=") == std::string::npos) return quotedArgument(executable);
    // A program's name may not contain "=", and session managers look it up before they turn "%%" back into
    // "%". Such a path travels as an argument, which the shell never interprets.
    return concat("/bin/sh -c ", quotedArgument("exec \"$0\""), ' ', quotedArgument(executable));
}

/// Also recognises an entry that the user made, with the program's plain name or a link to it.
bool starts(const char* command, const fs::path& executable) {
    if (command == commandLine(executable)) return true;
    char** words = nullptr;
    if (!g_shell_parse_argv(command, nullptr, &words, nullptr)) return false;
    const GLibOwned<char*> arguments(words);
    const GLibOwned<char> program(g_find_program_in_path(*arguments));
    std::error_code ignored;
    return program && fs::equivalent(program.get(), executable, ignored);
}

bool flag(GKeyFile* entry, const char* key, bool whenAbsent) {
    if (!g_key_file_has_key(entry, group, key, nullptr)) return whenAbsent;
    return g_key_file_get_boolean(entry, group, key, nullptr);
}

} // namespace

AutostartEntry::AutostartEntry()
    : AutostartEntry(UserFolders::config() / "autostart" / "kestrun.desktop", fileBehind("/proc/self/exe")) {}

fs::path AutostartEntry::fileBehind(const fs::path& link) {
    std::error_code ignored;
    std::string path = fs::read_symlink(link, ignored);
    // The kernel marks a file that is gone so, and what starts at the next login is what is there now.
    constexpr std::string_view gone = " (deleted)";
    if (path.ends_with(gone) && !fs::exists(path, ignored)) path.resize(path.size() - gone.size());
    return path;
}

bool AutostartEntry::isEnabled() {
    const GLibOwned<GKeyFile> entry(g_key_file_new());
    if (!g_key_file_load_from_file(entry.get(), file_.c_str(), G_KEY_FILE_NONE, nullptr)) return false;
    if (flag(entry.get(), "Hidden", false) || !flag(entry.get(), "X-GNOME-Autostart-enabled", true))
        return false;
    const GLibOwned<char> command(g_key_file_get_string(entry.get(), group, "Exec", nullptr));
    return command && starts(command.get(), executable_);
}

std::optional<std::string> AutostartEntry::setEnabled(bool enabled) {
    std::error_code error;
    if (enabled)
        error = write();
    else
        fs::remove(file_, error);
    if (error) return error.message();
    return std::nullopt;
}

std::error_code AutostartEntry::write() const {
    if (executable_.empty()) return std::make_error_code(std::errc::no_such_file_or_directory);
    if (!g_utf8_validate(executable_.c_str(), -1, nullptr))
        return std::make_error_code(std::errc::illegal_byte_sequence);

    const std::string command = commandLine(executable_);
    // Once the program is removed, as by the package manager, the session skips the entry.
    const std::pair<const char*, const char*> fields[] = {
        {"Type", "Application"},          {"Name", "Kestrun"},       {"Icon", "kestrun"},
        {"TryExec", executable_.c_str()}, {"Exec", command.c_str()}, {"StartupNotify", "false"},
    };
    const GLibOwned<GKeyFile> entry(g_key_file_new());
    for (const auto& [key, value] : fields) g_key_file_set_string(entry.get(), group, key, value);
    const GLibOwned<char> contents(g_key_file_to_data(entry.get(), nullptr, nullptr));

    // A link would lead to the installed entry, which is not ours to overwrite.
    if (std::error_code ignored; fs::is_symlink(file_, ignored)) fs::remove(file_, ignored);
    return Files::write(file_, contents.get());
}

} // namespace kestrun
