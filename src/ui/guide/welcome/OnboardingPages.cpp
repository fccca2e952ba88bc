/*
 * Builds the page for the model's current step out of small shared blocks such as headings,
 * feature rows, numbered steps and a prominent button. current() picks the page, and each page
 * function reads its facts from the arguments and keeps no state. A page therefore shows the facts
 * of the moment it was built, and it has to be built again when the model changes. Button presses
 * leave through OnboardingActions, so nothing here changes the model directly.
 */
#include "ui/guide/welcome/OnboardingPages.h"

#include "ui/guide/GuideBlocks.h"
#include "ui/guide/welcome/OnboardingModel.h"
#include "ui/kit/controls/Button.h"
#include "ui/kit/labels/IconView.h"
#include "ui/kit/labels/NoteText.h"
#include "ui/kit/labels/SymbolView.h"
#include "ui/kit/layout/Stack.h"
#include "ui/kit/look/AppIcon.h"

namespace kestrun::OnboardingPages {

using namespace GuideBlocks;

namespace {

// The pages go through here, so they share the same space at the top and the same gap of 14
// between blocks.
QLayout* page(const std::vector<Stack::Item>& blocks) {
    return withSpaceAbove(6, Stack::column(14, blocks));
}

Label* heading(std::string_view text) {
    return paragraph(text, Font::scaled(TextStyle::title2, QFont::DemiBold));
}

Label* body(std::string_view text) {
    return paragraph(text, Font::scaled(TextStyle::body));
}

QLayout* success(std::string_view text) {
    return symbolLabel("checkmark.circle.fill", text, Font::scaled(TextStyle::headline), Color::green);
}

// The symbol sits in a box of fixed size, so that the words of stacked rows start at the same
// distance from the left, however wide each symbol is. It is aligned to the top, beside the title,
// when the text wraps.
QLayout* feature(std::string_view symbol, std::string_view title, std::string_view text) {
    auto* picture = new SymbolView(symbol, 22, Color::accent);
    picture->setFixedSize(34, 26);
    auto* words = Stack::column(2, {new Label(title, TextStyle::headline), new NoteText(text)});
    return Stack::row(12, {{picture, 0, Qt::AlignTop}, {words, 1}});
}

// The number comes from the caller and isn't counted, so steps that are added or moved have to be
// renumbered by hand.
QLayout* step(int number, std::string_view text) {
    const QFont font = Font::scaled(TextStyle::callout, QFont::DemiBold);
    return listEntry(8, badge(number, 24, font, Color::primary, Color::accent.opacity(0.18)), body(text));
}

QLayout* tryRow(const ManualKeys& keys, const Command& command, std::string_view text) {
    // The chips line up on the left, and a mark follows its chip.
    auto* chip = shortcutChip(keys.shortcut(command), keys.isTaken(command), Qt::RightEdge);
    // The chip gets a cell of its own, so that it can keep its natural width while the cell
    // reserves the width of the column.
    auto* cell = Stack::widget(Stack::row(0, {{chip, 0, Qt::AlignLeft}}));
    // 110 is a minimum. A chip that needs 80 still gets a cell of 110, so the texts line up, while
    // one that needs 140 gets 140. It isn't cut off then, but the text of that row starts further
    // right.
    cell->setFixedWidth(std::max(110, chip->sizeHint().width()));
    return Stack::row(12, {cell, {body(text), 1}});
}

/// A prominent button with a remark beside it.
QLayout* callToAction(std::string_view title, const std::function<void()>& action, Stack::Item remark) {
    // This replaces whatever stretch the caller gave. The remark takes the free width, and the
    // button isn't pulled wide.
    remark.stretch = 1;
    return withSpaceAbove(4, Stack::row(12, {new Button(title, action, Button::Kind::prominent), remark}));
}

QLayout* welcome() {
    auto* words =
        Stack::column(4, {heading(L("ウインドウを、ぴったり並べる", "Fit your windows neatly")),
                          new NoteText(L("Kestrun はメニューバーに常駐します。できることは大きく 3 つです。",
                                         "Kestrun lives in the menu bar. It does three things."))});
    return page({
        Stack::row(14, {new IconView(appIcon(), 56), {words, 1, Qt::AlignVCenter}}),
        feature("rectangle.split.3x1", L("まとめて並べる", "Arrange at once"),
                L("開いているウインドウを、キー 1 つで重ならないように並べます。",
                  "Lay out your open windows side by side with one key.")),
        feature("cursorarrow.and.square.on.square.dashed",
                L("思った場所に置く", "Put a window where you want"),
                L("キー・マウスのドラッグ・配置パネルのマス目で、1 枚を好きな位置と大きさに置きます。",
                  "Use keys, dragging, or the layout panel's grid to place a window exactly.")),
        feature("square.and.arrow.down.on.square", L("覚えて、すぐ戻す", "Remember and restore"),
                L("作業ごとの並べ方を保存して、あとでワンクリックで元どおりにします。",
                  "Save the layout for each task and bring it back with one click.")),
    });
}

QLayout* permissionGranted() {
    return withSpaceAbove(4, success(L("許可されました", "Access granted")));
}

// Nothing here checks for access. The waiting line stays until the page is built again with
// trusted set, and then permissionGranted() takes its place.
QLayout* permissionAwaited(const OnboardingActions& actions) {
    auto* waiting = symbolLabel("hourglass", L("許可を待っています…", "Waiting for access…"),
                                Font::scaled(TextStyle::body), Color::secondary);
    return Stack::column(
        14,
        {
            callToAction(L("システム設定を開く", "Open System Settings"), actions.onOpenSettings, waiting),
            new NoteText(L(
                "一覧に Kestrun が見つからないときは、＋ ボタンでアプリケーションフォルダの Kestrun を加えてください。",
                "If Kestrun isn't in the list, add it from the Applications folder with the + button.")),
        });
}

// The heading and the steps stay the same in both states, and only the last block depends on
// trusted. The third step's promise is kept by OnboardingController::checkPermission(), which
// turns the page a short pause after it sees the access, so the user has time to read that it was
// granted.
QLayout* permission(bool trusted, const OnboardingActions& actions) {
    auto* steps = Stack::column(
        6, {
               step(1, L("下の「システム設定を開く」を押します。", "Click Open System Settings below.")),
               step(2, L("「アクセシビリティ」の一覧で Kestrun をオンにします。",
                         "Turn on Kestrun in the Accessibility list.")),
               step(3, L("許可されると、この画面が自動で次へ進みます。",
                         "Once allowed, this window moves on by itself.")),
           });
    return page({
        heading(L("アクセシビリティの許可が必要です", "Accessibility access is needed")),
        new NoteText(L(
            "ほかのアプリのウインドウを動かしたり大きさを変えたりするために、macOS の「アクセシビリティ」の許可を使います。画面の内容を読み取ったり、外部に送ったりはしません。設定や保存した配置は、この Mac の中だけに保存します。",
            "Kestrun uses macOS Accessibility access to move and resize other apps' windows. It doesn't read what's on your screen or send anything out. Settings and saved layouts stay on this Mac.")),
        steps,
        trusted ? permissionGranted() : permissionAwaited(actions),
    });
}

// Expects at least one feature, because the text announces a list. tiling() calls it only when
// there is one.
QLayout* tilingOn(const OnboardingModel::Features& features, const OnboardingActions& actions) {
    auto* list = Stack::column(6);
    for (const SystemTilingFeature each : features)
        list->addLayout(
            listEntry(8, new SymbolView("circle.fill", 6, Color::secondary), body(titleOf(each))));
    return Stack::column(
        14,
        {
            new NoteText(L(
                "macOS にも、ウインドウを画面の端までドラッグしたときに並べる機能があります。Kestrun のドラッグ配置と同じ操作に反応するため、オンのままだと配置がずれることがあります。次の機能がオンになっています。",
                "macOS can also tile windows when you drag them to the screen edge. It reacts to the same drags as Kestrun, so windows may land out of place while it's on. These features are on:")),
            list,
            callToAction(L("オフにする（おすすめ）", "Turn Off (Recommended)"), actions.onTurnOffTiling,
                         new NoteText(L("オンのままにするなら「次へ」", "To keep it on, click Next"))),
            new NoteText(L("オフにした機能は、設定の「一般」でいつでも元に戻せます。",
                           "You can turn them back on anytime in Settings > General.")),
        });
}

// byTheGuide tells apart two ways to reach an empty list. With true the user has just pressed the
// button and reads that it worked. With false the features were found off without it, so the text
// only says that there is nothing to do.
QLayout* tilingOff(bool byTheGuide) {
    return Stack::column(
        14,
        {
            success(byTheGuide
                        ? L("オフにしました", "Turned off")
                        : L("オフになっています。このまま次へ進めます。", "It's off. You're good to go.")),
            new NoteText(L(
                "Kestrun でオフにした機能は、設定の「一般」でいつでも元に戻せます。Kestrun を削除する前にも、そこで戻してください。",
                "You can turn features Kestrun turned off back on anytime in Settings > General. Do this before you delete Kestrun, too.")),
        });
}

// The list alone decides which page appears. If two features were on and the button left one of
// them on, the page offers the button again and lists just that one. If it left none, the
// confirmation appears.
QLayout* tiling(const OnboardingModel& model, const OnboardingActions& actions) {
    return page({
        heading(L("macOS のタイル機能", "macOS window tiling")),
        model.tiling().empty() ? tilingOff(model.tilingTurnedOff()) : tilingOn(model.tiling(), actions),
    });
}

// The rows show the shortcuts from the ManualKeys given to OnboardingModel::restart(), not fixed
// key names, so they follow the keys the user has set. The legend for the modifier symbols comes
// last, below the chips it explains.
QLayout* tryIt(const ManualKeys& keys) {
    auto* rows = Stack::column(
        10, {
                tryRow(keys, PresetCommand::left,
                       L("左半分に置く（続けて押すと 1/3 → 2/3）",
                         "Move to the left half (press again for 1/3 → 2/3)")),
                tryRow(keys, Command::tileFrontmostApp,
                       L("そのアプリのウインドウをまとめて並べる", "Arrange all of that app's windows")),
                tryRow(keys, Command::showHUD,
                       L("配置パネルを開く（ウインドウを選んで、マス目や並べ方で置く）",
                         "Open the layout panel (pick windows and place them on the grid)")),
                tryRow(keys, Command::undo, L("元に戻す", "Undo")),
                modifierLegend(),
            });
    return page({
        heading(L("試してみましょう", "Give it a try")),
        new NoteText(L(
            "ほかのアプリのウインドウをクリックして前に出してから、次のキーを押してみてください。この画面は開いたままで大丈夫です。",
            "Click another app's window to bring it forward, then press these keys. You can leave this window open.")),
        rows,
        new NoteText(L("キーは設定の「ショートカット」で変えられます。",
                       "You can change the keys in Settings > Shortcuts.")),
    });
}

// The spacer beside the manual button takes the rest of the row, so the button stays at the left
// in its natural width.
QLayout* done(const OnboardingActions& actions) {
    auto* manual = new Button(L("マニュアルを開く", "Open Manual"), actions.onOpenManual);
    return page({
        heading(L("準備ができました", "You're all set")),
        new NoteText(L(
            "Kestrun のメニューは、画面上のメニューバーのアイコンから開けます。ドラッグで置く・並べ方を保存するなど、ほかの使い方はマニュアルの早見表から探せます。",
            "Open Kestrun's menu from its icon in the menu bar. To find other ways to use it, such as placing by dragging or saving layouts, see the quick guide in the manual.")),
        feature("menubar.rectangle", L("メニューバーのアイコン", "Menu bar icon"),
                L("配置パネル・保存したもの・設定・マニュアルはここから。",
                  "The panel, saved items, settings and manual are all here.")),
        feature(
            "book", L("マニュアル", "Manual"),
            L("やりたいことから、使う機能を選べます。", "Find the right feature from what you want to do.")),
        withSpaceAbove(4, Stack::row(0, {manual, Stack::spacer()})),
    });
}

} // namespace

QLayout* current(const OnboardingModel& model, const OnboardingActions& actions) {
    // There is no default case, so a compiler that warns about unhandled enumerators will point
    // here when a step is added. The last page is returned after the switch, which gives the
    // function a result on every path.
    switch (model.step()) {
    case OnboardingStep::welcome: return welcome();
    case OnboardingStep::permission: return permission(model.trusted(), actions);
    case OnboardingStep::tiling: return tiling(model, actions);
    case OnboardingStep::tryIt: return tryIt(model.keys());
    case OnboardingStep::done: break;
    }
    return done(actions);
}

} // namespace kestrun::OnboardingPages
