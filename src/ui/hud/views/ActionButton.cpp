/*
 * Ties a button to one model action by its key: a click performs it, model changes set whether it
 * is enabled, and hovering can preview it.
 */
#include "ui/hud/views/ActionButton.h"

#include "ui/hud/model/HUDModel.h"

namespace kestrun {

ActionButton::ActionButton(HUDModel& model, std::string_view key, std::string_view title, ControlSize size)
    : Button(
          title, [this] { model_.perform(key_); }, Kind::standard, size),
      model_(model), key_(key) {
    changes_ = model.changed.follow([this] { setEnabled(model_.enabled(key_)); });
}

void ActionButton::previewOnHover() {
    // Runs with false as well when the pointer leaves, so that the model can end the preview.
    onHover = [this](bool hovering) { model_.track(key_, hovering); };
}

} // namespace kestrun
