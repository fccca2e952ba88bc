#pragma once

#include "core/text/Localization.h"

namespace kestrun {

/// Switches the language of all texts until the end of the scope.
///
/// Creating a `Settings` applies the language stored in it, so declare this after one.
class ScopedLanguage {
public:
    explicit ScopedLanguage(AppLanguage language) { Localization::setSetting(language); }
    ScopedLanguage(const ScopedLanguage&) = delete;
    ScopedLanguage& operator=(const ScopedLanguage&) = delete;
    ~ScopedLanguage() { Localization::setSetting(previous_); }

private:
    AppLanguage previous_ = Localization::setting();
};

} // namespace kestrun
