#pragma once

// Every fuzz target by name, with the check it runs on one input. The fuzzers call these, and
// the test suite replays the saved inputs under fuzz/regressions/<name>/ through them.

#include "common/bytes.h"

#include <span>
#include <string_view>

namespace orln7a {

struct FuzzTarget {
    std::string_view name;
    // False when a property that must hold for any input is broken; a crash or an access
    // outside a buffer is left to the sanitizers.
    bool (*check)(ByteView data);
};

std::span<const FuzzTarget> FuzzTargets();
const FuzzTarget* FindFuzzTarget(std::string_view name);

} // namespace orln7a
