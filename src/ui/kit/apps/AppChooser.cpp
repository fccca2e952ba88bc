/*
 * A dialog that asks for one installed application and hands its bundle identifier, or none, to a
 * completion. The constructor sorts the applications once and builds a list row for each in that
 * order, so a row number is also an index into `applications_`. Typing hides rows but doesn't
 * remove them, which keeps the two in step, and `choose` relies on that. The search field holds
 * the keyboard throughout, and the arrow and page keys are passed on to the list.
 */
#include "ui/kit/apps/AppChooser.h"

#include "core/text/Unicode.h"
#include "ui/kit/Conversions.h"
#include "ui/kit/PlainText.h"
#include "ui/kit/apps/InstalledIcon.h"
#include "ui/kit/controls/Button.h"
#include "ui/kit/labels/Label.h"
#include "ui/kit/layout/Card.h"
#include "ui/kit/layout/Stack.h"
#include "ui/kit/look/Symbols.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

namespace kestrun {

namespace {

constexpr QSize listSize(420, 340);

std::string title() {
    return L("グループに追加するアプリを選択", "Choose an App to Add to the Group");
}

// The identifier is searched too, so an application can be found by a part of it that its name
// lacks.
bool matches(const InstalledApplication& application, const std::string& query) {
    return query.empty() || Unicode::containsIgnoringCase(application.name, query) ||
           Unicode::containsIgnoringCase(application.bundleID, query);
}

} // namespace

AppChooser::AppChooser(const UIContext& ui, std::vector<InstalledApplication> applications,
                       Completion completion)
    : Dialog(ui, "app-chooser", title()), applications_(std::move(applications)),
      completion_(std::move(completion)) {
    // Has to come before `makeList`, which turns this order into rows. Applications with equal
    // names keep the order they came in.
    std::ranges::stable_sort(applications_, Unicode::naturalLess, &InstalledApplication::name);
    chooseButton_ = new Button(
        L("選択", "Choose"), [this] { choose(); }, Button::Kind::prominent);
    chooseButton_->setDefault(true);
    auto* cancelButton = new Button(L("キャンセル", "Cancel"), [this] { cancel(); });
    // 「選択」 has two characters to the five of 「キャンセル」, so without a minimum the main button would
    // be the narrower one.
    chooseButton_->setMinimumWidth(cancelButton->sizeHint().width());

    setLayout(Stack::column(12, {new Label(title(), TextStyle::headline), makeSearchField(), makeList(),
                                 Stack::row(8, {Stack::spacer(), cancelButton, chooseButton_})}));
    keyHandler = [this](const QKeyEvent& event) { return steerList(event); };
    search_->setFocus();
    // Uses the field, the list, the label and the button, so all of them must exist by now. It
    // also makes the first row current before anything is typed.
    filter();
}

QWidget* AppChooser::makeSearchField() {
    search_ = new QLineEdit;
    search_->setPlaceholderText(QL("検索", "Search"));
    search_->addAction(Symbols::icon("magnifyingglass", Color::secondary), QLineEdit::LeadingPosition);
    connect(search_, &QLineEdit::textChanged, this, [this] { filter(); });
    return search_;
}

QWidget* AppChooser::makeList() {
    list_ = new QListWidget;
    list_->setFrameShape(QFrame::NoFrame);
    list_->viewport()->setAutoFillBackground(false);
    // A click on a row would otherwise take the keyboard from the search field.
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setIconSize({24, 24});
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    for (const InstalledApplication& application : applications_)
        list_->addItem(
            new QListWidgetItem(installedIcon(application), PlainText::singleLine(application.name)));
    // The first of the two clicks has made the row current, and that is the row `choose` reads.
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { choose(); });

    noMatch_ = new Label(L("見つかりません", "No matching apps"), TextStyle::callout, Color::secondary);
    noMatch_->setAlignment(Qt::AlignHCenter);
    auto* card = new Card({8, Color::primary.opacity(0.04), Color::separator},
                          Stack::column(0, {list_, noMatch_}), QMargins() + 5);
    card->setFixedSize(listSize);
    return card;
}

void AppChooser::filter() {
    const std::string query = Unicode::trimmed(fromQt(search_->text()));
    // The topmost row that stays visible: with matches in rows 3 and 7 it ends as 3, and with none
    // it stays -1.
    int first = -1;
    for (int row = 0; const InstalledApplication& application : applications_) {
        const bool isShown = matches(application, query);
        if (isShown && first < 0) first = row;
        list_->setRowHidden(row++, !isShown);
    }
    // -1 leaves no current row, so `choose` then does nothing. Otherwise each new query moves the
    // selection back to its first match.
    list_->setCurrentRow(first);
    list_->setHidden(first < 0);
    noMatch_->setHidden(first >= 0);
    chooseButton_->setEnabled(first >= 0);
}

/// The keyboard stays in the search field, while the arrows move in the list.
bool AppChooser::steerList(const QKeyEvent& event) {
    const int key = event.key();
    if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_PageUp && key != Qt::Key_PageDown)
        return false;
    // Sent without modifiers, so an arrow pressed with Shift held is still a plain move. The cast
    // is needed because `event` is protected in the list's class but public in `QObject`.
    QKeyEvent forwarded(QEvent::KeyPress, key, Qt::NoModifier);
    static_cast<QObject*>(list_)->event(&forwarded);
    return true;
}

void AppChooser::choose() {
    const int row = list_->currentRow();
    // The lambda refers to the local `row`, so it may run only before `choose` returns.
    if (row >= 0) finish([&] { completion_(applications_[static_cast<std::size_t>(row)].bundleID); });
}

void AppChooser::cancel() {
    finish([this] { completion_(std::nullopt); });
}

} // namespace kestrun
