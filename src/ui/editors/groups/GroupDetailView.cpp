/*
 * Builds the editor for one app group and keeps it in step with the group's record. The controls
 * are created once, in the constructor, and `redraw` fills them from the record. What the user
 * does goes the other way: each control's callback passes `edit` a function that changes the
 * group. The member rows are the exception to the lasting controls, as each `redraw` makes them
 * anew.
 */
#include "ui/editors/groups/GroupDetailView.h"

#include "ui/editors/shared/AddAppMenu.h"
#include "ui/editors/shared/EditorParts.h"
#include "ui/editors/shared/NameField.h"
#include "ui/editors/shared/RowList.h"
#include "ui/kit/apps/AppInfo.h"
#include "ui/kit/controls/Button.h"
#include "ui/kit/controls/IconButton.h"
#include "ui/kit/controls/PopUpPicker.h"
#include "ui/kit/labels/IconView.h"
#include "ui/kit/labels/NoteText.h"
#include "ui/kit/layout/Card.h"
#include "ui/kit/layout/Stack.h"

#include <algorithm>

namespace kestrun {

namespace {

QLayout* membersHeading() {
    auto* note = new NoteText(L(
        "配置パネルの「グループ」タブやメニューの「グループ」で選ぶと、"
        "ここにあるアプリのウインドウをまとめて並べます。ドラッグで順番を変えられます。",
        "Choose the group in the Groups tab of the panel or from Groups in the menu to arrange the windows of all these apps together. Drag to reorder."));
    return Stack::column(2, {EditorParts::heading(L("アプリ", "Apps")), note});
}

QWidget* notRunningBadge() {
    auto* text = new Label(L("未起動", "Not running"), TextStyle::caption2, Color::secondary);
    // Keeps the layout from squeezing the badge below the size of its text when a long app name
    // needs the room.
    text->setMinimumSize(text->sizeHint());
    return new Card({Surface::capsule, Color::secondary.opacity(0.15)}, Stack::row(0, {text}), {5, 1, 5, 1});
}

} // namespace

GroupDetailView::GroupDetailView(const UIContext& ui, const AppGroup& group, OnChange onChange)
    : DetailPane(group, std::move(onChange)), ui_(ui) {
    // The functions called here also set `name_`, `arrangement_` and `members_`, which `redraw`
    // uses without a check, so this has to come before any redraw. The member list alone has a
    // stretch factor, so it takes up the spare height.
    setLayout(Stack::column(14, {nameRow(),
                                 arrangementBlock(),
                                 membersHeading(),
                                 {memberList(), 1},
                                 {addButton(), 0, Qt::AlignLeft}}));
    setContentsMargins(QMargins() + 18);
}

void GroupDetailView::redraw() {
    name_->setStoredName(record().name);
    // The enumerator's value serves as the index in the picker, and the picker's callback casts it
    // back. The titles must therefore be in the order of the enumerators, with values counting up
    // from 0.
    arrangement_->setCurrentIndex(static_cast<int>(record().arrangement));
    std::vector<QLayout*> rows;
    // The rows follow the order of the record, which is also the order that `moveMember` changes,
    // so row numbers from the list can be used as positions in `bundleIDs`.
    for (const std::string& bundleID : record().bundleIDs) rows.push_back(memberRow(bundleID));
    members_->setRows(rows);
}

void GroupDetailView::didChoose() {
    name_->revert();
}

QLayout* GroupDetailView::nameRow() {
    name_ = new NameField(L("グループ名", "Group name"), [this](const std::string& name) {
        // The inner function only borrows `name`, so it must not be kept beyond this call.
        edit([&](AppGroup& group) { group.name = name; });
    });
    return EditorParts::labelled(L("名前", "Name"), name_);
}

QLayout* GroupDetailView::arrangementBlock() {
    // The index -1 leaves the picker without a choice until `redraw` sets the stored arrangement.
    arrangement_ = new PopUpPicker(allTitles<TileArrangement>(), -1, [this](int index) {
        edit([&](AppGroup& group) { group.arrangement = static_cast<TileArrangement>(index); });
    });
    auto* note = new NoteText(L(
        "下のアプリの順に、左上（「大きく」は大きい側）から置きます。"
        "その枚数で使えない形のときは自動で並べます。",
        "Windows go in the order of the apps below, starting at the top left (or the large side). If the shape doesn't fit the number of windows, it falls back to Auto."));
    return Stack::column(4, {EditorParts::labelled(L("並べ方", "Arrangement"), arrangement_), note});
}

QWidget* GroupDetailView::memberList() {
    members_ = new RowList({
        .placeholder = L("「アプリを追加」からメンバーを選んでください", "Choose members with Add App"),
        .rowPadding = {8, 3, 4, 3},
        .onMove = [this](std::size_t row, std::size_t destination) { moveMember(row, destination); },
    });
    return new Card({6, Color::primary.opacity(0.04), Color::separator}, Stack::column(0, {members_}),
                    {4, 2, 4, 2});
}

QLayout* GroupDetailView::memberRow(const std::string& bundleID) {
    const AppInfo& apps = ui_.appInfo;
    // The callback keeps its own copy of the ID. It runs long after this call, and the parameter
    // refers to a string inside the record, the very list that the removal changes.
    auto* remove =
        new IconButton("xmark.circle.fill", L("グループから外す", "Remove from group"),
                       [this, bundleID] { edit([&](AppGroup& group) { group.remove(bundleID); }); });
    // Whether the app is running is read once, as the row is built. A running app has null in the
    // badge's place, and the spacer pushes the remove button to the right edge.
    return Stack::row(8, {new IconView(apps.icon(bundleID), 20),
                          new Label(apps.name(bundleID)),
                          {apps.isRunning(bundleID) ? nullptr : notRunningBadge(), 0, Qt::AlignVCenter},
                          Stack::spacer(),
                          remove});
}

QWidget* GroupDetailView::addButton() {
    // `excluded` reads the record each time it is called, not when the button is made, so apps
    // added or removed since then are taken into account.
    AddAppMenu::Options options{
        .onChoose =
            [this](const std::string& bundleID) { edit([&](AppGroup& group) { group.add(bundleID); }); },
        .excluded = [this] { return record().bundleIDs; },
        .noCandidates = L("追加できる起動中のアプリはありません", "No running apps to add"),
    };
    // The button has no action of its own; the menu made for it below does the work.
    auto* button = new Button(L("アプリを追加", "Add App"), {});
    button->setSymbol("plus");
    button->showMenuArrow();
    new AddAppMenu(ui_, button, std::move(options));
    return button;
}

// `destination` is a gap between rows, counted before the member is taken out, so it runs from 0
// to the number of members, while `row` must be an existing member.
void GroupDetailView::moveMember(std::size_t row, std::size_t destination) {
    edit([&](AppGroup& group) {
        const auto member = group.bundleIDs.begin() + static_cast<std::ptrdiff_t>(row);
        const auto gap = group.bundleIDs.begin() + static_cast<std::ptrdiff_t>(destination);
        // Rotating shifts the members in between by one and keeps their order. With A B C D,
        // moving row 0 to gap 3 gives B C A D, and moving row 3 to gap 1 gives A D B C. The gaps
        // on either side of the member itself, `row` and `row + 1`, change nothing.
        if (member < gap)
            std::rotate(member, member + 1, gap);
        else
            std::rotate(gap, member, member + 1);
    });
}

} // namespace kestrun
