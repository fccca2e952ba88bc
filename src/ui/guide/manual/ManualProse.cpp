/*
 * Holds the manual's wording as data: a function for each topic, the situations on the start page
 * and the quick-start entries. A text is a pair, Japanese first and English second, from which
 * ManualContent picks one. An entry under `keys` names a command, and the user's own shortcut is
 * looked up for it. Keys written out inside a sentence are plain text and don't follow the
 * settings, except for {dragKey}. A section ties the parts together: situations() names it, and
 * topics() is searched for it.
 */
#include "ui/guide/manual/ManualProse.h"

namespace kestrun::ManualProse {

namespace {

// Designated initializers have to keep the order in which Topic declares its members, and a list
// that is left out stays empty. The order within a list is the order on the page: the five steps
// here get the badges 1 to 5. The last tip maps nine keys to the screen by their place on the
// keyboard: Q, at the top left, is the top left quarter, W the top half, D the right half, and S,
// in the middle, maximizes. The Japanese text tells which keys are quarters and which are halves,
// the English one leaves it at the pattern.
Topic panelTopic() {
    return {
        .section = ManualSection::panel,
        .lead = {"Kestrun のほとんどの操作を、1 つの画面で見ながら行えるパネルです。",
                 "One panel for nearly everything Kestrun does, with a live preview."},
        .uses =
            {
                {"動かす前に、仕上がりを確かめたいとき",
                 "When you want to see the result before anything moves"},
                {"複数のウインドウを、好きな形に並べたいとき",
                 "When you want several windows in a shape you choose"},
                {"お気に入り・ワークスペース・グループ・ルールを、1 か所で使いたいとき",
                 "When you want favorites, workspaces, groups and rules in one place"},
            },
        .steps =
            {
                {"ショートカットを押すか、トレイアイコンのメニューで「配置パネルを開く」を選びます。",
                 "Press its shortcut, or choose Open Layout Panel from the tray icon's menu."},
                {"左の一覧でウインドウを選びます。Ctrl（または ⌘）＋クリックで複数選べます。",
                 "Pick a window in the list on the left. Ctrl-click (or ⌘-click) to pick several."},
                {"マス目をなぞるか、「左 1/3」などのボタンや並べ方を選んで置きます。",
                 "Drag across the grid, click a button such as Left 1/3, or choose an arrangement."},
                {"まとめて並べるときは、下のカードで何を並べるかを選びます。",
                 "To tile many at once, choose what to tile with the cards below."},
                {"右のタブで、位置・ワークスペース・グループ・ルールを保存したり呼び出したりします。",
                 "Use the tabs on the right to save and recall places, workspaces, groups and rules."},
            },
        .tips =
            {
                {"「開いたままにする」をオンにすると、続けて何枚も置けます。",
                 "Turn on “Keep open” to place several windows in a row."},
                {"一覧の行をドラッグするか ⌥↑・⌥↓ を押すと、重なり順を変えられます。",
                 "Drag a row, or press ⌥↑ or ⌥↓, to change which window lies in front."},
                {"上の帯をドラッグするとパネルが動き、ダブルクリックで中央に戻ります。",
                 "Drag the top bar to move the panel, and double-click it to recenter."},
                {"Q W E / A S D / Z X C は画面と同じ並びです。四隅は 1/4、上下左右は半分、S は最大化。",
                 "Q W E / A S D / Z X C mirror the screen: quarters and halves, with S to maximize."},
            },
        .keys =
            {
                {Command::showHUD, {"配置パネルを開く", "Open Layout Panel"}},
            },
    };
}

// The first step quotes the menu entry, Open Mini Palette, and the key list repeats it as its
// label, so a new title has to go into both places and both languages. The step says only "its
// shortcut" and names no key, because the user may have changed it; the key list shows the current
// one.
Topic paletteTopic() {
    return {
        .section = ManualSection::palette,
        .lead = {"マウスのある場所に出る小さなパレットで、前面のウインドウをすぐに置けます。",
                 "A small palette at the pointer to place the front window right away."},
        .uses =
            {
                {"いま使っているウインドウだけを動かしたいとき",
                 "When you only want to move the window you're working in"},
                {"配置パネルを開かずに、マス目で細かく置きたいとき",
                 "When you want the grid's precision without opening the panel"},
            },
        .steps =
            {
                {"ショートカットを押すか、トレイアイコンのメニューで「ミニパレットを開く」を選びます。",
                 "Press its shortcut, or choose Open Mini Palette from the tray icon's menu."},
                {"プリセットかマス目をクリックします。マス目をなぞると、その範囲に置けます。",
                 "Click a preset or a grid cell. Drag across the grid to cover several cells."},
                {"右の列からは、お気に入りやワークスペースも選べます。",
                 "Or click one of your favorites or workspaces in the column on the right."},
            },
        .tips =
            {
                {"プリセットやマス目にマウスを重ねると、実際の大きさが画面に出ます。",
                 "Point at a preset or a cell to see its real size on screen."},
                {"余白をドラッグするとパレットが動きます。−／＋ でマス目の数を変えられます。",
                 "Drag the margin to move the palette. − and + change the number of cells."},
                {"Esc を押すか、パレットの外をクリックすると閉じます。",
                 "Press Esc or click outside the palette to close it."},
            },
        .keys =
            {
                {Command::showMiniPalette, {"ミニパレットを開く", "Open Mini Palette"}},
            },
    };
}

// {dragKey} in the second step stands for the modifier from the settings. It is filled in after
// the language has been picked, so both texts need the placeholder, and just once each, as a
// second one in the same line would be shown as it is. ⇧⌥ in that step is plain text and stays the
// same whichever modifier is set. No `keys` are given, so this page has neither a key list nor the
// heading for it.
Topic dragTopic() {
    return {
        .section = ManualSection::drag,
        .lead = {"ウインドウをドラッグしながらキーを押すと、置き場所のガイドが出ます。",
                 "Hold a key while dragging a window to show placement guides."},
        .uses =
            {
                {"マウスでウインドウを動かすついでに置きたいとき",
                 "When you're already dragging a window with the mouse"},
                {"置きたい場所を、マウスで直接指したいとき", "When you'd rather point at where it goes"},
            },
        .steps =
            {
                {"タイトルバーをつかんで、ウインドウを動かし始めます。",
                 "Start dragging a window by its title bar."},
                {"{dragKey} を押すと、置き場所のガイドが出ます。⇧⌥ を押すとミニパレットが出ます。",
                 "Hold {dragKey} to show the guides. Hold ⇧⌥ for the mini palette."},
                {"置きたい場所の上で、マウスのボタンを離します。",
                 "Release the mouse over the spot you want."},
            },
        .tips =
            {
                {"ドラッグ中に出したパレットは、ボタンを離しても残るので、クリックで選べます。",
                 "The palette shown while dragging stays after you release, so you can click to choose."},
                {"キーとガイドの形は、設定の「ドラッグ配置」で変えられます。",
                 "Change the key and guide layout in Settings > Drag to Grid."},
                {"macOS のタイル機能とぶつかりそうなときは、起動時にお知らせします。",
                 "Kestrun tells you at launch if macOS tiling may conflict."},
            },
    };
}

// The cycle 1/2 → 1/3 → 2/3 stands in the second step and again in the labels for left and right,
// each in two languages, so a change to it touches six texts. On a screen 1200 wide, and leaving
// gaps aside, it means widths of 600, 400 and 800. The list mixes PresetCommand and Command, which
// is fine as long as each entry can be looked up in ManualKeys.
Topic keysTopic() {
    return {
        .section = ManualSection::keys,
        .lead = {"キー 1 つで、前面のウインドウを決まった形に置きます。",
                 "Put the front window into a set shape with one key."},
        .uses =
            {
                {"いつも同じ形に置いているとき", "When you use the same shapes all the time"},
                {"キーボードから手を離したくないとき", "When you'd rather keep your hands on the keyboard"},
            },
        .steps =
            {
                {"置きたいウインドウを前面に出します。", "Bring the window to the front."},
                {"ショートカットを押します。左と右は、続けて押すと 1/2 → 1/3 → 2/3 と変わります。",
                 "Press a shortcut. Left and right cycle 1/2 → 1/3 → 2/3."},
            },
        .tips =
            {
                {"「元に戻す」で、ウインドウを前の位置に戻せます。", "Undo puts the window back."},
                {"キーは設定の「ショートカット」で変えられます。", "Change keys in Settings > Shortcuts."},
                {"⌘ を 2 回（⌘⌘）、右の ⌥ を 1 回（右⌥）のように、修飾キーだけでも使えます。",
                 "You can also use a modifier alone, such as tapping ⌘ twice (⌘⌘) or the right ⌥ once (Right ⌥)."},
            },
        .keys =
            {
                {PresetCommand::left, {"左（1/2 → 1/3 → 2/3）", "Left (1/2 → 1/3 → 2/3)"}},
                {PresetCommand::right, {"右（1/2 → 1/3 → 2/3）", "Right (1/2 → 1/3 → 2/3)"}},
                {PresetCommand::maximize, {"最大化", "Maximize"}},
                {PresetCommand::center, {"中央", "Center"}},
                {Command::moveToNextScreen, {"次のディスプレイへ", "Next Display"}},
                {Command::undo, {"元に戻す", "Undo"}},
            },
    };
}

// The steps are three separate ways to tile, and a reader needs just one of them. The first covers
// two commands and the third one, which gives the three rows of the key list; the cards in the
// second have no command here. The panel's keys in the first tip, 1, 0 or T, G and R, are plain
// text, so they have to be changed by hand along with the panel. That tip also keeps two scopes
// apart: 0 or T stays on this display, while G takes the selected apps from all displays.
Topic tileTopic() {
    return {
        .section = ManualSection::tile,
        .lead = {"複数のウインドウを、重ならないように自動で並べます。",
                 "Arrange many windows automatically so they don't overlap."},
        .uses =
            {
                {"ウインドウが散らかって、重なり合っているとき",
                 "When windows are scattered and hiding one another"},
                {"同じアプリのウインドウを、並べて見比べたいとき",
                 "When you want to compare one app's windows side by side"},
                {"画面の一部だけを使って並べたいとき",
                 "When you want to tile inside just one part of the screen"},
            },
        .steps =
            {
                {"「前面アプリを一括整列」は使っているアプリの、「すべてのアプリを一括整列」は全アプリのウインドウを並べます。ほかの仮想デスクトップのウインドウは動きません。",
                 "Tile Front App arranges the windows of the app you're using; Tile All Apps takes every app. Windows on other virtual desktops stay put."},
                {"配置パネルでは「まとめて並べる」のカード（選んだウインドウ・この画面の全部・選んだアプリ）をクリックします。マウスを重ねると仕上がりが見えます。",
                 "In the panel, click a “Tile together” card: Selected windows, Everything here or Selected apps. Point at a card to preview it."},
                {"「範囲を選んで一括整列」では、画面の上でなぞった範囲に、前面アプリのウインドウを並べます。",
                 "With Tile in Range, drag out an area on the screen, and the front app's windows fill it."},
            },
        .tips =
            {
                {"配置パネルのキー：1（選んだウインドウ）、0 か T（この画面の全部）、G（選んだアプリをすべての画面から）、R（範囲）。",
                 "Panel keys: 1 (selected), 0 or T (everything here), G (selected apps, from every display), R (range)."},
                {"最小化したウインドウも含めるかどうかは、設定の「整列」で選べます。",
                 "To bring minimized windows along, turn on Include Minimized Windows in Settings > Tiling."},
            },
        .keys =
            {
                {Command::tileFrontmostApp, {"前面アプリを一括整列", "Tile Front App"}},
                {Command::tileAllApps, {"すべてのアプリを一括整列", "Tile All Apps"}},
                {Command::rangeTile, {"範囲を選んで一括整列", "Tile in Range"}},
            },
    };
}

// The order of the steps matters, since + in the Places tab saves the placement that was just
// made, so a window has to be placed first. The favorite is described as a spot and not as a
// window's own place: the last step applies it to whichever window is selected. There is no
// command for it in a key list, and the first tip names the menu and the mini palette as the other
// ways to reach it.
Topic favoritesTopic() {
    return {
        .section = ManualSection::favorites,
        .lead = {"よく使う置き場所と形を覚えておき、いつでも呼び出せます。",
                 "Remember spots and shapes you like and reuse them anytime."},
        .uses =
            {
                {"よく使う置き場所が、プリセットにないとき",
                 "When the spot you keep using isn't one of the presets"},
                {"いろいろなウインドウを、同じ場所に置きたいとき",
                 "When you want the same spot for different windows"},
            },
        .steps =
            {
                {"配置パネルのマス目や並べ方で、ウインドウを置きます。",
                 "Place a window from the layout panel, with the grid or an arrangement."},
                {"右の「位置」タブで ＋ を押して、その置き方を保存します。",
                 "Press + in the Places tab on the right to save that placement."},
                {"次からは、ウインドウを選んで、保存した位置をクリックします。",
                 "Next time, select a window and click the saved spot."},
            },
        .tips =
            {
                {"お気に入りは、トレイアイコンのメニューやミニパレットからも使えます。",
                 "Favorites are also in the tray icon's menu and in the mini palette."},
                {"配置パネルで右クリックすると、名前の変更・並べ替え・削除ができます。",
                 "Right-click a favorite in the panel to rename, reorder or delete it."},
            },
    };
}

// Two limits in the wording go together: a workspace takes in all screens, but the first step
// speaks of the current virtual desktop alone. The panel's tab is ワークスペース in the Japanese text and
// Spaces in the English one, so a name has to be looked up in each language and not translated
// from the other. The folder in the last tip is given as the normal one, which leaves room for
// setups that keep their data elsewhere.
Topic workspacesTopic() {
    return {
        .section = ManualSection::workspaces,
        .lead = {"すべての画面のウインドウの配置をまるごと保存し、あとで元に戻せます。",
                 "Save every window's layout and bring it all back later."},
        .uses =
            {
                {"作業ごとに、画面の使い方が決まっているとき",
                 "When each task has a screen layout of its own"},
                {"ディスプレイをつなぎ直して、配置が崩れたとき",
                 "When reconnecting a display has shuffled your windows"},
            },
        .steps =
            {
                {"いまの仮想デスクトップで、ウインドウを好きなように並べます。",
                 "Arrange the windows on the current virtual desktop the way you like them."},
                {"配置パネルの「ワークスペース」タブの ＋ か、メニューの「今の配置を保存…」で保存します。",
                 "Save with + in the panel's Spaces tab, or with “Save Current Layout…” in the menu."},
                {"保存したワークスペースをクリックすると、その配置に戻ります。",
                 "Click a saved workspace to put every window back."},
            },
        .tips =
            {
                {"復元するとき、起動していないアプリも起動できます（管理画面で選びます）。",
                 "Restoring can launch apps that aren't running. Set that per workspace in the manager."},
                {"名前の変更や上書きは「ワークスペースを管理…」で行います。保存先は設定と同じフォルダ（通常は ~/.local/share/Kestrun）です。",
                 "Rename a workspace or replace its layout in “Manage Workspaces…”. Workspaces are kept with your settings, normally in ~/.local/share/Kestrun."},
            },
    };
}

// A group is described as a set of apps and not of windows, which is why the first step asks for
// one window of each app. The order of the apps counts too: with an editor listed before a
// terminal, the editor's windows come first in the arrangement, as the first tip says. The second
// step names two places to choose the shape, the context menu and the editor, so a change to
// either title belongs here as well.
Topic groupsTopic() {
    return {
        .section = ManualSection::groups,
        .lead = {"決まったアプリの組み合わせを登録し、まとめて並べます。",
                 "Register a set of apps and tile them together."},
        .uses =
            {
                {"エディタとターミナルなど、いつも同じアプリを一緒に使うとき",
                 "When you always use the same apps together, such as an editor and a terminal"},
                {"その組み合わせを、毎回同じ形に並べたいとき",
                 "When that set should come out in the same shape every time"},
            },
        .steps =
            {
                {"配置パネルで各アプリのウインドウを選び、「グループ」タブで ＋ を押します。",
                 "In the panel, select a window of each app and press + in the Groups tab."},
                {"右クリックの「並べ方」か「グループを編集…」で、形を選びます。",
                 "Pick a shape with right-click > Arrangement, or in “Edit Groups…”."},
                {"グループをクリックすると、そのアプリがこの画面に並びます。",
                 "Click the group to tile its apps on this display."},
            },
        .tips =
            {
                {"ウインドウは、編集画面のアプリの順に並びます。順番はドラッグで変えられます。",
                 "Windows go in the order of the apps in the editor. Drag the apps to reorder them."},
                {"ウインドウをすべて最小化しているアプリも、戻して一緒に並べます。",
                 "An app whose windows are all minimized is brought back and tiled with the rest."},
                {"トレイアイコンのメニューの「グループ」からも並べられます。",
                 "You can also tile a group from Groups in the tray icon's menu."},
            },
    };
}

// The rule is made from the selected window, so the second step tells the reader to keep it
// selected after placing it. At first the rule holds for the whole app; the first tip shows how to
// narrow it to certain titles. The other two tips keep two switches apart: the check box in a row
// turns off that one rule, and Use Rules pauses them all. Clicking the row itself does neither but
// applies the rule at once.
Topic rulesTopic() {
    return {
        .section = ManualSection::rules,
        .lead = {"新しいウインドウが開いたとき、決めた位置に自動で置きます。",
                 "Put new windows in a set place automatically."},
        .uses =
            {
                {"同じアプリのウインドウを、毎回同じ場所へ動かしているとき",
                 "When you keep moving one app's windows to the same place"},
                {"開いた瞬間から、決まった位置にあってほしいとき",
                 "When you want windows in place the moment they open"},
            },
        .steps =
            {
                {"配置パネルでそのアプリのウインドウを選び、好きな位置に置きます。",
                 "In the panel, select one of the app's windows and place it."},
                {"そのウインドウを選んだまま「ルール」タブで ＋ を押すと、そのアプリのルールができます。",
                 "With that window selected, press + in the Rules tab to make a rule for its app."},
                {"これからは、そのアプリの新しいウインドウが同じ位置に開きます。",
                 "From then on, that app's new windows open in the same place."},
            },
        .tips =
            {
                {"「ルールを編集…」で、タイトルに特定の文字を含むウインドウだけに絞れます。",
                 "In “Edit Rules…”, you can limit a rule to windows whose title contains certain text."},
                {"行のチェックボックスでオン・オフを切り替え、行をクリックするといますぐ当てられます。",
                 "A row's check box turns the rule on and off. Click the row to apply it now."},
                {"「ルールを使う」をオフにすると、すべてのルールを一時的に止められます。",
                 "Turn off Use Rules to pause them all."},
            },
    };
}

// This is the one topic that situations() doesn't list, so the start page has no row that leads to
// it. Its steps are three independent settings and not a sequence. In the sample command the
// group's name differs by language, 開発 or Dev, and stands for a group that the user has made; the
// command and its option have to be the same in both texts.
Topic moreTopic() {
    return {
        .section = ManualSection::more,
        .lead = {"Kestrun を自分に合わせて調整したり、ほかの道具から使ったりできます。",
                 "Tune Kestrun and use it from other tools."},
        .uses =
            {
                {"すき間を変えたいときや、デスクトップの操作とぶつかるキーを変えたいとき",
                 "When you want a different gap, or keys that your desktop doesn't already use"},
                {"スクリプトやランチャーから、自動で並べたいとき",
                 "When you want scripts or a launcher to arrange windows for you"},
            },
        .steps =
            {
                {"メニューの「設定…」（⌘,）か配置パネルの歯車から設定を開き、左で項目を選んで変更します。変更はすぐに反映されます。",
                 "Open Settings… (⌘,) from the menu or the gear in the panel, pick a section on the left and change it. Changes apply at once."},
                {"壁紙で文字が読みにくいときは、設定の「見た目」で不透明にするか、透け具合を少なめにします。コンポジタのない環境では、パネルは常に不透明です。",
                 "If the wallpaper makes text hard to read, choose Opaque or less translucency in Settings > Appearance. Without a compositor, panels are always opaque."},
                {"設定の「整列」で「連動リサイズ」をオンにすると、並べたウインドウの境目を動かしたとき、隣のウインドウも一緒に変わります。",
                 "Turn on Linked Resize in Settings > Tiling, and when you drag the edge of a tiled window, its neighbors follow."},
            },
        .tips =
            {
                {"ターミナルから kstr コマンドで操作できます（例：kstr tile --group 開発）。",
                 "Use the kstr command in Terminal (for example: kstr tile --group Dev)."},
                {"kestrun:// の URL でも同じ操作ができます。", "kestrun:// URLs do the same."},
                {"ウインドウが動かないときは、システム設定でアクセシビリティの許可を確かめてください。",
                 "If windows don't move, check Accessibility access in System Settings."},
            },
    };
}

} // namespace

// The order here is the order of the rows on the start page. A section named here needs an entry
// in topics() as well, since ManualContent::topic() returns nothing for one it can't find, and the
// click would have no text to show. There are nine rows for ten topics. The row's title and symbol
// come from the section, so the text only has to say what the user wants to do.
std::vector<Situation> situations() {
    return {
        {ManualSection::panel,
         {"いろいろな操作をまとめて、見ながら選びたい", "See everything and choose while looking"}},
        {ManualSection::palette,
         {"いま触っているウインドウを、すぐ好きな大きさにしたい",
          "Resize the window you're using right now"}},
        {ManualSection::drag,
         {"ウインドウを動かすついでに、マス目にぴったり置きたい",
          "Snap a window to a grid while dragging it"}},
        {ManualSection::keys,
         {"左半分・最大化など、決まった形にキー 1 つで置きたい",
          "Use one key for halves, maximize and more"}},
        {ManualSection::tile,
         {"散らかったウインドウを、重ならないように一気に並べたい", "Tidy up overlapping windows in one go"}},
        {ManualSection::favorites, {"よく使う置き場所を、何度も呼び出したい", "Reuse a spot you like"}},
        {ManualSection::workspaces,
         {"作業ごとに、画面全体の配置を切り替えたい", "Switch the whole screen layout per task"}},
        {ManualSection::groups,
         {"決まったアプリの組み合わせを、いつも一緒に並べたい", "Always tile the same set of apps together"}},
        {ManualSection::rules,
         {"新しく開いたウインドウを、毎回自動で決まった位置に置きたい",
          "Place new windows automatically every time"}},
    };
}

// The number of entries matters: the start page's heading says "these three" in both languages and
// has to change along with it. An entry can show the shortcut of one command only, so the second,
// which invites the user to try left, right and maximize, shows the key for left. The labels are
// instructions, unlike those in the topics' key lists, where the same commands appear under their
// plain names.
std::vector<Key> quickStart() {
    return {
        {Command::showHUD,
         {"配置パネルを開いて、ウインドウを選び、マス目をなぞって置く",
          "Open the panel, pick a window and drag across the grid"}},
        {PresetCommand::left,
         {"キーで左半分・右半分・最大化を試す", "Try left, right and maximize with keys"}},
        {Command::showMiniPalette,
         {"ミニパレットで、前面のウインドウをすぐ置く", "Place the front window with the mini palette"}},
    };
}

// Builds all ten topics anew for each call, so the caller owns the result and has to keep it for
// as long as it points into it. ManualContent::topic() takes the first entry whose section
// matches: a second topic for the same section would never be found, and a new topic function has
// no effect until it is listed here. The order makes no difference to that search.
std::vector<Topic> topics() {
    return {panelTopic(),     paletteTopic(),    dragTopic(),   keysTopic(),  tileTopic(),
            favoritesTopic(), workspacesTopic(), groupsTopic(), rulesTopic(), moreTopic()};
}

} // namespace kestrun::ManualProse
