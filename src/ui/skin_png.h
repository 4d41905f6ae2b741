#pragma once

#include <QImage>

#include <cstddef>

namespace orln7a {

// Decodes a PNG held in memory: pictures with alpha become Format_ARGB32, the others
// Format_RGB32, 8 bits a channel as they are stored. A null image for bytes that are not a
// whole PNG. Uses nothing of the GUI application, so it may run on any thread, before the
// application exists.
QImage DecodePng(const unsigned char* data, std::size_t size);

// The pixel size from a PNG's header, without decoding; empty for bytes that are not a PNG.
QSize PngSize(const unsigned char* data, std::size_t size);

} // namespace orln7a
