#pragma once

// Colours, sizes and places as the layout tables give them.

namespace orln7a {

struct Rgb {
    int r = 0, g = 0, b = 0;
    // The platform colour value of the three channels.
    int Packed() const { return r + 256 * g + 65536 * b; }
    bool operator==(const Rgb&) const = default;
};

struct PixelSize {
    int width = 0, height = 0;
};

struct PixelPoint {
    int x = 0, y = 0;
    bool operator==(const PixelPoint&) const = default;
};

} // namespace orln7a
