/*
 * Assembles the settings pages from small row builders. Each page function creates a SettingsForm
 * on the model's changed signal, has controls made that read and write through bindings, and
 * returns the form with its rows; the caller has to give it a parent. Notes, hidden parts and
 * disabled groups are kept current by followers registered on the same form. Many of the lambdas
 * hold the model by reference, so it must outlive the pages.
 */
#include "ui/settings/pages/SettingsPages.h"

#include "core/text/Concat.h"
#include "ui/kit/Conversions.h"
#include "ui/kit/controls/Button.h"
#include "ui/kit/labels/NoteText.h"
#include "ui/settings/SettingsPanelModel.h"
#include "ui/settings/pages/AppearanceSample.h"
#include "ui/settings/pages/SettingItem.h"
#include "ui/settings/pages/SettingToggle.h"
#include "ui/settings/pages/SettingsForm.h"

namespace kestrun::SettingsPages {
namespace {

/// At its natural width.
Stack::Item leading(QWidget* control) {
    // With an alignment, a widget in a Qt layout keeps to its size hint instead of filling the
    // width of the column.
    return {control, 0, Qt::AlignLeft};
}

Label* caption(std::string_view text) {
    return new Label(text, TextStyle::caption, Color::secondary);
}

QWidget* language(SettingsForm& form, SettingsPanelModel& model) {
    // The third argument ties onLanguageChanged to this setting, for the parts that must react
    // beyond storing the value.
    const auto value =
        model.binding(&Settings::language, &Settings::setLanguage, [&model] { model.onLanguageChanged(); });
    return new SettingItem(L("表示言語", "Language"), form.popUp(SettingsForm::choice(value)),
                           L("メニューはすぐ切り替わります。開いているパネルは開き直すと切り替わります。",
                             "The menu switches at once. Open panels switch when reopened."));
}

QWidget* launchAtLogin(SettingsForm& form, SettingsPanelModel& model) {
    auto* row =
        new SettingToggle(L("ログイン時に起動", "Launch at Login"), form.toggle(model.launchAtLogin()));
    // While there is a login error, it stands in place of the usual description. follow runs this
    // at once, so the row needs no note when it is made.
    form.follow([row, &model] {
        row->setNote(model.loginError().value_or(L("Mac にログインしたとき、Kestrun を自動で起動します。",
                                                   "Start Kestrun when you log in to your Mac.")));
    });
    return row;
}

// Wrapped in one widget, so that systemTiling can show or hide the text and its button together.
QWidget* tilingOffWithoutRecord(SettingsPanelModel& model) {
    auto* note = new NoteText(L(
        "オフになっている機能がありますが、Kestrun がオフにした記録がないため、ここからは戻せません"
        "（Kestrun を入れ直したときなど）。システム設定の「デスクトップと Dock」→「ウインドウ」でオンにできます。",
        "Some features are off, but Kestrun has no record of turning them off, so it can't turn them back on "
        "here (for example, after reinstalling Kestrun). Turn them on in System Settings > Desktop & Dock > "
        "Windows."));
    auto* open = new Button(L("システム設定を開く", "Open System Settings"),
                            [&model] { model.onOpenTilingSettings(); });
    return Stack::widget(Stack::column(8, {note, leading(open)}));
}

QWidget* systemTiling(SettingsForm& form, SettingsPanelModel& model) {
    auto* atLaunch =
        form.checkBox(L("起動時に確かめる", "Check at launch"),
                      model.binding(&Settings::checkSystemTiling, &Settings::setCheckSystemTiling));
    // These buttons act through the model and have no binding. Refreshing after the action, not
    // before, lets the page pick up the state that the action left.
    auto* check = new Button(L("いま確かめる…", "Check Now…"), [&model] {
        model.onCheckSystemTiling();
        model.refresh();
    });
    auto* restore =
        new Button(L("Kestrun がオフにした機能を元に戻す", "Turn Back On What Kestrun Turned Off"), [&model] {
            model.onRestoreSystemTiling();
            model.refresh();
        });
    auto* withoutRecord = tilingOffWithoutRecord(model);
    // The group goes in as a layout, so SettingItem finds no widget to name; the check box and
    // buttons carry their own texts.
    auto* row = new SettingItem(
        L("macOS のタイル機能", "macOS Window Tiling"),
        Stack::column(8, {leading(atLaunch), leading(check), leading(restore), withoutRecord}),
        L("macOS 標準のタイル機能がオンだと、ドラッグ配置とぶつかることがあります。"
          "Kestrun でオフにした機能は、ここで元に戻せます。Kestrun を削除する前にも戻してください。",
          "macOS's own tiling can conflict with Drag to Grid. Features Kestrun turned off can be turned back on "
          "here. Do this before you delete Kestrun, too."));
    // With nothing to restore, the button stays in place but is disabled, so the rows don't move.
    // The hint, which concerns a rarer state, gives up its room instead.
    form.follow([restore, withoutRecord, &model] {
        restore->setEnabled(model.canRestoreSystemTiling());
        withoutRecord->setVisible(model.systemTilingOffWithoutRecord());
    });
    return row;
}

QWidget* automaticUpdates(SettingsForm& form, SettingsPanelModel& model) {
    // Without an updater there is nothing to switch. general() puts the null into its list of rows
    // as it is, so the column has to accept an empty item.
    if (!model.updater) return nullptr;
    return new SettingToggle(
        L("アップデートを自動で確かめる", "Check for Updates Automatically"),
        form.toggle(model.automaticallyChecksForUpdates()),
        L("新しい版が出たら知らせます。メニューの「アップデートを確認…」でも確かめられます。",
          "Kestrun tells you when a new version is out. You can also choose Check for Updates… in the menu."));
}

QWidget* panelBackground(SettingsForm& form, SettingsPanelModel& model) {
    const auto value = model.binding(&Settings::panelBackground, &Settings::setPanelBackground);
    // A choice made from an enum lists the cases of its table, so a case added there shows up here
    // with its title.
    return new SettingItem(L("パネルの背景", "Panel Background"),
                           form.radioGroup(SettingsForm::choice(value)),
                           L("壁紙で文字が読みにくいときは、不透明にするか透け具合を少なめにします。"
                             "配置パネル・ミニパレット・このパネル・通知に効きます。",
                             "If the wallpaper makes text hard to read, choose Opaque or less translucency. "
                             "Applies to the panel, mini palette, these panels and notifications."));
}

// Tells what the slider does or why it is off; the order of the checks decides which reason wins.
// With no compositor and Opaque chosen, the compositor is named, since picking Translucent
// wouldn't help. The last text covers whatever remains, so a new reason for usesSlider to be false
// needs a check of its own before it.
std::string translucencyNote(const SettingsPanelModel& model) {
    if (model.usesSlider())
        return L("右にするほど、後ろがよく透けます。", "Move right to see more of what's behind.");
    if (!model.canBlend())
        return L("コンポジタが動いていないため、パネルは常に不透明です。",
                 "Panels are always opaque because no compositor is running.");
    if (model.settings().panelBackground() == PanelBackground::opaque)
        return L("半透明か自動にすると変えられます。", "Choose Translucent or Automatic to adjust.");
    return L("macOS の「透明度を下げる」がオンのため、不透明になっています。",
             "Opaque because “Reduce Transparency” is on in macOS.");
}

QWidget* translucency(SettingsForm& form, SettingsPanelModel& model) {
    const auto title = L("透け具合", "Translucency");
    auto* slider = form.slider(model.binding(&Settings::panelTranslucency, &Settings::setPanelTranslucency));
    slider->setFixedWidth(288);
    // SettingItem names the widget it is given, which here is the wrapper around slider and
    // captions, so the slider gets its name by hand.
    slider->setAccessibleName(toQt(title));
    auto* control =
        Stack::widget(Stack::row(8, {caption(L("少なめ", "Less")), slider, caption(L("多め", "More"))}));
    auto* row = new SettingItem(title, leading(control));
    // Disabling the wrapper disables slider and captions together. The note stays outside it, as
    // it has to remain readable to explain why.
    form.follow([control, row, &model] {
        control->setEnabled(model.usesSlider());
        row->setNote(translucencyNote(model));
    });
    return row;
}

QWidget* gap(SettingsForm& form, SettingsPanelModel& model) {
    // The index is the value's place in gapChoices. If these were 0, 4 and 8, a stored 8 would
    // select segment 2, and a stored 5 would give -1 and select none.
    const auto choice = SettingsForm::choice(
        model.binding(&Settings::gap, &Settings::setGap), [] { return Settings::gapChoices; },
        [](int points) { return concat(points); });
    // The spacer takes the spare width, so the segments and their unit stay together at the left.
    return new SettingItem(L("ウインドウ間のすき間", "Gap Between Windows"),
                           Stack::row(6, {form.segments(choice), caption("pt"), Stack::spacer()}),
                           L("並べたウインドウどうしと、画面の端とのすき間です。",
                             "Space between tiled windows and the screen edges."));
}

QWidget* placementKey(SettingsForm& form, SettingsPanelModel& model) {
    const auto value = model.binding(&Settings::dragModifier, &Settings::setDragModifier);
    // Segments read their titles once, which is enough for the fixed cases of an enum.
    return new SettingItem(
        L("配置キー", "Placement Key"), form.segments(SettingsForm::choice(value)),
        L("両方（⇧⌥）を押すとミニパレットになります。", "Hold both (⇧⌥) for the mini palette."));
}

QWidget* dropZones(SettingsForm& form, SettingsPanelModel& model) {
    const auto value = model.binding(&Settings::zoneLayout, &Settings::setZoneLayout);
    return new SettingItem(
        L("置き場所の形", "Drop Zones"), form.popUp(SettingsForm::choice(value)),
        L("ドラッグ中に画面に出す置き場所の分け方です。", "How the screen is divided while you drag."));
}

QWidget* gridSize(SettingsForm& form, SettingsPanelModel& model) {
    // Titles and index both ask the model for its sizes at each update, so they refer to the list
    // as it is then. That is why this is a pop-up, which renews its titles, and not a row of
    // segments.
    const auto choice = SettingsForm::choice(
        model.binding(&Settings::dragGrid, &Settings::setDragGrid),
        [&model] { return model.dragGridChoices(); }, std::mem_fn(&GridSize::label));
    return new SettingItem(
        L("自由グリッドの分割数", "Custom Grid Size"), form.popUp(choice),
        L("実寸グリッドとミニパレットのマス目の数です。ミニパレットの −／＋ でも変えられます。",
          "Cells for the full-size grid and mini palette. The palette's − / + change it too."));
}

} // namespace

QWidget* general(SettingsPanelModel& model) {
    // The form exists before its rows, because the builders register their followers on it;
    // withRows then takes the rows in and makes them its children.
    auto& form = *new SettingsForm(model.changed);
    return form.withRows({language(form, model), launchAtLogin(form, model), systemTiling(form, model),
                          automaticUpdates(form, model)});
}

QWidget* appearance(SettingsPanelModel& model) {
    auto& form = *new SettingsForm(model.changed);
    return form.withRows({panelBackground(form, model), translucency(form, model),
                          new SettingItem(L("見本", "Preview"), new AppearanceSample)});
}

QWidget* tiling(SettingsPanelModel& model) {
    auto& form = *new SettingsForm(model.changed);
    // Turning rules on or off also involves onRulesToggled; the other two switches just store
    // their value.
    return form.withRows({
        gap(form, model),
        new SettingToggle(L("連動リサイズ", "Linked Resize"),
                          form.toggle(model.binding(&Settings::linkedResize, &Settings::setLinkedResize)),
                          L("並べたウインドウの境目を動かすと、隣のウインドウも一緒に変わります。",
                            "When you resize a tiled window, its neighbors follow.")),
        new SettingToggle(
            L("最小化したウインドウも含める", "Include Minimized Windows"),
            form.toggle(model.binding(&Settings::includeMinimized, &Settings::setIncludeMinimized)),
            L("一括整列のとき、Dock にしまったウインドウも戻して並べます。",
              "Tiling brings back minimized windows and arranges them too.")),
        new SettingToggle(L("ルールを使う", "Use Rules"),
                          form.toggle(model.binding(&Settings::rulesEnabled, &Settings::setRulesEnabled,
                                                    [&model] { model.onRulesToggled(); })),
                          L("新しく開いたウインドウを、ルールで決めた位置に自動で置きます。",
                            "New windows go where your rules say.")),
    });
}

QWidget* drag(SettingsPanelModel& model) {
    auto& form = *new SettingsForm(model.changed);
    const auto isOn = model.binding(&Settings::dragEnabled, &Settings::setDragEnabled);
    auto* toggle = new SettingToggle(L("ドラッグ配置を使う", "Use Drag to Grid"), form.toggle(isOn),
                                     L("配置キーを押しながらウインドウをドラッグすると、置き場所が出ます。",
                                       "Hold the placement key while dragging a window to show drop zones."));
    // One widget around the three rows lets a single setEnabled cover them, as Qt disables
    // children along with their parent. The main switch stays outside, or it couldn't be turned on
    // again. The form's own spacing is used, so that the nested rows look like the rest.
    auto* details = Stack::widget(
        Stack::column(SettingsForm::rowSpacing,
                      {placementKey(form, model), dropZones(form, model), gridSize(form, model)}));
    // isOn is copied into the update, since the local binding is gone once the page is returned.
    form.follow([details, isOn] { details->setEnabled(isOn.get()); });
    return form.withRows({toggle, details});
}

} // namespace kestrun::SettingsPages
