/*
 * Builds the form for one rule, with its conditions above and its action below. The controls are
 * created once in the constructor, and redraw() later brings them in line with the record. User
 * input goes the other way: each control passes a change to edit(), which reports a modified copy,
 * and the stored result returns through display(). The title field is the exception, as redraw()
 * leaves it alone.
 */
#include "ui/editors/rules/RuleDetailView.h"

#include "core/text/Unicode.h"
#include "ui/editors/rules/Form.h"
#include "ui/editors/rules/SlotOptions.h"
#include "ui/kit/Conversions.h"
#include "ui/kit/apps/AppInfo.h"
#include "ui/kit/controls/PopUpPicker.h"
#include "ui/kit/controls/RadioGroup.h"
#include "ui/kit/controls/Switch.h"
#include "ui/kit/labels/IconView.h"
#include "ui/kit/labels/NoteText.h"
#include "ui/kit/layout/Stack.h"

#include <QLineEdit>
#include <QScrollArea>

namespace kestrun {

namespace {

/// Lines a section's heading or footnote up with the titles on its card.
QWidget* indented(Label* label) {
    // The 12 at each side equals the horizontal padding that Form::section gives its card.
    label->setContentsMargins(12, 0, 12, 0);
    return label;
}

QWidget* retileNote() {
    return new NoteText(L(
        "そのアプリのウインドウを、新しいウインドウのある画面で並べ直します。"
        "続けて何枚も開いたときは、最後の 1 枚が開いてから 1 回だけ並べます。",
        "Re-tiles the app's windows on the display of the new window. When several open in a row, tiles once after the last one opens."));
}

} // namespace

RuleDetailView::RuleDetailView(const UIContext& ui, const Rule& rule, OnChange onChange)
    : DetailPane(rule, std::move(onChange)) {
    // Both sections must be built here, because redraw() uses their controls without checking for
    // null.
    auto* form = Stack::column(12, {conditionSection(ui), actionSection(ui), Stack::spacer()});
    setLayout(Stack::column(0, {Stack::scrolling(Stack::widget(form, {10, 2, 2, 0}))}));
}

void RuleDetailView::redraw() {
    const RuleAction& action = record().action;
    const RuleActionKind kind = RuleActionKinds::of(action);
    enabled_->setChecked(record().enabled);
    // The enum value serves as the button's index, so the radio group's titles must stay in the
    // order of RuleActionKind.
    kinds_->setSelected(static_cast<int>(kind));
    // Only the form that the action holds is loaded. The controls of the other kinds keep what
    // they last showed, which is not seen because they are hidden below.
    if (const auto* preset = std::get_if<PresetCommand>(&action.value))
        preset_->setCurrentIndex(static_cast<int>(*preset));
    if (const auto* slot = std::get_if<RuleAction::Slot>(&action.value)) slotOptions_->display(*slot);
    retileOptions_->setVisible(kind == RuleActionKind::retile);
    presetOptions_->setVisible(kind == RuleActionKind::preset);
    slotOptions_->setVisible(kind == RuleActionKind::slot);
}

QLayout* RuleDetailView::conditionSection(const UIContext& ui) {
    auto* app = Stack::widget(Stack::row(6, {new IconView(ui.appInfo.icon(record().app), 18),
                                             new Label(ui.appInfo.name(record().app), TextStyle::callout)}));
    title_ = new QLineEdit(toQt(record().titleContains.value_or("")));
    title_->setFont(Font::scaled(TextStyle::callout));
    title_->setPlaceholderText(QL("空欄ならすべてのウインドウ", "Leave empty for all windows"));
    // textEdited reports typing but not setText(), so each keystroke by the user is committed and
    // filling the field from code is not.
    connect(title_, &QLineEdit::textEdited, this, [this] { commitTitle(); });
    connect(title_, &QLineEdit::returnPressed, this, [this] { commitTitle(); });
    enabled_ =
        new Switch(record().enabled, [this](bool isOn) { edit([&](Rule& rule) { rule.enabled = isOn; }); });

    auto* card = Form::section({Form::row(L("アプリ", "App"), app),
                                Form::row(L("タイトルに含む文字", "Title contains"), title_),
                                Form::row(L("このルールを使う", "Use this rule"), enabled_)});
    auto* note = new NoteText(L("タイトルを指定したルールは、指定していないルールより優先します。",
                                "Rules with a title take priority over rules without one."));
    return Stack::column(4, {card, indented(note)});
}

QLayout* RuleDetailView::actionSection(const UIContext& ui) {
    retileOptions_ = Form::row(Stack::column(0, {retileNote()}));
    // Starts with no choice; redraw() selects the entry once the rule holds a preset. The index is
    // cast straight to PresetCommand, so titles and enum must share one order.
    preset_ = new PopUpPicker(allTitles<PresetCommand>(), -1,
                              [this](int index) { setAction(static_cast<PresetCommand>(index)); });
    presetOptions_ = Form::row(L("配置", "Preset"), preset_);
    slotOptions_ = new SlotOptions(ui.screens, [this](const RuleAction::Slot& slot) { setAction(slot); });

    // One widget holds the options of all three kinds, so the card sees two rows and draws a
    // single divider, whichever kind is visible.
    auto* options = Stack::widget(Stack::column(0, {retileOptions_, presetOptions_, slotOptions_}));
    auto* heading = new Label(L("新しいウインドウが開いたら", "When a New Window Opens"),
                              Font::scaled(TextStyle::callout, QFont::DemiBold));
    return Stack::column(4, {indented(heading), Form::section({kindPicker(), options})});
}

QWidget* RuleDetailView::kindPicker() {
    kinds_ = new RadioGroup(allTitles<RuleActionKind>(), 2, [this](int index) {
        const auto kind = static_cast<RuleActionKind>(index);
        // Choosing the current kind again must not replace its options with fresh ones. A real
        // change does discard them: going from a slot on a 3 by 2 grid to a preset and back starts
        // again at 2 by 1.
        if (kind != RuleActionKinds::of(record().action)) setAction(RuleActionKinds::freshAction(kind));
    });
    kinds_->setAccessibleName(QL("動作", "Action"));
    return Form::row(Stack::column(0, {kinds_}));
}

void RuleDetailView::commitTitle() {
    // Only the stored condition is trimmed, not the field. Typing "Inbox " stores "Inbox" and
    // leaves the space in place, so the user can go on to a second word.
    const std::string text = Unicode::trimmed(fromQt(title_->text()));
    // A field of nothing but blanks becomes no condition, so the rule applies whatever the title.
    const auto condition = text.empty() ? std::nullopt : std::optional(text);
    // Skips the report when trimming leaves the condition as it was, for instance after a trailing
    // space or a return without changes.
    if (condition != record().titleContains) edit([&](Rule& rule) { rule.titleContains = condition; });
}

void RuleDetailView::setAction(const RuleAction& action) {
    edit([&](Rule& rule) { rule.action = action; });
}

} // namespace kestrun
