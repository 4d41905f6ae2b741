#include "macros/driver_macro_assignment.h"

#include "keys/macro_reference.h"

#include <algorithm>

namespace orln7a {

Result<DriverMacroAssignment> AssignDriverMacro(DriverMacroLibrary& assigned,
                                                const DriverMacroRecord& macro) {
    const auto found = std::ranges::find(assigned, macro.name, &DriverMacroRecord::name);
    const auto position = static_cast<std::size_t>(found - assigned.begin());
    const auto reference = DriverMacroReference(position);
    if (!reference)
        return MakeError("", "the driver holds no more than " +
                                 std::to_string(kDriverMacroReferenceCount) +
                                 " macros for the buttons");
    if (found == assigned.end())
        assigned.push_back(macro);
    const bool stopOnRelease = macro.content[0] == 1;
    return DriverMacroAssignment{position, MacroKeyFunctionCode(stopOnRelease, *reference)};
}

} // namespace orln7a
