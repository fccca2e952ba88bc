// libFuzzer's entry, compiled once for each target.

#include "FuzzTargets.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kestrun::FuzzTargets::KESTRUN_FUZZ_TARGET({reinterpret_cast<const char*>(data), size});
    return 0;
}
