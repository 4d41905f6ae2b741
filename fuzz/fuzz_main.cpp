// The entry of every fuzz target; ORLN7A_FUZZ_TARGET names the check it runs.

#include "checks/targets.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const orln7a::FuzzTarget* const target = [] {
        const auto* found = orln7a::FindFuzzTarget(ORLN7A_FUZZ_TARGET);
        if (!found)
            std::abort();
        return found;
    }();
    if (!target->check(orln7a::ByteView(data, size)))
        std::abort();
    return 0;
}
