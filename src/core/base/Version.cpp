/*
 * Returns the version and build strings that macros fix at compile time.
 */
#include "core/base/Version.h"

namespace kestrun {

std::string_view programVersion() {
    return KESTRUN_VERSION;
}

std::string_view programBuild() {
    return KESTRUN_BUILD;
}

} // namespace kestrun
