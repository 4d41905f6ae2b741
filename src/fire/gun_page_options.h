#pragma once

// What the gun page shows beside the fire macro records: the gun being edited and the stop on
// release box of each value column. A column's box follows its record's ReleaseMode when a gun
// is loaded, but a record whose ReleaseMode is neither 0 nor 1 leaves the box as it was, so the
// box is the page's own state and not a copy of the record. The gun page controller owns one
// of these and draws the gun buttons and check images from it; until it does, the page starts
// from these values.

#include <array>

namespace orln7a {

inline constexpr int kGunPageColumns = 3;

struct GunPageOptions {
    int selectedGun = 1;                               // 1..7: Img_Fire1 .. Img_Fire7 show "_02"
    std::array<bool, kGunPageColumns> stopOnRelease{}; // Img_FireRKFS1 .. Img_FireRKFS3

    friend bool operator==(const GunPageOptions&, const GunPageOptions&) = default;
};

} // namespace orln7a
