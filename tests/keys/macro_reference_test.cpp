/*
 * Checks how 16-bit macro identifiers map to base macro slots and to driver macro positions. For
 * each driver position a reference is built, and the position is read back from that reference.
 * Values that are not references are refused as nullopt rather than read as some other position.
 */
#include "keys/macro_reference.h"

#include <gtest/gtest.h>

namespace orln7a {
namespace {

// Slots 1 to 4 use the high bytes 01 to 04 and slots 5 and 6 use 06 and 07. High byte 05 and a low
// byte other than 0x21 give no slot.
TEST(MacroReference, SlotIdentifiersAndDriverReferences) {
    const struct {
        std::uint16_t id;
        std::optional<int> slot;
    } slots[] = {{0x0121, 1},
                 {0x0221, 2},
                 {0x0321, 3},
                 {0x0421, 4},
                 {0x0621, 5},
                 {0x0721, 6},
                 {0x0521, std::nullopt},
                 {0x0120, std::nullopt},
                 {0x00F0, std::nullopt}};
    for (const auto& s : slots)
        EXPECT_EQ(BaseMacroSlotOfId(s.id), s.slot) << s.id;

    // Each position adds 0x0800 to 0x0120: position 1 gives 0x0920, and position 31 gives 0x0120 +
    // 31 * 0x0800 = 0xF920.
    EXPECT_EQ(DriverMacroReference(0), 0x0120);
    EXPECT_EQ(DriverMacroReference(1), 0x0920);
    EXPECT_EQ(DriverMacroReference(31), 0xF920);
    EXPECT_FALSE(DriverMacroReference(32).has_value()); // would wrap onto macro 0
    // Each of the kDriverMacroReferenceCount references must read back as the position that built
    // it.
    for (std::size_t n = 0; n < kDriverMacroReferenceCount; ++n)
        EXPECT_EQ(DriverMacroPosition(*DriverMacroReference(n)), n);
    // These values are refused: a low byte other than 0x20, a high byte off the 0x01 + 8n series
    // such as 0x05, or an all-zero or all-one value.
    for (const std::uint16_t notOne : {0x0000, 0x00F0, 0x011F, 0x0121, 0x0520, 0xF921, 0xFFFF})
        EXPECT_FALSE(DriverMacroPosition(notOne).has_value()) << notOne;
}

} // namespace
} // namespace orln7a
