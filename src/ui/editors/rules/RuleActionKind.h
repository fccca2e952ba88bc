#pragma once

#include "core/base/EnumTable.h"
#include "core/saved/RuleAction.h"

namespace kestrun {

/// The forms of `RuleAction`, without their options.
enum class RuleActionKind { retile, preset, slot };

constexpr auto enumTable(RuleActionKind) {
    return std::to_array<EnumRow<RuleActionKind>>({
        {RuleActionKind::retile, "retile", "アプリのウインドウを一括整列し直す", "Re-tile the app's windows"},
        {RuleActionKind::preset, "preset", "新しいウインドウを定型配置にする",
         "Apply a preset to the new window"},
        {RuleActionKind::slot, "slot", "新しいウインドウをマス目に置く", "Place the new window on the grid"},
    });
}

namespace RuleActionKinds {

RuleActionKind of(const RuleAction& action);
/// What a rule starts with when it is given that kind: the left half, where there is a choice.
RuleAction freshAction(RuleActionKind kind);

} // namespace RuleActionKinds

} // namespace kestrun
