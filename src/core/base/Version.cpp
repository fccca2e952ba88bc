#include "core/base/Version.h"

namespace kestrun {

std::string_view programVersion() {
    return KESTRUN_VERSION;
}

} // namespace kestrun
