#pragma once

// What the 16-bit parameter of a macro code (types 06 and 0E) refers to: one of the mouse's six
// macro slots in the EEPROM modes, or an assigned driver macro in driver mode.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace orln7a {

// Identifiers of the six macro slots of the mouse, slot 1 first: the device address of each
// slot's length byte. Area 0x0500 holds the fire macros, hence no 0x0521.
inline constexpr std::array<std::uint16_t, 6> BaseMacroSlotIds = {0x0121, 0x0221, 0x0321,
                                                                  0x0421, 0x0621, 0x0721};
// Slot number 1..6 of a slot identifier.
std::optional<int> BaseMacroSlotOfId(std::uint16_t id);

// In driver mode macro n (0-based) of the assigned driver macros is referenced by the address
// of its content in the driver's macro memory, 0x0120 + 2048 * n. Only n up to 31 fit the
// 16-bit parameter; larger positions have no reference rather than one that wraps onto macro 0.
inline constexpr std::size_t kDriverMacroReferenceCount = 32;
std::optional<std::uint16_t> DriverMacroReference(std::size_t position);
std::optional<std::size_t> DriverMacroPosition(std::uint16_t reference);

} // namespace orln7a
