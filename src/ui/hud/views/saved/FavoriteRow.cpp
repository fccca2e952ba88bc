/*
 * Shows one favorite placement as a row that can be clicked, hovered and renamed in place. The
 * model holds which favorite is being renamed, so the menu, Return and Esc just tell the model,
 * and refresh() opens or closes the field to match. The same refresh dims the row when the
 * favorite cannot be applied to the selection.
 */
#include "ui/hud/views/saved/FavoriteRow.h"

#include "ui/hud/model/HUDModel.h"
#include "ui/kit/Conversions.h"
#include "ui/kit/PlainText.h"
#include "ui/kit/controls/Menus.h"
#include "ui/kit/look/Miniature.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>

namespace kestrun {
namespace {

constexpr QSize iconSize{30, 20};

class PlacementIcon : public QWidget {
public:
    explicit PlacementIcon(const PlacementFavorite::Placement& placement) : placement_(placement) {
        setFixedSize(iconSize);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Miniature(painter, fromQt(QRectF(rect()))).placement(placement_);
    }

private:
    PlacementFavorite::Placement placement_;
};

/// Only Return and Esc end the edit, and neither goes on to the panel.
class RenameField : public QLineEdit {
public:
    RenameField(HUDModel& model, Uuid id) : model_(model), id_(id) {
        setFont(Font::scaled(TextStyle::subheadline));
        setFixedHeight(iconSize.height() + 4);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Return hands over the text, while Esc drops it by ending the renaming in the model.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            model_.rename(id_, fromQt(text()));
        else if (event->key() == Qt::Key_Escape)
            model_.setRenamingFavorite(std::nullopt);
        else
            QLineEdit::keyPressEvent(event);
        // QLineEdit ignores keys it has no use for, such as Up and Down, and Qt would pass those
        // on to the parent.
        event->accept();
    }

private:
    HUDModel& model_;
    Uuid id_;
};

} // namespace

FavoriteRow::FavoriteRow(HUDModel& model, PlacementFavorite favorite)
    : SavedRow([this] {
          // A click on the row beside the open field must not move any windows.
          if (!isRenaming()) model_.apply(favorite_);
      }),
      model_(model), favorite_(std::move(favorite)), name_(nameLabel(favorite_.name)),
      field_(new RenameField(model, favorite_.id)) {
    // As high as the field, so that the rows stay where they are when it opens.
    name_->setFixedHeight(field_->minimumHeight());
    setContent(7, 2, {new PlacementIcon(favorite_.placement), {name_, 1}, {field_, 1}});
    field_->hide();
    setAccessibleName(toQt(favorite_.name));
    setHelp(this, favorite_.placement.isSingle() ? L("クリックで、選んだ 1 枚をこの位置に置く",
                                                     "Click to place the selected window here")
                                                 : L("クリックで、選んだウインドウをこの並べ方にする",
                                                     "Click to arrange the selected windows like this"));
    Menus::setContextMenu(*this, [this](QMenu& menu) { fillMenu(menu); });
    onHover = [this](bool) { trackHover(); };
    changes_ = model.changed.follow([this] { refresh(); });
}

bool FavoriteRow::isRenaming() const {
    // With no renaming under way the optional is empty and equals no id.
    return model_.renamingFavorite() == favorite_.id;
}

void FavoriteRow::refresh() {
    const bool isApplicable = model_.canApply(favorite_);
    setSurfaces({}, isApplicable ? highlight : Surface{});
    setContentOpacity(isApplicable ? 1 : 0.45);
    // The field stays closed while another tab is shown, so it cannot take the keyboard there.
    showField(isRenaming() && model_.savedTab() == SavedTab::favorites);
    // The selection can change by key while the pointer rests here.
    if (isHovered()) trackHover();
}

void FavoriteRow::showField(bool isShown) {
    // Returns if the field is already as asked. Otherwise each model change would put the old name
    // back over what is being typed. isHidden() tells the field's own state, whereas isVisible()
    // would also be false under a hidden parent.
    if (isShown != field_->isHidden()) return;
    // Left to itself, Qt would pass the keyboard on to some button.
    if (window()->focusWidget() == field_) window()->setFocus();
    name_->setVisible(!isShown);
    field_->setVisible(isShown);
    if (!isShown) return;
    // Starts from the stored name, so text left from a cancelled edit does not return.
    field_->setText(toQt(favorite_.name));
    field_->selectAll();
    field_->setFocus();
}

void FavoriteRow::trackHover() {
    // Reports false for a hovered row that cannot be applied, which withdraws a preview begun
    // before the selection changed.
    model_.trackFavorite(favorite_.placement, isHovered() && model_.canApply(favorite_));
}

void FavoriteRow::fillMenu(QMenu& menu) {
    // The menu entries carry their own copy of the id.
    const Uuid id = favorite_.id;
    Menus::add(menu, L("名前を変更", "Rename"), [this, id] { model_.setRenamingFavorite(id); });
    Menus::add(menu, L("上へ", "Move Up"), [this, id] { model_.moveFavorite(id, -1); });
    Menus::add(menu, L("下へ", "Move Down"), [this, id] { model_.moveFavorite(id, 1); });
    menu.addSeparator();
    Menus::addDestructive(menu, L("削除", "Delete"), [this, id] { model_.removeFavorite(id); });
}

} // namespace kestrun
