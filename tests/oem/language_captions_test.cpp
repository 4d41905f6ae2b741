/*
 * Checks the caption list against the built-in language tables. Each caption must name a unique
 * control and index, and its key must have text in each table. It also checks how CaptionText lays
 * out a text by its form and how WrapAtDash breaks at the first dash.
 */
#include "oem/language_captions.h"
#include "oem/language_table.h"

#include <gtest/gtest.h>

#include <set>

namespace orln7a {
namespace {

TEST(LanguageCaptions, EveryCaptionHasItsTextInEveryTable) {
    const auto& tables = BuiltInLanguageTables();
    std::set<std::string> seen;
    for (const CaptionEntry& e : LanguageCaptions()) {
        // A control is captioned once (combo items by their index).
        EXPECT_TRUE(seen.insert(std::string(e.control) + "#" + std::to_string(e.index)).second)
            << e.control;
        // An absent key reads as empty text, so an empty result means the table lacks it.
        for (std::size_t t = 0; t < tables.size(); ++t)
            EXPECT_FALSE(tables[t].Text(e.key).empty()) << e.key << " in table " << t + 1;
    }
}

TEST(LanguageCaptions, FormsAndWrapping) {
    // A menu entry gets a blank, the mark, a blank, then the text; the seven-blank form ignores
    // the mark.
    const CaptionEntry menu{"Key_Standard", "Str201", CaptionEntry::Form::MenuEntry};
    EXPECT_EQ(CaptionText(menu, "Standard Mouse Keys", "*"), " * Standard Mouse Keys");
    const CaptionEntry insert{"IB_InsertNoDelay", "Str416", CaptionEntry::Form::SevenBlanks};
    EXPECT_EQ(CaptionText(insert, "No Delay", "*"), "       No Delay");
    const struct {
        const char* text;
        const char* wrapped;
    } cases[] = {{"A-B", "A \n\rB"},
                 {"Stop on release", "Stop on release"},
                 {"-B", " \n\rB"},
                 {"A-B-C", "A \n\rB-C"}};
    // Only the first dash becomes a blank plus \n\r; later dashes stay as they are.
    for (const auto& c : cases)
        EXPECT_EQ(WrapAtDash(c.text), c.wrapped) << c.text;
}

} // namespace
} // namespace orln7a
