#pragma once

// Giving a button a driver macro (driver storage mode): the driver plays macros from its own
// list, the assigned driver macros, and a button refers to its macro by the macro's place in
// that list. Clicking a library macro for a button finds it there, or appends it.
//
// The whole assignment, in order: the left-click rule on the shown names with the macro's name
// (CheckLeftClickRule), this step, the macro's name into entry `position` of the macro name
// list, and the code stored for the button (AssignButtonCode).

#include "common/key_function_code.h"
#include "common/result.h"
#include "macros/macro_library.h"

#include <cstddef>

namespace orln7a {

struct DriverMacroAssignment {
    std::size_t position; // n: the macro's place among the assigned driver macros
    // 06 (plays to its end, content byte 0 = 0) or 0E (stops on release, content byte 0 = 1),
    // then the reference 0x0120 + 2048 n.
    KeyFunctionCode code;
};

// Finds `macro` among `assigned` by its 32 name bytes; when absent, appends a copy of it (name
// and content). A macro that would land past the last place a reference can name is refused,
// with no message key, and the list stays as it was.
Result<DriverMacroAssignment> AssignDriverMacro(DriverMacroLibrary& assigned,
                                                const DriverMacroRecord& macro);

} // namespace orln7a
