/*
 * Holds the fixed table of seven gun presets and derives from it the record behind each page
 * column, the fire macro code a gun's button gets and the gun button image names. Guns 1 to 5 each
 * use one record (1 to 5), gun 6 uses records 6 and 7, and gun 7 uses records 8 to 10. GunFireCode
 * shortens the runs of guns 6 and 7 by the brand counts through GunCodeRecordCount.
 */
#include "fire/gun_presets.h"

#include <algorithm>

namespace orln7a {

namespace {

// Entry g-1 must describe gun g because FindGunPreset indexes by gun number; each run of records
// must end within kFireMacroRecordCount for IsFireMacroCode to accept the code.
constexpr std::array<GunPreset, kGunCount> kPresets{{
    {1, "Str600", 1, 1, 0, 0},
    {2, "Str601", 2, 1, 0, 0},
    {3, "Str602", 3, 1, 0, 0},
    {4, "Str603", 4, 1, 0, 0},
    {5, "Str604", 5, 1, 0, 0},
    {6, "Str605", 6, 2, 1, 2},
    {7, "Str606", 8, 3, 3, 3},
}};

} // namespace

std::optional<int> GunPreset::RecordOfColumn(int column) const {
    if (column < 1 || column > columns)
        return std::nullopt;
    // For example, column 3 of gun 7 gives 8 + 3 - 1 = 10.
    return firstRecord + column - 1;
}

const std::array<GunPreset, kGunCount>& GunPresets() {
    return kPresets;
}

std::optional<GunPreset> FindGunPreset(int gun) {
    if (gun < 1 || gun > kGunCount)
        return std::nullopt;
    return kPresets[static_cast<std::size_t>(gun - 1)];
}

int GunCodeRecordCount(const GunPreset& preset, int gun6Num, int gun7Num) {
    if (preset.gun == 6)
        return std::clamp(gun6Num, 1, preset.columns);
    if (preset.gun == 7)
        return std::clamp(gun7Num, 1, preset.columns);
    return 1;
}

KeyFunctionCode GunFireCode(const GunPreset& preset, int gun6Num, int gun7Num) {
    // Gun 6 with gun6Num 2 gives last = 6 + 2 - 1 = 7, so the code plays records 6 to 7.
    const int last = preset.firstRecord + GunCodeRecordCount(preset, gun6Num, gun7Num) - 1;
    return {KeyFunctionType::FireMacro, static_cast<std::uint8_t>(preset.firstRecord),
            static_cast<std::uint8_t>(last)};
}

std::string GunImageName(int gun, bool highlighted) {
    return "Gun" + std::to_string(gun) + (highlighted ? "_02" : "_01");
}

bool IsFireMacroCode(KeyFunctionCode code) {
    // Rejects a first record of 0, a first record after the last, and a last record beyond the
    // record count.
    return code.Type() == KeyFunctionType::FireMacro && code.p1 >= 1 && code.p1 <= code.p2 &&
           code.p2 <= kFireMacroRecordCount;
}

} // namespace orln7a
