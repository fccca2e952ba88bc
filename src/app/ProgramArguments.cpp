/*
 * Sorts the words of the command line into links, help, version or a usage error, and writes the
 * texts that go with them. read() only decides and prints nothing; its usage error can be given to
 * complaint(), which words it for the user. The functions keep no state and the texts are returned
 * as strings, so the caller chooses where they go.
 */
#include "app/ProgramArguments.h"

#include "core/base/Version.h"
#include "core/cli/URLCommand.h"
#include "core/text/Concat.h"
#include "core/text/Excerpt.h"
#include "core/text/Localization.h"
#include "core/text/URLComponents.h"

#include <algorithm>

namespace kestrun::ProgramArguments {

// All words are checked before any is obeyed, so one bad word refuses the whole line: --help
// followed by an unknown option gives a usage error. Among known options the first one wins, so
// --version --help means the version, and links beside an option are dropped. No words at all give
// an empty list of links.
Meaning read(const std::vector<std::string>& words) {
    const auto isOption = [](const std::string& word) { return word.starts_with('-'); };
    const auto isKnown = [](const std::string& word) {
        return word == "--help" || word == "-h" || word == "--version";
    };
    // A word that starts with a dash is judged as an option, any other as a link. The first bad
    // word is the one reported.
    const auto refused = std::ranges::find_if(words, [&](const std::string& word) {
        return isOption(word) ? !isKnown(word) : !URLComponents::hasScheme(word, URLCommand::scheme);
    });
    if (refused != words.end())
        return UsageError{*refused, isOption(*refused) ? UsageError::unknownOption : UsageError::foreignLink};
    const auto first = std::ranges::find_if(words, isOption);
    if (first == words.end()) return Links{words};
    if (*first == "--version") return Version{};
    return Help{};
}

std::string complaint(const UsageError& error) {
    const auto hint = L("（kestrun --help で使い方を表示します）", " (kestrun --help shows the usage)");
    // A link is shortened for the message, while an option is shown whole.
    if (error.kind == UsageError::foreignLink)
        return L(concat("kestrun:// のリンクではありません：", excerpt(error.word), hint),
                 concat("not a kestrun:// link: ", excerpt(error.word), hint));
    return L(concat("不明なオプションです：", error.word, hint), concat("unknown option ", error.word, hint));
}

std::string usage() {
    return L(
        "使い方：kestrun [kestrun://… のリンク…]\n"
        "\n"
        "Kestrun はトレイに常駐し、ほかのアプリのウインドウを並べます（ショートカット・配置パネル・"
        "ドラッグ・ルール・ワークスペース）。\n"
        "リンクなしで起動するとトレイで動き始めます。すでに動いているときは何もしません。\n"
        "kestrun://tile?all のようなリンクは、動いている Kestrun に渡します（動いていなければ起動します）。"
        "ほかの種類のリンクは受け付けず、何も起動しません。\n"
        "\n"
        "  -h, --help    この説明を表示して終了する\n"
        "      --version バージョンを表示して終了する\n"
        "\n"
        "コマンドラインからの操作は kstr help で説明しています。",
        "Usage: kestrun [kestrun://… link…]\n"
        "\n"
        "Kestrun sits in the tray and arranges other programs' windows: by hot key, from a layout panel, by "
        "dragging onto a grid, by rule and from saved workspaces.\n"
        "Without a link it starts in the tray, or does nothing when it is running already.\n"
        "A link such as kestrun://tile?all is handed to the running Kestrun, which is started first when "
        "needed. A link of any other kind is refused, and nothing is started.\n"
        "\n"
        "  -h, --help    show this and exit\n"
        "      --version show the version and exit\n"
        "\n"
        "The command-line tool is explained by: kstr help");
}

std::string versionLine() {
    const auto build = programBuild();
    // Without a build the brackets are left out too.
    return build.empty() ? concat("kestrun ", programVersion())
                         : concat("kestrun ", programVersion(), " (", build, ")");
}

} // namespace kestrun::ProgramArguments
