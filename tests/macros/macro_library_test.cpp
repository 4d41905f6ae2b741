/*
 * Tests how macro libraries are stored, read back, exported and imported in two forms. The EEPROM
 * form (MacroLibrary) uses 256-byte entries in a 25600-byte file. The driver form
 * (DriverMacroLibrary) uses one 2048-byte record per macro. File tests each run in a fresh
 * temporary folder made by MacroFilesTest. Import tests work on in-memory libraries built by the
 * Library helper from SampleEntry and SampleRecord. Throughout, a refused import or a failed file
 * operation is checked against a copy taken before the call, to prove the library did not change.
 */
#include "macros/macro_files.h"
#include "macros/macro_library.h"

#include "common/files.h"

#include "macro_samples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

namespace orln7a {
namespace {

using testing::SampleEntry;
using testing::SampleRecord;

// 25.6 kB apiece: on the heap.
std::unique_ptr<MacroLibrary> Library(std::initializer_list<const char*> names) {
    // Names fill slots 0, 1, 2 in order and every later slot keeps its default-constructed entry,
    // so Library({}) gives an empty library.
    auto library = std::make_unique<MacroLibrary>();
    std::size_t i = 0;
    for (const char* name : names)
        (*library)[i++] = SampleEntry(name);
    return library;
}

std::vector<std::string> Names(const MacroLibrary& library) {
    std::vector<std::string> names;
    // Reads slots 0 to MacroLibraryCount-1 by index, while the driver overload below lists every
    // record in the vector.
    for (std::size_t i = 0; i < MacroLibraryCount(library); ++i)
        names.push_back(MacroNameText(library[i].name));
    return names;
}

std::vector<std::string> Names(const DriverMacroLibrary& library) {
    std::vector<std::string> names;
    for (const auto& record : library)
        names.push_back(MacroNameText(record.name));
    return names;
}

// Joins byte blocks end to end, so files can be built with tails, blank records or damaged records
// after good ones.
Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

class MacroFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name joins the run's random seed and the test name, so each test gets its own
        // folder and TearDown can remove it whole.
        dir_ =
            std::filesystem::temp_directory_path() /
            ("orln7a-macros-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        // The folder-taking functions get the path as a string that ends in a separator.
        folder_ = dir_.string() + "/";
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
    std::string folder_;
};

TEST_F(MacroFilesTest, FirstStartCreatesAnEmptyLibraryFile) {
    auto library = Library({});
    // With no Macro.bin present, the check is expected to create one of 25600 zero bytes (100
    // records of 256) and to leave the library empty.
    ASSERT_TRUE(CheckPCMacro(folder_, *library));
    EXPECT_EQ(MacroLibraryCount(*library), 0u);
    const auto file = ReadMacroFile(dir_ / "Macro.bin");
    ASSERT_TRUE(file);
    EXPECT_EQ(*file, Bytes(25600, 0));

    // A driver library holding a stale record must be emptied when no driver file exists.
    DriverMacroLibrary driver{SampleRecord("stale")};
    ASSERT_TRUE(CheckDriverPCMacro(folder_, driver));
    EXPECT_TRUE(driver.empty());
}

TEST_F(MacroFilesTest, LibrariesRoundTripThroughTheirFiles) {
    auto library = Library({"One", "Zwei", "三"});
    // Refresh writes the library, and Check into a fresh library must give back the same entries,
    // including the non-ASCII name.
    ASSERT_TRUE(RefreshPCMacro(folder_, *library));
    auto loaded = Library({});
    ASSERT_TRUE(CheckPCMacro(folder_, *loaded));
    EXPECT_EQ(*loaded, *library);

    DriverMacroLibrary driver{SampleRecord("A", 1), SampleRecord("B", 400)};
    DriverMacroLibrary assigned;
    ASSERT_TRUE(RefreshDriverPCMacro(folder_, driver, assigned));
    // Two records give 2 × 2048 = 4096 bytes, so the driver file holds exactly one 2048-byte
    // record per entry.
    EXPECT_EQ(std::filesystem::file_size(dir_ / "Driver_Macro.bin"), 2 * 2048u);
    DriverMacroLibrary back;
    ASSERT_TRUE(CheckDriverPCMacro(folder_, back));
    EXPECT_EQ(back, driver);
}

TEST_F(MacroFilesTest, ReadingTakesWholeNamedRecordsWithoutGaps) {
    // Record 0 unnamed, record 1 named, then a part record: the library starts with record 1.
    const Bytes eeprom =
        Concat({Bytes(256, 0), MacroEntryBytes(SampleEntry("Second")), Bytes(100, 7)});
    // The 612 input bytes make two whole 256-byte records and a 100-byte tail; the expectation
    // shows the named record landing in slot 0 and the list going on with Old2 and Old3.
    auto library = Library({"Old0", "Old1", "Old2", "Old3"});
    ReadMacroLibraryBytes(eeprom, *library);
    EXPECT_EQ(Names(*library), (std::vector<std::string>{"Second", "Old2", "Old3"}));

    // 5000 bytes: two records and 904 ignored bytes.
    const Bytes driver = Concat({DriverMacroRecordBytes(SampleRecord("R1")),
                                 DriverMacroRecordBytes(SampleRecord("R2")), Bytes(904, 0x55)});
    ASSERT_EQ(driver.size(), 5000u);
    EXPECT_EQ(Names(ReadDriverMacroLibraryBytes(driver)), (std::vector<std::string>{"R1", "R2"}));
    // A 2048-byte all-zero record between R1 and R3 is skipped, so the result has no empty entry.
    const Bytes withBlank = Concat({DriverMacroRecordBytes(SampleRecord("R1")), Bytes(2048, 0),
                                    DriverMacroRecordBytes(SampleRecord("R3"))});
    EXPECT_EQ(Names(ReadDriverMacroLibraryBytes(withBlank)),
              (std::vector<std::string>{"R1", "R3"}));
}

TEST_F(MacroFilesTest, ExportsHaveTheRecordLayouts) {
    // The export path gets .bin appended even when the name already ends in .bin.
    EXPECT_EQ(MacroExportPath(dir_ / "abc"), dir_ / "abc.bin");
    EXPECT_EQ(MacroExportPath(dir_ / "abc.bin"), dir_ / "abc.bin.bin");

    auto library = Library({"Click", "Other"});
    struct Case {
        std::string file;
        Status status;
        std::uintmax_t size;
    };
    // Each export runs while the table is built, and the loop then checks its status and the file
    // size: 256 for one entry, 25600 for a library and 2048 per driver record.
    const Case cases[] = {
        {"one.bin", ExportOneMacro(dir_ / "one.bin", (*library)[0]), 256},
        {"all.bin", ExportMacroLibrary(dir_ / "all.bin", *library), 25600},
        {"d-one.bin", ExportOneDriverMacro(dir_ / "d-one.bin", SampleRecord("X")), 2048},
        {"d-all.bin",
         ExportDriverMacroLibrary(dir_ / "d-all.bin",
                                  {SampleRecord("X"), SampleRecord("Y"), SampleRecord("Z")}),
         3 * 2048},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(c.status) << c.file;
        EXPECT_EQ(std::filesystem::file_size(dir_ / c.file), c.size) << c.file;
    }
    const auto one = ReadMacroFile(dir_ / "one.bin");
    ASSERT_TRUE(one);
    // A one-entry export holds exactly the entry's 256 serialised bytes.
    EXPECT_EQ(*one, MacroEntryBytes((*library)[0]));
}

TEST(MacroLibraryTest, ImportOneAppendsUnlessTheNameIsTaken) {
    auto library = Library({"Click", "Other"});
    const Bytes fresh = MacroEntryBytes(SampleEntry("Fresh", 3));
    // The imported entry goes to the first slot after the two present ones, and the returned index
    // names that slot.
    const auto index = ImportOneMacro(*library, fresh);
    ASSERT_TRUE(index);
    EXPECT_EQ(*index, 2u);
    EXPECT_EQ((*library)[2], SampleEntry("Fresh", 3));

    const MacroLibrary before = *library;
    // A name already present is refused with key Str106 even though the content differs (5 clicks
    // against 1), and the library equals the copy taken before.
    const auto again = ImportOneMacro(*library, MacroEntryBytes(SampleEntry("Click", 5)));
    ASSERT_FALSE(again);
    EXPECT_EQ(again.error().key, "Str106");
    EXPECT_EQ(*library, before);

    DriverMacroLibrary driver{SampleRecord("D")};
    ASSERT_TRUE(ImportOneDriverMacro(driver, DriverMacroRecordBytes(SampleRecord("E"))));
    // The driver import refuses a taken name the same way, after E was appended behind D.
    const auto dup = ImportOneDriverMacro(driver, DriverMacroRecordBytes(SampleRecord("D", 9)));
    ASSERT_FALSE(dup);
    EXPECT_EQ(dup.error().key, "Str106");
    EXPECT_EQ(Names(driver), (std::vector<std::string>{"D", "E"}));
}

TEST(MacroLibraryTest, ImportOneStopsAt99Macros) {
    auto library = std::make_unique<MacroLibrary>();
    // Slots 0–97 hold 98 entries, so one more import still fits and brings the count to 99.
    for (std::size_t i = 0; i < 98; ++i)
        (*library)[i] = SampleEntry("M" + std::to_string(i));
    EXPECT_TRUE(CanImportOneMacro(*library));
    ASSERT_TRUE(ImportOneMacro(*library, MacroEntryBytes(SampleEntry("M98"))));
    EXPECT_FALSE(CanImportOneMacro(*library));
    const MacroLibrary before = *library;
    // At 99 entries the import fails with an empty key and changes nothing.
    const auto full = ImportOneMacro(*library, MacroEntryBytes(SampleEntry("M99")));
    ASSERT_FALSE(full);
    EXPECT_EQ(full.error().key, ""); // refused without a message
    EXPECT_EQ(*library, before);

    // With 9999 records the driver library refuses further imports.
    DriverMacroLibrary driver(9999, SampleRecord("x"));
    EXPECT_FALSE(CanImportOneDriverMacro(driver));
}

// Exports that are not what they claim are refused with a clear error, whatever they hold.
TEST(MacroLibraryTest, DamagedOneMacroExportsAreRefused) {
    // Builds a serialised entry with one byte overwritten, to damage it at a chosen offset.
    auto record = [](MacroEntry entry, std::size_t at, std::uint8_t value) {
        Bytes bytes = MacroEntryBytes(entry);
        bytes[at] = value;
        return bytes;
    };
    auto driverRecord = [](std::size_t at, std::uint8_t value) {
        Bytes bytes = DriverMacroRecordBytes(SampleRecord("D"));
        bytes[at] = value;
        return bytes;
    };
    MacroEntry emptyMacro;
    emptyMacro.name = MacroNameStrToUnicode("Empty");
    struct Case {
        const char* what;
        Bytes bytes;
        bool driver;
        bool accepted;
    };
    // One-macro imports accept bytes after the 256-byte record but refuse empty or short input and
    // each one-byte damage named below. Driver imports need a full 2048-byte record, so a 256-byte
    // EEPROM export is refused.
    const Case cases[] = {
        {"an intact macro", MacroEntryBytes(SampleEntry("ok")), false, true},
        {"an empty macro", MacroEntryBytes(emptyMacro), false, true},
        {"an EEPROM export with trailing bytes",
         Concat({MacroEntryBytes(SampleEntry("ok")), {1, 2}}), false, true},
        {"no bytes", {}, false, false},
        {"truncated",
         [] {
             Bytes b = MacroEntryBytes(SampleEntry("ok"));
             b.pop_back();
             return b;
         }(),
         false, false},
        {"no name", record(SampleEntry("ok"), 1, 0), false, false}, // "ok" starts 00 6F
        {"absurd length", record(SampleEntry("ok"), 33, 0xC8), false, false},
        {"erased length", record(SampleEntry("ok"), 33, 0xFF), false, false},
        {"length 223", record(SampleEntry("ok"), 33, 223), false, false},
        {"wrong check byte", record(SampleEntry("ok"), 36, 0x00), false, false},
        {"an intact driver macro", DriverMacroRecordBytes(SampleRecord("D")), true, true},
        {"a driver record one byte short", Bytes(2047, 0x41), true, false},
        {"an EEPROM export in driver mode", MacroEntryBytes(SampleEntry("ok")), true, false},
        {"driver length beyond the content", driverRecord(33, 0x0F), true, false},
        {"driver length erased",
         [&] {
             Bytes b = driverRecord(33, 0xFF);
             b[34] = 0xFF;
             return b;
         }(),
         true, false},
        {"driver check byte", driverRecord(32 + 7, 0x00), true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.driver) {
            DriverMacroLibrary library{SampleRecord("present")};
            const DriverMacroLibrary before = library;
            const auto result = ImportOneDriverMacro(library, c.bytes);
            ASSERT_EQ(result.ok(), c.accepted);
            if (!c.accepted) {
                // Each driver refusal must carry key Str102 and a non-empty detail and must leave
                // the library untouched; EEPROM refusals check only the key and the library.
                EXPECT_EQ(result.error().key, "Str102");
                EXPECT_FALSE(result.error().detail.empty());
                EXPECT_EQ(library, before);
            }
        } else {
            auto library = Library({"present"});
            const MacroLibrary before = *library;
            const auto result = ImportOneMacro(*library, c.bytes);
            ASSERT_EQ(result.ok(), c.accepted);
            if (!c.accepted) {
                EXPECT_EQ(result.error().key, "Str102");
                EXPECT_EQ(*library, before);
            }
        }
    }
}

TEST(MacroLibraryTest, ImportAllReplacesWhatTheFileHolds) {
    // A one-record file replaces entry 0 only.
    auto library = Library({"A", "B", "C"});
    ASSERT_TRUE(ImportMacroLibrary(*library, MacroEntryBytes(SampleEntry("New"))));
    EXPECT_EQ(Names(*library), (std::vector<std::string>{"New", "B", "C"}));

    // A whole-library export replaces everything.
    auto other = Library({"X", "Y"});
    // The 25600-byte export carries X, Y and unnamed slots, so after the import the whole library
    // equals other and C is gone.
    ASSERT_TRUE(ImportMacroLibrary(*library, MacroLibraryBytes(*other)));
    EXPECT_EQ(*library, *other);

    DriverMacroLibrary driver{SampleRecord("Old")};
    // The driver library is replaced rather than appended to, so Old disappears.
    ASSERT_TRUE(
        ImportDriverMacroLibrary(driver, Concat({DriverMacroRecordBytes(SampleRecord("P")),
                                                 DriverMacroRecordBytes(SampleRecord("Q"))})));
    EXPECT_EQ(Names(driver), (std::vector<std::string>{"P", "Q"}));
}

TEST(MacroLibraryTest, ImportAllRefusesFilesThatWouldBringNothingOrDamage) {
    Bytes damaged = MacroEntryBytes(SampleEntry("Bad"));
    // 0xC8 at offset 33 is the same damage as the absurd-length case of the one-macro test.
    damaged[33] = 0xC8;
    Bytes driverDamaged = DriverMacroRecordBytes(SampleRecord("Bad"));
    driverDamaged[34] ^= 0x01;
    struct Case {
        const char* what;
        Bytes bytes;
    };
    const Case cases[] = {
        {"empty file", {}},
        {"shorter than a record", Bytes(200, 0x41)},
        {"only unnamed records", Bytes(25600, 0)},
        {"a damaged macro after a good one",
         Concat({MacroEntryBytes(SampleEntry("Good")), damaged})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto library = Library({"Keep"});
        const MacroLibrary before = *library;
        // One damaged record after a good one refuses the whole import; no part is applied and
        // Keep stays.
        const Status status = ImportMacroLibrary(*library, c.bytes);
        ASSERT_FALSE(status);
        EXPECT_EQ(status.error().key, "Str102");
        EXPECT_EQ(*library, before);
    }
    const Case driverCases[] = {
        {"empty file: the library is not wiped", {}},
        {"shorter than a record", Bytes(2047, 0x41)},
        {"only unnamed records", Bytes(4096, 0)},
        {"a damaged macro", Concat({DriverMacroRecordBytes(SampleRecord("Good")), driverDamaged})},
    };
    for (const auto& c : driverCases) {
        SCOPED_TRACE(c.what);
        DriverMacroLibrary library{SampleRecord("Keep")};
        // An empty or all-blank file is refused instead of clearing the driver library.
        const Status status = ImportDriverMacroLibrary(library, c.bytes);
        ASSERT_FALSE(status);
        EXPECT_EQ(status.error().key, "Str102");
        EXPECT_EQ(Names(library), std::vector<std::string>{"Keep"});
    }
}

TEST(MacroLibraryTest, AssignedCopiesFollowTheLibraryByName) {
    DriverMacroLibrary library{SampleRecord("A", 2), SampleRecord("B", 3)};
    DriverMacroLibrary assigned{SampleRecord("B", 1), SampleRecord("Gone", 4)};
    // Each assigned record whose name is found in the library takes the library's copy, so B goes
    // from 1 to 3 clicks; Gone has no match and is left as it was.
    RefreshDriverWriteMacro(library, assigned);
    EXPECT_EQ(assigned[0], SampleRecord("B", 3));
    EXPECT_EQ(assigned[1], SampleRecord("Gone", 4));
}

TEST_F(MacroFilesTest, FileErrorsLeaveTheLibraryAsItWas) {
    std::filesystem::create_directories(dir_ / "Macro.bin"); // exists, but cannot be read
    auto library = Library({"Keep"});
    const MacroLibrary before = *library;
    EXPECT_FALSE(CheckPCMacro(folder_, *library));
    EXPECT_EQ(*library, before);
    // Writing over the directory fails too, and the refresh reports it.
    EXPECT_FALSE(RefreshPCMacro(folder_, *library));
    EXPECT_FALSE(ReadMacroFile(dir_ / "absent.bin"));
    // Exporting into a folder that does not exist fails instead of creating the folder.
    EXPECT_FALSE(ExportOneMacro(dir_ / "no-folder" / "x.bin", (*library)[0]));
}

} // namespace
} // namespace orln7a
