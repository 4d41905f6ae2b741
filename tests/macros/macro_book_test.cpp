// The macro library as the page sees it, in both storage modes.

#include "macros/macro_book.h"
#include "macros/macro_files.h"

#include "common/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace orln7a {
namespace {

MacroLines Click() {
    return MacroLines{"00", {"1 LeftKey CODE:00A1", "2 LeftKey CODE:0021"}};
}

class MacroBookTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        folder_ =
            std::filesystem::temp_directory_path() /
            ("macro-book-" + std::to_string(::getpid()) + "-" + std::to_string(GetParam() ? 1 : 0));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::string Folder() const { return folder_.string() + "/"; }
    std::filesystem::path folder_;
};

TEST_P(MacroBookTest, CreatesRenamesAndRemovesByPosition) {
    MacroBook book(GetParam());
    ASSERT_EQ(book.Create("one").value(), 0u);
    ASSERT_EQ(book.Create("two").value(), 1u);
    ASSERT_EQ(book.Create("three").value(), 2u);

    // Names compare exactly: a case variant is another name, the own name is taken.
    EXPECT_EQ(book.Create("two").error().key, "Str106");
    EXPECT_EQ(book.Rename(1, "two").error().key, "Str106");
    EXPECT_TRUE(book.Create("TWO"));
    EXPECT_TRUE(book.Rename(1, "deux"));

    book.Remove(0);
    EXPECT_EQ(book.Names(), (std::vector<std::string>{"deux", "three", "TWO"}));
    book.Remove(7); // no such macro: nothing happens
    EXPECT_EQ(book.Count(), 3u);
}

TEST_P(MacroBookTest, EncodesDecodesAndKeepsTheReleaseMode) {
    MacroBook book(GetParam());
    ASSERT_TRUE(book.Create("m"));
    // An empty macro has no release mode to keep.
    book.SetReleaseMode(0, true);
    EXPECT_TRUE(book.Decode(0).empty);

    ASSERT_TRUE(book.Encode(0, Click(), {}));
    book.SetReleaseMode(0, true);
    const DecodedMacro decoded = book.Decode(0);
    EXPECT_EQ(decoded.lines, Click());
    EXPECT_EQ(decoded.releaseStop, true);
    EXPECT_EQ(book.BlockLength(0), GetParam() ? 3 : 0);
}

TEST_P(MacroBookTest, SavesLoadsExportsAndImports) {
    MacroBook book(GetParam());
    DriverMacroLibrary assigned;
    ASSERT_TRUE(book.Load(Folder()));
    EXPECT_EQ(book.Count(), 0u);
    // EEPROM mode writes its empty table at once; driver mode has no file until a save.
    EXPECT_EQ(std::filesystem::exists(MacroLibraryPath(Folder())), GetParam());

    ASSERT_TRUE(book.Create("first"));
    ASSERT_TRUE(book.Encode(0, Click(), {}));
    ASSERT_TRUE(book.Create("second"));
    ASSERT_TRUE(book.Save(Folder(), assigned));
    MacroBook again(GetParam());
    ASSERT_TRUE(again.Load(Folder()));
    EXPECT_EQ(again.Names(), book.Names());
    EXPECT_EQ(again.Decode(0).lines, Click());

    // One macro out and into a library that lacks it; in again, it is a duplicate.
    const auto one = folder_ / "one.bin";
    ASSERT_TRUE(book.ExportOne(0, one));
    EXPECT_EQ(std::filesystem::file_size(one), GetParam() ? 256u : 2048u);
    MacroBook fresh(GetParam());
    const Bytes bytes = ReadMacroFile(one).value();
    EXPECT_EQ(fresh.ImportOne(bytes).value(), 0u);
    EXPECT_EQ(fresh.Decode(0).lines, Click());
    EXPECT_EQ(fresh.ImportOne(bytes).error().key, "Str106");

    // The whole library replaces what a library holds.
    const auto all = folder_ / "all.bin";
    ASSERT_TRUE(book.ExportAll(all));
    ASSERT_TRUE(fresh.ImportAll(ReadMacroFile(all).value()));
    EXPECT_EQ(fresh.Names(), book.Names());
    // A file of the wrong kind changes nothing.
    EXPECT_EQ(fresh.ImportAll(Bytes(100, 0x41)).error().key, "Str102");
    EXPECT_EQ(fresh.Names(), book.Names());
}

TEST_P(MacroBookTest, AFailedSaveKeepsTheOldFileWhole) {
    MacroBook book(GetParam());
    DriverMacroLibrary assigned;
    ASSERT_TRUE(book.Create("kept"));
    ASSERT_TRUE(book.Save(Folder(), assigned));
    const auto file = GetParam() ? MacroLibraryPath(Folder()) : DriverMacroLibraryPath(Folder());
    const Bytes before = ReadMacroFile(file).value();
    // A write-protected library is not replaced, also for root.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    ASSERT_TRUE(book.Create("lost"));
    EXPECT_FALSE(book.Save(Folder(), assigned));
    EXPECT_EQ(ReadMacroFile(file).value(), before);
}

INSTANTIATE_TEST_SUITE_P(BothModes, MacroBookTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Eeprom" : "Driver"; });

TEST(MacroBook, TheEepromTableStopsAtOneHundredAndRefusesOverlongMacros) {
    MacroBook book(true);
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(book.Create("m" + std::to_string(i)));
    EXPECT_FALSE(book.CanCreate());
    EXPECT_FALSE(book.Create("one more"));
    EXPECT_FALSE(book.CanImportOne());

    // 111 clicks need 222 body bytes, one more than the block holds.
    ASSERT_TRUE(book.Encode(5, Click(), {}));
    MacroLines tooLong;
    tooLong.header = "00";
    const MacroLines click = Click();
    for (int i = 0; i < 111; ++i)
        tooLong.events.insert(tooLong.events.end(), click.events.begin(), click.events.end());
    EXPECT_EQ(book.Encode(5, tooLong, {}).error().key, "Str103");
    EXPECT_EQ(book.Decode(5).lines, Click());

    MacroBook driver(false);
    for (int i = 0; i < 101; ++i)
        ASSERT_TRUE(driver.Create("m" + std::to_string(i)));
    EXPECT_TRUE(driver.Encode(100, tooLong, {}));
}

} // namespace
} // namespace orln7a
