/*
 * Holds the whole help text of `kstr` once in each language and picks one when asked. The texts
 * are plain literals that nothing checks against the parser, so a change to a command, an option
 * or an exit code has to be made in both of them by hand.
 */
#include "core/cli/CLIParser.h"

namespace kestrun {
namespace {

// The raw string starts right after its opening parenthesis and ends right after the last word, so
// there is no blank line before the text and no line break after it. Spaces and line breaks inside
// are printed as they stand. The aliases that the parser also takes, such as `list` for `windows`
// and `ws` for `workspace`, are not mentioned.
constexpr std::string_view english = R"(kstr — control Kestrun from the command line

Usage: kstr <command> [options] [--json]

Arrange
  tile [--app NAME | --group NAME | --all] [--area x,y,width,height]
                          Tile windows (default: frontmost app, display with the pointer)
                          --all tiles every app's windows on that display
  left | right | top | bottom | top-left | top-right | bottom-left | bottom-right
  maximize | center [--app NAME | --group NAME]
                          Apply a preset to the focused window
  place --grid 6x4 --from 0,0 [--to 2,3] [--app NAME] [--title TEXT] [--screen main|DISPLAY]
                          Place a window on grid cells
  next-screen [--app NAME]     Move the focused window to the next display
  undo                    Undo the last arrangement

Workspaces
  workspace list          List saved workspaces
  workspace restore NAME  Restore a workspace
  workspace save NAME [--no-launch]
                          Save the current layout (replaces a workspace with the same name)

Information
  windows [--app NAME | --group NAME | --all]   List windows that can be arranged
  groups                  List groups
  status                  Show the app's status (Accessibility access and more)

--app accepts an app name, bundle ID or pid.
--json prints the result as JSON.
Exit codes: 0 success / 1 failure / 2 usage error / 3 can't connect to the app)";

// Command words and option names stay as in the English text, because the parser knows only those;
// just the placeholders and descriptions are translated.
constexpr std::string_view japanese = R"(kstr — Kestrun をコマンドラインから操作する

使い方: kstr <コマンド> [オプション] [--json]

整列
  tile [--app 名前 | --group 名前 | --all] [--area x,y,幅,高さ]
                          ウインドウを一括整列（既定は前面アプリ、マウスのある画面）
                          --all はその画面にある、すべてのアプリのウインドウ
  left | right | top | bottom | top-left | top-right | bottom-left | bottom-right
  maximize | center [--app 名前 | --group 名前]
                          フォーカス中のウインドウを定型配置
  place --grid 6x4 --from 0,0 [--to 2,3] [--app 名前] [--title 文字列] [--screen main|画面名]
                          ウインドウをグリッドのマス目に置く
  next-screen [--app 名前]     フォーカス中のウインドウを次の画面へ
  undo                    直前の配置を元に戻す

ワークスペース
  workspace list          保存したワークスペースの一覧
  workspace restore 名前   復元する
  workspace save 名前 [--no-launch]
                          今の配置を保存（同じ名前があれば上書き）

情報
  windows [--app 名前 | --group 名前 | --all]   整列できるウインドウの一覧
  groups                  グループの一覧
  status                  アプリの状態（アクセシビリティの許可など）

--app にはアプリ名・バンドル ID・pid のどれでも指定できます。
--json を付けると結果を JSON で出力します。
終了コード: 0 成功 / 1 失敗 / 2 使い方の誤り / 3 アプリに接続できない)";

} // namespace

// The language is looked up at each call, so the text follows the current one.
std::string CLIParser::help() {
    return L(japanese, english);
}

} // namespace kestrun
