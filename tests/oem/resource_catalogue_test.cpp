/*
 * Checks the data resources built into the program through the catalogue's lookup functions. Names
 * are found whatever their case, and releasing a resource's pages leaves its bytes readable and
 * unchanged. Every name the program opens exists, and the fixed-size images have their expected
 * lengths and key bytes. The language tables carry a UTF-16 little-endian byte order mark. Each
 * driver image copies set ranges of its parameter image. In art builds, the PNG width and height
 * are compared with resources/catalogue.txt.
 */
#include "image/driver_image_layout.h"
#include "oem/resource_catalogue.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

namespace orln7a {
namespace {

// Both spellings must give the same storage: data() compares pointers, not contents. A name with
// extra characters, or an empty name, finds nothing, so a name matches only whole and never as a
// prefix.
TEST(ResourceCatalogue, NamesMatchWithoutCase) {
    const auto upper = OpenDataResource("ORG");
    const auto lower = OpenDataResource("org");
    ASSERT_TRUE(upper && lower);
    EXPECT_EQ(upper->data(), lower->data());
    EXPECT_FALSE(OpenDataResource("ORG4").has_value());
    EXPECT_FALSE(OpenDataResource("").has_value());
}

// Released pages come back from the executable as they were, whole or in part, however often.
TEST(ResourceCatalogue, ReleasedPagesReadBackUnchanged) {
    // The bytes are copied into owned vectors before any release, so the later comparison is
    // against a real earlier copy and not against the same view.
    std::vector<std::vector<std::uint8_t>> before;
    for (const std::string& name : DataResourceNames())
        before.push_back(DataResourceBytes(name));
    // A second round releases pages that are already released, so repeated release is covered too.
    for (int round = 0; round < 2; ++round) {
        if (const auto org = OpenDataResource("ORG1"))
            ReleaseResourcePages(org->subspan(100, org->size() / 2));
        ReleaseAllResourcePages();
        // The names are fetched again and matched to the snapshot by index, so DataResourceNames
        // must return the same order on every call.
        const std::vector<std::string> names = DataResourceNames();
        for (std::size_t i = 0; i < names.size(); ++i)
            EXPECT_EQ(DataResourceBytes(names[i]), before[i]) << names[i];
    }
}

// Every resource the program asks for by name: a missing one fails here, not in front of a user.
// Code that opens a new resource adds its name here and to resources/catalogue.txt.
TEST(ResourceCatalogue, EveryNameTheProgramUsesExists) {
    std::vector<std::string> names = {"ORG",
                                      "ORG1",
                                      "ORG2",
                                      "ORG3",
                                      "LANG1",
                                      "LANG2",
                                      "LANG3",
                                      "ORLN5XData_Cfg1",
                                      "ORLN5XData_Cfg2",
                                      "ORLN5XData_Cfg3",
                                      "Driver_ORLN5xData_Cfg1",
                                      "Driver_ORLN5xData_Cfg2",
                                      "Driver_ORLN5xData_Cfg3",
                                      "PCMacroData",
                                      "BtnS_01",
                                      "BtnS_02",
                                      "BtnS_03",
                                      "SetS_01",
                                      "SetS_02",
                                      "SetS_03",
                                      "Lang_01",
                                      "Lang_02",
                                      "Lang_03",
                                      "ExitS_01",
                                      "ExitS_02",
                                      "ExitS_03",
                                      "MiniS_01",
                                      "MiniS_02",
                                      "WebS_01",
                                      "WebS_02",
                                      "WebS_03",
                                      "KeyS_01",
                                      "KeyS_02",
                                      "MacroS_01",
                                      "MacroS_02",
                                      "MacroS_03",
                                      "MacroS_04",
                                      "MacroBtnS_01",
                                      "MacroBtnS_02",
                                      "MacroBtnS_03",
                                      "CbS_D",
                                      "CbS_E",
                                      "RdS_D",
                                      "RdS_E",
                                      "Bar1_D",
                                      "Bar1_E",
                                      "Col_F",
                                      "Slider_Ruler",
                                      "Slider_Thumb",
                                      "InsertDelayBase",
                                      "InsertKeyBase",
                                      "MSG"};
    // Each of the three language sets adds L<n>_BackGround and L<n>_Back1 to L<n>_Back5, which is
    // 18 names in all.
    for (int set = 1; set <= 3; ++set) {
        const std::string l = "L" + std::to_string(set) + "_";
        names.push_back(l + "BackGround");
        for (int b = 1; b <= 5; ++b)
            names.push_back(l + "Back" + std::to_string(b));
    }
    // Gun1_01 to Gun7_02 add 14 names, two for each gun.
    for (int g = 1; g <= 7; ++g) {
        names.push_back("Gun" + std::to_string(g) + "_01");
        names.push_back("Gun" + std::to_string(g) + "_02");
    }
    for (int m = 1; m <= 5; ++m)
        names.push_back("GunMode" + std::to_string(m));
    // The first missing name stops the test. Emptiness is checked only when the artwork is built
    // in, because other builds may carry the names with no content.
    for (const auto& name : names) {
        const auto r = OpenDataResource(name);
        ASSERT_TRUE(r.has_value()) << name;
#ifdef ORLN7A_WITH_ART
        EXPECT_FALSE(r->empty()) << name;
#endif
    }
}

TEST(ResourceCatalogue, SizesOfTheDataResources) {
    const std::pair<const char*, std::size_t> sizes[] = {{"ORLN5XData_Cfg1", 2048},
                                                         {"ORLN5XData_Cfg2", 2048},
                                                         {"ORLN5XData_Cfg3", 2048},
                                                         {"Driver_ORLN5xData_Cfg1", 40960},
                                                         {"Driver_ORLN5xData_Cfg2", 40960},
                                                         {"Driver_ORLN5xData_Cfg3", 40960},
                                                         {"PCMacroData", 27200}};
    for (const auto& [name, size] : sizes)
        EXPECT_EQ(OpenDataResource(name)->size(), size) << name;
    // The whole macro resource must be zero bytes; the assertion stops at the first byte that is
    // not.
    const auto macros = *OpenDataResource("PCMacroData");
    for (std::uint8_t b : macros)
        ASSERT_EQ(b, 0);
}

// The first two bytes must be FF FE, the little-endian UTF-16 byte order mark. An even size means
// the file holds only whole 2-byte code units.
TEST(ResourceCatalogue, LanguageTablesAreUtf16WithMark) {
    for (const char* name : {"LANG1", "LANG2", "LANG3"}) {
        const auto r = OpenDataResource(name);
        ASSERT_GE(r->size(), 2u);
        EXPECT_EQ((*r)[0], 0xFF) << name;
        EXPECT_EQ((*r)[1], 0xFE) << name;
        EXPECT_EQ(r->size() % 2, 0u) << name;
    }
}

// Cfg2 and Cfg3 are identical byte for byte. Cfg1 differs from Cfg2 only at the listed offsets,
// all of which are below 0x100.
TEST(ResourceCatalogue, DefaultImageBytes) {
    const auto cfg1 = *OpenDataResource("ORLN5XData_Cfg1");
    const auto cfg2 = *OpenDataResource("ORLN5XData_Cfg2");
    const auto cfg3 = *OpenDataResource("ORLN5XData_Cfg3");
    EXPECT_EQ(cfg1[0x00], 0x45);
    EXPECT_EQ(cfg1[0x2F], 0xF0);
    EXPECT_EQ(cfg1[0xFA], 0x96);
    EXPECT_EQ(cfg1[0xFF], 0x00);
    EXPECT_TRUE(std::equal(cfg2.begin(), cfg2.end(), cfg3.begin()));
    const std::set<std::size_t> differing = {0x24, 0x2F, 0x32, 0x33, 0x4F, 0x52, 0x55, 0x58,
                                             0x5A, 0x6A, 0x6D, 0x70, 0x73, 0x75, 0x76, 0xFF};
    for (std::size_t i = 0; i < 2048; ++i) {
        if (i >= 0x100) {
            // From 0x100 up to 2047, an OR of zero means both images hold zero.
            ASSERT_EQ(cfg1[i] | cfg2[i], 0) << i;
        }
        // Each offset below 0x100 must differ exactly when it is in the set, so an extra
        // difference fails as surely as a missing one.
        EXPECT_EQ(cfg1[i] != cfg2[i], differing.count(i) == 1) << std::hex << i;
    }
}

// Each driver image copies three ranges of its parameter image. Image 0x00–0x37 goes to driver
// bytes 0–55, image 0x40–0x76 to bytes 64–118, and image 0xF0–0xFA to bytes 242–252. Bytes 240 and
// 241 are zero, and nothing from byte 256 onward is set.
TEST(ResourceCatalogue, DriverDefaultImagesFollowTheirParameterImages) {
    for (int n = 1; n <= 3; ++n) {
        const auto image = *OpenDataResource("ORLN5XData_Cfg" + std::to_string(n));
        const auto driver = *OpenDataResource("Driver_ORLN5xData_Cfg" + std::to_string(n));
        EXPECT_TRUE(std::equal(image.begin(), image.begin() + 0x38, driver.begin()));
        EXPECT_TRUE(std::equal(image.begin() + 0x40, image.begin() + 0x77, driver.begin() + 64));
        EXPECT_TRUE(std::equal(image.begin() + 0xF0, image.begin() + 0xFB, driver.begin() + 242));
        EXPECT_EQ(driver[240] | driver[241], 0);
        // Level 2 (0-based 1), smoothing on (0x01 bit 5), LED state, DPI index of level 2.
        EXPECT_EQ(driver[160], 0x81);
        // Bytes 161 and 163 are copied from image bytes 0x32 and 0x07, so they follow whichever
        // parameter image is in use.
        EXPECT_EQ(driver[161], image[0x32]);
        EXPECT_EQ(driver[162], 0x00);
        EXPECT_EQ(driver[163], image[0x07]);
        // The non-zero bytes are counted instead of asserted one by one, so a failure reports a
        // single total.
        std::size_t nonZeroAfter = 0;
        for (std::size_t i = 256; i < driver.size(); ++i)
            nonZeroAfter += driver[i] != 0;
        EXPECT_EQ(nonZeroAfter, 0u);
    }
}

TEST(ResourceCatalogue, PngSizesAreThoseOfTheCatalogue) {
#ifndef ORLN7A_WITH_ART
    GTEST_SKIP() << "built without the artwork";
#endif
    // Each line is cut at '#' and read as three words: name, kind and size, where the size is
    // "WxH". Lines with fewer words, or with a kind other than png, are skipped.
    std::ifstream catalogue(ORLN7A_SOURCE_DIR "/resources/catalogue.txt");
    ASSERT_TRUE(catalogue);
    std::string line;
    int pngs = 0;
    while (std::getline(catalogue, line)) {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string name, kind, size;
        if (!(words >> name >> kind >> size) || kind != "png")
            continue;
        ++pngs;
        const auto r = OpenDataResource(name);
        // More than 24 bytes are needed so that the four-byte reads at offsets 16 and 20 stay
        // inside the resource.
        ASSERT_TRUE(r && r->size() > 24) << name;
        // Width and height of the PNG header (IHDR), big-endian.
        auto be32 = [&](std::size_t at) {
            // Bytes 00 00 01 2C at offset 16 give 300, so a 300-by-40 image is compared as
            // "300x40".
            return ((*r)[at] << 24) | ((*r)[at + 1] << 16) | ((*r)[at + 2] << 8) | (*r)[at + 3];
        };
        EXPECT_EQ(std::to_string(be32(16)) + "x" + std::to_string(be32(20)), size) << name;
    }
    // The count of 78 catches catalogue lines that were skipped by mistake, or PNG entries that
    // were added or removed.
    EXPECT_EQ(pngs, 78);
}

} // namespace
} // namespace orln7a
