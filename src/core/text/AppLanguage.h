#pragma once

#include "core/base/EnumTable.h"
#include "core/text/Localization.h"

namespace kestrun {

constexpr auto enumTable(AppLanguage) {
    return std::to_array<EnumRow<AppLanguage>>({
        {AppLanguage::system, "system", "システムに合わせる", "Match System"},
        // A language goes by its own name, so that its speakers can find it.
        {AppLanguage::japanese, "ja", "日本語", "日本語"},
        {AppLanguage::english, "en", "English", "English"},
    });
}

} // namespace kestrun
