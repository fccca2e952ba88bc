/*
 * A 14-point orange symbol whose help text comes from a static function, so the shortcut beside it
 * can show the same words.
 */
#include "ui/kit/labels/TakenMark.h"

#include "core/text/Localization.h"
#include "ui/kit/PlainText.h"

namespace kestrun {

TakenMark::TakenMark() : SymbolView("exclamationmark.triangle.fill", 14, Color::orange) {
    setHelp(this, explanation());
}

std::string TakenMark::explanation() {
    return L("macOS かほかのアプリが使っているため登録できませんでした", "Taken by macOS or another app");
}

} // namespace kestrun
