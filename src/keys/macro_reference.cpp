/*
 * Converts macro references in both directions. EEPROM slot ids are looked up in BaseMacroSlotIds.
 * Driver references start at 0x0120 and step by 2048.
 */
#include "keys/macro_reference.h"

namespace orln7a {

namespace {

constexpr std::uint16_t kFirstDriverMacroReference = 0x0120;
constexpr std::size_t kDriverMacroSize = 2048;

} // namespace

std::optional<int> BaseMacroSlotOfId(std::uint16_t id) {
    for (std::size_t i = 0; i < BaseMacroSlotIds.size(); ++i) {
        if (BaseMacroSlotIds[i] == id)
            return static_cast<int>(i) + 1;
    }
    return std::nullopt;
}

std::optional<std::uint16_t> DriverMacroReference(std::size_t position) {
    if (position >= kDriverMacroReferenceCount)
        return std::nullopt;
    // For example, position 2 gives 0x0120 + 4096 = 0x1120.
    return static_cast<std::uint16_t>(kFirstDriverMacroReference + kDriverMacroSize * position);
}

std::optional<std::size_t> DriverMacroPosition(std::uint16_t reference) {
    if (reference < kFirstDriverMacroReference)
        return std::nullopt;
    const std::size_t offset = reference - kFirstDriverMacroReference;
    // A reference between two steps names nothing; for example, 0x0121 gives no position.
    if (offset % kDriverMacroSize != 0)
        return std::nullopt;
    return offset / kDriverMacroSize;
}

} // namespace orln7a
