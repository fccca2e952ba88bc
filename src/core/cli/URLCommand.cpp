/*
 * Turns a URL into the words that `kstr` would be given and has the command-line parser judge
 * them, so both ways in share one grammar. The host becomes the first word, the path's pieces
 * follow, and the query's parameters become options. Only a parsed request that answers with no
 * results is returned; other outcomes end in a thrown `CLIUsageError`.
 */
#include "core/cli/URLCommand.h"

#include "core/cli/CLIParser.h"
#include "core/text/Excerpt.h"
#include "core/text/Pieces.h"
#include "core/text/URLComponents.h"
#include "core/text/Unicode.h"

#include <map>

namespace kestrun {
namespace {

using Parameters = std::map<std::string, std::string>;

constexpr auto allowedOptions =
    std::to_array<std::string_view>({"app", "group", "area", "grid", "from", "to", "title", "screen"});

// The map sorts by name, so options reach the parser in that order, whatever the URL's. A repeated
// name is refused rather than letting one value win: `app=A&app=B` throws.
Parameters parametersOf(const URLComponents& url) {
    Parameters parameters;
    for (const auto& [name, value] : url.queryItems)
        if (!parameters.emplace(name, value).second)
            throw CLIUsageError{L("同じパラメータが 2 回あります：", "Parameter appears twice: ") +
                                excerpt(name)};
    return parameters;
}

/// Takes a yes-or-no parameter out. `whenEmpty` is what it means without a value, if that is allowed.
std::optional<bool> takeFlag(Parameters& parameters, const std::string& name, std::optional<bool> whenEmpty) {
    // Extracting removes the entry, so the loop in `wordsOf` doesn't meet it later and refuse it
    // as unknown.
    const auto parameter = parameters.extract(name);
    if (!parameter) return std::nullopt;
    const auto value = Unicode::lowercased(parameter.mapped());
    if (value == "true" || value == "1" || value == "yes") return true;
    if (value == "false" || value == "0" || value == "no") return false;
    if (value.empty() && whenEmpty.has_value()) return whenEmpty;
    throw CLIUsageError{name + L(" は true か false で指定してください", " must be true or false")};
}

/// The words that `kstr` would be given for the same request.
std::vector<std::string> wordsOf(const URLComponents& url) {
    std::vector words{url.host};
    for (const auto piece : split(url.path, "/")) words.emplace_back(piece);

    auto parameters = parametersOf(url);
    // `name` and `launch` are taken out for workspace words only; with another command they stay
    // in the map and are refused below. `name=Dev&launch=no` adds `Dev` and `--no-launch`.
    if (CLIParser::isWorkspaceWord(url.host)) {
        if (const auto name = parameters.extract("name")) words.push_back(name.mapped());
        if (!takeFlag(parameters, "launch", std::nullopt).value_or(true)) words.emplace_back("--no-launch");
    }
    if (takeFlag(parameters, "all", true).value_or(false)) words.emplace_back("--all");
    // What is left must be an option that takes a value: `tile?group=Dev` gives `tile`, `--group`,
    // `Dev`. The value stays one word, even with spaces in it.
    for (const auto& [name, value] : parameters) {
        if (std::ranges::find(allowedOptions, name) == allowedOptions.end())
            throw CLIUsageError{L("不明なパラメータです：", "Unknown parameter: ") + excerpt(name)};
        words.push_back("--" + name);
        words.push_back(value);
    }
    return words;
}

// A new request type that answers with results must be added here, or `request` would accept it
// from a URL.
bool answersWithResults(const CLIRequest& request) {
    using namespace CLIRequests;
    return std::holds_alternative<Windows>(request) || std::holds_alternative<Status>(request) ||
           std::holds_alternative<Groups>(request) || std::holds_alternative<Workspaces>(request);
}

} // namespace

CLIRequest URLCommand::request(std::string_view url) {
    if (!URLComponents::hasScheme(url, scheme))
        throw CLIUsageError{L("kestrun:// の URL ではありません", "Not a kestrun:// URL")};
    const auto components = URLComponents::parse(url);
    if (components && !components->isText())
        throw CLIUsageError{
            L("URL が正しいテキストではありません（% エスケープは UTF-8 の文字を表す必要があります）",
              "The URL isn't valid text (its %-escapes must form UTF-8 characters)")};
    // A URL that couldn't be parsed skips the text check above and gets this message too.
    if (!components || components->host.empty())
        throw CLIUsageError{L("URL にコマンドがありません（例：kestrun://tile）",
                              "The URL has no command (for example, kestrun://tile)")};

    const auto command = CLIParser::parse(wordsOf(*components));
    const auto* parsed = std::get_if<CLICommands::Request>(&command);
    if (parsed && !answersWithResults(parsed->request)) return parsed->request;

    auto refusal = L("URL では使えないコマンドです：", "This command isn't available from URLs: ") +
                   excerpt(components->host);
    if (parsed)
        refusal +=
            L("（結果を返せないため。kstr を使ってください）", " (results can't be returned; use kstr)");
    throw CLIUsageError{refusal};
}

} // namespace kestrun
