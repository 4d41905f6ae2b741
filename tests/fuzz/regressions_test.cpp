// Every saved fuzz input through its target's check: the seed corpora under fuzz/corpus/ and
// the inputs under fuzz/regressions/ that once broke a check, one folder per target.

#include "checks/targets.h"

#include "common/files.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace orln7a {
namespace {

int ReplayFolder(const std::filesystem::path& root) {
    int replayed = 0;
    if (!std::filesystem::is_directory(root))
        return replayed;
    for (const auto& folder : std::filesystem::directory_iterator(root)) {
        const std::string name = folder.path().filename().string();
        const FuzzTarget* target = FindFuzzTarget(name);
        EXPECT_NE(target, nullptr) << "no fuzz target is called " << name;
        if (!target)
            continue;
        for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
            const auto bytes = ReadWholeFile(file.path(), 1 << 20);
            const bool held = bytes && target->check(*bytes);
            EXPECT_TRUE(held) << file.path();
            ++replayed;
        }
    }
    return replayed;
}

TEST(FuzzInputsTest, SavedInputsPassTheirChecks) {
    const std::filesystem::path fuzz = std::filesystem::path(ORLN7A_FUZZ_INPUTS);
    EXPECT_GT(ReplayFolder(fuzz / "corpus"), 0);
    ReplayFolder(fuzz / "regressions");
}

} // namespace
} // namespace orln7a
