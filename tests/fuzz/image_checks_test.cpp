/*
 * Feeds seeded random bytes of many sizes, and every default parameter and driver image, to the
 * three image exercises, each of which must report that its invariants held.
 */
#include "checks/image_checks.h"

#include "image/default_images.h"

#include <gtest/gtest.h>

#include <random>

namespace orln7a {
namespace {

Bytes Noise(std::mt19937& random, std::size_t size) {
    Bytes bytes(size);
    for (auto& b : bytes)
        b = static_cast<std::uint8_t>(random());
    return bytes;
}

TEST(ImageChecksTest, AnyBytesKeepTheInvariants) {
    std::mt19937 random(99);
    // Sizes run from empty to 40960 and sit on both sides of 252..255 and 2047..2049.
    const std::size_t sizes[] = {0, 1, 3, 6, 48, 100, 202, 252, 253, 255, 2047, 2048, 2049, 40960};
    for (const std::size_t size : sizes) {
        for (int round = 0; round < 5; ++round) {
            const Bytes bytes = Noise(random, size);
            EXPECT_TRUE(ExerciseParameterImage(bytes)) << size;
            EXPECT_TRUE(ExerciseDriverImage(bytes)) << size;
            EXPECT_TRUE(ExerciseProfileAndTexts(bytes)) << size;
        }
    }
    for (int n = 0; n < kDefaultImageCount; ++n) {
        EXPECT_TRUE(ExerciseParameterImage(*DefaultImage(n)));
        EXPECT_TRUE(ExerciseDriverImage(*DriverDefaultImage(n)));
    }
    // The texts cover a plain number, a hex key code, a negative number, a lone sign and a number
    // too large for a 32-bit int.
    for (const char* text : {"255", "0600F0", "-128", "+", "9999999999"}) {
        const std::string s(text);
        EXPECT_TRUE(ExerciseProfileAndTexts(Bytes(s.begin(), s.end()))) << text;
    }
}

} // namespace
} // namespace orln7a
