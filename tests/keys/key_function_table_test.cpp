/*
 * Checks that each function menu tag maps to its six-hex-digit key function code through
 * GetKeyFunctionCodeByTag, and that tags outside the function groups map to an empty code. The
 * second argument is an index that only the AIM tag writes into its code. A lookup of the table
 * entry by tag is also checked through its menuItem text.
 */
#include "keys/key_function_table.h"

#include <gtest/gtest.h>

namespace orln7a {
namespace {

TEST(KeyFunctionTable, MenuTagsSelectCodes) {
    // The tags come in groups that start at 900, 1000, 1100, 1300, 1400 and 2000. The empty cases
    // sit just before or just after each group, and include a negative tag, so a lookup that is
    // off by one at either end fails.
    const struct {
        int tag;
        std::string_view code;
    } cases[] = {
        {900, "010100"},
        {901, "010200"},
        {902, "010400"},
        {903, "010800"},
        {904, "011000"},
        {1000, "0600F0"},
        {1001, "090000"},
        {1002, "0A0000"},
        {1003, "0D0000"},
        {1004, "000000"},
        {1005, "0F0000"},
        {1006, "100000"},
        {1100, "030194"},
        {1101, "030192"},
        {1102, "03018A"},
        {1103, "020807"},
        {1300, "0300CD"},
        {1301, "0300B7"},
        {1302, "0300B6"},
        {1303, "0300B5"},
        {1304, "0300E9"},
        {1305, "0300EA"},
        {1306, "0300E2"},
        {1400, "030223"},
        {1401, "030221"},
        {1402, "030224"},
        {1403, "030225"},
        {1404, "030226"},
        {1405, "030227"},
        {1406, "03022A"},
        {2000, "050000"},
        {2001, "070000"},
        {2002, "080000"},
        // Tags of menus and other entries select no function.
        {0, ""},
        {1, ""},
        {6, ""},
        {7, ""},
        {11, ""},
        {899, ""},
        {905, ""},
        {1007, ""},
        {1104, ""},
        {1307, ""},
        {1407, ""},
        {2003, ""},
        {-900, ""},
    };
    // Index 0 is passed for every tag, so these codes are the ones the plain menu entries produce.
    for (const auto& c : cases)
        EXPECT_EQ(GetKeyFunctionCodeByTag(c.tag, 0), c.code) << c.tag;
    // The index fills the middle byte in hex: 5 gives 0A0500 and 11 gives 0A0B00.
    EXPECT_EQ(GetKeyFunctionCodeByTag(kAimMenuTag, 5), "0A0500");
    EXPECT_EQ(GetKeyFunctionCodeByTag(kAimMenuTag, 11), "0A0B00");
    EXPECT_EQ(GetKeyFunctionCodeByTag(900, 5), "010100"); // only AIM takes the index
    // The entry that FindKeyFunctionByTag returns carries the text key of its menu item, not the
    // shown text.
    EXPECT_EQ(FindKeyFunctionByTag(1406)->menuItem, "Key_WWWFavorites");
}

} // namespace
} // namespace orln7a
