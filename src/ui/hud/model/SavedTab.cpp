/*
 * Supplies the symbol and the wording for the tabs of saved items, in Japanese and English. The
 * public functions look up a tab's row through facts() and return its symbol or one of its texts.
 * The language is chosen by L() at the time of the call, so the table itself holds both and can be
 * built at compile time.
 */
#include "ui/hud/model/SavedTab.h"

namespace kestrun::SavedTabs {
namespace {

struct Text {
    std::string_view ja;
    std::string_view en;

    std::string localized() const { return L(ja, en); }
};

struct Facts {
    std::string_view symbol;
    Text shortTitle;
    Text summary;
    Text hint;
    // May be left out of a row, as the first one does; both languages are then empty.
    Text editTitle = {};
};

// The rows stand in the order of SavedTab, because facts() uses the enum value as the index:
// groups is 2 and gets the third row.
constexpr auto table = std::to_array<Facts>({
    {"star",
     {"位置", "Places"},
     {"選んだウインドウを、保存した位置に置く", "Put the selected window in a saved spot"},
     {"マス目や並べ方で置いたあと ＋ で保存。クリックで選んだウインドウをその位置に置く。",
      "Place a window, then press + to save it. Click a favorite to use it again."}},
    {"rectangle.3.group",
     {"ワークスペース", "Spaces"},
     {"画面全体の配置を保存して、あとで戻す", "Save every window's layout and bring it back"},
     {"＋ で今の配置を保存。クリックで復元。", "Press + to save the current layout. Click to restore."},
     {"ワークスペースを管理…", "Manage Workspaces…"}},
    {"square.stack.3d.up",
     {"グループ", "Groups"},
     {"決めたアプリの組み合わせを、まとめて並べる", "Tile a set of apps together"},
     {"ウインドウを選んで ＋ で、そのアプリたちのグループを作る。クリックでまとめて並べる。",
      "Select windows and press + to group their apps. Click a group to tile it."},
     {"グループを編集…", "Edit Groups…"}},
    {"wand.and.stars",
     {"ルール", "Rules"},
     {"新しく開いたウインドウを、自動で決まった位置に置く", "Place new windows automatically"},
     {"ウインドウを選び、位置を使ってから ＋ で、そのアプリの新しいウインドウを同じ位置に置くルールを作る。",
      "Select a window, place it, then press + to put that app's new windows there."},
     {"ルールを編集…", "Edit Rules…"}},
});
// Catches a tab added without a row, but not rows in the wrong order.
static_assert(table.size() == allCases<SavedTab>().size());

const Facts& facts(SavedTab tab) {
    return table[static_cast<std::size_t>(tab)];
}

} // namespace

std::string_view symbol(SavedTab tab) {
    return facts(tab).symbol;
}

std::string shortTitle(SavedTab tab) {
    return facts(tab).shortTitle.localized();
}

std::string summary(SavedTab tab) {
    return facts(tab).summary.localized();
}

std::string hint(SavedTab tab) {
    return facts(tab).hint.localized();
}

std::string editTitle(SavedTab tab) {
    return facts(tab).editTitle.localized();
}

} // namespace kestrun::SavedTabs
