#pragma once

#include <QImage>

#include <cstddef>
#include <optional>

namespace orln7a {

// How the pixels of a decoded picture are wanted.
struct PngPixels {
    // With alpha premultiplied, as a pixmap holds it: making the pixmap then copies nothing.
    bool premultiplied = false;
    // Pixels of this colour (the alpha byte aside) become fully see-through.
    std::optional<QRgb> keyColour;
};

// Decodes a PNG held in memory: pictures with alpha (or a key colour) become Format_ARGB32, or
// Format_ARGB32_Premultiplied if asked for, the others Format_RGB32, 8 bits a channel as they
// are stored. A null image for bytes that are not a whole PNG. Uses nothing of the GUI
// application, so it may run on any thread, before the application exists.
//
// Plain 8-bit RGB and RGBA pictures without colour-space chunks, as the built-in artwork is
// written, are inflated in one piece and unfiltered straight into the image's memory; any other
// PNG goes through libpng.
QImage DecodePng(const unsigned char* data, std::size_t size, const PngPixels& pixels = {});

// The pixel size from a PNG's header, without decoding; empty for bytes that are not a PNG.
QSize PngSize(const unsigned char* data, std::size_t size);

} // namespace orln7a
