/*
 * Checks how a library macro is given a driver macro reference. AssignDriverMacro looks the macro
 * up by name in the assigned list, or appends a copy of it. It returns the position and a key
 * function code made of a play mode byte and the reference of that position. Once the list holds
 * kDriverMacroReferenceCount macros, a new name gets no place.
 */
#include "keys/macro_reference.h"
#include "macros/driver_macro_assignment.h"

#include <gtest/gtest.h>

#include <string>

namespace orln7a {
namespace {

// The name is set through DriverMacroNameStrToUnicode, content[0] holds the play mode, and
// content[1] is set to 4 so the record has some content.
DriverMacroRecord Macro(const std::string& name, std::uint8_t playMode = 0) {
    DriverMacroRecord record;
    DriverMacroNameStrToUnicode(name, record);
    record.content[0] = playMode;
    record.content[1] = 4; // some body, so that copies can be told apart
    return record;
}

// The first byte is 06 for play mode 0 and 0E for play mode 1. It is followed by the reference of
// the position: position 2 gives 0x0120 + 2 * 0x0800 = 0x1120, so the code is 0E1120.
TEST(DriverMacroAssignment, FoundByNameOrAppendedAndReferencedByPlace) {
    DriverMacroLibrary assigned = {Macro("Fire"), Macro("Jump")};
    struct Case {
        DriverMacroRecord macro;
        std::size_t position;
        std::string code;
        std::size_t listSize;
    };
    const Case cases[] = {
        {Macro("Fire"), 0, "060120", 2},
        {Macro("Jump", 1), 1, "0E0920", 2}, // the play mode of the clicked macro decides
        {Macro("Run", 1), 2, "0E1120", 3},
        {Macro("Run"), 2, "061120", 3}, // now found, not appended again
    };
    // The cases run in order on the same list, so the second "Run" case finds the entry that the
    // third case appended.
    for (const Case& c : cases) {
        const auto result = AssignDriverMacro(assigned, c.macro);
        ASSERT_TRUE(result) << c.code;
        EXPECT_EQ(result->position, c.position) << c.code;
        EXPECT_EQ(FormatKeyFunctionCode(result->code), c.code);
        EXPECT_EQ(assigned.size(), c.listSize) << c.code;
    }
    // The stored copy keeps play mode 1 from the appending call. The later lookup with mode 0
    // changed the code but not the record.
    EXPECT_EQ(assigned[2], Macro("Run", 1)); // name and content copied when appended
}

TEST(DriverMacroAssignment, NoPlaceBeyondTheLastReference) {
    DriverMacroLibrary assigned;
    for (std::size_t n = 0; n < kDriverMacroReferenceCount; ++n)
        assigned.push_back(Macro("M" + std::to_string(n)));
    // M31 is already in the list, so it is found at the last position, 31, whose reference is
    // 0xF920.
    const auto last = AssignDriverMacro(assigned, Macro("M31"));
    ASSERT_TRUE(last);
    EXPECT_EQ(FormatKeyFunctionCode(last->code), "06F920");
    EXPECT_FALSE(AssignDriverMacro(assigned, Macro("One too many")));
    // A refused assignment does not append to the list.
    EXPECT_EQ(assigned.size(), kDriverMacroReferenceCount);
}

} // namespace
} // namespace orln7a
