#include "core/base/Overloaded.h"
#include "core/base/Version.h"
#include "core/cli/CLIParser.h"
#include "core/cli/CLIProtocol.h"
#include "core/settings/SettingsFile.h"
#include "core/socket/LineClient.h"
#include "core/text/Concat.h"
#include "kstr/Listing.h"
#include "kstr/Terminal.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace kestrun {
namespace {

enum class ExitCode { success, failure, usageError, unreachable };

/// A restore waits about ten seconds for the programs it launches, and then for each slow window.
constexpr std::chrono::seconds patience(60);
/// The program gives each client 5 s to send its request, so in a queue that moves a place soon frees. One
/// that stays full for twice as long is flooded, and the user had better hear so than wait a minute.
constexpr std::chrono::seconds placeInQueue(10);

ExitCode complain(ExitCode code, std::string_view message) {
    std::fputs((Terminal::printable(message) + '\n').c_str(), stderr);
    return code;
}

/// Output that was lost, to a full disk say, is a failure.
ExitCode printLine(const std::string& text) {
    if (std::puts(text.c_str()) != EOF && std::fflush(stdout) == 0) return ExitCode::success;
    const std::string reason = std::strerror(errno);
    return complain(ExitCode::failure, L("結果を出力できません：", "Couldn't write the result: ") + reason);
}

ExitCode printAsText(const CLIResponse& response) {
    if (!response.ok) return complain(ExitCode::failure, response.message);
    const auto table = response.items ? Listing::table(*response.items) : "";
    return printLine(table + Terminal::printable(response.message));
}

ExitCode printAsJson(const CLIResponse& response) {
    auto line = CLIProtocol::encodeLine(response);
    line.pop_back();
    const auto printed = printLine(Terminal::printableJson(line));
    return response.ok ? printed : ExitCode::failure;
}

ExitCode cannotConnect(const std::filesystem::path& socket, int error) {
    if (error == LineClient::foreignServer)
        return complain(ExitCode::unreachable,
                        L(concat(socket.native(), " は別のアカウントのものです。何も送りませんでした"),
                          concat(socket.native(), " belongs to another account; nothing was sent")));
    // Asking the user to start a program that runs would send them looking for a fault that isn't there.
    if (error == LineClient::busyServer)
        return complain(
            ExitCode::unreachable,
            L("Kestrun はほかの依頼の処理中で、受け付けられませんでした。少し待ってから、もう一度試してください",
              "Kestrun is busy with other requests and didn't take this one; try again in a moment"));
    const auto cause = concat(socket.native(), ": ", std::strerror(error));
    complain(ExitCode::unreachable, L(concat("Kestrun に接続できません（", cause, "）"),
                                      concat("Can't connect to Kestrun (", cause, ")")));
    return complain(ExitCode::unreachable,
                    L("アプリケーションメニューから、または kestrun & で起動してください",
                      "Start it from the applications menu, or run: kestrun &"));
}

ExitCode send(const CLICommands::Request& command) {
    // The program would hang up without a word, which would look as if it had stopped answering.
    const auto line = CLIProtocol::encodeLine(command.request);
    if (line.size() > LineClient::longestLine)
        return complain(ExitCode::usageError,
                        L(concat("依頼が長すぎます（", LineClient::longestLine, " バイトまで）"),
                          concat("The request is too long (at most ", LineClient::longestLine, " bytes)")));

    const auto socket = CLIProtocol::socketURL();
    auto client = LineClient::connect(socket, patience, placeInQueue);
    if (!client) return cannotConnect(socket, errno);

    const auto reply = client->send(line) ? client->receiveLine() : std::nullopt;
    if (!reply)
        return complain(ExitCode::unreachable, L("Kestrun から応答がありません", "Kestrun didn't reply"));
    try {
        const auto response = CLIProtocol::decodeLine<CLIResponse>(*reply);
        return command.json ? printAsJson(response) : printAsText(response);
    } catch (const CLIProtocol::DecodingError&) {
        return complain(ExitCode::failure,
                        L("応答を読み取れませんでした（kstr とアプリの版が違う可能性があります）",
                          "Couldn't read the reply (kstr and the app may be different versions)"));
    }
}

ExitCode run(std::vector<std::string> arguments) {
    Localization::setSettingLookup(SettingsFile::storedLanguage);
    try {
        return std::visit(
            Overloaded{
                [](const CLICommands::Request& request) { return send(request); },
                [](const CLICommands::Help&) { return printLine(CLIParser::help()); },
                [](CLICommands::Version) { return printLine(concat("kstr ", programVersion())); },
            },
            CLIParser::parse(std::move(arguments)));
    } catch (const CLIUsageError& error) {
        return complain(ExitCode::usageError, error.description);
    }
}

} // namespace
} // namespace kestrun

int main(int argc, char** argv) {
    return static_cast<int>(kestrun::run({argv + std::min(argc, 1), argv + argc}));
}
