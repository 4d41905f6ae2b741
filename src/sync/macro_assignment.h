#pragma once

// Giving a button a macro of the library, from the macro list of the button menu. In EEPROM
// mode the macro goes into one of the mouse's six macro slots and the button plays that slot;
// in driver mode it joins the driver's assigned macros and the button plays it from there.
// Either way the rule that some button stays a left click holds, compared on the names the
// buttons show.

#include "common/result.h"
#include "oem/language.h"
#include "sync/editor_state.h"

#include <cstddef>
#include <span>
#include <string>

namespace orln7a {

// Button `button` (1..9) of key mode `keyMode` takes library macro `index` of
// `state.macroBook`. `shownNames` are the nine names the buttons of that key mode show now.
//
// Refused, with nothing changed: with "Str108" when the button is the last left click; without
// a message key when every slot plays another macro already (EEPROM mode) or the driver can
// name no further macro. A slot that takes a macro different from what the mouse last held
// under that name is marked to be written again on "Apply".
Status AssignLibraryMacro(EditorState& state, int keyMode, int button, std::size_t index,
                          std::span<const std::string> shownNames, const LanguageLookup& language);

} // namespace orln7a
