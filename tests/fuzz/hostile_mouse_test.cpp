#include "checks/hostile_mouse.h"

#include "device/protocol.h"

#include <gtest/gtest.h>

#include <random>

namespace orln7a {
namespace {

// The mouse's own interface, firmware as shipped, then the full read, default image 2 written
// and verified, and the editor's image written and verified; `answers` follow.
Bytes Layout(std::uint8_t shape = 0x01, Bytes answers = {}) {
    Bytes bytes{1, shape, 0x00, 0x00, 2, 1, 0x10, 3};
    bytes.insert(bytes.end(), answers.begin(), answers.end());
    return bytes;
}

TEST(HostileMouseTest, FirmwareAnswersReadAndWriteEverything) {
    const HostileMouseRun run = RunHostileMouse(Layout());
    EXPECT_EQ(run.broken, "");
    EXPECT_TRUE(run.attached);
    EXPECT_EQ(run.succeeded, 3);
}

TEST(HostileMouseTest, InterfacesThatDoNotQualifyAreNotOpened) {
    struct Case {
        const char* what;
        Bytes input;
    };
    const Case cases[] = {
        {"no interface", {0}},
        {"opening not permitted", Layout(0x05)},
        {"another product",
         {1, 0x00, 0xCF, 0x1B, 0xA1, 0x08, 0x04, 0x01, 0x00, 0xFF, 1, 0, 0, 0, 0, 0, 8, 0}},
        {"a 9-byte feature report",
         {1, 0x00, 0xCF, 0x1B, 0xA0, 0x08, 0x04, 0x01, 0x00, 0xFF, 1, 0, 0, 0, 0, 0, 9, 0}},
    };
    for (const auto& c : cases) {
        const HostileMouseRun run = RunHostileMouse(c.input);
        EXPECT_EQ(run.broken, "") << c.what;
        EXPECT_FALSE(run.attached) << c.what;
        EXPECT_EQ(run.succeeded, 0) << c.what;
    }
}

// Answers that lie: a flow may fail, but no promise may break.
TEST(HostileMouseTest, LyingAnswersBreakNoPromise) {
    std::mt19937 random(7);
    for (int round = 0; round < 40; ++round) {
        Bytes answers(random() % 3000);
        for (auto& b : answers) {
            // Mostly the firmware's answers, so that the flows get deep before they are lied to.
            const unsigned r = random();
            b = static_cast<std::uint8_t>(r % 64 != 0 ? r % 0x80 : 0x80 + (r >> 8) % 0x80);
        }
        const auto flows = static_cast<std::uint8_t>(random());
        Bytes input{1,
                    0x01,
                    0x00,
                    0x00,
                    2,
                    flows,
                    static_cast<std::uint8_t>(flows + 1),
                    static_cast<std::uint8_t>(flows + 2)};
        input.insert(input.end(), answers.begin(), answers.end());
        EXPECT_EQ(HostileMouseFinding(input), "") << "round " << round;
    }
    for (int round = 0; round < 40; ++round) {
        Bytes any(random() % 600);
        for (auto& b : any)
            b = static_cast<std::uint8_t>(random());
        EXPECT_EQ(HostileMouseFinding(any), "") << "noise round " << round;
    }
}

} // namespace
} // namespace orln7a
