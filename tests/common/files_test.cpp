/*
 * Tests WriteFileAtomically and ReadWholeFile, each test in a fresh temporary folder. The fixture
 * builds the folder name from the run's random seed and the test name, so tests and repeated runs
 * do not share files, and removes the folder afterwards. The tests check several things: a save
 * replaces the content without leaving extra entries, a failed save reports an error and keeps the
 * old bytes, and reads respect a size limit. A table test checks how a save treats links, modes,
 * FIFOs, folders and paths that run through a plain file.
 */
#include "common/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace orln7a {
namespace {

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Seed and test name together, so seed 42 and FailuresAreReportedAndKeepTheOldFile give
        // orln7a-files-42-FailuresAreReportedAndKeepTheOldFile under the system temporary folder.
        dir_ =
            std::filesystem::temp_directory_path() /
            ("orln7a-files-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    // remove_all also clears the symlinks, FIFOs and subfolders that the table test leaves behind.
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

TEST_F(FilesTest, AtomicWriteReplacesAndLeavesNoTemporary) {
    const auto file = dir_ / "profile.bin";
    ASSERT_TRUE(WriteFileAtomically(file, Bytes{1, 2, 3}));
    ASSERT_TRUE(WriteFileAtomically(file, Bytes{4, 5}));
    const auto back = ReadWholeFile(file, 100);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, (Bytes{4, 5}));
    // Exactly one entry, the target itself, so neither write left a temporary behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1);
}

TEST_F(FilesTest, FailuresAreReportedAndKeepTheOldFile) {
    const auto file = dir_ / "keep.bin";
    ASSERT_TRUE(WriteFileAtomically(file, Bytes{9}));
    // The parent folder is missing, and the save fails rather than creating it.
    EXPECT_FALSE(WriteFileAtomically(dir_ / "no-such-folder" / "x.bin", Bytes{1}));
    // A folder where the file should go: the rename fails and the temporary is cleaned away.
    std::filesystem::create_directories(dir_ / "busy");
    EXPECT_FALSE(WriteFileAtomically(dir_ / "busy", Bytes{1}));
    // The failed saves went to other paths, so keep.bin still holds its single byte 9.
    EXPECT_EQ(*ReadWholeFile(file, 10), Bytes{9});
    EXPECT_FALSE(ReadWholeFile(dir_ / "absent.bin", 10));
    // A limit of 0 is below the one-byte file, so going over the limit is a failure, not a
    // shortened read.
    EXPECT_FALSE(ReadWholeFile(file, 0)); // larger than allowed
}

// What a save does to what is already at its path: a save writes through links, keeps the mode,
// and refuses (changing nothing) what an editor would not overwrite. Checked as root too: the
// helper itself refuses, whatever the kernel would let through.
TEST_F(FilesTest, SavesRespectWhatIsAtThePath) {
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        // Lays out the folder; returns the path to save to.
        std::function<fs::path(const fs::path&)> lay;
        const char* refusal; // nullptr: the save succeeds
        // What must hold afterwards.
        std::function<void(const fs::path&)> check;
    };
    // Writes the byte 9 through the helper itself and then sets the mode, so a case starts from a
    // known file with the wanted permissions; it returns the path so that it can be used inline.
    auto fileWith = [](const fs::path& p, fs::perms mode) {
        EXPECT_TRUE(WriteFileAtomically(p, Bytes{9}));
        fs::permissions(p, mode);
        return p;
    };
    auto holds = [](const fs::path& p, const Bytes& bytes) {
        const auto back = ReadWholeFile(p, 100);
        ASSERT_TRUE(back) << p;
        EXPECT_EQ(*back, bytes) << p;
    };
    // Masking with perms::mask keeps only the permission bits, so the comparisons see just 0600 or
    // 0444.
    auto modeOf = [](const fs::path& p) { return fs::status(p).permissions() & fs::perms::mask; };
    const fs::perms rw = fs::perms::owner_read | fs::perms::owner_write;
    const fs::perms readOnly =
        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const Case cases[] = {
        {"symbolic link",
         [&](const fs::path& d) {
             fileWith(d / "target", rw);
             // The link target is relative and resolves against the link's own folder, so the save
             // has to land in d/target.
             fs::create_symlink("target", d / "link");
             return d / "link";
         },
         nullptr,
         [&](const fs::path& d) {
             EXPECT_TRUE(fs::is_symlink(d / "link"));
             // After {1, 2} is saved through the link, the link is still a link and the target
             // holds the new bytes with its 0600 mode kept.
             holds(d / "target", Bytes{1, 2});
             EXPECT_EQ(modeOf(d / "target"), rw);
         }},
        {"link to a file not there yet",
         [](const fs::path& d) {
             // A dangling link: the save creates the file it names, which is why the final count
             // allows one extra entry for this case alone.
             fs::create_symlink("new", d / "link");
             return d / "link";
         },
         nullptr,
         [&](const fs::path& d) {
             EXPECT_TRUE(fs::is_symlink(d / "link"));
             holds(d / "new", Bytes{1, 2});
         }},
        {"0600 file", [&](const fs::path& d) { return fileWith(d / "private", rw); }, nullptr,
         [&](const fs::path& d) {
             holds(d / "private", Bytes{1, 2});
             EXPECT_EQ(modeOf(d / "private"), rw);
         }},
        {"0444 file", [&](const fs::path& d) { return fileWith(d / "locked", readOnly); },
         "write-protected",
         [&](const fs::path& d) {
             // The refusal changed nothing, so the old byte 9 and mode 0444 remain.
             holds(d / "locked", Bytes{9});
             EXPECT_EQ(modeOf(d / "locked"), readOnly);
         }},
        {"link to a 0444 file",
         [&](const fs::path& d) {
             fileWith(d / "locked", readOnly);
             // This link target is absolute, unlike the relative one in the first case.
             fs::create_symlink(d / "locked", d / "link");
             return d / "link";
         },
         "write-protected", [&](const fs::path& d) { holds(d / "locked", Bytes{9}); }},
        {"FIFO",
         [](const fs::path& d) {
             EXPECT_EQ(::mkfifo((d / "fifo").c_str(), 0600), 0);
             return d / "fifo";
         },
         "not a regular file",
         [](const fs::path& d) { EXPECT_TRUE(fs::is_fifo(fs::symlink_status(d / "fifo"))); }},
        {"folder",
         [](const fs::path& d) {
             fs::create_directory(d / "folder");
             return d / "folder";
         },
         "not a regular file",
         [](const fs::path& d) { EXPECT_TRUE(fs::is_directory(d / "folder")); }},
        {"folder that is a file",
         [&](const fs::path& d) { return fileWith(d / "plain", rw) / "x"; }, "plain/x",
         [&](const fs::path& d) { holds(d / "plain", Bytes{9}); }},
    };
    for (const auto& c : cases) {
        // Each case gets its own subfolder named after it, so no case sees another case's files.
        const fs::path d = dir_ / c.name;
        fs::create_directories(d);
        const fs::path target = c.lay(d);
        // Entries are counted after the layout and before the save, so the final check sees only
        // what the save added.
        const auto entries = std::distance(fs::directory_iterator(d), {});
        const Status saved = WriteFileAtomically(target, Bytes{1, 2});
        if (c.refusal == nullptr) {
            EXPECT_TRUE(saved) << c.name << ": " << saved.error().detail;
        } else {
            ASSERT_FALSE(saved) << c.name;
            // A refusal is matched by a substring of the detail text, such as write-protected or
            // plain/x.
            EXPECT_NE(saved.error().detail.find(c.refusal), std::string::npos)
                << c.name << ": " << saved.error().detail;
        }
        // check runs whether the save succeeded or was refused.
        c.check(d);
        // No temporary is left behind, and nothing else appears.
        EXPECT_EQ(std::distance(fs::directory_iterator(d), {}),
                  entries + (std::string(c.name) == "link to a file not there yet" ? 1 : 0))
            << c.name;
    }
}

} // namespace
} // namespace orln7a
